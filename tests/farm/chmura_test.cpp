// Clouds: waiting, fading in, drifting with the clock, and coming back once at the
// opposite edges when they leave the farm.
#include "farm/chmura.h"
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

// The farm's clouds stand still while the player is away (a party of days): a cloud still
// waiting when its end minute has gone by leaves without showing, one whose time is still
// running fades in.
TEST_F(CloudTest, ACloudWhoseTimeWentByWhileItWaitedLeavesUnseen) {
  struct Case {
    const char* name;
    int now;
    bool stays;
  } cases[] = {
      {"past its end minute", 131, false},
      {"long past it", 100 + 3 * 1440, false},
      {"at its end minute", 130, true},
      {"between its start and end", 120, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    farm->listaChmur.clear();
    clock->minute = 100;
    TChmura::dodaj(farm->listaChmur, 500, 300, 0, 0, 30);
    clock->minute = c.now;
    TChmura::updateAll(farm->listaChmur);
    ASSERT_EQ(farm->listaChmur.size(), c.stays ? 1u : 0u);
    if (!c.stays) continue;
    EXPECT_EQ(only().stan, TChmura::st_pojawiaSie);
    TChmura::updateAll(farm->listaChmur);
    EXPECT_FLOAT_EQ(only().a, 0.002f);
  }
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
