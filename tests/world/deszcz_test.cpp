// Rain: the spell on game minutes, the drops and splashes on the millisecond clock.
#include "world/deszcz.h"

#include <gtest/gtest.h>

#include "world_fixture.h"

namespace {

using worldtest::WorldTest;

class RainTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Deszcz = std::make_shared<TDeszcz>();
    listaKropli.clear();
    listaRozpryskow.clear();
  }
  void TearDown() override {
    listaKropli.clear();
    listaRozpryskow.clear();
    Deszcz.reset();
    WorldTest::TearDown();
  }
  void nextMinute() { clock->addMinute("", 0); }
};

TEST_F(RainTest, ASpellSaddensThePlayersPoniesWhereverTheyAre) {
  auto happy = pony("Happy", 0, "PRACA");
  auto glum = pony("Glum", 0, "FARMA");
  auto stranger = pony("Stranger", 1, "FARMA");
  happy->Cechy[4] = 80;
  glum->Cechy[4] = 10;
  stranger->Cechy[4] = 80;
  const int stamp = clock->liczbaMinut();
  // Too thin to spawn a drop, yet still sad.
  Deszcz->Create(90, 9);
  EXPECT_FLOAT_EQ(happy->Cechy[4], 55);
  EXPECT_FLOAT_EQ(glum->Cechy[4], 0);
  EXPECT_FLOAT_EQ(stranger->Cechy[4], 80);
  EXPECT_EQ(Deszcz->lifeTime, stamp);
  EXPECT_EQ(Deszcz->maxLifeTime, stamp + 90);
  Deszcz->update();
  EXPECT_EQ(Deszcz->gestosc, 0);
  EXPECT_TRUE(listaKropli.empty());
}

TEST_F(RainTest, ASpellLastsAtMostADay) {
  const int stamp = clock->liczbaMinut();
  struct Case {
    int minutes, end;
  } cases[] = {{1440, stamp + 1440}, {1441, stamp + 1440}, {2147483647, stamp + 1440},
               {-5, stamp}};
  for (const auto& c : cases) {
    Deszcz->Create(c.minutes, 200);
    EXPECT_EQ(Deszcz->maxLifeTime, c.end) << c.minutes;
  }
}

TEST_F(RainTest, SevenDropsAFrameOverTheViewWhileFewerThanTheDensityFall) {
  farma->ox = 2;
  farma->osx = 10;
  farma->oy = 1;
  farma->osy = 5;
  Deszcz->Create(60, 10);
  Deszcz->update();
  ASSERT_EQ(listaKropli.size(), 7u);
  for (const auto& d : listaKropli) {
    // Spawned at whole pixels of -150..800 and -150..600 past the view, then stepped once.
    EXPECT_GE(d->x, -150 + 266 + 4.3f - 0.01f);
    EXPECT_LE(d->x, 800 + 266 + 4.7f + 0.01f);
    EXPECT_GE(d->y, -150 + 133 + 3.3f - 0.01f);
    EXPECT_LE(d->y, 600 + 133 + 3.7f + 0.01f);
    EXPECT_GE(d->vx, 4.3f);
    EXPECT_LE(d->vx, 4.7f);
    EXPECT_EQ(d->rozprysk, 0);
  }
  // The count is tested once a frame: 7 is below 10, so 7 more.
  Deszcz->update();
  EXPECT_EQ(listaKropli.size(), 14u);
  Deszcz->update();
  EXPECT_EQ(listaKropli.size(), 14u);
}

TEST_F(RainTest, ASpellEndsOnlyAfterItsStampAndThenThinsOutAFramePerDrop) {
  Deszcz->Create(0, 300);
  Deszcz->update();
  EXPECT_EQ(Deszcz->zanika, 0) << "the end test is strictly greater";
  EXPECT_EQ(Deszcz->gestosc, 300);
  nextMinute();
  Deszcz->update();
  EXPECT_EQ(Deszcz->zanika, 1);
  EXPECT_EQ(Deszcz->lifeTime, 0);
  EXPECT_EQ(Deszcz->maxLifeTime, 0);
  EXPECT_EQ(Deszcz->gestosc, 299);
  for (int i = 1; i < 290; ++i) Deszcz->update();
  EXPECT_EQ(Deszcz->gestosc, 10);
  Deszcz->update();
  EXPECT_EQ(Deszcz->gestosc, 0);
  // A new spell over a fading one brings the full density back.
  Deszcz->Create(30, 200);
  EXPECT_EQ(Deszcz->zanika, 0);
  EXPECT_EQ(Deszcz->gestosc, 200);
}

TEST_F(RainTest, ADropBurstsIntoEightParticlesAfterItsSixHundredMilliseconds) {
  TKropla::Create(100, 200, 4, 3, 600, 0.1f, 0.7f, 0);
  ASSERT_EQ(listaKropli.size(), 1u);
  now += 600;
  TKropla::updateAll();
  ASSERT_EQ(listaKropli.size(), 1u);
  auto drop = listaKropli.front();
  now += 1;
  TKropla::updateAll();
  EXPECT_TRUE(listaKropli.empty());
  EXPECT_FLOAT_EQ(drop->b, 0);
  // Where it fell in its last frame.
  const float x = drop->x, y = drop->y;
  ASSERT_EQ(listaRozpryskow.size(), 8u);
  // Up-left, up, up-right, left, right, down-left, down, down-right.
  const int sx[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
  const int sy[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
  int i = 0;
  for (const auto& p : listaRozpryskow) {
    SCOPED_TRACE(i);
    EXPECT_EQ(p->rozprysk, 1);
    EXPECT_FLOAT_EQ(p->b, 1);
    EXPECT_EQ(p->maxLifeTime, now + 100);
    if (sx[i] != 0) {
      EXPECT_EQ(p->vx > 0, sx[i] > 0);
    }
    if (sy[i] != 0) {
      EXPECT_EQ(p->vy > 0, sy[i] > 0);
    }
    for (float v : {p->vx, p->vy}) {
      EXPECT_GE(std::abs(v), 0.3f);
      EXPECT_LE(std::abs(v), 1.3f);
    }
    // Born at the drop's whole pixels and stepped in the same frame.
    EXPECT_FLOAT_EQ(p->x, static_cast<float>(static_cast<int>(x)) + p->vx);
    EXPECT_FLOAT_EQ(p->y, static_cast<float>(static_cast<int>(y)) + p->vy);
    ++i;
  }
  now += 101;
  TKropla::updateAll();
  EXPECT_TRUE(listaRozpryskow.empty());
}

TEST_F(RainTest, AfterAPauseEveryDueDropBurstsAtOnce) {
  for (int i = 0; i < 20; ++i) {
    TKropla::Create(10 * i, 50, 4, 3, 600, 0.1f, 0.7f, 0);
    now += 10;
  }
  TKropla::Create(0, 0, 4, 3, 600, 0.1f, 0.7f, 0);
  // No frame for 600 ms: the 20 older drops are due, the newest is not.
  now += 600;
  TKropla::updateAll();
  EXPECT_EQ(listaKropli.size(), 1u);
  EXPECT_EQ(listaRozpryskow.size(), 160u);
}

}  // namespace
