// A purchase on the starter data as a player makes it: a new game of "On your own", the
// top bar's shop button, two apples and a ball into the basket, OK; the food reaches the
// storage with its flights, the ball the farm, and the farm's frames take the flights away.
// Runs in a process of its own.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "economy/dostawa.h"
#include "economy/kupowanie.h"
#include "economy/sklep.h"
#include "economy/zakupy.h"
#include "farm/farma.h"
#include "foundation/wallet/kasa.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "platform/draw2d.h"
#include "platform/input.h"
#include "ponies/pilka.h"
#include "shell/gorne_gui.h"
#include "support/game_process.h"
#include "world/world_time.h"

namespace shop_flow_gltest {

namespace {

using gameprocess::press;
using gameprocess::release;

// The flow's state lives outside onFrame because that function is called afresh for every frame
// and returns in between.
int frames = 0;
int stage = 0;
// Frames spent in the present stage; onFrame raises it before the switch, so a stage sees 1 on its
// first frame.
int waited = 0;
std::string result;
int cashBefore = 0, applesBefore = 0;
std::size_t ballsBefore = 0;
int buySounds = 0;
bool badge = false, total = false;

// Each fact begins with a space; the one at the very front is cut off when the result is handed
// over.
void fact(const std::string& name, bool ok) { result += " " + name + "=" + std::to_string(ok); }

// Units of the food with id 1, or 0 when the farm has none; the flow compares this before and
// after the purchase.
int apples() {
  for (const auto& a : farma->listaKupionejZywnosci)
    if (a && a->id == 1) return a->liczba;
  return 0;
}

bool shopButtonShown() {
  auto b = gornegui->gorneMenu->GetItem(TGorneGui::kShop);
  return b && b->visible && b->enabled;
}

// The shop's own pictures: the badge over the first field and the total.
void watchShop(const plat::DrawRecord& d) {
  if (d.kind != plat::DrawRecord::kText) return;
  // A bare "2" might be drawn elsewhere, so colour and height are matched too: 149 is 4 below the
  // top of the first row at 145.
  if (d.text == "2" && d.r == 255 && d.g == 0 && d.b == 255 && d.y == 149) badge = true;
  if (d.text == "21 $" && d.y == 460) total = true;
}

// Where the ball must be: under the screen point (400, 400), or the nearest free cell.
bool ballWhereExpected(const TPilka& ball) {
  // The view's corner in pixels is added to the screen point, and dividing by rz gives the grid
  // cell. A free cell keeps the exact point; a taken one moves the ball to the corner of the cell
  // that znajdzWolneMiejsce finds.
  const int vx = farma->ox * 128 + farma->osx, vy = farma->oy * 128 + farma->osy;
  const int cx = (vx + 400) / farma->rz, cy = (vy + 400) / farma->rz;
  if (farma->VA[cx][cy] == 0) return ball.x == vx + 400 && ball.y == vy + 400;
  const auto cell = znajdzWolneMiejsce(cx, cy);
  return cell && ball.x == cell->x * farma->rz && ball.y == cell->y * farma->rz;
}

void step(int next) {
  stage = next;
  waited = 0;
}

// A state machine that advances by frames. A press and its release sit in separate stages, so the
// game gets a frame with the button down before it comes up.
void onFrame() {
  if (++frames > 6000) {
    // The exit code 9 and the stage printed here fail the death test with a hint of where the flow
    // stopped, instead of leaving it to run on.
    std::fprintf(stderr, "flow: stuck at stage %d%s\n", stage, result.c_str());
    std::_Exit(9);
  }
  if (stage >= 2) gameprocess::stepClock(32);
  ++waited;
  switch (stage) {
    case 0:
      if (gameprocess::newGameStep()) step(1);
      break;
    case 1:
      if (gameprocess::leaveCreator()) break;
      // The click waits until the farm's own loop runs, its fade is over and a few frames have
      // passed. The counts taken next are the base for the differences reported after the
      // purchase.
      if (farma && farma->wPetli == 1 && farma->fade == 0 && waited > 5) {
        gameprocess::useSteppedClock();
        WorldTime->choroba = -1;
        cashBefore = KasaGracza->cash;
        applesBefore = apples();
        ballsBefore = farma->pilki.size();
        TKasa::soundWatcher = [](int slot) { buySounds += slot == TKasa::kPaySound; };
        press(318, 12);
        step(2);
      }
      break;
    case 2:
      release();
      step(3);
      break;
    case 3:  // the shop's frames from here
      if (wSklepie != 1) {
        // The shop gets 100 frames to open before the flow gives up.
        if (waited > 100) step(99);
        break;
      }
      fact("open", true);
      fact("barButtonHidden", !shopButtonShown());
      plat::setDrawRecorder(watchShop);
      // The middle of the first grid field: 140 + 35 and 145 + 30.
      press(175, 175);
      step(4);
      break;
    case 4:
      release();
      step(5);
      break;
    case 5:
      press(175, 175);
      step(6);
      break;
    case 6:
      release();
      step(7);
      break;
    case 7:
      fact("badge", badge);
      press(310, 121);
      step(8);
      break;
    case 8:
      release();
      step(9);
      break;
    case 9:
      press(175, 175);
      step(10);
      break;
    case 10:
      release();
      step(11);
      break;
    case 11:
      // Cleared so that the fact rests on a frame drawn after the ball's click was released, not
      // on an earlier match.
      total = false;
      step(12);
      break;
    case 12:
      fact("total", total);
      plat::setDrawRecorder({});
      // Counting starts again right before OK, so the three sounds expected are those of the
      // checkout.
      buySounds = 0;
      press(657, 451);
      step(13);
      break;
    case 13:
      release();
      // The shop should be closed within five frames of the press on OK. Two flights are expected
      // for three units, because the ball goes to the farm without one.
      if (wSklepie == 0) {
        result += " cash=" + std::to_string(cashBefore - KasaGracza->cash);
        result += " sounds=" + std::to_string(buySounds);
        result += " apples=+" + std::to_string(apples() - applesBefore);
        result += " flights=" + std::to_string(listaLecacychZakupow.size());
        fact("ball",
             farma->pilki.size() == ballsBefore + 1 && ballWhereExpected(*farma->pilki.back()));
        step(14);
      } else if (waited > 5) {
        step(99);
      }
      break;
    case 14:
      // Sixty frames at 32 each move the clock on by 1920, time enough for both flights to end.
      if (waited == 60) {
        fact("landed", listaLecacychZakupow.empty());
        fact("closed", wSklepie == 0);
        fact("barButtonBack", shopButtonShown());
        step(20);
      }
      break;
    // Adds a word the expected text lacks, so the test fails, yet still leaves by the normal way
    // out.
    case 99:
      result += " stuck";
      step(20);
      break;
    default:
      gameprocess::quitFromFarmStep();
      break;
  }
}

TEST(ShopFlow, TwoApplesAndABallReachTheStorageAndTheFarm) {
  // In this style the child process starts the test program anew and runs this test alone, so it
  // inherits no state from other tests.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto run = [] {
    gameprocess::markTutorialPlayed();
    return gameprocess::runFlow(GAME_BUILD_DIR, onFrame, [] { return result.substr(1); });
  };
  // The text is a regular expression, hence the escaped plus. boxes and leaks are not among the
  // facts gathered here; they follow from runFlow.
  EXPECT_EXIT(std::exit(run()), ::testing::ExitedWithCode(0),
              "flow: open=1 barButtonHidden=1 badge=1 total=1 cash=21 sounds=3 apples=\\+2 "
              "flights=2 ball=1 landed=1 closed=1 barButtonBack=1 boxes=0 leaks=0\n");
}

}  // namespace

}  // namespace shop_flow_gltest
