// The month's lottery of contests, shows and the illness day; the contest window at the
// contest's hour and the park's notice ten minutes before.
#include "world/konkursy.h"

#include <gtest/gtest.h>

#include <set>

#include "town/teatr.h"
#include "world_fixture.h"

namespace {

using worldtest::WorldTest;

// The tests set up the month's days, run the monthly draw or move the clock by single minutes, and
// then look at the days, the contest windows opened or the calls recorded. Days are stored from
// index 0, so day 3 is `dzien[2]`. The event kind decides what a day holds: 0 is a plain day, 1
// beauty, 2 a race, 3 a wedding and 4 memory cards. The show lists are shared by all tests, so the
// fixture fills them before each one and empties them after it.
class CalendarTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Categories of 3, 4, 5 and 6 shows.
    int n = 3;
    // The four sizes differ, so a show number drawn from the wrong category's range can be
    // noticed: category c allows 1 to 3 + c.
    for (auto* list : {&spektakleRodzinne, &sztukiTeatralne, &komedie, &dramaty}) {
      list->clear();
      for (int i = 1; i <= n; ++i) list->push_back(std::make_shared<TSpektakl>());
      ++n;
    }
  }
  void TearDown() override {
    for (auto* list : {&spektakleRodzinne, &sztukiTeatralne, &komedie, &dramaty}) list->clear();
    WorldTest::TearDown();
  }
  // Today (day 3) holds the given event at the given hour.
  void today(int kind, int hour) {
    // The clearing comes first so that no event from an earlier case stays on another day.
    clock->oczyscDni();
    clock->dzien[2]->rodzajKonkursu = kind;
    clock->dzien[2]->godzinaK = hour;
  }
};

TEST_F(CalendarTest, EveryBlockOfTheMonthHoldsThreeDifferentContestsOnItsFirstFiveDays) {
  std::set<int> beautyThird, raceFirst, cardsFirst;
  int noIllness = 0;
  for (int run = 0; run < 1000; ++run) {
    // The draw leaves this field alone in a month without illness, so it is set to -1 beforehand;
    // otherwise the value of the previous run would be counted again.
    clock->choroba = -1;
    clock->wylosujDni();
    for (int b = 0; b < 4; ++b) {
      std::multiset<int> kinds;
      // Block 1 covers indexes 7 to 11, which are days 8 to 12. The multiset ignores the order, so
      // the contests may fall on any three of the five days.
      for (int i = 7 * b; i <= 7 * b + 4; ++i) kinds.insert(clock->dzien[i]->rodzajKonkursu);
      ASSERT_EQ(kinds, (std::multiset<int>{0, 0, 1, 2, 4})) << "run " << run << " block " << b;
    }
    // The last two days of each block and the two days after the fourth block stay free.
    for (int i : {5, 6, 12, 13, 19, 20, 26, 27, 28, 29})
      ASSERT_EQ(clock->dzien[i]->rodzajKonkursu, 0) << i;
    for (int i = 0; i < TWorldTime::kDays; ++i) {
      const TDzien& d = *clock->dzien[i];
      ASSERT_EQ(d.odbyloSie, 0);
      // Each run of three days shares its four shows, all ids of their category.
      ASSERT_EQ(d.spektakl, clock->dzien[i - i % 3]->spektakl) << i;
      for (int c = 0; c < 4; ++c) {
        ASSERT_GE(d.spektakl[c], 1);
        ASSERT_LE(d.spektakl[c], 3 + c);
      }
      // The hour and prizes mean something only on a day with an event, so plain days are not
      // checked.
      if (d.rodzajKonkursu == 0) continue;
      ASSERT_GE(d.godzinaK, 10);
      ASSERT_LE(d.godzinaK, 19);
      // Whole-number division: a first prize of 150 gives 75 and 37, and 450 gives 225 and 112.
      ASSERT_EQ(d.nagroda[1], d.nagroda[0] / 2);
      ASSERT_EQ(d.nagroda[2], d.nagroda[0] / 4);
      if (d.rodzajKonkursu == 1) beautyThird.insert(d.nagroda[2]);
      if (d.rodzajKonkursu == 2) raceFirst.insert(d.nagroda[0]);
      if (d.rodzajKonkursu == 4) cardsFirst.insert(d.nagroda[0]);
    }
    ASSERT_GE(clock->godzinaChoroby, 8);
    ASSERT_LE(clock->godzinaChoroby, 20);
    if (clock->choroba == -1) {
      ++noIllness;
    } else {
      ASSERT_GE(clock->choroba, 0);
      ASSERT_LE(clock->choroba, 29);
    }
  }
  // Each kind comes four times a month, so 4000 draws must show every allowed prize and no other.
  // The beauty thirds belong to first prizes of 150, 300, 450 and 600.
  EXPECT_EQ(beautyThird, (std::set<int>{37, 75, 112, 150}));
  EXPECT_EQ(raceFirst, (std::set<int>{600, 800, 1000, 1200}));
  EXPECT_EQ(cardsFirst, (std::set<int>{200, 400}));
  // One month in three draws no illness.
  EXPECT_GT(noIllness, 280);
  EXPECT_LT(noIllness, 390);
}

TEST_F(CalendarTest, TheFirstScenarioOpensEveryMonthWithACardContestAtSeven) {
  // The same seed before each draw makes two calendars comparable. Each day is packed into one
  // number: a card contest at 19 gives 4 * 100 + 19 = 419.
  auto drawWith = [this](const std::string& file) {
    clock->scenariuszFileName = file;
    plat::seedRandom(77);
    clock->wylosujDni();
    std::vector<int> kinds;
    for (const auto& d : clock->dzien) kinds.push_back(d->rodzajKonkursu * 100 + d->godzinaK);
    return kinds;
  };
  const auto plain = drawWith("");
  // The scenario is recognised by its exact file name, so a capital S gives the ordinary calendar.
  EXPECT_EQ(drawWith("Singielka.tsc"), plain);
  for (int run = 0; run < 200; ++run) {
    clock->scenariuszFileName = "singielka.tsc";
    clock->wylosujDni();
    const TDzien& first = *clock->dzien[0];
    ASSERT_EQ(first.rodzajKonkursu, 4);
    ASSERT_EQ(first.godzinaK, 19);
    // These first prizes differ from the 200 and 400 of an ordinary card contest.
    ASSERT_TRUE(std::set<int>({150, 300, 450, 600}).count(first.nagroda[0])) << first.nagroda[0];
    ASSERT_EQ(first.nagroda[2], first.nagroda[0] / 4);
  }
}

// Clearing only sets the kind to 0. Hour, prizes and pony keep their old values, so code that
// reads a day must look at the kind first.
TEST_F(CalendarTest, ClearingTheDaysResetsOnlyTheirEvents) {
  clock->wylosujDni();
  auto& d = *clock->dzien[9];
  d.rodzajKonkursu = 2;
  d.godzinaK = 12;
  d.nagroda = {800, 400, 200};
  d.kuc1 = pony("A", 0, "FARMA");
  clock->oczyscDni();
  EXPECT_EQ(d.rodzajKonkursu, 0);
  EXPECT_EQ(d.godzinaK, 12);
  EXPECT_EQ(d.nagroda[0], 800);
  EXPECT_TRUE(d.kuc1);
}

// The clock goes from 13:58 to 14:01 in three steps, and the list must hold exactly one entry or
// none, so a window that opens early, late or twice fails. The guest stands on the farm in every
// case and must not count as a pony of the player.
TEST_F(CalendarTest, TheContestWindowOpensAtTheFullHourWhenAPonyOfThePlayerIsHome) {
  struct Case {
    const char* name;
    int kind;
    int hour;
    const char* ownPlace;
    std::vector<int> opened;
  } cases[] = {
      {"beauty contest, pony home", 1, 14, "FARMA", {1}},
      {"race", 2, 14, "FARMA", {2}},
      {"memory cards", 4, 14, "FARMA", {4}},
      {"all in the park", 1, 14, "PARK", {}},
      {"at work", 1, 14, "PRACA", {}},
      {"another hour", 1, 15, "FARMA", {}},
      {"wedding day", 3, 14, "FARMA", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    wyczyscKucyki();
    pony("Own", 0, c.ownPlace);
    pony("Guest", 1, "FARMA");
    today(c.kind, c.hour);
    contests->kinds.clear();
    clock->ustawDate(3, 1, 1, 13, 58);
    clock->addMinute("FARMA", 1);  // 13:59
    clock->addMinute("FARMA", 1);  // 14:00
    clock->addMinute("FARMA", 1);  // 14:01
    EXPECT_EQ(contests->kinds, c.opened);
  }
}

// `minute` is counted from 13:00 and names the minute before the step. 49 starts at 13:49 and
// steps to 13:50; 49 - 4 * 60 = -191 gives 780 - 191 = 589, which is 9:49, ten minutes before a
// race at ten after the step.
TEST_F(CalendarTest, TheParkAnnouncesAContestTenMinutesAhead) {
  clock->recordOnly = true;
  struct Case {
    const char* name;
    int kind;
    int hour;
    int minute;
    const char* place;
    bool notice;
  } cases[] = {
      {"13:50 in the park", 1, 14, 49, "PARK", true},
      {"13:50 on the farm", 1, 14, 49, "FARMA", false},
      {"13:51 in the park", 1, 14, 50, "PARK", false},
      {"12:50 in the park", 1, 14, 49 - 60, "PARK", false},
      {"race at ten", 2, 10, 49 - 4 * 60, "PARK", true},
      {"wedding", 3, 14, 49, "PARK", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    today(c.kind, c.hour);
    const int at = 13 * 60 + c.minute;
    clock->ustawDate(3, 1, 1, at / 60, at % 60);
    // Takes away the calls recorded so far, so that the next `take` holds only those of this one
    // minute.
    take();
    testing::internal::CaptureStdout();
    clock->addMinute(c.place, 1);
    const std::string printed = testing::internal::GetCapturedStdout();
    const auto calls = take();
    const bool noticed = std::find(calls.begin(), calls.end(), "infoOKonkursie") != calls.end();
    EXPECT_EQ(noticed, c.notice);
    EXPECT_EQ(printed.find("TRUE\n") != std::string::npos,
              c.notice && std::string(c.place) == "PARK")
        << printed;
  }
}

// Weddings and plain days have no notice, so their text is empty.
TEST_F(CalendarTest, EachContestHasItsOwnNotice) {
  const std::string beauty = zapowiedzKonkursu(1);
  EXPECT_NE(beauty.find("beauty"), std::string::npos);
  EXPECT_NE(zapowiedzKonkursu(2).find("races"), std::string::npos);
  EXPECT_NE(zapowiedzKonkursu(4).find("memory"), std::string::npos);
  EXPECT_EQ(zapowiedzKonkursu(3), "");
  EXPECT_EQ(zapowiedzKonkursu(0), "");
}

}  // namespace
