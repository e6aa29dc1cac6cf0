// The windows over a pony: the proposal and children answers, the item chooser and the
// items window with its sale.
#include <gtest/gtest.h>

#include "economy/artykuly.h"
#include "economy/budowanie.h"
#include "economy/zakupy.h"
#include "foundation/places/places.h"
#include "foundation/zbuffer/zbuffer.h"
#include "town/info_oswiadczyn.h"
#include "town/przedmioty.h"
#include "town/town_fixture.h"

namespace {

// Runs the windows that open over a pony with clicks scripted by frame number, then checks the
// answer, the pony's items and the cash. Every test works on one owner standing at the farm, whose
// item list is filled through give in the order the windows will show it. Tests that open a second
// window set the frame counter back to 0, because the click script counts from there.
class ItemWindows : public towntest::TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    picture("gfx/gui/sell.png", 64, 32);
    budowanie = std::make_shared<TBudowanie>();
    // The picture has the 70 x 60 size that cell() reckons with, so the two must change together.
    budowanie->pole[0] = image(70, 60);
    zBuffer = std::make_shared<TZBuffer>();
    zBuffer->setup(5);
    owner = pony("FARMA");
    owner->imie = "Ann";
  }
  void TearDown() override {
    // A scene added by a test holds references to that test's local counters, so it must not stay
    // registered after the test.
    places::remove("FARMA");
    places::remove("PARK");
    zBuffer.reset();
    budowanie.reset();
    TownTest::TearDown();
  }
  // The item goes to the end of the owner's list, so the order of calls is the order in the
  // windows. The returned pointer lets a test tell apart items that are otherwise equal.
  std::shared_ptr<TPrzedmiotKuca> give(const char* typ, int price = 0, const char* name = "") {
    auto a = std::make_shared<TObjectSprzedazy>();
    a->typP = typ;
    a->Cena = price;
    a->tytul = name;
    auto item = std::make_shared<TPrzedmiotKuca>();
    item->wskaznik = a;
    owner->listaRzeczy.push_back(item);
    return item;
  }
  // The centre of grid cell n of a 70 x 60 cell.
  static std::pair<int, int> cell(int n) { return {260 + (n % 4) * 70 + 35, 140 + (n / 4) * 60 + 30}; }
  std::shared_ptr<TKucyk> owner;
};

TEST_F(ItemWindows, ChildrenAnswerIsTheLastButtonPressed) {
  auto partner = pony("FARMA");
  // The window goes on taking clicks while it fades, so the cancel at frame 6 replaces the OK of
  // frame 3 and the answer is 0.
  onFrame = [&] {
    if (frames == 3) click(517 + 16, 314 + 16);  // OK
    if (frames == 6) click(237 + 16, 314 + 16);  // cancel while fading out
  };
  auto window = std::make_shared<TInfoDzieci>();
  EXPECT_EQ(window->start(owner, partner), 0);
  frames = 0;
  // The same OK with no cancel after it gives 1.
  clickOn({3}, 517 + 16, 314 + 16);
  EXPECT_EQ(std::make_shared<TInfoDzieci>()->start(owner, partner), 1);
}

TEST_F(ItemWindows, ProposalWindowStandsOverThePonysPlaceOnly) {
  int park = 0;
  places::Scene scene;
  scene.draw = [&](places::Window) { ++park; };
  places::add("PARK", scene);
  auto partner = pony("PARK");
  partner->imie = "Bo";
  owner->lokalizacja = "PARK";
  clickOn({3}, 187 + 16, 374 + 16);
  auto window = std::make_shared<TInfoOswiadczyn>();
  EXPECT_EQ(window->start(owner, partner, 1), 0);
  EXPECT_GT(park, 0);
  // A search from the end limited to position 0 finds the name only if the text begins with it.
  EXPECT_EQ(window->tekst.rfind(partner->imie, 0), 0u);
  // At the wedding party no scene stands behind it and no pony is queued.
  owner->lokalizacja = "WESELE";
  // The first opening may have left ponies queued; clearing the layers makes the check below speak
  // of the second opening alone.
  zBuffer->clearAllLayers();
  park = 0;
  frames = 0;
  std::make_shared<TInfoOswiadczyn>()->start(owner, partner, 0);
  EXPECT_EQ(park, 0);
  EXPECT_TRUE(zBuffer->layers[2]->empty());
}

TEST_F(ItemWindows, ChooserListsTheKindInTheirOwnOrder) {
  give("UPOMINEK_M");
  give("SZCZOTKA");
  give("UPOMINEK_K");
  give("PIERSCIONEK");
  const struct {
    const char* kind;
    // "UPOMINKI" takes in both gift types, hence 2. A known kind the pony lacks gives 0, while an
    // empty or unknown kind lists all four items.
    size_t n;
  } cases[] = {{"UPOMINKI", 2}, {"PIERSCIONKI", 1}, {"SZCZOTKA", 1}, {"MYCIE", 0}, {"", 4}, {"x", 4}};
  for (const auto& c : cases) {
    TOfiarowanie w;
    w.kucyk = owner;
    w.stworzListePrzedmiotow(c.kind);
    EXPECT_EQ(w.listaPrzedmiotow.size(), c.n) << c.kind;
  }
  TOfiarowanie w;
  w.kucyk = owner;
  w.stworzListePrzedmiotow("UPOMINKI");
  EXPECT_EQ(w.listaPrzedmiotow.front()->wskaznik->typP, "UPOMINEK_M");
}

TEST_F(ItemWindows, ChooserTakesTheTwelfthOfThirteenByASecondClick) {
  std::vector<std::shared_ptr<TPrzedmiotKuca>> gifts;
  for (int i = 0; i < 13; ++i) gifts.push_back(give("UPOMINEK_K"));
  ofiarowanie = std::make_shared<TOfiarowanie>();
  ofiarowanie->setup();
  // Cell 11 is column 3 of row 2, so its centre is 260 + 210 + 35 = 505 across and 140 + 120 + 30
  // = 290 down.
  const auto [x, y] = cell(11);
  // The click at frame 3 selects the item and the one at frame 6 takes it, which ends the window.
  clickOn({3, 6}, x, y);
  EXPECT_EQ(ofiarowanie->start(owner, "UPOMINKI"), gifts[11]);
  EXPECT_EQ(frames, 7);
  EXPECT_EQ(clicks, 1);
  // Choosing hands the item back without removing it from the owner, so the caller decides what
  // becomes of it.
  EXPECT_EQ(owner->listaRzeczy.size(), 13u);
  // A cell's first pixel row and column belong to no cell.
  EXPECT_EQ(ofiarowanie->komorka(260, 170), -1);
  EXPECT_EQ(ofiarowanie->komorka(290, 140), -1);
  EXPECT_EQ(ofiarowanie->komorka(261, 141), 0);
  ofiarowanie.reset();
}

TEST_F(ItemWindows, ChooserWithNothingToChooseReturnsAtOnce) {
  give("SZCZOTKA");
  TOfiarowanie w;
  w.setup();
  // An empty list ends the call before the first frame, so callers must expect a null item.
  EXPECT_EQ(w.start(owner, "UPOMINKI"), nullptr);
  EXPECT_EQ(frames, 0);
}

TEST_F(ItemWindows, ChooserAwayFromFarmAndParkQueuesNoPonies) {
  owner->lokalizacja = "WESELE";
  // A second pony at the same place would show up in the layer if the window queued the ponies
  // there.
  pony("WESELE");
  give("MYCIE");
  TOfiarowanie w;
  w.setup();
  const auto [x, y] = cell(0);
  clickOn({2, 5}, x, y);
  ASSERT_TRUE(w.start(owner, "MYCIE"));
  EXPECT_TRUE(zBuffer->layers[2]->empty());
}

TEST_F(ItemWindows, SellingPaysTheFullPriceAndShiftsTheRest) {
  give("SZCZOTKA", 10, "Brush");
  auto soap = give("MYCIE", 20, "Soap");
  soap->stan = 3;  // worn items sell for the full price
  auto ring = give("PIERSCIONEK", 30, "Ring");
  KasaGracza->cash = 5;
  TPrzedmioty w;
  w.setup();
  const auto [x, y] = cell(1);
  // Cell 1 is the soap. The sale happens at frame 5, and OK at frame 8 only shuts the window.
  onFrame = [&] {
    if (frames == 2) click(x, y);
    if (frames == 5) click(270 + 16, 422 + 16);  // sell
    if (frames == 8) click(500 + 16, 430 + 16);  // OK
  };
  EXPECT_EQ(w.start(owner, ""), 0);
  // 5 in hand plus the soap's full 20 makes 25, although its stan was lowered to 3.
  EXPECT_EQ(KasaGracza->cash, 25);
  ASSERT_EQ(owner->listaRzeczy.size(), 2u);
  EXPECT_EQ(owner->listaRzeczy.back(), ring);
  EXPECT_EQ(w.listaPrzedmiotow.size(), 2u);
  // The ring has moved into the sold item's place, so the choice must be dropped or a further sale
  // would take the ring.
  EXPECT_EQ(w.wybrany, -1);
  EXPECT_EQ(clicks, 2);
}

TEST_F(ItemWindows, ItemsWindowStaysShutInTheTutorial) {
  // This value stands for the tutorial here: the window returns 0 without drawing a frame.
  WorldTime->warunek = 4;
  TPrzedmioty w;
  w.setup();
  EXPECT_EQ(w.start(owner, ""), 0);
  EXPECT_EQ(frames, 0);
}

}  // namespace
