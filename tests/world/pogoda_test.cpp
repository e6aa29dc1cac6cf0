// The clock's weather and illness checks: rain and clouds at the paper's forecast hours,
// and the month's illness on its day and hour for a healthy, awake pony at home.
#include <gtest/gtest.h>

#include "park/park.h"
#include "world/deszcz.h"
#include "world_fixture.h"

namespace {

using worldtest::WorldTest;

std::vector<std::string> weather;

class RecordingRain : public TDeszcz {
 public:
  // Minutes go into the shared list, where they are compared exactly. The density is kept apart
  // because tests can only check its range. The real rain still starts, with its effect on the
  // ponies.
  int Create(int minutes, int density) override {
    weather.push_back("rain " + std::to_string(minutes));
    densities.push_back(density);
    return TDeszcz::Create(minutes, density);
  }
  std::vector<int> densities;
};

class CloudyFarm : public TFarma {
 public:
  // The real clouds are not called, only noted; the same goes for the park.
  int zachmurzenie() override {
    weather.push_back("farm clouds");
    return 0;
  }
};

class CloudyPark : public TPark {
 public:
  int zachmurzenie() override {
    weather.push_back("park clouds");
    return 0;
  }
};

class WeatherTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    clock->live = true;
    weather.clear();
    rain = std::make_shared<RecordingRain>();
    Deszcz = rain;
    farma = std::make_shared<CloudyFarm>();
    park = std::make_shared<CloudyPark>();
    // No illness this month unless a test sets one.
    clock->choroba = -1;
  }
  void TearDown() override {
    Deszcz.reset();
    park.reset();
    WorldTest::TearDown();
  }
  // One hour step from the hour before.
  void hourStep(int hour) {
    // Hour 10 starts from 9:59 and the one minute added makes it 10:00. Hour 0 starts from 23:59,
    // so that step also moves on to the next day.
    clock->ustawDate(clock->day, clock->month, clock->year, hour == 0 ? 23 : hour - 1, 59);
    clock->addMinute("SEN", 0);
    ASSERT_EQ(clock->g, hour);
  }

  std::shared_ptr<RecordingRain> rain;
};

TEST_F(WeatherTest, RainAndCloudsComeAtTheirForecastHoursOnly) {
  auto own = pony("Own", 0, "SZPITAL");
  own->Cechy[4] = 30;
  paper->czyDeszcz = 1;
  paper->godzinaDeszczu = 10;
  paper->czasTrwania = 90;
  paper->czyChmurka = 1;
  paper->godzinaChmur = 10;
  // Starting at 1 keeps the whole run within one day, as hour 0 would cross midnight.
  for (int hour = 1; hour < 24; ++hour) hourStep(hour);
  // Both at the same hour step, rain first, the farm's clouds before the park's.
  EXPECT_EQ(weather, (std::vector<std::string>{"rain 90", "farm clouds", "park clouds"}));
  ASSERT_EQ(rain->densities.size(), 1u);
  // The density varies from run to run, so only its limits are checked, both included.
  EXPECT_GE(rain->densities[0], 150);
  EXPECT_LE(rain->densities[0], 300);
  EXPECT_FLOAT_EQ(own->Cechy[4], 5);
}

// Both forecasts are switched on, so the hour alone holds them back: the steps reach 1 to 23 and
// none equals 24.
TEST_F(WeatherTest, AForecastForHourTwentyFourNeverComes) {
  paper->czyDeszcz = 1;
  paper->godzinaDeszczu = 24;
  paper->czyChmurka = 1;
  paper->godzinaChmur = 24;
  for (int hour = 1; hour < 24; ++hour) hourStep(hour);
  EXPECT_TRUE(weather.empty());
}

TEST_F(WeatherTest, NoForecastNoWeather) {
  // The hours match the step below, which leaves the two zero flags as the only reason for no
  // weather.
  paper->czyDeszcz = 0;
  paper->godzinaDeszczu = 10;
  paper->czyChmurka = 0;
  paper->godzinaChmur = 10;
  hourStep(10);
  EXPECT_TRUE(weather.empty());
}

// Every row from "in hospital" on differs from the first in one condition, so a failure points at
// the check that broke.
TEST_F(WeatherTest, TheMonthsIllnessTakesOnlyAHealthyAwakePonyAtHome) {
  struct Case {
    const char* name;
    const char* place;
    int zdrowie;
    const char* akcja2;
    int day, hour;
    bool ill;
  } cases[] = {
      {"on the farm", "FARMA", 0, "noaction", 5, 14, true},
      {"in the park", "PARK", 0, "noaction", 5, 14, true},
      {"in hospital", "SZPITAL", 0, "noaction", 5, 14, false},
      {"already ill", "FARMA", 2, "noaction", 5, 14, false},
      {"asleep", "FARMA", 0, "spi", 5, 14, false},
      {"another hour", "FARMA", 0, "noaction", 5, 13, false},
      {"another day", "FARMA", 0, "noaction", 6, 14, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    wyczyscKucyki();
    auto k = pony("Bella", 0, c.place);
    k->zdrowie = c.zdrowie;
    k->akcja2 = c.akcja2;
    clock->choroba = 5;
    clock->godzinaChoroby = 14;
    clock->ustawDate(c.day, 3, 1, c.hour - 1, 59);
    // Dropped on purpose: calls made while setting up must not count as the illness notice.
    take();
    clock->addMinute("WESELE", 0);
    const auto calls = take();
    const bool noticed =
        std::find_if(calls.begin(), calls.end(), [](const std::string& s) {
          // rfind from position 0 can match only at the start, so this asks whether the call
          // begins with "chory".
          return s.rfind("chory", 0) == 0;
        }) != calls.end();
    EXPECT_EQ(noticed, c.ill);
    if (c.ill) {
      EXPECT_GE(k->zdrowie, 3);
      EXPECT_LE(k->zdrowie, 4);
      // Once it has struck, the illness is spent: -1 matches no day, so it cannot come twice.
      EXPECT_EQ(clock->choroba, -1);
    } else {
      EXPECT_EQ(k->zdrowie, c.zdrowie);
      EXPECT_EQ(clock->choroba, 5) << "a missed pick loses the month's illness";
    }
  }
}

TEST_F(WeatherTest, NoPonyOfThePlayerNoIllness) {
  pony("Stranger", 1, "FARMA");
  clock->choroba = 5;
  clock->godzinaChoroby = 14;
  clock->ustawDate(5, 3, 1, 13, 59);
  clock->addMinute("FARMA", 0);
  EXPECT_EQ(clock->choroba, 5);
  EXPECT_EQ(listaKucykow.front()->zdrowie, 0);
}

}  // namespace
