// The farm block of a saved game, written: size, views, grass, placed objects, stock and
// trophies. Reading is in save_farm_read.cpp.
#include <algorithm>
#include <functional>
#include <string>

#include "contests/trofea.h"
#include "economy/obiekt.h"
#include "economy/zakupy.h"
#include "farm/effects/rakieta.h"
#include "farm/farma.h"
#include "park/park.h"
#include "platform/app.h"
#include "ponies/kucyk.h"
#include "ponies/klasy.h"
#include "ponies/pilka.h"
#include "profiles/save_blocks.h"
#include "profiles/save_farm_keys.h"

using namespace savefarm;

namespace {

// Park map m, or null when the park has no such map.
const TMapaParku* saveFarmParkMap(std::size_t m) {
  // A missing park, too few maps and an empty slot all give null, which the callers turn into
  // zeros or an empty list.
  return park && m < park->mapa.size() ? park->mapa[m].get() : nullptr;
}

// One list group: its count (and what `afterCount` adds), then prefix + n for each entry,
// numbered from 1.
template <class List, class Fill>
void writeList(saveio::Writer& out, const std::string& name, const std::string& path,
               const char* countKey, const char* prefix, const List& list, Fill fill,
               const std::function<void()>& afterCount = {}) {
  out.group(kFarma, name);
  // Null entries are left out here and in the loop below, so the count matches the entries
  // written: three pointers with a null in the middle give a count of 2 and the keys prefix1 and
  // prefix2.
  const auto n =
      std::count_if(list.begin(), list.end(), [](const auto& e) { return e != nullptr; });
  out.number(path, countKey, static_cast<float>(n));
  // Runs between the count and the first entry, while the list's group is the last one opened;
  // callers use it for a progress line or one more key.
  if (afterCount) afterCount();
  int i = 1;
  for (const auto& e : list) {
    if (!e) continue;
    saveio::Record r;
    fill(*e, r);
    // The number advances only when an entry is written, so the keys have no gaps.
    out.text(path, prefix + std::to_string(i++), r.str());
  }
}

// Record fields carry no names: their order alone tells them apart, here and in the fillers below.
void idXY(const TObiekt& o, saveio::Record& r) { r << o.id << o.x << o.y; }

// The save's progress line: the milliseconds since it began, alone on the line.
void saveFarmElapsed(const saveio::Writer& out) { plat::print(std::to_string(out.elapsed())); }

void writeHeader(saveio::Writer& out, const TFarma& f) {
  out.group("Profile", "Farma");
  out.number(kFarma, "Szerokosc", static_cast<float>(f.szerokosc));
  out.number(kFarma, "Wysokosc", static_cast<float>(f.wysokosc));
  out.number(kFarma, "ox", static_cast<float>(f.ox));
  out.number(kFarma, "oy", static_cast<float>(f.oy));
  out.number(kFarma, "osx", static_cast<float>(f.osx));
  out.number(kFarma, "osy", static_cast<float>(f.osy));
  // The size stands twice; readers take either.
  out.number(kFarma, "Szerokosc", static_cast<float>(f.szerokosc));
  out.number(kFarma, "Wysokosc", static_cast<float>(f.wysokosc));
  // Each of the kParkMaps maps gets its four keys even when the park lacks it; its values are then
  // 0.
  for (std::size_t m = 0; m < kParkMaps; ++m) {
    const TMapaParku* map = saveFarmParkMap(m);
    const int v[4] = {map ? map->ox : 0, map ? map->oy : 0, map ? map->osx : 0,
                      map ? map->osy : 0};
    // k picks the key and the value together, so v must stay in the order parkKey numbers them.
    for (int k = 0; k < 4; ++k)
      out.number(kFarma, parkKey(k, m), static_cast<float>(v[k]));
    if (m == 0) saveFarmElapsed(out);
  }
  // The active pony is kept by its id, as a pointer means nothing in a file; the word "null"
  // stands for no pony.
  out.text(kFarma, "aktywnyKuc", f.kucyk ? f.kucyk->stworzId() : std::string("null"));
}

void writeGrass(saveio::Writer& out, const TFarma& f) {
  saveFarmElapsed(out);
  out.group(kFarma, "Trawa");
  // Cells beyond the grid are never read, whatever the size says.
  const int last = static_cast<int>(f.trawa.size()) - 1;
  for (int y = 1; y <= f.wysokosc; ++y) {
    saveio::Record row;
    // A row past the grid stays empty but still gets its key: with last 40 and a height of 45, L41
    // to L45 are written without cells.
    if (y <= last)
      for (int x = 1; x <= std::min(f.szerokosc, last); ++x)
        row << f.trawa[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
    out.text(sub("Trawa"), "L" + std::to_string(y), row.str());
  }
}

}  // namespace

void zapiszFarme(SaveState& s) {
  // Without a farm the block is left out whole, not even its group is opened.
  if (!farma) return;
  const TFarma& f = *farma;
  saveio::Writer& out = s.out;
  writeHeader(out, f);
  writeGrass(out, f);
  const auto elapsed = [&out] { saveFarmElapsed(out); };
  writeList(out, "Rosliny", sub("Rosliny"), "Ilosc", "R", f.rosliny,
            [](const TObiekt& o, saveio::Record& r) { r << o.id << o.x << o.y << o.frame; },
            elapsed);
  // A launcher's first field is its ilosc, where the other placed things have their id.
  writeList(out, "wyrzutnie", sub("wyrzutnie"), "Ilosc", "w", f.wyrzutnie,
            [](const TWyrzutnia& w, saveio::Record& r) { r << w.ilosc << w.x << w.y; });
  elapsed();
  writeList(out, "klasy", sub("klasy"), "Ilosc", "w", f.polaKlasy,
            [](const TKlasy& k, saveio::Record& r) { r << k.id << k.x << k.y; });
  writeList(out, "Plamy", sub("Plamy"), "Ilosc", "P", f.plamy, idXY);
  elapsed();
  writeList(out, "Dekory", sub("Dekory"), "Ilosc", "D", f.dekory, idXY);
  writeList(out, "Stajnie", sub("Stajnie"), "Ilosc", "S", f.stajnie, idXY, elapsed);
  // Floors of stables come back with their stable; only the others are kept here.
  TFarma::ObjList floors;
  // A floor whose wskaznik is set belongs to a stable, so writing it here too would keep it twice.
  for (const auto& o : f.podlogi)
    if (o && !o->wskaznik) floors.push_back(o);
  writeList(out, "Podlogi", sub("Podlogi"), "Ilosc", "P", floors, idXY);
  {
    // Path tiles: the count follows the entries.
    out.group(kFarma, "Plytki");
    // n is the number of the next tile, one ahead of those written: three tiles leave it at 4 and
    // the count is 3, no tiles leave it at 1 and the count is 0.
    int n = 1;
    elapsed();
    for (const auto& o : f.chodniki) {
      if (!o) continue;
      saveio::Record r;
      idXY(*o, r);
      out.text(sub("Plytki"), "P" + std::to_string(n++), r.str());
    }
    out.number(sub("Plytki"), "Ilosc", static_cast<float>(n - 1));
  }
  writeList(out, "Pilki", sub("pilki"), "ilosc", "P", f.pilki,
            [](const TPilka& b, saveio::Record& r) { r << b.id << b.x << b.y << b.stan; });
  elapsed();
  writeList(out, "Plotki", sub("Plotki"), "Ilosc", "P", f.plotki,
            [](const TObiekt& o, saveio::Record& r) { r << o.id << o.x << o.y << o.frame; });
  writeList(out, "Specjalne", sub("Specjalne"), "Ilosc", "S", f.specjale,
            [](const TObiekt& o, saveio::Record& r) {
              r << o.id << o.x << o.y << o.sprawny << o.woda << o.podlany << o.nawozony
                << o.nawoz;
            });
  elapsed();
  auto collectable = [](const TObiekt& o, saveio::Record& r) { r << o.id << o.x << o.y << o.czas; };
  // czasPojawienia belongs to the whole list, not to one entry, so it goes beside the count.
  writeList(out, "Kolektory", sub("Kolektory"), "Ilosc", "K", f.listaKolektorow, collectable,
            [&] { out.number(sub("Kolektory"), "czasPojawienia", static_cast<float>(f.czasPojawienia)); });
  const TMapaParku* map1 = saveFarmParkMap(1);
  // Without park map 1 the group is still written, with a count of 0.
  writeList(out, "KolektoryParku1", sub("KolektoryParku1"), "Ilosc", "K",
            map1 ? map1->listaKolektorow : TFarma::ObjList{}, collectable);
  elapsed();
  // A crop's link to its field is kept as the field's position: a crop at 5, 7 on a field at 4, 6
  // gives its id, 5, 7, its czas, 4, 6.
  writeList(out, "Hodowla", sub("hodowla"), "Ilosc", "H", f.listaChodowlanych,
            [](const TObiekt& o, saveio::Record& r) {
              // A crop without its field keeps "0 0", which finds no field unless one
              // stands there.
              r << o.id << o.x << o.y << o.czas << (o.wskaznik ? o.wskaznik->x : 0)
                << (o.wskaznik ? o.wskaznik->y : 0);
            });
  writeList(out, "kupionaZywnosc", sub("kupionaZywnosc"), "Ilosc", "Z",
            f.listaKupionejZywnosci,
            [](const TArt& a, saveio::Record& r) { r << a.id << a.liczba; });
  elapsed();
  // Trophies have no group or count of their own: the ids stand one after another in a single
  // record under one key.
  saveio::Record trophies;
  for (const auto& t : f.trofeaFarmy)
    if (t) trophies << t->id;
  out.text("profile::farma", "trofea", trophies.str());
}
