// A window that the game opens over the farm acts only on clicks and keys struck while it is
// open. A new game on the pasture; for each window a row per way a press can come from
// before it opened: clicks counted on the farm, a button held since before it opened and let
// go inside it, a press struck in the very frame that opens it, and (for the windows that read
// Escape) Escape struck in that frame. Each time the pointer then goes over every button of
// the window for twelve frames, in which it must choose nothing, close nothing and move no
// money or food; then a real click in it is answered as a player expects. The decision quest,
// the random event, the birth scene and the food choice each run in a game of their own; the
// millisecond clock moves only by the test's steps and the draws start from one seed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "economy/katalog.h"
#include "economy/obiekt.h"
#include "economy/zakupy.h"
#include "farm/farma.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/wallet/kasa.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "ponies/wybieranie_jedzenia.h"
#include "shell/game_menu.h"
#include "shell/tutorial.h"
#include "support/game_process.h"
#include "support/starter_quest_answers.h"
#include "world/narodziny.h"
#include "world/questy.h"
#include "world/world_time.h"
#include "world/zdazenia.h"

namespace fresh_input_flow_gltest {

namespace {

using gameprocess::press;
using gameprocess::release;
using gameprocess::tap;
using plat::keys::kBackspace;
using plat::keys::kEnter;
using plat::keys::kEscape;

constexpr int kSeed = 5150;
constexpr int kFrameMs = 16;
// The window's frames in which the pointer goes over its buttons and nothing may happen; the
// real click is pressed on the frame after them.
constexpr int kWatchFrames = 12;

enum class Window { kQuest, kEvent, kBirth, kFood };
enum class Before { kFarmClicks, kHeldButton, kOpeningPress, kOpeningEscape };

struct Row {
  Before before;
  const char* name;
};

constexpr Row kRows[] = {
    {Before::kFarmClicks, "clicks"},
    {Before::kHeldButton, "held"},
    {Before::kOpeningPress, "press"},
    {Before::kOpeningEscape, "escape"},
};

struct Spot {
  int x, y;
};

// Button centres as the windows lay them out: the quest's answers (radio buttons from
// (230, 360), 30 apart) and OK at (550, 440); the event's OK at (520, 400); the food window's
// Cancel at (440, 430), OK at (500, 430) and its fields from (260, 140), 70 x 69 each. The
// first spot is where the pointer rests as the window opens. The birth scene has no buttons
// and takes a click anywhere.
const std::vector<Spot> kQuestSpots = {{242, 402}, {242, 372}, {242, 432}, {242, 462}, {578, 456}};
const std::vector<Spot> kEventSpots = {{548, 416}};
const std::vector<Spot> kBirthSpots = {{400, 300}};
const std::vector<Spot> kFoodSpots = {{468, 446}, {528, 446}, {295, 174}, {365, 174}};
constexpr Spot kQuestOk = {578, 456};
constexpr Spot kEventOk = {548, 416};
constexpr Spot kFoodOk = {528, 446};
constexpr Spot kFoodFirstField = {295, 174};
// The top bar's normal speed, lit already: a click there opens nothing.
constexpr Spot kTopBarNormal = {640, 13};

// ---- the watched windows: which loop runs now ----
// The frame hook runs in the farm's frames and in every window's; these flags, set while the
// game's own loops of the four windows (and the birth's naming) run, tell the frames apart.

bool windowOpen = false;
bool namingOpen = false;
std::shared_ptr<TKucyk> bornFoal;

struct Opened {
  explicit Opened(bool& f) : flag(f) { flag = true; }
  ~Opened() { flag = false; }
  Opened(const Opened&) = delete;
  Opened& operator=(const Opened&) = delete;
  bool& flag;
};

class WatchedQuests final : public TWyswietlaczQuestowD {
 public:
  int start(const std::string& place) override {
    const Opened o(windowOpen);
    return TWyswietlaczQuestowD::start(place);
  }
};

class WatchedEvents final : public TZdazeniaLosowe {
 public:
  int start(int number, const std::string& place, const std::shared_ptr<TKucyk>& who) override {
    const Opened o(windowOpen);
    return TZdazeniaLosowe::start(number, place, who);
  }
};

class WatchedBirth final : public TNarodziny {
 public:
  int start(const std::shared_ptr<TKucyk>& parent1, const std::shared_ptr<TKucyk>& parent2,
            const std::shared_ptr<TKucyk>& foal) override {
    bornFoal = foal;
    const Opened o(windowOpen);
    return TNarodziny::start(parent1, parent2, foal);
  }
  int nadajImie(const std::shared_ptr<TKucyk>& foal) override {
    const Opened o(namingOpen);
    return TNarodziny::nadajImie(foal);
  }
};

class WatchedFood final : public TWybieranieJedzenia {
 public:
  int start(const std::shared_ptr<TKucyk>& who) override {
    const Opened o(windowOpen);
    return TWybieranieJedzenia::start(who);
  }
};

// The game's window, set up at start-up, goes on in a watched copy.
template <class Watched, class Base>
void watch(std::shared_ptr<Base>& slot) {
  auto watched = std::make_shared<Watched>();
  static_cast<Base&>(*watched) = *slot;
  slot = watched;
}

// ---- the flow ----

Window window = Window::kQuest;
std::vector<Row> rows;
std::size_t rowAt = 0;
int frames = 0;
int stage = 0;
int waited = 0;
std::string result;

std::shared_ptr<TKucyk> pony;  // the mare of the births, the eater of the meals
struct Pose {
  float x = 0, z = 0, yr = 0;
};
Pose homePose;

// The farm's food storage: article id and units of each entry, in order.
using Stock = std::vector<std::pair<int, int>>;

// One row's progress.
struct RowRun {
  std::vector<std::function<bool()>> script;  // farm frames before the window, one step a frame
  std::size_t step = 0;
  int sub = 0;
  int candidate = 0;
  int windowFrames = 0;
  int namingFrames = 0;
  int namedAt = 0;           // the scene's frame in which the naming opened
  int injectedAt = -1;       // hook frame of the press or key struck in the opening frame
  bool missed = false;       // the window did not open in that frame
  int troughReleaseAt = -1;  // hook frame of the click that sent the pony to the trough
  float lastFade = -1;       // the farm's fade to the birth in the frame before
  int openedAt = -1;         // hook frame of the window's first frame
  std::string early;         // what the window did before the real click
  std::string answer;        // what the real click did; empty when answered as expected
  int answerStep = 0;
  int cash0 = 0;
  Stock stock0;
  const starterquests::Answer* quest = nullptr;
  std::string foalName;
  int closedAfter = 0;
};
RowRun run;
// Farm frames from the click that sends the pony to the trough to the frame that opens the
// food window, as the held-button row found them.
int troughFrames = -1;

const Row& row() { return rows[rowAt]; }
bool releasesInside() {
  return row().before == Before::kHeldButton || row().before == Before::kOpeningPress;
}

const std::vector<Spot>& spots() {
  switch (window) {
    case Window::kQuest:
      return kQuestSpots;
    case Window::kEvent:
      return kEventSpots;
    case Window::kBirth:
      return kBirthSpots;
    default:
      return kFoodSpots;
  }
}

const char* nameOf(Window w) {
  switch (w) {
    case Window::kQuest:
      return "Quest";
    case Window::kEvent:
      return "Event";
    case Window::kBirth:
      return "Birth";
    default:
      return "Food";
  }
}

int nowMinutes() { return WorldTime->liczbaMinut(); }

Stock stock() {
  Stock s;
  for (const auto& a : farma->listaKupionejZywnosci) s.emplace_back(a->id, a->liczba);
  return s;
}

std::string text(const Stock& s) {
  std::string t;
  for (const auto& [id, units] : s) t += std::to_string(id) + "x" + std::to_string(units) + ";";
  return t;
}

// The storage once one unit of its first food is eaten.
Stock lessFirstUnit(Stock s) {
  if (!s.empty() && --s.front().second == 0) s.erase(s.begin());
  return s;
}

void note(const std::string& what) {
  if (run.early.empty()) run.early = what;
}

// The farm's clicks before a window over it select no pony: they are clicks on nothing.
void noPonySelected() {
  if (farma->kucyk) run.answer = "farmClickSelected:" + farma->kucyk->imie;
}

std::shared_ptr<TObiekt> trough() {
  for (const auto& o : farma->konstrukcje) {
    const auto rec = o ? TKonstrukcja::getByID(o->id) : nullptr;
    if (rec && rec->typ == "KORYTO") return o;
  }
  return nullptr;
}

Spot troughOnScreen() {
  const auto o = trough();
  const auto rec = TKonstrukcja::getByID(o->id);
  return {o->x - rec->hx + rec->cx - (farma->ox * 128 + farma->osx),
          o->y - rec->hy + rec->cy - (farma->oy * 128 + farma->osy)};
}

// ---- farm steps, one a frame ----

std::function<bool()> waitFrames(int n) {
  return [n] { return ++run.sub >= n; };
}

std::function<bool()> rest(Spot s) {
  return [s] {
    plat::test::mouseMove(s.x, s.y);
    return true;
  };
}

std::function<bool()> hold(Spot s) {
  return [s] {
    press(s.x, s.y);
    return true;
  };
}

// A click where the pointer rested a frame before, as a press that moves the pointer drags
// the view.
std::function<bool()> click(std::function<Spot()> where, std::function<void()> released = {}) {
  return [where, released] {
    const Spot s = where();
    if (run.sub == 0) {
      plat::test::mouseMove(s.x, s.y);
    } else if (run.sub == 1) {
      press(s.x, s.y);
    } else {
      release();
      if (released) released();
      return true;
    }
    ++run.sub;
    return false;
  };
}

// A click on empty ground: a spot with the plain pointer, far from every pony.
std::function<bool()> groundClick() {
  return [] {
    static const Spot kCandidates[] = {{150, 200}, {650, 200}, {150, 420}, {650, 420},
                                       {300, 160}, {500, 160}, {300, 460}, {500, 460},
                                       {100, 300}, {700, 300}, {400, 140}, {400, 470}};
    const Spot s = kCandidates[run.candidate % 12];
    if (run.sub == 0) {
      plat::test::mouseMove(s.x, s.y);
      run.sub = 1;
      return false;
    }
    if (run.sub == 1) {
      bool clear = mouse->nrWskaznika == 0;
      for (const auto& k : listaKucykow)
        if (k && k->lokalizacja == "FARMA" && std::abs(k->screenx - s.x) < 100 &&
            std::abs(k->screeny - 30 - s.y) < 100)
          clear = false;
      if (!clear) {
        ++run.candidate;
        run.sub = 0;
        return false;
      }
      press(s.x, s.y);
      run.sub = 2;
      return false;
    }
    release();
    ++run.candidate;
    return true;
  };
}

// The clock's next minute brings the quest or the event; a press or Escape struck in this
// frame is struck in the frame that opens the window.
std::function<bool()> bringByClock() {
  return [] {
    noPonySelected();
    if (window == Window::kQuest) {
      questyD->nastepny = nowMinutes();
    } else {
      TZdazenie::czas = nowMinutes();
      zdazenia->nastepny = 1;  // "The Talk of the Town": no window of its own before
    }
    gameprocess::stepClock(1500 - kFrameMs);
    if (row().before == Before::kOpeningPress) press(spots()[0].x, spots()[0].y);
    if (row().before == Before::kOpeningEscape) tap(kEscape);
    if (row().before == Before::kOpeningPress || row().before == Before::kOpeningEscape)
      run.injectedAt = frames;
    return true;
  };
}

// The mare is due at the next hour, a minute away; the farm then fades to the birth.
std::function<bool()> bringBirth() {
  return [] {
    noPonySelected();
    pony->plec = "K";
    pony->ciaza = 9;
    pony->godzinaCiazy = (WorldTime->g + 1) % 24;
    pony->lokalizacja = "FARMA";
    pony->czasPowrotu = 0;
    pony->zdrowie = 0;
    WorldTime->ustawDate(WorldTime->day, WorldTime->month, WorldTime->year, WorldTime->g, 59);
    gameprocess::stepClock(1500 - kFrameMs);
    return true;
  };
}

// The farm's fade to the birth ends in the frame whose step brings it to 1: the press or
// Escape of the opening frame goes there.
std::function<bool()> birthOpeningFrame() {
  return [] {
    if (row().before != Before::kOpeningPress && row().before != Before::kOpeningEscape)
      return true;
    const float f = farma->fade, previous = run.lastFade;
    run.lastFade = f;
    if (farma->dFade != 1 || farma->celPoFade != 3) {
      run.lastFade = -1;
      return ++run.sub > 200;
    }
    if (previous < 0 || f <= previous || f + (f - previous) < 1) return false;
    if (row().before == Before::kOpeningPress) press(spots()[0].x, spots()[0].y);
    if (row().before == Before::kOpeningEscape) tap(kEscape);
    run.injectedAt = frames;
    return true;
  };
}

// The pony arrives and turns to the trough as many frames after the click as in the row
// before: the press goes into the frame that opens the window.
std::function<bool()> foodOpeningFrame() {
  return [] {
    if (row().before != Before::kOpeningPress) return true;
    if (troughFrames < 0) {
      run.answer = "noTroughTime";
      return true;
    }
    if (frames < run.troughReleaseAt + troughFrames) return false;
    press(spots()[0].x, spots()[0].y);
    run.injectedAt = frames;
    return true;
  };
}

std::function<bool()> awaitWindow(int limit) {
  return [limit] {
    if (++run.sub > limit) {
      run.answer = "neverOpened";
      return true;
    }
    return false;
  };
}

// The mare back on her spot, idle and selected; the view on the trough.
std::function<bool()> readyToEat() {
  return [] {
    pony->odblokujPrzedmiot();
    pony->x = pony->xPom = homePose.x;
    pony->z = pony->zPom = homePose.z;
    pony->yr = homePose.yr;
    pony->dX = static_cast<int>(homePose.x);
    pony->dZ = static_cast<int>(homePose.z);
    pony->path.clear();
    pony->akcja = pony->akcja2 = "noaction";
    farma->kucyk = pony;
    centrujNaStajnie();
    return true;
  };
}

std::vector<std::function<bool()>> scriptFor(Before before) {
  std::vector<std::function<bool()>> s;
  const Spot rested = spots()[0];
  const auto ground = [&s] {
    s.push_back(groundClick());
    s.push_back(groundClick());
    s.push_back(click([] { return kTopBarNormal; }));
  };
  if (window == Window::kFood) {
    s.push_back(readyToEat());
    s.push_back(waitFrames(3));
    s.push_back(click([] { return troughOnScreen(); }, [] { run.troughReleaseAt = frames; }));
    if (before == Before::kFarmClicks) s.push_back(click([] { return kTopBarNormal; }));
    s.push_back(rest(rested));
    if (before == Before::kHeldButton) s.push_back(hold(rested));
    s.push_back(foodOpeningFrame());
    s.push_back(awaitWindow(2000));
    return s;
  }
  if (before == Before::kFarmClicks) ground();
  s.push_back(rest(rested));
  s.push_back(waitFrames(3));
  if (before == Before::kHeldButton) {
    s.push_back(hold(rested));
    s.push_back(waitFrames(3));
  }
  if (window == Window::kBirth) {
    s.push_back(bringBirth());
    s.push_back(birthOpeningFrame());
    s.push_back(awaitWindow(400));
  } else {
    s.push_back(bringByClock());
    s.push_back(awaitWindow(5));
  }
  return s;
}

void startRow() {
  run = RowRun{};
  gameprocess::holdQuestsAndEvents();
  if (gameMenu) gameMenu->miejsce.clear();
  if (window != Window::kFood) farma->kucyk.reset();
  run.script = scriptFor(row().before);
}

// ---- the window's frames ----

void typeName() {
  for (int i = 0; i < 20; ++i) tap(kBackspace);
  for (char c : run.foalName) plat::test::charEvent(static_cast<unsigned char>(c));
  tap(kEnter);
}

void namingFrame() {
  ++run.namingFrames;
  if (run.namingFrames == 1) {
    run.namedAt = run.windowFrames;
    if (run.windowFrames <= kWatchFrames) note("named@" + std::to_string(run.windowFrames));
    release();
  }
  if (run.namingFrames == 5) typeName();
}

// Nothing of the window's answers may have happened after `frame` frames.
void checkUntouched(int frame) {
  const std::string at = "@" + std::to_string(frame);
  if (KasaGracza->cash != run.cash0)
    note("cash" + std::to_string(KasaGracza->cash - run.cash0) + at);
  switch (window) {
    case Window::kQuest:
      if (questyD->etap != 0) note("chose" + at);
      break;
    case Window::kEvent:
      if (zdazenia->dFade != 1) note("closing" + at);
      break;
    case Window::kFood:
      if (!wybierzJedzenie->listaWybranych.empty()) note("picked" + at);
      if (stock() != run.stock0) note("storage" + at);
      break;
    default:
      break;
  }
}

void firstWindowFrame() {
  run.openedAt = frames;
  run.missed = run.injectedAt >= 0 && run.openedAt != run.injectedAt + 1;
  if (window == Window::kFood && row().before == Before::kHeldButton)
    troughFrames = run.openedAt - 1 - run.troughReleaseAt;
  run.cash0 = KasaGracza->cash;
  run.stock0 = stock();
  if (window == Window::kQuest) run.quest = starterquests::byTitle(questyD->tytul);
  run.foalName = "Foal" + std::to_string(rowAt + 1);
}

// The real click and what it must do.
void answerFrame(int k) {
  switch (window) {
    case Window::kQuest: {
      if (!run.quest) {
        run.answer = "unknownQuest:" + questyD->tytul;
        if (k == kWatchFrames + 1) tap(kEscape);
        return;
      }
      const Spot a = {242, 372 + 30 * (run.quest->answer - 1)};
      if (k == kWatchFrames + 1) press(a.x, a.y);
      if (k == kWatchFrames + 2) release();
      if (k == kWatchFrames + 4) {
        const std::string& text = questyD->tresc;
        const bool said = starterquests::says(*run.quest, text);
        const int paid = run.cash0 - KasaGracza->cash;
        if (questyD->etap != 1 || !said || paid != run.quest->cost)
          run.answer = "answer(etap=" + std::to_string(questyD->etap) +
                       " said=" + std::to_string(said) + " cash=" + std::to_string(paid) + ")";
        press(kQuestOk.x, kQuestOk.y);
      }
      if (k == kWatchFrames + 5) release();
      break;
    }
    case Window::kEvent:
      if (k == kWatchFrames + 1) press(kEventOk.x, kEventOk.y);
      if (k == kWatchFrames + 2) release();
      break;
    case Window::kBirth:
      if (k == kWatchFrames + 1) press(kBirthSpots[0].x, kBirthSpots[0].y);
      break;
    case Window::kFood:
      // A field takes a click once the window has faded in.
      if (run.answerStep == 0 && wybierzJedzenie->fade >= 1) {
        press(kFoodFirstField.x, kFoodFirstField.y);
        run.answerStep = 1;
      } else if (run.answerStep == 1) {
        release();
        run.answerStep = 2;
      } else if (run.answerStep == 2) {
        run.answerStep = 3;
      } else if (run.answerStep == 3) {
        if (wybierzJedzenie->listaWybranych.size() != 1) run.answer = "notPicked";
        press(kFoodOk.x, kFoodOk.y);
        run.answerStep = 4;
      } else if (run.answerStep == 4) {
        release();
        run.answerStep = 5;
      }
      break;
  }
}

void windowFrame() {
  if (namingOpen) {
    namingFrame();
    return;
  }
  const int k = ++run.windowFrames;
  if (k == 1) firstWindowFrame();
  if (k >= 2 && k <= kWatchFrames + 1) checkUntouched(k - 1);
  if (k <= kWatchFrames) {
    if (k == 2 && releasesInside()) release();
    const auto& s = spots();
    const Spot at = s[static_cast<std::size_t>((k - 1) / 2) % s.size()];
    plat::test::mouseMove(at.x, at.y);
    return;
  }
  answerFrame(k);
  if (k == 200) {
    // A window left open by a failed row is closed, so the next rows still run.
    run.answer = "stayedOpen";
    if (window == Window::kFood)
      press(kFoodSpots[0].x, kFoodSpots[0].y);
    else
      tap(kEscape);
  }
  if (k == 201) release();
}

// ---- back on the farm after the window ----

void finishRow() {
  const int k = run.closedAfter;
  if (run.openedAt >= 0 && k <= kWatchFrames) note("closed@" + std::to_string(k));
  if (run.answer.empty()) {
    switch (window) {
      case Window::kQuest:
        if (k != kWatchFrames + 5) run.answer = "closedAfter" + std::to_string(k);
        break;
      case Window::kEvent:
        // OK fades out before the window closes.
        if (k <= kWatchFrames + 2) run.answer = "closedAfter" + std::to_string(k);
        break;
      case Window::kBirth:
        if (run.namedAt != kWatchFrames + 1)
          run.answer = "namedAt" + std::to_string(run.namedAt);
        else if (!bornFoal || bornFoal->imie != run.foalName)
          run.answer = "foal=" + (bornFoal ? bornFoal->imie : std::string("none"));
        break;
      case Window::kFood:
        if (pony->akcja2 != "wpieprza")
          run.answer = "meal=" + pony->akcja2;
        else if (stock() != lessFirstUnit(run.stock0))
          run.answer = "storage=" + text(stock());
        break;
    }
  }
  // No key struck for the window reached the farm and opened the game menu there.
  if (gameMenu && !gameMenu->miejsce.empty())
    run.answer += std::string(run.answer.empty() ? "" : ",") + "gameMenu";
  std::string verdict;
  for (const std::string& part :
       {run.missed ? std::string("missedOpeningFrame") : std::string(), run.early, run.answer})
    if (!part.empty()) verdict += (verdict.empty() ? "" : ",") + part;
  if (verdict.empty()) verdict = "ok";
  result +=
      std::string(result.empty() ? "" : " ") + nameOf(window) + ":" + row().name + "=" + verdict;
  bornFoal.reset();
}

bool farmSettled() {
  return farma && farma->wPetli == 1 && farma->fade == 0 && farma->dFade == 0 && !windowOpen;
}

void onFrame() {
  ++frames;
  if (frames > 40000) {
    std::fprintf(stderr, "flow: stuck at stage %d row %zu (%s)\n", stage, rowAt, result.c_str());
    std::_Exit(9);
  }
  if (frames == 1) {
    gameprocess::useSteppedClock();
    plat::seedRandom(kSeed);
    watch<WatchedQuests>(questyD);
    watch<WatchedEvents>(zdazenia);
    watch<WatchedBirth>(narodzinyKucyka);
    watch<WatchedFood>(wybierzJedzenie);
  }
  gameprocess::stepClock(kFrameMs);
  if (gameprocess::leaveCreator()) return;
  if (tutorial && tutorial->fade > 0) {
    if (frames % 10 == 0) tap(kEnter);
    return;
  }
  if (windowOpen) {
    if (stage == 3) {
      windowFrame();
    } else {
      // A window the row did not bring: it shows in the report.
      result += " unexpectedWindow";
      tap(kEscape);
    }
    return;
  }
  switch (stage) {
    case 0:
      if (gameprocess::newGameStep({}, 2)) stage = 1;
      break;
    case 1:
      // The pasture has faded in: noon, no contest, wedding or illness, no quest or event due.
      if (!farmSettled()) break;
      WorldTime->ustawDate(WorldTime->day, WorldTime->month, WorldTime->year, 12, 0);
      gameprocess::clearCalendar();
      gameprocess::holdQuestsAndEvents();
      plat::seedRandom(kSeed);
      for (const auto& k : listaKucykow)
        if (k && k->obcy == 0 && k->lokalizacja == "FARMA" && k->plec == "K" && !pony) pony = k;
      if (!pony || !trough()) {
        result = "pasture=incomplete";
        stage = 9;
        break;
      }
      homePose = {pony->x, pony->z, pony->yr};
      waited = 0;
      stage = 2;
      break;
    case 2:
      // The farm settles before each row; a meal goes on for minutes, and they pass.
      if (pony->akcja2 == "wpieprza") gameprocess::stepClock(1500);
      if (!farmSettled() || pony->akcja2 == "wpieprza") {
        waited = 0;
        break;
      }
      if (++waited < 10) break;
      startRow();
      stage = 3;
      break;
    case 3:
      if (run.openedAt >= 0) {
        // The window has closed.
        run.closedAfter = run.windowFrames;
        finishRow();
        waited = 0;
        stage = ++rowAt < rows.size() ? 2 : 9;
        break;
      }
      if (run.step < run.script.size()) {
        if (run.script[run.step]()) {
          ++run.step;
          run.sub = 0;
        }
      } else {
        finishRow();
        waited = 0;
        stage = ++rowAt < rows.size() ? 2 : 9;
      }
      break;
    default:
      gameprocess::quitFromFarmStep();
      break;
  }
}

// Every row but Escape for the food window, which reads no key.
std::vector<Row> rowsOf(Window w) {
  std::vector<Row> r;
  for (const Row& each : kRows)
    if (!(w == Window::kFood && each.before == Before::kOpeningEscape)) r.push_back(each);
  return r;
}

int runWindow(Window w) {
  window = w;
  rows = rowsOf(w);
  gameprocess::markTutorialPlayed();
  return gameprocess::runFlow(GAME_BUILD_DIR, onFrame, [] {
    pony.reset();
    bornFoal.reset();
    return result;
  });
}

std::string expected(Window w) {
  std::string s;
  for (const Row& r : rowsOf(w))
    s += std::string(s.empty() ? "" : " ") + nameOf(w) + ":" + r.name + "=ok";
  return "flow: " + s + " boxes=0 leaks=0\n";
}

class FreshInputFlow : public ::testing::TestWithParam<Window> {};

TEST_P(FreshInputFlow, TheWindowActsOnlyOnInputStruckWhileItIsOpen) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const Window w = GetParam();
  EXPECT_EXIT(std::exit(runWindow(w)), ::testing::ExitedWithCode(0), expected(w));
}

INSTANTIATE_TEST_SUITE_P(Windows, FreshInputFlow,
                         ::testing::Values(Window::kQuest, Window::kEvent, Window::kBirth,
                                           Window::kFood),
                         [](const ::testing::TestParamInfo<Window>& info) {
                           return std::string(nameOf(info.param));
                         });

}  // namespace

}  // namespace fresh_input_flow_gltest
