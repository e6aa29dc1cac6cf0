// A random event, a decision quest and a birth in a new game on the starter data, played
// as on a fresh machine: New game, the first scenario, the farm at noon; the event falls
// due and its window is confirmed, the quest's first answer is chosen and confirmed, then
// a mare gives birth and the foal is named in the birth scene. From the main menu on, the
// millisecond clock moves only by the test's steps and the game draws from one seed, so a
// seed gives one path through the game on every run. Runs in a process of its own.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "economy/zakupy.h"
#include "farm/farma.h"
#include "foundation/wallet/kasa.h"
#include "foundation/windows/modal_loop.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/fs.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "shell/main_menu.h"
#include "shell/tutorial.h"
#include "support/game_process.h"
#include "world/narodziny.h"
#include "world/questy.h"
#include "world/world_time.h"
#include "world/zdazenia.h"

namespace events_flow_gltest {

namespace {

using gameprocess::press;
using gameprocess::release;
using gameprocess::tap;

using plat::keys::kBackspace;
using plat::keys::kEnter;

std::string stdoutFile;
std::string result;
int stage = 0;
int frames = 0;
int waited = 0;
std::shared_ptr<TKucyk> mare;
std::shared_ptr<TKucyk> foal;
float attractiveness = 0;
int openedAt = 0;
std::string before;
// The quest the flow met, for the report.
std::string questName;

// The seed of the game's draws; SLT_EVENTS_SEED gives another, to run the flow on
// other paths.
int seed() {
  const char* s = std::getenv("SLT_EVENTS_SEED");
  return s && *s ? std::atoi(s) : 4242;
}

int now() { return WorldTime->liczbaMinut(); }

std::shared_ptr<TKucyk> firstOwn() {
  for (const auto& k : listaKucykow)
    if (k && k->obcy == 0) return k;
  return nullptr;
}

// What a quest's command can change on this farm.
std::string fingerprint() {
  std::string s = std::to_string(KasaGracza->cash);
  for (const auto& a : farma->listaKupionejZywnosci)
    s += " " + std::to_string(a->id) + "x" + std::to_string(a->liczba);
  s += " crops " + std::to_string(farma->listaChodowlanych.size());
  s += " trophies " + std::to_string(farma->trofeaFarmy.size());
  for (const auto& k : listaKucykow) {
    s += " | " + std::to_string(k->zdrowie) + " " + std::to_string(k->czasPowrotu) + " " +
         std::to_string(k->trofeaKucyka.size());
    for (float c : k->Cechy) s += " " + std::to_string(static_cast<int>(c));
  }
  return s;
}

void note(const std::string& s) { result += (result.empty() ? "" : " ") + s; }

void fail(const std::string& why) {
  note("stuck=" + why);
  stage = 90;
}

void onFrame() {
  if (++frames > 20000) {
    std::fprintf(stderr, "flow: stuck at stage %d (%s)\n", stage, result.c_str());
    std::_Exit(9);
  }
  // From the menu's first frame on the clock moves only by the test's steps and the draws
  // start from the seed: how many frames the farm runs, and what its ponies draw in them,
  // no longer follow the machine's speed.
  if (frames == 1) {
    gameprocess::useSteppedClock();
    plat::seedRandom(seed());
  }
  if (gameprocess::leaveCreator()) {
    gameprocess::stepClock(16);
    return;
  }
  if (tutorial && tutorial->fade > 0) {
    gameprocess::stepClock(16);
    if (frames % 10 == 0) tap(kEnter);
    return;
  }
  switch (stage) {
    case 0:
      gameprocess::stepClock(16);
      if (gameprocess::newGameStep()) stage = 1;
      break;
    case 1:
      // The farm has faded in: noon, and the next random event due now.
      gameprocess::stepClock(16);
      if (!(farma && farma->wPetli == 1 && farma->fade == 0)) break;
      WorldTime->ustawDate(WorldTime->day, WorldTime->month, WorldTime->year, 12, 0);
      // A contest, a wedding or the month's illness would open its window in the hour the
      // mare is due, which this flow does not answer.
      gameprocess::clearCalendar();
      // The event's own draws start from the seed again.
      plat::seedRandom(seed());
      mare = firstOwn();
      attractiveness = mare->atrakcyjnosc;
      TZdazenie::czas = now();
      zdazenia->nastepny = 1;
      waited = 0;
      stage = 2;
      break;
    case 2:
      // The next minute brings the window; it fades in and OK is pressed.
      gameprocess::stepClock(zdazenia->dFade == 1 ? 16 : 1500);
      if (zdazenia->dFade == 1 && zdazenia->fade >= 1) {
        openedAt = now();
        note("event=" + std::to_string(zdazenia->_name == TZdazenie::getById(1)->name) +
             " named=" + std::to_string(zdazenia->_tekst.find(mare->imie) != std::string::npos));
        press(552, 416);
        stage = 3;
      } else if (++waited > 300) {
        fail("event");
      }
      break;
    case 3:
      gameprocess::stepClock(16);
      release();
      stage = 4;
      break;
    case 4:
      gameprocess::stepClock(16);
      if (zdazenia->dFade == 0 && zdazenia->fade == 0) {
        const int due = TZdazenie::czas - openedAt;
        // The farm's own small changes aside.
        note("attractive=" + std::to_string(std::lround(mare->atrakcyjnosc - attractiveness)) +
             " eventDue=" + std::to_string(due >= 2800 && due <= 5760));
        questyD->nastepny = now();
        waited = 0;
        stage = 5;
      }
      break;
    case 5:
      gameprocess::stepClock(questyD->dFade == 1 ? 16 : 1500);
      if (questyD->dFade == 1 && questyD->fade >= 1) {
        openedAt = now();
        before = fingerprint();
        questName = questyD->quest ? questyD->quest->name : "";
        press(242, 372);
        stage = 6;
      } else if (++waited > 300) {
        fail("quest");
      }
      break;
    case 6:
      gameprocess::stepClock(16);
      release();
      stage = 7;
      break;
    case 7:
      gameprocess::stepClock(16);
      note("result=" + std::to_string(questyD->etap == 1 && !questyD->tresc.empty() &&
                                      questyD->tresc != questyD->przetworzZmienne(
                                                            questyD->quest->tekst)) +
           " command=" + std::to_string(fingerprint() != before));
      press(582, 456);
      stage = 8;
      break;
    case 8:
      gameprocess::stepClock(16);
      release();
      stage = 9;
      break;
    case 9: {
      gameprocess::stepClock(16);
      if (questyD->dFade != 0) break;
      const int due = questyD->nastepny - openedAt;
      note("questDue=" + std::to_string(due >= 2500 && due <= 3000));
      // A mare due at the next hour, at home and awake.
      mare->plec = "K";
      mare->ciaza = 9;
      mare->godzinaCiazy = (WorldTime->g + 1) % 24;
      mare->lokalizacja = "FARMA";
      mare->akcja = mare->akcja2 = "noaction";
      mare->czasPowrotu = 0;
      mare->zdrowie = 0;
      waited = 0;
      stage = 10;
      break;
    }
    case 10:
      // Minutes pass until the farm fades to the birth.
      if (narodzinyKucyka->camera) {
        foal = listaKucykow.back();
        note("scene=1");
        stage = 11;
        break;
      }
      gameprocess::stepClock(farma->fade > 0 ? 16 : 1500);
      if (++waited > 2000) fail("birth");
      break;
    case 11:
      // A sixtieth of a second a frame until the naming has opened.
      gameprocess::stepClock(16);
      if (plat::millis() > narodzinyKucyka->czas + 3500) {
        for (int i = 0; i < 20; ++i) tap(kBackspace);
        for (char c : std::string("Pip")) plat::test::charEvent(c);
        tap(kEnter);
        waited = 0;
        stage = 12;
      }
      break;
    case 12:
      gameprocess::stepClock(16);
      if (foal->imie == "Pip") {
        press(400, 300);
        stage = 13;
      } else if (++waited > 600) {
        fail("naming");
      }
      break;
    case 13:
      gameprocess::stepClock(16);
      release();
      waited = 0;
      stage = 14;
      break;
    case 14:
      gameprocess::stepClock(16);
      if (!narodzinyKucyka->camera && farma->fade == 0) {
        foal->makeScreenCoords();
        note("foal=" + foal->imie + " centred=" +
             std::to_string(std::abs(foal->screenx - 400) < 80 && std::abs(foal->screeny - 300) < 80));
        stage = 90;
      } else if (++waited > 1000) {
        fail("closing");
      }
      break;
    default:
      gameprocess::stepClock(16);
      gameprocess::quitFromFarmStep();
      break;
  }
}

int count(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

std::string describe() {
  std::fflush(stdout);
  std::string out;
  if (std::FILE* f = std::fopen(stdoutFile.c_str(), "r")) {
    char buf[4096];
    for (std::size_t r; (r = std::fread(buf, 1, sizeof buf, f)) > 0;) out.append(buf, r);
    std::fclose(f);
  }
  mare.reset();
  foal.reset();
  // A different path shows in a failure's output.
  std::fprintf(stderr, "events path: seed=%d quest=%s\n", seed(), questName.c_str());
  return result + " kept=" + std::to_string(count(out, "WARUNEK SPELNIONY!") > 0) +
         " quests=" + std::to_string(count(out, "LICZBA QD: 8\n")) +
         " missing=" + std::to_string(count(out, "does not exist"));
}

int runEvents() {
  gameprocess::markTutorialPlayed();
  stdoutFile = plat::userDataRoot() + "/stdout.txt";
  if (!std::freopen(stdoutFile.c_str(), "w", stdout)) stdoutFile.clear();
  return gameprocess::runFlow(GAME_BUILD_DIR, onFrame, describe);
}

TEST(EventsFlow, AnEventAQuestAndABirthChangeTheFarm) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(runEvents()), ::testing::ExitedWithCode(0),
              "flow: event=1 named=1 attractive=1 eventDue=1 result=1 command=1 "
              "questDue=1 scene=1 foal=Pip centred=1 kept=1 quests=1 missing=0 boxes=0 "
              "leaks=0\n");
}

}  // namespace

}  // namespace events_flow_gltest
