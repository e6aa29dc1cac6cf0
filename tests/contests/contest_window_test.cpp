// The contest windows that fade: the beauty contest's result window and rules panel, and
// the rules panels of the race, the memory game and the throwing and dancing games.
#include <gtest/gtest.h>

#include <algorithm>

#include "contest_fixture.h"
#include "contests/dancing.h"
#include "contests/konkurs_tutorial.h"
#include "contests/memory_game.h"
#include "contests/rezultat_konkursu_pop.h"
#include "contests/rzucanie.h"
#include "contests/tutoriale.h"
#include "contests/wyscigi.h"

namespace contests {
namespace contest_window_test {
namespace {

// Takes the trophy window's place and only notes what it was asked for: the trophy number and the
// pony's Cechy[4] at that moment. It returns at once, so a result window that gives a trophy
// carries on to its own end.
class FakeAward : public TDajTrofeum {
 public:
  int start(int id, const std::string& place, const std::shared_ptr<TKucyk>& pony) override {
    ids.push_back(id);
    happiness = pony ? pony->Cechy[4] : -1;
    (void)place;
    return 0;
  }
  std::vector<int> ids;
  // Stays -1 until a call comes and goes back to -1 for a null pony, so the check for at least 80
  // fails in both cases.
  float happiness = -1;
};

// Counts the calls the panel makes on the game behind it. The overrides never call the base, so
// nothing is painted and the real fade does not move.
class Screens : public TRzucanie {
 public:
  int draw() override {
    ++throwingDraws;
    return 0;
  }
  int fadeUpdate() override {
    ++fadeSteps;
    return 0;
  }
  int fadeDraw() override {
    ++fadeDraws;
    return 0;
  }
  int throwingDraws = 0, fadeSteps = 0, fadeDraws = 0;
};

class Dance : public TDancing {
 public:
  int draw() override {
    ++draws;
    return 0;
  }
  int draws = 0;
};

// A runner that counts its frames.
class Runner : public TKucyk {
 public:
  // The base update is left out on purpose of the count: one call adds one, whatever the
  // arguments.
  int Update(const std::string&) override {
    ++updates;
    return 0;
  }
  int updates = 0;
};

class ContestWindowTest : public ContestTest {
 protected:
  void SetUp() override {
    ContestTest::SetUp();
    konkursPieknosci = std::make_shared<TBeautyContest>();
    konkursPieknosci->setup();
    konkursPieknosci->setQueue(15);
    panelKucykow = std::make_shared<TListaKucykow>();
    award = std::make_shared<FakeAward>();
    // The global and the fixture share one object: the window calls through dajTrofeum, the tests
    // read the records through award.
    dajTrofeum = award;
  }
  // Only some tests fill these globals; resetting an empty one does nothing. They go before the
  // base fixture takes down what it set up.
  void TearDown() override {
    wyscigi.reset();
    memoryGame.reset();
    rzucanie.reset();
    dancing.reset();
    ContestTest::TearDown();
  }
  // The window's opacity at the end of each frame's drawing.
  void watch(ContestWindow& w) {
    // The window is held by reference, so it must live for as long as frames are drawn with this
    // hook in place.
    everyFrame = [this, &w] { fades.push_back(w.b); };
  }
  std::shared_ptr<FakeAward> award;
  std::vector<float> fades;
};

TEST_F(ContestWindowTest, AWindowFadesInIn19FramesAndOutIn20AfterOkOrEscape) {
  for (bool escape : {false, true}) {
    TKonkursTutorial rules;
    fades.clear();
    // The second pass needs an empty script read from its first step, while the frame count runs
    // on; hence the times relative to start.
    script.clear();
    next = 0;
    const int start = frames;
    watch(rules);
    if (escape)
      keyWhen(atFrame(start + 25), 27);
    else
      clickWhen(atFrame(start + 25), 210, 390);
    rules.start();
    // The hook sees the opacity the frame before drew with: 0.05 first.
    ASSERT_GE(fades.size(), 40u);
    // Each frame adds 0.05, so entry n holds 0.05 * (n + 1): entry 1 is 0.1, entry 18 is 0.95 and
    // entry 19 is 1.
    EXPECT_FLOAT_EQ(fades[1], 0.1f);
    EXPECT_LT(fades[18], 1.0f);
    EXPECT_FLOAT_EQ(fades[19], 1.0f);
    EXPECT_EQ(rules.b, 0.0f);
    // Escape is seen on its frame, a click on the frame its button comes up.
    const int closing = escape ? 25 : 26;
    // Escape leaves 45 entries and the click 46, one more for the release; less the closing frame
    // both give 20.
    EXPECT_EQ(static_cast<int>(fades.size()) - closing, 20) << escape;
  }
}

TEST_F(ContestWindowTest, OkDuringTheFadeInTurnsItBackFromWhereItStands) {
  TKonkursTutorial rules;
  watch(rules);
  // Frame 5 falls inside the 20-frame fade-in. A window that first finished opening would reach 1
  // and take some 40 frames, failing both checks below.
  clickWhen(atFrame(5), 210, 390);
  rules.start();
  float top = 0;
  for (float f : fades) top = std::max(top, f);
  EXPECT_LT(top, 0.5f);
  EXPECT_LT(fades.size(), 20u);
}

TEST_F(ContestWindowTest, FirstPlacePaysAndRaisesStatusBeforeTheFirstFrameThenTrophyTwo) {
  auto ann = own("Ann");
  ann->Cechy[4] = 50;
  ann->stopienStatusu = 10;
  // Both start at 0, so a hook that never ran cannot pass for a payment made in time.
  int cashAtFirst = 0, statusAtFirst = 0;
  then(atFrame(1), [&] {
    cashAtFirst = KasaGracza->cash;
    statusAtFirst = ann->stopienStatusu;
  });
  clickWhen(atFrame(3), 210, 390);
  TRezultatKonkursuPop window;
  window.start(1, 600, ann, 17);
  // The purse starts at 1000 and the prize is 600. Status rises from 10 by 3 to 6.
  EXPECT_EQ(cashAtFirst, 1600);
  EXPECT_GE(statusAtFirst, 13);
  EXPECT_LE(statusAtFirst, 16);
  EXPECT_EQ(cashSounds, std::vector<int>{TKasa::kIncomeSound});
  EXPECT_EQ(award->ids, std::vector<int>{2});
  // The contest's effect came first: happiness had risen when the trophy was given.
  EXPECT_GE(award->happiness, 80);
  EXPECT_TRUE(printed("KUCYK PO KONKURSIE NOT NULL"));
  EXPECT_EQ(window.tresc[1], tekst("Teksty::Konkursy::Pieknosci", "punkty2") + "17");
}

TEST_F(ContestWindowTest, PlacesFourToSixPayNothingSilentlyAndGiveNoTrophy) {
  for (int place : {4, 5, 6}) {
    auto ann = own("Ann");
    script.clear();
    next = 0;
    // The frame count is not reset between the places, so the click is set three frames on from
    // wherever it stands.
    clickWhen(atFrame(frames + 3), 210, 390);
    TRezultatKonkursuPop window;
    window.start(place, 0, ann, -2);
    EXPECT_EQ(KasaGracza->cash, 1000);
    EXPECT_TRUE(cashSounds.empty());
    EXPECT_EQ(window.tresc[4], tekst("Teksty::Konkursy::Pieknosci", "nagroda") + " 0 $");
    EXPECT_EQ(window.tresc[3], tekst("Teksty::zajeteMiejsca", "m" + std::to_string(place)) +
                                   tekst("Teksty::Konkursy::Pieknosci", "miejsce"));
    EXPECT_EQ(window.tresc[1], tekst("Teksty::Konkursy::Pieknosci", "punkty2") + "-2");
  }
  // Read after the loop, so one trophy at any of the three places would show here.
  EXPECT_TRUE(award->ids.empty());
}

TEST_F(ContestWindowTest, TheResultLinesByTheSexAndTheBeautyOfThePony) {
  struct Case {
    const char* plec;
    const char* verb;
    float beauty;
    const char* points;
  };
  // The beauty points are a tenth of Cechy[3] with the fraction cut: 59.9 gives 5, 100 gives 10
  // and 9.99 gives 0. Only "M" takes the masculine verb; an empty sex reads like "K".
  for (const Case c : {Case{"M", "zajal", 59.9f, "5"}, Case{"K", "zajela", 100, "10"},
                       Case{"", "zajela", 9.99f, "0"}}) {
    auto pony = own("Ann");
    pony->plec = c.plec;
    pony->Cechy[3] = c.beauty;
    pony->atrakcyjnosc = 12.7f;
    TRezultatKonkursuPop window;
    window.kucyk = pony;
    window.miejsce = 2;
    // setup builds the lines without running the window, so the pony and the place must be set
    // before it.
    window.setup(0);
    const std::string g = "Teksty::Konkursy::Pieknosci";
    EXPECT_EQ(window.tresc[2], tekst(g, "wRezultacie") + " Ann " + tekst(g, c.verb)) << c.plec;
    EXPECT_EQ(window.tresc[0], tekst(g, "punkty1") + c.points) << c.beauty;
    EXPECT_EQ(window.atrakcyjnosc, tekst(g, "punkty3") + "12");
  }
}

TEST_F(ContestWindowTest, EachRulesPanelHasItsOwnLayoutAndTexts) {
  memoryGame = std::make_shared<TMemoryGame>();
  auto screens = std::make_shared<Screens>();
  rzucanie = screens;
  auto dance = std::make_shared<Dance>();
  dancing = dance;
  wyscigi = std::make_shared<TWyscigi>();
  struct Case {
    std::function<void()> run;
    const char* group;  // of the heading and the rules
    // Differs from group in letter case alone, and the title is looked up under this spelling.
    const char* titleGroup;
    int headingY, textY, titleY, okY;
  };
  const Case cases[] = {
      {[] { TWyscigiTutorial().start(); }, "Teksty::Konkursy::wyscigi", "Teksty::konkursy::wyscigi",
       200, 250, 153, 374},
      {[] { TKartyTutorial().start(); }, "Teksty::Konkursy::pamiec", "Teksty::konkursy::pamiec", 180,
       220, 133, 395},
      {[] { TRzucanieTutorial().start(0); }, "Teksty::noweKonkursy::rzucanie",
       "Teksty::nowekonkursy::rzucanie", 200, 250, 153, 374},
      {[] { TRzucanieTutorial().start(1); }, "Teksty::noweKonkursy::taniec",
       "Teksty::nowekonkursy::taniec", 200, 250, 153, 374},
  };
  for (const Case& c : cases) {
    draws.clear();
    script.clear();
    next = 0;
    // Ten pixels below the top of the OK button, which sits at a different height on the memory
    // panel: 405 there, 384 on the others.
    clickWhen(atFrame(frames + 3), 210, c.okY + 10);
    c.run();
    EXPECT_TRUE(scriptDone()) << c.group;
    const auto heading = texts(tekst(c.group, "tytulTutoriala"));
    ASSERT_FALSE(heading.empty()) << c.group;
    EXPECT_EQ(heading[0].y, c.headingY) << c.group;
    // Packs the three colour channels into one number; 255, 255, 0 gives 0xFFFF00, yellow.
    EXPECT_EQ(heading[0].r * 65536 + heading[0].g * 256 + heading[0].b, 0xFFFF00);
    // The memory game behind its panel shows the same title at its own top.
    const auto title = texts(tekst(c.titleGroup, "tytul"));
    ASSERT_FALSE(title.empty()) << c.group;
    EXPECT_TRUE(std::any_of(title.begin(), title.end(),
                            [&](const plat::DrawRecord& d) { return d.y == c.titleY; }))
        << c.group;
    for (const auto& d : title) EXPECT_TRUE(d.y == c.titleY || d.y == 10) << c.group;
    bool rulesAt = false;
    for (const auto& d : draws)
      if (d.kind == plat::DrawRecord::kText && d.x == 180 && d.y == c.textY) rulesAt = true;
    EXPECT_TRUE(rulesAt) << c.group;
  }
  // The throwing game's fade moves on behind its panel; the dancing game's panel leaves it.
  EXPECT_GT(screens->throwingDraws, 0);
  EXPECT_GT(dance->draws, 0);
  // One fade step and one fade drawing go with each throwing draw. The dancing panel ran with the
  // same counters alive, so a fade step there without a throwing draw would break the equality.
  EXPECT_EQ(screens->fadeSteps, screens->throwingDraws);
  EXPECT_EQ(screens->fadeDraws, screens->throwingDraws);
}

TEST_F(ContestWindowTest, TheRacePanelKeepsTheRunnersMovingAndDropsTheClosingClick) {
  wyscigi = std::make_shared<TWyscigi>();
  auto runner = std::make_shared<Runner>();
  wyscigi->listaUczestnikow.push_back(runner);
  clickWhen(atFrame(25), 210, 384);
  TWyscigiTutorial().start();
  // The panel is open for about 25 frames before the click, so more than 20 updates means the
  // runner moved nearly every frame.
  EXPECT_GT(runner->updates, 20);
  // A press left standing here would reach the race as its first input.
  EXPECT_EQ(mouse->leftPressed, 0);
}

}  // namespace
}  // namespace contest_window_test
}  // namespace contests
