// Scenario goals: when each kind is reached, and what ending or continuing the scenario
// leaves behind.
#include "world/scenariusz.h"

#include <gtest/gtest.h>

#include "support/toy_in_hand.h"
#include "farm/farma.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/wallet/kasa.h"
#include "platform/app.h"
#include "profiles/profile_manager.h"
#include "world_fixture.h"

namespace {

using worldtest::WorldTest;

// Takes the place of the active profile and keeps each save request as "kind|place", so a test can
// compare what was asked for; a save with an empty place reads "pusty|".
class RecordingProfile : public TProfile {
 public:
  int SaveProfile(const std::string& kind, const std::string& place) override {
    saves.push_back(kind + "|" + place);
    return 0;
  }
  std::vector<std::string> saves;
};

// Puts a wallet and a recording profile into the globals on top of the world fixture. The profile
// is also held under its own type, because the global manager's pointer is not declared here as
// one that exposes the recorded saves.
class GoalTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    KasaGracza = std::make_shared<TKasa>();
    profileManager = std::make_shared<TProfileManager>();
    profile = std::make_shared<RecordingProfile>();
    profileManager->actProfile = profile;
  }
  void TearDown() override {
    KasaGracza.reset();
    profileManager.reset();
    WorldTest::TearDown();
  }
  std::shared_ptr<RecordingProfile> profile;
};

// One pony and one clock serve all the rows, so each row must set every input again or it would
// inherit the previous row's values.
TEST_F(GoalTest, EachGoalIsReachedOnlyWhenItsConditionHolds) {
  auto foal = pony("Foal", 0, "FARMA", 3);
  struct Case {
    const char* name;
    // For kind 3, wartosc is the number of wins needed: with 2, one win fails and two pass, but
    // only with dodWarunek at 1 and a scenario pony set. For kind 2 the limit tested is 100000 in
    // cash, although wartosc is 5.
    int warunek, wartosc, takNie, dodWarunek, cash, wins;
    bool scenarioPony;
    int notice;  // kind shown, 0 none
  } cases[] = {
      {"wedding party not held", 1, 0, 0, 0, 0, 0, false, 0},
      {"wedding party held", 1, 0, 1, 0, 0, 0, false, 1},
      {"money short by one", 2, 5, 0, 0, 99999, 0, false, 0},
      {"money reached, whatever the target", 2, 5, 0, 0, 100000, 0, false, 2},
      {"races without the extra condition", 3, 2, 0, 0, 0, 5, true, 0},
      {"races before the first foal", 3, 2, 0, 1, 0, 5, false, 0},
      {"races one short", 3, 2, 0, 1, 0, 1, true, 0},
      {"races won", 3, 2, 0, 1, 0, 2, true, 3},
      {"free play", 0, 0, 1, 1, 500000, 9, true, 0},
      {"tutorial", 4, 0, 1, 1, 500000, 9, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clock->warunek = c.warunek;
    clock->wartosc = c.wartosc;
    clock->takNie = c.takNie;
    clock->dodWarunek = c.dodWarunek;
    KasaGracza->cash = c.cash;
    foal->WygraneWyscigi = c.wins;
    clock->kucScenario = c.scenarioPony ? foal : nullptr;
    // Drops the calls recorded so far, so that the exact comparison below sees only those of the
    // check.
    take();
    clock->sprawdzScenariusz();
    const auto calls = take();
    if (c.notice == 0) {
      EXPECT_EQ(calls, std::vector<std::string>{"scenariusz"});
      EXPECT_EQ(clock->warunek, c.warunek);
    } else {
      EXPECT_EQ(calls, (std::vector<std::string>{"scenariusz",
                                                 "infoScenariusza " + std::to_string(c.notice)}));
      // A reached goal turns into kind 0, the same value as the free play row, which shows no
      // notice even with plenty of cash and wins.
      EXPECT_EQ(clock->warunek, 0);
    }
  }
}

TEST_F(GoalTest, EndingFadesTheFarmOutAndEmptiesTheSaveContinuingSavesAFreeGame) {
  struct Case {
    int answer;
    std::vector<std::string> saves;
    float dFade;
    int target;
  } cases[] = {{0, {"pusty|"}, 1, 400}, {1, {"pelny|"}, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    profile->saves.clear();
    // The row that ends the scenario leaves 1 and 400 here; without the reset the continuing row,
    // which expects 0 and 0, would fail.
    farma->dFade = 0;
    farma->celPoFade = 0;
    clock->scenarioAnswer = c.answer;
    clock->warunek = 2;
    clock->wartosc = 5;
    KasaGracza->cash = 100000;
    clock->sprawdzScenariusz();
    EXPECT_EQ(profile->saves, c.saves);
    EXPECT_EQ(clock->warunek, 0);
    EXPECT_EQ(farma->dFade, c.dFade);
    EXPECT_EQ(farma->celPoFade, c.target);
    // Reached once: never again.
    clock->sprawdzScenariusz();
    // The cash is still 100000 at the second check, so it is the cleared warunek that keeps the
    // count at one save.
    EXPECT_EQ(profile->saves.size(), 1u);
  }
}

// Continuing saves the game, which keeps the toys still in hand as money: the player is
// told, as after any save. Ending the scenario empties the save and tells nothing of toys.
TEST_F(GoalTest, ContinuingTellsWhatTheToysInHandWereSavedAs) {
  // These globals outlive the test, so they are put back at the end; the info callback also holds
  // a reference to the local list and must not remain after it.
  const auto oldPlacer = stawiacz;
  const auto oldTexts = Teksty;
  const auto oldInfo = farmwin::info;
  std::vector<std::string> told;
  farmwin::info = [&](const std::string& text) { told.push_back(text); };
  Teksty = CreateTSCFile();
  SetTSCStringKey(Teksty, "Teksty::profileManager", "zwrotZabawek", "Kept as money: ", 0, 0);
  stawiacz = std::make_shared<TStawiacz>();
  testsupport::holdToy(60);
  for (int answer : {1, 0}) {
    SCOPED_TRACE(answer);
    told.clear();
    clock->scenarioAnswer = answer;
    // No target is set here, since the money goal is reached at 100000 whatever wartosc holds.
    clock->warunek = 2;
    KasaGracza->cash = 100000;
    clock->sprawdzScenariusz();
    EXPECT_EQ(told, answer ? std::vector<std::string>{"Kept as money: 60 $."}
                           : std::vector<std::string>{});
  }
  stawiacz = oldPlacer;
  Teksty = oldTexts;
  farmwin::info = oldInfo;
}

TEST_F(GoalTest, TheNoticeNamesTheTarget) {
  // Message boxes are swallowed only while the notice is being constructed.
  plat::setMessageBoxHandler([](const std::string&, bool) {});
  TInfoScenariusza notice;
  plat::setMessageBoxHandler(nullptr);
  auto text = [](const char* group, const char* key) {
    return GetTSCStringKey(Teksty, group, key, 0);
  };
  // The target is read when the text is built, so it has to be set before each ustawTeksty call.
  clock->wartosc = 5;
  notice.ustawTeksty(1);
  EXPECT_EQ(notice.tekst, text("teksty::scenariusz::s1", "koniec"));
  EXPECT_FALSE(notice.tekst.empty());
  notice.ustawTeksty(2);
  EXPECT_EQ(notice.tekst, text("teksty::scenariusz::s2", "poczatek") + "5" +
                              text("teksty::scenariusz::s2", "koniec"));
  EXPECT_NE(notice.tekst.find("earned 5 $."), std::string::npos) << notice.tekst;
  clock->wartosc = 3;
  notice.ustawTeksty(3);
  EXPECT_NE(notice.tekst.find("won 3 races"), std::string::npos) << notice.tekst;
  // Kind 7 has no text of its own: the sentence from the kind 3 call stays in place.
  notice.ustawTeksty(7);
  EXPECT_NE(notice.tekst.find("won 3 races"), std::string::npos);
}

}  // namespace
