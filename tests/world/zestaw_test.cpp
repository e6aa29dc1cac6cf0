// A word-search board without a window: dealing, the letter cells' hit box, the drag and
// the check of a selection, the clock's five minutes per word, the win, and the deals that
// cannot place their words.
#include "world/zestaw.h"

#include <gtest/gtest.h>

#include <set>

#include "foundation/gfx/kucyki_mouse.h"
#include "platform/app.h"
#include "platform/font.h"
#include "world/krzyzowka.h"
#include "world/world_fixture.h"

namespace {

// Counts its wins instead of opening the result window.
class CountingBoard : public TZestaw {
 public:
  // Wins since SetUp(). A new deal does not clear it, so tests that deal twice expect a running
  // total.
  int wins = 0;
  // Marks the board solved by setting rozwiazano itself; the next init() is expected to clear it.
  int wygrana() override {
    ++wins;
    rozwiazano = 1;
    return 0;
  }
};

// A start cell and the step from one letter to the next: letter i lies at row + dr * i, column +
// dc * i. From row 2, column 3 with steps 1 and 1, letter 2 is at row 4, column 5.
struct WordRun {
  int row = 0, column = 0, dr = 0, dc = 0;
};

class BoardTest : public worldtest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    mouse = std::make_shared<TKucykiMouse>();
    krzyzowka = std::make_shared<TKrzyzowka>();
    // Every slot gets a counting board, which makes the static_cast below valid.
    for (auto& b : krzyzowka->zestawy) b = std::make_shared<CountingBoard>();
    krzyzowka->numer = 0;
    board = static_cast<CountingBoard*>(krzyzowka->zestawy[0].get());
    // The sink captures this fixture, so TearDown() has to clear it before the fixture goes away.
    plat::setPrintSink([this](const std::string& l) { printed.push_back(l); });
  }
  void TearDown() override {
    plat::setPrintSink({});
    listaSlow.clear();
    krzyzowka.reset();
    mouse.reset();
    WorldTest::TearDown();
  }

  // Every straight run of the grid spelling the word, in the eight directions.
  std::vector<WordRun> runs(const std::string& word) const {
    const auto chars = litery(word);
    const std::vector<std::string> l(chars.begin(), chars.end());
    std::vector<WordRun> out;
    // rX and rY are the last valid indexes, not counts, hence the <= in both loops.
    for (int r = 0; r <= board->rY; ++r)
      for (int c = 0; c <= board->rX; ++c)
        for (int dr = -1; dr <= 1; ++dr)
          for (int dc = -1; dc <= 1; ++dc) {
            // A zero step would compare one cell with every letter, so a word of one repeated
            // letter would match anywhere that letter stands.
            if (dr == 0 && dc == 0) continue;
            bool ok = true;
            for (int i = 0; ok && i < static_cast<int>(l.size()); ++i) {
              const int rr = r + dr * i, cc = c + dc * i;
              // The bounds come first so that plansza is not read outside the grid. An empty word
              // skips this loop and matches at every start and direction.
              ok = rr >= 0 && rr <= board->rY && cc >= 0 && cc <= board->rX &&
                   board->plansza[rr][cc] == l[i];
            }
            if (ok) out.push_back({r, c, dr, dc});
          }
    return out;
  }

  // Press on one cell, move over others, release: one update per step.
  void drag(const std::vector<std::shared_ptr<TLitera>>& cells) {
    // Adding 8 aims at the middle of the 16-pixel hit box. Cells between two stops may be left
    // out: the CAT tests jump from letter 0 to letter 2 and still select the whole word.
    for (const auto& cell : cells) {
      mouse->leftHolded = 1;
      mouse->x = cell->x + 8;
      mouse->y = cell->y + 8;
      board->update();
    }
    // The selection is checked on the update that sees the button released, so this last step is
    // what triggers a find.
    mouse->leftHolded = 0;
    board->update();
  }
  // getByXY() takes the column first, the reverse of the order in WordRun.
  std::shared_ptr<TLitera> cell(const WordRun& run, int i) {
    return board->getByXY(run.column + run.dc * i, run.row + run.dr * i);
  }

  // Borrowed from krzyzowka, which owns the board; not valid after TearDown() resets it.
  CountingBoard* board = nullptr;
  std::vector<std::string> printed;
};

TEST_F(BoardTest, SizesAreClampedAndCellsLaidRowByRowAroundTheCentre) {
  listaSlow = {"CAT", "DOG"};
  // Both limits are exercised: the width index 10 is raised to 13 and the height index 40 is
  // lowered to 29, giving 14 columns by 30 rows.
  board->init(2, 10, 40, 2);
  EXPECT_EQ(board->rX, 13);
  EXPECT_EQ(board->rY, 29);
  ASSERT_EQ(board->listaLiter.size(), 14u * 30u);
  const auto first = board->listaLiter.front();
  EXPECT_EQ(first->xSiatka, 0);
  EXPECT_EQ(first->ySiatka, 0);
  const auto second = *std::next(board->listaLiter.begin());
  EXPECT_EQ(second->xSiatka, 1);
  EXPECT_EQ(second->ySiatka, 0);
  EXPECT_EQ(second->xl - first->xl, 16);
  const auto last = board->listaLiter.back();
  EXPECT_EQ(last->xSiatka, 13);
  EXPECT_EQ(last->ySiatka, 29);
  // Cell centres run 350 - 8 * 13 = 246 to 454 across and 340 - 8 * 29 = 108 to 572 down.
  const int h = plat::textHeight(nullptr);
  // The dealt letters are random, so measuring "A" works only while the font gives all capitals
  // the same width.
  const int a = plat::textWidth(nullptr, "A");
  EXPECT_EQ(first->xl, 246 - a / 2);
  EXPECT_EQ(first->yl, 108 - h / 2);
  EXPECT_EQ(last->xl, 454 - a / 2);
  EXPECT_EQ(last->yl, 572 - h / 2);
  EXPECT_EQ(board->getByXY(14, 0), nullptr);
}

TEST_F(BoardTest, LevelOneRunsDownOrRightAndHigherLevelsUseTheDiagonal) {
  listaSlow = {"PONY", "SADDLE", "MEADOW", "CLOVER", "BRIDLE", "GALLOP", "RIBBON", "TROPHY",
               "HARVEST", "ORCHARD", "STABLE", "BUCKET", "GARDEN", "PICNIC"};
  bool diagonal = false;
  // Fixed seeds keep the deals repeatable, and fifteen of them give level 3 enough chances to lay
  // a diagonal word.
  for (int seed = 1; seed <= 15; ++seed) {
    plat::seedRandom(seed);
    board->init(8, 13, 13, 1);
    ASSERT_EQ(board->listaWyrazow.size(), 8u);
    for (const auto& w : board->listaWyrazow) {
      bool straight = false;
      // Fillers can spell a word a second time in some other direction, so one run down or right
      // is enough.
      for (const auto& r : runs(w->txt))
        straight = straight || (r.dr == 1 && r.dc == 0) || (r.dr == 0 && r.dc == 1);
      EXPECT_TRUE(straight) << w->txt << " seed " << seed;
    }
    board->init(13, 16, 16, 3);
    for (const auto& w : board->listaWyrazow) {
      bool other = false, down = false;
      for (const auto& r : runs(w->txt)) {
        down = down || (r.dr == 1 && r.dc == 1);
        other = other || (r.dr == 1 && r.dc == 0) || (r.dr == 0 && r.dc == 1);
      }
      EXPECT_TRUE(down || other) << w->txt;
      // Counts only a word that has no straight run, which proves that the diagonal was really
      // used for placing.
      diagonal = diagonal || (down && !other);
    }
  }
  EXPECT_TRUE(diagonal);
}

TEST_F(BoardTest, WordsAreSortedAndFillersAreCapitalLetters) {
  listaSlow = {"ZEBRA", "APPLE", "MANGO"};
  board->init(3, 13, 13, 2);
  std::vector<std::string> words;
  for (const auto& w : board->listaWyrazow) words.push_back(w->txt);
  EXPECT_EQ(words, (std::vector<std::string>{"APPLE", "MANGO", "ZEBRA"}));
  // With a dry pool every word is the empty text and every cell a filler.
  listaSlow.clear();
  board->init(8, 13, 13, 1);
  ASSERT_EQ(board->listaWyrazow.size(), 8u);
  for (const auto& w : board->listaWyrazow) EXPECT_EQ(w->txt, "");
  std::set<std::string> letters;
  for (const auto& c : board->listaLiter) {
    ASSERT_EQ(c->l.size(), 1u);
    EXPECT_GE(c->l[0], 'A');
    EXPECT_LE(c->l[0], 'Z');
    letters.insert(c->l);
  }
  // The 14 by 14 grid has 196 random cells, so asking for 20 different letters out of 26 leaves
  // ample room for chance.
  EXPECT_GE(letters.size(), 20u);
}

TEST_F(BoardTest, HitBoxIsStrictSixteenPixelsFromTheLettersTextPosition) {
  TLitera cell;
  // The cell's position and its text position differ by 10 so the cases can tell them apart. The
  // last case, 95,45, would hit if the box started at xl,yl; it must miss because the box starts
  // at x,y.
  cell.x = 100;
  cell.y = 50;
  cell.xl = 90;
  cell.yl = 40;
  struct Case {
    int x, y, held;
    bool hit;
  };
  // With x at 100, the edges 100 and 116 miss while 101 and 115 hit; the same holds downward from
  // y at 50.
  const Case cases[] = {{100, 58, 1, false}, {101, 58, 1, true},  {115, 58, 1, true},
                        {116, 58, 1, false}, {108, 50, 1, false}, {108, 51, 1, true},
                        {108, 65, 1, true},  {108, 66, 1, false}, {108, 58, 0, false},
                        {95, 45, 1, false}};
  for (const auto& c : cases) {
    mouse->x = c.x;
    mouse->y = c.y;
    mouse->leftHolded = c.held;
    EXPECT_EQ(cell.update() != nullptr, c.hit) << c.x << "," << c.y << " held " << c.held;
  }
  mouse->leftHolded = 1;
  mouse->x = 0;
  EXPECT_EQ(TLitera::updateAll(board->listaLiter), nullptr);
}

TEST_F(BoardTest, DraggingFromTheLastLetterToTheFirstFindsTheWord) {
  listaSlow = {"CAT", "HORSE"};
  board->init(2, 13, 13, 1);
  const auto found = runs("HORSE");
  ASSERT_FALSE(found.empty());
  const WordRun run = found.front();
  const auto first = cell(run, 0), last = cell(run, 4);
  const int before = clock->liczbaMinut();
  // Drops the calls recorded so far, so that the loop below looks only at those made by the drag.
  take();
  // From the last letter over a middle one to the first.
  drag({last, cell(run, 2), first});
  // The list is sorted, so HORSE comes after CAT.
  auto horse = board->listaWyrazow.back();
  ASSERT_EQ(horse->txt, "HORSE");
  EXPECT_EQ(horse->byl, 1);
  ASSERT_EQ(board->listaLini.size(), 1u);
  const auto line = board->listaLini.front();
  // The line follows the drag, starting at the letter pressed first, which here is the word's
  // last.
  EXPECT_EQ(line->x1, last->xl + 7);
  EXPECT_EQ(line->y1, last->yl + 9);
  EXPECT_EQ(line->x2, first->xl + 7);
  EXPECT_EQ(line->y2, first->yl + 9);
  EXPECT_EQ(clock->liczbaMinut(), before + 5);
  for (const auto& call : take())
    EXPECT_TRUE(call.rfind("sluby", 0) == 0) << "flag 0 runs no other check: " << call;
  EXPECT_EQ(board->IleOdkrytych(), 1);
  EXPECT_TRUE(board->listaZaznaczonych.empty());
  EXPECT_EQ(board->litera1, nullptr);
  // The selection is spelled in drag order, and the reversed text still has to match HORSE.
  EXPECT_NE(std::find(printed.begin(), printed.end(), "SLOWO : ESROH"), printed.end());

  // Selecting it again finds nothing more.
  drag({first, last});
  EXPECT_EQ(board->listaLini.size(), 1u);
  EXPECT_EQ(clock->liczbaMinut(), before + 5);
  EXPECT_EQ(board->wins, 0);
}

TEST_F(BoardTest, OneCellOrARunOffTheLinesChecksNothing) {
  listaSlow = {"CAT"};
  board->init(1, 13, 13, 1);
  const auto a = board->getByXY(3, 3);
  drag({a});
  EXPECT_TRUE(std::find(printed.begin(), printed.end(), "SPRAWDZAM ZAZNACZONE") == printed.end());
  // A knight's move off the straight lines keeps the last straight selection.
  mouse->leftHolded = 1;
  // From 3,3 the third cell is two columns right and one row down, which is no straight line. The
  // button stays held so that the selection can be inspected before a release clears it.
  for (const auto& c : {a, board->getByXY(4, 3), board->getByXY(5, 4)}) {
    mouse->x = c->x + 8;
    mouse->y = c->y + 8;
    board->update();
  }
  ASSERT_EQ(board->listaZaznaczonych.size(), 2u);
  EXPECT_EQ(board->listaZaznaczonych.back(), board->getByXY(4, 3));
  EXPECT_EQ(board->getByXY(4, 3)->zaznaczony, 1);
  EXPECT_EQ(board->getByXY(5, 4)->zaznaczony, 0);
}

TEST_F(BoardTest, AWordHiddenTwiceIsFoundTwiceByOneSelection) {
  listaSlow = {"CAT", "CAT"};
  board->init(2, 13, 13, 1);
  ASSERT_FALSE(runs("CAT").empty());
  const WordRun run = runs("CAT").front();
  const int before = clock->liczbaMinut();
  drag({cell(run, 0), cell(run, 2)});
  // One release checks every entry of the list, so both are marked, with a line and five minutes
  // each, but the win comes once.
  for (const auto& w : board->listaWyrazow) EXPECT_EQ(w->byl, 1);
  EXPECT_EQ(board->listaLini.size(), 2u);
  EXPECT_EQ(clock->liczbaMinut(), before + 10);
  EXPECT_EQ(board->wins, 1);
}

TEST_F(BoardTest, TheWinIsAnnouncedOnceADeal) {
  listaSlow = {"CAT"};
  board->init(1, 13, 13, 1);
  WordRun run = runs("CAT").front();
  drag({cell(run, 0), cell(run, 2)});
  EXPECT_EQ(board->wins, 1);
  // Makes the word findable again within the same deal, while rozwiazano stays set and holds back
  // a second win.
  board->listaWyrazow.front()->byl = 0;
  drag({cell(run, 0), cell(run, 2)});
  EXPECT_EQ(board->wins, 1) << "found again, no second announcement";
  board->init(1, 13, 13, 1);
  EXPECT_EQ(board->rozwiazano, 0);
  // The new deal may have put the word elsewhere, so its run is looked up again.
  run = runs("CAT").front();
  drag({cell(run, 0), cell(run, 2)});
  EXPECT_EQ(board->wins, 2);
}

TEST_F(BoardTest, WordsLongerThanTheGridLeaveThePoolAndDealingGivesUp) {
  const std::string tooLong = "ABCDEFGHIJKLMNO";  // 15 letters on a 14-cell grid
  listaSlow = {tooLong, "CAT"};
  board->init(2, 13, 13, 1);
  std::vector<std::string> words;
  for (const auto& w : board->listaWyrazow) words.push_back(w->txt);
  // The long word is discarded and CAT placed, which leaves nothing for the second entry; it stays
  // empty and sorts first.
  EXPECT_EQ(words, (std::vector<std::string>{"", "CAT"})) << "the pool ran dry after CAT";
  EXPECT_TRUE(runs(tooLong).empty());
  // Full-width words of one letter each: at most 14 of them fit together.
  listaSlow.clear();
  for (char c = 'A'; c <= 'Z'; ++c) listaSlow.push_back(std::string(14, c));
  // At level 1 each word fills a whole row or a whole column. A row of A and a column of B would
  // need different letters in their shared cell, so the placed words all run the same way, 14 at
  // most.
  board->init(20, 13, 13, 1);
  ASSERT_EQ(board->listaWyrazow.size(), 20u);
  int placed = 0;
  for (const auto& w : board->listaWyrazow)
    if (!w->txt.empty()) {
      ++placed;
      EXPECT_FALSE(runs(w->txt).empty());
    }
  EXPECT_LE(placed, 14);
  EXPECT_GE(placed, 1);
}

TEST_F(BoardTest, MinutesPastMidnightDealANewBoardAndTheCheckStops) {
  listaSlow = {"CAT", "CAT"};
  board->init(2, 13, 13, 1);
  ASSERT_FALSE(runs("CAT").empty());
  // Five minutes after 23:58 is 00:03 on day 2, so the first find crosses midnight in the middle
  // of the check.
  clock->ustawDate(1, 1, 1, 23, 58);
  const int deal = board->rozdanie;
  const int before = clock->liczbaMinut();
  const WordRun run = runs("CAT").front();
  drag({cell(run, 0), cell(run, 2)});
  EXPECT_EQ(clock->day, 2);
  // Without the new deal both entries would count, for 10 minutes, as in the test of the word
  // hidden twice.
  EXPECT_EQ(clock->liczbaMinut(), before + 5) << "the second entry is not checked";
  EXPECT_EQ(board->rozdanie, deal + 1);
  // The paper's deal: 8 words, the two in the pool and six empty ones.
  ASSERT_EQ(board->listaWyrazow.size(), 8u);
  // These are the new deal's entries; a check that carried on over the replaced list could have
  // marked one of them.
  for (const auto& w : board->listaWyrazow) EXPECT_EQ(w->byl, 0);
  EXPECT_TRUE(board->listaLini.empty());
  EXPECT_TRUE(board->listaZaznaczonych.empty());
  EXPECT_EQ(board->wins, 0);
}

}  // namespace
