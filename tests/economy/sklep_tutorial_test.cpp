// The tutorial's shop visits: the apple step and its arrows, bananas and pumpkin with the
// short pause before OK's arrow, the room made for them, and what OK does at each step.
#include <climits>

#include "economy/shop_fixture.h"
#include "platform/keys.h"

namespace farmdraw {
namespace {

using plat::keys::kEscape;

// Tests start in the middle of the lesson by setting krok, the step, and czas, the time being
// waited for. sprawdzTutorial moves the step by what is in the basket; updateTutorial moves it
// when the time has passed.
class ShopLessonTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    WorldTime->warunek = 4;
    WorldTime->lekcja = 0;
    // The arguments are the id and the price. In the catalogue grid an article's field index is
    // its id less one, so fieldX(2) is bananas and fieldX(12) the pumpkin.
    apple = food(1, 3);
    pear = food(2, 4);
    bananas = food(3, 4);
    pumpkin = food(13, 8);
  }
  // An arrow that stays has czas -1. A removed one remains as an object without that value, so
  // testing the pointer alone is not enough.
  static bool shown(const std::shared_ptr<TStrzalka>& a) { return a && a->czas == -1; }
  std::shared_ptr<TZywnosc> apple, pear, bananas, pumpkin;
};

TEST_F(ShopLessonTest, AppleInTheBasketBringsOkArrowAndOutTakesItAway) {
  shop->krok = 0;
  shop->listaWybranych = {apple};
  shop->sprawdzTutorial();
  EXPECT_EQ(shop->krok, 2);
  ASSERT_TRUE(shop->strzalkaOk);
  EXPECT_EQ(shop->strzalkaOk->x, 625);
  EXPECT_EQ(shop->strzalkaOk->y, 390);
  EXPECT_EQ(shop->strzalkaOk->kat, 90);

  shop->strzalkaJablka = TStrzalka::dodaj(120, 210, 0);
  // Removed by hand, so that the check below proves step 1 brings the arrow back.
  shop->strzalkaJablka->usun();
  shop->listaWybranych.clear();
  shop->sprawdzTutorial();
  EXPECT_EQ(shop->krok, 1);
  EXPECT_TRUE(shown(shop->strzalkaJablka));
  EXPECT_FALSE(shown(shop->strzalkaOk));
  // Back again: the same OK arrow is shown again.
  const auto ok = shop->strzalkaOk;
  // The apple counts wherever it lies in the basket, and other food beside it does no harm.
  shop->listaWybranych = {pear, apple};
  shop->sprawdzTutorial();
  EXPECT_EQ(shop->strzalkaOk, ok);
  EXPECT_TRUE(shown(ok));
}

TEST_F(ShopLessonTest, BananasAndPumpkinLeadToOkArrowAHundredMillisecondsLater) {
  shop->krok = 2;
  shop->czas = now - 1;
  shop->updateTutorial();
  ASSERT_EQ(shop->krok, 3);
  ASSERT_TRUE(shop->StrzalkaBananow && shop->strzalkaDyni);
  EXPECT_EQ(shop->StrzalkaBananow->x, 295);
  EXPECT_EQ(shop->strzalkaDyni->kat, 270);
  // The pumpkin is enough, so its arrow goes; one banana is not, as the step asks for two.
  shop->listaWybranych = {bananas, pumpkin};
  shop->sprawdzTutorial();
  EXPECT_EQ(shop->krok, 3);
  EXPECT_FALSE(shown(shop->strzalkaDyni));
  EXPECT_TRUE(shown(shop->StrzalkaBananow));
  shop->listaWybranych.push_back(bananas);
  shop->updateTutorial();  // step 3 runs the basket check itself
  EXPECT_EQ(shop->krok, 4);
  EXPECT_EQ(shop->czas, now + 100);
  // The wait must be exceeded, not just reached: at exactly czas the step is still 4, and one
  // millisecond later it is 5.
  now += 100;
  shop->updateTutorial();
  EXPECT_EQ(shop->krok, 4);
  now += 1;
  shop->updateTutorial();
  EXPECT_EQ(shop->krok, 5);
  ASSERT_TRUE(shown(shop->strzalkaOk));
  EXPECT_EQ(shop->strzalkaOk->x, 620);
  // A banana taken out once the old arrow has faded: back to step 3 with a new arrow.
  const auto old = shop->StrzalkaBananow;
  // A fully faded arrow is not shown again; a new one takes its place, unlike the OK arrow that is
  // reused in the test above.
  old->fade = 0;
  shop->listaWybranych.pop_back();
  shop->sprawdzTutorial();
  EXPECT_EQ(shop->krok, 3);
  EXPECT_NE(shop->StrzalkaBananow, old);
  EXPECT_FALSE(shown(shop->strzalkaOk));
}

// Room is needed for three pieces. When they do not fit, entries above 3 lose three each: 5, 3, 1,
// 7 becomes 2, 3, 1, 4. Cash under 95 is then raised by 95, so 90 becomes 185 while 95 stays. When
// they fit, as with INT_MAX - 3 stored in INT_MAX, neither changes.
TEST_F(ShopLessonTest, SecondVisitMakesRoomInAFullStorage) {
  struct Case {
    std::vector<int> before;
    int capacity, cash;
    std::vector<int> after;
    int cashAfter;
  } cases[] = {{{5, 3, 1, 7}, 16, 90, {2, 3, 1, 4}, 185},
               {{5, 3, 1, 7}, 16, 95, {2, 3, 1, 4}, 95},
               {{5, 3, 1, 7}, 19, 90, {5, 3, 1, 7}, 90},
               // A stock saved at the int's end: three more never fit.
               {{INT_MAX}, INT_MAX, 95, {INT_MAX - 3}, 95},
               {{INT_MAX - 3}, INT_MAX, 95, {INT_MAX - 3}, 95}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.capacity) + " " + std::to_string(c.cash));
    farm->listaKupionejZywnosci.clear();
    for (int n : c.before) {
      auto a = std::make_shared<TArt>();
      a->liczba = n;
      farm->listaKupionejZywnosci.push_back(a);
    }
    farm->pojemnosc = c.capacity;  // 16 stored: 3 more fit only in 19
    KasaGracza->cash = c.cash;
    shop->krok = 2;
    shop->czas = now - 1;
    shop->updateTutorial();
    std::vector<int> after;
    for (const auto& a : farm->listaKupionejZywnosci) after.push_back(a->liczba);
    EXPECT_EQ(after, c.after);
    EXPECT_EQ(KasaGracza->cash, c.cashAfter);
  }
}

TEST_F(ShopLessonTest, OkAtTheAppleStepWithoutAnAppleMovesTheScriptAndBuysNothing) {
  WorldTime->krokTutoriala = 4;
  shop->krok = 2;
  clickAt(2, fieldX(1), fieldY(1));  // a pear: the step goes back to 1
  int okAt = 0;
  // Keeps the clock at the press, from which the 1000 milliseconds checked below are counted. The
  // release follows one frame later.
  script[30] = [&] {
    okAt = now;
    plat::test::mouseMove(657, 451);
    plat::test::mouseButton(1, true);
  };
  script[31] = [] { plat::test::mouseButton(1, false); };
  keyAt(34, kEscape);
  shop->start(nullptr, "FARMA");
  // The shop ran on until Escape at frame 34, so OK at frame 30 did not close it.
  EXPECT_EQ(frames, 34);
  EXPECT_EQ(WorldTime->krokTutoriala, 5);
  EXPECT_EQ(WorldTime->czasTutoriala, okAt + 1000);
  EXPECT_EQ(KasaGracza->cash, 1000);
  EXPECT_TRUE(farm->listaKupionejZywnosci.empty());
}

TEST_F(ShopLessonTest, OkInThePauseBeforeItsArrowBuysAndLeavesTheScript) {
  WorldTime->krokTutoriala = 4;
  // An arbitrary mark that must still be there afterwards.
  WorldTime->czasTutoriala = 123;
  shop->krok = 3;
  clickAt(2, fieldX(2), fieldY(2));
  clickAt(4, fieldX(2), fieldY(2));
  clickAt(6, fieldX(12), fieldY(12));
  clickAt(8, 657, 451);
  shop->start(nullptr, "FARMA");
  // No Escape is scripted: OK itself closes the shop at frame 8, while the step is still 4.
  EXPECT_EQ(frames, 8);
  EXPECT_EQ(shop->krok, 4);
  EXPECT_EQ(WorldTime->krokTutoriala, 4);
  EXPECT_EQ(WorldTime->czasTutoriala, 123);
  // Two bananas at 4 and a pumpkin at 8 make 16. The bananas share one storage entry, so there are
  // two entries.
  EXPECT_EQ(KasaGracza->cash, 1000 - 16);
  EXPECT_EQ(farm->listaKupionejZywnosci.size(), 2u);
}

}  // namespace
}  // namespace farmdraw
