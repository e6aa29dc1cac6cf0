// Self-grown collectables (apples, forest and pond items) and the crops of the crop
// fields: expiry, spawning, sowing, ripeness and the harvest order.
#include <cmath>
#include <cstdio>

#include "economy/katalog.h"
#include "economy/obiekt.h"
#include "economy/stajnia.h"
#include "economy/zakupy.h"
#include "farm/farma.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "park/park.h"
#include "platform/mathdeg.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "ponies/trasa.h"
#include "world/world_time.h"

namespace {

// A crop never finds a spot after this many draws on a full field.
constexpr int kLosowaniaMiejsca = 100;

// Current game time in minutes, or 0 when there is no WorldTime.
int teraz() { return WorldTime ? WorldTime->liczbaMinut() : 0; }

// Maps a field type to the id of its crop. 0 means that the object is not a crop field, and
// callers rely on that to skip it.
int idPlonu(const std::string& typ) {
  if (typ == "POLETKO-M") return 6;
  if (typ == "POLETKO-K") return 7;
  if (typ == "POLETKO-D") return 9;
  return 0;
}

// Gives null when the park or the map is missing, so callers need only one check.
std::shared_ptr<TMapaParku> mapaParku(std::size_t i) {
  if (!park || park->mapa.size() <= i) return nullptr;
  return park->mapa[i];
}

// The centre of the free cell nearest to the spot on a park map, added there.
void dodajWParku(TMapaParku& m, int id, int x, int y) {
  // Park cells are 15 pixels wide, and adding 7 gives the middle: x 100 falls in cell 6, whose
  // centre is 97. If no cell is free, nothing is added.
  const auto cell = m.znajdzWolnyWezel(x / 15, y / 15, nullptr);
  const int life = plat::randInt(1600, 2000);
  if (cell) m.dodajSamorodne(id, cell->x * 15 + 7, cell->y * 15 + 7, life);
}

}  // namespace

// Expired items go on each call, but new growth comes in batches at least 1000 minutes apart.
int TFarma::sprawdzZbieractwo() {
  const int t = teraz();
  listaKolektorow.remove_if(
      [t](const std::shared_ptr<TObiekt>& o) { return !o || o->czas <= static_cast<float>(t); });
  if (t > czasPojawienia) {
    // Counted from now, not from the missed time: if growth was due at 5000 and it is 9000, one
    // batch comes and the next is due after 10000.
    czasPojawienia = t + 1000;
    sprawdzChodowlane();
    dodajGrzybLubJablko();
  }
  return 0;
}

// Adds a batch in three places: several items near forest plants, one by the pond, and perhaps one
// under each farm apple tree.
int TFarma::dodajGrzybLubJablko() {
  std::puts("TWORZENIE KOLEKTORÓW DLA LASU");
  const int n = plat::randInt(4, 12);
  const auto las = mapaParku(1);
  for (int i = 0; i < n; ++i) {
    // A forest without plants has nothing to grow under.
    if (!las || las->rosliny.empty()) break;
    // r counts from 1, hence the r - 1 steps from the beginning. The same plant may be drawn more
    // than once.
    const int r = plat::randInt(1, static_cast<int>(las->rosliny.size()));
    auto it = las->rosliny.begin();
    std::advance(it, r - 1);
    const auto& plant = *it;
    const int a = plat::randInt(1, 360), d = plat::randInt(30, 60);
    const int x = static_cast<int>(plant->x + plat::cosDeg(a) * d);
    const int y = static_cast<int>(plant->y + plat::sinDeg(a) * d);
    dodajWParku(*las, plat::randInt(1, 3), x, y);
  }
  std::puts("TWORZENIE KOLEKTOROW DLA STAWU");
  if (const auto staw = mapaParku(2)) {
    const int W = staw->szerokosc * 128, H = staw->wysokosc * 128;
    // Picks one of three strips of the pond map: the upper one, the left one or the lower one.
    const int s = plat::randInt(1, 3);
    int x = 0, y = 0;
    if (s == 1) {
      x = plat::randInt(100, W);
      y = plat::randInt(100, 600);
    } else if (s == 2) {
      x = plat::randInt(100, 300);
      y = plat::randInt(100, H);
    } else {
      x = plat::randInt(100, W);
      y = plat::randInt(1400, H);
    }
    dodajWParku(*staw, 8, x, y);
  }
  std::puts("TWORZENIE KOLEKTOROW DLA FARMY - JABLONKA");
  std::vector<std::shared_ptr<TObiekt>> jablonki;
  for (const auto& o : rosliny) {
    const auto rec = o ? TRoslina::getByID(o->id) : nullptr;
    if (rec && rec->typ == "JABLONKA") {
      std::puts("JABLONKA!");
      jablonki.push_back(o);
    }
  }
  for (const auto& tree : jablonki) {
    // Each tree has an even chance of dropping an apple in this batch.
    if (plat::randInt(1, 2) != 1) continue;
    // Screen y grows downwards and the sine is positive from 10 to 170 degrees, so apples land
    // below the tree's position: 90 degrees and 40 pixels from (300, 200) gives (300, 240).
    const int a = plat::randInt(10, 170), d = plat::randInt(30, 60);
    const int x = static_cast<int>(tree->x + plat::cosDeg(a) * d);
    const int y = static_cast<int>(tree->y + plat::sinDeg(a) * d);
    // Moves the spot to the nearest free cell, which also avoids the ponies on the farm.
    const auto cell = znajdzWolnyWezel(x / rz, y / rz, nullptr);
    const int id = plat::randInt(4, 5);
    const int life = plat::randInt(1600, 2000);
    // No free cell left: this apple does not grow.
    if (!cell) continue;
    const int px = cell->x * rz + 7, py = cell->y * rz + 7;
    std::printf("Dodano na pozycji: %d, %d\n", px, py);
    dodajSamorodne(id, px, py, life);
  }
  std::puts("KONIEC LOSOWANIA");
  return 0;
}

// ---------------------------------------------------------------- crop fields

int TFarma::sprawdzChodowlane() {
  std::puts("TWORZENIE HODOWLANYCH");
  // Walks over a copy, so a change to specjale during the loop cannot disturb it.
  const ObjList pola = specjale;
  for (const auto& o : pola) {
    const auto rec = o ? TSpecjalny::getById(o->id) : nullptr;
    if (rec && idPlonu(rec->typ) != 0) sprawdzPoletko(o);
  }
  std::puts("STWORZONO HODOWLANE");
  return 0;
}

// Counts the crops that point to this field and passes on how far they are from 10: with 8
// growing, the field may get up to 2 more.
int TFarma::sprawdzPoletko(const std::shared_ptr<TObiekt>& poletko) {
  int k = 0;
  for (const auto& c : listaChodowlanych)
    if (c && c->wskaznik == poletko) ++k;
  const auto rec = poletko ? TSpecjalny::getById(poletko->id) : nullptr;
  if (rec && k < 50) dodajDoPoletka(rec, poletko, 10 - k);
  return 0;
}

int TFarma::dodajDoPoletka(const std::shared_ptr<TSpecjalny>& rekord,
                           const std::shared_ptr<TObiekt>& poletko, int n) {
  if (!rekord || !poletko) return 0;
  const int m = std::min(n, 3);
  int c = plat::randInt(1, m);
  // Above 50 nawoz, the count is 2 to 4 whatever n is, so the field can grow past 10 crops.
  if (poletko->nawoz > 50) c = plat::randInt(2, 4);
  const int id = idPlonu(rekord->typ);
  if (id == 0) return 0;
  // Looks at the crops of all fields. Exact comparison is enough, because candidate positions are
  // rounded to multiples of 15 first.
  const auto zajete = [&](int x, int y) {
    for (const auto& o : listaChodowlanych)
      if (o && o->x == x && o->y == y) return true;
    return false;
  };
  for (int i = 0; i < c; ++i) {
    int x = 0, y = 0;
    bool znalezione = false;
    for (int proba = 0; proba < kLosowaniaMiejsca && !znalezione; ++proba) {
      x = poletko->x + plat::randInt(24, rekord->szerokosc - 15);
      y = poletko->y + plat::randInt(24, rekord->wysokosc - 15);
      // Rounds down to the 15 pixel grid, so 140 becomes 135. The least offset of 24 still leaves
      // the crop at least 10 pixels inside the field's edge.
      x = x / 15 * 15;
      y = y / 15 * 15;
      znalezione = !zajete(x, y);
    }
    // When no draw found a free spot, this crop is left out and the loop goes on to the next.
    if (znalezione) dodajChodowlany(id, x, y, poletko, 4320);
  }
  return 0;
}

// Ripe means at most 1440 minutes, one day, before czas: with czas 10000, from minute 8560 on. It
// stays ripe after czas has passed.
int TFarma::dojzaleWazywo(const std::shared_ptr<TObiekt>& wazywo) {
  return wazywo && wazywo->czas - static_cast<float>(teraz()) <= 1440.0f ? 1 : 0;
}

// One ripe crop is enough for the whole field to count as ripe.
int TFarma::dojzale(const std::shared_ptr<TObiekt>& poletko) {
  for (const auto& c : listaChodowlanych)
    if (c && c->wskaznik == poletko && dojzaleWazywo(c)) return 1;
  return 0;
}

// Only sends the selected pony to the field: it sets the route, the action and the target, and
// gathers nothing itself.
int TFarma::kucykZbierajPoletko(const std::shared_ptr<TObiekt>& poletko) {
  if (!kucyk || !poletko) return 0;
  // Done before the ripeness check, so the pony lets go of its previous object even when the order
  // is then refused.
  kucyk->odblokujPrzedmiot();
  const auto rec = TSpecjalny::getById(poletko->id);
  if (!rec) return 0;
  if (!dojzale(poletko)) {
    const auto t = [](const char* key) {
      return Teksty ? GetTSCStringKey(Teksty, "Teksty::hodowla", key, 0) : std::string();
    };
    farmwin::popUp(t("niedojzale"), t("zbieranie"));
    return 0;
  }
  // The meeting point is rounded down to the 15 pixel grid: 200 + 50 gives 240. It is kept in the
  // farm and in the pony as well as passed to trasa.
  xjak = (poletko->x + rec->cx) / 15 * 15;
  yjak = (poletko->y + rec->cy) / 15 * 15;
  kucyk->cdx = static_cast<float>(xjak);
  kucyk->cdy = static_cast<float>(yjak);
  trasa(kucyk, xjak, yjak);
  kucyk->akcja2 = "idzieZbieracPoletko";
  kucyk->dPrzedmiot = poletko;
  // Starts a stopped clock once the order is complete.
  uruchomCzas();
  return 0;
}

int TFarma::kucykHydrant(const std::shared_ptr<TObiekt>&) { return 0; }
