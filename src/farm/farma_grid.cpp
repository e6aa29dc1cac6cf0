// The farm's walk grid VA and the placing of single objects: the full rebuild from the
// object lists, the cell tests, the footprint of each kind of object, and the fourteen
// ways an object joins the farm.
#include <algorithm>
#include <string>

#include "economy/artykuly.h"
#include "economy/katalog.h"
#include "economy/obiekt.h"
#include "economy/plotek.h"
#include "economy/stajnia.h"
#include "farm/efekty.h"
#include "farm/farma.h"
#include "farm/maski.h"
#include "platform/image.h"
#include "platform/random.h"
#include "ponies/klasy.h"
#include "ponies/pilka.h"
#include "world/world_time.h"

namespace {

// Highest valid index on both axes; every bounds test in this file compares against it.
constexpr int kLast = TFarma::kVASize - 1;

bool onGrid(int x, int y) { return x >= 0 && y >= 0 && x <= kLast && y <= kLast; }

// Without a world clock the time counts as minute 0, so the timed objects below can still be
// created.
int nowMinutes() { return WorldTime ? WorldTime->liczbaMinut() : 0; }

// Integer division drops the remainder, so the result is a multiple of rz: 37 with rz 16 gives 2 *
// 16 = 32. It rounds toward zero, so -5 gives 0, and rz must not be zero.
int snap(int v, int rz) { return v / rz * rz; }

// Equipment (kind 6) and stables (kind 8): a few mask values map to fixed codes.
template <class Mask>
void markMapped(std::vector<std::vector<int>>& va, const Mask& tab, int size, int x0, int y0,
                bool overWater) {
  // Both the mask and the grid are indexed column first, then row. Cells that fall outside the
  // grid are skipped one by one, so an object at the edge still marks the part that lies inside.
  for (int c = 0; c < size; ++c) {
    const int x = x0 + c;
    if (x < 0 || x > kLast) continue;
    auto& column = va[static_cast<std::size_t>(x)];
    const auto& mc = tab[static_cast<std::size_t>(c)];
    for (int r = 0; r < size; ++r) {
      const int v = mc[static_cast<std::size_t>(r)];
      if (v == 0) continue;
      const int y = y0 + r;
      if (y < 0 || y > kLast) continue;
      int& cell = column[static_cast<std::size_t>(y)];
      // Only a free cell may change, or a -11 cell when overWater is set. Marks left by other
      // objects survive, which makes the result depend on the order of the calls.
      if (!(cell == 0 || (overWater && cell == -11))) continue;
      // Mask value 1 blocks the cell. Value 2 matters only over -11, which it turns into a free 0.
      // Values 8 and 18 become -8 for equipment alone, and any other value leaves the cell as it
      // was.
      if (v == 1)
        cell = -1;
      else if (v == 2)
        cell = 0;
      else if (overWater && (v == 8 || v == 18))
        cell = -8;
    }
  }
}

}  // namespace

int TFarma::sprawdzPosXY(int x, int y) { return onGrid(x, y) ? 1 : 0; }

// The bounds test comes first and short-circuits, so VA is never indexed with a position outside
// the grid.
int TFarma::sprawdzVaXY(int x, int y) {
  return sprawdzPosXY(x, y) == 1 && VA[x][y] == 0 ? 1 : 0;
}

// Looser than sprawdzVaXY: a -11 cell passes as well as a free one, the same two values that
// equipment may mark over.
int TFarma::sprawdzVaXY2(int x, int y) {
  if (sprawdzPosXY(x, y) != 1) return 0;
  const int v = VA[x][y];
  return v == 0 || v == -11 ? 1 : 0;
}

// x and y are grid cells, not map positions, so callers divide by rz first. Only kind 4 reads
// direction, and the last two parameters are ignored. The result is 0 even when the kind or id is
// unknown and nothing gets marked.
int TFarma::Zabron(int x, int y, int kind, int id, int direction, int, int) {
  maski::walkGridChanged();
  // Ranges include both ends, and the code overwrites whatever the cell held, unlike markMapped,
  // which respects earlier marks.
  auto block = [&](int x1, int x2, int y1, int y2, int code) {
    for (int i = x1; i <= x2; ++i)
      for (int j = y1; j <= y2; ++j)
        if (onGrid(i, j)) VA[i][j] = code;
  };
  switch (kind) {
    case 1: {
      block(x - 1, x + 1, y - 1, y + 1, -1);
      auto rec = TRoslina::getByID(id);
      // A "kamien" also gets a -3 rim on three sides. At cell (10, 10) the -1 block covers 9 to 11
      // both ways, and -3 goes on row 8 from column 8 to 12 and on columns 8 and 12 for rows 9 to
      // 11. Row 12 gets nothing.
      if (rec && rec->typ == "kamien") {
        block(x - 2, x + 2, y - 2, y - 2, -3);
        block(x - 2, x - 2, y - 1, y + 1, -3);
        block(x + 2, x + 2, y - 1, y + 1, -3);
      }
      break;
    }
    case 2:
      if (auto rec = TDekor::getByID(id))
        maski::oznaczRekord(VA, *rec, x, y);
      break;
    case 3:
      if (auto rec = TKonstrukcja::getByID(id))
        maski::oznaczRekord(VA, *rec, x, y);
      break;
    case 4:
      if (auto rec = TPlotek::getByID(id)) maski::oznaczPlotek(VA, *rec, direction, x, y);
      break;
    case 5:
      // Three columns by two rows, ending at the object's column and just before its row: cell
      // (10, 10) blocks columns 8 to 10 on rows 8 and 9, leaving row 10 alone.
      block(x - 2, x, y - 2, y - 1, -1);
      break;
    case 6:
      if (auto rec = TSpecjalny::getById(id))
        markMapped(VA, rec->tab, TObrazek::kMask, x + rec->ox, y + rec->oy, true);
      break;
    case 7:
      if (auto rec = TObrazek::getObiektByID(listaPodlog, id))
        maski::oznaczRekord(VA, *rec, x, y);
      break;
    case 8:
      // Passing false keeps -11 cells untouched and ignores mask values 8 and 18.
      if (auto rec = TStajnia::getById(id))
        markMapped(VA, rec->tab, TStajnia::kMask, x + rec->ox, y + rec->oy, false);
      break;
    case 9:
      if (auto rec = TObrazek::getObiektByID(listaPlam, id))
        maski::oznaczRekordWymiar(VA, *rec, x, y);
      break;
    case 10:
      if (auto rec = TChodnik::getByID(id))
        maski::oznaczRekord(VA, *rec, x, y);
      break;
    case 11:
      // Three columns by five rows, starting on the object's own row: cell (10, 10) blocks columns
      // 9 to 11 on rows 10 to 14.
      block(x - 1, x + 1, y, y + 4, -1);
      break;
    default:
      break;
  }
  return 0;
}

// Replays the marks of the listed objects kind by kind. The order counts: equipment fills only
// cells still free or -11, while the launchers after it overwrite what they cover. Moving a loop
// can therefore change the grid.
int TFarma::sprawdzVA() {
  // The loaders keep the size within kMaxTiles; the cut only guards the grid.
  maski::obramuj(VA, szerokosc * 128 / rz, wysokosc * 128 / rz);
  for (const auto& o : rosliny) {
    // Flowers leave the grid alone, and a plant whose id has no record is skipped too.
    auto rec = TRoslina::getByID(o->id);
    if (rec && rec->typ != "kwiat") Zabron(o->x / rz, o->y / rz, 1, o->id, -1, 0, 0);
  }
  for (const auto& o : dekory) Zabron(o->x / rz, o->y / rz, 2, o->id, -1, 0, 0);
  for (const auto& o : chodniki) Zabron(o->x / rz, o->y / rz, 10, o->id, -1, 0, 0);
  // A stable marks through its pieces, listed in konstrukcje and podlogi.
  for (const auto& o : podlogi) Zabron(o->x / rz, o->y / rz, 7, o->id, -1, 0, 0);
  // Kind 5 has a fixed footprint and never looks at the id, so 0 is enough.
  for (const auto& o : listaKolektorow) Zabron(o->x / rz, o->y / rz, 5, 0, -1, 0, 0);
  for (const auto& o : specjale) Zabron(o->x / rz, o->y / rz, 6, o->id, -1, 0, 0);
  for (const auto& w8 : wyrzutnie) Zabron(w8->x / rz, w8->y / rz, 11, 0, -1, 0, 0);
  for (const auto& o : plamy) {
    auto rec = TObrazek::getObiektByID(listaPlam, o->id);
    if (rec && rec->rx != 0) Zabron(o->x / rz, o->y / rz, 9, o->id, -1, 0, 0);
  }
  for (const auto& o : konstrukcje) Zabron(o->x / rz, o->y / rz, 3, o->id, -1, 0, 0);
  for (const auto& o : plotki) {
    auto rec = TPlotek::getByID(o->id);
    // The frame of a fence holds its direction; one that is not a valid direction has no cell to
    // mark.
    if (!rec || !maski::kierunekPlotka(o->frame)) continue;
    int cx = 0, cy = 0;
    maski::komorkaPlotka(*rec, o->frame, o->x, o->y, rz, cx, cy);
    Zabron(cx, cy, 4, o->id, o->frame, 0, 0);
  }
  return 0;
}

// Returns 0 whether or not the object was added, so the result does not reveal an unknown id.
int TFarma::dodajDekor(int id, int x, int y) {
  auto rec = TDekor::getByID(id);
  if (!rec) return 0;
  auto o = std::make_shared<TObiekt>(id, x, y);
  o->OBJ = rec;
  // Random start values keep lamps from all running in step.
  if (rec->akcja == "lampa") {
    o->frame = plat::randInt(0, 1);
    o->fl = static_cast<float>(plat::randFloat(0.01, 0.05));
  }
  o->addColboxToList(2);
  Zabron(x / rz, y / rz, 2, id, -1, 0, 0);
  dekory.push_back(o);
  return 0;
}

// A ball moves freely of the grid: it marks no cells, and the caller shares the object with the
// pilki list.
std::shared_ptr<TPilka> TFarma::dodajPilke(int id, int x, int y, int height) {
  auto b = std::make_shared<TPilka>();
  b->id = id;
  b->x = static_cast<float>(x);
  b->y = static_cast<float>(y);
  b->h = static_cast<float>(height);
  b->fa = 1.0f;
  pilki.push_back(b);
  return b;
}

int TFarma::dodajPlotek(int id, int direction, int x, int y) {
  auto rec = TPlotek::getByID(id);
  if (!rec || !maski::kierunekPlotka(direction)) return 0;
  auto o = std::make_shared<TObiekt>(id, x, y);
  // sprawdzVA reads the direction back from here and repeats the same cell calculation, so a
  // rebuild finds the same cell.
  o->frame = direction;
  int cx = 0, cy = 0;
  maski::komorkaPlotka(*rec, direction, x, y, rz, cx, cy);
  Zabron(cx, cy, 4, id, direction, 0, 0);
  plotki.push_back(o);
  return 0;
}

// Never returns null, which dodajStajnie relies on when it sets the link directly. With an unknown
// id the floor is still listed but marks nothing.
std::shared_ptr<TObiekt> TFarma::dodajPodloge(int id, int x, int y) {
  auto o = std::make_shared<TObiekt>(id, x, y);
  Zabron(x / rz, y / rz, 7, id, -1, 0, 0);
  podlogi.push_back(o);
  return o;
}

int TFarma::dodajPlame(int id, int x, int y) {
  auto rec = TObrazek::getObiektByID(listaPlam, id);
  if (!rec) return 0;
  auto o = std::make_shared<TObiekt>(id, x, y);
  o->czas = static_cast<float>(plat::randInt(0, 100));
  o->frame = plat::randInt(0, 1);
  // A patch with rx of 0 stays off the grid; sprawdzVA applies the same test.
  if (rec->rx != 0) Zabron(x / rz, y / rz, 9, id, -1, 0, 0);
  plamy.push_back(o);
  return 0;
}

int TFarma::dodajChodnik(int id, int x, int y) {
  auto o = std::make_shared<TObiekt>(id, x, y);
  Zabron(x / rz, y / rz, 10, id, -1, 0, 0);
  chodniki.push_back(o);
  return 0;
}

int TFarma::dodajSamorodne(int id, int x, int y, int minutes) {
  // Snapping puts the object on a cell corner, so the stored position and the marked cell agree
  // exactly.
  auto o = std::make_shared<TObiekt>(id, snap(x, rz), snap(y, rz));
  // Summed wide: a scenario's minutes may be any whole number.
  o->czas = static_cast<float>(static_cast<double>(nowMinutes()) + minutes);
  Zabron(o->x / rz, o->y / rz, 5, 0, -1, 0, 0);
  listaKolektorow.push_back(o);
  return 0;
}

int TFarma::dodajChodowlany(int id, int x, int y, const std::shared_ptr<TObiekt>& field,
                            int minutes) {
  auto o = std::make_shared<TObiekt>(id, x, y);
  // czas holds a moment on the clock, not a duration: at minute 600 with 30 minutes given, it
  // becomes 630.
  o->czas = static_cast<float>(static_cast<double>(nowMinutes()) + minutes);
  o->wskaznik = field;
  o->woda = 25.0f;
  Zabron(x / rz, y / rz, 5, 0, -1, 0, 0);
  listaChodowlanych.push_back(o);
  return 0;
}

int TFarma::dodajRosline(int id, int x, int y, int frame) {
  auto rec = TRoslina::getByID(id);
  if (!rec) return 0;
  auto o = std::make_shared<TObiekt>(id, x, y);
  o->OBJ = rec;
  o->frame = frame;
  o->addColboxToList(1);
  if (rec->typ != "kwiat") Zabron(x / rz, y / rz, 1, id, -1, 0, 0);
  rosliny.push_back(o);
  return 0;
}

std::shared_ptr<TObiekt> TFarma::dodajSpecjalne(int id, int x, int y) {
  auto rec = TSpecjalny::getById(id);
  if (!rec) return nullptr;
  auto o = std::make_shared<TObiekt>(id, x, y);
  o->woda = 100.0f;
  o->addColboxToList(1);
  Zabron(x / rz, y / rz, 6, id, -1, 0, 0);
  specjale.push_back(o);
  if (rec->typ == "NAWOZ") o->nawoz = 100.0f;
  // Matches on the first seven letters, so longer type names with that beginning count too, and a
  // shorter one simply fails. The same object then sits in both specjale and poletka, and a change
  // made through one list shows in the other.
  if (rec->typ.compare(0, 7, "POLETKO") == 0) poletka.push_back(o);
  return o;
}

int TFarma::dodajStajnie(int id, int x, int y) {
  auto rec = TStajnia::getById(id);
  if (!rec) return 0;
  auto stable = std::make_shared<TObiekt>(id, snap(x, rz), snap(y, rz));
  stable->addColboxToList(1);
  // Piece positions are relative to this corner. With rz 16, x 205 snaps to 192; an hx of 64 gives
  // left 128, and a piece at 32 lands on 160.
  const int left = stable->x - rec->hx;
  const int top = stable->y - rec->hy;
  // Each piece is added as an object of its own, marks its own cells and points back to the stable
  // through wskaznik. A construction with an unknown id comes back null and is passed over.
  for (const auto& piece : rec->konstrukcje)
    if (auto p = dodajKonstrukcje(piece->id, left + piece->x, top + piece->y))
      p->wskaznik = stable;
  for (const auto& piece : rec->podlogi)
    dodajPodloge(piece->id, left + piece->x, top + piece->y)->wskaznik = stable;
  stajnie.push_back(stable);
  return 0;
}

// Null means the id has no record, and then neither the grid nor the list has changed.
std::shared_ptr<TObiekt> TFarma::dodajKonstrukcje(int id, int x, int y) {
  auto rec = TKonstrukcja::getByID(id);
  if (!rec) return nullptr;
  auto o = std::make_shared<TObiekt>(id, x, y);
  o->OBJ = rec;
  Zabron(x / rz, y / rz, 3, id, -1, 0, 0);
  konstrukcje.push_back(o);
  return o;
}

int TFarma::dodajWyrzutnie(int id, int x, int y) {
  auto toy = TZabawka::getZabawkabyID(id);
  if (!toy) return 0;
  auto w = std::make_shared<TWyrzutnia>();
  w->x = x;
  w->y = y;
  // The count comes from the toy's number of frames, so the toy record must exist before the
  // launcher is built.
  w->ilosc = toy->frames;
  w->gdzie = "FARMA";
  Zabron(x / rz, y / rz, 11, 0, -1, 0, 0);
  wyrzutnie.push_back(w);
  return 0;
}

// No record lookup and no grid marks: any id is accepted, and the cells beneath stay as they were.
int TFarma::dodajKlasy(int id, int x, int y) {
  auto k = std::make_shared<TKlasy>();
  k->id = id;
  k->x = x;
  k->y = y;
  polaKlasy.push_back(k);
  return 0;
}
