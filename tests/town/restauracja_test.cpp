// The restaurant: its price rows, choosing and ordering, the meal and the stranger met.
#include "town/restauracja.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "farm/farma.h"
#include "foundation/panel/panel.h"
#include "foundation/slider/suwak.h"
#include "platform/random.h"
#include "town/venue_fixture.h"

namespace {

using towntest::VenueTest;

// Runs the restaurant from its menu file to the finished meal. The fixture writes seven dishes,
// reads them into a global list and opens the menu, where clicks at given frames choose and order;
// the later tests open the meal window directly. Ordering touches several shared objects: the
// cash, the pony Ann, the farm's chosen pony and the flag that closes the map. These coordinates
// are button corners plus 16, so that a click falls inside the button.
constexpr int kCancelX = 170 + 16, kOkX = 580 + 16, kButtonY = 430 + 16;
constexpr int kMealOkX = 250 + 16;

class Restaurant : public VenueTest {
 protected:
  void SetUp() override {
    VenueTest::SetUp();
    std::string body = "restauracja{\n nazwa=\"Diner\"\n tekst=\"Eat\"\n iloscUslug=7\n";
    // Dish 1 costs exactly the 100 in hand and dish 2 one more, to test both sides of the limit.
    // The others cost ten times their number, so dish 3 is 30 and dish 4 is 40.
    for (int k = 1; k <= 7; ++k)
      body += " U" + std::to_string(k) + "{\n  tytul=\"Dish" + std::to_string(k) +
              "\"\n  cena=" + std::to_string(k == 1 ? 100 : k == 2 ? 101 : 10 * k) +
              "\n  sytosc=50\n  szczescie=10\n  tekst1=\" ate.\"\n  tekst2=\" is full.\"\n }\n";
    languageFile("restauracja.tsc", body + "}\n");
    listaDan.clear();
    // The number of the top row is static and outlives the window, so a scroll in one test would
    // shift the rows of the next.
    TRestauracja::nr = 1;
    restauracja = std::make_shared<TRestauracja>();
    restauracja->setup();
    text("teksty", "cena", "Price:");
    text("teksty", "zapoznanieR", "Met ");
    // Starts at 1 so that the tests can tell a cancelled visit, which sets it to 0, from an order,
    // which leaves it at 1.
    Wyjscie->wyjdz = 1;
  }
  void TearDown() override {
    restauracja.reset();
    listaDan.clear();
    VenueTest::TearDown();
  }
};

TEST_F(Restaurant, DishesReadInFileOrderAndLookedUpByNumber) {
  ASSERT_EQ(listaDan.size(), 7u);
  EXPECT_EQ(restauracja->title, "Diner");
  EXPECT_EQ(TDanie::getByNr(3)->tytul, "Dish3");
  EXPECT_EQ(TDanie::getByNr(3)->cena, 30);
  EXPECT_EQ(TDanie::getByNr(1)->sytosc, 50);
  // Dishes count from 1, and a number outside 1 to 7 gives an empty pointer.
  EXPECT_FALSE(TDanie::getByNr(0));
  EXPECT_FALSE(TDanie::getByNr(8));
}

TEST_F(Restaurant, PriceAtTheCashCanBeChosenOneMoreCannot) {
  // Dish 1 costs 100 (the cash), dish 2 costs 101.
  onFrame = [&] {
    // Rows count from 0 and dishes from 1, so row 1 is the dish that costs 101.
    if (frames == 3) click(300, rowY(1));
    if (frames == 6) click(300, rowY(0));
    if (frames == 9) click(kCancelX, kButtonY);
  };
  restauracja->start();
  // The refused click leaves no trace: the choice is the dish clicked afterwards.
  EXPECT_EQ(restauracja->wybranaUsluga, 1);
  EXPECT_EQ(tintAt(200).r, 255);
  EXPECT_EQ(tintAt(200).g, 0);
  EXPECT_NE(shown.find("You don't have enough money to buy this item"), std::string::npos);
  // The red row took no click; the affordable one did, with its sound.
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(Wyjscie->wyjdz, 0);
  EXPECT_EQ(KasaGracza->cash, 100);
}

TEST_F(Restaurant, FirstClickChoosesSecondOrders) {
  ann->Cechy[0] = 20;
  KasaGracza->cash = 500;
  // Stays -1 if the meal window never opens, so a missed order cannot pass for a choice.
  int chosenAtMeal = -1;
  onFrame = [&] {
    if (frames == 3) click(300, rowY(2));
    if (frames == 6) {
      EXPECT_EQ(restauracja->wybranaUsluga, 3);
      // Checked before the second click, since the first one may only mark the dish and must not
      // send the pony off.
      EXPECT_EQ(ann->lokalizacja, "FARMA");
      click(300, rowY(2));
    }
    if (frames == 9) {
      chosenAtMeal = restauracja->wybranaUsluga;
      click(kMealOkX, 315 + 16);
    }
  };
  restauracja->start();
  EXPECT_EQ(chosenAtMeal, 3);
  // 500 less the 30 for dish 3; opening the menu and choosing cost nothing.
  EXPECT_EQ(KasaGracza->cash, 470);
  EXPECT_EQ(ann->lokalizacja, "RESTAURACJA");
  // The pony has left, so the farm must no longer hold it as the chosen one.
  EXPECT_FALSE(farma->kucyk);
  // Ordering closes the map: its flag stays set and its fade fields are zeroed.
  EXPECT_EQ(Wyjscie->wyjdz, 1);
  EXPECT_EQ(Wyjscie->dAlpha, 0);
}

TEST_F(Restaurant, NothingIsOrderedWhileTheWindowFadesOut) {
  KasaGracza->cash = 500;
  onFrame = [&] {
    if (frames == 3) click(300, rowY(2));
    // After the cancel the window is still drawn for a while. An OK at frame 33 or a row click at
    // frame 36 must not turn the visit into an order.
    if (frames == 30) click(kCancelX, kButtonY);
    if (frames == 33) click(kOkX, kButtonY);
    if (frames == 36) click(300, rowY(2));
  };
  restauracja->start();
  EXPECT_EQ(KasaGracza->cash, 500);
  EXPECT_EQ(ann->lokalizacja, "FARMA");
  // A cancelled visit keeps the pony chosen on the farm, unlike an order.
  EXPECT_EQ(farma->kucyk, ann);
  EXPECT_EQ(Wyjscie->wyjdz, 0);
}

TEST_F(Restaurant, TopRowIsAtMostTheFourth) {
  // The thumb at the end of its track shows dishes 4 to 6.
  restauracja->suwaczek->aktY = restauracja->suwaczek->maxOffset();
  clickOn({3}, kCancelX, kButtonY);
  restauracja->start();
  EXPECT_EQ(TRestauracja::nr, 4);
  EXPECT_NE(shown.find("Dish6"), std::string::npos);
  EXPECT_EQ(shown.find("Dish7"), std::string::npos);
}

// Skips the menu's clicks by setting the state it would have reached, so these tests concern the
// meal alone.
class Meal : public Restaurant {
 protected:
  // Dish 4 (40) ordered from a fully shown menu; OK on the meal window's frame 3.
  void order(int okY = 315 + 16) {
    restauracja->alpha = restauracja->dAlpha = 1;
    restauracja->wybranaUsluga = 4;
    clickOn({3}, kMealOkX, okY);
    std::make_shared<TInfoDania>()->start(4);
  }
};

TEST_F(Meal, FullPonyRefusesAndPaysNothing) {
  // Hunger of exactly 80 still eats and 80.5 refuses. A pony that eats pays 40 of its 100 and
  // gains 10 happiness, from 30 to 40.
  struct Case {
    float hunger;
    bool eats;
  } cases[] = {{80, true}, {80.5f, false}, {100, false}};
  for (const auto& c : cases) {
    ann->Cechy = {c.hunger, 40, 0, 0, 30, 0};
    ann->lokalizacja = "FARMA";
    farma->kucyk = ann;
    KasaGracza->cash = 100;
    // The OK click is tied to frame 3, so the counter has to restart for every case.
    frames = 0;
    order();
    // The farm lets go of its chosen pony even when the meal is refused.
    EXPECT_FALSE(farma->kucyk) << c.hunger;
    EXPECT_EQ(KasaGracza->cash, c.eats ? 60 : 100) << c.hunger;
    EXPECT_EQ(ann->lokalizacja, c.eats ? "RESTAURACJA" : "FARMA") << c.hunger;
    EXPECT_EQ(ann->Cechy[4], c.eats ? 40 : 30) << c.hunger;
  }
}

TEST_F(Meal, MealFeedsChargesAndSendsThePonyAwayForAnHour) {
  ann->Cechy = {70, 50, 0, 0, 95, 0};
  // Taken before the meal, as the return time is counted from the moment of ordering.
  const int at = WorldTime->liczbaMinut();
  order();
  // Hunger and happiness stop at 100; company gains 25 to 30.
  EXPECT_EQ(ann->Cechy[0], 100);
  EXPECT_EQ(ann->Cechy[4], 100);
  EXPECT_GE(ann->Cechy[1], 75);
  EXPECT_LE(ann->Cechy[1], 80);
  EXPECT_EQ(KasaGracza->cash, 60);
  EXPECT_EQ(ann->czasPowrotu, at + 60);
  EXPECT_EQ(ann->akcja, "powrotNaFarme");
  EXPECT_EQ(ann->lokalizacja, "RESTAURACJA");
  EXPECT_NE(shown.find("Ann ate."), std::string::npos);
}

TEST_F(Meal, FreeDishPlaysTheCashInSound) {
  auto d = TDanie::getByNr(4);
  // This is the shared dish in the global list, so the meal sees the new price; SetUp reads the
  // menu afresh for the next test.
  d->cena = 0;
  order();
  EXPECT_EQ(KasaGracza->cash, 100);
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), 3), sounds.end());
}

TEST_F(Meal, OfTwoStrangersDrawingTwoTheLaterIsMet) {
  auto first = pony("RESTAURACJA", 1), later = pony("RESTAURACJA", 1);
  first->imie = "First";
  later->imie = "Later";
  // A stranger in another place must not take part in the draws, or the sequence sought below
  // would no longer fit.
  pony("KAWIARNIA", 1);
  ann->Cechy[0] = 10;
  // A seed whose draws after the company gain are 2 and 2.
  int seed = 1;
  // Repeats the meal's own order of draws: the company gain first, then one number from 1 to 6 for
  // each stranger here. A change in that order makes the found seed meaningless.
  for (;; ++seed) {
    plat::seedRandom(seed);
    plat::randInt(25, 30);
    if (plat::randInt(1, 6) == 2 && plat::randInt(1, 6) == 2) break;
  }
  // The search has used up draws, so the seed is set again to start the sequence from its
  // beginning.
  plat::seedRandom(seed);
  restauracja->alpha = restauracja->dAlpha = 1;
  auto meal = std::make_shared<TInfoDania>();
  int frameY = 0, frameH = 0;
  onFrame = [&] {
    frameY = meal->panelix->yp;
    frameH = static_cast<int>(meal->panelix->h);
    if (frames == 3) click(kMealOkX, 355 + 16);
  };
  meal->start(4);
  // Both strangers draw the 2 that means a meeting, and the later one replaces the first, so only
  // one becomes an acquaintance.
  EXPECT_EQ(meal->poznany, later);
  EXPECT_TRUE(ann->znajomy(later));
  EXPECT_TRUE(later->znajomy(ann));
  EXPECT_FALSE(ann->znajomy(first));
  EXPECT_EQ(frameY, 215);
  EXPECT_EQ(frameH, 170);
  EXPECT_NE(shown.find("Met Later"), std::string::npos);
  // The OK button moved down with the taller frame: the click at 355 closed it.
  EXPECT_LT(frames, 100);
}

}  // namespace
