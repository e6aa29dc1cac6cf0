// The contest announcement: cancel, the pony's choice and the contest of each kind, the
// way home and the leave question.
#include <gtest/gtest.h>

#include "contest_fixture.h"
#include "contests/memory_game.h"
#include "contests/opusc_konkurs.h"
#include "contests/powrot.h"
#include "contests/wyscigi.h"

namespace contests {
namespace {

// Stands in for the pony list. An answer left unset is null, which is also what the real chooser
// returns on cancel, so a test that sets none plays a player who backs out.
class FakeChooser : public TListaKucykow {
 public:
  std::shared_ptr<TKucyk> start(const std::string& mode) override {
    modes.push_back(mode);
    return answer;
  }
  std::shared_ptr<TKucyk> answer;
  std::vector<std::string> modes;
};

// The race is over at once: where the pony stands afterwards is its outcome, and the panel must
// read lokalizacja to tell a healthy finish from one in SZPITAL.
class FakeRace : public TWyscigi {
 public:
  int start(const std::shared_ptr<TKucyk>& pony) override {
    runners.push_back(pony);
    pony->lokalizacja = endsIn;
    return 0;
  }
  std::string endsIn = "FARMA";
  std::vector<std::shared_ptr<TKucyk>> runners;
};

// Returns without touching the pony, as a game left early would, so whatever changes on her
// afterwards is the panel's doing.
class FakeMemory : public TMemoryGame {
 public:
  int start(const std::shared_ptr<TKucyk>& pony, int kind) override {
    players.push_back(pony);
    kinds.push_back(kind);
    return 0;
  }
  std::vector<std::shared_ptr<TKucyk>> players;
  std::vector<int> kinds;
};

class KonkursStartTest : public ContestTest {
 protected:
  void SetUp() override {
    ContestTest::SetUp();
    // The panel reaches its helpers through the globals, while the tests read the records through
    // the fixture's typed members; both point at the same object.
    PanelKonkursu = std::make_shared<TKonkursStart>();
    PanelKonkursu->setup();
    contest = std::make_shared<RecordedContest>();
    konkursPieknosci = contest;
    chooser = std::make_shared<FakeChooser>();
    panelKucykow = chooser;
    race = std::make_shared<FakeRace>();
    wyscigi = race;
    memory = std::make_shared<FakeMemory>();
    memoryGame = memory;
    WorldTime->g = 12;
  }
  void TearDown() override {
    // The members race and memory still hold the fakes, so the objects live on until the fixture
    // itself is destroyed.
    wyscigi.reset();
    memoryGame.reset();
    ContestTest::TearDown();
  }
  // OK on the panel's third frame, and OK on the return message when it comes.
  void confirm() {
    // The second click waits for a window and not for a frame number, so it does not depend on how
    // long the contest takes.
    clickWhen(atFrame(3), 600, 425);
    clickWhen(windowsOpened(1), 215, 370);
  }
  // Every text drawn, one after another.
  std::string shownText() const {
    std::string all;
    // The space after each piece lets a sentence that was split at its spaces be found again as
    // one string.
    for (const auto& d : draws)
      if (d.kind == plat::DrawRecord::kText) all += d.text + " ";
    return all;
  }

  std::shared_ptr<RecordedContest> contest;
  std::shared_ptr<FakeChooser> chooser;
  std::shared_ptr<FakeRace> race;
  std::shared_ptr<FakeMemory> memory;
};

TEST_F(KonkursStartTest, CancelChangesNoPonyAndGivesTheFarmItsFadeBackAsAWholeNumber) {
  struct Case {
    float fade;
    float after;
  };
  // 0.5 must come back as 0 and 1 as 1, which tells cutting off the fraction from rounding a half
  // up.
  for (const Case c : {Case{0.5f, 0}, Case{1, 1}}) {
    auto ann = own("Ann");
    farma->fade = c.fade;
    script.clear();
    next = 0;
    clicks = 0;
    // The frame count runs on from case to case, so the click is placed relative to it, while the
    // script and its position start afresh.
    clickWhen(atFrame(frames + 3), 510, 425);
    PanelKonkursu->start(1);
    EXPECT_EQ(farma->fade, c.after) << c.fade;
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(contest->entrants.empty());
    EXPECT_EQ(ann->akcja, "noaction");
    EXPECT_EQ(windows, 0);
  }
}

TEST_F(KonkursStartTest, TheOnlyPonyEntersEvenIllAndTiredAndComesHomeAfterAnHour) {
  auto ann = own("Ann");
  // Either value would make the chooser's powodOdmowy refuse her: illness above 0, or Cechy[2]
  // below 50. A single own pony is entered without the chooser, so neither is asked about.
  ann->zdrowie = 3;
  ann->Cechy[2] = 10;
  // A stranger must not count as a second pony. Otherwise the chooser would open and its null
  // answer would leave the contest without an entrant.
  stranger("Pebble");
  const int stamp = WorldTime->liczbaMinut();
  confirm();
  PanelKonkursu->start(1);
  ASSERT_EQ(contest->entrants.size(), 1u);
  EXPECT_EQ(contest->entrants[0], ann);
  EXPECT_TRUE(chooser->modes.empty());
  EXPECT_EQ(ann->czasPowrotu, stamp + 60);
  EXPECT_EQ(ann->akcja, "powrotNaFarme");
  EXPECT_EQ(windows, 1);
  EXPECT_NE(shownText().find("Ann " + tekst("Teksty::Konkursy::Pieknosci", "powrot")),
            std::string::npos);
}

TEST_F(KonkursStartTest, TwoOwnPoniesOpenTheChooserAndNoChoiceHoldsNoContest) {
  auto ann = own("Ann");
  // Bea is away at PRACA and still counts, so Ann is not entered without asking.
  own("Bea", "PRACA");
  clickWhen(atFrame(3), 600, 425);
  PanelKonkursu->start(1);
  EXPECT_EQ(chooser->modes, std::vector<std::string>{"naKonkurs"});
  EXPECT_TRUE(contest->entrants.empty());
  EXPECT_EQ(windows, 0);
  EXPECT_EQ(ann->akcja, "noaction");
}

TEST_F(KonkursStartTest, TheChosenPonyEnters) {
  own("Ann");
  auto bea = own("Bea");
  // The second pony is the answer, so a panel that simply took the first one would fail.
  chooser->answer = bea;
  confirm();
  PanelKonkursu->start(1);
  ASSERT_EQ(contest->entrants.size(), 1u);
  EXPECT_EQ(contest->entrants[0], bea);
  EXPECT_EQ(bea->akcja, "powrotNaFarme");
}

TEST_F(KonkursStartTest, ARaceEndingInHospitalSendsNoPonyHomeButTheFarmMusicComesBack) {
  auto ann = own("Ann");
  // The 5 is a marker: still finding it afterwards shows that no return time was written.
  ann->czasPowrotu = 5;
  race->endsIn = "SZPITAL";
  // Cleared first, so that the 1 expected below has to be set during start.
  farma->muzykaGra = 0;
  noMusic = 0;
  clickWhen(atFrame(3), 600, 425);
  PanelKonkursu->start(2);
  ASSERT_EQ(race->runners.size(), 1u);
  EXPECT_EQ(ann->czasPowrotu, 5);
  EXPECT_EQ(ann->akcja, "noaction");
  EXPECT_EQ(windows, 0);
  EXPECT_EQ(farma->muzykaGra, 1);
  EXPECT_EQ(muzykaLokalizacja, "FARMA");
}

TEST_F(KonkursStartTest, ARaceSendsThePonyHomeForThreeHours) {
  auto ann = own("Ann");
  // Being sent home must clear the second action as well as replace the first.
  ann->akcja2 = "spi";
  const int stamp = WorldTime->liczbaMinut();
  confirm();
  PanelKonkursu->start(2);
  EXPECT_EQ(ann->czasPowrotu, stamp + 180);
  EXPECT_EQ(ann->akcja2, "noaction");
  EXPECT_EQ(windows, 1);
}

TEST_F(KonkursStartTest, AMemoryContestLeftEarlyStillSendsThePonyHomeWithItsMessage) {
  auto ann = own("Ann");
  const int stamp = WorldTime->liczbaMinut();
  confirm();
  // Kind 4 is the memory contest, and it has to reach the game as kind 0, the contest form, not as
  // the outing's 1.
  PanelKonkursu->start(4);
  EXPECT_EQ(memory->kinds, std::vector<int>{0});
  EXPECT_EQ(ann->czasPowrotu, stamp + 60);
  EXPECT_EQ(windows, 1);
  EXPECT_NE(shownText().find("Ann " + tekst("Teksty::Konkursy::pamiec", "powrot")),
            std::string::npos);
}

TEST_F(KonkursStartTest, ThePanelShowsTheDaysFirstPrizeAndAnIntroductionOfItsKind) {
  own("Ann");
  WorldTime->dzisiaj().nagroda = {450, 225, 112};
  // Cancel is enough here, because the texts have been drawn by the third frame.
  clickWhen(atFrame(3), 510, 425);
  PanelKonkursu->start(1);
  EXPECT_FALSE(texts("450 $").empty());
  const std::string intro = PanelKonkursu->wstep;
  // The panel may pick either introduction, so both are accepted.
  EXPECT_TRUE(intro == tekst("Teksty::konkursy::pieknosci", "wstep1") ||
              intro == tekst("Teksty::konkursy::pieknosci", "wstep2"))
      << intro;
  EXPECT_FALSE(texts(tekst("Teksty::konkursy::pieknosci", "tytul")).empty());
}

TEST_F(KonkursStartTest, SendingHomeClearsTheFarmsSelectionWhoeverIsSelected) {
  auto ann = own("Ann");
  auto bea = own("Bea");
  // Bea is selected while Ann is sent home: the selection goes, but Bea keeps her action.
  farma->kucyk = bea;
  powrotZKonkursu(ann, 120);
  EXPECT_EQ(farma->kucyk, nullptr);
  EXPECT_EQ(ann->czasPowrotu, WorldTime->liczbaMinut() + 120);
  EXPECT_EQ(bea->akcja, "noaction");
}

TEST_F(KonkursStartTest, TheLeaveQuestionAsksByPlaceAndAnswersOneOrZero) {
  struct Case {
    const char* place;
    const char* group;
    const char* key;
    int x;
    int answer;
  };
  const Case cases[] = {
      {"QUIZ", "teksty::noweKonkursy", "opusc", 560, 1},
      {"RZUCANIE", "teksty::noweKonkursy", "opuscRzucanie", 500, 0},
      {"PROFILE", "teksty", "usunProfil", 560, 1},
  };
  for (const Case& c : cases) {
    // The previous question's text must go, or it could satisfy this case's search.
    draws.clear();
    script.clear();
    next = 0;
    clickWhen(atFrame(frames + 2), c.x, 365);
    EXPECT_EQ(opuscKonkurs(c.place), c.answer) << c.place;
    // Ten bytes are enough to tell which question was asked, and a later line break in it does not
    // matter.
    EXPECT_NE(shownText().find(tekst(c.group, c.key).substr(0, 10)), std::string::npos) << c.place;
  }
}

}  // namespace
}  // namespace contests
