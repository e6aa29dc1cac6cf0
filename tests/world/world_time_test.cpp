// The game clock: its timer, the order of the checks in its minute, hour, day and month
// steps, the weekdays, the stamp and the date's ranges.
#include <gtest/gtest.h>

#include "world_fixture.h"

namespace {

using worldtest::WorldTest;
using Calls = std::vector<std::string>;

using GameClockTest = WorldTest;

// The steps stop one millisecond short of a due time, expect no change, then add the last one.
// That pins the normal minute at exactly 1500 ms, where a looser step would also pass with a
// slightly shorter interval.
TEST_F(GameClockTest, ARunningClockAddsOneMinuteWhenDueAndNeverCatchesUp) {
  clock->ustawDate(1, 1, 1, 8, 0);
  // A new clock has its first minute due at once.
  clock->update("FARMA");
  EXPECT_EQ(clock->m, 1);
  now += 1499;
  clock->update("FARMA");
  EXPECT_EQ(clock->m, 1);
  now += 1;
  clock->update("FARMA");
  EXPECT_EQ(clock->m, 2);
  // A slow frame brings one minute, not the ten it missed.
  now += 15000;
  // The next due time is counted from this call and not from the minute that was missed: the 1499
  // ms added below still bring nothing. Counting from the old due time would leave a backlog, and
  // each of the next updates would add a minute.
  clock->update("FARMA");
  EXPECT_EQ(clock->m, 3);
  // A new speed counts from the next minute: this one still lasts 1500 ms.
  clock->fastTime();
  now += 1499;
  clock->update("FARMA");
  EXPECT_EQ(clock->m, 3);
  now += 1;
  clock->update("FARMA");
  EXPECT_EQ(clock->m, 4);
  now += 375;
  clock->update("FARMA");
  EXPECT_EQ(clock->m, 5);
  // Stopped, nothing passes; started again, the first minute comes at once.
  clock->stopTime();
  now += 100000;
  clock->update("FARMA");
  EXPECT_EQ(clock->m, 5);
  clock->midTime();
  clock->update("FARMA");
  EXPECT_EQ(clock->m, 6);
  // At this speed a minute lasts 750 ms, half the normal 1500, measured from the minute that the
  // restart has just added.
  now += 749;
  clock->update("FARMA");
  EXPECT_EQ(clock->m, 6);
  now += 1;
  clock->update("FARMA");
  EXPECT_EQ(clock->m, 7);
}

TEST_F(GameClockTest, DueTimesStayExactLongAfterTheMachineStarted) {
  // Past 2^24 ms a float due time is off by up to 128 ms.
  for (int start : {(1 << 24) + 3, (1 << 30) + 1, (1 << 30) + 77}) {
    // In a float, 2^24+1503 would round to 2^24+1504, 1 ms late. 2^30+1501 would become 2^30+1536,
    // 35 ms late, and 2^30+1577 would become the same 2^30+1536, 41 ms early. The starts therefore
    // cover errors in both directions.
    SCOPED_TRACE(start);
    // A fresh clock has no due time left over from the previous start, so its first minute comes
    // at once. Both pointers must move to it, or the global would still name the old clock.
    WorldTime = clock = std::make_shared<worldtest::RecordingClock>();
    // A newly built clock has speed 0 and would stand still without this call.
    clock->normalTime();
    clock->ustawDate(1, 1, 1, 8, 0);
    now = start;
    clock->update("FARMA");
    ASSERT_EQ(clock->m, 1);
    now = start + 1499;
    clock->update("FARMA");
    EXPECT_EQ(clock->m, 1);
    now = start + 1500;
    clock->update("FARMA");
    EXPECT_EQ(clock->m, 2);
  }
}

// One call crosses every boundary at once: 23:59 on 30.12 of year 1 becomes 0:00 on 1.1 of year 2.
// The recorded list shows the nesting: the minute's quests and weddings come first, then the day
// step with the month step inside it, and last the hour's own checks, which already see the new
// date.
TEST_F(GameClockTest, MidnightOfTheYearsLastDayRunsTheDayMonthAndHourStepsInOrder) {
  clock->recordOnly = true;
  // The ages sit on both sides of a threshold. Young goes from 25 to 26 and is the one reported by
  // "dorosly"; Stranger makes the same step but has owner 1 and is not reported; Old goes from 26
  // to 27, past the threshold.
  auto young = pony("Young", 0, "FARMA", 25);
  auto stranger = pony("Stranger", 1, "FARMA", 25);
  auto old = pony("Old", 0, "PARK", 26);
  young->praca = 1;
  old->praca = 4;
  young->bylDzisiajWPracy = 1;
  clock->ustawDate(30, 12, 1, 23, 59);
  clock->powiadomionoDzisiaj = 1;
  const int stamp = clock->liczbaMinut();

  clock->addMinute("FARMA", 1);

  // Two names appear twice for a reason. "questy FARMA" is called once by the minute and once by
  // the hour, and "ciaza " once in the day step, just before "upgradeCiazy", and once at the start
  // of the hour step.
  EXPECT_EQ(take(), (Calls{"questy FARMA", "sluby", "addday", "addmonth", "wylosujDni", "gazeta 0",
                           "dorosly Young", "ciaza ", "upgradeCiazy", "wiek", "ciaza ",
                           "praca FARMA", "konkursy", "choroba FARMA", "pogoda", "odkrycia FARMA",
                           "questy FARMA", "zachcianki"}));
  EXPECT_EQ(clock->day, 1);
  EXPECT_EQ(clock->month, 1);
  EXPECT_EQ(clock->year, 2);
  EXPECT_EQ(clock->g, 0);
  EXPECT_EQ(clock->m, 0);
  // The stamp is the minute plus 60 per hour, 1440 per day, 43200 per month and 518400 per year.
  // Before midnight that is 59 + 1380 + 43200 + 518400 + 518400 = 1081439, and after it 1440 +
  // 43200 + 1036800 = 1081440.
  EXPECT_EQ(clock->liczbaMinut(), stamp + 1);
  EXPECT_EQ(clock->powiadomionoDzisiaj, 0);
  EXPECT_EQ(paper->wydania, 1);
  // Every pony ages, the player's and the strangers'.
  EXPECT_EQ(young->wiek, 26);
  EXPECT_EQ(stranger->wiek, 26);
  EXPECT_EQ(old->wiek, 27);
  // Young worked today, and the record rises from 1 to 2. Old, whose record is 4, keeps it. The
  // worked-today mark is then cleared for the new day.
  EXPECT_EQ(young->praca, 2);
  EXPECT_EQ(old->praca, 4);
  EXPECT_EQ(young->bylDzisiajWPracy, 0);
}

// A row gives the minute before the step, the place, the flag passed to addMinute() and the exact
// calls expected. The order inside a list matters as much as its content, because later checks
// work on what earlier ones have changed.
TEST_F(GameClockTest, EachMinuteRunsItsChecksByPlaceAndFlag) {
  clock->recordOnly = true;
  struct Case {
    const char* name;
    int minute;
    const char* place;
    int flag;
    int warunek;
    Calls calls;
  } cases[] = {
      {"farm minute",
       30,
       "FARMA",
       1,
       0,
       {"questy FARMA", "sluby", "odkrycia FARMA", "zdazenia FARMA", "poletka FARMA"}},
      {"tutorial minute",
       30,
       "FARMA",
       1,
       4,
       {"questy FARMA", "sluby", "odkrycia FARMA", "zdazenia FARMA", "poletka FARMA",
        "tutorial FARMA"}},
      {"word-search minute", 30, "", 0, 4, {"sluby"}},
      // The minute that completes an hour skips the minute's own checks.
      {"farm hour",
       59,
       "FARMA",
       1,
       4,
       {"questy FARMA", "sluby", "ciaza ", "praca FARMA", "konkursy", "choroba FARMA", "pogoda",
        "odkrycia FARMA", "questy FARMA", "zachcianki"}},
      // The word search's hour: wishes, no quests.
      {"word-search hour",
       59,
       "",
       0,
       0,
       {"sluby", "ciaza ", "praca ", "konkursy", "choroba ", "pogoda", "odkrycia ", "zachcianki"}},
      // Asleep: quests per minute only, no wishes.
      {"sleep hour",
       59,
       "SEN",
       1,
       0,
       {"questy SEN", "sluby", "ciaza ", "praca SEN", "konkursy", "choroba SEN", "pogoda",
        "odkrycia SEN"}},
      {"park hour",
       59,
       "PARK",
       1,
       0,
       {"questy PARK", "sluby", "ciaza ", "praca PARK", "konkursy", "choroba PARK", "pogoda",
        "odkrycia PARK", "zachcianki"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // At 9 o'clock even the rows with minute 59 only reach 10:00, so no day or month call can mix
    // into the lists.
    clock->ustawDate(3, 1, 1, 9, c.minute);
    // The rows share one clock, so this is set in each pass; otherwise the tutorial's 4 would
    // carry over into the rows that expect no tutorial call.
    clock->warunek = c.warunek;
    clock->addMinute(c.place, c.flag);
    // take() also empties the record, which is why each row sees its own calls and nothing from
    // the row before.
    EXPECT_EQ(take(), c.calls);
    EXPECT_EQ(clock->m, (c.minute + 1) % 60);
  }
}

TEST_F(GameClockTest, TheGoalIsTestedOnlyWhileTheFarmShowsNoFade) {
  clock->recordOnly = true;
  for (float fade : {0.5f, 0.0f}) {
    SCOPED_TRACE(fade);
    farma->fade = fade;
    // 5000 ms is more than a normal minute, so each pass has a minute due and a list to look at.
    now += 5000;
    clock->update("PARK");
    const Calls calls = take();
    // Calling front() or back() on an empty vector is undefined, so the test stops here if no
    // minute ran.
    ASSERT_FALSE(calls.empty());
    // "scenariusz" comes after the minute's own checks, as the last call of update(). With the
    // farm's fade at 0.5 the minute still runs, but the list ends without it.
    EXPECT_EQ(calls.back() == "scenariusz", fade == 0.0f);
    EXPECT_EQ(calls.front(), "questy PARK");
  }
}

// A month has 30 days, four weeks and two days, so the weekday of its first day moves on by 2
// modulo 7. After seven months the cycle is back at 0, and the eighth pass shows that it closes.
TEST_F(GameClockTest, MonthsStartTwoWeekdaysLaterEachTime) {
  clock->startNewTime();
  std::vector<int> firsts;
  std::vector<std::string> shown;
  clock->ustawDate(30, 1, 1, 9, 5);
  for (int i = 0; i < 8; ++i) {
    // addday() leaves the day at 1, so the day is put back to 30 to make every pass cross a
    // month's end.
    clock->day = 30;
    firsts.push_back(clock->startowyDzienMiesiaca);
    for (int d = 0; d < TWorldTime::kDays; ++d)
      ASSERT_EQ(clock->dzien[d]->nrDnia, (clock->startowyDzienMiesiaca + d) % 7);
    // With the month starting on weekday 0, the 30th is (0 + 29) % 7 = 1, "Tu". The next month
    // starts on 2, so its first day reads "We".
    shown.push_back(clock->Slownie_Dzien());
    clock->addday();
    shown.push_back(clock->Slownie_Dzien());
  }
  EXPECT_EQ(firsts, (std::vector<int>{0, 2, 4, 6, 1, 3, 5, 0}));
  // The 30th of a month and the 1st of the next are neighbouring weekdays.
  EXPECT_EQ(shown[0], "Tu 9:05");
  EXPECT_EQ(shown[1], "We 9:05");
  EXPECT_EQ(shown[2], "Th 9:05");
  EXPECT_EQ(shown[3], "Fr 9:05");
  EXPECT_EQ(clock->year, 1);
  EXPECT_EQ(clock->month, 9);
}

// The weekday is the month's first weekday plus the day less one, modulo 7: with a first weekday
// of 0, day 13 gives 12 % 7 = 5, "Sa". The hour is written without a leading zero, the minute with
// two digits.
TEST_F(GameClockTest, WeekdayAndTimeReadAsTheTopBarShowsThem) {
  struct Case {
    int day, hour, minute;
    const char* text;
  } cases[] = {{1, 9, 5, "Mo 9:05"},
               {1, 18, 0, "Mo 18:00"},
               {7, 0, 59, "Su 0:59"},
               {13, 23, 10, "Sa 23:10"}};
  for (const Case& c : cases) {
    clock->ustawDate(c.day, 1, 1, c.hour, c.minute);
    EXPECT_EQ(clock->Slownie_Dzien(), c.text);
  }
}

TEST_F(GameClockTest, DayBackFromNewYearsDayKeepsTheAges) {
  auto p = pony("Pip", 0, "FARMA", 12);
  clock->ustawDate(1, 1, 2, 10, 0);
  clock->licznikTygodnia = 0;
  const int first = clock->startowyDzienMiesiaca;
  clock->prefday();
  EXPECT_EQ(clock->day, 30);
  EXPECT_EQ(clock->month, 12);
  EXPECT_EQ(clock->year, 1);
  // The week counter runs from 0 to 6, so a step back from 0 wraps to 6 and does not become -1.
  EXPECT_EQ(clock->licznikTygodnia, 6);
  // Going back a month takes 2 from the first weekday; adding 5 modulo 7 is the same step without
  // a negative remainder.
  EXPECT_EQ(clock->startowyDzienMiesiaca, (first + 5) % 7);
  EXPECT_EQ(p->wiek, 12);
  EXPECT_EQ(paper->wydania, 0);
  // And forward again lands on the same day.
  clock->addday();
  EXPECT_EQ(clock->startowyDzienMiesiaca, first);
  EXPECT_EQ(clock->day, 1);
  EXPECT_EQ(clock->year, 2);
}

TEST_F(GameClockTest, AStampGrowsByOneAcrossEveryRollover) {
  clock->recordOnly = true;
  clock->ustawDate(30, 12, 3, 22, 0);
  int stamp = clock->liczbaMinut();
  // 180 minutes from 22:00 cross three full hours. The second of them is also the end of the day,
  // the month and the year, and the last one ends at 1:00 in year 4.
  for (int i = 0; i < 180; ++i) {
    clock->addMinute("", 0);
    ASSERT_EQ(clock->liczbaMinut(), ++stamp) << i;
  }
  EXPECT_EQ(clock->year, 4);
  EXPECT_EQ(clock->g, 1);
}

// Each field is limited on its own, to days 1 to 30, months 1 to 12, years 1 to 4000, hours 0 to
// 23 and minutes 0 to 59. One line is printed for each field changed, in that order, and nothing
// for a date already in range.
TEST_F(GameClockTest, DatesOutsideTheirRangesAreBroughtIntoThemWithALine) {
  struct Case {
    int in[5];
    int out[5];
    const char* printed;
  } cases[] = {
      {{12, 5, 3, 7, 45}, {12, 5, 3, 7, 45}, ""},
      {{0, 13, 0, 24, 60},
       {1, 12, 1, 23, 59},
       "Clock: day 0 out of range, set to 1\nClock: month 13 out of range, set to 12\n"
       "Clock: year 0 out of range, set to 1\nClock: hour 24 out of range, set to 23\n"
       "Clock: minute 60 out of range, set to 59\n"},
      {{31, -2, 9000, -1, -5},
       {30, 1, 4000, 0, 0},
       "Clock: day 31 out of range, set to 30\nClock: month -2 out of range, set to 1\n"
       "Clock: year 9000 out of range, set to 4000\nClock: hour -1 out of range, set to 0\n"
       "Clock: minute -5 out of range, set to 0\n"},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStdout();
    clock->ustawDate(c.in[0], c.in[1], c.in[2], c.in[3], c.in[4]);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.printed);
    EXPECT_EQ(clock->day, c.out[0]);
    EXPECT_EQ(clock->month, c.out[1]);
    EXPECT_EQ(clock->year, c.out[2]);
    EXPECT_EQ(clock->g, c.out[3]);
    EXPECT_EQ(clock->m, c.out[4]);
  }
  // The last minute of the last year still has a stamp of its own.
  clock->ustawDate(30, 12, TWorldTime::kLastYear, 23, 59);
  // The sum here is 2074163039, still below the 32-bit limit of 2147483647. Had it wrapped, the
  // later minute would get the smaller stamp and the comparison would fail.
  EXPECT_GT(clock->liczbaMinut(), clock->przeliczNaMinuty(30, 12, TWorldTime::kLastYear, 23, 58));
}

// The minute sum is defined for any five whole numbers: it wraps at 32 bits, as the game's
// stamps do.
TEST_F(GameClockTest, TheMinuteSumWrapsAtThirtyTwoBitsForAnyDate) {
  struct Case {
    int day, month, year, hour, minute;
  } cases[] = {{1, 1, 1, 8, 0},
               {30, 12, TWorldTime::kLastYear, 23, 59},
               {1, 1, 5000, 8, 0},
               {1, 1, 1, 8, INT_MAX},
               {INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
               {INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN},
               {-1, 13, INT_MIN, 0, -10}};
  for (const Case& c : cases) {
    // The LL factors make the sum 64 bits wide, since a plain int product would overflow, which is
    // undefined. For year 5000 it gives 2592045120, and the cast below brings that to -1702922176.
    const long long wide =
        c.minute + 60LL * c.hour + 1440LL * c.day + 43200LL * c.month + 518400LL * c.year;
    const int expected = static_cast<int>(static_cast<std::uint32_t>(wide));
    EXPECT_EQ(clock->przeliczNaMinuty(c.day, c.month, c.year, c.hour, c.minute), expected)
        << c.day << " " << c.month << " " << c.year << " " << c.hour << " " << c.minute;
  }
}

TEST_F(GameClockTest, MinutesAndHoursSetTooHighStillRollOver) {
  // Fields written directly (an older save) roll over instead of counting on for ever.
  clock->recordOnly = true;
  clock->ustawDate(5, 1, 1, 10, 0);
  clock->m = 75;
  clock->addMinute("", 0);
  // The surplus is dropped and not carried: 75 becomes minute 0 of the next hour, not 11:16. In
  // the same way hour 30 below becomes hour 0 of the next day.
  EXPECT_EQ(clock->m, 0);
  EXPECT_EQ(clock->g, 11);
  clock->g = 30;
  clock->m = 59;
  clock->addMinute("", 0);
  EXPECT_EQ(clock->g, 0);
  EXPECT_EQ(clock->day, 6);
  // Today's calendar day is read inside the month whatever the day field holds.
  clock->day = 0;
  clock->sprawdzKonkursy();
  EXPECT_EQ(&clock->dzisiaj(), clock->dzien[0].get());
  clock->day = 45;
  EXPECT_EQ(&clock->dzisiaj(), clock->dzien[29].get());
}

TEST_F(GameClockTest, SetUpReadsTheWeekdaysRunsAtNormalSpeedAndDrawsACalendar) {
  // A plain TWorldTime is used here because the setup under test must really run, with no
  // recording in between.
  auto fresh = std::make_shared<TWorldTime>();
  EXPECT_EQ(fresh->licznikCzasu, 0);
  fresh->setup();
  EXPECT_EQ(fresh->dni[0], "Mo");
  EXPECT_EQ(fresh->dni[6], "Su");
  EXPECT_EQ(fresh->licznikCzasu, 1.0f);
  int contests = 0;
  for (const auto& d : fresh->dzien) contests += d->rodzajKonkursu != 0;
  // The places and kinds of the contests may differ from one draw to the next, but 12 of the
  // month's 30 days hold one.
  EXPECT_EQ(contests, 12);
}

// Every field gets a value other than 0 first, so a 0 afterwards can only come from the reset. The
// date, the time and the week counter must come through unchanged.
TEST_F(GameClockTest, ANewCalendarForgetsTheWeddingsAndKeepsTheDate) {
  clock->ustawDate(14, 3, 2, 11, 12);
  clock->startowyDzienMiesiaca = 4;
  clock->krokTutoriala = 7;
  clock->czasTutoriala = 99;
  clock->powiadomionoDzisiaj = 1;
  clock->licznikTygodnia = 3;
  listaSlubow.push_back(std::make_shared<TSlub>());
  clock->startNewTime();
  EXPECT_TRUE(listaSlubow.empty());
  EXPECT_EQ(clock->startowyDzienMiesiaca, 0);
  EXPECT_EQ(clock->krokTutoriala, 0);
  EXPECT_EQ(clock->czasTutoriala, 0);
  EXPECT_EQ(clock->powiadomionoDzisiaj, 0);
  EXPECT_EQ(clock->licznikTygodnia, 3);
  EXPECT_EQ(clock->day, 14);
  EXPECT_EQ(clock->g, 11);
  for (int i = 0; i < TWorldTime::kDays; ++i) EXPECT_EQ(clock->dzien[i]->nrDnia, i % 7);
}

}  // namespace
