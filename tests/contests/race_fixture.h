// The race screen headless on the contest fixture: the built game's hurdle kinds and
// track, runners made in code and placed by their screen points.
#pragma once
#include <memory>
#include <string>

#include "contest_fixture.h"
#include "contests/stoper.h"
#include "contests/wyscigi.h"
#include "foundation/text/floating_text.h"
#include "platform/image.h"
#include "platform/pixmap.h"

namespace contests {

class RaceTest : public ContestTest {
 protected:
  void SetUp() override {
    ContestTest::SetUp();
    listaBelek.clear();
    race = std::make_shared<TWyscigi>();
    wyscigi = race;
  }
  void TearDown() override {
    listaLTekstow.clear();
    for (const auto& k : race->listaUczestnikow)
      if (k) k->path.clear();
    race->listaUczestnikow.clear();
    race->kucyk.reset();
    wyscigi.reset();
    race.reset();
    listaBelek.clear();
    ContestTest::TearDown();
  }
  // A runner at a screen point, on the ground, not in the game's pony list.
  std::shared_ptr<TKucyk> runner(int sx, int sy) {
    auto k = std::make_shared<TKucyk>();
    k->screenx = sx;
    k->screeny = sy;
    k->akcja2 = "noaction";
    k->przyspieszenie = 1;
    return k;
  }
  // A hurdle kind whose beam picture is w x h, added to the kinds.
  std::shared_ptr<TPlotekZbelka> kind(int id, const std::string& typ, int w = 8, int h = 60) {
    auto k = std::make_shared<TPlotekZbelka>();
    k->id = id;
    k->typ = typ;
    k->belka = plat::loadImage(*plat::createPixmap(w, h));
    k->slupek = plat::loadImage(*plat::createPixmap(10, 36));
    listaBelek.push_back(k);
    return k;
  }
  int linesContaining(const std::string& part) const {
    int n = 0;
    for (const auto& l : lines)
      if (l.find(part) != std::string::npos) ++n;
    return n;
  }

  std::shared_ptr<TWyscigi> race;
};

}  // namespace contests
