// The word-search screen over the open paper: leaving it by Escape, by the previous page
// and by the close button, turning to the next board, the trophy for the third solved
// board, and the info panel's hint, question, prize draw and payment.
#include <gtest/gtest.h>

#include "contests/trofea.h"
#include "farm/farma.h"
#include "foundation/wallet/kasa.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "platform/image.h"
#include "platform/keys.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "world/info_krzyzowki.h"
#include "world/krzyzowka.h"
#include "world/paper_fixture.h"
#include "world/zestaw.h"

namespace {

using plat::keys::kEscape;

// Replaces the trophy window through the global `dajTrofeum`. It keeps the arguments of each call
// and returns 0 at once, so a test can count the offers without a window to close.
class RecordingTrophy : public TDajTrofeum {
 public:
  struct Call {
    int id;
    std::string place;
    std::shared_ptr<TKucyk> pony;
  };
  std::vector<Call> calls;
  int start(int id, const std::string& place, const std::shared_ptr<TKucyk>& pony) override {
    calls.push_back({id, place, pony});
    return 0;
  }
};

// Builds a puzzle over the open paper. Tests plan their input by frame number before they start
// the screen, because `start` returns only when the screen is left.
class PuzzleTest : public papertest::PaperTest {
 protected:
  void SetUp() override {
    PaperTest::SetUp();
    // The file must exist before `setup` reads it. Its twenty words are enough for the third
    // board, which takes 18.
    testutil::writeFile(dir.file("dane/lang/eng/slowa.tsc"),
                        "apple\nbarn\ncarrot\nmeadow\nsaddle\nstable\npony\nfoal\nmane\ntail\n"
                        "hoof\nhay\noats\nclover\nribbon\ntrophy\nrace\nfence\ntrot\nbrush\n");
    krzyzowka = std::make_shared<TKrzyzowka>();
    testing::internal::CaptureStdout();
    krzyzowka->setup();
    paper->wylosujKrzyzowke();
    testing::internal::GetCapturedStdout();
    KasaGracza = std::make_shared<TKasa>();
    // The fixture keeps its own pointer because the global one does not give access to `calls`.
    trophy = std::make_shared<RecordingTrophy>();
    dajTrofeum = trophy;
    paper->miejsce = "FARMA";
    openAt(1);
  }
  void TearDown() override {
    krzyzowka.reset();
    // The word list and the boards' background do not belong to the puzzle object, so dropping
    // `krzyzowka` does not free them for the next test.
    listaSlow.clear();
    TZestaw::tlo.reset();
    KasaGracza.reset();
    dajTrofeum.reset();
    PaperTest::TearDown();
  }
  // The key goes down in one frame and up in the next, so it does not stay pressed for whatever
  // runs afterwards.
  void escapeAt(int frame) {
    script[frame] = [] { plat::test::keyEvent(kEscape, true); };
    script[frame + 1] = [] { plat::test::keyEvent(kEscape, false); };
  }
  std::shared_ptr<RecordingTrophy> trophy;
};

TEST_F(PuzzleTest, SetupReadsTheWordsAndTheBoardsBackground) {
  EXPECT_EQ(listaSlow.size(), 20u);
  // The file holds "apple"; the words are turned to upper case as they are read.
  EXPECT_EQ(listaSlow.front(), "APPLE");
  ASSERT_TRUE(TZestaw::tlo);
  EXPECT_FLOAT_EQ(TZestaw::tlo->handleX(), 300);
  EXPECT_FLOAT_EQ(TZestaw::tlo->handleY(), 0);
  EXPECT_EQ(krzyzowka->zestawy[2]->listaWyrazow.size(), 18u);
}

// The screen ends in the very frame of the key press, with no closing fade, and the paper keeps
// its target of 0.5.
TEST_F(PuzzleTest, EscapeLeavesAtOnceAndThePaperStaysOpen) {
  escapeAt(5);
  testing::internal::CaptureStdout();
  EXPECT_EQ(krzyzowka->start(-1, 0), 0);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(frames, 5);
  EXPECT_NE(out.find("OK\n"), std::string::npos);
  EXPECT_FLOAT_EQ(paper->dFade, 0.5f);
  EXPECT_EQ(paper->sounds, 1) << "the page sound as it opens";
}

// Unlike Escape, this returns `kZamknieto` and sets the paper's target to 0 too. The board has
// faded out completely by the time `start` returns.
TEST_F(PuzzleTest, TheCloseButtonFoldsThePuzzleAndThePaper) {
  clickAt(10, 560, 556);
  testing::internal::CaptureStdout();
  EXPECT_EQ(krzyzowka->start(-1, 0), TKrzyzowka::kZamknieto);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("WYBOR : 1"), std::string::npos);
  EXPECT_FLOAT_EQ(paper->dFade, 0);
  EXPECT_FLOAT_EQ(krzyzowka->zestawy[0]->fade, 0);
  EXPECT_EQ(krzyzowka->strona1R->alpha, 0) << "page buttons follow the board's target";
  EXPECT_LT(frames, 40);
}

TEST_F(PuzzleTest, ThePreviousPageOfTheFirstBoardGoesBackToThePaper) {
  // By frame 40 the board is fully open, so the whole length of the turn can be measured.
  clickAt(40, 155, 556);
  EXPECT_EQ(krzyzowka->start(-1, 0), 0);
  EXPECT_EQ(krzyzowka->numer, 0);
  EXPECT_FLOAT_EQ(krzyzowka->zestawy[0]->fade, 0);
  EXPECT_FLOAT_EQ(paper->dFade, 0.5f);
  // The two sounds are the page at opening and the page turned back.
  EXPECT_EQ(paper->sounds, 2);
  // A turn from full opacity takes 29 frames.
  EXPECT_NEAR(frames, 41 + 29, 2);
}

TEST_F(PuzzleTest, TheNextPageTurnsToTheSecondBoardOverTheFirst) {
  clickAt(40, 645, 556);
  int during = -1;
  // Ten frames after the click the turn is still running, yet the number has already changed: it
  // switches when the turn begins, not when it ends.
  script[50] = [&] { during = krzyzowka->numer; };
  // The turn started at frame 40 takes about 29 frames, so Escape at 90 comes after it and the
  // final state can be checked.
  escapeAt(90);
  krzyzowka->start(-1, 0);
  EXPECT_EQ(during, 1);
  EXPECT_EQ(krzyzowka->numer, 1);
  EXPECT_EQ(krzyzowka->strona, 0);
  EXPECT_FLOAT_EQ(krzyzowka->zestawy[1]->fade, 1);
  EXPECT_EQ(krzyzowka->strona2L->visible, 1);
  EXPECT_EQ(krzyzowka->strona1R->visible, 0);
}

// With one board unsolved no seed may give an offer. With all three solved it is left to chance,
// about one time in two, so 40 seeds should give 20 offers, give or take 8. Seeding before each
// call makes the count repeatable.
TEST_F(PuzzleTest, TheTrophyIsOfferedOnlyWhenAllThreeBoardsAreSolved) {
  farma->kucyk = pony("FARMA", 100, 100);
  for (int seed = 1; seed <= 40; ++seed) {
    plat::seedRandom(seed);
    krzyzowka->zestawy[0]->rozwiazano = 1;
    krzyzowka->zestawy[1]->rozwiazano = 1;
    krzyzowka->zestawy[2]->rozwiazano = 0;
    krzyzowka->wygrana();
  }
  EXPECT_TRUE(trophy->calls.empty());
  krzyzowka->zestawy[2]->rozwiazano = 1;
  for (int seed = 1; seed <= 40; ++seed) {
    plat::seedRandom(seed);
    krzyzowka->wygrana();
  }
  EXPECT_NEAR(static_cast<int>(trophy->calls.size()), 20, 8);
  for (const auto& c : trophy->calls) {
    EXPECT_EQ(c.id, 7);
    EXPECT_EQ(c.place, "KRZYZOWKA");
    EXPECT_EQ(c.pony, farma->kucyk);
  }
}

TEST_F(PuzzleTest, AWinPaysTwoHundredAsItsWindowOpens) {
  int atOpening = -1;
  // Frame 2 lies before the click on OK in frame 10, so the money must have come from opening the
  // window. The same 200 at the end shows that OK does not pay again.
  script[2] = [&] { atOpening = KasaGracza->cash; };
  clickAt(10, 575, 365);
  TInfoKrzyzowki win;
  win.start(TInfoKrzyzowki::kWygrana);
  EXPECT_EQ(atOpening, 200);
  EXPECT_EQ(KasaGracza->cash, 200);
  EXPECT_EQ(win.butt->GetItem(2)->visible, 0);
  EXPECT_EQ(win.tresc, "Won");
  EXPECT_EQ(win.tytul, "Prize draw");
}

TEST_F(PuzzleTest, CancelOnAQuestionMakesNoDraw) {
  clickAt(5, 215, 365);
  // An unchanged generator state proves that no random number was used, which is stronger than
  // seeing no prize.
  const auto before = plat::randState();
  TInfoKrzyzowki question;
  question.start(2);
  EXPECT_EQ(question.tytul, "Board two");
  EXPECT_EQ(plat::randState(), before);
  EXPECT_EQ(KasaGracza->cash, 0);
  // The click counts in frame 7, the window at 0.35 by then; it fades out as long.
  EXPECT_NEAR(frames, 14, 1);
}

// The first click answers the question and the second, at the same spot, closes the result window
// that opens after it. The draw may win or lose, so the cash is either 0 or 200.
TEST_F(PuzzleTest, OkOnAQuestionRunsTheDrawAndEndsWithItsResult) {
  clickAt(5, 575, 365);
  clickAt(20, 575, 365);
  TInfoKrzyzowki question;
  question.start(1);
  EXPECT_FLOAT_EQ(question.fade, 0);
  EXPECT_TRUE(KasaGracza->cash == 0 || KasaGracza->cash == 200);
  // The result window opens in frame 8 and answers its OK in frame 22, at 0.75; it fades
  // out as long, and the question ends with it, without a fade of its own.
  EXPECT_NEAR(frames, 37, 1);
}

// Button 2 is the one that cancels a question; a hint has nothing to refuse, so it is hidden.
TEST_F(PuzzleTest, TheHintShowsOnlyOk) {
  escapeAt(3);
  TInfoKrzyzowki hint;
  hint.start(TInfoKrzyzowki::kPorada);
  EXPECT_EQ(hint.butt->GetItem(2)->visible, 0);
  EXPECT_EQ(hint.tytul, "Word search");
  EXPECT_EQ(hint.tresc, "Find the words.");
}

TEST_F(PuzzleTest, ASolvedBoardShowsItsCaption) {
  auto& board = *krzyzowka->zestawy[0];
  board.rozwiazano = 1;
  const auto draws = record([&] { board.draw(1); });
  // The pointers lead into `draws`, which therefore has to stay alive and unchanged until the last
  // check.
  std::vector<const papertest::Drawn*> captions;
  for (const auto& d : draws)
    if (d.rec.kind == plat::DrawRecord::kText && d.rec.text == "Solved") captions.push_back(&d);
  // The caption is drawn five times: dark copies shifted by a pixel come first, and the bright
  // text goes on top last. That is why `back` is the caption itself and `front` a part of its
  // outline.
  ASSERT_EQ(captions.size(), 5u);
  const float x = captions.back()->rec.x;
  // The width is measured in the current font, so the caption's font has to be chosen before
  // `textWidth` is called.
  plat::setImageFont(fontTytulDuzy);
  EXPECT_FLOAT_EQ(x, static_cast<float>(350 - plat::textWidth("Solved") / 2));
  EXPECT_FLOAT_EQ(captions.back()->rec.y, 290);
  EXPECT_EQ(captions.back()->rec.r, 255);
  EXPECT_EQ(captions.front()->rec.r, 0);
  EXPECT_FLOAT_EQ(captions.front()->rec.x, x - 1);
  EXPECT_FLOAT_EQ(captions.front()->rec.y, 291);
}

}  // namespace
