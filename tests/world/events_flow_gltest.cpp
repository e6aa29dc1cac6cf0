// A random event, a decision quest and a birth in a new game on the starter data, played
// as on a fresh machine: New game, the first scenario, the farm at noon with a carrot
// field; the event falls due and its window is confirmed, an answer of the quest is chosen
// and its result confirmed, then a mare gives birth and the foal is named in the birth
// scene. From the main menu on, the millisecond clock moves only by the test's steps and
// the game draws from one seed, so a seed gives one path through the game on every run.
// The farm's parts are read before and after the answer, and the parts that changed must
// be those the result's command line changes. A table of further paths, each a seed and an
// answer that leave the game once the quest has closed, has every part that a quest on the
// player's farm can change changed on at least one path. Each path runs in a process of
// its own.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "contests/trofea.h"
#include "economy/stajnia.h"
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
std::vector<std::string> before;
// The quest the flow met and what its answer changed, for the report.
std::string questName;
std::string changed;
std::string resultText;

// The path this process plays: the seed of the game's draws and the quest's answer (1 the
// first).
int pathSeed = 4242;
int pathAnswer = 1;
// Whether the path goes on to the birth after the quest, or leaves the game there.
bool pathBirth = true;

// SLT_EVENTS_SEED and SLT_EVENTS_ANSWER run every path on that seed and answer instead,
// to look for paths; the quest met and the parts changed are printed beside the result.
int fromEnv(const char* name, int otherwise) {
  const char* s = std::getenv(name);
  return s && *s ? std::atoi(s) : otherwise;
}

int seed() { return fromEnv("SLT_EVENTS_SEED", pathSeed); }
int answer() { return fromEnv("SLT_EVENTS_ANSWER", pathAnswer); }

int now() { return WorldTime->liczbaMinut(); }

std::shared_ptr<TKucyk> firstOwn() {
  for (const auto& k : listaKucykow)
    if (k && k->obcy == 0) return k;
  return nullptr;
}

// The parts of the farm a quest's command line can change, each read as text; a pony's
// part lists every pony in turn. No command word of the quest file changes comfort, and
// the farm's own trophies change only when the quest has no pony to award (the player
// owns none): both stay unchanged on every path here.
struct Part {
  const char* name;
  std::string (*read)();
};

std::string eachPony(std::string (*read)(const TKucyk&)) {
  std::string s;
  for (const auto& k : listaKucykow) s += (k ? read(*k) : std::string("-")) + " ";
  return s;
}

template <int Trait>
std::string trait() {
  return eachPony([](const TKucyk& k) { return std::to_string(static_cast<int>(k.Cechy[Trait])); });
}

const Part kParts[] = {
    {"cash", [] { return std::to_string(KasaGracza->cash); }},
    {"storage",
     [] {
       std::string s;
       for (const auto& a : farma->listaKupionejZywnosci)
         s += std::to_string(a->id) + "x" + std::to_string(a->liczba) + " ";
       return s;
     }},
    {"crops", [] { return std::to_string(farma->listaChodowlanych.size()); }},
    {"farmTrophies", [] { return std::to_string(farma->trofeaFarmy.size()); }},
    {"health", [] { return eachPony([](const TKucyk& k) { return std::to_string(k.zdrowie); }); }},
    {"away", [] { return eachPony([](const TKucyk& k) { return std::to_string(k.czasPowrotu); }); }},
    {"ponyTrophies",
     [] { return eachPony([](const TKucyk& k) { return std::to_string(k.trofeaKucyka.size()); }); }},
    {"hunger", trait<0>},
    {"company", trait<1>},
    {"energy", trait<2>},
    {"beauty", trait<3>},
    {"happiness", trait<4>},
    {"comfort", trait<5>},
};

std::vector<std::string> fingerprint() {
  std::vector<std::string> all;
  for (const auto& p : kParts) all.push_back(p.read());
  return all;
}

// The names of the parts that differ, in the table's order; "none" when none does.
std::string changedParts(const std::vector<std::string>& was, const std::vector<std::string>& is) {
  std::string s;
  for (std::size_t i = 0; i < std::size(kParts); ++i)
    if (was[i] != is[i]) s += (s.empty() ? "" : ",") + std::string(kParts[i].name);
  return s.empty() ? "none" : s;
}

// The award window, watched: open while its loop runs.
struct AwardWatch : TDajTrofeum {
  bool open = false;
  int start(int id, const std::string& place, const std::shared_ptr<TKucyk>& pony) override {
    open = true;
    const int r = TDajTrofeum::start(id, place, pony);
    open = false;
    return r;
  }
};
std::shared_ptr<AwardWatch> awardWatch;

// A carrot field with carrots growing, so that a plague has crops to take.
void plantCarrots() {
  for (const auto& rec : listaSpecjalnych)
    if (rec->typ == "POLETKO-M") {
      if (auto field = farma->dodajSpecjalne(rec->id, 1500, 1500))
        for (int x : {1530, 1545, 1560, 1575}) farma->dodajChodowlany(6, x, 1530, field, 4320);
      return;
    }
}

void note(const std::string& s) { result += (result.empty() ? "" : " ") + s; }

void fail(const std::string& why) {
  note("stuck=" + why);
  stage = 90;
}

// The quest's window shows the answer's result: what it changed is noted and OK pressed.
void answerSeen() {
  changed = changedParts(before, fingerprint());
  resultText = questyD->tresc;
  note("result=" + std::to_string(questyD->etap == 1 && !questyD->tresc.empty() &&
                                  questyD->tresc != questyD->przetworzZmienne(questyD->quest->tekst)) +
       " quest=\"" + questName + "\" changed=" + changed);
  press(582, 456);
  stage = 8;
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
      plantCarrots();
      awardWatch = std::make_shared<AwardWatch>();
      dajTrofeum = awardWatch;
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
        press(242, 372 + 30 * (answer() - 1));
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
      // An award's window stands over the quest's until its OK; the rest of the command
      // line runs once it closes.
      if (awardWatch->open) {
        press(560, 440);
        waited = 0;
        stage = 15;
        break;
      }
      answerSeen();
      break;
    case 15:
      gameprocess::stepClock(16);
      release();
      stage = 16;
      break;
    case 16:
      // The award's window closes a frame or two after its OK; the quest's window is back
      // with the whole command line run.
      gameprocess::stepClock(16);
      if (!awardWatch->open) {
        answerSeen();
      } else if (++waited > 60) {
        fail("award");
      }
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
      if (!pathBirth) {
        stage = 90;
        break;
      }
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
  awardWatch.reset();
  // A different path shows in a failure's output.
  std::fprintf(stderr, "events path: seed=%d answer=%d quest=%s changed=%s result=%s\n", seed(),
               answer(), questName.c_str(), changed.c_str(), resultText.c_str());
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

std::string flowLine(const std::string& quest, const std::string& parts, const std::string& birth) {
  return "flow: event=1 named=1 attractive=1 eventDue=1 result=1 quest=\"" + quest + "\" changed=" +
         parts + " questDue=1 " + birth + "kept=1 quests=1 missing=0 boxes=0 leaks=0\n";
}

// Seed 4242 meets Spring Cleaning; its first answer draws the result "KASA+25 ENERGIA-ALL".
TEST(EventsFlow, AnEventAQuestAndABirthChangeTheFarm) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(runEvents()), ::testing::ExitedWithCode(0),
              flowLine("Spring Cleaning", "cash,energy", "scene=1 foal=Pip centred=1 "));
}

// A path that leaves the game once the quest has closed. `changed` lists the parts that
// the result's command line in the quest file changes, in the fingerprint's order.
struct Path {
  const char* name;
  int seed;
  int answer;
  const char* quest;
  const char* changed;
};

const Path kQuestPaths[] = {
    // "PLAGA ENERGIA+ALL": the pests take some of the carrots.
    {"PlagueOnTheCrops", 28, 3, "Spring Cleaning", "crops,energy"},
    // "PORZADNY ENERGIA-ALL": the award's window, then the rest of the line.
    {"TrophyThenTheRestOfTheLine", 28, 1, "Spring Cleaning", "ponyTrophies,energy"},
    // "OTRUJ", drawn by the first answer.
    {"BadMushroom", 5, 1, "Mushroom Hunt", "health"},
    // "SYMPATIA-ALL GLOD+ALL".
    {"BigLunch", 1, 3, "A Day Out", "hunger"},
    // "PRZERWA TOWAZYSTWO+".
    {"ShortBreak", 1, 2, "A Day Out", "away,company"},
    // "KASA-25 URODA+".
    {"Salon", 6, 1, "The Beauty Salon", "cash,beauty"},
    // "SZCZESCIE+ALL SYMPATIA+ALL".
    {"KittenTakenHome", 12, 1, "The Lost Kitten", "happiness"},
    // "OWOCE", drawn by the first answer.
    {"BasketOfFruit", 4, 1, "The Orchard", "storage"},
};

void PrintTo(const Path& p, std::ostream* os) {
  *os << "seed " << p.seed << ", answer " << p.answer << ": " << p.quest << ", " << p.changed;
}

class EventsFlowPath : public ::testing::TestWithParam<Path> {};

TEST_P(EventsFlowPath, TheAnswerChangesThePartsItsResultNames) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const Path& p = GetParam();
  pathSeed = p.seed;
  pathAnswer = p.answer;
  pathBirth = false;
  EXPECT_EXIT(std::exit(runEvents()), ::testing::ExitedWithCode(0),
              flowLine(p.quest, p.changed, ""));
}

INSTANTIATE_TEST_SUITE_P(Paths, EventsFlowPath, ::testing::ValuesIn(kQuestPaths),
                         [](const ::testing::TestParamInfo<Path>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace

}  // namespace events_flow_gltest
