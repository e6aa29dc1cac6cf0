// Clouds: waiting, fading in, drifting with the clock, fading out, and coming back once at
// the opposite edges when they leave the farm.
#include "farm/chmura.h"

#include <algorithm>

#include "farm/farm_fixture.h"

namespace farmdraw {
namespace {

class MinuteClock : public TWorldTime {
 public:
  int liczbaMinut() override { return minute; }
  int minute = 100;
};

class CloudTest : public FarmTest {
 protected:
  void SetUp() override {
    FarmTest::SetUp();
    clock = std::make_shared<MinuteClock>();
    clock->licznikCzasu = 1;
    WorldTime = clock;
    farm->szerokosc = 10;
    farm->wysokosc = 8;
    for (auto& i : TChmura::img) i = image(100, 50);
  }
  void TearDown() override {
    for (auto& i : TChmura::img) i.reset();
    FarmTest::TearDown();
  }
  TChmura& only() {
    EXPECT_EQ(farm->listaChmur.size(), 1u);
    return *farm->listaChmur.front();
  }
  // Updates the farm's clouds until none is left, at most 2000 times: the cloud must fade
  // in to alpha 0.5 and out again, showing (alpha above 0) for about 500 updates, 0.002 an
  // update each way at delta 1 and normal speed.
  void expectFadesInAndOut() {
    bool gone = false;
    float most = 0;
    int shown = 0;
    for (int i = 0; i < 2000 && !gone; ++i) {
      TChmura::updateAll(farm->listaChmur);
      gone = farm->listaChmur.empty();
      float a = 0;
      for (const auto& c : farm->listaChmur) a = std::max(a, c->a);
      most = std::max(most, a);
      if (a > 0) ++shown;
    }
    EXPECT_TRUE(gone);
    EXPECT_FLOAT_EQ(most, 0.5f);
    EXPECT_GE(shown, 495);
    EXPECT_LE(shown, 505);
  }
  std::shared_ptr<MinuteClock> clock;
};

TEST_F(CloudTest, WaitsForItsMinuteThenFadesInAndDrifts) {
  TChmura::dodaj(farm->listaChmur, 500, 300, 0, 0, 30);
  TChmura& c = only();
  TChmura::updateAll(farm->listaChmur);
  EXPECT_EQ(c.stan, TChmura::st_czeka);
  EXPECT_FLOAT_EQ(c.x, 500);
  clock->minute = 101;
  TChmura::updateAll(farm->listaChmur);
  EXPECT_EQ(c.stan, TChmura::st_pojawiaSie);
  TChmura::updateAll(farm->listaChmur);
  EXPECT_GT(c.x, 500.4f);
  EXPECT_FLOAT_EQ(c.a, 0.002f);
  // A stopped clock: nothing moves.
  clock->licznikCzasu = 0;
  const float x = c.x;
  TChmura::updateAll(farm->listaChmur);
  EXPECT_FLOAT_EQ(c.x, x);
}

// A flying cloud keeps flying through its end minute and fades out only once the clock is
// past it.
TEST_F(CloudTest, AFlyingCloudFadesOutOnlyOnceTheClockIsPastItsEndMinute) {
  struct Case {
    int minute;
    int stan;
    float a;
  } cases[] = {
      {130, TChmura::st_leci, 0.5f},
      {131, TChmura::st_zanika, 0.498f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.minute);
    farm->listaChmur.clear();
    clock->minute = 100;
    TChmura::dodaj(farm->listaChmur, 500, 300, 0, 0, 30);  // ends at minute 130
    only().stan = TChmura::st_leci;
    only().a = 0.5f;
    clock->minute = c.minute;
    TChmura::updateAll(farm->listaChmur);
    TChmura::updateAll(farm->listaChmur);
    EXPECT_EQ(only().stan, c.stan);
    EXPECT_FLOAT_EQ(only().a, c.a);
  }
}

// On the farm shown, a waiting cloud fades in once the clock is past its start minute and
// out once it is past its end minute, however far the clock went at once.
TEST_F(CloudTest, AWaitingCloudWhoseTimeTheClockPassedAtOnceFadesInAndOut) {
  struct Case {
    const char* name;
    int now;
  } cases[] = {
      {"just past its end minute", 131},
      {"the night slept through", 100 + 8 * 60},
      {"days later", 100 + 3 * 1440},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    farm->listaChmur.clear();
    clock->minute = 100;
    TChmura::dodaj(farm->listaChmur, 500, 300, 0, 0, 30);
    clock->minute = c.now;
    expectFadesInAndOut();
  }
}

// A cloud fading out after its end minute drifts off the farm: its replacement waits at the
// opposite edge with that end minute, fades in from the next minute on, and fades out.
TEST_F(CloudTest, ACloudFadingOutOffTheFarmComesBackAndFadesInAndOut) {
  TChmura::dodaj(farm->listaChmur, 0, 0, 0, 0, 30);
  only().x = 1280;
  only().y = 300;
  only().stan = TChmura::st_zanika;
  only().a = 0.3f;
  clock->minute = 131;
  for (int i = 0; i < 5; ++i) TChmura::updateAll(farm->listaChmur);
  ASSERT_EQ(farm->listaChmur.size(), 1u) << "its replacement waits for the next minute";
  TChmura& back = only();
  EXPECT_FLOAT_EQ(back.x, 10);
  EXPECT_EQ(back.stan, TChmura::st_czeka);
  EXPECT_EQ(back.lifeTime, 130);
  EXPECT_FLOAT_EQ(back.a, 0);
  clock->minute = 132;
  expectFadesInAndOut();
}

TEST_F(CloudTest, ACloudLeavingTheFarmComesBackOnceAtTheOppositeEdges) {
  struct Case {
    const char* name;
    float x, y;
    float nx, ny;
  } cases[] = {
      {"right edge", 1280.5f, 300.7f, 10, 300},
      {"bottom edge", 400, 1024.5f, 400, 10},
      {"left edge", -301, 200, 1270, 200},
      {"right and bottom at once", 1281, 1025, 10, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    farm->listaChmur.clear();
    TChmura::dodaj(farm->listaChmur, 0, 0, 45, 5, 60);
    auto& cloud = only();
    cloud.x = c.x;
    cloud.y = c.y;
    TChmura::updateAll(farm->listaChmur);
    auto& back = only();
    EXPECT_FLOAT_EQ(back.x, c.nx);
    EXPECT_FLOAT_EQ(back.y, c.ny);
    EXPECT_EQ(back.r, 45);
    EXPECT_EQ(back.lifeTime, 165);  // the same end minute
    EXPECT_EQ(back.opoznienie, 100);
  }
}

TEST_F(CloudTest, FadedOutCloudsLeaveTheList) {
  TChmura::dodaj(farm->listaChmur, 500, 300, 0, 0, 0);
  only().stan = TChmura::st_zanika;
  only().a = 0.001f;
  TChmura::updateAll(farm->listaChmur);
  EXPECT_TRUE(farm->listaChmur.empty());
}

}  // namespace
}  // namespace farmdraw
