// Work shifts on the clock: ponies back from work are paid after their notice, their
// record rises and brings promotion offers; 16:00 warns or dismisses the ponies that
// skipped work and credits the jobless; an ill pony comes back worn out.
#include <gtest/gtest.h>

#include "world/info_pracy.h"
#include "world_fixture.h"

namespace {

using worldtest::WorldTest;

// Sends ponies to work by hand and lets the clock bring them home, either through sprawdzPrace
// directly or by running minutes up to an hour step. What happened is read from the clock's
// notices, the player's cash and the pony's own fields. The thread through all the tests is
// `praca`, the work record: shifts raise it, skipped days lower it, and its height decides between
// a warning, a dismissal and a promotion offer.
class WorkShiftTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    clock->live = true;
    KasaGracza = std::make_shared<TKasa>();
    // The watcher holds `this`, so TearDown must clear it before the fixture is destroyed.
    TKasa::soundWatcher = [this](int slot) { cashSounds.push_back(slot); };
    // One career of three levels.
    listaZawodow.clear();
    // Ids 11 to 13 in tree 2, paying 100, 200 and 300, so the pay alone shows which level was
    // used.
    for (int level = 1; level <= 3; ++level) {
      auto z = std::make_shared<TZawod>();
      z->id = 10 + level;
      z->nrDrzewa = 2;
      z->stopien = level;
      z->pensja = 100 * level;
      z->czasPracy = 480;
      listaZawodow.push_back(z);
    }
  }
  void TearDown() override {
    TKasa::soundWatcher = nullptr;
    KasaGracza.reset();
    listaZawodow.clear();
    WorldTest::TearDown();
  }

  // `level` must be 1 to 3, the levels made in SetUp. The record starts at 4, the value from which
  // the tests below count.
  std::shared_ptr<TKucyk> worker(const std::string& name, int level = 1) {
    auto k = pony(name, 0, "FARMA");
    k->zawod = TZawod::getByStopien(2, level);
    k->pracuje = 1;
    k->praca = 4;
    return k;
  }
  // Sends the pony to work now for the job's length, as the town map does.
  void sendToWork(const std::shared_ptr<TKucyk>& k, int minutes = 480) {
    k->lokalizacja = "PRACA";
    // The stamp counts clock minutes: 9:20 plus 480 is 17:20. With 0 minutes the pony is due at
    // once, for tests that call sprawdzPrace themselves.
    k->czasPowrotu = clock->liczbaMinut() + minutes;
  }
  // Runs the clock minute by minute up to that hour and minute of the same day.
  void runTo(int hour, int minute) {
    while (clock->g != hour || clock->m != minute) clock->addMinute("SEN", 0);
  }
  std::vector<int> kinds() const {
    std::vector<int> out;
    for (const auto& n : clock->notices) out.push_back(n.kind);
    return out;
  }

  std::vector<int> cashSounds;
};

TEST_F(WorkShiftTest, AShiftEndsAtTheFirstHourStepAtOrPastItsStamp) {
  clock->ustawDate(3, 1, 1, 9, 20);
  auto k = worker("Bella");
  sendToWork(k);
  // Stops one minute short of the hour step: the stamp passed at 17:20, yet nothing may have
  // happened.
  runTo(17, 59);
  EXPECT_EQ(k->lokalizacja, "PRACA") << "17:20 is no hour step";
  EXPECT_TRUE(clock->notices.empty());
  runTo(18, 0);
  EXPECT_EQ(k->lokalizacja, "FARMA");
  ASSERT_EQ(kinds(), std::vector<int>{TInfoPracy::kPowrot});
  // The return notice carries the place handed to addMinute, unlike the warnings at 16:00, whose
  // place is empty.
  EXPECT_EQ(clock->notices[0].place, "SEN");
  EXPECT_EQ(k->bylDzisiajWPracy, 1);

  // A stamp equal to the hour step's comes back at that step.
  clock->notices.clear();
  auto exact = worker("Exact");
  sendToWork(exact, 60);
  runTo(19, 0);
  EXPECT_EQ(exact->lokalizacja, "FARMA");
  EXPECT_EQ(kinds(), std::vector<int>{TInfoPracy::kPowrot});
}

TEST_F(WorkShiftTest, TheReturnNoticeComesBeforeThePayAndTheRecordRises) {
  KasaGracza->cash = 50;
  auto k = worker("Bella", 2);
  sendToWork(k, 0);
  // Set so that the test can see the returning shift cancel a fade under way.
  farma->dFade = 1;
  clock->sprawdzPrace("FARMA");
  ASSERT_EQ(clock->notices.size(), 1u);
  // The notice keeps the cash as it stood when it opened, 50. The 200 for level 2 follows, which
  // makes 250.
  EXPECT_EQ(clock->notices[0].cash, 50) << "paid while the notice was open";
  EXPECT_EQ(KasaGracza->cash, 250);
  EXPECT_EQ(cashSounds, std::vector<int>{TKasa::kIncomeSound});
  EXPECT_EQ(k->zarobionePieniadze, 200);
  EXPECT_EQ(k->praca, 5);
  EXPECT_FLOAT_EQ(farma->dFade, 0);
}

// A skipped day costs one point. From 4 to 3 and from 3 to 2 brings a warning, from 2 to 1 the
// dismissal. A pony without a job gains one instead, up to 7.
TEST_F(WorkShiftTest, AtFourOClockMissedShiftsAreWarnedOrEndTheJob) {
  struct Case {
    const char* name;
    int praca, pracuje, worked;
    const char* place;
    int praca2;
    std::vector<int> kinds;
  } cases[] = {
      {"skipped, record 4", 4, 1, 0, "FARMA", 3, {TInfoPracy::kOstrzezenie}},
      {"skipped, record 3", 3, 1, 0, "PARK", 2, {TInfoPracy::kOstrzezenie}},
      {"skipped, record 2", 2, 1, 0, "FARMA", 1, {TInfoPracy::kWylany}},
      {"worked today", 4, 1, 1, "FARMA", 4, {}},
      {"at work", 4, 1, 0, "PRACA", 4, {}},
      {"jobless, record 6", 6, 0, 0, "FARMA", 7, {}},
      {"jobless, record 7", 7, 0, 0, "FARMA", 7, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    wyczyscKucyki();
    clock->notices.clear();
    auto k = worker("Bella");
    k->praca = c.praca;
    k->pracuje = c.pracuje;
    k->bylDzisiajWPracy = c.worked;
    k->lokalizacja = c.place;
    // A stamp far in the future keeps the "at work" pony from being brought home by the same hour
    // step.
    k->czasPowrotu = 1 << 30;
    clock->ustawDate(3, 1, 1, 15, 59);
    clock->addMinute("FARMA", 0);
    EXPECT_EQ(k->praca, c.praca2);
    EXPECT_EQ(kinds(), c.kinds);
    for (const auto& n : clock->notices) EXPECT_EQ(n.place, "") << "the pony's own scene";
    // Only the hour step at 16:00 looks at missed shifts.
    clock->notices.clear();
    // The next hour step, 17:00, must change nothing more, or a missed day would be charged twice.
    clock->ustawDate(3, 1, 1, 16, 59);
    clock->addMinute("FARMA", 0);
    EXPECT_EQ(k->praca, c.praca2);
    EXPECT_TRUE(clock->notices.empty());
  }
}

TEST_F(WorkShiftTest, AJoblessPonyWinsBackItsRecordAtMidnightAndAtFourOClock) {
  auto k = pony("Idle", 0, "FARMA");
  k->praca = 1;
  clock->ustawDate(3, 1, 1, 8, 0);
  std::vector<int> seen;
  // Each round sees 16:00 and then midnight. From 1 the first rounds give 2 and 3, then 4 and 4,
  // as midnight no longer helps at 4, then 5 and 5.
  for (int i = 0; i < 8; ++i) {
    runTo(16, 0);
    seen.push_back(k->praca);
    runTo(0, 0);
    seen.push_back(k->praca);
  }
  // 16:00 adds 1 up to 7, midnight 1 while below 4.
  EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 4, 5, 5, 6, 6, 7, 7, 7, 7, 7, 7, 7, 7}));
  EXPECT_TRUE(clock->notices.empty());
}

TEST_F(WorkShiftTest, TheNinthShiftBringsAnOfferThatReturnsUntilAccepted) {
  auto k = worker("Bella");
  std::vector<int> offerShifts;
  for (int shift = 1; shift <= 12; ++shift) {
    clock->notices.clear();
    // The answer must be in place before the check, which asks during the call. Shifts 9 and 10
    // refuse, shift 11 accepts.
    clock->promotionAnswer = shift == 11 ? 1 : 0;
    sendToWork(k, 0);
    clock->sprawdzPrace("PARK");
    // The return notice comes first, so a second one can only be the offer.
    if (clock->notices.size() == 2) {
      EXPECT_EQ(clock->notices[1].kind, TInfoPracy::kAwans);
      EXPECT_EQ(clock->notices[1].place, "PARK");
      offerShifts.push_back(shift);
    }
  }
  // The record goes from 4 to 13 with the ninth shift. A refusal leaves it high, so the offer
  // comes back after each further shift.
  EXPECT_EQ(offerShifts, (std::vector<int>{9, 10, 11}));
  EXPECT_EQ(k->zawod, TZawod::getByStopien(2, 2));
  EXPECT_EQ(k->liczbaAwansow, 1);
  // Accepted at 4, then the twelfth shift.
  EXPECT_EQ(k->praca, 5);
}

TEST_F(WorkShiftTest, TheTopLevelIsOfferedNothingAndKeepsItsJob) {
  auto k = worker("Boss", 3);
  // One more shift makes 13, the record that brings a lower level its offer.
  k->praca = 12;
  // An offer would be accepted, so an unchanged job also shows that none was made.
  clock->promotionAnswer = 1;
  sendToWork(k, 0);
  clock->sprawdzPrace("FARMA");
  EXPECT_EQ(kinds(), std::vector<int>{TInfoPracy::kPowrot});
  EXPECT_EQ(k->zawod, TZawod::getByStopien(2, 3));
  EXPECT_EQ(k->praca, 13);
  EXPECT_EQ(KasaGracza->cash, 300);
}

TEST_F(WorkShiftTest, APonyAtWorkWithoutAJobComesBackUnpaid) {
  auto k = pony("Nojob", 0, "FARMA");
  // A high record and no job: the return must cope with a null `zawod`, pay nothing and offer
  // nothing.
  k->praca = 12;
  sendToWork(k, 0);
  clock->sprawdzPrace("FARMA");
  EXPECT_EQ(kinds(), std::vector<int>{TInfoPracy::kPowrot});
  EXPECT_EQ(k->lokalizacja, "FARMA");
  EXPECT_EQ(KasaGracza->cash, 0);
  EXPECT_EQ(k->zarobionePieniadze, 0);
  EXPECT_EQ(k->zawod, nullptr);
}

TEST_F(WorkShiftTest, StrangersAreNeverBroughtBackWarnedOrCredited) {
  auto k = pony("Stranger", 1, "PRACA");
  // A stamp long past would bring home any pony of the player at this hour step.
  k->czasPowrotu = 0;
  k->pracuje = 1;
  k->praca = 2;
  auto idle = pony("Idle stranger", 1, "FARMA");
  // For the player's own jobless pony 16:00 would make this 4.
  idle->praca = 3;
  clock->ustawDate(3, 1, 1, 15, 59);
  clock->addMinute("FARMA", 0);
  EXPECT_EQ(k->lokalizacja, "PRACA");
  EXPECT_EQ(k->praca, 2);
  EXPECT_EQ(idle->praca, 3);
  EXPECT_TRUE(clock->notices.empty());
}

TEST_F(WorkShiftTest, AnIllPonyComesBackWornOutAHealthyOneUntouched) {
  auto ill1 = worker("Ill one");
  auto ill2 = worker("Ill two");
  auto well = worker("Well");
  ill1->zdrowie = 3;
  ill2->zdrowie = 4;
  for (auto& k : {ill1, ill2, well}) {
    // Starting high makes the drop visible. Trait 2 falls to exactly 15, traits 3 to 5 land
    // anywhere from 11 to 15, and traits 0 and 1 keep their 80.
    k->Cechy.fill(80);
    sendToWork(k, 0);
  }
  clock->sprawdzPrace("FARMA");
  for (auto& k : {ill1, ill2}) {
    SCOPED_TRACE(k->imie);
    EXPECT_FLOAT_EQ(k->Cechy[2], 15);
    for (int trait : {3, 4, 5}) {
      EXPECT_GE(k->Cechy[trait], 11);
      EXPECT_LE(k->Cechy[trait], 15);
    }
    EXPECT_FLOAT_EQ(k->Cechy[0], 80);
    EXPECT_FLOAT_EQ(k->Cechy[1], 80);
  }
  for (float v : well->Cechy) EXPECT_FLOAT_EQ(v, 80);
}

}  // namespace
