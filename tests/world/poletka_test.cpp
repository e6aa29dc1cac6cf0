// The hourly outing wishes, the crop fields' water and fertiliser, and the announcement
// of stables and decorations whose minute has come.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "economy/katalog.h"
#include "economy/obiekt.h"
#include "economy/stajnia.h"
#include "shell/okno_informacji.h"
#include "world_fixture.h"

namespace {

using worldtest::WorldTest;

// Calls the clock's checks directly instead of running minutes, so each test decides how often a
// check happens and at what date. The pony and the announcement window are replaced by recorders
// that note their arguments and do nothing more. Fields, crops, stables and decorations are put
// straight into the farm's and the global lists, and results are read back from the same objects.
class WishfulPony : public TKucyk {
 public:
  int zachcianka(int kind) override {
    kinds.push_back(kind);
    return 0;
  }
  std::vector<int> kinds;
};

// Each announcement becomes "category:number place", so "4:2 PARK" is number 2 of category 4. The
// real start is not called and no window opens.
class RecordingNewItem : public TOknoInformacji {
 public:
  int start(int number, int category, const std::string& place) override {
    shown.push_back(std::to_string(category) + ":" + std::to_string(number) + " " + place);
    return 0;
  }
  std::vector<std::string> shown;
};

using HourlyTest = WorldTest;

TEST_F(HourlyTest, OneHourInFiveAPonyOfThePlayerWantsAnOutingOfTheTimeOfDay) {
  auto stranger = std::make_shared<WishfulPony>();
  // The stranger stands first in the list, so a choice that ignored `obcy` would soon reach it.
  stranger->obcy = 1;
  listaKucykow.push_back(stranger);
  auto own = std::make_shared<WishfulPony>();
  listaKucykow.push_back(own);
  struct Case {
    int hour;
    std::set<int> kinds;
  } cases[] = {{0, {}},
               {6, {}},
               {7, {25, 27, 29}},
               {15, {25, 27, 29}},
               {16, {23, 24, 28}},
               {19, {23, 24, 28}},
               {20, {26}},
               {23, {26}}};
  // One in five of 2000 is 400. The spread of such a count is about 18, so the allowed 60 is more
  // than three times that and a chance failure is rare.
  const int checks = 2000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hour);
    own->kinds.clear();
    clock->ustawDate(2, 1, 1, c.hour, 0);
    for (int i = 0; i < checks; ++i) clock->sprawdzZachcianki();
    // A set drops order and repeats: every kind of that time of day must turn up at least once,
    // and no other.
    EXPECT_EQ(std::set<int>(own->kinds.begin(), own->kinds.end()), c.kinds);
    if (!c.kinds.empty()) {
      EXPECT_NEAR(static_cast<double>(own->kinds.size()), checks / 5.0, 60);
    }
  }
  EXPECT_TRUE(stranger->kinds.empty());
  // Without a pony of the player nobody is asked.
  listaKucykow.remove(own);
  // 10:00 lies in the hours when wishes do come, so silence here is due to the missing pony and
  // not to the time.
  clock->ustawDate(2, 1, 1, 10, 0);
  for (int i = 0; i < 50; ++i) clock->sprawdzZachcianki();
  EXPECT_TRUE(stranger->kinds.empty());
}

class CropTest : public WorldTest {
 protected:
  // Levels and flags are given separately because a flag depends on the past: at level 70 a field
  // may count as watered or not.
  std::shared_ptr<TObiekt> field(float water, int watered, float fertiliser, int fertilised) {
    auto p = std::make_shared<TObiekt>();
    p->woda = water;
    p->podlany = watered;
    p->nawoz = fertiliser;
    p->nawozony = fertilised;
    farma->poletka.push_back(p);
    return p;
  }
  // `wskaznik` ties the crop to its field, and `czas` is the stamp at which it ripens. A lower
  // stamp means an earlier harvest.
  std::shared_ptr<TObiekt> crop(const std::shared_ptr<TObiekt>& on, float stamp) {
    auto c = std::make_shared<TObiekt>();
    c->wskaznik = on;
    c->czas = stamp;
    farma->listaChodowlanych.push_back(c);
    return c;
  }
  void checks(int n) {
    for (int i = 0; i < n; ++i) clock->sprawdzPoletka("FARMA");
  }
};

// Taking one check as one minute, a stamp that moves on by 1 a check stays equally far away, so
// growth is halted. Adding 0.5 halves the speed. Taking off 1 doubles it: after 59 minutes the
// crop is 118 minutes nearer.
TEST_F(CropTest, WaterAndFertiliserSetHowFastTheCropsRipen) {
  struct Case {
    const char* name;
    float water;
    int watered;
    float fertiliser;
    int fertilised;
    float change;  // of the ripening stamp over 59 checks
    bool dry, unfertilised;
  } cases[] = {
      {"dry, no fertiliser: halted", 0, 0, 0, 0, 59, true, true},
      {"dry, fertilised: normal", 0, 0, 100, 1, 0, true, false},
      {"watered, no fertiliser: half", 100, 1, 0, 0, 29.5f, false, true},
      {"watered and fertilised: double", 100, 1, 100, 1, -59, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    farma->poletka.clear();
    farma->listaChodowlanych.clear();
    auto p = field(c.water, c.watered, c.fertiliser, c.fertilised);
    // A second, well-kept field in every case: its crop must always gain 59, whatever state the
    // first field is in.
    auto other = field(100, 1, 100, 1);
    auto mine = crop(p, 20000);
    auto elsewhere = crop(other, 20000);
    checks(59);
    EXPECT_FLOAT_EQ(mine->czas, 20000 + c.change);
    EXPECT_FLOAT_EQ(elsewhere->czas, 20000 - 59);
    // ObjList(n, p) is a list of n copies of p. A dry field must therefore be listed once, not 59
    // times, and the other field never.
    EXPECT_EQ(farma->poletkaSuche, TFarma::ObjList(c.dry ? 1 : 0, p));
    EXPECT_EQ(farma->poletkaNieNawozone, TFarma::ObjList(c.unfertilised ? 1 : 0, p));
  }
}

TEST_F(CropTest, LevelsCountBelowFiftyAsEmptyAndAboveNinetyAsFull) {
  auto wet = field(60, 1, 0, 0);
  int n = 0;
  // The limit of 1000 ends the loop if the flag never falls. At a loss of 0.04 a check, going from
  // 60 to below 50 takes about 250.
  while (wet->podlany == 1 && n < 1000) {
    checks(1);
    ++n;
  }
  EXPECT_LT(wet->woda, 50);
  EXPECT_GT(wet->woda, 49.9f);

  // 70 lies between the two limits, where a flag keeps its old value, here 0.
  auto dry = field(70, 0, 70, 0);
  checks(1);
  EXPECT_EQ(dry->podlany, 0);
  // The loss of 0.04 comes off before the comparison: 90.05 becomes 90.01 and counts as full,
  // while 90.03 becomes 89.99 and does not.
  dry->woda = 90.05f;
  dry->nawoz = 90.03f;
  checks(1);
  EXPECT_EQ(dry->podlany, 1);
  EXPECT_EQ(dry->nawozony, 0);

  // Less is left than one check takes, so the level must stop at 0 and not go negative.
  auto empty = field(0.01f, 0, 0, 0);
  checks(1);
  EXPECT_EQ(empty->woda, 0);
  EXPECT_EQ(empty->nawoz, 0);
}

// The loss is 0.04 times speed times frame: 0.25 and 1 give 0.01, 1 and 2 give 0.08. Water and
// fertiliser lose alike.
TEST_F(CropTest, TheLossFollowsTheSpeedAndTheFrame) {
  struct Case {
    float speed, frame, loss;
  } cases[] = {{1, 1, 0.04f}, {0.5f, 1, 0.02f}, {0.25f, 1, 0.01f}, {1, 2, 0.08f}};
  for (const auto& c : cases) {
    farma->poletka.clear();
    auto p = field(80, 1, 80, 1);
    clock->licznikCzasu = c.speed;
    delta = c.frame;
    checks(1);
    EXPECT_NEAR(p->woda, 80 - c.loss, 1e-4);
    EXPECT_NEAR(p->nawoz, 80 - c.loss, 1e-4);
  }
}

class DiscoveryTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    item = std::make_shared<RecordingNewItem>();
    nowyItem = item;
    // Both lists are global, so they are emptied before and after each test.
    listaStajni.clear();
    listaDekorow.clear();
  }
  void TearDown() override {
    nowyItem.reset();
    listaStajni.clear();
    listaDekorow.clear();
    WorldTest::TearDown();
  }
  // Appends to the list, so the order of the calls decides the number a record is announced under.
  template <typename T>
  std::shared_ptr<T> record(std::list<std::shared_ptr<T>>& list, int id, int czas) {
    auto r = std::make_shared<T>();
    r->id = id;
    r->czas = czas;
    list.push_back(r);
    return r;
  }
  std::shared_ptr<RecordingNewItem> item;
};

TEST_F(DiscoveryTest, ItemsDueThisMinuteAreAnnouncedOnceStablesFirst) {
  clock->ustawDate(3, 2, 1, 12, 30);
  const int now = clock->liczbaMinut();
  // One minute past due is not announced; the stamp has to equal the present minute.
  record(listaDekorow, 40, now - 1);
  auto d1 = record(listaDekorow, 41, now);
  record(listaDekorow, 42, 0);
  auto d2 = record(listaDekorow, 43, now);
  record(listaStajni, 7, now + 1);
  auto s = record(listaStajni, 8, now);

  // With `warunek` at 4 nothing is shown, and the stamps survive: the next call still finds all
  // three items.
  clock->warunek = 4;
  clock->sprawdzOdkrycia("FARMA");
  EXPECT_TRUE(item->shown.empty());

  clock->warunek = 0;
  clock->sprawdzOdkrycia("PARK");
  // The window is told each record's place in its list, counted from 1.
  EXPECT_EQ(item->shown, (std::vector<std::string>{"4:2 PARK", "1:2 PARK", "1:4 PARK"}));
  // An announced record gets stamp 0, which is never due. That is why the second call in the same
  // minute adds nothing.
  EXPECT_EQ(d1->czas, 0);
  EXPECT_EQ(d2->czas, 0);
  EXPECT_EQ(s->czas, 0);
  clock->sprawdzOdkrycia("PARK");
  EXPECT_EQ(item->shown.size(), 3u);
}

TEST_F(DiscoveryTest, StampZeroIsNeverAnnounced) {
  clock->ustawDate(1, 1, 1, 0, 0);
  record(listaStajni, 1, 0);
  // A clock standing at stamp 0 would match it.
  clock->day = 0;
  clock->month = 0;
  clock->year = 0;
  // Makes sure the clock really stands at 0. At any other stamp the test would pass without
  // proving anything.
  ASSERT_EQ(clock->liczbaMinut(), 0);
  clock->sprawdzOdkrycia("FARMA");
  EXPECT_TRUE(item->shown.empty());
}

}  // namespace
