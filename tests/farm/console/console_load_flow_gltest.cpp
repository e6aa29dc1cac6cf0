// LOADPROFILE typed into the developer console while the farm runs, through the real start-up,
// main menu and farm loop: a new game on the pasture with a wedding planned on Saturday is
// saved, the wedding dropped from memory, and the save loaded again from the console. The
// loop carries on with the loaded farm: its objects are drawn, the wedding's Saturday at
// 15:58 leads into the ceremony at 16:01 and on to the party, WESELE after a second load
// starts a ceremony, and after a third the game menu's way back reaches the main menu. The
// clock is stepped; no quest or random event falls due. Runs in a process of its own.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "economy/katalog.h"
#include "economy/obiekt.h"
#include "economy/plotek.h"
#include "economy/stajnia.h"
#include "farm/console/konsola.h"
#include "farm/farma.h"
#include "park/wesele.h"
#include "park/zaslubiny.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/convert.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "shell/main_menu.h"
#include "shell/start.h"
#include "shell/tutorial.h"
#include "shell/user_folders.h"
#include "support/game_process.h"
#include "town/znajomosc.h"
#include "world/slub.h"
#include "world/world_time.h"

namespace console_load_flow_gltest {

namespace {

using gameprocess::tap;

// The ceremony records when and on which farm it started, and for whom.
class RecordingCeremony : public TZaslubiny {
 public:
  int start(const std::shared_ptr<TKucyk>& k1, const std::shared_ptr<TKucyk>& k2) override {
    ++calls;
    at = std::to_string(WorldTime->g) + ":" + (WorldTime->m < 10 ? "0" : "") +
         std::to_string(WorldTime->m);
    onFarm = farma.get();
    kuc1 = k1;
    kuc2 = k2;
    return 0;
  }
  int calls = 0;
  std::string at;
  const TFarma* onFarm = nullptr;
  std::shared_ptr<TKucyk> kuc1, kuc2;
};

// The party records its couple and, as it does when it ends, lets the farm fade back in.
class RecordingParty : public TWesele {
 public:
  int start(const std::shared_ptr<TKucyk>& k1, const std::shared_ptr<TKucyk>& k2,
            const std::list<std::shared_ptr<TKucyk>>*, int, int, int, int) override {
    ++calls;
    couple = k1 && k2 ? k1->imie + "+" + k2->imie : "none";
    farma->fade = 1 - 0.05f;
    farma->dFade = 0;
    farma->celPoFade = 0;
    return 0;
  }
  int calls = 0;
  std::string couple;
};

int stage = 0, frames = 0, waited = 0;
std::string out;
std::shared_ptr<RecordingCeremony> ceremony;
std::shared_ptr<RecordingParty> party;
std::shared_ptr<TZaslubiny> realCeremony;
std::shared_ptr<TWesele> realParty;
// The wedding's day of the month, and the SETDATE word that reaches it.
int weddingDay = 0, dateWord = 0;
std::weak_ptr<TFarma> farmBefore;
int objectsBefore = -1;
std::set<const plat::Image*> drawn;

void note(const std::string& what) { out += " " + what; }

// The clock moves by the flow's steps, and in real time for the rest of a frame in which a
// load runs: the loading notice fades by the frame timer, and would take 400 pictures each
// way on a clock that stands still.
int clockNow = 0;
bool realTime = false;
std::chrono::steady_clock::time_point realFrom;

int realMs() {
  return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::steady_clock::now() - realFrom)
                              .count());
}

void useClock() {
  clockNow = plat::millis();
  plat::setClockSource([] { return realTime ? clockNow + realMs() : clockNow; });
}

void realTimeFromHere() {
  realFrom = std::chrono::steady_clock::now();
  realTime = true;
}

// One frame's keys: letters and digits by their codes, "\r" Enter.
void type(const std::string& keys) {
  for (char c : keys) tap(c == '\r' ? 13 : static_cast<unsigned char>(c));
}

// Types the load; the clock runs in real time until the next frame.
void load() {
  type("LOADPROFILE\r");
  realTimeFromHere();
}

std::shared_ptr<TKucyk> named(const std::string& name) {
  for (const auto& k : listaKucykow)
    if (k && k->imie == name) return k;
  return nullptr;
}

// The images drawn in the frames since the last call.
void recordImages() {
  drawn.clear();
  plat::setDrawRecorder([](const plat::DrawRecord& r) {
    if (r.kind == plat::DrawRecord::kImage && r.img) drawn.insert(r.img);
  });
}

// How many of the farm's fences, plants, decorations and equipment pieces show in the view
// by the images recorded.
int objectsShown() {
  plat::setDrawRecorder(nullptr);
  std::set<const plat::Image*> own;
  for (const auto& o : farma->plotki)
    if (auto img = TPlotek::getGFXByID(o->id, o->frame)) own.insert(img.get());
  for (const auto* list : {&farma->rosliny, &farma->dekory})
    for (const auto& o : *list)
      if (o->OBJ && o->OBJ->img) own.insert(o->OBJ->img.get());
  for (const auto& o : farma->specjale)
    if (auto s = TSpecjalny::getById(o->id))
      for (const auto& part : s->dekory)
        if (auto img = TObrazek::getImgByID(listaScenerii, part->id)) own.insert(img.get());
  int n = 0;
  for (const auto* img : own) n += drawn.count(img) > 0;
  return n;
}

// No quest, random event, illness, goal or contest: the flow meets no window it does not
// drive. A load brings back the quest and event schedule, so this follows every load.
void holdChance() {
  gameprocess::holdQuestsAndEvents();
  WorldTime->warunek = 0;
  WorldTime->choroba = -1;
  for (auto& d : WorldTime->dzien)
    if (d && d->rodzajKonkursu != 3) d->rodzajKonkursu = 0;
}

// The wedding of the game in memory, held or not; "none" without one.
std::string wedding() {
  if (listaSlubow.size() != 1 || !listaSlubow.front()) return "none";
  const auto& w = *listaSlubow.front();
  return (w.kuc1 ? w.kuc1->imie : "?") + "+" + (w.kuc2 ? w.kuc2->imie : "?") + "@" +
         std::to_string(w.dataSlubu.day - WorldTime->startowyDzienMiesiaca + 1) +
         (w.zaliczony ? "held" : "");
}

// The load has put a new farm in place of the one before it.
bool loaded() { return farma && farma.get() != farmBefore.lock().get(); }

// The steps every frame of a flow begins with: the guard against a stuck flow, the clock
// moved by `stepMs` (from the first frame on, when `capture` also sends standard output to
// a file), the pony creator's and the tutorial's frames. False when one of those took it.
bool frameOpen(int stepMs, bool capture = false) {
  if (++frames > 3000) {
    std::fprintf(stderr, "flow: stuck at stage %d after%s\n", stage, out.c_str());
    std::_Exit(9);
  }
  if (frames == 1) {
    useClock();
    if (capture) gameprocess::captureStdout();
  }
  if (realTime) {
    clockNow += realMs();
    realTime = false;
  }
  clockNow += stepMs;
  if (gameprocess::leaveCreator()) return false;
  if (tutorial && tutorial->fade > 0) {
    if (frames % 10 == 0) tap(13);
    return false;
  }
  return true;
}

// The game menu's way back to the main menu, then out of the game; at stage `from` the
// main menu, once reached, is noted.
void leaveStep(int from) {
  if (stage == from && farma && !farma->wPetli && mainMenu && mainMenu->cel == 0) {
    note("menu=1");
    stage = from + 1;
  }
  gameprocess::quitFromFarmStep();
}

void onFrame() {
  // Game minutes go by one a frame while the wedding's hour is waited for.
  if (!frameOpen(stage == 6 ? 1500 : 16)) return;
  switch (stage) {
    case 0:
      if (gameprocess::newGameStep({}, 2) && farma && farma->wPetli == 1) stage = 1;
      break;
    case 1: {
      if (farma->fade != 0) break;
      plat::seedRandom(5151);
      holdChance();
      const auto a = named("Maple"), b = named("Thistle");
      if (!a || !b) {
        note("fixture=none");
        stage = 11;
        break;
      }
      WorldTime->slub(a, b, {}, 1, 1, 1);
      weddingDay = listaSlubow.empty()
                       ? 0
                       : listaSlubow.front()->dataSlubu.day - WorldTime->startowyDzienMiesiaca + 1;
      dateWord = weddingDay - WorldTime->startowyDzienMiesiaca;
      realCeremony = zaslubiny;
      realParty = wesele;
      zaslubiny = ceremony = std::make_shared<RecordingCeremony>();
      wesele = party = std::make_shared<RecordingParty>();
      debugOptions = 1;
      tap(192);
      type("SAVEPROFILE\r");
      stage = 2;
      break;
    }
    case 2:
      // Saved with the wedding; then the game in memory has none.
      note("planned=" + wedding());
      listaSlubow.clear();
      for (auto& d : WorldTime->dzien)
        if (d && d->rodzajKonkursu == 3) {
          d->rodzajKonkursu = 0;
          d->kuc1.reset();
          d->kuc2.reset();
        }
      farmBefore = farma;
      recordImages();
      stage = 3;
      break;
    case 3:
      objectsBefore = objectsShown();
      load();
      stage = 4;
      break;
    case 4:
      if (!loaded()) break;
      holdChance();
      note("running=" + std::to_string(farma->wPetli));
      note("loaded=" + wedding());
      recordImages();
      stage = 5;
      break;
    case 5: {
      const int after = objectsShown();
      note("drawn=" + std::to_string(objectsBefore > 0 && after == objectsBefore));
      if (dateWord < 1) {
        note("date=none");
        stage = 11;
        break;
      }
      type("SETDATE " + std::to_string(dateWord) + " 1\rSETTIME 15 58\r");
      waited = 0;
      stage = 6;
      break;
    }
    case 6:
      // Minute steps until the ceremony has run and the party after it.
      if (party->calls == 0) {
        if (++waited > 400) {
          note("party=none");
          stage = 7;
        }
        break;
      }
      note("ceremony=" + ceremony->at);
      note("onLoaded=" + std::to_string(ceremony->onFarm == farma.get() &&
                                        ceremony->kuc1 == named("Maple") &&
                                        ceremony->kuc2 == named("Thistle")));
      note("party=" + party->couple);
      note("after=" + wedding());
      stage = 7;
      break;
    case 7:
      // Once the farm is back: a second load, then WESELE on the wedding's day.
      if (farma->fade != 0) break;
      farmBefore = farma;
      load();
      stage = 8;
      break;
    case 8:
      if (!loaded()) break;
      holdChance();
      type("SETDATE " + std::to_string(dateWord) + " 1\rWESELE\r");
      waited = 0;
      stage = 9;
      break;
    case 9:
      if (ceremony->calls < 2) {
        if (++waited > 800) {
          note("wesele=none");
          stage = 10;
        }
        break;
      }
      note("wesele=" + std::to_string(ceremony->onFarm == farma.get() &&
                                      ceremony->kuc1 == listaKucykow.front() &&
                                      ceremony->kuc2 == listaKucykow.back() && party->calls == 2));
      stage = 10;
      break;
    case 10:
      if (farma->fade != 0) break;
      farmBefore = farma;
      load();
      stage = 11;
      break;
    case 11:
      if (!loaded() && out.find("=none") == std::string::npos) break;
      stage = 12;
      break;
    default:
      leaveStep(12);
      break;
  }
}

std::string describe() {
  if (realCeremony) zaslubiny = realCeremony;
  if (realParty) wesele = realParty;
  ceremony.reset();
  party.reset();
  realCeremony.reset();
  realParty.reset();
  return out.empty() ? std::string() : out.substr(1);
}

int runLoadFlow() {
  gameprocess::markTutorialPlayed();
  return gameprocess::runFlow(GAME_BUILD_DIR, onFrame, describe);
}

// ---- A pony sent far out, saved and loaded from the console ----

// The ponies that know `who`, by name, in list order.
std::string knowers(const std::shared_ptr<TKucyk>& who) {
  std::string names;
  for (const auto& k : listaKucykow)
    if (k)
      for (const auto& z : k->listaZnajomych)
        if (z && z->kucyk == who) names += (names.empty() ? "" : ",") + k->imie;
  return names;
}

// The calendar's wedding day names the couple.
std::string calendarCouple() {
  for (const auto& d : WorldTime->dzien)
    if (d && d->rodzajKonkursu == 3)
      return (d->kuc1 ? d->kuc1->imie : "?") + "+" + (d->kuc2 ? d->kuc2->imie : "?");
  return "none";
}

// Where the console can send a pony: two million on both axes, and as many nines as its
// line takes (about 1e34, past the int's range).
const char* const kFarPlaces[] = {"2000000 2000000", "9999999999999999999999999999999999"};
int farRound = 0;
std::string knewThistle;

void onFarFrame() {
  if (!frameOpen(16, true)) return;
  switch (stage) {
    case 0:
      if (gameprocess::newGameStep({}, 2) && farma && farma->wPetli == 1) stage = 1;
      break;
    case 1: {
      if (farma->fade != 0) break;
      holdChance();
      const auto a = named("Maple"), b = named("Thistle");
      if (!a || !b) {
        note("fixture=none");
        stage = 9;
        break;
      }
      if (farRound == 0) {
        WorldTime->slub(a, b, {}, 1, 1, 1);
        knewThistle = knowers(b);
        note("knew=" + knewThistle);
        debugOptions = 1;
        tap(192);
      }
      int nr = 1;
      for (const auto& k : listaKucykow) {
        if (k == b) break;
        ++nr;
      }
      type("SETPOSITION K " + std::to_string(nr) + " " + kFarPlaces[farRound] + "\r");
      stage = 2;
      break;
    }
    case 2: {
      const auto b = named("Thistle");
      note("moved=" + std::to_string(plat::trunc32(std::floor(std::log10(b->x)))));
      type("SAVEPROFILE\r");
      stage = 3;
      break;
    }
    case 3:
      farmBefore = farma;
      load();
      stage = 4;
      break;
    case 4: {
      if (!loaded()) break;
      holdChance();
      const auto b = named("Thistle");
      if (!b) {
        note("thistle=none");
        stage = 9;
        break;
      }
      const std::string printed = gameprocess::capturedStdout();
      note("loaded=" + std::to_string(plat::trunc32(std::floor(std::log10(b->x)))) +
           " wedding=" + wedding() + " day=" + calendarCouple() +
           " known=" + std::to_string(knowers(b) == knewThistle) +
           " lost=" + std::to_string(gameprocess::count(printed, "names no pony") +
                                     gameprocess::count(printed, "out of range")));
      waited = 0;
      stage = 5;
      break;
    }
    case 5:
      // The loaded farm plays on with the far pony for a while.
      if (++waited < 30) break;
      stage = ++farRound < 2 ? 1 : 9;
      break;
    default:
      leaveStep(9);
      break;
  }
}

int runFarFlow() {
  gameprocess::markTutorialPlayed();
  return gameprocess::runFlow(GAME_BUILD_DIR, onFarFrame, [] { return out.substr(1); });
}

// Every link the save wrote to a pony the console sent far out comes back with the load.
TEST(ConsoleLoadFlow, APonySentFarOutKeepsEveryLinkThroughSaveAndLoad) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(runFarFlow()), ::testing::ExitedWithCode(0),
              "flow: knew=[A-Za-z,]+ moved=6 loaded=6 wedding=Maple\\+Thistle@[0-9]+ "
              "day=Maple\\+Thistle known=1 lost=0 moved=34 loaded=9 "
              "wedding=Maple\\+Thistle@[0-9]+ day=Maple\\+Thistle known=1 lost=0 menu=1 "
              "boxes=0 leaks=0\n");
}

TEST(ConsoleLoadFlow, TheFarmLoopCarriesOnWithTheGameLoadedFromTheConsole) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      std::exit(runLoadFlow()), ::testing::ExitedWithCode(0),
      "flow: planned=Maple\\+Thistle@[0-9]+ running=1 loaded=Maple\\+Thistle@[0-9]+ drawn=1 "
      "ceremony=16:01 onLoaded=1 party=Maple\\+Thistle after=Maple\\+Thistle@[0-9]+held "
      "wesele=1 menu=1 boxes=0 leaks=0\n");
}

}  // namespace

}  // namespace console_load_flow_gltest
