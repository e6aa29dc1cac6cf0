// The first scenario's task hints, and the clock's tutorial hooks: the tutorial's start
// and the newspaper's fixed second offer.
#include <gtest/gtest.h>

#include "shell/gorne_gui.h"
#include "world_fixture.h"

namespace hinty_test {

namespace {

using worldtest::WorldTest;

// Stands in for the top bar and notes each hint number it is given, so a test can tell which hints
// a frame put up and in what order.
class RecordingBar : public TGorneGui {
 public:
  int ustawHint(int n) override {
    hints.push_back(n);
    return 0;
  }
  std::vector<int> hints;
};

// Runs the clock one frame at a time in the first scenario, with the recording bar installed as
// the global one. Time is stopped, so hints move on only through what a test changes itself.
class HintTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The same bar is held twice: the clock reaches it through the global, and the tests read the
    // recorded numbers through the derived type.
    bar = std::make_shared<RecordingBar>();
    gornegui = bar;
    clock->scenariuszFileName = "singielka.tsc";
    // No minutes pass: only the frame's own steps run.
    clock->stopTime();
    clock->ustawDate(1, 1, 1, 9, 0);
  }
  void TearDown() override {
    gornegui.reset();
    WorldTest::TearDown();
  }
  // One frame; the hints it put up.
  std::vector<int> frame() {
    // Emptied first, so the result holds this frame's hints and none from earlier frames.
    bar->hints.clear();
    clock->update("FARMA");
    return bar->hints;
  }
  std::shared_ptr<RecordingBar> bar;
};

// The pony already meets the first goal, so only the scenario name can hold the hints back. The
// name is compared exactly, and a capital S is enough to miss.
TEST_F(HintTest, OtherScenariosShowNoHints) {
  pony("Own", 0, "FARMA")->Cechy[0] = 90;
  for (const char* file : {"", "Singielka.tsc", "tutorialscenario.tsc"}) {
    clock->scenariuszFileName = file;
    EXPECT_TRUE(frame().empty()) << file;
    EXPECT_EQ(clock->hintNumber, 0);
    EXPECT_EQ(clock->kucykGracza, nullptr);
  }
}

TEST_F(HintTest, EachStepWaitsForItsGoalAndTheNextHintFollowsOnTheNextFrame) {
  pony("Guest", 1, "PARK");
  auto own = pony("Own", 0, "FARMA");
  // The rows build on one another, sharing one clock and one pony, so their order matters. Limits
  // are strict: 75 does not pass but 75.5 does, and 10 stones wait for the eleventh. A step's hint
  // appears on its first frame, and if the goal is already met the number moves on in that same
  // frame, as with "hired": hint 32, then step 3. Step 6 differs and holds hint 35 back until its
  // condition is true.
  struct Step {
    const char* name;
    std::function<void()> act;
    std::vector<int> hints;
    int hintNumber;
  } steps[] = {
      {"fed to 75", [&] { own->Cechy[0] = 75; }, {30}, 0},
      {"fed to 75.5", [&] { own->Cechy[0] = 75.5f; }, {}, 1},
      {"ten stones", [&] { clock->usunietoKamieni = 10; }, {31}, 1},
      {"eleventh stone", [&] { clock->usunietoKamieni = 11; }, {}, 2},
      {"hired", [&] { own->pracuje = 1; }, {32}, 3},
      {"worked today", [&] { own->bylDzisiajWPracy = 1; }, {33}, 4},
      {"company at 60", [&] { own->Cechy[1] = 60; }, {34}, 4},
      {"company above 60", [&] { own->Cechy[1] = 61; }, {}, 5},
      {"step 5 takes one frame", [] {}, {0}, 6},
      {"not yet day 2",
       [&] {
         own->lokalizacja = "PARK";
         own->numerMiejsca = 1;
       },
       {},
       6},
      {"day 2 of month 1, in park 1", [&] { clock->day = 2; }, {35}, 7},
      {"step 7 takes one frame", [] {}, {0}, 8},
      {"over", [&] { own->Cechy[0] = 0; }, {}, 8},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.name);
    s.act();
    EXPECT_EQ(frame(), s.hints);
    EXPECT_EQ(clock->hintNumber, s.hintNumber);
  }
  // The guest was created first, yet the watched pony is the player's own.
  EXPECT_EQ(clock->kucykGracza, own);
}

// The second of March has the right day but the wrong month, so nothing happens. The date that
// passes lies in year 2, so the year plays no part.
TEST_F(HintTest, HintThirtyFiveWaitsForTheSecondOfJanuary) {
  auto own = pony("Own", 0, "PARK");
  own->numerMiejsca = 1;
  clock->hintNumber = 6;
  clock->ustawDate(2, 3, 1, 9, 0);
  EXPECT_TRUE(frame().empty());
  EXPECT_EQ(clock->hintNumber, 6);
  clock->ustawDate(2, 1, 2, 9, 0);
  EXPECT_EQ(frame(), std::vector<int>{35});
  EXPECT_EQ(clock->hintNumber, 7);
}

TEST_F(HintTest, TheWatchedPonyBelongsToTheGameBeingPlayed) {
  auto first = pony("First", 0, "FARMA");
  frame();
  EXPECT_EQ(clock->kucykGracza, first);
  // A new game: its own pony is watched, not the last game's.
  wyczyscKucyki();
  // The new calendar forgets the watched pony at once, before any frame has run.
  clock->startNewTime();
  EXPECT_EQ(clock->kucykGracza, nullptr);
  auto second = pony("Second", 0, "FARMA");
  frame();
  EXPECT_EQ(clock->kucykGracza, second);
  // A loaded game replaces the ponies without a new calendar.
  wyczyscKucyki();
  auto third = pony("Third", 0, "FARMA");
  third->Cechy[0] = 80;
  // The ponies were replaced while the clock still pointed at the old one. This frame has to find
  // the new pony and read its 80, which is above 75 and completes the first step.
  frame();
  EXPECT_EQ(clock->kucykGracza, third);
  EXPECT_EQ(clock->hintNumber, 1);
}

TEST_F(HintTest, WithoutAPonyOfThePlayerThePonyStepsWait) {
  // A guest's 99 would pass the first step if it counted. The hint is still shown, but the step
  // stays at 0.
  pony("Guest", 1, "FARMA")->Cechy[0] = 99;
  EXPECT_EQ(frame(), std::vector<int>{30});
  EXPECT_EQ(clock->hintNumber, 0);
  EXPECT_EQ(clock->kucykGracza, nullptr);
  // Stones need no pony.
  clock->hintNumber = 1;
  // Marks the hint as not yet shown, so that step 1 puts up its own hint on the next frame.
  clock->hintUstawiony = 0;
  clock->usunietoKamieni = 11;
  EXPECT_EQ(frame(), std::vector<int>{31});
  EXPECT_EQ(clock->hintNumber, 2);
  // Step 2 waits for the player's pony to be hired. With no such pony, further frames must leave
  // the number alone.
  for (int i = 0; i < 3; ++i) frame();
  EXPECT_EQ(clock->hintNumber, 2);
}

// Builds a small catalogue and turns the tutorial on with warunek 4. The catalogue is global, as
// is the career file object, so TearDown empties both for the tests that follow.
class TutorialHookTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    clock->warunek = 4;
    clock->stopTime();
    // Tree 1 level 1 and tree 2 level 1, and two offers of each.
    for (int tree : {1, 2}) {
      auto z = std::make_shared<TZawod>();
      z->nrDrzewa = tree;
      z->stopien = 1;
      z->tytulK = tree == 1 ? "Clerk" : "Groom";
      z->tytulM = z->tytulK;
      z->pensja = 40 * tree;
      z->czasPracy = 360;
      listaZawodow.push_back(z);
      for (int k = 0; k < 2; ++k) {
        auto o = std::make_shared<TOferta>();
        // The number is taken before the offer is added, so ids run from 1: 1 and 2 are the Office
        // in tree 1, 3 and 4 the Stables in tree 2.
        o->id = static_cast<int>(listaZakladow.size()) + 1;
        o->galaz = tree;
        o->stopien = 1;
        o->zaklad = tree == 1 ? "Office" : "Stables";
        o->tytul = "Title " + std::to_string(o->id);
        listaZakladow.push_back(o);
      }
    }
    TOferta::file = CreateTSCFile();
    TOferta::file->SetStringKey("kariera::zawod1::teksty", "t1", " hires a #ST# at #PE#", 0, 1);
  }
  void TearDown() override {
    listaZawodow.clear();
    listaZakladow.clear();
    TOferta::file.reset();
    WorldTest::TearDown();
  }
  // Counts from 0, so catalogue(2) is the offer with id 3.
  std::shared_ptr<TOferta> catalogue(int i) { return *std::next(listaZakladow.begin(), i); }
};

// Two things hold the tutorial back: no pony selected on the farm, and a lesson in progress. Once
// both are out of the way it goes to step 10 and sets its timer 600 ahead.
TEST_F(TutorialHookTest, TheTutorialStartsOnceAPonyIsSelected) {
  clock->update("FARMA");
  EXPECT_EQ(clock->krokTutoriala, 0);
  farma->kucyk = pony("Own", 0, "FARMA");
  clock->lekcja = 1;
  clock->update("FARMA");
  EXPECT_EQ(clock->krokTutoriala, 0);
  clock->lekcja = 0;
  clock->update("FARMA");
  EXPECT_EQ(clock->krokTutoriala, 10);
  EXPECT_EQ(clock->czasTutoriala, now + 600);
  // Only from step 0.
  now += 5000;
  clock->update("FARMA");
  // The clock has moved on by 5000, so taking that off again gives the timer's first value: the
  // second frame did not restart it.
  EXPECT_EQ(clock->czasTutoriala, now - 5000 + 600);
}

// The paper shares its offers with the catalogue, so the second one is replaced by an altered
// copy. The copy keeps id 3 and the Stables but takes tree 1, level 1, and with them the title
// Clerk/Clerk, the pay of 40 and the tree's text.
TEST_F(TutorialHookTest, TheSecondOfferBecomesTheFirstJobInThePaperAlone) {
  auto third = catalogue(2);  // tree 2
  gazeta->listaOfertPracy = {catalogue(3), third, catalogue(1), catalogue(0)};
  gazeta->drzewo = {2, 2, 1, 1};
  gazeta->stopien = {1, 1, 1, 1};
  const auto before = gazeta->listaOfertPracy;

  clock->update("FARMA");

  EXPECT_EQ(gazeta->drzewo[1], 1);
  EXPECT_EQ(gazeta->stopien[1], 1);
  auto it = gazeta->listaOfertPracy.begin();
  EXPECT_EQ(*it, before.front());
  const auto second = *++it;
  EXPECT_EQ(*++it, *std::next(before.begin(), 2));
  EXPECT_EQ(*++it, before.back());
  ASSERT_NE(second, third);
  EXPECT_EQ(second->galaz, 1);
  EXPECT_EQ(second->stopien, 1);
  EXPECT_EQ(second->id, 3);
  EXPECT_EQ(second->zaklad, "Stables");
  EXPECT_EQ(second->tytul, "Clerk/Clerk");
  EXPECT_EQ(second->tekst, "Stables hires a Clerk/Clerk at 40$ ");
  // The catalogue keeps its own workplace of tree 2.
  EXPECT_EQ(third->galaz, 2);
  EXPECT_EQ(third->tytul, "Title 3");
  EXPECT_EQ(third->tekst, "");
  EXPECT_EQ(catalogue(0)->tytul, "Title 1");
  // Done once per paper.
  clock->update("FARMA");
  // The same object is still there, so a second frame did not make another copy.
  EXPECT_EQ(*std::next(gazeta->listaOfertPracy.begin()), second);
}

// With a single offer there is nothing to replace, and the list stays as it is. The tree and level
// of slot 2 are still set to 1.
TEST_F(TutorialHookTest, APaperWithoutTwoOffersOnlyGetsItsTreeAndLevel) {
  gazeta->listaOfertPracy = {catalogue(2)};
  gazeta->drzewo = {2, 2, 0, 0};
  gazeta->stopien = {3, 3, 0, 0};
  clock->update("FARMA");
  EXPECT_EQ(gazeta->drzewo[1], 1);
  EXPECT_EQ(gazeta->stopien[1], 1);
  EXPECT_EQ(gazeta->listaOfertPracy.front(), catalogue(2));
  EXPECT_EQ(catalogue(2)->galaz, 2);
  // Outside the tutorial nothing is touched.
  clock->warunek = 0;
  gazeta->drzewo[1] = 2;
  clock->update("FARMA");
  EXPECT_EQ(gazeta->drzewo[1], 2);
}

}  // namespace

}  // namespace hinty_test
