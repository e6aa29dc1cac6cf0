// The wedding ground's walk grid and objects: the marks each kind of object leaves, the
// full rebuild, the adders the map loader uses and the chosen music's equipment.
#include <algorithm>

#include "economy/katalog.h"
#include "economy/obiekt.h"
#include "economy/plotek.h"
#include "farm/effects/rakieta.h"
#include "farm/maski.h"
#include "park/atrakcja.h"
#include "park/wesele.h"
#include "platform/convert.h"
#include "platform/random.h"
#include "ponies/pilka.h"

namespace {

// Cells a route may use: columns and rows 1 to 300.
constexpr int kPierwsza = 1;
constexpr int kOstatnia = 300;
// The array's last index, a wider limit than the route cells above; stains and launchers are held
// to this one.
constexpr int kKoniecSiatki = TWesele::kVASize - 1;

bool weseleTerenNaSiatce(int x, int y) {
  return x >= 0 && y >= 0 && x <= kKoniecSiatki && y <= kKoniecSiatki;
}

bool valid(int x, int y) {
  return x >= kPierwsza && y >= kPierwsza && x <= kOstatnia && y <= kOstatnia;
}

}  // namespace

// Takes cells, not pixels. The notice that the grid changed goes out for every kind, even one that
// marks nothing. The id picks the record whose mask is used, an unknown id leaving the cells
// alone, and dir matters only for fences.
int TWesele::Zabron(int x, int y, int kind, int id, int dir) {
  maski::walkGridChanged();
  switch (kind) {
    case kRoslina:
      // A plant blocks its own cell and the eight around it.
      for (int i = x - 1; i <= x + 1; ++i)
        for (int j = y - 1; j <= y + 1; ++j)
          if (valid(i, j)) VA[i][j] = -1;
      break;
    case kDekor:
      if (auto rec = TDekor::getByID(id))
        maski::oznaczRekord(VA, *rec, x, y, kPierwsza, kOstatnia);
      break;
    case kSceneria:
      if (auto rec = TDekor::getByID(id, &listaScenerii))
        maski::oznaczRekord(VA, *rec, x, y, kPierwsza, kOstatnia);
      break;
    case kKonstrukcja:
      if (auto rec = TKonstrukcja::getByID(id))
        maski::oznaczRekord(VA, *rec, x, y, kPierwsza, kOstatnia);
      break;
    case kPlama:
      // A stain rewrites its cells, freeing them where its mask is 0; crossable -8 stays.
      if (auto rec = TObrazek::getObiektByID(listaPlam, id)) {
        // The record's size is cut to the mask array, so a larger picture never reads past tab.
        const int cols = std::min(rec->rx, TObrazek::kMask);
        const int rows = std::min(rec->ry, TObrazek::kMask);
        for (int i = 0; i < cols; ++i)
          for (int j = 0; j < rows; ++j) {
            const int cx = x + rec->ox + i, cy = y + rec->oy + j;
            // Cells marked -8 are skipped, so a stain laid over a crossing does not close it.
            if (!weseleTerenNaSiatce(cx, cy) || VA[cx][cy] == -8) continue;
            // The mask is stored with the opposite sign: 1 becomes -1, and 0 makes the cell free
            // even if something blocked it before.
            VA[cx][cy] =
                plat::sub32(0, rec->tab[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]);
          }
      }
      break;
    case kPlotek:
      if (auto rec = TPlotek::getByID(id))
        maski::oznaczPlotek(VA, *rec, dir, x, y, kPierwsza, kOstatnia);
      break;
    case kWyrzutnia:
      // A launcher blocks 15 cells: three columns, and five rows from its own row down.
      for (int i = x - 1; i <= x + 1; ++i)
        for (int j = y; j <= y + 4; ++j)
          if (weseleTerenNaSiatce(i, j)) VA[i][j] = -1;
      break;
    default:
      break;
  }
  return 0;
}

namespace {

// The anchor cell of a fence piece by the picture of `rec`; a piece without a record
// anchors at its own cell.
void komorkaPlotka(const std::shared_ptr<TPlotek>& rec, int dir, int x, int y, int rz, int& cx,
                   int& cy) {
  if (rec && maski::kierunekPlotka(dir)) {
    maski::komorkaPlotka(*rec, dir, x, y, rz, cx, cy);
    return;
  }
  cx = x / rz;
  cy = y / rz;
}

// An added piece anchors by the last fence record of its id; its mask is still the one
// getByID finds.
std::shared_ptr<TPlotek> ostatniPlotek(int id) {
  std::shared_ptr<TPlotek> last;
  for (const auto& p : listaPlotkow)
    if (p && p->id == id) last = p;
  return last;
}

// Plants of type "kwiat" can be walked over. An id without a record does not block either.
bool blokujacaRoslina(int id) {
  const auto rec = TRoslina::getByID(id);
  return rec && rec->typ != "kwiat";
}

// A record with rx 0 has no mask columns, so its stain is only drawn and leaves the grid alone.
bool plamaZMaska(int id) {
  const auto rec = TObrazek::getObiektByID(listaPlam, id);
  return rec && rec->rx != 0;
}

}  // namespace

// Marks the grid again from the object lists, with its size in cells: a szerokosc of 10 and an rz
// of 10 give 128 columns. The order matters, because later marks overwrite earlier ones: a stain
// can free cells that a plant, decoration or building blocked, while fences come last and keep
// theirs.
int TWesele::sprawdzVA() {
  maski::obramuj(VA, szerokosc * 128 / rz, wysokosc * 128 / rz);
  for (const auto& o : rosliny)
    if (o && blokujacaRoslina(o->id)) Zabron(o->x / rz, o->y / rz, kRoslina, o->id, -1);
  for (const auto& o : dekory)
    if (o) Zabron(o->x / rz, o->y / rz, kDekor, o->id, -1);
  for (const auto& o : konstrukcje)
    if (o) Zabron(o->x / rz, o->y / rz, kKonstrukcja, o->id, -1);
  for (const auto& o : plamy)
    if (o && plamaZMaska(o->id)) Zabron(o->x / rz, o->y / rz, kPlama, o->id, -1);
  for (const auto& o : plotki) {
    if (!o) continue;
    int cx = 0, cy = 0;
    komorkaPlotka(TPlotek::getByID(o->id), o->frame, o->x, o->y, rz, cx, cy);
    // The piece's direction was kept in frame by dodajPlotek and comes back here as dir.
    Zabron(cx, cy, kPlotek, o->id, o->frame);
  }
  return 0;
}

// Like the other adders, takes map pixels: the object keeps them, while the grid gets the cell, x
// / rz and y / rz.
int TWesele::dodajDekor(int id, int x, int y) {
  Zabron(x / rz, y / rz, kDekor, id, -1);
  dekory.push_back(std::make_shared<TObiekt>(id, x, y));
  return 0;
}

// Scenery ids are looked up in listaScenerii, so the same number means a different record than in
// dodajDekor.
int TWesele::dodajScenerie(int id, int x, int y) {
  Zabron(x / rz, y / rz, kSceneria, id, -1);
  sceneria.push_back(std::make_shared<TObiekt>(id, x, y));
  return 0;
}

// Balls move, so they leave no mark on the grid.
int TWesele::dodajPilke(int id, int x, int y, int h) {
  auto b = std::make_shared<TPilka>();
  b->id = id;
  b->x = static_cast<float>(x);
  b->y = static_cast<float>(y);
  b->h = static_cast<float>(h);
  b->fa = 1.0f;
  pilki.push_back(b);
  return 0;
}

int TWesele::dodajPlotek(int id, int dir, int x, int y) {
  auto o = std::make_shared<TObiekt>(id, x, y);
  o->frame = dir;
  int cx = 0, cy = 0;
  komorkaPlotka(ostatniPlotek(id), dir, x, y, rz, cx, cy);
  Zabron(cx, cy, kPlotek, id, dir);
  plotki.push_back(o);
  return 0;
}

// Zabron has no case for kChodnik: the call only reports a grid change and marks no cell.
int TWesele::dodajChodnik(int id, int x, int y) {
  Zabron(x / rz, y / rz, kChodnik, id, -1);
  chodniki.push_back(std::make_shared<TObiekt>(id, x, y));
  return 0;
}

// Floors neither block nor free cells, so the grid is not touched.
int TWesele::dodajPodloge(int id, int x, int y) {
  podlogi.push_back(std::make_shared<TObiekt>(id, x, y));
  return 0;
}

int TWesele::dodajPlame(int id, int x, int y) {
  auto o = std::make_shared<TObiekt>(id, x, y);
  // Where the water's shimmer starts.
  o->czas = static_cast<float>(plat::randInt(0, 100));
  o->frame = plat::randInt(0, 1);
  if (plamaZMaska(id)) Zabron(x / rz, y / rz, kPlama, id, -1);
  plamy.push_back(o);
  return 0;
}

// The frame picks the picture only; whether the plant blocks depends on its record's type.
int TWesele::dodajRosline(int id, int x, int y, int frame) {
  auto o = std::make_shared<TObiekt>(id, x, y);
  o->frame = frame;
  if (blokujacaRoslina(id)) Zabron(x / rz, y / rz, kRoslina, id, -1);
  rosliny.push_back(o);
  return 0;
}

int TWesele::dodajKonstrukcje(int id, int x, int y) {
  Zabron(x / rz, y / rz, kKonstrukcja, id, -1);
  konstrukcje.push_back(std::make_shared<TObiekt>(id, x, y));
  return 0;
}

// The launcher goes into a list shared through TRakieta rather than one of the party's own, so
// gdzie records that it belongs here.
int TWesele::dodajWyrzutnie(int x, int y) {
  auto w = std::make_shared<TWyrzutnia>();
  w->x = x;
  w->y = y;
  w->gdzie = "WESELE";
  Zabron(x / rz, y / rz, kWyrzutnia, 0, -1);
  TRakieta::listaWyrzutni.push_back(w);
  return 0;
}

// Places the equipment for wybranaMuzyka at the stand's mapX and mapY, which scrolling does not
// shift, unlike its x and y. Each call adds new objects, so a second call would double them.
int TWesele::ustawMuze() {
  const auto stand = TAtrakcja::getByType(atrakcje.get(), "MUZYKA");
  if (!stand) return 0;
  const int X = stand->mapX, Y = stand->mapY;
  struct Punkt {
    int dx, dy;
  };
  // Speakers (scenery 4) around the DJ stand (scenery 5), two or four of them.
  static constexpr Punkt kGlosniki[4] = {{-130, -15}, {45, 75}, {-70, -85}, {155, 5}};
  int speakers = 0;
  switch (wybranaMuzyka) {
    case 1: speakers = 0; break;
    case 2: speakers = 2; break;
    case 3: speakers = 4; break;
    // Any other choice leaves before the stand is placed, whereas choice 1 gives the stand with no
    // speakers.
    default: return 0;
  }
  dodajScenerie(5, X, Y);
  for (int i = 0; i < speakers; ++i) dodajScenerie(4, X + kGlosniki[i].dx, Y + kGlosniki[i].dy);
  return 0;
}
