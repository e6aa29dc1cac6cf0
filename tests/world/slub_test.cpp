// Weddings: the nearest free Saturday, the calendar's wedding days, the start at 16:01
// and the lookup by date.
#include <gtest/gtest.h>

#include "platform/app.h"
#include "world_fixture.h"

namespace {

using worldtest::WorldTest;

class WeddingTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    a = pony("Ann", 0, "FARMA");
    b = pony("Bob", 0, "FARMA");
    plat::setMessageBoxHandler(
        [](const std::string& text, bool) { ADD_FAILURE() << "message box: " << text; });
  }
  void TearDown() override {
    plat::setMessageBoxHandler(nullptr);
    WorldTest::TearDown();
  }
  // A month whose first day is weekday `first`, today being `day`.
  void month(int first, int day) {
    clock->startowyDzienMiesiaca = first;
    for (int i = 0; i < TWorldTime::kDays; ++i) clock->dzien[i]->nrDnia = (first + i) % 7;
    clock->ustawDate(day, 1, 1, 9, 0);
  }
  std::shared_ptr<TSlub> plan() {
    testing::internal::CaptureStdout();
    clock->slub(a, b, {}, 1, 2, 3);
    testing::internal::GetCapturedStdout();
    return listaSlubow.back();
  }
  std::shared_ptr<TKucyk> a, b;
};

TEST_F(WeddingTest, AWeddingGoesToTheNextFreeSaturdayOfTheMonthAtFour) {
  month(0, 6);
  clock->dzien[12]->rodzajKonkursu = 2;
  clock->dzien[12]->godzinaK = 11;
  auto guest = pony("Cid", 1, "PARK");
  std::list<std::shared_ptr<TKucyk>> guests = {guest, nullptr, a};
  testing::internal::CaptureStdout();
  clock->slub(a, b, guests, 3, 1, 2);
  testing::internal::GetCapturedStdout();
  guests.clear();

  ASSERT_EQ(listaSlubow.size(), 1u);
  const TSlub& w = *listaSlubow.front();
  // Saturdays are indices 5, 12, 19 and 26; today (day 6, index 5) is never chosen.
  EXPECT_EQ(w.dataSlubu.day, 12);
  EXPECT_EQ(w.dataSlubu.pomoc, 12);
  EXPECT_EQ(w.dataSlubu.month, 1);
  EXPECT_EQ(w.dataSlubu.year, 1);
  EXPECT_EQ(w.dataSlubu.g, 16);
  EXPECT_EQ(w.dataSlubu.m, 0);
  EXPECT_EQ(w.kuc1, a);
  EXPECT_EQ(w.kuc2, b);
  EXPECT_EQ(w.jedzenie, 3);
  EXPECT_EQ(w.miejsce, 1);
  EXPECT_EQ(w.muza, 2);
  EXPECT_EQ(w.zaliczony, 0);
  EXPECT_EQ(w.listaZaproszonych, (std::list<std::shared_ptr<TKucyk>>{guest, a}));
  // The wedding replaces the day's race.
  const TDzien& d = *clock->dzien[12];
  EXPECT_EQ(d.rodzajKonkursu, 3);
  EXPECT_EQ(d.godzinaK, 16);
  EXPECT_EQ(d.kuc1, a);
  EXPECT_EQ(d.kuc2, b);
  testing::internal::CaptureStdout();
  EXPECT_EQ(clock->getSlubByDay(13), listaSlubow.front());
  EXPECT_EQ(clock->getSlubByDay(12), nullptr);
  testing::internal::GetCapturedStdout();
}

TEST_F(WeddingTest, TwoWeddingsOfOneDayTakeTwoSaturdays) {
  month(2, 1);
  auto first = plan();
  auto second = plan();
  // Saturdays are indices 3 and 10: days 4 and 11, stored as 5 and 12.
  EXPECT_EQ(first->dataSlubu.day, 5);
  EXPECT_EQ(second->dataSlubu.day, 12);
  EXPECT_EQ(clock->dzien[3]->rodzajKonkursu, 3);
  EXPECT_EQ(clock->dzien[10]->rodzajKonkursu, 3);
  testing::internal::CaptureStdout();
  EXPECT_EQ(clock->getSlubByDay(4), first);
  EXPECT_EQ(clock->getSlubByDay(11), second);
  testing::internal::GetCapturedStdout();
}

TEST_F(WeddingTest, AfterTheLastSaturdayTheWeddingWaitsForTheNextMonth) {
  month(0, 27);
  auto w = plan();
  EXPECT_EQ(w->dataSlubu.day, -1);
  EXPECT_EQ(w->dataSlubu.month, -1);
  EXPECT_EQ(w->dataSlubu.year, -1);
  for (const auto& d : clock->dzien) EXPECT_NE(d->rodzajKonkursu, 3);
  clock->ustawDate(30, 1, 1, 9, 0);
  testing::internal::CaptureStdout();
  clock->addday();
  testing::internal::GetCapturedStdout();
  // The new month starts on weekday 2: its first Saturday from index 1 on is index 3.
  ASSERT_EQ(clock->startowyDzienMiesiaca, 2);
  EXPECT_EQ(w->dataSlubu.day, 5);
  EXPECT_EQ(w->dataSlubu.month, 2);
  EXPECT_EQ(clock->dzien[3]->rodzajKonkursu, 3);
  EXPECT_EQ(clock->dzien[3]->kuc1, a);
}

TEST_F(WeddingTest, TheFarmFadesToTheWeddingFromOneMinutePastFourUntilItIsHeld) {
  month(0, 1);
  auto w = plan();
  ASSERT_EQ(w->dataSlubu.day, 5);
  clock->ustawDate(6, 1, 1, 15, 58);
  struct Step {
    int target;
    float dFade;
  } steps[] = {{0, 0}, {0, 0}, {4, 1}};  // 15:59, 16:00, 16:01
  testing::internal::CaptureStdout();
  for (const Step& s : steps) {
    clock->addMinute("FARMA", 1);
    EXPECT_EQ(farma->celPoFade, s.target) << clock->g << ":" << clock->m;
    EXPECT_EQ(farma->dFade, s.dFade);
  }
  // Held, it is not started again.
  farma->celPoFade = 0;
  farma->dFade = 0;
  w->zaliczony = 1;
  clock->addMinute("FARMA", 1);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(farma->celPoFade, 0);
  EXPECT_EQ(farma->dFade, 0);
}

// A game menu sent the game to the main menu in the minute the wedding falls due (the park's
// or the party's with target 514, the farm's with 0): the way out stands, and the wedding
// waits for the game's next start. A farm at rest with target 0 fades to the wedding.
TEST_F(WeddingTest, AWayOutToTheMainMenuIsNotTurnedIntoTheWedding) {
  struct Case {
    const char* place;
    int target;
    float dFade;
    int after;
  } cases[] = {{"WESELE", 514, 1, 514}, {"FARMA", 0, 1, 0}, {"FARMA", 0, 0, 4}};
  month(0, 1);
  auto w = plan();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.place) + " " + std::to_string(c.target) + "/" +
                 std::to_string(c.dFade));
    clock->ustawDate(6, 1, 1, 16, 0);
    farma->celPoFade = c.target;
    farma->dFade = c.dFade;
    testing::internal::CaptureStdout();
    clock->addMinute(c.place, 1);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(farma->celPoFade, c.after);
    EXPECT_FLOAT_EQ(farma->dFade, 1);
    EXPECT_EQ(w->zaliczony, 0);
  }
}

TEST_F(WeddingTest, TheLookupPrintsEachWeddingItPassesAndStopsAtTheMatch) {
  month(0, 1);
  testing::internal::CaptureStdout();
  EXPECT_EQ(TSlub::getByData(6, 1, 1), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "DZIEN : 6\n");

  for (int day : {12, 5, 19}) {
    auto w = std::make_shared<TSlub>();
    w->dataSlubu.day = day;
    w->dataSlubu.month = 1;
    w->dataSlubu.year = 1;
    listaSlubow.push_back(w);
  }
  testing::internal::CaptureStdout();
  EXPECT_EQ(TSlub::getByData(6, 1, 1), *std::next(listaSlubow.begin()));
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "DZIEN : 6\nSZUKANY SLUB : 12 - 5 sl.dataSlubu.month : 1 - 1\n"
            "SZUKANY SLUB : 5 - 5 sl.dataSlubu.month : 1 - 1\n");
  // Another year of the same month is another wedding.
  testing::internal::CaptureStdout();
  EXPECT_EQ(TSlub::getByData(6, 1, 2), nullptr);
  testing::internal::GetCapturedStdout();
}

TEST_F(WeddingTest, NoWeddingTodayIsReportedAsNoneAndTheGameGoesOn) {
  month(0, 9);
  testing::internal::CaptureStdout();
  EXPECT_EQ(clock->getSlub(), nullptr);
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_NE(printed.find("No wedding planned for 9/1/1\n"), std::string::npos) << printed;
  auto w = plan();
  clock->ustawDate(13, 1, 1, 16, 5);
  testing::internal::CaptureStdout();
  EXPECT_EQ(clock->getSlub(), w);
  testing::internal::GetCapturedStdout();
}

TEST_F(WeddingTest, ADateOutsideTheMonthMarksNoDay) {
  month(3, 1);
  for (int day : {2, 40, -5}) {
    auto w = std::make_shared<TSlub>();
    w->kuc1 = a;
    w->dataSlubu.day = day;
    w->dataSlubu.month = 1;
    w->dataSlubu.year = 1;
    listaSlubow.push_back(w);
  }
  clock->sprawdzDni();
  int marked = 0;
  for (const auto& d : clock->dzien) marked += d->rodzajKonkursu == 3;
  // In a month starting on weekday 3 stored day 2 is index -1; 40 and -5 lie outside too.
  EXPECT_EQ(marked, 0);
  listaSlubow.front()->dataSlubu.day = 7;
  clock->sprawdzDni();
  EXPECT_EQ(clock->dzien[4]->rodzajKonkursu, 3);
}

}  // namespace
