// Walks on the farm whose end starts something at the goal: eating at a trough, collecting,
// harvesting, hopscotch, the shower, a bed and a talk. Another pony that steps into the way
// meanwhile is walked past, so the action starts at its spot; when no way is left at all
// the order lapses instead of starting away from its spot or waiting for ever.
#include <cmath>
#include <functional>
#include <string>

#include "farm/farm_fixture.h"
#include "farm/maski.h"
#include "platform/random.h"
#include "ponies/klasy.h"
#include "ponies/wybieranie_jedzenia.h"
#include "support/talk_spy.h"

namespace errand_walk_test {

using farmdraw::FarmTest;

// A fence across the farm at column kFenceCol with a gap of two cells at rows kGapRow and
// kGapRow + 1: every way from the walker's side to the goals' side leads through the gap.
constexpr int kFenceCol = 20, kGapRow = 16;
constexpr int kGapX = kFenceCol * 15 + 7, kGapY = kGapRow * 15 + 15;
constexpr int kStartX = 150, kStartY = 250;
// Every goal lies about here, beyond the fence.
constexpr int kSpotX = 500, kSpotY = 250;

// Puts a standing pony at map point (mx, my); the farm's view does not move.
void moveTo(TKucyk& k, int mx, int my) {
  farmdraw::naEkranie(k, mx, my);
  k.dX = static_cast<int>(k.x);
  k.dZ = static_cast<int>(k.z);
  k.makeScreenCoords();
}

// Records where the pony stood when the food window opened, instead of opening it.
class FoodSpy : public TWybieranieJedzenia {
 public:
  int start(const std::shared_ptr<TKucyk>& k) override {
    ++opened;
    if (k) mapx = k->mapx, mapy = k->mapy;
    return 0;
  }
  int opened = 0, mapx = 0, mapy = 0;
};

class ErrandWalkTest : public FarmTest {
 protected:
  void SetUp() override {
    FarmTest::SetUp();
    // The walks draw the talk's cell and the ponies' moods.
    keptRandom = plat::randState();
    plat::seedRandom(7);
    farm->szerokosc = farm->wysokosc = 20;
    farm->sprawdzVA();
    for (auto& cell : farm->VA[kFenceCol]) cell = -1;
    food = std::make_shared<FoodSpy>();
    oldFood = wybierzJedzenie;
    wybierzJedzenie = food;
    talk = std::make_shared<testsupport::TalkSpy>();
    oldTalk = panelRozmowy;
    panelRozmowy = talk;
    farm->pojemnosc = 10;
  }
  void TearDown() override {
    wybierzJedzenie = oldFood;
    panelRozmowy = oldTalk;
    maski::walkGridChanged();
    plat::setRandState(keptRandom);
    FarmTest::TearDown();
  }

  // A new case: the fence's gap open, no ponies, nothing placed, the view at the farm's
  // corner (an arrival may have centred it on the pony).
  void fresh() {
    farm->VA[kFenceCol][kGapRow] = farm->VA[kFenceCol][kGapRow + 1] = 0;
    maski::walkGridChanged();
    wyczyscKucyki();
    partner.reset();
    for (auto* list : {&farm->konstrukcje, &farm->listaKolektorow, &farm->specjale, &farm->podlogi,
                       &farm->listaChodowlanych})
      list->clear();
    clearCatalogues();
    farm->ox = farm->osx = farm->oy = farm->osy = 0;
    food->opened = talk->opened = 0;
  }

  // A pony standing at map point (mx, my), left alone by the minute's behaviour.
  std::shared_ptr<TKucyk> at(int mx, int my, int obcy = 0) {
    auto k = pony(mx, my);
    k->obcy = obcy;
    k->czasKucyka = 1 << 30;
    k->czasPobytu = 1 << 30;
    k->makeScreenCoords();
    return k;
  }

  // The orders, each sending the selected pony to a goal near (kSpotX, kSpotY). `arrived`
  // tells the action the walk's end starts has begun; `letsGo`, that a lapsed order drops
  // its target (the others keep it until the pony's next order).
  struct Errand {
    const char* name;
    std::function<void(ErrandWalkTest&)> order;
    std::function<bool(const ErrandWalkTest&, const TKucyk&)> arrived;
    bool letsGo = false;
  };
  static std::vector<Errand> errands() {
    return {
        {"eating at a trough",
         [](ErrandWalkTest& t) {
           auto rec = std::make_shared<TKonstrukcja>();
           rec->id = 1;
           rec->typ = "KORYTO";
           rec->img = farmdraw::image(80, 30);
           listaKonstrukcji.push_back(rec);
           // The eating point lies 35 px below the trough's point.
           mouse->obj = t.place(t.farm->konstrukcje, 1, kSpotX, kSpotY - 35);
           t.farm->kucykJesc();
         },
         [](const ErrandWalkTest& t, const TKucyk&) { return t.food->opened > 0; }, true},
        {"collecting an item",
         [](ErrandWalkTest& t) {
           t.farm->kucykZbieraj(t.place(t.farm->listaKolektorow, 4, kSpotX, kSpotY + 10));
         },
         [](const ErrandWalkTest&, const TKucyk& k) { return k.akcja2 == "obracaDoZbierania"; }},
        {"harvesting a plot",
         [](ErrandWalkTest& t) {
           auto rec = t.equipment(5, "POLETKO-D");
           rec->cx = rec->cy = 50;
           auto plot = t.place(t.farm->specjale, 5, kSpotX - 50, kSpotY - 50);
           t.farm->dodajChodowlany(9, kSpotX - 20, kSpotY - 20, plot, 0);
           t.farm->listaChodowlanych.front()->czas = float(WorldTime->liczbaMinut());
           t.farm->kucykZbierajPoletko(plot);
         },
         [](const ErrandWalkTest&, const TKucyk& k) {
           return k.akcja2 == "obracaDoZbieraniaPoletka";
         }},
        {"hopscotch",
         [](ErrandWalkTest& t) {
           auto spot = std::make_shared<TKlasy>();
           spot->x = kSpotX + 40;
           spot->y = kSpotY + 40;
           t.farm->kucykBawSieWKlasy(spot);
         },
         [](const ErrandWalkTest&, const TKucyk& k) { return k.akcja2 == "obracaDoKlas"; }, true},
        {"the shower",
         [](ErrandWalkTest& t) {
           auto rec = t.equipment(3, "PRYSZNIC");
           rec->cx = 20;
           rec->cy = 40;
           auto shower = t.place(t.farm->specjale, 3, kSpotX - 20, kSpotY - 40);
           shower->sprawny = 1;
           t.farm->kucykKozystaj(shower);
         },
         [](const ErrandWalkTest&, const TKucyk& k) {
           return k.akcja2 == "prawiePrysznic" || k.akcja2 == "prysznic";
         }},
        {"sleeping in a bed",
         [](ErrandWalkTest& t) {
           t.bed();
           t.farm->kucykSpac("idzieSpac");
         },
         [](const ErrandWalkTest&, const TKucyk& k) { return k.akcja2 == "kladzieSie"; }},
        {"resting on a bed",
         [](ErrandWalkTest& t) {
           t.bed();
           t.farm->kucykSpac("idzieOdpoczywac");
         },
         [](const ErrandWalkTest&, const TKucyk& k) { return k.akcja2 == "ukladaSie"; }},
        {"talking to a pony beyond the fence",
         [](ErrandWalkTest& t) {
           t.partner = t.at(kSpotX + 60, kSpotY, 1);
           t.farm->kucykRozmawiaj(t.partner);
         },
         [](const ErrandWalkTest& t, const TKucyk&) { return t.talk->opened > 0; }, true},
    };
  }
  void bed() {
    auto rec = std::make_shared<TObrazek>();
    rec->id = 2;
    rec->typ = "leze";
    rec->cx = 30;
    rec->cy = 40;
    listaPodlog.push_back(rec);
    mouse->obj = place(farm->podlogi, 2, kSpotX - 30, kSpotY - 40);
  }

  std::shared_ptr<FoodSpy> food;
  std::shared_ptr<testsupport::TalkSpy> talk;
  std::shared_ptr<TKucyk> partner;
  std::shared_ptr<TWybieranieJedzenia> oldFood;
  std::shared_ptr<TPanelRozmowy> oldTalk;
  std::uint64_t keptRandom = 0;
};

TEST_F(ErrandWalkTest, APonyInTheWayIsWalkedPastAndTheActionStartsAtItsSpot) {
  struct Situation {
    const char* name;
    // Where the other pony steps at frame 10, from the walk's goal.
    std::function<void(TKucyk& other, int gx, int gy)> step;
  };
  const Situation situations[] = {
      {"into the fence's only gap", [](TKucyk& o, int, int) { moveTo(o, kGapX, kGapY); }},
      {"onto the goal", [](TKucyk& o, int gx, int gy) { moveTo(o, gx, gy); }},
  };
  for (const Errand& e : errands())
    for (const Situation& s : situations)
      for (const int obcy : {1, 0}) {
        SCOPED_TRACE(std::string(e.name) + ", a pony steps " + s.name +
                     (obcy ? ", a stranger" : ", one of the player's"));
        fresh();
        auto walker = at(kStartX, kStartY);
        farm->kucyk = walker;
        auto other = at(600, 450, obcy);
        e.order(*this);
        ASSERT_EQ(walker->akcja, "goto");
        const int gx = static_cast<int>(walker->cdxp), gy = static_cast<int>(walker->cdyp);
        int frame = 0;
        for (; frame < 1500 && !e.arrived(*this, *walker); ++frame) {
          if (frame == 10) s.step(*other, gx, gy);
          TKucyk::updateAll();
        }
        if (!e.arrived(*this, *walker)) {
          ADD_FAILURE() << "not begun after " << frame << " frames; the pony stands at map ("
                        << walker->mapx << ", " << walker->mapy << ") with " << walker->akcja << "/"
                        << walker->akcja2;
          continue;
        }
        // A talk begins once the two are near; every other action on the goal's cell.
        if (talk->opened == 0) {
          const int mx = food->opened ? food->mapx : walker->mapx;
          const int my = food->opened ? food->mapy : walker->mapy;
          EXPECT_LE(std::hypot(mx - gx, my - gy), 12.0)
              << "begun at map (" << mx << ", " << my << "), the goal is (" << gx << ", " << gy
              << ")";
        }
      }
}

TEST_F(ErrandWalkTest, WithNoWayLeftTheOrderLapsesInsteadOfStartingAwayOrWaiting) {
  for (const Errand& e : errands()) {
    // Resting where the walk ends is what that order does.
    if (std::string(e.name) == "resting on a bed") continue;
    SCOPED_TRACE(e.name);
    fresh();
    auto walker = at(kStartX, kStartY);
    farm->kucyk = walker;
    auto other = at(600, 450, 1);
    e.order(*this);
    ASSERT_EQ(walker->akcja, "goto");
    const auto target = walker->dPrzedmiot;
    int frame = 0;
    for (; frame < 300 && walker->akcja2 != "noaction"; ++frame) {
      if (frame == 10) {
        // The gap is fenced off meanwhile and another pony comes by.
        farm->VA[kFenceCol][kGapRow] = farm->VA[kFenceCol][kGapRow + 1] = -1;
        maski::walkGridChanged();
        moveTo(*other, walker->mapx + 20, walker->mapy + 10);
      }
      TKucyk::updateAll();
    }
    for (int more = 0; more < 5; ++more) TKucyk::updateAll();
    EXPECT_EQ(walker->akcja2, "noaction") << "the order does not wait for ever";
    EXPECT_EQ(walker->akcja, "noaction");
    EXPECT_LT(walker->mapx, kFenceCol * 15) << "it stopped on its own side";
    EXPECT_EQ(food->opened, 0) << "no food window away from the trough";
    EXPECT_EQ(talk->opened, 0);
    if (partner) {
      EXPECT_EQ(partner->akcja2, "noaction") << "the partner does not wait for ever";
    }
    if (e.letsGo) {
      EXPECT_FALSE(walker->dPrzedmiot);
    }
    if (auto spot = target.as<TKlasy>()) {
      EXPECT_EQ(spot->uzywany, 0) << "the hopscotch is free again";
    }
  }
}

}  // namespace errand_walk_test
