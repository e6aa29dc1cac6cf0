// Hearts follow their pony and start 25 ms apart; collected items fly the curve to its end
// point and leave the list on the update after it.
#include "farm/farm_fixture.h"
#include "foundation/gfx/sparks.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "support/alloc_count.h"
#include "shell/zachcianka.h"

namespace farmdraw {
namespace {

class HeartTest : public FarmTest {
 protected:
  void SetUp() override {
    FarmTest::SetUp();
    plat::setClockSource([this] { return now; });
    listaSerduszek.clear();
    listaZebranych.clear();
    TZachcianka::images[10] = image(12, 12, 6, 6);
  }
  void TearDown() override {
    listaSerduszek.clear();
    listaZebranych.clear();
    TZachcianka::images[10].reset();
    plat::setClockSource(nullptr);
    FarmTest::TearDown();
  }
  int now = 5000;
};

TEST_F(HeartTest, ABurstStartsTwentyFiveMillisecondsApartAndMovesWithItsPony) {
  auto k = pony(300, 200);
  TSerduszko::wyemituj(k);
  ASSERT_EQ(listaSerduszek.size(), 21u);
  EXPECT_FLOAT_EQ(listaSerduszek.front()->opoznienie, 5000);
  EXPECT_FLOAT_EQ(listaSerduszek.back()->opoznienie, 5500);
  now = 5001;
  draws.clear();
  TSerduszko::drawAll();
  auto first = imagesOf(TZachcianka::images[10].get());
  ASSERT_EQ(first.size(), 1u);  // only the first has started
  EXPECT_NEAR(first[0].x, 300, 10);
  k->screenx += 50;
  draws.clear();
  TSerduszko::drawAll();
  EXPECT_FLOAT_EQ(imagesOf(TZachcianka::images[10].get())[0].x, first[0].x + 50);
}

TEST_F(HeartTest, HeartsFadeOutAndLetGoOfTheirPony) {
  auto k = pony(300, 200);
  TSerduszko::dodaj(k, 0, 10);
  now = 5001;
  for (int i = 0; i < 120 && !listaSerduszek.empty(); ++i) TSerduszko::updateAll();
  EXPECT_TRUE(listaSerduszek.empty());
  wyczyscKucyki();
  EXPECT_EQ(k.use_count(), 1);
}

TEST_F(HeartTest, ACollectedItemFliesTheCurveToItsEnd) {
  auto pic = image(10, 10);
  TZebrany::start(100, 400, 480, 530, 700, 300, 1.0f, pic, -6, 6, -6, 6, 0.8f, 250);
  auto f = listaZebranych.front();
  TZebrany::updateAll();
  EXPECT_FLOAT_EQ(f->t, 0);  // waiting
  now = 5251;
  TZebrany::updateAll();
  EXPECT_FLOAT_EQ(f->px, 100);
  EXPECT_FLOAT_EQ(f->py, 400);
  int updates = 1;
  float lastX = 0, lastY = 0;
  while (!listaZebranych.empty() && updates < 200) {
    lastX = f->px;
    lastY = f->py;
    TZebrany::updateAll();
    ++updates;
  }
  EXPECT_TRUE(listaZebranych.empty());
  EXPECT_NEAR(updates, 102, 2);
  EXPECT_NEAR(lastX, 480, 3);
  EXPECT_NEAR(lastY, 530, 3);
  TZebrany::drawAll();
  EXPECT_FLOAT_EQ(plat::getRotation(), 0);
}

// Three flights kept going, each shedding a spark a frame, updated and drawn as the farm's
// drawing does: once the lists have held as many as can live at once, no frame allocates.
TEST_F(HeartTest, WarmFlightFramesAllocateNothing) {
  if (!testutil::counting()) GTEST_SKIP() << "the sanitizer's allocator is not counted";
  plat::setDrawRecorder(nullptr);
  plat::seedRandom(3);
  TSpark::destroyAll();
  // Sparks live at most 120 frames: the list has held that many before the counting.
  for (int i = 0; i < 3 * 120; ++i) TSpark::Create(nullptr, 0, 0, 1, 1, 0, 0, 0, 1, 1);
  TSpark::UpdateAll();
  auto pic = image(10, 10);
  auto frame = [&] {
    now += 16;
    while (listaZebranych.size() < 3)
      TZebrany::start(100, 400, 480, 530, 700, 300, 1, pic, -6, 6, -6, 6, 0.8f, 0);
    TSpark::UpdateAll();
    TZebrany::updateAll();
    TZebrany::drawAll();
  };
  for (int i = 0; i < 300; ++i) frame();
  const long before = testutil::allocations();
  for (int i = 0; i < 300; ++i) frame();
  EXPECT_EQ(testutil::allocations() - before, 0);
  EXPECT_GT(SparkList.size(), 100u);
  TSpark::destroyAll();
}

}  // namespace
}  // namespace farmdraw
