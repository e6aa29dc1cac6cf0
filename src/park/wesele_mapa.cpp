// Reading a wedding map file onto the wedding ground: header, attractions, the chosen
// music and cake, the placed objects, grass and rocket batteries.
#include <algorithm>
#include <string>
#include <vector>

#include "economy/katalog.h"
#include "economy/obiekt.h"
#include "farm/catalogues/source.h"
#include "farm/effects/rakieta.h"
#include "farm/maski.h"
#include "park/atrakcja.h"
#include "park/wesele.h"
#include "platform/app.h"
#include "platform/convert.h"
#include "platform/fs.h"
#include "platform/image.h"
#include "platform/random.h"
#include "ponies/pilka.h"
#include "ponies/trasa.h"
#include "world/world_time.h"

std::string TWesele::plikMapy(int miejsce) { return "dane/wesele" + std::to_string(miejsce) + ".tsc"; }

void TWesele::oczyscTeren() {
  ox = oy = osx = osy = 0;
  atrakcje = std::make_shared<AtrakcjeList>();
  TRakieta::listaWyrzutni.clear();
  plamy.clear();
  chodniki.clear();
  rosliny.clear();
  dekory.clear();
  sceneria.clear();
  plotki.clear();
  podlogi.clear();
  konstrukcje.clear();
  pilki.clear();
  for (auto& column : VA) std::fill(column.begin(), column.end(), 0);
  maski::walkGridChanged();
  trasyPorzuc();  // plans still waiting belong to the old ground
  for (auto& column : trawa) std::fill(column.begin(), column.end(), 0);
}

int TWesele::loadmap(const std::string& path) {
  oczyscTeren();
  // A missing map (a saved party whose ground file is gone) leaves an empty ground rather
  // than ending the game.
  if (plat::fileType(path) != plat::kFile) {
    plat::print(path + ": the wedding ground is missing; the party has no ground");
    szerokosc = wysokosc = 0;
    ox = oy = osx = osy = 0;
    return 0;
  }
  const catalogues::Source src(CreateTSCFile(), path);
  const auto side = [&](const char* key) {
    return std::max(0, src.clip("Farma", key, src.number("Farma", key), kMaxTiles));
  };
  szerokosc = side("szerokosc");
  wysokosc = side("wysokosc");
  punktStartowyY1 = src.point("Farma", "punktStartowyY1");
  punktStartowyX1 = src.point("Farma", "punktStartowyX1");
  punktStartowyY2 = src.point("Farma", "punktStartowyY2");
  punktStartowyX2 = src.point("Farma", "punktStartowyX2");
  xStart = src.real("Farma", "xstart");
  yStart = src.real("Farma", "ystart");
  wStart = src.real("Farma", "wstart");
  hStart = src.real("Farma", "hstart");
  katStartowy = src.number("Farma", "katStartowy");
  xSprzet = src.point("Farma", "xsprzetu");
  ySprzet = src.point("Farma", "ysprzetu");
  const std::string gfx = src.text("Farma", "sprzetGFX");
  sprzet = gfx.empty() ? nullptr : plat::loadImage(gfx);

  const int now = WorldTime ? WorldTime->liczbaMinut() : 0;
  // An attraction missing from the file is one of no kind, which no lookup finds.
  const int n = src.records("Farma::atrakcje", "ilosc");
  for (int i = 1; i <= n; ++i) {
    const std::string group = "Farma::atrakcje::a" + std::to_string(i);
    auto a = std::make_shared<TAtrakcja>();
    a->x = src.real(group, "x");
    a->y = src.real(group, "y");
    a->h = src.number(group, "h");
    a->w = src.number(group, "w");
    a->rStart = src.number(group, "r");
    a->typ = src.text(group, "typ");
    if (a->typ == "MUZYKA") {
      a->mapX = src.point(group, "mapX");
      a->mapY = src.point(group, "mapY");
    }
    if (a->typ == "ZARCIE") {
      const int y = src.point(group, "mapY");
      const int x = src.point(group, "mapX");
      // Cakes 1 to 3 are scenery 10 to 12.
      dodajScenerie(9 + wybraneJedzenie, x, y);
    }
    a->lista = std::make_shared<std::list<std::shared_ptr<TKucyk>>>();
    a->czas = now + plat::randInt(3, 6);
    atrakcje->push_back(a);
  }
  ustawMuze();

  // The map is read as a party starts or a game saved at one loads: a missing or short
  // line loses its own entry only, with its line, and the party goes on. Pieces are
  // decimal.
  const auto line = [&](const std::string& group, const std::string& key, std::size_t need,
                        std::vector<int>& v) {
    if (!src.has(group, key)) {
      src.text(group, key);  // its "does not exist" line
      return false;
    }
    try {
      for (const auto& piece : src.pieces(group, key, need))
        if (v.size() < need) v.push_back(plat::decimalToInt(piece));
    } catch (const ListIndexError&) {
      return false;
    }
    return true;
  };
  const auto list = [&](const std::string& group, const std::string& letter, std::size_t need,
                        std::size_t at, const auto& add) {
    const int count = src.records(group, "ilosc");
    for (int k = 1; k <= count; ++k) {
      std::vector<int> v;
      const std::string key = letter + std::to_string(k);
      if (!line(group, key, need, v)) continue;
      src.reach(group, key, v[at], v[at + 1]);
      add(v);
    }
  };
  list("Farma::Plamy", "p", 3, 1,
       [&](const std::vector<int>& v) { dodajPlame(v[0], v[1], v[2]); });
  list("Farma::Plytki", "p", 3, 1, [&](const std::vector<int>& v) {
    chodniki.push_back(std::make_shared<TObiekt>(v[0], v[1], v[2]));
  });
  list("Farma::Rosliny", "r", 3, 1,
       [&](const std::vector<int>& v) { dodajRosline(v[0], v[1], v[2], 0); });
  list("Farma::Dekory", "D", 3, 1,
       [&](const std::vector<int>& v) { dodajDekor(v[0], v[1], v[2]); });
  list("Farma::Sceneria", "S", 3, 1,
       [&](const std::vector<int>& v) { dodajScenerie(v[0], v[1], v[2]); });
  list("Farma::Plotki", "P", 4, 1,
       [&](const std::vector<int>& v) { dodajPlotek(v[0], v[3], v[1], v[2]); });

  for (int r = 1; r <= wysokosc; ++r) {
    std::vector<int> row;
    if (!line("Farma::Trawa", "L" + std::to_string(r), static_cast<std::size_t>(szerokosc), row))
      continue;
    for (int c = 1; c <= szerokosc; ++c)
      trawa[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] =
          row[static_cast<std::size_t>(c - 1)];
  }

  list("farma::baterieRakiet", "B", 2, 0,
       [&](const std::vector<int>& v) { dodajWyrzutnie(v[0], v[1]); });
  return 0;
}
