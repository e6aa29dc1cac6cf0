// The farm block of a saved game, read back onto the new farm of a load. A record is cut at
// every single blank, so an empty piece (a leading, doubled or trailing blank) is a piece of
// its own, reads 0 and moves the pieces after it on. A damaged block never ends the game:
// each value the reader cannot take is reported on one line and the reader goes on (a
// record missing, too short or naming no catalogue record is left out and the records
// after it are read, but a crop reads the pieces it lacks as 0; a size beyond the walk grid
// is cut; a coordinate or view origin further out than TFarma::kFarthest reads 0). A
// hopscotch field is taken as it stands, whatever toy it names, and a launcher whatever
// rockets it has left.
#include <algorithm>
#include <climits>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "contests/trofea.h"
#include "economy/artykuly.h"
#include "economy/katalog.h"
#include "economy/obiekt.h"
#include "economy/plotek.h"
#include "economy/stajnia.h"
#include "economy/zakupy.h"
#include "farm/effects/rakieta.h"
#include "farm/farma.h"
#include "farm/maski.h"
#include "foundation/gfx/utils.h"
#include "park/park.h"
#include "platform/convert.h"
#include "ponies/klasy.h"
#include "ponies/pilka.h"
#include "profiles/save_blocks.h"
#include "profiles/save_farm_keys.h"
#include "profiles/save_lists.h"
#include "world/world_now.h"
#include "world/world_time.h"

using namespace savefarm;

namespace {

using Words = std::vector<std::string>;

int whole(const std::string& piece) { return plat::textToInt(piece); }

// Something stands in the pieces of `text` past its first `n`: a trailing blank's empty
// piece is no grass.
bool holdsPast(const std::string& text, std::size_t n) {
  const Words p = splitString(text, " ");
  for (std::size_t i = n; i < p.size(); ++i)
    if (!p[i].empty()) return true;
  return false;
}

// Minutes from now to `stamp`, such that now + minutes gives the stamp back.
int minutesTo(int stamp) {
  const long long m = static_cast<long long>(stamp) - worldMinutes();
  return static_cast<int>(std::clamp<long long>(m, INT_MIN, INT_MAX));
}

class FarmReader {
 public:
  explicit FarmReader(saveio::Reader& in) : in_(in) {}

  // Walks records prefix + 1 ... prefix + count of `group`, the count read from
  // `countGroup`::`countKey` and cut to kMaxCount. A record missing or of fewer than
  // `need` pieces is left out; one of fewer than `full` keeps the defaults for the rest.
  // `each` gets the key and the pieces.
  template <class Each>
  void records(const std::string& countGroup, const std::string& countKey,
               const std::string& group, const std::string& prefix, std::size_t need,
               std::size_t full, Each each) {
    const int n = in_.number(countGroup, countKey, 0);
    if (n < 0)
      in_.loss(countGroup, countKey, "is " + std::to_string(n), "no records");
    if (n > saveio::kMaxCount)
      in_.loss(countGroup, countKey, "is above " + std::to_string(saveio::kMaxCount),
                  "the first " + std::to_string(saveio::kMaxCount) + " records");
    const int last = std::clamp(n, 0, saveio::kMaxCount);
    // The records the writer wrote past a damaged count are not read, but kept and told.
    saveio::entriesPastCount(in_, group, prefix, last,
                             [&](int i) { return in_.has(group, prefix + std::to_string(i)); });
    saveio::ListLines gaps(in_, group);
    for (int i = 1; i <= last; ++i) {
      const std::string key = prefix + std::to_string(i);
      if (!in_.has(group, key)) {
        gaps.missing(group, key);
        continue;
      }
      const Words w = splitString(in_.text(group, key), " ");
      if (w.size() < need) {
        in_.problem(group, key,
                    "has " + std::to_string(w.size()) + " of " + std::to_string(need) + " pieces",
                    "skipped");
        continue;
      }
      if (w.size() < full)
        in_.problem(group, key,
                    "has " + std::to_string(w.size()) + " of " + std::to_string(full) + " pieces",
                    "the rest as a new one has them");
      each(key, w);
    }
  }

  // The same with the count and the records in one group.
  template <class Each>
  void records(const std::string& group, const std::string& countKey, const std::string& prefix,
               std::size_t need, std::size_t full, Each each) {
    records(group, countKey, group, prefix, need, full, each);
  }

  // Coordinates of a record further out than TFarma::kFarthest read 0, with one line for
  // the record naming each of them; the rest of the record is kept.
  void reach(const std::string& group, const std::string& key,
             std::initializer_list<std::pair<const char*, int*>> coords) {
    std::string what, kept;
    for (const auto& [name, v] : coords) {
      if (TFarma::withinReach(*v)) continue;
      what += (what.empty() ? "" : ", ") + std::string(name) + " " + std::to_string(*v);
      kept += (kept.empty() ? "" : ", ") + std::string(name) + " 0";
      *v = 0;
    }
    if (!what.empty())
      in_.problem(group, key,
                  "has " + what + ", farther than " + std::to_string(TFarma::kFarthest) +
                      " from the farm's corner",
                  kept);
  }
  // A record's position, pieces 1 and 2.
  void place(const std::string& group, const std::string& key, int& x, int& y) {
    reach(group, key, {{"x", &x}, {"y", &y}});
  }

  // A view origin of `tiles` and `pixels` (keys `tilesKey` and `pixelsKey`) further out
  // than TFarma::kFarthest reads 0 and 0, with one line.
  void view(const std::string& group, const std::string& tilesKey, const std::string& pixelsKey,
            int& tiles, int& pixels) {
    if (TFarma::viewWithinReach(tiles, pixels)) return;
    in_.problem(group, tilesKey,
                "is " + std::to_string(tiles) + " with " + pixelsKey + " " +
                    std::to_string(pixels) + ", a view farther than " +
                    std::to_string(TFarma::kFarthest) + " from the farm's corner",
                tilesKey + " 0, " + pixelsKey + " 0");
    tiles = pixels = 0;
  }

  // False, with one line, when the record's id has no catalogue record.
  bool known(bool found, const std::string& group, const std::string& key, const char* what,
             int id) {
    if (!found) in_.problem(group, key, "names no " + std::string(what) + " " + std::to_string(id),
                            "skipped");
    return found;
  }

  // A farm side in tiles, kept within the walk grid; a side beyond it loses grass.
  int tiles(const std::string& key) {
    const int v = in_.number(kFarma, key, 0);
    if (v >= 0 && v <= TFarma::kMaxTiles) return v;
    const int kept = v < 0 ? 0 : TFarma::kMaxTiles;
    in_.loss(kFarma, key,
                "is " + std::to_string(v) + ", outside 0 to " + std::to_string(TFarma::kMaxTiles),
                std::to_string(kept));
    return kept;
  }

  saveio::Reader& in() { return in_; }

 private:
  saveio::Reader& in_;
};

void readGrass(FarmReader& r, TFarma& f) {
  const std::string group = sub("Trawa");
  auto& in = r.in();
  // Rows past the height are lost grass.
  saveio::entriesPastCount(in, group, "L", f.wysokosc,
                           [&](int y) { return in.has(group, "L" + std::to_string(y)); });
  const auto width = static_cast<std::size_t>(std::max(f.szerokosc, 0));
  saveio::ListLines wide(in, group);
  for (int y = 1; y <= f.wysokosc; ++y) {
    const std::string key = "L" + std::to_string(y);
    const auto row = in.padded(group, key, width);
    if (row.size() > width && holdsPast(in.text(group, key), width))
      wide.lose(group, key,
                "has " + std::to_string(row.size()) + " pieces, above the width " +
                    std::to_string(width),
                "the first " + std::to_string(width));
    for (int x = 1; x <= f.szerokosc; ++x)
      f.trawa[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] =
          row[static_cast<std::size_t>(x - 1)];
  }
}

// Collectables of the farm or of park map 1: id, x, y and the stamp at which they go.
template <class Place>
void readCollectables(FarmReader& r, const std::string& group, Place place) {
  r.records(group, "ilosc", "K", 3, 4, [&](const std::string& key, const Words& w) {
    const int id = whole(w[0]);
    if (!r.known(TPrzedmiotZbierania::getByID(listaZbieractwa, id) != nullptr, group, key,
                 "collectable", id))
      return;
    // Without a stamp it goes at once.
    const int minutes = w.size() > 3 ? minutesTo(saveio::wholeOfFloat(w[3])) : 0;
    int x = whole(w[1]), y = whole(w[2]);
    r.place(group, key, x, y);
    place(key, id, x, y, minutes);
  });
}

void readObjects(FarmReader& r, TFarma& f) {
  {
    const std::string g = sub("Dekory");
    f.dekory.clear();
    r.records(g, "ilosc", "D", 3, 3, [&](const std::string& key, const Words& w) {
      const int id = whole(w[0]);
      if (!r.known(TDekor::getByID(id) != nullptr, g, key, "decoration", id)) return;
      int x = whole(w[1]), y = whole(w[2]);
      r.place(g, key, x, y);
      f.dodajDekor(id, x, y);
    });
  }
  {
    const std::string g = sub("wyrzutnie");
    f.wyrzutnie.clear();
    r.records(sub("Wyrzutnie"), "ilosc", g, "W", 3, 3, [&](const std::string& key, const Words& w) {
      auto l = std::make_shared<TWyrzutnia>();
      l->ilosc = whole(w[0]);
      l->x = whole(w[1]);
      l->y = whole(w[2]);
      r.place(g, key, l->x, l->y);
      l->gdzie = "FARMA";
      // Taken as it stands: one with no rockets left is drawn and fires without running out.
      f.wyrzutnie.push_back(l);
    });
  }
  {
    const std::string g = sub("klasy");
    f.polaKlasy.clear();
    r.records(sub("Klasy"), "ilosc", g, "W", 3, 3, [&](const std::string& key, const Words& w) {
      auto k = std::make_shared<TKlasy>();
      k->id = whole(w[0]);
      k->x = whole(w[1]);
      k->y = whole(w[2]);
      r.place(g, key, k->x, k->y);
      // Taken as it stands: a field whose toy the shop lacks is drawn as nothing and gives
      // a pony no happiness, and lifting it hands the placer no toy.
      f.polaKlasy.push_back(k);
    });
  }
  {
    const std::string g = sub("Rosliny");
    f.rosliny.clear();
    r.records(g, "ilosc", "R", 3, 4, [&](const std::string& key, const Words& w) {
      const int id = whole(w[0]);
      if (!r.known(TRoslina::getByID(id) != nullptr, g, key, "plant", id)) return;
      int x = whole(w[1]), y = whole(w[2]);
      r.place(g, key, x, y);
      f.dodajRosline(id, x, y, w.size() > 3 ? whole(w[3]) : 0);
    });
  }
  f.listaKolektorow.clear();
  readCollectables(r, sub("Kolektory"),
                   [&](const std::string&, int id, int x, int y, int minutes) {
                     f.dodajSamorodne(id, x, y, minutes);
                   });
  if (park && park->mapa.size() > 1 && park->mapa[1]) {
    TMapaParku& map = *park->mapa[1];
    map.listaKolektorow.clear();
    map.sprawdzVA();
    const std::string g = sub("KolektoryParku1");
    readCollectables(r, g, [&](const std::string& key, int id, int x, int y, int minutes) {
      const auto before = map.listaKolektorow.size();
      map.dodajSamorodne(id, x, y, minutes);
      if (map.listaKolektorow.size() == before)
        r.in().problem(g, key, "finds its cell taken or the map full", "skipped");
    });
  }
  {
    const std::string g = sub("Plotki");
    f.plotki.clear();
    r.records(g, "ilosc", "P", 4, 4, [&](const std::string& key, const Words& w) {
      const int id = whole(w[0]);
      const int direction = whole(w[3]);
      if (!r.known(TPlotek::getByID(id) != nullptr, g, key, "fence", id)) return;
      if (direction < 0 || direction >= TPlotek::kDirections) {
        r.in().problem(g, key, "has direction " + std::to_string(direction) + " outside 0 to 7",
                       "skipped");
        return;
      }
      int x = whole(w[1]), y = whole(w[2]);
      r.place(g, key, x, y);
      f.dodajPlotek(id, direction, x, y);
    });
  }
  {
    const std::string g = sub("Pilki");
    f.pilki.clear();
    r.records(g, "ilosc", "P", 3, 3, [&](const std::string& key, const Words& w) {
      const int id = whole(w[0]);
      // A ball comes back at rest on the ground, new.
      if (!r.known(TZabawka::getZabawkabyID(id) != nullptr, g, key, "toy", id)) return;
      int x = saveio::wholeOfFloat(w[1]), y = saveio::wholeOfFloat(w[2]);
      r.place(g, key, x, y);
      f.dodajPilke(id, x, y, 0);
    });
  }
  {
    const std::string g = sub("Specjalne");
    f.specjale.clear();
    r.records(g, "ilosc", "S", 3, 8, [&](const std::string& key, const Words& w) {
      const int id = whole(w[0]);
      if (!r.known(TSpecjalny::getById(id) != nullptr, g, key, "equipment", id)) return;
      int x = whole(w[1]), y = whole(w[2]);
      r.place(g, key, x, y);
      auto o = f.dodajSpecjalne(id, x, y);
      if (!o) return;
      // Missing pieces keep what a new piece of equipment has.
      if (w.size() > 3) o->sprawny = whole(w[3]);
      if (w.size() > 4) o->woda = static_cast<float>(saveio::wholeOfFloat(w[4]));
      if (w.size() > 5) o->podlany = whole(w[5]);
      if (w.size() > 6) o->nawozony = whole(w[6]);
      if (w.size() > 7) o->nawoz = static_cast<float>(saveio::wholeOfFloat(w[7]));
    });
  }
  {
    const std::string g = sub("Plytki");
    f.chodniki.clear();
    r.records(g, "ilosc", "P", 3, 3, [&](const std::string& key, const Words& w) {
      const int id = whole(w[0]);
      if (!r.known(TChodnik::getByID(id) != nullptr, g, key, "path tile", id)) return;
      int x = whole(w[1]), y = whole(w[2]);
      r.place(g, key, x, y);
      f.dodajChodnik(id, x, y);
    });
  }
  {
    // Floors of no stable; older saves hold the group empty.
    const std::string g = sub("Podlogi");
    if (r.in().has(g, "ilosc"))
      r.records(g, "ilosc", "P", 3, 3, [&](const std::string& key, const Words& w) {
        const int id = whole(w[0]);
        if (!r.known(TObrazek::getObiektByID(listaPodlog, id) != nullptr, g, key, "floor", id))
          return;
        int x = whole(w[1]), y = whole(w[2]);
        r.place(g, key, x, y);
        f.dodajPodloge(id, x, y);
      });
  }
  {
    const std::string g = sub("Stajnie");
    f.stajnie.clear();
    r.records(g, "ilosc", "S", 3, 3, [&](const std::string& key, const Words& w) {
      const int id = whole(w[0]);
      if (!r.known(TStajnia::getById(id) != nullptr, g, key, "stable", id)) return;
      int x = whole(w[1]), y = whole(w[2]);
      r.place(g, key, x, y);
      f.dodajStajnie(id, x, y);
    });
  }
  {
    const std::string g = sub("Plamy");
    f.plamy.clear();
    r.records(g, "ilosc", "P", 3, 3, [&](const std::string& key, const Words& w) {
      const int id = whole(w[0]);
      if (!r.known(TObrazek::getObiektByID(listaPlam, id) != nullptr, g, key, "stain", id)) return;
      int x = whole(w[1]), y = whole(w[2]);
      r.place(g, key, x, y);
      f.dodajPlame(id, x, y);
    });
  }
}

// The storage: the first piece names the food, the last is how many.
void readStock(FarmReader& r, TFarma& f) {
  const std::string g = sub("kupionaZywnosc");
  f.listaKupionejZywnosci.clear();
  r.records(g, "Ilosc", "Z", 1, 1, [&](const std::string& key, const Words& w) {
    const int id = whole(w.front());
    const auto article = TObjectSprzedazy::getById(listaZywnosci, id);
    if (!r.known(article != nullptr, g, key, "food", id)) return;
    const int count = whole(w.back());
    // A stored food of no units would still fill a cell of the storage window, and a click
    // there puts one unit on the sale list: the sale would pay for food that is not there
    // (a held button on one below zero would sell a negative count and take money), and
    // one below zero would leave room for more food than the farm holds.
    if (count < 1) {
      r.in().problem(g, key, "holds " + std::to_string(count) + " units", "skipped");
      return;
    }
    auto a = std::make_shared<TArt>();
    a->img = article->img;
    a->id = id;
    a->liczba = count;
    f.listaKupionejZywnosci.push_back(a);
  });
}

// Crops: id, x, y, stamp, then the position of the field they grow on. A piece the record
// lacks reads 0: "6 100" is crop 6 at (100, 0) with stamp 0, ripe, on the field at (0, 0).
void readCrops(FarmReader& r, TFarma& f) {
  const std::string g = sub("hodowla");
  constexpr std::size_t kPieces = 6;
  f.listaChodowlanych.clear();
  r.records(g, "Ilosc", "H", 0, 0, [&](const std::string& key, const Words& w) {
    const auto piece = [&](std::size_t i) { return i < w.size() ? whole(w[i]) : 0; };
    const int id = piece(0);
    if (!r.known(TPrzedmiotZbierania::getByID(listaZbieractwa, id) != nullptr, g, key, "crop",
                 id))
      return;
    if (w.size() < kPieces)
      r.in().problem(g, key,
                     "has " + std::to_string(w.size()) + " of " + std::to_string(kPieces) +
                         " pieces",
                     "the rest 0");
    const int stamp = w.size() > 3 ? saveio::wholeOfFloat(w[3]) : 0;
    int x = piece(1), y = piece(2), fx = piece(4), fy = piece(5);
    // The field's position as the field's own record reads it.
    r.reach(g, key, {{"x", &x}, {"y", &y}, {"field x", &fx}, {"field y", &fy}});
    std::shared_ptr<TObiekt> field;
    for (const auto& o : f.specjale)
      if (o && o->x == fx && o->y == fy) {
        field = o;
        break;
      }
    f.dodajChodowlany(id, x, y, field, minutesTo(stamp));
  });
}

void readTrophies(FarmReader& r, TFarma& f) {
  f.trofeaFarmy = {};
  saveio::readTrophyIds(r.in(), "Profile::farma", f.trofeaFarmy);
}

}  // namespace

void wczytajWymiaryFarmy(LoadState& s) {
  if (!farma) return;
  TFarma& f = *farma;
  FarmReader r(s.in);
  f.ox = s.in.number(kFarma, "ox");
  f.oy = s.in.number(kFarma, "oy");
  f.osx = s.in.number(kFarma, "osx");
  f.osy = s.in.number(kFarma, "osy");
  r.view(kFarma, "ox", "osx", f.ox, f.osx);
  r.view(kFarma, "oy", "osy", f.oy, f.osy);
  for (std::size_t m = 0; m < kParkMaps; ++m) {
    int v[4];
    for (int k = 0; k < 4; ++k) v[k] = s.in.number(kFarma, parkKey(k, m));
    r.view(kFarma, parkKey(0, m), parkKey(2, m), v[0], v[2]);
    r.view(kFarma, parkKey(1, m), parkKey(3, m), v[1], v[3]);
    if (!park || m >= park->mapa.size() || !park->mapa[m]) continue;
    TMapaParku& map = *park->mapa[m];
    map.ox = v[0];
    map.oy = v[1];
    map.osx = v[2];
    map.osy = v[3];
  }
  f.szerokosc = r.tiles("szerokosc");
  f.wysokosc = r.tiles("wysokosc");
}

void wczytajFarme(LoadState& s) {
  if (!farma) return;
  TFarma& f = *farma;
  FarmReader r(s.in);
  readGrass(r, f);
  readObjects(r, f);
  f.czasPojawienia = s.in.number(sub("Kolektory"), "czasPojawienia");
  readStock(r, f);
  readCrops(r, f);
  readTrophies(r, f);
  // Placing marked cells (crops among them); the load's rebuild starts from an empty grid.
  for (auto& column : f.VA) std::fill(column.begin(), column.end(), 0);
  maski::walkGridChanged();
}
