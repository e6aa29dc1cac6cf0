// The town's ball game and the memory contest on the starter data as a player plays them:
// a new game of the single pony's farm; at ten Clover is chosen from the pony list and sent
// from the town map to the ball game: the rules, seven charged throws, the result and the
// message that she goes home tired. In the evening she comes back, the contest's hour
// opens the announcement, OK; the rules, every pair turned, the result, the memory trophy
// and the message that she goes home; then the state both games left behind.
// Runs in a process of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "contests/konkurs_start.h"
#include "contests/memory_game.h"
#include "contests/rzucanie.h"
#include "contests/trofea.h"
#include "foundation/wallet/kasa.h"
#include "contest_flow.h"
#include "town/lista_wyjsc.h"
#include "world/world_time.h"

namespace minigames_flow_gltest {

namespace {

using namespace contestflow;
using gameprocess::press;
using gameprocess::release;

enum Stage {
  kNewGame,
  kSelect,
  kTownMap,
  kBallRules,
  kThrows,
  kBallResult,
  kBallHome,
  kToTheEvening,
  kReturn,
  kToTheHour,
  kCardRules,
  kCards,
  kCardResult,
  kAward,
  kCardsHome,
  kQuit,
};

std::shared_ptr<TKucyk> clover;

// The ball game: the ball last thrown, the throws made, the frames the button is held.
std::shared_ptr<TPilkaKosz> thrown;
int throws = 0;
int held = -1;
float energyBefore = 0;

// The memory contest: the pair being turned (-1 none) and what the result must change.
int first = -1, second = -1;
int cashBefore = 0, prize = 0, statusBefore = 0, earnedBefore = 0, quizzesBefore = 0,
    winsBefore = 0;
float happyBefore = 0, charmBefore = 0;
bool welcomed = false;

bool onTheFarm() {
  return stage == kSelect || stage == kToTheEvening || stage == kReturn || stage == kToTheHour;
}

// Holds the button 40 frames for each ball that comes to her hand, then lets go.
void throwBalls() {
  const auto& game = *rzucanie;
  if (held >= 0) {
    if (++held < 40) return;
    release();
    held = -1;
    thrown = game.pilka;
    ++throws;
    waited = 0;
    return;
  }
  if (throws < 7 && game.status == "GRAMY" && game.pilka && game.pilka != thrown &&
      game.pilka->wUchwycie != 0 && waited > 10) {
    press(400, 300);
    held = 0;
  }
}

// Turns the lowest face-down card and then its twin; the next pair once both are matched.
void turnPairs() {
  const auto& cards = memoryGame->karty;
  if (first >= 0) {
    if (cards[first]->status != 10 || cards[second]->status != 10) {
      if (cards[second]->status == 0 && cards[first]->status != 0 && waited > 3) {
        press(static_cast<int>(cards[second]->x), static_cast<int>(cards[second]->y));
        pressed = true;
      }
      return;
    }
    first = second = -1;
  }
  for (int i = 0; i < TMemoryGame::kCards && first < 0; ++i)
    if (cards[i]->status == 0)
      for (int j = i + 1; j < TMemoryGame::kCards; ++j)
        if (cards[j]->status == 0 && cards[j]->id == cards[i]->id) {
          first = i;
          second = j;
          break;
        }
  if (first < 0) return;
  press(static_cast<int>(cards[first]->x), static_cast<int>(cards[first]->y));
  pressed = true;
  waited = 0;
}

// Milliseconds a frame: the contest's hour comes in minutes; a ball in flight and the cards
// run on a faster clock, which only scales their steps.
int clockStep() {
  if (stage == kToTheHour) return 1500;
  if (stage == kCards) return 40;
  if (stage == kThrows && held < 0 && rzucanie->pilka && rzucanie->pilka->wUchwycie == 0)
    return 50;
  return 20;
}

void onFrame() {
  if (!frameBegins(15000, stage >= kSelect ? clockStep() : 0)) return;
  if (closingTip(onTheFarm())) return;
  switch (stage) {
    case kNewGame:
      if (reachFarm("singielka.tsc")) {
        farmIsUp(6262);
        clover = named("Clover");
        fact("file", WorldTime->scenariuszFileName);
        if (!clover) stuck("the farm: no Clover");
        fact("contestDay", WorldTime->dzien[0]->rodzajKonkursu == 4 &&
                               WorldTime->dzien[0]->godzinaK == 19);
        clover->Cechy = {90, 90, 90, 90, 40, 90};
        WorldTime->ustawDate(1, 1, 1, 10, 0);
        go(kSelect);
      }
      break;
    case kSelect:
      if (chooseFromPonyList(clover)) clickAndGo(130 + 16, 525 + 16, kTownMap);
      break;
    case kTownMap:
      if (Wyjscie->alpha >= 1 && Wyjscie->wyjdz == 0 && waited > 5) {
        clickAndGo(130 + 48, 140 + 32, kBallRules);
      } else if (waited > 200) {
        stuck("the town map");
      }
      break;
    case kBallRules:
      if (waited > 25 && shown(tekst("Teksty::noweKonkursy::rzucanie", "tytulTutoriala"))) {
        fact("ballGame", rzucanie->kucyk == clover && rzucanie->liczbaPilek == 6);
        energyBefore = clover->Cechy[2];
        clickAndGo(219, 390, kThrows);
      } else if (waited > 400) {
        stuck("the ball game's rules");
      }
      break;
    case kThrows:
      if (shown(tekst("teksty::noweKonkursy", "wyniki"))) {
        thrown.reset();
        go(kBallResult);
      } else if (waited > 1500) {
        fact("throws", std::to_string(throws));
        stuck("the ball game");
      } else {
        throwBalls();
      }
      break;
    case kBallResult:
      if (waited > 25) {
        const auto& game = *rzucanie;
        const std::string group = "teksty::noweKonkursy::rzucanie";
        fact("judged", game.punkty + game.pudla == 7 && throws == 7);
        fact("scoreShown", shown(tekst(group, "punkty") + std::to_string(game.punkty)) &&
                               shown(tekst(group, "pudla") + std::to_string(game.pudla)));
        clickAndGo(219, 390, kBallHome);
      }
      break;
    case kBallHome:
      if (waited > 2 && shownStart(tekst("teksty::noweKonkursy::rzucanie", "powrot"))) {
        fact("tired", std::fabs(clover->Cechy[2] - (energyBefore - 25)) < 0.01f);
        fact("ballAway", clover->akcja == "powrotNaFarme" &&
                             clover->czasPowrotu == WorldTime->liczbaMinut() + 120);
        clickAndGo(222, 371, kToTheEvening);
      } else if (waited > 300) {
        stuck("the way home from the ball game");
      }
      break;
    case kToTheEvening:
      if (waited > 10 && farma->wPetli == 1) {
        fact("mapClosed", Wyjscie->wyjdz == 1);
        WorldTime->ustawDate(1, 1, 1, 18, 59);
        go(kReturn);
      }
      break;
    case kReturn:
      if (waited > 2 && shownStart("Clover " + tekst("Teksty", "powrotKucyka"))) {
        clickAndGo(222, 371, kToTheHour);
      } else if (waited > 60) {
        stuck("her return");
      }
      break;
    case kToTheHour:
      if (PanelKonkursu->b >= 1) {
        prize = WorldTime->dzisiaj().nagroda[0];
        fact("announced", PanelKonkursu->nrKonkursu == 4 && shown(std::to_string(prize) + " $"));
        cashBefore = KasaGracza->cash;
        statusBefore = clover->stopienStatusu;
        earnedBefore = clover->zarobionePieniadze;
        quizzesBefore = clover->udzialQuizy;
        winsBefore = clover->wygraneQuizy;
        happyBefore = clover->Cechy[4];
        charmBefore = clover->atrakcyjnosc;
        clickAndGo(590, 426, kCardRules);
      } else if (waited > 400) {
        fact("clock", std::to_string(WorldTime->day) + " " + std::to_string(WorldTime->g) + ":" +
                          std::to_string(WorldTime->m) + " at " + clover->lokalizacja + " " +
                          clover->akcja);
        stuck("the contest's hour");
      }
      break;
    case kCardRules:
      if (waited > 25 && shown(tekst("Teksty::Konkursy::pamiec", "tytulTutoriala"))) {
        clickAndGo(219, 411, kCards);
      } else if (waited > 400) {
        stuck("the memory rules");
      }
      break;
    case kCards:
      if (shown(tekst("Teksty::Konkursy::pamiec", "wyniki"))) {
        go(kCardResult);
      } else if (waited > 600) {
        stuck("the memory game");
      } else if (waited > 10 || first >= 0) {
        turnPairs();
      }
      break;
    case kCardResult:
      if (waited > 25) {
        fact("first", shown(tekst("Teksty::zajeteMiejsca", "m1") +
                            tekst("Teksty::Konkursy::pieknosci", "miejsce")));
        fact("paid", KasaGracza->cash - cashBefore == prize);
        const int status = clover->stopienStatusu - statusBefore;
        fact("status", status >= 3 && status <= 6);
        clickAndGo(219, 390, kAward);
      }
      break;
    case kAward:
      if (waited > 2 && shown(tekst("teksty::trofea", "tytul"))) {
        fact("trophy", std::any_of(clover->trofeaKucyka.begin(), clover->trofeaKucyka.end(),
                                   [](const auto& t) { return t && t->id == 3; }));
        const float happier = clover->Cechy[4] - happyBefore;
        fact("traits", happier >= 30 && happier <= 60 &&
                           std::fabs(clover->atrakcyjnosc - charmBefore - 0.5f) < 0.01f);
        clickAndGo(562, 441, kCardsHome);
      } else if (waited > 300) {
        stuck("the award");
      }
      break;
    case kCardsHome:
      if (waited > 2 && shownStart("Clover " + tekst("Teksty::Konkursy::pamiec", "powrot"))) {
        fact("counted", clover->udzialQuizy == quizzesBefore + 1 &&
                            clover->wygraneQuizy == winsBefore + 1 &&
                            clover->zarobionePieniadze == earnedBefore + prize);
        // The contest's hour away, not the result window's two.
        fact("cardsAway", clover->akcja == "powrotNaFarme" &&
                              clover->czasPowrotu == WorldTime->liczbaMinut() + 60);
        clickAndGo(222, 371, kQuit);
      } else if (waited > 300) {
        stuck("the way home from the memory contest");
      }
      break;
    case kQuit:
      // Night may fall while she walks home: the sleep screen then waits for her welcome's OK.
      if (!welcomed && shownStart("Clover " + tekst("Teksty", "powrotKucyka"))) {
        welcomed = true;
        press(222, 371);
        pressed = true;
      } else if (waited > 3) {
        gameprocess::quitFromFarmStep();
      }
      break;
    default:
      break;
  }
}

TEST(MinigamesFlow, CloverThrowsSevenBallsInTownAndWinsTheEveningsMemoryContest) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(runContestFlow(onFrame, [] { clover.reset(); })), ::testing::ExitedWithCode(0),
              "flow: file=singielka.tsc contestDay=1 ballGame=1 judged=1 scoreShown=1 tired=1 "
              "ballAway=1 mapClosed=1 announced=1 first=1 paid=1 status=1 trophy=1 traits=1 "
              "counted=1 cardsAway=1 missing=0 boxes=0 leaks=0\n");
}

}  // namespace

}  // namespace minigames_flow_gltest
