// The newspaper as a player meets it on a fresh machine: a new game on the first scenario,
// the mare selected with a click, the paper opened from the top bar, the first offer taken
// (the application's OK, the hiring notice's OK), then the paper again, its puzzle opened,
// a hidden word of the first board found with a drag, and the puzzle closed with the
// paper. Runs in a process of its own, with a stepped clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "farm/farma.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "platform/fs.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "ponies/kucyk.h"
#include "support/game_process.h"
#include "world/gazeta.h"
#include "world/kariera.h"
#include "world/krzyzowka.h"
#include "world/world_time.h"
#include "world/zatrudnij.h"
#include "world/zestaw.h"

namespace newspaper_flow_gltest {

namespace {

using gameprocess::press;
using gameprocess::release;

std::string facts;
int frames = 0;
int stage = 0;
int waited = 0;
std::shared_ptr<TKucyk> mare;
int minutesBefore = 0;
std::shared_ptr<TWpis> word;
std::shared_ptr<TLitera> firstCell, lastCell;

void fact(const std::string& name, long value) { facts += " " + name + "=" + std::to_string(value); }

void fail(const std::string& why) {
  std::fprintf(stderr, "flow: %s at stage %d\n", why.c_str(), stage);
  std::_Exit(9);
}

// A click spread over two frames: the press now, the release on the next call.
bool clickStep(int x, int y) {
  if (waited == 0) {
    press(x, y);
    waited = 1;
    return false;
  }
  release();
  waited = 0;
  return true;
}

// Where a hidden word of the first board runs: its first and last cells.
bool locateWord() {
  const auto& board = *krzyzowka->zestawy[0];
  for (const auto& w : board.listaWyrazow) {
    const auto chars = litery(w->txt);
    const std::vector<std::string> l(chars.begin(), chars.end());
    if (l.size() < 2) continue;
    for (int r = 0; r <= board.rY; ++r)
      for (int c = 0; c <= board.rX; ++c)
        for (const auto& [dr, dc] : {std::pair{1, 0}, std::pair{0, 1}}) {
          bool ok = true;
          for (int i = 0; ok && i < static_cast<int>(l.size()); ++i) {
            const int rr = r + dr * i, cc = c + dc * i;
            ok = rr <= board.rY && cc <= board.rX && board.plansza[rr][cc] == l[i];
          }
          if (!ok) continue;
          auto& b = *krzyzowka->zestawy[0];
          firstCell = b.getByXY(c, r);
          lastCell = b.getByXY(c + dc * (static_cast<int>(l.size()) - 1),
                               r + dr * (static_cast<int>(l.size()) - 1));
          word = w;
          return firstCell && lastCell;
        }
  }
  return false;
}

void onFrame() {
  if (++frames > 8000) fail("stuck");
  if (frames == 1) gameprocess::useSteppedClock();
  gameprocess::stepClock(16);
  if (gameprocess::leaveCreator()) return;
  switch (stage) {
    case 0:
      if (gameprocess::newGameStep()) stage = 1;
      break;
    case 1:  // The farm faded in: the clock's own windows kept out of the way.
      if (farma && farma->wPetli == 1 && farma->fade == 0 && ++waited == 10) {
        WorldTime->choroba = -1;
        for (const auto& k : listaKucykow)
          if (k->obcy == 0 && !mare) mare = k;
        if (!mare) fail("no mare");
        waited = 0;
        stage = 2;
      }
      break;
    case 2:
      if (clickStep(mare->screenx, mare->screeny)) stage = 3;
      break;
    case 3:
      if (++waited == 5) {
        fact("selected", farma->kucyk == mare);
        waited = 0;
        stage = 4;
      }
      break;
    case 4:  // The top bar's newspaper.
      if (clickStep(400, 12)) stage = 5;
      break;
    case 5:
      if (++waited == 40) {
        // A light page over the veiled farm.
        const std::uint32_t page = gameprocess::shownPixel(400, 120);
        fact("paper", page != 0xFFFFFFFFu && (page & 0x808080) == 0x808080);
        fact("open", gazeta->s == 1);
        waited = 0;
        stage = 6;
      }
      break;
    case 6:  // The next page, then the first offer's telephone.
      if (clickStep(645, 556)) stage = 7;
      break;
    case 7:
      if (++waited == 30) {
        waited = 0;
        stage = 8;
      }
      break;
    case 8:
      if (clickStep(650, 190)) stage = 9;
      break;
    case 9:
      if (++waited == 5) {
        fact("ok", zatrudnijKucyka->tekst == GetTSCStringKey(Teksty, "teksty::oferty", "ok", 0) &&
                       zatrudnijKucyka->moznaZatrudnic == 1);
        waited = 0;
        stage = 10;
      }
      break;
    case 10:
      if (clickStep(560, 426)) stage = 11;
      break;
    case 11:  // The hiring notice answers at once.
      if (++waited == 5) {
        waited = 0;
        stage = 12;
      }
      break;
    case 12:
      if (clickStep(280, 326)) stage = 13;
      break;
    case 13:
      if (++waited == 60) {
        const auto job = mare->zawod;
        fact("pracuje", mare->pracuje);
        fact("praca", mare->praca);
        fact("job", job && job->nrDrzewa == 1 && job->stopien == 1);
        // The notice closed the paper behind it and the paper's loop ended with the notice.
        fact("closed", gazeta->dFade == 0 && gazeta->dScale == 0 && gazeta->wyjdz == 1);
        waited = 0;
        stage = 14;
      }
      break;
    case 14:  // The paper again, its second page and the puzzle on the same spot.
      if (clickStep(400, 12)) stage = 15;
      break;
    case 15:
      if (++waited == 40) {
        waited = 0;
        stage = 16;
      }
      break;
    case 16:
      if (clickStep(645, 556)) stage = 17;
      break;
    case 17:
      if (++waited == 30) {
        waited = 0;
        stage = 18;
      }
      break;
    case 18:
      if (clickStep(645, 556)) stage = 19;
      break;
    case 19:
      if (++waited == 40) {
        if (!locateWord()) fail("no hidden word");
        minutesBefore = WorldTime->liczbaMinut();
        waited = 0;
        stage = 20;
      }
      break;
    case 20:  // The drag from the word's first letter to its last.
      ++waited;
      if (waited == 1) press(firstCell->x + 8, firstCell->y + 8);
      if (waited == 4) plat::test::mouseMove(lastCell->x + 8, lastCell->y + 8);
      if (waited == 8) release();
      if (waited == 14) {
        fact("found", word->byl);
        fact("minutes", WorldTime->liczbaMinut() - minutesBefore);
        waited = 0;
        stage = 21;
      }
      break;
    case 21:  // The close button folds the puzzle and the paper.
      if (clickStep(560, 556)) stage = 22;
      break;
    case 22:
      if (++waited == 80) {
        fact("left", krzyzowka->wychodzenie == 1 && gazeta->wyjdz == 1 && gazeta->dFade == 0);
        waited = 0;
        stage = 23;
      }
      break;
    default:
      gameprocess::quitFromFarmStep();
      break;
  }
}

std::string describe() {
  using gameprocess::count;
  const std::string out = gameprocess::capturedStdout();
  return facts.substr(facts.empty() ? 0 : 1) + " generated=" +
         std::to_string(count(out, "GENEROWANIE !\n")) + " jadymy=" +
         std::to_string(count(out, "JADYMY\n")) + " missing=" +
         std::to_string(count(out, "does not exist"));
}

TEST(NewspaperFlow, TheMareIsHiredFromThePaperAndFindsAPuzzleWord) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto run = [] {
    gameprocess::markTutorialPlayed();
    gameprocess::captureStdout();
    return gameprocess::runFlow(GAME_BUILD_DIR, onFrame, describe);
  };
  EXPECT_EXIT(std::exit(run()), ::testing::ExitedWithCode(0),
              "flow: selected=1 paper=1 open=1 ok=1 pracuje=1 praca=4 job=1 closed=1 found=1 "
              "minutes=5 left=1 generated=2 jadymy=1 missing=0 boxes=0 leaks=0\n");
}

}  // namespace

}  // namespace newspaper_flow_gltest
