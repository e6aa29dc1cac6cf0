// The job application window and the hiring notice: every answer of the check with its
// buttons and layout, the hire itself, the tutorial's hiring step, and the notice's text
// and fade over the closing paper.
#include <gtest/gtest.h>

#include "farm/farma.h"
#include "foundation/panel/panel.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "platform/keys.h"
#include "ponies/kucyk.h"
#include "shell/strzalka.h"
#include "world/paper_fixture.h"
#include "world/zatrudnij.h"

namespace {

using plat::keys::kEscape;

// The window judges the pony in farma->kucyk against one offer of the paper. The fixture supplies
// both, and each test then changes only the mare's career, work or record.
class HiringTest : public papertest::PaperTest {
 protected:
  void SetUp() override {
    // The base goes first because the paper, the farm and pony() used below belong to it.
    PaperTest::SetUp();
    window = std::make_shared<TZatrudnij>();
    zatrudnijKucyka = window;
    // Offer 1: tree 1 level 1 (Baker, 60, 90 minutes); offer 2: tree 2 level 3 (Groom).
    paper->drzewo = {1, 2, 2, 1};
    // Offer n is read from index n - 1 of both lists, so offer 2 is tree 2 with level 3.
    paper->stopien = {1, 3, 4, 2};
    mare = pony("FARMA", 300, 300);
    mare->imie = "Bella";
    mare->plec = "K";
    mare->wiek = 30;
    farma->kucyk = mare;
  }
  void TearDown() override {
    // The global lets go of the window before the base takes its world down, so no later test
    // finds this one's window.
    zatrudnijKucyka.reset();
    window.reset();
    PaperTest::TearDown();
  }
  // Expected texts are looked up by key, so a change of wording in the language file does not
  // break the tests.
  std::string oferty(const std::string& key) {
    return GetTSCStringKey(Teksty, "teksty::oferty", key, 0);
  }
  // Item 1 of the menu is OK and item 2 is cancel.
  bool cancelShown() { return window->butt->GetItem(2)->visible == 1; }
  float buttonsY() { return window->butt->GetItem(1)->dim->y; }

  std::shared_ptr<TZatrudnij> window;
  std::shared_ptr<TKucyk> mare;
};

// A poor record, 0 or 1 here, wins over every other answer. After it come the tree, then the
// level, then whether the same job is already held. A higher level may step down, even while
// working, but a lower one may not step up.
TEST_F(HiringTest, TheCheckAnswersEachCaseWithItsTextButtonsAndLayout) {
  struct Case {
    const char* name;
    int tree, level, working, record;
    int offer;
    std::string text;
    int hire;
    // The layout follows the fit and not the answer. With a record of 1 and an exact fit, hiring
    // is refused, yet the pay and hours are still shown in the tall panel.
    bool wide;  // pay and hours lines, panel 160, buttons at 410
  };
  const Case cases[] = {
      {"other tree", 2, 3, 0, 3, 1, "Bella" + oferty("nietagalaz"), 0, false},
      {"higher level", 2, 4, 1, 3, 2, "Bella" + oferty("zaDobry"), 1, false},
      {"lower level", 2, 2, 0, 3, 2, "Bella" + oferty("nieTenStopien"), 0, false},
      {"exact fit, out of work", 1, 1, 0, 3, 1, oferty("ok"), 1, true},
      {"exact fit, working", 1, 1, 1, 3, 1, "Bella" + oferty("juzWykonuje"), 0, false},
      {"poor record over an exact fit", 1, 1, 0, 1, 1, "Bella" + oferty("zlaOpinia"), 0, true},
      {"poor record over another tree", 2, 3, 0, 0, 1, "Bella" + oferty("zlaOpinia"), 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    mare->zawod = TZawod::getByStopien(c.tree, c.level);
    ASSERT_TRUE(mare->zawod);
    mare->pracuje = c.working;
    mare->praca = c.record;
    // setup() returns the panel and buttons to the short layout; without it a wide row would leave
    // its height to the next one.
    window->setup();
    window->miejsce = "FARMA";
    window->getReady(c.offer);
    EXPECT_EQ(window->tekst, c.text);
    EXPECT_EQ(window->moznaZatrudnic, c.hire);
    // Cancel is offered only where there is something to decline. A refusal leaves OK alone, which
    // then just closes the window.
    EXPECT_EQ(cancelShown(), c.hire == 1);
    EXPECT_FLOAT_EQ(window->panelix->h, c.wide ? 160 : 120);
    EXPECT_FLOAT_EQ(buttonsY(), c.wide ? 410 : 375);
    EXPECT_FLOAT_EQ(window->butt->GetItem(2)->dim->y, c.wide ? 410 : 375);
    EXPECT_EQ(window->tekst2, c.wide ? oferty("wynagrodzenie") + "60" : "");
    // 90 minutes are one whole hour.
    EXPECT_EQ(window->tekst3, c.wide ? oferty("czasPracy") + "1" : "");
  }
}

// With no career there is no tree to compare, so the level alone decides: level 1 is accepted and
// the level 3 of offer 2 is refused.
TEST_F(HiringTest, APonyWithoutACareerStartsAtLevelOneOfAnyTree) {
  mare->zawod = nullptr;
  struct Case {
    int offer;
    std::string text;
    int hire;
  };
  const Case cases[] = {{1, oferty("ok"), 1}, {2, "Bella" + oferty("nieTenStopien"), 0}};
  for (const auto& c : cases) {
    window->setup();
    window->miejsce = "FARMA";
    window->getReady(c.offer);
    EXPECT_EQ(window->tekst, c.text);
    EXPECT_EQ(window->moznaZatrudnic, c.hire);
  }
  // An offer naming no job of the catalogue: pay and hours 0.
  paper->drzewo[0] = 3;
  window->setup();
  window->getReady(1);
  // Tree 3 with level 1 is still an acceptable start for a pony without a career, so the answer is
  // "ok" even though no job is found for it.
  EXPECT_EQ(window->tekst, oferty("ok"));
  EXPECT_EQ(window->tekst2, oferty("wynagrodzenie") + "0");
  EXPECT_EQ(window->tekst3, oferty("czasPracy") + "0");
  TInfoZatrudnienia notice;
  notice.miejsce = "FARMA";
  // The notice leaves the job title empty for the same unknown job and keeps the rest of the
  // sentence.
  notice.stworzTekst(3, 1);
  EXPECT_EQ(notice.tekst, GetTSCStringKey(Teksty, "teksty::kucyk", "gratulacje", 0) + "Bella" +
                              GetTSCStringKey(Teksty, "teksty::kucyk", "zmianaPracy", 0));
}

TEST_F(HiringTest, OkHiresAndTheSameOfferThenFindsTheJobHeld) {
  mare->zawod = TZawod::getByStopien(1, 1);
  mare->praca = 3;
  clickAt(5, 545, 420);  // OK in the taller layout
  // The scripted click is answered inside start(), which returns 1 after a hire and 0 otherwise.
  // An empty place is taken as "FARMA".
  EXPECT_EQ(window->start(1, ""), 1);
  EXPECT_EQ(window->miejsce, "FARMA");
  EXPECT_EQ(mare->zawod, TZawod::getByStopien(1, 1));
  EXPECT_EQ(mare->pracuje, 1);
  // Being hired adds one point to the record, here from 3 to 4.
  EXPECT_EQ(mare->praca, 4);
  EXPECT_GE(clicks, 1);

  // Scripted frames are counted from this number, so it goes back to 0 for the second window to
  // get its click on frame 5.
  frames = 0;
  script.clear();
  // The same OK button is clicked higher up, at 385 and not 420, because the refusal uses the
  // short layout with buttons at 375.
  clickAt(5, 545, 385);
  EXPECT_EQ(window->start(1, "FARMA"), 0);
  EXPECT_EQ(window->tekst, "Bella" + oferty("juzWykonuje"));
  EXPECT_FLOAT_EQ(window->panelix->h, 120) << "each opening starts from the short layout";
}

TEST_F(HiringTest, ALowerJobDropsTheLevelAndCancelOrEscapeChangeNothing) {
  mare->zawod = TZawod::getByStopien(2, 4);
  mare->pracuje = 1;
  script[5] = [] { plat::test::keyEvent(kEscape, true); };
  script[6] = [] { plat::test::keyEvent(kEscape, false); };
  EXPECT_EQ(window->start(2, "FARMA"), 0);
  frames = 0;
  script.clear();
  clickAt(5, 225, 385);  // cancel
  EXPECT_EQ(window->start(2, "FARMA"), 0);
  EXPECT_EQ(mare->zawod, TZawod::getByStopien(2, 4));
  frames = 0;
  script.clear();
  clickAt(5, 545, 385);
  EXPECT_EQ(window->start(2, "FARMA"), 1);
  // The hire replaces the career with the offer's own, so level 4 becomes level 3.
  EXPECT_EQ(mare->zawod, TZawod::getByStopien(2, 3));
}

// The tutorial moves on only with warunek 4, lekcja 2 and krokTutoriala 9 together. The hire then
// removes the arrows, sets step 10 and puts its time one second ahead.
TEST_F(HiringTest, HiringInTheTutorialsLessonMovesItToTheNextStep) {
  mare->zawod = TZawod::getByStopien(1, 1);
  WorldTime->warunek = 4;
  WorldTime->lekcja = 2;
  WorldTime->krokTutoriala = 9;
  TStrzalka::dodaj(100, 100, 0);
  window->miejsce = "FARMA";
  // zgoda() is called directly, as the window's OK would do, so no frames are needed.
  window->zgoda(1);
  EXPECT_TRUE(listaStrzalek.empty());
  EXPECT_EQ(WorldTime->krokTutoriala, 10);
  EXPECT_EQ(WorldTime->czasTutoriala, now + 1000);
  // Outside that step a hire leaves the tutorial alone.
  WorldTime->krokTutoriala = 8;
  TStrzalka::dodaj(100, 100, 0);
  window->zgoda(1);
  EXPECT_EQ(WorldTime->krokTutoriala, 8);
  EXPECT_EQ(listaStrzalek.size(), 1u);
  // The list is global, so the arrow left by this case is removed before the next test.
  listaStrzalek.clear();
}

TEST_F(HiringTest, TheNoticeCongratulatesAndFadesInOnlyOnceThePaperHasClosed) {
  const std::string hi = GetTSCStringKey(Teksty, "teksty::kucyk", "gratulacje", 0);
  const std::string job = GetTSCStringKey(Teksty, "teksty::kucyk", "zmianaPracy", 0);
  struct Case {
    const char* sex;
    std::string title;
  };
  const Case cases[] = {{"K", "Groom"}, {"M", "Groom"}, {"X", ""}};
  for (const auto& c : cases) {
    mare->plec = c.sex;
    TInfoZatrudnienia notice;
    notice.miejsce = "FARMA";
    notice.stworzTekst(2, 3);
    EXPECT_EQ(notice.tekst, hi + "Bella" + job + c.title) << c.sex;
  }
  mare->plec = "K";
  // The paper open behind: it closes while the notice waits, then the notice fades in.
  openAt(1);
  int paperGone = -1;
  for (int f = 2; f < 90; ++f)
    script[f] = [&, f] {
      if (paper->fade == 0 && paperGone < 0) paperGone = f;
    };
  TInfoZatrudnienia notice;
  clickAt(90, 282, 326);
  std::vector<float> fades;
  // This replaces the watcher of frame 70, which is harmless since the paper has closed well
  // before it.
  script[70] = [&] { fades.push_back(notice.fade); };
  notice.start(2, 3, "");
  EXPECT_EQ(notice.miejsce, "FARMA");
  EXPECT_FLOAT_EQ(paper->dFade, 0);
  EXPECT_EQ(paper->sounds, 1) << "the paper's closing sound";
  EXPECT_NEAR(paperGone, 52, 3);
  ASSERT_EQ(fades.size(), 1u);
  // The notice gains 0.04 a frame from the moment the paper is gone. With the paper gone at frame
  // 52, frame 70 shows about 0.04 * 18 = 0.72.
  EXPECT_NEAR(fades[0], 0.04f * (70 - paperGone), 0.05f);
  EXPECT_EQ(frames, 91);
}

TEST_F(HiringTest, TheNoticeClosesAtOnceOnOkOrEscape) {
  openAt(1);
  TInfoZatrudnienia notice;
  clickAt(2, 282, 326);
  notice.start(1, 1, "FARMA");
  EXPECT_EQ(frames, 3);
  // Three frames are too few for the paper to close, so the notice is still unfaded when OK is
  // accepted.
  EXPECT_LT(notice.fade, 0.01f);
  frames = 0;
  script.clear();
  script[4] = [] { plat::test::keyEvent(kEscape, true); };
  TInfoZatrudnienia second;
  second.start(1, 1, "FARMA");
  EXPECT_EQ(frames, 4);
  // The window closes on the frame of the key press, so no scripted frame is left to release the
  // key. It is released by hand, or it would stay down for the next test.
  plat::test::keyEvent(kEscape, false);
}

}  // namespace
