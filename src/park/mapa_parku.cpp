// A park map's objects and walk grid: the footprint of each kind of object, the full
// rebuild, the adders and the nearest free cell.
#include <algorithm>
#include <string>

#include "economy/katalog.h"
#include "economy/obiekt.h"
#include "economy/plotek.h"
#include "economy/zakupy.h"
#include "farm/farma.h"
#include "farm/maski.h"
#include "park/park.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "ponies/pilka.h"
#include "ponies/trasa.h"
#include "world/world_time.h"

namespace {

constexpr int kMapaParkuLast = TMapaParku::kVASize - 1;

// Both bounds are inclusive, so valid indexes run from 0 to kVASize - 1. Footprints near the edge
// are cut by this test instead of writing outside the vectors.
bool naSiatce(int x, int y) {
  return x >= 0 && y >= 0 && x <= kMapaParkuLast && y <= kMapaParkuLast;
}

std::shared_ptr<TDekor> scenery(int id) { return TDekor::getByID(id, &listaScenerii); }

bool kwiat(const TRoslina& rec) { return rec.typ == "kwiat"; }

}  // namespace

TMapaParku::TMapaParku()
    : trawa(kTrawaSize, std::vector<int>(kTrawaSize, 0)),
      VA(kVASize, std::vector<int>(kVASize, 0)) {
  maski::walkGridChanged();
}

// Tests the lower bounds only; sprawdzVaXY adds the upper ones before it indexes VA.
int TMapaParku::sprawdzPosXY(int x, int y) { return x < 0 || y < 0 ? 0 : 1; }

// Gives 1 only for a cell on the grid that holds 0; cells marked -1 and -8 both count as taken.
int TMapaParku::sprawdzVaXY(int x, int y) {
  return sprawdzPosXY(x, y) == 1 && naSiatce(x, y) && VA[x][y] == 0 ? 1 : 0;
}

// Writes the footprint of one object into VA, with the kind choosing the shape. x and y are cells,
// not pixels, so callers divide by rz first. dir matters only to fences (kind 4). An unknown kind,
// or an id whose record is looked up and not found, marks no cell.
int TMapaParku::Zabron(int x, int y, int kind, int id, int dir, int, int) {
  maski::walkGridChanged();
  // Both ends are included, so x - 1 to x + 1 by y - 1 to y + 1 makes 9 cells. Cells are
  // overwritten whatever they held.
  const auto block = [&](int x1, int x2, int y1, int y2) {
    for (int i = x1; i <= x2; ++i)
      for (int j = y1; j <= y2; ++j)
        if (naSiatce(i, j)) VA[i][j] = -1;
  };
  switch (kind) {
    case 1:
      block(x - 1, x + 1, y - 1, y + 1);
      break;
    case 2:
      if (auto rec = TDekor::getByID(id))
        maski::oznaczRekord(VA, *rec, x, y);
      break;
    case 3:
      if (auto rec = TKonstrukcja::getByID(id))
        maski::oznaczRekord(VA, *rec, x, y);
      break;
    case 4:
      if (auto rec = TPlotek::getByID(id)) maski::oznaczPlotek(VA, *rec, dir, x, y);
      break;
    case 5:
      // The object's cell is the block's lower right corner.
      block(x - 2, x, y - 2, y);
      break;
    case 6:
      if (auto rec = scenery(id)) {
        // The mask starts at the object's cell moved by ox and oy: at cell (40, 30) with ox -2 and
        // oy -3, tab[5][4] lands on (43, 31).
        const int x0 = x + rec->ox, y0 = y + rec->oy;
        for (int i = 0; i < TObrazek::kMask; ++i)
          for (int j = 0; j < TObrazek::kMask; ++j) {
            const int v = rec->tab[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
            if (v != 1 && v != 8 && v != 18) continue;
            // Only free cells are written, so scenery never changes a cell that something else has
            // already marked. Mask value 1 becomes -1, while 8 and 18 become -8.
            if (sprawdzVaXY(x0 + i, y0 + j) == 1) VA[x0 + i][y0 + j] = v == 1 ? -1 : -8;
          }
      }
      break;
    case 9:
      if (auto rec = TObrazek::getObiektByID(listaPlam, id))
        maski::oznaczRekordWymiar(VA, *rec, x, y);
      break;
    default:
      break;
  }
  return 0;
}

// Marks the border by the map's size in cells, then the objects list by list. The order counts for
// scenery, which takes only free cells: plants, decorations and constructions come before it and
// keep theirs.
int TMapaParku::sprawdzVA() {
  // The loader keeps the size within kMaxTiles; the cut only guards the grid.
  maski::obramuj(VA, szerokosc * 128 / rz, wysokosc * 128 / rz);
  for (const auto& o : rosliny) {
    const auto rec = o ? TRoslina::getByID(o->id) : nullptr;
    // Flowers take no cells, here as in dodajRosline.
    if (rec && !kwiat(*rec)) Zabron(o->x / rz, o->y / rz, 1, o->id, -1, 0, 0);
  }
  for (const auto& o : dekory)
    if (o) Zabron(o->x / rz, o->y / rz, 2, o->id, -1, 0, 0);
  for (const auto& o : konstrukcje)
    if (o) Zabron(o->x / rz, o->y / rz, 3, o->id, -1, 0, 0);
  for (const auto& o : specjalne)
    if (o) Zabron(o->x / rz, o->y / rz, 6, o->id, -1, 0, 0);
  for (const auto& o : listaKolektorow)
    if (o && TPrzedmiotZbierania::getByID(listaZbieractwa, o->id))
      Zabron(o->x / rz, o->y / rz, 5, 0, -1, 0, 0);
  for (const auto& o : plotki) {
    const auto rec = o ? TPlotek::getByID(o->id) : nullptr;
    // The cell and the footprint of a fence both depend on its direction, which is kept in frame,
    // so one without a valid direction is skipped.
    if (!rec || !maski::kierunekPlotka(o->frame)) continue;
    int cx = 0, cy = 0;
    maski::komorkaPlotka(*rec, o->frame, o->x, o->y, rz, cx, cy);
    Zabron(cx, cy, 4, o->id, o->frame, 0, 0);
  }
  for (const auto& o : plamy) {
    const auto rec = o ? TObrazek::getObiektByID(listaPlam, o->id) : nullptr;
    // Only stains with a non-zero rx block cells. dodajPlame makes the same test, and the two must
    // agree or a rebuild would differ from the grid the adders left.
    if (rec && rec->rx != 0) Zabron(o->x / rz, o->y / rz, 9, o->id, -1, 0, 0);
  }
  return 0;
}

// ---------------------------------------------------------------- adders

int TMapaParku::dodajDekor(int id, int x, int y) {
  // The id is checked before anything is marked or stored, so a refused object leaves no trace in
  // the grid. x and y are pixels: with rz 32, x 100 falls in cell 3, while the object keeps 100.
  // The result is 0 either way and does not tell a refusal.
  if (!TDekor::getByID(id)) return 0;
  Zabron(x / rz, y / rz, 2, id, -1, 0, 0);
  dekory.push_back(std::make_shared<TObiekt>(id, x, y));
  return 0;
}

// A ball takes no cells, neither here nor in sprawdzVA. (x, y) is its point on the ground and h
// its height above it; rysujFarme draws it at y - h.
int TMapaParku::dodajPilke(int id, int x, int y, int h) {
  auto b = std::make_shared<TPilka>();
  b->id = id;
  b->x = static_cast<float>(x);
  b->y = static_cast<float>(y);
  b->h = static_cast<float>(h);
  b->fa = 1.0f;
  pilki.push_back(b);
  return 0;
}

int TMapaParku::dodajPlotek(int id, int dir, int x, int y) {
  const auto rec = TPlotek::getByID(id);
  if (!rec || !maski::kierunekPlotka(dir)) return 0;
  auto o = std::make_shared<TObiekt>(id, x, y);
  // sprawdzVA reads the direction back from frame when it marks the fence again.
  o->frame = dir;
  int cx = 0, cy = 0;
  maski::komorkaPlotka(*rec, dir, x, y, rz, cx, cy);
  Zabron(cx, cy, 4, id, dir, 0, 0);
  plotki.push_back(o);
  return 0;
}

int TMapaParku::dodajPodloge(int id, int x, int y) {
  if (TObrazek::getObiektByID(listaPodlog, id)) podlogi.push_back(std::make_shared<TObiekt>(id, x, y));
  return 0;
}

int TMapaParku::dodajPlame(int id, int x, int y) {
  const auto rec = TObrazek::getObiektByID(listaPlam, id);
  if (!rec) return 0;
  auto o = std::make_shared<TObiekt>(id, x, y);
  // The random start of a pond's shimmer.
  o->czas = static_cast<float>(plat::randInt(0, 100));
  o->frame = plat::randInt(0, 1);
  if (rec->rx != 0) Zabron(x / rz, y / rz, 9, id, -1, 0, 0);
  plamy.push_back(o);
  return 0;
}

int TMapaParku::dodajRosline(int id, int x, int y, int frame) {
  const auto rec = TRoslina::getByID(id);
  if (!rec) return 0;
  auto o = std::make_shared<TObiekt>(id, x, y);
  o->frame = frame;
  if (!kwiat(*rec)) Zabron(x / rz, y / rz, 1, id, -1, 0, 0);
  rosliny.push_back(o);
  return 0;
}

int TMapaParku::dodajKonstrukcje(int id, int x, int y) {
  if (!TKonstrukcja::getByID(id)) return 0;
  Zabron(x / rz, y / rz, 3, id, -1, 0, 0);
  konstrukcje.push_back(std::make_shared<TObiekt>(id, x, y));
  return 0;
}

int TMapaParku::dodajSpecjalny(int id, int x, int y) {
  if (!scenery(id)) return 0;
  Zabron(x / rz, y / rz, 6, id, -1, 0, 0);
  specjalne.push_back(std::make_shared<TObiekt>(id, x, y));
  return 0;
}

// Adds nothing when the list is full, the cell is off the grid or taken, or the id is unknown.
// naSiatce has to come before VA is indexed.
int TMapaParku::dodajSamorodne(int id, int x, int y, int minutes) {
  const int cx = x / rz, cy = y / rz;
  if (static_cast<int>(listaKolektorow.size()) >= kMaxKolektorow || !naSiatce(cx, cy) ||
      VA[cx][cy] != 0 || !TPrzedmiotZbierania::getByID(listaZbieractwa, id))
    return 0;
  // The object snaps to the corner of its cell: with rz 32, x 100 is stored as 96.
  auto o = std::make_shared<TObiekt>(id, cx * rz, cy * rz);
  // A point in world time, not a duration: at minute 500 with minutes 60 it holds 560.
  o->czas = static_cast<float>((WorldTime ? WorldTime->liczbaMinut() : 0) + minutes);
  Zabron(cx, cy, 5, 0, -1, 0, 0);
  listaKolektorow.push_back(o);
  return 0;
}

// ---------------------------------------------------------------- nearest free cell

int TMapaParku::nieMaNaLiscie(const std::list<TWspolrzedne>& lista, int x, int y) {
  for (const auto& c : lista)
    if (c.x == x && c.y == y) return 0;
  return 1;
}

// Searches a flat copy of the grid, so the ponies' cells marked below never reach VA. The pony
// being placed is left out, or its own cells would count as taken.
std::shared_ptr<TWspolrzedne> TMapaParku::znajdzWolnyWezel(int x, int y,
                                                           const std::shared_ptr<TKucyk>& pony) {
  constexpr int kKopia = 300;
  // The size in cells, from tiles of 128 pixels: 20 tiles with rz 32 are 80 cells.
  const int W = szerokosc * 128 / rz, H = wysokosc * 128 / rz;
  return wolnyWezelSiatki(VA, W, H, x, y, [&](std::vector<int>& kopia) {
    // Every pony in the park takes its cells, whichever map it stands on.
    for (const auto& k : listaKucykow) {
      if (!k || k == pony || k->lokalizacja != "PARK") continue;
      const int cx = k->mapx / rz, cy = k->mapy / rz;
      // A pony takes three cells across and four down: in cell (10, 10) it covers 9 to 11 by 9 to
      // 12. The copy is one row after another, kKopia cells each, so a j of kKopia or more would
      // land in the next row.
      for (int i = cx - 1; i <= cx + 1; ++i)
        for (int j = cy - 1; j <= cy + 2; ++j)
          if (validXY(i, j) && i < kKopia && j < kKopia) kopia[std::size_t(i * kKopia + j)] = -1;
    }
  });
}
