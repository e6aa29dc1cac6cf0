// The shop's loop, basket and checkout: the tutorial's gate, the storage, 12-item and
// 999-unit limits, the delivery kinds and delays, paying the whole cash, what a new
// opening keeps, the ways out, and one storage message at a time.
#include "economy/shop_fixture.h"
#include "platform/keys.h"

namespace farmdraw {
namespace {

using plat::keys::kEscape;

// Counts the storage messages; the real window runs unless told otherwise.
class CountingShop : public TSklep {
 public:
  // With realWindow off, a refused article is just recorded, so a test calling dodajDoZakupow
  // directly does not enter the window's own loop.
  void pokazKomunikat(const std::string& text) override {
    messages.push_back(text);
    if (realWindow) TSklep::pokazKomunikat(text);
  }
  std::vector<std::string> messages;
  bool realWindow = false;
};

class CountingPlacer : public TStawiacz {
 public:
  // Counts the call and still runs the real check, so the placing itself is unchanged.
  int Check() override {
    ++checks;
    return TStawiacz::Check();
  }
  int checks = 0;
};

class BasketTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    counting = std::make_shared<CountingShop>();
    counting->setup();
    // Both pointers must move to the counting shop: the tests use shop, while game code may reach
    // it through Sklep.
    Sklep = shop = counting;
  }
  // Puts food into the farm's store directly, without paying or a delivery.
  void stored(int id, int count) {
    auto a = std::make_shared<TArt>();
    a->id = id;
    a->liczba = count;
    farm->listaKupionejZywnosci.push_back(a);
  }
  std::shared_ptr<CountingShop> counting;
};

TEST_F(BasketTest, TutorialLetsTheShopOpenOnlyAtItsSteps) {
  WorldTime->warunek = 4;
  // Of these cases just lesson 0 opens the shop: at step 3 with krok 0 or 1, and at steps 4 and 5
  // whatever krok they have here.
  struct Case {
    int lesson, step, krok;
    bool opens;
  } cases[] = {{0, 2, 0, false},  {0, 6, 0, false}, {1, 4, 0, false},
               {0, 3, 0, true},   {0, 3, 1, true},  {0, 3, 2, false},
               {0, 3, -1, false}, {0, 4, 2, true},  {0, 5, -1, true}};
  auto apple = food(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.lesson) + "/" + std::to_string(c.step) + "/" +
                 std::to_string(c.krok));
    WorldTime->lekcja = c.lesson;
    WorldTime->krokTutoriala = c.step;
    shop->krok = c.krok;
    shop->listaWybranych = {apple};
    shop->czas = 7;
    frames = 0;
    script.clear();
    // Closes the shop on its first frame if it opens. If it is refused, no frame runs and frames
    // stays 0.
    keyAt(1, kEscape);
    shop->start(nullptr, "FARMA");
    EXPECT_EQ(frames > 0, c.opens);
    // A refused opening changes nothing, not even the basket.
    EXPECT_EQ(shop->listaWybranych.size(), c.opens ? 0u : 1u);
    // The one frame that ran moved the clock by 20, so now - 20 is the time of opening, and czas
    // is set 500 after it. A refused opening leaves the 7 put there above.
    EXPECT_EQ(shop->czas, c.opens ? now - 20 + 500 : 7);
    EXPECT_EQ(wSklepie, 0);
  }
}

TEST_F(BasketTest, FoodStopsAtTheStoragesRoomWithOneMessage) {
  // Room for 20 with 15 stored leaves 5. The basket counts against the room too, so the sixth
  // apple is refused with the message.
  farm->pojemnosc = 20;
  stored(5, 15);
  auto apple = food(1);
  for (int i = 0; i < 4; ++i) shop->dodajDoZakupow(apple);
  ASSERT_EQ(shop->listaWybranych.size(), 4u);
  shop->dodajDoZakupow(apple);
  EXPECT_EQ(shop->listaWybranych.size(), 5u);
  EXPECT_TRUE(counting->messages.empty());
  shop->dodajDoZakupow(apple);
  EXPECT_EQ(shop->listaWybranych.size(), 5u);
  EXPECT_EQ(counting->messages, std::vector<std::string>{"Storage full"});
}

// Stored counts saved near the int's end: food fits while the store and the basket hold
// less than the room, however large both are.
TEST_F(BasketTest, AStoreSavedNearTheIntsEndTakesFoodOnlyBelowTheRoom) {
  farm->pojemnosc = INT_MAX;
  // The room is 2147483647. The first pair adds up to 2147483645, so two units fit; the second
  // leaves one and the third none. The last pair makes 4000000000, more than a 32-bit int holds,
  // and must still count as full.
  const struct {
    int first, second;
    std::size_t taken;
  } cases[] = {{1073741823, 1073741822, 2}, {1073741823, 1073741823, 1},
               {1073741824, 1073741823, 0}, {2000000000, 2000000000, 0}};
  auto apple = food(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.second);
    farm->listaKupionejZywnosci.clear();
    shop->listaWybranych.clear();
    stored(5, c.first);
    stored(6, c.second);
    // Three tries are more than any case has room for, so it is the room that sets the number
    // taken.
    for (int i = 0; i < 3; ++i) shop->dodajDoZakupow(apple);
    EXPECT_EQ(shop->listaWybranych.size(), c.taken);
  }
}

TEST_F(BasketTest, GiftsStopAtTwelveItemsWhileBrushesWaitUncounted) {
  auto flowers = add<TUpominek>(listaUpominkow, 1, 30, "UPOMINEK_K");
  auto brush = add<TOsobisty>(listaRzeczyOsobistych, 1, 25, "SZCZOTKA");
  shop->kucyk = pony(300, 300);
  // Eleven things held plus one bunch of flowers make twelve, so the second bunch is refused. The
  // brush is refused as well, as the flowers in the basket already fill the last place.
  for (int i = 0; i < 11; ++i)
    shop->kucyk->listaRzeczy.push_back(std::make_shared<TPrzedmiotKuca>());
  shop->aktKat = 4;
  shop->dodajDoZakupow(flowers);
  shop->dodajDoZakupow(flowers);
  EXPECT_EQ(shop->listaWybranych.size(), 1u);
  shop->aktKat = 2;
  shop->dodajDoZakupow(brush);
  EXPECT_EQ(shop->listaWybranych.size(), 1u);
  EXPECT_TRUE(counting->messages.empty());

  shop->listaWybranych.clear();
  // With ten held there is room, and all five brushes go in: a brush is tested against the limit
  // but does not raise the count, which stays at 10.
  shop->kucyk->listaRzeczy.resize(10);
  for (int i = 0; i < 5; ++i) shop->dodajDoZakupow(brush);
  EXPECT_EQ(shop->listaWybranych.size(), 5u);
  EXPECT_EQ(shop->liczbaWybranychUpominkow(), 10);
}

TEST_F(BasketTest, OneFoodTakesAtMost999Units) {
  // Far more room than the test needs, so the limit met is the one of 999 units. It holds for each
  // food by itself: the pear still goes in, and the thousandth apple is dropped without a message.
  farm->pojemnosc = 5000;
  auto apple = food(1);
  auto pear = food(2);
  for (int i = 0; i < 1000; ++i) shop->dodajDoZakupow(apple);
  shop->dodajDoZakupow(pear);
  EXPECT_EQ(shop->iloscWybranych(1, "ZYWNOSC"), 999);
  EXPECT_EQ(shop->iloscWybranych(2, "ZYWNOSC"), 1);
  EXPECT_TRUE(counting->messages.empty());
}

TEST_F(BasketTest, CheckoutDeliversEachUnitByKindWithStaggeredDelays) {
  // Takes the place of the fixture's placer, so that the toy's hand-over and the number of checks
  // can be seen.
  auto placer = std::make_shared<CountingPlacer>();
  stawiacz = placer;
  auto apple = food(1, 3);
  auto rockets = add<TZabawka>(listaZabawek, 2, 60, "ZABAWKA");
  rockets->typ = "rakieta";
  auto flowers = add<TUpominek>(listaUpominkow, 1, 30, "UPOMINEK_K");
  shop->kucyk = pony(500, 300);
  // One unit of each kind: the apple goes to the farm's store, the rockets to the placer and the
  // flowers to the pony's things. Food and gift get a flight, the toy none.
  shop->listaWybranych = {apple, rockets, flowers};
  shop->kupujmy();
  ASSERT_EQ(farm->listaKupionejZywnosci.size(), 1u);
  EXPECT_EQ(placer->obj, rockets);
  EXPECT_EQ(placer->checks, 1);
  ASSERT_EQ(shop->kucyk->listaRzeczy.size(), 1u);
  EXPECT_EQ(shop->kucyk->listaRzeczy.front()->wskaznik, flowers);
  ASSERT_EQ(listaLecacychZakupow.size(), 2u);
  EXPECT_FLOAT_EQ(listaLecacychZakupow.front()->opoznienie, static_cast<float>(now));
  EXPECT_EQ(listaLecacychZakupow.front()->doStajni, 1);
  // The flowers' flight starts 200 after the apple's, so the two do not set off together; the toy
  // between them has no flight in the list.
  EXPECT_FLOAT_EQ(listaLecacychZakupow.back()->opoznienie, static_cast<float>(now + 200));
  EXPECT_EQ(listaLecacychZakupow.back()->doStajni, 0);
  // 3 + 60 + 30 = 93.
  EXPECT_EQ(KasaGracza->cash, 1000 - 93);
  // kupujmy neither empties the basket nor tests the cash.
  EXPECT_EQ(shop->listaWybranych.size(), 3u);
  // A second checkout with food alone shows that the placer's check belongs to toys.
  placer->checks = 0;
  shop->listaWybranych = {apple};
  shop->kupujmy();
  EXPECT_EQ(placer->checks, 0);
}

TEST_F(BasketTest, OkWithATotalEqualToTheCashBuysAndLeavesNothing) {
  food(1, 7);
  // Exactly two apples at 7. The test is on the border: a total equal to the cash still buys.
  KasaGracza->cash = 14;
  clickAt(2, fieldX(0), fieldY(0));
  clickAt(4, fieldX(0), fieldY(0));
  clickAt(6, 657, 451);
  // The empty place name is replaced by "FARMA" on opening, as checked below.
  shop->start(nullptr, "");
  // The shop closes on the frame of the press, so the release set for frame 7 is not run; TearDown
  // lets the button go.
  EXPECT_EQ(frames, 6);
  EXPECT_EQ(KasaGracza->cash, 0);
  EXPECT_EQ(shop->miejsce, "FARMA");
  // Two units of one food are kept as a single entry with a count of 2.
  ASSERT_EQ(farm->listaKupionejZywnosci.size(), 1u);
  EXPECT_EQ(farm->listaKupionejZywnosci.front()->liczba, 2);
  // The top bar's shop button was off while the shop ran, and is back.
  auto button = gornegui->gorneMenu->GetItem(TGorneGui::kShop);
  EXPECT_TRUE(button->visible && button->enabled);
}

TEST_F(BasketTest, NextOpeningStartsWithAnEmptyBasketOnTheSameTab) {
  add<TZabawka>(listaZabawek, 1, 15, "ZABAWKA")->typ = "pilka";
  bool buttonHidden = false;
  everyFrame = [&] {
    auto b = gornegui->gorneMenu->GetItem(TGorneGui::kShop);
    // Once true it stays true, so one frame with the shop open and the button hidden is enough.
    buttonHidden = buttonHidden || (!b->visible && wSklepie == 1);
  };
  clickAt(2, 310, 121);
  clickAt(4, fieldX(0), fieldY(0));
  keyAt(6, kEscape);
  shop->start(nullptr, "FARMA");
  EXPECT_TRUE(buttonHidden);
  EXPECT_EQ(shop->aktKat, 1);
  // Closing leaves the basket as it was and takes no money; it is the next opening that empties
  // it.
  EXPECT_EQ(shop->listaWybranych.size(), 1u);
  EXPECT_EQ(KasaGracza->cash, 1000);
  frames = 0;
  script.clear();
  keyAt(1, kEscape);
  shop->start(nullptr, "FARMA");
  EXPECT_EQ(shop->aktKat, 1);
  EXPECT_TRUE(shop->listaWybranych.empty());
}

// The detail row shows the article last under the pointer until another field is hovered:
// bought in one visit, it is still there in the next one, on the toys tab, basket empty.
TEST_F(BasketTest, TheDetailRowKeepsTheLastArticleAcrossVisitsAndTabs) {
  auto pumpkin = food(13, 8);
  add<TZabawka>(listaZabawek, 1, 15, "ZABAWKA")->typ = "pilka";
  // Field 12 shows id 13, as the fields count from 0 and the ids from 1.
  clickAt(2, fieldX(12), fieldY(12));
  clickAt(4, 657, 451);
  shop->start(nullptr, "FARMA");
  EXPECT_EQ(KasaGracza->cash, 1000 - 8);
  frames = 0;
  script.clear();
  clickAt(2, 310, 121);
  keyAt(5, kEscape);
  // Drops the drawings of the first visit, where the pumpkin's price was shown as well.
  draws.clear();
  shop->start(nullptr, "FARMA");
  EXPECT_EQ(shop->aktKat, 1);
  EXPECT_TRUE(shop->listaWybranych.empty());
  EXPECT_EQ(shop->wybranyArt, pumpkin);
  // The basket is empty and the toy costs 15, so an "8 $" on this visit can come from the detail
  // row alone.
  EXPECT_FALSE(texts("8 $").empty());
}

TEST_F(BasketTest, GiftsTabFallsBackToFoodWithoutAPony) {
  shop->aktKat = 4;
  keyAt(1, kEscape);
  shop->start(nullptr, "FARMA");
  EXPECT_EQ(shop->aktKat, 0);
  // The script is kept, so setting frames back to 0 makes the same Escape close the second opening
  // too.
  frames = 0;
  shop->aktKat = 4;
  shop->start(pony(300, 300), "FARMA");
  EXPECT_EQ(shop->aktKat, 4);
}

TEST_F(BasketTest, InTheTutorialOnlyEscapeLeaves) {
  struct Case {
    const char* name;
    int tutorial;
    std::function<void(BasketTest&)> leave;
    bool closes;
  } cases[] = {
      {"cancel", 0, [](BasketTest& t) { t.clickAt(2, 597, 451); }, true},
      {"top bar", 0, [](BasketTest& t) { t.clickAt(2, 318, 12); }, true},
      {"cancel in the tutorial", 4, [](BasketTest& t) { t.clickAt(2, 597, 451); }, false},
      {"top bar in the tutorial", 4, [](BasketTest& t) { t.clickAt(2, 318, 12); }, false},
      {"Escape in the tutorial", 4, [](BasketTest& t) { t.keyAt(2, kEscape); }, true},
  };
  WorldTime->lekcja = 0;
  WorldTime->krokTutoriala = 4;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // 4 puts the game in the tutorial and 0 takes it out; lesson 0 at step 4, set above, is a
    // point where the tutorial lets the shop open.
    WorldTime->warunek = c.tutorial;
    shop->krok = 7;  // no tutorial step falls due
    frames = 0;
    script.clear();
    c.leave(*this);
    // A way out that works ends the loop on frame 2, before this entry is reached. Where the click
    // is ignored, this Escape closes the shop, and frames shows 10.
    keyAt(10, kEscape);
    shop->start(nullptr, "FARMA");
    EXPECT_EQ(frames, c.closes ? 2 : 10);
  }
}

TEST_F(BasketTest, StorageMessageOpensNoSecondWindowWhileItIsUp) {
  counting->realWindow = true;
  // With the storage object left in place, the farm's drawing would count the room back up from
  // the 0 set next.
  farm->specjale.clear();
  farm->pojemnosc = 0;
  food(1);
  clickAt(2, fieldX(0), fieldY(0));
  // Inside the message: a food field behind it, then the window's OK.
  clickAt(5, fieldX(0), fieldY(0));
  // The message's loop runs the same frame hook as the shop's, so frames goes on counting through
  // both. The click on frame 5 falls while the message is up and must not reach the food behind
  // it.
  clickAt(8, 222, 371);
  keyAt(12, kEscape);
  shop->start(nullptr, "FARMA");
  // A second message would mean that the click on frame 5 had got through to the grid.
  EXPECT_EQ(counting->messages.size(), 1u);
  EXPECT_EQ(frames, 12);
  EXPECT_TRUE(shop->listaWybranych.empty());
}

}  // namespace
}  // namespace farmdraw
