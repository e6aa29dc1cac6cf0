/*
 * Checks how floating texts age, without drawing anything. A text enters a global list through
 * dodajTekst, each update moves it by an amount scaled by the global delta, and it takes itself
 * off the list at its end. The fixture clears both lists and sets delta to 1, since either would
 * carry over into the next test.
 */
#include "foundation/text/floating_text.h"

#include <gtest/gtest.h>

#include "foundation/gfx/deltatime.h"
#include "platform/font.h"
#include "shell/fonts.h"

namespace {

class FloatingTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    listaLTekstow.clear();
    listaTeksciorow.clear();
    delta = 1;
  }
  void TearDown() override {
    listaLTekstow.clear();
    listaTeksciorow.clear();
    delta = 1;
  }
  static void add(int y, int travel) {
    TLecacyTekst::dodajTekst("12 $", 100, y, 1, 1, 255, 200, 0, travel, nullptr, nullptr, 0);
  }
};

TEST_F(FloatingTextTest, NewTextTakesItsArguments) {
  add(300, -50);
  ASSERT_EQ(listaLTekstow.size(), 1u);
  const auto& t = *listaLTekstow.front();
  EXPECT_EQ(t.t, "12 $");
  EXPECT_EQ(t.xz, 100);
  EXPECT_EQ(t.yz, 300);
  EXPECT_FLOAT_EQ(t.y, 300);
  // The end is start plus travel, 300 - 50 = 250, and ad holds the direction, here upwards.
  EXPECT_EQ(t.docy, 250);
  EXPECT_EQ(t.ad, -1);
  EXPECT_FLOAT_EQ(t.b, 1);
  EXPECT_FLOAT_EQ(t.s, 1);
  EXPECT_EQ(t.rgbG, 200);
  EXPECT_EQ(t.fontt, fontTytul);
}

TEST_F(FloatingTextTest, LifetimeByTravel) {
  struct Case {
    int travel;
    float delta;
    int updatesAlive;  // updates after which it is still listed
  } cases[] = {
      {-50, 1, 50},             // lands exactly on its end and stays one more frame
      {50, 1, 50},  {0, 1, 0},  // sinks past its start at the first update
      {-50, 2, 25}, {-10, 0.5f, 20},
  };
  // Updates needed are the travel's size over delta: 50 / 2 = 25, 10 / 0.5 = 20. The text is still
  // listed on its end and goes at the next update.
  for (const auto& c : cases) {
    listaLTekstow.clear();
    delta = c.delta;
    add(300, c.travel);
    for (int i = 0; i < c.updatesAlive; ++i) TLecacyTekst::updateAll();
    EXPECT_EQ(listaLTekstow.size(), 1u) << c.travel << " at " << c.delta;
    TLecacyTekst::updateAll();
    EXPECT_TRUE(listaLTekstow.empty()) << c.travel << " at " << c.delta;
  }
}

TEST_F(FloatingTextTest, FadesAndGrowsOnTheWay) {
  add(300, -50);
  auto t = listaLTekstow.front();
  for (int i = 0; i < 25; ++i) TLecacyTekst::updateAll();
  EXPECT_FLOAT_EQ(t->y, 275);
  EXPECT_NEAR(t->b, 0.5f, 1e-4);
  EXPECT_NEAR(t->s, 2.0f, 1e-4);
  // With no time passing the text neither moves nor expires, however often it is updated.
  delta = 0;
  for (int i = 0; i < 100; ++i) TLecacyTekst::updateAll();
  EXPECT_FLOAT_EQ(t->y, 275);
  EXPECT_EQ(listaLTekstow.size(), 1u);
}

TEST_F(FloatingTextTest, EveryTextIsVisitedOnceWhileSomeRemoveThemselves) {
  // Alternate texts that end at this update with texts that go on.
  for (int i = 0; i < 6; ++i) add(300, i % 2 == 0 ? 0 : -50);
  // Weak pointers, so the test itself keeps no text alive and expired() shows that the list held
  // the last reference.
  std::vector<std::weak_ptr<TLecacyTekst>> all(listaLTekstow.begin(), listaLTekstow.end());
  TLecacyTekst::updateAll();
  ASSERT_EQ(listaLTekstow.size(), 3u);
  for (int i = 0; i < 6; ++i) {
    if (i % 2 == 0) {
      EXPECT_TRUE(all[i].expired()) << i;  // released with the list's reference
    } else {
      // A text skipped after its neighbour's removal would still be at 300, one visited twice at
      // 298.
      EXPECT_FLOAT_EQ(all[i].lock()->y, 299) << i;  // moved exactly once
    }
  }
}

TEST_F(FloatingTextTest, BigTextFadesThenGoesOnTheUpdateAfter) {
  TTekscior::dodajTekst("GOAL", 400, 300, 255, 0, 0, nullptr);
  ASSERT_EQ(listaTeksciorow.size(), 1u);
  // This reference keeps the text readable after it has left the list.
  auto t = listaTeksciorow.front();
  EXPECT_EQ(t->fontex, nullptr);
  EXPECT_FLOAT_EQ(t->a, 1);
  EXPECT_FLOAT_EQ(t->ds, 6);
  int updates = 0;
  // Alpha drops by about 0.005 an update, so 1 takes about 200, while the scale grows by 0.01 from
  // 1 to 3. The cap ends the loop if alpha never lands on 0.
  while (t->a != 0.0f && updates < 1000) {
    t->update();
    ++updates;
  }
  EXPECT_NEAR(updates, 200, 1);
  EXPECT_NEAR(t->s, 3.0f, 0.02f);
  EXPECT_EQ(listaTeksciorow.size(), 1u);
  t->update();
  EXPECT_TRUE(listaTeksciorow.empty());
  // The rest of that update still ran.
  EXPECT_NEAR(t->s, 3.01f, 0.02f);
}

TEST_F(FloatingTextTest, BigTextWithNoTimeOnlyGoesWhenAlreadyClear) {
  delta = 0;
  TTekscior::dodajTekst("A", 0, 0, 0, 0, 0, nullptr);
  TTekscior::dodajTekst("B", 0, 0, 0, 0, 0, nullptr);
  listaTeksciorow.back()->a = 0;
  // Walks a copy, because update() can erase the text from the list being walked.
  for (auto t :
       std::vector<std::shared_ptr<TTekscior>>(listaTeksciorow.begin(), listaTeksciorow.end()))
    t->update();
  ASSERT_EQ(listaTeksciorow.size(), 1u);
  EXPECT_EQ(listaTeksciorow.front()->txt, "A");
  EXPECT_FLOAT_EQ(listaTeksciorow.front()->s, 1);
  TTekscior::destroyAll();
  EXPECT_TRUE(listaTeksciorow.empty());
}

TEST_F(FloatingTextTest, ScaleAndAlphaLandOnTheirTargets) {
  TTekscior::dodajTekst("A", 0, 0, 0, 0, 0, nullptr);
  auto t = listaTeksciorow.front();
  t->a = 0.003f;
  t->s = 5.995f;
  // Full steps would overshoot to -0.002 and 6.005. Both must stop exactly on target, as removal
  // waits for an alpha of 0.
  t->update();
  EXPECT_EQ(t->a, 0.0f);
  EXPECT_EQ(t->s, 6.0f);
}

}  // namespace
