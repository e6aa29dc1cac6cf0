// Eating: the meal's timing, the effects of each food, poison and the trough.
#include <gtest/gtest.h>

#include "economy/artykuly.h"
#include "economy/obiekt.h"
#include "engine3d/procedural.h"
#include "frame_fixture.h"
#include "platform/random.h"
#include "ponies/wybieranie_jedzenia.h"

namespace {

// Builds meals by hand and moves the clock by hand. The food catalogue listaZywnosci is shared
// between tests, so it is emptied both before and after each one.
class EatTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    listaZywnosci.clear();
  }
  void TearDown() override {
    listaZywnosci.clear();
    FrameTest::TearDown();
  }
  // Gives all traits the same range and enters the food in the catalogue; a food that is not
  // listed there has no effect when eaten.
  std::shared_ptr<TZywnosc> food(int id, int lo, int hi, const char* kind = "ZYWNOSC") {
    auto f = std::make_shared<TZywnosc>();
    f->id = id;
    f->typP = kind;
    for (auto& r : f->adCecha) r = {lo, hi};
    listaZywnosci.push_back(f);
    return f;
  }
  // A meal as the food choice leaves it: the first food taken, due 3 minutes on.
  void startMeal(TKucyk& k, std::vector<std::shared_ptr<TZywnosc>> foods) {
    k.akcja2 = "wpieprza";
    // The first food goes to dJedzenie and only the rest wait in the list, so foods must hold at
    // least one entry.
    k.listaJedzenia.assign(foods.begin() + 1, foods.end());
    k.dJedzenie = foods.front();
    k.czasJedzenia = WorldTime->liczbaMinut() + 3;
  }
  void toMinute(int minute) {
    WorldTime->g = minute / 60;
    WorldTime->m = minute % 60;
  }
};

TEST_F(EatTest, ThreeFoodsTakeFourMinutesEach) {
  auto k = pony();
  auto trough = std::make_shared<TObiekt>();
  trough->uzywany = 1;
  k->dPrzedmiot = trough;
  // A gain of exactly 1 makes a change of Cechy[0] a reliable sign that a food took effect in that
  // minute.
  food(1, 1, 1);
  toMinute(1000 % 1440);
  const int start = 1000 % 1440;
  startMeal(*k, {listaZywnosci.front(), listaZywnosci.front(), listaZywnosci.front()});
  std::vector<int> effects;
  // The loop goes two minutes past the last expected effect, so a fourth effect would be noticed.
  for (int minute = start; minute <= start + 14; ++minute) {
    toMinute(minute);
    const float before = k->Cechy[0];
    k->AKCJA_2_wpieprza();
    if (k->Cechy[0] != before) effects.push_back(minute - start);
  }
  // The first food is due at minute 3 and works once that minute has passed, at 4. Each further
  // food takes another 4 minutes, which gives 8 and 12.
  EXPECT_EQ(effects, (std::vector<int>{4, 8, 12}));
  EXPECT_EQ(k->akcja2, "noaction");
  EXPECT_EQ(trough->uzywany, 0);
  EXPECT_FALSE(k->dPrzedmiot);
  EXPECT_FALSE(k->dJedzenie);
}

TEST_F(EatTest, EffectsAreCappedAtAHundredButNotAtZero) {
  auto k = pony();
  k->Cechy = {98, 50, 3, 60, 60, 60};
  startMeal(*k, {food(1, 5, 5)});
  // The meal is due 3 minutes after its start, so the fourth minute is the first at which the food
  // works.
  toMinute(WorldTime->g * 60 + 4);
  k->AKCJA_2_wpieprza();
  EXPECT_FLOAT_EQ(k->Cechy[0], 100);
  EXPECT_FLOAT_EQ(k->Cechy[1], 55);

  auto j = pony();
  j->Cechy[2] = 3;
  startMeal(*j, {food(2, -5, -5)});
  toMinute(WorldTime->g * 60 + WorldTime->m + 4);
  j->AKCJA_2_wpieprza();
  // 3 - 5 = -2 is kept as it is; only the upper end is limited, where 98 + 5 becomes 100.
  EXPECT_FLOAT_EQ(j->Cechy[2], -2);
}

TEST_F(EatTest, EachTraitGainsADrawFromItsOwnRange) {
  // Distinct bounds per trait, given either way round: a gain of only the minimum, only
  // the maximum, or one trait's range for all shows as a different sum.
  const std::array<std::array<int, 2>, 6> ranges = {
      {{{2, 9}}, {{-7, -3}}, {{15, 4}}, {{0, 30}}, {{-12, 12}}, {{6, 6}}}};
  auto f = food(1, 0, 0);
  for (std::size_t i = 0; i < 6; ++i) f->adCecha[i] = {ranges[i][0], ranges[i][1]};
  for (int seed = 1; seed <= 20; ++seed) {
    auto k = pony();
    k->Cechy = {40, 40, 40, 40, 40, 40};
    startMeal(*k, {f});
    toMinute(12 * 60 + 4);
    // The same seed is set twice: once to work out the expected draws and once for the meal. This
    // holds only while the meal makes one draw per trait, in trait order, with no other draw
    // before them. An extra random call there would shift the sums.
    plat::seedRandom(seed);
    std::array<float, 6> want{};
    for (std::size_t i = 0; i < 6; ++i)
      want[i] = 40 + float(plat::randInt(ranges[i][0], ranges[i][1]));
    plat::seedRandom(seed);
    k->AKCJA_2_wpieprza();
    for (std::size_t i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(k->Cechy[i], want[i]) << seed << " " << i;
    // Puts the clock back to noon, so that the next meal is again due at 12:03 and eaten at 12:04.
    toMinute(12 * 60);
  }
}

TEST_F(EatTest, ChewingRunsFasterAtTheFasterSpeeds) {
  struct Case {
    float clock, frame;
  } cases[] = {{1, 160.9f}, {0.5f, 161.8f}, {0.25f, 163.6f}, {0, 160}};
  for (const Case& c : cases) {
    auto k = pony();
    k->mesh = CreateMesh();
    k->anim_time = 160;
    WorldTime->licznikCzasu = c.clock;
    startMeal(*k, {food(1, 0, 0)});
    k->AKCJA_2_wpieprza();
    EXPECT_NEAR(k->anim_time, c.frame, 1e-4) << c.clock;
    // The mesh is an entity of the scene, so it is freed explicitly before the next case makes its
    // own.
    FreeEntity(k->mesh);
    k->mesh.reset();
  }
}

TEST_F(EatTest, OnlyTheLastFoodPoisons) {
  auto bad = food(1, 0, 0, "ZYWNOSC-TRUJACA");
  auto good = food(2, 0, 0);
  struct Case {
    std::vector<std::shared_ptr<TZywnosc>> meal;
    // 1 is the state after poisoning. The same two foods are eaten in both orders, so only their
    // order can make the difference.
    int zdrowie;
  } cases[] = {{{bad, good}, 0}, {{good, bad}, 1}};
  for (const Case& c : cases) {
    auto k = pony();
    int minute = 12 * 60;
    toMinute(minute);
    startMeal(*k, c.meal);
    // The limit of 13:00 stops the loop if a meal should never end, so the test fails instead of
    // hanging.
    while (k->akcja2 == "wpieprza" && minute < 13 * 60) {
      toMinute(++minute);
      k->AKCJA_2_wpieprza();
    }
    EXPECT_EQ(k->zdrowie, c.zdrowie);
  }
}

TEST_F(EatTest, AFoodMissingFromTheCatalogueHasNoEffect) {
  auto k = pony();
  auto stray = std::make_shared<TZywnosc>();
  // This food is never put into the catalogue. Its gain of 9 would show as 69, but the trait stays
  // at 60 and the meal still ends normally.
  stray->id = 77;
  stray->adCecha[0] = {9, 9};
  startMeal(*k, {stray});
  toMinute(12 * 60 + 4);
  k->AKCJA_2_wpieprza();
  EXPECT_FLOAT_EQ(k->Cechy[0], 60);
  EXPECT_EQ(k->akcja2, "noaction");
}

TEST_F(EatTest, BusyWithFood) {
  auto k = pony();
  for (const char* s : {"wpieprza", "WPIEPRZA", "obracaDoJedzenia", "idzieZARCIE"}) {
    k->akcja2 = s;
    EXPECT_EQ(k->akcjaZwiazanaZJedzeniem(), 1) << s;
  }
  // "idzieJesc" does not count although "idzieZARCIE" does, so the names are matched one by one
  // and not by how they begin.
  for (const char* s : {"idzieJesc", "noaction"}) {
    k->akcja2 = s;
    EXPECT_EQ(k->akcjaZwiazanaZJedzeniem(), 0) << s;
  }
}

// The food choice without its window: confirms or cancels as told.
class ScriptedChoice : public TWybieranieJedzenia {
 public:
  // Sets akcja2 as the real choice would leave it and returns the answer at once, so no window has
  // to be clicked. A null pony is tolerated.
  int start(const std::shared_ptr<TKucyk>& pony) override {
    ++opened;
    if (pony) pony->akcja2 = confirm ? "wpieprza" : "noaction";
    return confirm;
  }
  int confirm = 0;
  int opened = 0;
};

TEST_F(EatTest, ChosenMealMarksTheTroughCancelLeavesIt) {
  auto choice = std::make_shared<ScriptedChoice>();
  wybierzJedzenie = choice;
  // confirm serves both as the answer given and as the expected uzywany: 0 leaves the trough free,
  // 1 marks it as taken.
  for (int confirm : {0, 1}) {
    choice->confirm = confirm;
    auto k = pony();
    auto trough = std::make_shared<TObiekt>(1, 0, 0);
    k->dPrzedmiot = trough;
    k->wybierzZarcie();
    EXPECT_EQ(trough->uzywany, confirm);
    EXPECT_EQ(k->akcja2, confirm ? "wpieprza" : "noaction");
  }
  EXPECT_EQ(choice->opened, 2);
  // The scripted choice sits in a shared variable, so it is removed to keep later tests from using
  // it.
  wybierzJedzenie.reset();
}

}  // namespace
