// The bound on live sparks: a long show of fireworks keeps at most the bound alive, the
// newest sparks shown and the oldest given up first.
#include <gtest/gtest.h>

#include "farm/effects/fajerwerki.h"
#include "farm/swiatelko.h"
#include "foundation/gfx/deltatime.h"
#include "platform/clock.h"

namespace {

class SparkBoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::setClockSource([this] { return now; });
    delta = 1;
    listaFirekow.clear();
    listaSwiatelek.clear();
  }
  void TearDown() override {
    listaFirekow.clear();
    listaSwiatelek.clear();
    plat::setClockSource(nullptr);
  }
  int now = 20000;
};

TEST_F(SparkBoundTest, ALongShowKeepsTheNewestSparksUpToTheBound) {
  std::size_t most = 0;
  // A burst every thirty frames for a minute, as a tip with fireworks launches them.
  for (int frame = 0; frame < 3600; ++frame) {
    if (frame % 30 == 0) TFireWork::wygeneruj(400, 300, 2, "NIGDZIE");
    TFireWork::updateAll();
    now += 16;
    most = std::max(most, listaSwiatelek.size());
  }
  EXPECT_EQ(most, TSwiatelko::kMaxSparks);
  // At the bound the oldest spark gives way to the new one.
  const auto oldest = listaSwiatelek.front();
  TSwiatelko::dodaj(7, 9, 1, "NIGDZIE");
  EXPECT_EQ(listaSwiatelek.size(), TSwiatelko::kMaxSparks);
  EXPECT_NE(listaSwiatelek.front(), oldest);
  EXPECT_EQ(listaSwiatelek.back()->x, 7);
  EXPECT_EQ(listaSwiatelek.back()->y, 9);
}

TEST_F(SparkBoundTest, BelowTheBoundNoSparkIsGivenUp) {
  for (int i = 0; i < 100; ++i) TSwiatelko::dodaj(i, 0, 1, "NIGDZIE");
  ASSERT_EQ(listaSwiatelek.size(), 100u);
  EXPECT_EQ(listaSwiatelek.front()->x, 0);
}

}  // namespace
