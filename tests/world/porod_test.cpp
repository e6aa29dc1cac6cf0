// Pregnancies on the clock: a stage a day up to nine, the due test shared with the farm's
// birth handler, the birth fade (or, asleep, the mare woken), and the foal a birth leaves.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "ponies/kucyk_manager.h"
#include "town/znajomosc.h"
#include "world/ciaza.h"
#include "world/narodziny.h"
#include "world_fixture.h"

namespace {

using worldtest::WorldTest;

// The scene without a window: it records who it was opened with.
class RecordingBirth : public TNarodziny {
 public:
  int start(const std::shared_ptr<TKucyk>& parent1, const std::shared_ptr<TKucyk>& parent2,
            const std::shared_ptr<TKucyk>& foal) override {
    scenes.push_back({parent1, parent2, foal});
    return 0;
  }
  std::vector<std::array<std::shared_ptr<TKucyk>, 3>> scenes;
};

class PregnancyTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    clock->live = true;
    kucykManager = std::make_shared<TKucykManager>();
    birth = std::make_shared<RecordingBirth>();
    narodzinyKucyka = birth;
  }
  std::shared_ptr<RecordingBirth> birth;
  void TearDown() override {
    narodzinyKucyka.reset();
    kucykManager.reset();
    WorldTest::TearDown();
  }
  std::shared_ptr<TKucyk> mare(const std::string& name, int stage, int hour, int obcy = 0) {
    auto k = pony(name, obcy, "FARMA");
    k->plec = "K";
    k->ciaza = stage;
    k->godzinaCiazy = hour;
    return k;
  }
  void midnight() {
    clock->ustawDate(clock->day, clock->month, clock->year, 23, 59);
    clock->addMinute("", 0);
  }
};

TEST_F(PregnancyTest, DueMeansOwnLastStageAndTheDueHourReachedOrPast) {
  struct Case {
    int obcy, stage, dueHour, hour;
    bool due;
  } cases[] = {
      {0, 9, 12, 12, true},  {0, 9, 12, 15, true},  {0, 11, 12, 12, true},
      {0, 9, 12, 11, false}, {0, 8, 12, 15, false}, {1, 9, 12, 15, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.obcy << " " << c.stage << " " << c.dueHour << " "
                                    << c.hour);
    TKucyk k;
    k.obcy = c.obcy;
    k.ciaza = c.stage;
    k.godzinaCiazy = c.dueHour;
    EXPECT_EQ(isDue(k, c.hour), c.due);
  }
  mare("Early", 9, 14);
  auto second = mare("Second", 9, 10);
  mare("Third", 9, 8);
  EXPECT_EQ(firstDue(12), second);
  EXPECT_EQ(firstDue(7), nullptr);
}

TEST_F(PregnancyTest, AStageADayUpToNineForOwnPoniesOnly) {
  auto m = mare("Bella", 1, 20);
  auto last = mare("Last", 9, 20);
  auto stranger = mare("Stranger", 3, 20, 1);
  std::vector<int> stages;
  for (int day = 0; day < 9; ++day) {
    midnight();
    stages.push_back(m->ciaza);
  }
  EXPECT_EQ(stages, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 9}));
  EXPECT_EQ(last->ciaza, 9);
  EXPECT_EQ(stranger->ciaza, 3);
}

TEST_F(PregnancyTest, ADueHourOfMidnightFallsDueAtTheMidnightThatReachesNine) {
  auto m = mare("Bella", 8, 0);
  midnight();
  EXPECT_EQ(m->ciaza, 9);
  EXPECT_FLOAT_EQ(farma->dFade, 1);
  EXPECT_EQ(farma->celPoFade, 3);
}

TEST_F(PregnancyTest, TheHourlyCheckSetsOneBirthFadeForEveryDueMare) {
  mare("Bella", 9, 9);
  mare("Daisy", 9, 9);
  clock->ustawDate(3, 1, 1, 7, 59);
  clock->addMinute("FARMA", 0);
  EXPECT_FLOAT_EQ(farma->dFade, 0) << "not due before the due hour";
  clock->ustawDate(3, 1, 1, 9, 0);
  EXPECT_EQ(clock->sprawdzCiaze(""), 0);
  EXPECT_FLOAT_EQ(farma->dFade, 1);
  EXPECT_EQ(farma->celPoFade, 3);
  for (const auto& k : listaKucykow) EXPECT_NE(k->akcja, "wstan");
}

// A mare falls due in the hour a game menu sent the game to the main menu (the park's or
// the party's with target 514, the farm's with 0): the game goes there, and the birth waits
// for the game's next start. A farm at rest with target 0 has the birth.
TEST_F(PregnancyTest, AWayOutToTheMainMenuIsNotTurnedIntoTheBirth) {
  struct Case {
    const char* place;
    int target;
    float dFade;
    int after;
  } cases[] = {
      {"WESELE", 514, 1, 514}, {"PARK", 514, 1, 514}, {"FARMA", 0, 1, 0}, {"FARMA", 0, 0, 3}};
  mare("Bella", 9, 9);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.place) + " " + std::to_string(c.target) + "/" +
                 std::to_string(c.dFade));
    clock->ustawDate(3, 1, 1, 8, 59);
    farma->celPoFade = c.target;
    farma->dFade = c.dFade;
    clock->addMinute(c.place, 0);
    EXPECT_EQ(clock->g, 9);
    EXPECT_EQ(farma->celPoFade, c.after);
    EXPECT_FLOAT_EQ(farma->dFade, 1);
  }
}

TEST_F(PregnancyTest, AsleepOnlyTheFirstDueMareIsWoken) {
  auto stranger = mare("Stranger", 9, 0, 1);
  auto notYet = mare("Not yet", 9, 22);
  auto first = mare("First", 9, 9);
  auto second = mare("Second", 9, 9);
  for (auto& k : {stranger, notYet, first, second}) {
    k->akcja = "spanie";
    k->akcja2 = "spi";
  }
  clock->ustawDate(3, 1, 1, 12, 0);
  EXPECT_EQ(clock->sprawdzCiaze("SEN"), 1);
  EXPECT_EQ(first->akcja, "wstan");
  EXPECT_EQ(first->akcja2, "noaction");
  for (auto& k : {stranger, notYet, second}) EXPECT_EQ(k->akcja2, "spi") << k->imie;
  // The sleep screen sets the fade itself.
  EXPECT_FLOAT_EQ(farma->dFade, 0);
  listaKucykow.remove(first);
  listaKucykow.remove(second);
  EXPECT_EQ(clock->sprawdzCiaze("SEN"), 0);
}

TEST_F(PregnancyTest, TheFoalStandsBesideItsMotherAndKnowsEveryOwnPony) {
  auto father = pony("Father", 0, "FARMA");
  auto m = mare("Mother", 10, 9);
  auto stranger = pony("Stranger", 1, "FARMA");
  // An older pony that still bears the factory's name is not the foal.
  auto old = pony(TKucyk::kPlaceholderName, 0, "PARK", 40);
  m->x = 120;
  m->z = -40;
  auto love = std::make_shared<TZnajomosc>();
  love->kucyk = father;
  love->stan = 10;
  m->listaZnajomych.push_back(love);

  clock->narodziny(m);
  ASSERT_EQ(listaKucykow.size(), 5u);
  auto foal = listaKucykow.back();
  EXPECT_EQ(foal->imie, "fff");
  EXPECT_EQ(foal->wiek, 1);
  // Beside its mother; the view then centres on it and moves both alike.
  EXPECT_FLOAT_EQ(foal->x - m->x, 300);
  EXPECT_FLOAT_EQ(foal->z, m->z);
  EXPECT_FLOAT_EQ(foal->y, 0);
  EXPECT_EQ(foal->lokalizacja, "FARMA");
  EXPECT_EQ(foal->akcja, "noaction");
  EXPECT_EQ(foal->akcja2, "noaction");
  EXPECT_EQ(foal->obcy, 0);
  EXPECT_TRUE(foal->plec == "K" || foal->plec == "M");
  for (float v : foal->Cechy) EXPECT_FLOAT_EQ(v, 60);
  EXPECT_EQ(old->imie, TKucyk::kPlaceholderName);
  EXPECT_EQ(old->wiek, 40);
  EXPECT_EQ(old->lokalizacja, "PARK");

  auto knows = [](const std::shared_ptr<TKucyk>& a, const std::shared_ptr<TKucyk>& b) {
    for (const auto& zn : a->listaZnajomych)
      if (zn && zn->kucyk == b) return true;
    return false;
  };
  for (auto& k : {father, m, old}) {
    EXPECT_TRUE(knows(foal, k)) << k->imie;
    EXPECT_TRUE(knows(k, foal)) << k->imie;
  }
  EXPECT_FALSE(knows(foal, stranger));
  EXPECT_FALSE(knows(stranger, foal));
  EXPECT_FALSE(knows(foal, foal));
  // The scene opens with the mother's partner, the mother and the foal.
  ASSERT_EQ(birth->scenes.size(), 1u);
  EXPECT_EQ(birth->scenes[0][0], father);
  EXPECT_EQ(birth->scenes[0][1], m);
  EXPECT_EQ(birth->scenes[0][2], foal);
  EXPECT_EQ(m->ciaza, 10) << "the farm's handler clears the stage";
}

TEST_F(PregnancyTest, ABirthFadeThatEndsInALaterHourStillDelivers) {
  auto early = mare("Early", 5, 9);
  auto m = mare("Mother", 9, 9);
  // The due hour went by while the player was away; the fade ends at 11:00.
  clock->ustawDate(3, 1, 1, 11, 0);
  farma->fade = 1;
  farma->dFade = 1;
  farma->celPoFade = 3;
  farma->birthDay();
  ASSERT_EQ(listaKucykow.size(), 3u);
  EXPECT_EQ(listaKucykow.back()->imie, "fff");
  EXPECT_EQ(m->ciaza, 0);
  EXPECT_EQ(early->ciaza, 5) << "no other stage changes";
  EXPECT_FLOAT_EQ(farma->dFade, 0);
  EXPECT_EQ(farma->celPoFade, 3) << "the target keeps its value once the fade is dropped";
}

TEST_F(PregnancyTest, ABirthFadeWithNobodyDueIsDropped) {
  auto m = mare("Mother", 9, 15);
  clock->ustawDate(3, 1, 1, 11, 0);
  farma->fade = 1;
  farma->dFade = 1;
  farma->celPoFade = 3;
  farma->birthDay();
  EXPECT_EQ(listaKucykow.size(), 1u);
  EXPECT_EQ(m->ciaza, 9);
  EXPECT_FLOAT_EQ(farma->dFade, 0);
  EXPECT_EQ(farma->celPoFade, 0);
}

}  // namespace
