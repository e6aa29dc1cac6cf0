// A new game from a scenario: the farm-map file (date, money, goal, view, size, grass,
// placed objects, storage, stables, ponies and their acquaintances) read into the farm,
// the clock, the wallet and the pony list, then the looks of the player's ponies.
//
// A scenario file never ends the game: an entry too short for its reader or naming no
// catalogue record is skipped, a short grass row or goal reads 0 for the missing numbers, a
// date outside the clock's range reads its nearer ends, an object's coordinate or a view
// origin further out than TFarma::kFarthest reads 0 (a pony's position is read as it
// stands, one that is no finite number 0), and a pony's other numbers are read with a saved
// pony's bounds; each case prints one line naming the file, group and key. A number past
// the int's range is its nearer end and one that is not a number 0, as a saved number
// reads (plat::trunc32), without a line. A list of
// placed objects skips a missing entry and reads on, as the storage, which reads a missing
// entry as an empty one; the pony blocks end at the first missing one, as each pony's
// acquaintances are read by its block's place.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "economy/artykuly.h"
#include "economy/katalog.h"
#include "economy/list_length.h"
#include "economy/obiekt.h"
#include "economy/plotek.h"
#include "economy/stajnia.h"
#include "economy/zakupy.h"
#include "farm/farma.h"
#include "foundation/gfx/utils.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/tsc/tsc_missing.h"
#include "foundation/wallet/kasa.h"
#include "platform/app.h"
#include "platform/convert.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_manager.h"
#include "ponies/tworzenie_kuca.h"
#include "profiles/profile_manager.h"
#include "shell/tutorial.h"
#include "shell/user_folders.h"
#include "town/znajomosc.h"
#include "world/gazeta.h"
#include "world/kariera.h"
#include "world/world_time.h"

namespace {

// Most ponies the farm holds.
constexpr int kMaxPonies = 200;

class MapReader {
 public:
  MapReader(TSCFilePtr file, std::string path) : file_(std::move(file)), path_(std::move(path)) {}

  // A number key cut toward zero.
  // 1 when the group holds any key; optional groups are read only then.
  bool has(const std::string& group) const { return !GetTSCKeyList(file_, group).empty(); }
  int number(const std::string& group, const std::string& key) const {
    return plat::trunc32(GetTSCNumberKey(file_, group, key, 0));
  }
  float real(const std::string& group, const std::string& key, int index = 0) const {
    return GetTSCNumberKey(file_, group, key, index);
  }
  std::string text(const std::string& group, const std::string& key) const {
    return GetTSCStringKey(file_, group, key, 0);
  }
  // 1 when the key's value is exactly 1.
  int flag(const std::string& group, const std::string& key) const {
    return GetTSCNumberKey(file_, group, key, 0) == 1.0f ? 1 : 0;
  }
  // The pieces of a string key cut at every space.
  std::vector<std::string> pieces(const std::string& group, const std::string& key) const {
    return splitString(text(group, key), " ");
  }
  // The first n numbers of a string key; missing ones read 0 after one line.
  std::vector<int> padded(const std::string& group, const std::string& key, int n) const {
    const auto p = pieces(group, key);
    if (static_cast<int>(p.size()) < n)
      say(group, key, "has " + std::to_string(p.size()) + " numbers of " + std::to_string(n) +
                          "; the rest read 0");
    std::vector<int> v(static_cast<std::size_t>(n), 0);
    for (std::size_t i = 0; i < v.size() && i < p.size(); ++i) v[i] = plat::textToInt(p[i]);
    return v;
  }
  // The first n numbers of a list entry, or nothing (after one line) when it is short.
  bool entry(const std::string& group, const std::string& key, int n, std::vector<int>& v) const {
    const auto p = pieces(group, key);
    if (static_cast<int>(p.size()) < n) {
      say(group, key, "has " + std::to_string(p.size()) + " numbers of " + std::to_string(n) +
                          "; skipped");
      return false;
    }
    v.assign(static_cast<std::size_t>(n), 0);
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = plat::textToInt(p[i]);
    return true;
  }
  void say(const std::string& group, const std::string& key, const std::string& what) const {
    plat::print(path_ + ": " + group + "::" + key + " " + what);
  }
  // A number key within low to high: one outside reads the nearer end, with one line.
  int bounded(const std::string& group, const std::string& key, int low, int high) const {
    const int n = number(group, key);
    const int kept = std::clamp(n, low, high);
    if (kept != n)
      say(group, key,
          "is " + std::to_string(n) + ", outside " + std::to_string(low) + " to " +
              std::to_string(high) + "; read " + std::to_string(kept));
    return kept;
  }
  // A real that is no finite number reads 0, with one line; `index` names the value of a
  // key that holds several.
  float finite(const std::string& group, const std::string& key, int index = -1) const {
    const float v = real(group, key, std::max(index, 0));
    if (std::isfinite(v)) return v;
    say(group, key,
        (index >= 0 ? "value " + std::to_string(index) + " " : std::string()) +
            "is not a finite number; read 0");
    return 0;
  }
  // A count key within 0 to `limit`; a larger one is cut with one line.
  int count(const std::string& group, const std::string& key, int limit) const {
    const int n = number(group, key);
    if (n <= limit) return n;
    say(group, key, "= " + std::to_string(n) + " is more than " + std::to_string(limit) +
                        "; cut to " + std::to_string(limit));
    return limit;
  }
  // False, after one line, when an entry of a counted list is not there: it is skipped.
  bool listed(const std::string& group, const std::string& key, EntryLines& lines) const {
    if (ResolveKeyQuiet(group, key)) return true;
    lines.print(path_ + ": " + group + "::" + key + " is missing; skipped");
    return false;
  }
  bool listedGroup(const std::string& group, int i) const {
    if (has(group) || !GetTSCGroupList(file_, group).empty()) return true;
    say(group, "", "is missing; the list ends after " + std::to_string(i - 1) + " entries");
    return false;
  }
  const TSCFilePtr& file() const { return file_; }
  const std::string& path() const { return path_; }

 private:
  bool ResolveKeyQuiet(const std::string& group, const std::string& key) const {
    return file_->ResolveKey(group, key) != nullptr;
  }

  TSCFilePtr file_;
  std::string path_;
};

// Size of a farm side in tiles, kept where VA holds its cells.
int tiles(const MapReader& r, const std::string& key) {
  const int v = r.number("Farma", key);
  if (v >= 1 && v <= TFarma::kMaxTiles) return v;
  const int kept = v < 1 ? 1 : TFarma::kMaxTiles;
  r.say("Farma", key, "= " + std::to_string(v) + " is outside 1 to " +
                          std::to_string(TFarma::kMaxTiles) + "; taken as " +
                          std::to_string(kept));
  return kept;
}

// An entry's x and y further out than TFarma::kFarthest read 0, with one line for the entry.
void scenarioReach(const MapReader& r, const std::string& group, const std::string& key, int& x,
                   int& y) {
  if (TFarma::withinReach(x) && TFarma::withinReach(y)) return;
  r.say(group, key, "is at (" + std::to_string(x) + ", " + std::to_string(y) + "), farther than " +
                        std::to_string(TFarma::kFarthest) + " from the farm's corner; read (" +
                        std::to_string(TFarma::withinReach(x) ? x : 0) + ", " +
                        std::to_string(TFarma::withinReach(y) ? y : 0) + ")");
  if (!TFarma::withinReach(x)) x = 0;
  if (!TFarma::withinReach(y)) y = 0;
}

// A view origin of whole tiles and pixels further out than TFarma::kFarthest reads 0 and 0.
void scenarioView(const MapReader& r, const std::string& tilesKey, const std::string& pixelsKey,
                  int& tiles, int& pixels) {
  if (TFarma::viewWithinReach(tiles, pixels)) return;
  r.say("Farma", tilesKey, "= " + std::to_string(tiles) + " with " + pixelsKey + " = " +
                               std::to_string(pixels) + " is a view farther than " +
                               std::to_string(TFarma::kFarthest) +
                               " from the farm's corner; both read 0");
  tiles = pixels = 0;
}

// One coordinate of a pony's "Position", as it stands however far out: the pony's id is
// made from it, and the acquaintances name that id. One that is not a finite number reads 0.
float scenarioPonyPosition(const MapReader& r, const std::string& loc, int index) {
  return r.finite(loc, "Position", index);
}

// One numbered list group: count, then entries letter + 1 ... letter + count; pieces 1 and 2
// of every entry are its x and y.
template <class Place>
void readList(const MapReader& r, const std::string& label, const std::string& group,
              const std::string& letter, int fields, TFarma::ObjList& list, Place place) {
  wypisz(label);
  const int n = r.count(group, "ilosc", kMaxListEntries);
  list.clear();
  std::vector<int> v;
  EntryLines missing(r.path());
  for (int i = 1; i <= n; ++i) {
    const std::string key = letter + std::to_string(i);
    if (!r.listed(group, key, missing)) continue;
    if (!r.entry(group, key, fields, v)) continue;
    scenarioReach(r, group, key, v[1], v[2]);
    place(key, v);
  }
}

// Day, month, year, hour and minute within the clock's range, as a saved date is read: each
// outside it the nearer end, with one line for the date. A date missing from the file is
// the first minute of year 1, after its missing-key line.
std::array<int, 5> scenarioDate(const MapReader& r) {
  std::array<int, 5> v = {1, 1, 1, 0, 0};
  if (!r.file()->ResolveKey("", "data")) {
    MissingKeyLines::report(r.file().get(), "", "data");
    return v;
  }
  constexpr std::array<int, 5> low = {1, 1, 1, 0, 0};
  constexpr std::array<int, 5> high = {TWorldTime::kDays, 12, TWorldTime::kLastYear, 23, 59};
  std::string read;
  bool clamped = false;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const int n = plat::trunc32(r.real("", "data", static_cast<int>(i)));
    read += (i ? " " : "") + std::to_string(n);
    v[i] = std::clamp(n, low[i], high[i]);
    clamped = clamped || v[i] != n;
  }
  if (clamped)
    r.say("", "data",
          "is out of range (" + read + "); read " + std::to_string(v[0]) + "." +
              std::to_string(v[1]) + "." + std::to_string(v[2]) + " " + std::to_string(v[3]) + ":" +
              std::to_string(v[4]));
  return v;
}

// One value of a pony's "ScreenPosition": beyond where the game can put a pony on screen it
// reads the nearer end, with one line.
int screenPosition(const MapReader& r, const std::string& loc, int index) {
  const int v = plat::trunc32(r.real(loc, "ScreenPosition", index));
  const int kept = std::clamp(v, -TKucyk::kFarthestScreen, TKucyk::kFarthestScreen);
  if (kept != v)
    r.say(loc, "ScreenPosition",
          "value " + std::to_string(index) + " is " + std::to_string(v) + ", outside " +
              std::to_string(-TKucyk::kFarthestScreen) + " to " +
              std::to_string(TKucyk::kFarthestScreen) + "; read " + std::to_string(kept));
  return kept;
}

void setDate(TData& d, const std::vector<int>& v) {
  d.day = v[0];
  d.month = v[1];
  d.year = v[2];
  d.g = v[3];
  d.m = v[4];
}


// The looks of a scenario pony are drawn anew at every load.
void drawLooks(TKucyk& k) {
  k.aktywnaTexturaWlosow = plat::randInt(0, 7);
  k.aktywnaTexturaOgona = plat::randInt(0, 7);
  k.aktywnaTexturaBody = plat::randInt(0, 8);
  if (k.aktywnaTexturaBody == 7) k.aktywnaTexturaBody = 8;
  k.aktywnyOgon = plat::randInt(0, 4);
  k.aktywneWlosy = plat::randInt(0, 4);
  k.aktywneSkarpety = plat::randInt(0, 8);
  k.aktywneOkulary = plat::randInt(-1, 2);
  k.aktywnyTatuaz = plat::randInt(0, 7);
}

std::shared_ptr<TKucyk> readPony(const MapReader& r, TKucykManager& factory, int i) {
  const std::string block = "Kucyki::Kucyk_" + std::to_string(i);
  const std::string loc = block + "::Lokalizacja";
  // Place and position.
  // Past the int's range a coordinate is its nearer end, as the pony's id cuts it.
  const int x = plat::trunc32(scenarioPonyPosition(r, loc, 0));
  const int z = plat::trunc32(scenarioPonyPosition(r, loc, 2));
  auto k = factory.dodajKucyka(0.28f, x, z, r.text(block, "lokacja"));
  k->y = scenarioPonyPosition(r, loc, 1);
  // The pony's numbers are read with a saved pony's bounds: its reals finite, its screen
  // position where the game can put one, its age, pregnancy, illness and kind its own.
  k->xr = r.finite(loc, "Rotation", 0);
  k->yr = r.finite(loc, "Rotation", 1);
  k->zr = r.finite(loc, "Rotation", 2);
  k->screenx = screenPosition(r, loc, 0);
  k->screeny = screenPosition(r, loc, 1);
  k->pozycjaNaOkregu = r.number(loc, "pozycjaNaOkregu");
  k->numerFarmy = r.number(loc, "numerFarmy");
  // Action.
  const std::string act = block + "::Akction";
  wypisz("Akcja...");
  k->akcja = r.text(act, "akcja");
  k->nrAkcji = r.number(act, "nrAkcji");
  k->dX = r.number(act, "dX");
  k->dZ = r.number(act, "dZ");
  k->krokow = r.number(act, "krokow");
  // Looks and traits.
  wypisz("Numery tekstur...");
  drawLooks(*k);
  plat::print("AKTYWNE OKULARY ODCZYTANE : " + std::to_string(k->aktywneOkulary));
  wypisz("Cechy...");
  static const char* const kTraits[6] = {"GlodIPragnienie", "Towazystwo", "Energia",
                                         "Uroda",           "Szczescie",  "Komfort"};
  for (int t = 0; t < 6; ++t)
    k->Cechy[static_cast<std::size_t>(t)] = r.finite(block + "::Cechy", kTraits[t]);
  // Timers.
  wypisz("Czasy...");
  const std::string times = block + "::czasy";
  k->czasKucyka = r.number(times, "czasKucyka");
  k->czasJedzenia = r.number(times, "czasJedzenia");
  k->czasRozmowy = r.number(times, "czasRozmowy");
  k->czasEmotaRozmowy = r.number(times, "czasEmotaRozmowy");
  k->skokRozmowy = r.finite(times, "skokRozmowy");
  k->adSkokRozmowy = r.finite(times, "adskokrozmowy");
  k->czasPobytu = r.number(times, "czasPobytu");
  k->czasPowrotu = r.number(times, "czasPowrotu");
  // Service dates.
  wypisz("Daty uslug...");
  const std::string services = block + "::uslugi";
  const std::pair<const char*, TData TKucyk::*> dates[] = {
      {"dataStrzyzenia", &TKucyk::dataStrzyzenia},     {"dataModelowania", &TKucyk::dataModelowania},
      {"dataFarbowania", &TKucyk::dataFarbowania},     {"dataSzczotkowania", &TKucyk::dataSzczotkowania},
      {"dataUkladania", &TKucyk::dataUkladania},       {"dataCzyszczenia", &TKucyk::dataCzyszczenia}};
  for (const auto& [key, field] : dates) setDate((*k).*field, r.padded(services, key, 5));
  const std::string other = block + "::Inne";
  k->d = r.number(other, "d");
  k->anim_time = r.finite(other, "animTime");
  // Wishes held when the map was made.
  wypisz("Emocje...");
  static const char* const kWishes[21] = {
      "Zlosc",          "Zmeczony",         "Sennosc",           "ChceJescPic",
      "ChceJescSlodycze", "Znudzenie",      "SzukaniePartnera",  "SzukanieTowazystwa",
      "ChceMiecDziecko", "ZakochanieSie",   "Milosc",            "ZlamaneSerce",
      "ChceSiusiu",     "Zakupy",           "Zabawa",            "ChceDoFryzjera",
      "ChceDoKosmetyczki", "ChceGdziesWyjsc", "ChceUrzadzicParty", "Szczesliwy",
      "Smutek"};
  for (int w = 0; w < 21; ++w)
    if (r.flag(block + "::Emocje", kWishes[w]) == 1) k->dodajGotowa(w);
  // Personality, health, career and achievements.
  const std::string who = block + "::Osobowosc";
  k->imie = r.text(who, "imie");
  if (k->imie.empty()) {
    k->imie = "Pony " + std::to_string(i + 1);
    r.say(who, "imie", "is empty; the pony is called " + k->imie);
  }
  k->plec = r.text(who, "plec");
  k->aspiracje = r.number(who, "aspiracje");
  k->status = r.number(who, "status");
  k->obcy = r.number(who, "obcy");
  // The game knows only its own ponies (0) and strangers (1).
  if (k->obcy != 0 && k->obcy != 1) {
    r.say(who, "obcy", "is " + std::to_string(k->obcy) + "; read 1");
    k->obcy = 1;
  }
  k->wiek = r.bounded(who, "wiek", 0, TKucyk::kOldest);
  k->ciaza = r.bounded(other, "ciaza", 0, TKucyk::kLastPregnancyStage);
  k->godzinaCiazy = r.number(other, "godzinaCiazy");
  k->zdrowie = r.number(other, "zdrowie");
  // An illness the game does not know is none.
  if (k->zdrowie < 0 || k->zdrowie > TKucyk::kIllnesses) {
    r.say(other, "zdrowie", "is " + std::to_string(k->zdrowie) + ", no illness; read 0");
    k->zdrowie = 0;
  }
  const std::string career = block + "::Kariera";
  k->zawod = TZawod::getById(r.number(career, "zawod"));
  k->dniOdAwansu = r.number(career, "dniOdAwansu");
  setDate(k->dataZwolnienia, r.padded(career, "dataZwolnienia", 5));
  k->dniOdWolnego = r.number(career, "dniOdWOlnego");
  k->pracuje = r.flag(career, "pracuje");
  k->czasPracy = r.number(career, "czasPracy");
  k->praca = r.number(career, "praca");
  const std::string won = block + "::Osiagniecia";
  k->wygraneKonkursy = r.number(won, "wygraneKonkursy");
  k->udzialKonkursy = r.number(won, "udzialKonkursy");
  k->WygraneWyscigi = r.number(won, "wygraneWyscigi");
  k->udzialWyscigi = r.number(won, "udzialWyscigi");
  k->zarobionePieniadze = r.number(won, "zarobionePieniadze");
  k->liczbaAwansow = r.number(won, "liczbaAwansow");
  k->stanCywilny = r.number(won, "stanCywilny");
  if (k->mesh) k->zmienModeleITekstury();
  return k;
}

// Acquaintance records of block `block`; a record naming no pony is dropped. A block
// without them tells its missing count like any other key.
void readAcquaintances(const MapReader& r, TKucyk& k, int block) {
  const std::string group = "Kucyki::Kucyk_" + std::to_string(block) + "::Znajomosci";
  const int n = std::min(plat::textToInt(r.text(group, "ilosc")), kMaxPonies);
  for (int i = 1; i <= n; ++i)
    if (auto rec = TZnajomosc::wczytaj(r.file(), group + "::ZN" + std::to_string(i)))
      k.listaZnajomych.push_back(rec);
}

}  // namespace

int TFarma::loadFarm(const std::string& fileName) {
  oczysc();
  if (profileManager) {
    profileManager->fade2 = 0;
    profileManager->dFade2 = 1;
    profileManager->przedLadowanie(0);
  }
  const std::string path = "dane/scenario/lang/" + lang + "/" + fileName;
  auto file = CreateTSCFile();
  LoadTSCFile(file, path);
  const MapReader r(file, path);
  const MissingKeyLines capped(file, path);

  // Header: date, money, pony count and goal.
  const auto date = scenarioDate(r);
  if (WorldTime) {
    WorldTime->day = date[0];
    WorldTime->month = date[1];
    WorldTime->year = date[2];
    WorldTime->g = date[3];
    WorldTime->m = date[4];
  }
  const int cash = r.number("", "Konto");
  if (KasaGracza) KasaGracza->cash = cash;
  const int ponies = r.count("kucyki", "LiczbaKucykow", kMaxPonies);
  const auto goal = r.padded("", "warunek", 3);
  if (WorldTime) {
    WorldTime->warunek = goal[0];
    WorldTime->wartosc = goal[1];
    WorldTime->takNie = goal[2];
    if (WorldTime->warunek == 3) WorldTime->dodWarunek = r.number("", "dodWarunek");
    if (WorldTime->warunek == 4) {
      TTutorialTip::setAll();
      for (int d = 0; d < 3; ++d)
        if (WorldTime->dzien[static_cast<std::size_t>(d)])
          WorldTime->dzien[static_cast<std::size_t>(d)]->rodzajKonkursu = 0;
    }
  }

  // View, size and grass.
  ox = r.number("Farma", "ox");
  oy = r.number("Farma", "oy");
  osx = r.number("Farma", "osx");
  osy = r.number("Farma", "osy");
  scenarioView(r, "ox", "osx", ox, osx);
  scenarioView(r, "oy", "osy", oy, osy);
  szerokosc = tiles(r, "szerokosc");
  wysokosc = tiles(r, "wysokosc");
  for (int row = 1; row <= wysokosc; ++row) {
    const auto v = r.padded("Farma::Trawa", "L" + std::to_string(row), szerokosc);
    for (int c = 1; c <= szerokosc; ++c)
      trawa[static_cast<std::size_t>(c)][static_cast<std::size_t>(row)] =
          v[static_cast<std::size_t>(c - 1)];
  }

  // Placed objects. An id without a record is skipped with one line.
  auto known = [&](bool found, const std::string& group, const std::string& key, int id) {
    if (!found) r.say(group, key, "names no record " + std::to_string(id) + "; skipped");
    return found;
  };
  readList(r, "Dekoratory...", "Farma::Dekory", "D", 3, dekory,
           [&](const std::string& key, const std::vector<int>& v) {
             if (known(TDekor::getByID(v[0]) != nullptr, "Farma::Dekory", key, v[0]))
               dodajDekor(v[0], v[1], v[2]);
           });
  readList(r, "Rosliny...", "Farma::Rosliny", "R", 4, rosliny,
           [&](const std::string& key, const std::vector<int>& v) {
             if (known(TRoslina::getByID(v[0]) != nullptr, "Farma::Rosliny", key, v[0]))
               dodajRosline(v[0], v[1], v[2], v[3]);
           });
  readList(r, "Kolektory...", "Farma::Kolektory", "K", 4, listaKolektorow,
           [&](const std::string& key, const std::vector<int>& v) {
             if (known(TPrzedmiotZbierania::getByID(listaZbieractwa, v[0]) != nullptr,
                       "Farma::Kolektory", key, v[0]))
               dodajSamorodne(v[0], v[1], v[2], v[3]);
           });
  readList(r, "Plotki...", "Farma::Plotki", "P", 4, plotki,
           [&](const std::string& key, const std::vector<int>& v) {
             if (!known(TPlotek::getByID(v[0]) != nullptr, "Farma::Plotki", key, v[0])) return;
             if (v[3] < 0 || v[3] >= TPlotek::kDirections) {
               r.say("Farma::Plotki", key, "has direction " + std::to_string(v[3]) +
                                               " outside 0 to 7; skipped");
               return;
             }
             dodajPlotek(v[0], v[3], v[1], v[2]);
           });
  readList(r, "Specjalne elementy...", "Farma::Specjalne", "S", 3, specjale,
           [&](const std::string& key, const std::vector<int>& v) {
             if (known(TSpecjalny::getById(v[0]) != nullptr, "Farma::Specjalne", key, v[0]))
               dodajSpecjalne(v[0], v[1], v[2]);
           });
  readList(r, "Podlogi...", "Farma::Podlogi", "P", 3, podlogi,
           [&](const std::string& key, const std::vector<int>& v) {
             if (known(TObrazek::getObiektByID(listaPodlog, v[0]) != nullptr, "Farma::Podlogi",
                       key, v[0]))
               dodajPodloge(v[0], v[1], v[2]);
           });
  readList(r, "Plamy...", "Farma::Plamy", "P", 3, plamy,
           [&](const std::string& key, const std::vector<int>& v) {
             if (known(TObrazek::getObiektByID(listaPlam, v[0]) != nullptr, "Farma::Plamy",
                       key, v[0]))
               dodajPlame(v[0], v[1], v[2]);
           });
  czasPojawienia = r.number("Farma::Kolektory", "czasPojawienia");

  // Storage: first piece the food, last piece the count. A missing entry reads as an empty
  // one, food 0 and count 0, which is skipped, and the entries after it are read.
  wypisz("Kupiona zywnosc na farmie...");
  const int stored = r.count("Farma::kupionaZywnosc", "Ilosc", kMaxListEntries);
  {
    EntryLines unknown(path);
    for (int i = 1; i <= stored; ++i) {
      const std::string key = "Z" + std::to_string(i);
      const auto p = r.pieces("Farma::kupionaZywnosc", key);
      const int id = p.empty() ? 0 : plat::textToInt(p.front());
      auto article = TObjectSprzedazy::getById(listaZywnosci, id);
      if (!article) {
        unknown.print(path + ": Farma::kupionaZywnosc::" + key + " names no food " +
                      std::to_string(id) + "; skipped");
        continue;
      }
      // As a saved farm's: a stored food of no units would fill a cell of the storage
      // window, and selling it would pay for food that is not there.
      const int units = p.empty() ? 0 : plat::textToInt(p.back());
      if (units < 1) {
        unknown.print(path + ": Farma::kupionaZywnosc::" + key + " holds " + std::to_string(units) +
                      " units; skipped");
        continue;
      }
      auto a = std::make_shared<TArt>();
      a->img = article->img;
      a->id = id;
      a->liczba = units;
      listaKupionejZywnosci.push_back(a);
    }
  }

  // Stables bring their own pieces.
  konstrukcje.clear();
  stajnie.clear();
  const int stables = r.count("Farma::stajnie", "ilosc", kMaxListEntries);
  std::vector<int> v;
  EntryLines missingStables(path);
  for (int i = 1; i <= stables; ++i) {
    const std::string key = "s" + std::to_string(i);
    if (!r.listed("Farma::stajnie", key, missingStables)) continue;
    if (!r.entry("Farma::stajnie", key, 3, v) ||
        !known(TStajnia::getById(v[0]) != nullptr, "Farma::stajnie", key, v[0]))
      continue;
    scenarioReach(r, "Farma::stajnie", key, v[1], v[2]);
    dodajStajnie(v[0], v[1], v[2]);
  }

  // Ponies in block order, then their acquaintances, which may name any of them.
  auto factory = kucykManager ? kucykManager : std::make_shared<TKucykManager>();
  for (int i = 0; i < ponies; ++i) {
    if (!r.listedGroup("Kucyki::Kucyk_" + std::to_string(i), i + 1)) break;
    readPony(r, *factory, i);
  }
  int block = 0;
  for (const auto& k : listaKucykow) readAcquaintances(r, *k, block++);
  sprawdzRodzine();
  sprawdzVA();

  if (profileManager) {
    profileManager->fade2 = 1;
    profileManager->dFade2 = 0;
    profileManager->przedLadowanie(0);
  }
  if (gazeta) gazeta->wygeneruj(0);
  return 0;
}

int TFarma::loadScenario(const std::string& fileName, const std::shared_ptr<TKucyk>& pony) {
  wyczyscKucyki();
  if (WorldTime) {
    // A racing goal counts the first foal of this game, not one of an earlier game.
    WorldTime->kucScenario.reset();
    WorldTime->startowyDzienMiesiaca = 0;
    WorldTime->licznikTygodnia = 0;
    WorldTime->startNewTime();
    WorldTime->wylosujDni();
  }
  loadFarm(fileName);
  if (pony) {
    for (const auto& k : listaKucykow)
      if (k->obcy == 0) {
        k->pobierzWygladZ(*pony);
        break;
      }
  } else {
    edytujKucyki(listaKucowGracza());
  }
  return 0;
}

std::list<std::shared_ptr<TKuc>> TFarma::listaKucowGracza() {
  std::list<std::shared_ptr<TKuc>> list;
  for (const auto& k : listaKucykow)
    if (k->obcy == 0) list.push_back(TKuc::stworzZKucyka(k));
  return list;
}
