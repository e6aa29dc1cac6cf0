// A beauty contest on the starter data as a player plays it: a new game of "The pasture",
// the contest's hour opens the announcement, OK; the ill Thistle is refused, Maple chosen;
// the rules, every item clicked, the result, the trophy, the podium (each pony over its
// name) and the message that she goes home; an hour later she is back, the pony list finds
// her and her trophy room shows the crown.
// Runs in a process of its own.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "contests/beauty_contest.h"
#include "contests/konkurs_start.h"
#include "contests/lista_kucykow.h"
#include "contests/rezultat_konkursu.h"
#include "contests/trofea.h"
#include "farm/farma.h"
#include "foundation/gfx/sparks.h"
#include "foundation/sound/music.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/wallet/kasa.h"
#include "platform/app.h"
#include "platform/draw2d.h"
#include "platform/graphics.h"
#include "platform/pixmap.h"
#include "platform/input.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "shell/scenariusze.h"
#include "contest_flow.h"
#include "support/game_process.h"
#include "world/gazeta.h"
#include "world/world_time.h"

namespace beauty_flow_gltest {

namespace {

using namespace contestflow;
using gameprocess::press;
using gameprocess::release;

// Steps of the played game, which onFrame works through with go and clickAndGo. The order counts:
// onFrame holds the clock still for every stage below kToTheHour, so a stage put in ahead of that
// one would get no game time.
enum Stage {
  kNewGame,
  kToTheHour,
  kChooser,
  kRefusal,
  kChooseMaple,
  kChooserOk,
  kRules,
  kPlay,
  kResult,
  kAward,
  kPodium,
  kGoingHome,
  kBackHome,
  kSelect,
  kCup,
  kRoom,
  kQuit,
};

// Both are looked up once the farm is up, in kNewGame; the later stages use them without a null
// check.
std::shared_ptr<TKucyk> maple, thistle;
// The starting values the later facts are measured from. Cash and prize are read as the farm comes
// up, the pony's own three values only at the chooser, so changes during the wait for the
// contest's hour don't count as gains.
int cashBefore = 0, statusBefore = 0, prize = 0;
float charmBefore = 0, happinessBefore = 0;
// The printed lines that start with "LI : ", in order; kRoom reads the trophy room's counts from
// them.
std::vector<std::string> liLines;

// The grid cell, 0 to 14, that holds the item, or -1 if none does. The grid is shuffled, so the
// item's number doesn't tell where to click.
int cellOf(int item) {
  for (int i = 0; i < TBeautyContest::kItems; ++i)
    if (konkursPieknosci->shuffled[i] == item) return i;
  return -1;
}

void watchPrints(const std::string& line) {
  countMissingKeys(line);
  if (line.rfind("LI : ", 0) == 0) liLines.push_back(line);
}

// Where each podium step's pony shows: the picture drawn with and without the step, and the
// mean x of its differing pixels above the names (y 440): L left of x 350, R right of 450,
// M between; "-" when nothing differs. Sparks are cleared first and no burst may start, so
// only the step makes the difference. (Where the names sit is the podium's own test.)
std::string podiumSides() {
  // The podium's czas is set to 0 for the measuring and put back at the end, so the podium goes on
  // from the time it had.
  auto& podium = *wynikiKonkursu;
  const int keptTime = podium.czas;
  podium.czas = 0;
  auto picture = [&] {
    TSpark::destroyAll();
    podium.rysuj();
    return plat::grabPixmap(0, 0, 800, 600);
  };
  const auto whole = picture();
  std::string sides;
  // One step at a time loses its pony for a single picture and gets it back before the next, so
  // each comparison with the whole picture shows one pony alone.
  for (auto& step : podium.podest) {
    const auto body = step.kucyk;
    step.kucyk = nullptr;
    const auto without = picture();
    step.kucyk = body;
    long sum = 0, count = 0;
    // Every second pixel of every second row is read, so the 20 samples needed below stand for
    // about 80 pixels. The mask leaves the top byte out of the comparison.
    for (int y = 0; y < 440; y += 2)
      for (int x = 0; x < 800; x += 2)
        if ((whole->readPixel(x, y) & 0xFFFFFF) != (without->readPixel(x, y) & 0xFFFFFF)) {
          sum += x;
          ++count;
        }
    // With no differing pixel the mean is -1, which avoids dividing by zero; the count is tested
    // first, so that -1 never reads as L. For example, 30 samples summing to 6000 give a mean of
    // 200, an L.
    const long mean = count ? sum / count : -1;
    sides += count < 20 ? '-' : mean < 350 ? 'L' : mean > 450 ? 'R' : 'M';
  }
  podium.czas = keptTime;
  return sides;
}

// Runs once a frame and gives the current stage one look at the game: it either acts and moves on,
// waits, or calls stuck with the name of what never came.
void onFrame() {
  const int clockStep =
      stage < kToTheHour ? 0 : stage == kToTheHour || stage == kBackHome ? 1500 : 20;
  if (!frameBegins(15000, clockStep)) return;
  if (closingTip(stage == kToTheHour || stage == kBackHome || stage == kSelect)) return;
  switch (stage) {
    case kNewGame:
      if (reachFarm("pastwisko.tsc")) {
        farmIsUp(4242, watchPrints);
        maple = named("Maple");
        thistle = named("Thistle");
        fact("file", WorldTime->scenariuszFileName);
        // The next lines use both ponies, so this relies on stuck not returning.
        if (!maple || !thistle || !toContestHour(1)) stuck("the farm: no ponies or no contest day");
        // Makes Thistle ill, for the chooser to refuse her later. Maple's beauty of 100 brings no
        // looks penalty and adds 10 to her score.
        thistle->zdrowie = 1;
        maple->Cechy[3] = 100;
        maple->Cechy[2] = 80;
        cashBefore = KasaGracza->cash;
        prize = WorldTime->dzisiaj().nagroda[0];
        go(kToTheHour);
      }
      break;
    case kToTheHour:
      if (PanelKonkursu->b >= 1) {
        fact("announced", shown(std::to_string(prize) + " $"));
        clickAndGo(590, 426, kChooser);
      } else if (waited > 400) {
        // Noted just before giving up, so the output tells whether the clock, the farm's loop, a
        // fade or an open tip held things up.
        fact("clock", std::to_string(WorldTime->day) + " " + std::to_string(WorldTime->g) + ":" +
                          std::to_string(WorldTime->m) + " hour " +
                          std::to_string(WorldTime->dzisiaj().godzinaK) + " loop " +
                          std::to_string(farma->wPetli) + " fade " + std::to_string(farma->fade) +
                          " tip " + std::to_string(gameprocess::tipOpen()) + " speed " +
                          std::to_string(WorldTime->licznikCzasu));
        stuck("the farm's hour");
      }
      break;
    case kChooser:
      if (panelKucykow->visible == 1 && waited > 3) {
        statusBefore = maple->stopienStatusu;
        charmBefore = maple->atrakcyjnosc;
        happinessBefore = maple->Cechy[4];
        // Thistle's row; Maple's is the one above it, at y 140.
        clickAndGo(210, 191, kRefusal);
      } else if (waited > 100) {
        stuck("the chooser");
      }
      break;
    case kRefusal:
      if (waited > 2 && shown("Thistle" + tekst("teksty::konkursy", "txt1"))) {
        fact("refused", true);
        clickAndGo(222, 371, kChooseMaple);
      } else if (waited > 60) {
        stuck("the refusal");
      }
      break;
    case kChooseMaple:
      if (waited > 3) {
        fact("thistleLeftOut", panelKucykow->wybrany == nullptr);
        clickAndGo(210, 140, kChooserOk);
      }
      break;
    case kChooserOk:
      if (waited > 3) {
        fact("mapleSelected", panelKucykow->wybrany == maple);
        clickAndGo(272, 451, kRules);
      }
      break;
    case kRules:
      // The rules are shown only at a run's first contest, which this is, since the flow has a
      // process to itself.
      if (waited > 25 && shown(tekst("Teksty::Konkursy::Pieknosci", "tytulTutoriala")))
        clickAndGo(219, 390, kPlay);
      else if (waited > 400)
        stuck("the rules");
      break;
    case kPlay: {
      const auto& c = *konkursPieknosci;
      if (shown(tekst("Teksty::Konkursy::Pieknosci", "wyniki"))) {
        go(kResult);
        break;
      }
      if (waited > 3000) stuck("the contest");
      // An item enters at y 263 and is clicked once it has reached 250. No click may fall while
      // clearItem is set, as it would count as a bad one.
      if (waited < 30 || c.finished || c.clearItem || c.itemY > 250 || c.queue.empty()) break;
      const int cell = cellOf(c.itemInMirror());
      // Three cells to a row: cell 7 is column 1, row 2, so the click goes to 283, 234.
      press(189 + 94 * (cell % 3), 84 + 75 * (cell / 3));
      pressed = true;
      break;
    }
    case kResult:
      if (waited > 25) {
        fact("paid", KasaGracza->cash - cashBefore == prize);
        const int status = maple->stopienStatusu - statusBefore;
        fact("status", status >= 3 && status <= 6);
        clickAndGo(219, 390, kAward);
      }
      break;
    case kAward:
      if (waited > 2 && shown(tekst("teksty::trofea", "tytul"))) {
        fact("trophy", maple->trofeaKucyka.size() == 1 && maple->trofeaKucyka.front() &&
                           maple->trofeaKucyka.front()->id == 2);
        fact("charm", std::fabs(maple->atrakcyjnosc - charmBefore - 0.7f) < 0.01f);
        // Happiness is expected to stop at 100: from 50 it must reach 80, from 85 only 100.
        fact("happier", maple->Cechy[4] >= std::min(100.0f, happinessBefore + 30));
        clickAndGo(562, 441, kPodium);
      } else if (waited > 300) {
        stuck("the award");
      }
      break;
    case kPodium:
      // Waits for the fade to end, since podiumSides compares whole pictures of the screen.
      if (wynikiKonkursu->camera && wynikiKonkursu->fade == 0 && waited > 5) {
        fact("podium", shown("Maple"));
        fact("steps", podiumSides());
        clickAndGo(400, 300, kGoingHome);
      } else if (waited > 600) {
        stuck("the podium");
      }
      break;
    case kGoingHome:
      if (waited > 2 && shownStart("Maple " + tekst("Teksty::Konkursy::Pieknosci", "powrot"))) {
        fact("counters", maple->udzialKonkursy == 1 && maple->wygraneKonkursy == 1 &&
                             maple->zarobionePieniadze == prize);
        // An exact match, so it holds only while the clock is still at the minute her return was
        // set.
        fact("away", maple->akcja == "powrotNaFarme" &&
                         maple->czasPowrotu == WorldTime->liczbaMinut() + 60);
        fact("paper", gazeta->wyniki && gazeta->wyniki->rodzaj == 0 &&
                          gazeta->wyniki->miejsce[0] == "Maple");
        fact("sparks", std::to_string(SparkList.size()));
        clickAndGo(222, 371, kBackHome);
      } else if (waited > 300) {
        stuck("the way home");
      }
      break;
    case kBackHome:
      if (waited > 2 && shownStart("Maple " + tekst("Teksty", "powrotKucyka"))) {
        fact("music", muzykaLokalizacja);
        fact("back", waited <= 70);
        clickAndGo(222, 371, kSelect);
      } else if (waited > 200) {
        stuck("the return");
      }
      break;
    case kSelect:  // nobody is selected
      if (chooseFromPonyList(maple)) clickAndGo(104, 554, kRoom);
      break;
    case kRoom:
      // Waits for all seven lines, then joins what follows each five-character prefix; a single 1
      // in second place gives 0100000.
      if (liLines.size() == 7 && waited > 5) {
        std::string counts;
        for (const auto& l : liLines) counts += l.substr(5);
        fact("room", counts);
        clickAndGo(400, 300, kQuit);
      } else if (waited > 100) {
        stuck("the trophy room");
      }
      break;
    case kQuit:
      if (waited > 3) gameprocess::quitFromFarmStep();
      break;
    default:
      break;
  }
}

// The flow runs in a child process, and its error output must match this line. The facts stand in
// the order the stages note them, so a fact added to a stage needs its place here too.
TEST(BeautyFlow, MapleWinsTheContestAndHerTrophyRoomShowsTheCrown) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(runContestFlow(onFrame)), ::testing::ExitedWithCode(0),
              "flow: file=pastwisko.tsc announced=1 refused=1 thistleLeftOut=1 mapleSelected=1 "
              "paid=1 status=1 trophy=1 charm=1 happier=1 podium=1 steps=LRM counters=1 away=1 paper=1 "
              "sparks=0 music=FARMA back=1 room=0100000 missing=0 boxes=0 leaks=0\n");
}

}  // namespace

}  // namespace beauty_flow_gltest
