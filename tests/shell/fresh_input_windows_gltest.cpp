// Windows that the game opens by itself act only on input struck while they are open: a
// press counted in the scene before, a button already down as the window opens (let go
// inside it, over a button), the press struck in the very frame that opens it and Escape
// struck then choose nothing, close nothing and move no money. A real click struck inside
// the window is answered. Three games, each in a process of its own: the decision quest over
// the park and the wedding party (over the farm: fresh_input_flow_gltest.cpp); the
// fertiliser's refill question, its message for a short wallet and the ring of talk options
// on the farm; the profile chooser opened from the main menu. SLT_FRESH_ROWS (row names
// joined by commas) runs only those rows, to look at one row alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "economy/obiekt.h"
#include "economy/zakupy.h"
#include "farm/effects/serduszko.h"
#include "farm/farma.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/text/fonts.h"
#include "foundation/wallet/kasa.h"
#include "foundation/windows/modal_loop.h"
#include "park/park.h"
#include "park/wedding_flow.h"
#include "park/wesele.h"
#include "platform/font.h"
#include "platform/input.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_manager.h"
#include "ponies/trasa.h"
#include "profiles/profile_manager.h"
#include "shell/game_menu.h"
#include "shell/main_menu.h"
#include "shell/save_question.h"
#include "support/game_process.h"
#include "support/starter_quest_answers.h"
#include "town/panel_rozmowy.h"
#include "world/questy.h"
#include "world/world_time.h"

namespace fresh_input_windows_gltest {

namespace {

using gameprocess::press;
using gameprocess::release;
using gameprocess::tap;

constexpr int kEscape = 27;

struct Spot {
  int x, y;
};

// ---------------------------------------------------------------- what every flow shares

int frames = 0;
int stage = 0;
int waited = 0;
std::string report;
std::shared_ptr<TKucyk> A, B;

void note(const std::string& s) {
  report += (report.empty() ? "" : " ") + s;
  std::fprintf(stderr, "row: %s\n", s.c_str());
}

// Rows that the diagnostics variable SLT_FRESH_ROWS (names joined by commas) leaves out; all
// run when it is unset.
bool skipped(const std::string& name) {
  const char* only = std::getenv("SLT_FRESH_ROWS");
  if (!only || !*only) return false;
  const std::string list = std::string(",") + only + ",";
  return list.find("," + name + ",") == std::string::npos;
}

void go(int s) {
  stage = s;
  waited = 0;
}

[[noreturn]] void stuck(const std::string& where) {
  std::fprintf(stderr, "flow: stuck at %s; so far: %s\n", where.c_str(), report.c_str());
  std::_Exit(9);
}

// A table of rows run one after another, one step a frame: a row's own phases (`phase`,
// with `t` counting the phase's frames from 1) until `play` has its `result`, the report
// "group.name=result", then a pause before the next row. True from `step` once all ran.
template <class Row>
class RowRunner {
 public:
  RowRunner(std::string group, std::vector<Row> table, int pause = 12) {
    begin(std::move(group), std::move(table), pause);
  }
  virtual ~RowRunner() = default;

  bool step() {
    if (row >= rows_.size()) return true;
    if (pausing_) {
      ++t;
      if (!settled()) t = 0;
      if (t < pause_) return false;
      pausing_ = started_ = false;
      return ++row == rows_.size();
    }
    if (!started_) {
      if (skipped(group_ + "." + now().name)) return ++row == rows_.size();
      started_ = true;
      result.clear();
      to(0);
      rowStarts();
    }
    ++t;
    if (!play()) return false;
    note(group_ + "." + now().name + "=" + result);
    pausing_ = true;
    t = 0;
    return false;
  }

 protected:
  void begin(std::string group, std::vector<Row> table, int pause = 12) {
    group_ = std::move(group);
    rows_ = std::move(table);
    pause_ = pause;
    row = 0;
    pausing_ = started_ = false;
  }
  const Row& now() const { return rows_[row]; }
  void to(int p) {
    phase = p;
    t = 0;
  }
  // Before the row's first frame.
  virtual void rowStarts() {}
  // One frame of the row; true once `result` holds what it found.
  virtual bool play() = 0;
  // The pause after a row counts only the frames in which this holds.
  virtual bool settled() const { return true; }

  std::size_t row = 0;
  int phase = 0;
  int t = 0;
  std::string result;

 private:
  std::string group_;
  std::vector<Row> rows_;
  int pause_ = 12;
  bool pausing_ = false;
  bool started_ = false;
};

// Clicks sounded by windows, and windows of the message kind opened, since the flow began.
int clicks = 0;
int opened = 0;

void watchWindows() {
  modal::clickWatcher = [] { ++clicks; };
  auto inner = modal::openHook;
  modal::openHook = [inner] {
    ++opened;
    if (inner) inner();
  };
}

int cash() { return KasaGracza ? KasaGracza->cash : 0; }

// What a quest's answer can take or give on this farm: the wallet and the storage.
std::string goods() {
  std::string s = "cash=" + std::to_string(cash());
  for (const auto& a : farma->listaKupionejZywnosci)
    s += "," + std::to_string(a->id) + "x" + std::to_string(a->liczba);
  return s;
}

// A new game on the pasture scenario at 10 in the morning with nothing falling due; the
// flow's script runs on every frame of the farm and of the windows over it.
std::string playPasture() {
  weddingflow::newPastureGame(4242);
  gameprocess::clearCalendar();
  WorldTime->ustawDate(6, 1, 1, 10, 0);
  watchWindows();
  mainMenu->jedziem(0);
  weddingflow::releaseInput();
  A.reset();
  B.reset();
  return report.empty() ? "not played" : report;
}

// The farm settled: the first two of the player's ponies on it, the view on A. True once
// done.
bool settleOnTheFarm() {
  if (!farma || farma->wPetli != 1 || farma->fade != 0) {
    waited = 0;
    return false;
  }
  if (waited < 20) return false;
  for (const auto& k : listaKucykow) {
    if (!k || k->obcy != 0 || k->lokalizacja != "FARMA") continue;
    if (!A)
      A = k;
    else if (!B)
      B = k;
  }
  if (!A || !B) stuck("the farm: too few ponies");
  centrujNaKucyka(A);
  return true;
}

// Where a press lands on the scene's ground without meeting a pony.
bool clearOfPonies(int x, int y, const std::string& place) {
  for (const auto& k : listaKucykow)
    if (k && k->lokalizacja == place && std::abs(x - k->screenx) < 70 &&
        std::abs(y - k->screeny) < 90)
      return false;
  return true;
}

// Three ordinary clicks in the scene, one step a frame: on empty ground twice and on the top
// bar's ">" (the normal speed, which runs already). A spot where the pointer shows anything
// but the plain pointer is passed by. True once the three are made.
struct OrdinaryClicks {
  int made = 0, t = 0, candidate = 0;
  Spot spot{0, 0};
  void reset() { made = t = candidate = 0; }
  bool step(const std::string& place) {
    static const Spot kGround[] = {{120, 420}, {680, 420}, {120, 110}, {680, 110}, {400, 440},
                                   {260, 440}, {540, 440}, {260, 100}, {540, 100}};
    if (made == 3) return true;
    ++t;
    if (t == 1) {
      if (made == 2) {
        spot = {640, 13};
      } else {
        for (;;) {
          if (candidate >= static_cast<int>(std::size(kGround))) stuck("no empty ground");
          spot = kGround[candidate++];
          if (clearOfPonies(spot.x, spot.y, place)) break;
        }
      }
      plat::test::mouseMove(spot.x, spot.y);
    } else if (t == 3) {
      if (made < 2 && mouse->nrWskaznika != 0) {
        t = 0;  // something stands there: the next spot
        return false;
      }
      press(spot.x, spot.y);
    } else if (t == 4) {
      release();
    } else if (t == 6) {
      ++made;
      t = 0;
    }
    return made == 3;
  }
};

// ---------------------------------------------------------------- the decision quest

// Answer i (from 1) and OK as the window shows them.
Spot answerSpot(int i) { return {242, 372 + 30 * (i - 1)}; }
constexpr Spot kQuestOk{578, 456};

// What came before the window opened.
enum class Before {
  kCounted,  // three ordinary clicks in the scene
  kHeld,     // a press in the scene, still down as the window opens, let go inside it
  kOpening,  // the press struck in the frame whose clock step opens the window
  kEscape,   // Escape struck in that frame
  kNothing,  // nothing: the window takes a real click in its first frames
};

struct QuestRow {
  const char* name;
  Before before;
};

const QuestRow kQuestRows[] = {{"counted", Before::kCounted},
                               {"held", Before::kHeld},
                               {"opening", Before::kOpening},
                               {"escape", Before::kEscape},
                               {"fresh", Before::kNothing}};

// The scene's frames read the pointer by fetchState, which turns the pointer's spin and
// hop; the quest window's frames do not. True when the frame before this hook's was one of
// the scene's (or the window was not yet open then).
float lastSpin = -1, lastHop = -1;
bool sceneRan() {
  const bool ran = mouse->obrot != lastSpin || mouse->skok != lastHop;
  lastSpin = mouse->obrot;
  lastHop = mouse->skok;
  return ran;
}

// The quest rows over one scene.
class QuestRows : public RowRunner<QuestRow> {
 public:
  QuestRows() : RowRunner("", {}) {}
  void start(const std::string& where, std::vector<QuestRow> table) {
    scene = where;
    begin(where, std::move(table));
  }

 private:
  enum { kBefore, kOpen, kIn, kClose };
  std::string scene;
  std::string before;
  int clicksBefore = 0;
  int answers = 0;
  const starterquests::Answer* answer = nullptr;
  int cashBefore = 0;
  bool clicked = false;
  OrdinaryClicks ordinary;

  void rowStarts() override {
    clicked = false;
    ordinary.reset();
  }

  // The minute in which the window falls due passes in this frame.
  void bringTheQuest() {
    questyD->nastepny = WorldTime->liczbaMinut();
    gameprocess::stepClock(static_cast<int>(1500 * WorldTime->licznikCzasu) + 16);
  }

  bool play() override {
    switch (phase) {
      case kBefore:
        if (t == 1 && gameMenu) gameMenu->miejsce.clear();
        if (now().before == Before::kCounted && !clicked) {
          if (ordinary.step(scene)) {
            clicked = true;
            t = 0;
          }
          break;
        }
        // The pointer rests where answer 1 will stand.
        if (t == 1) plat::test::mouseMove(answerSpot(1).x, answerSpot(1).y);
        if (now().before == Before::kHeld && t == 3) press(answerSpot(1).x, answerSpot(1).y);
        if ((now().before == Before::kHeld && t == 8) || (now().before != Before::kHeld && t == 4))
          to(kOpen);
        break;
      case kOpen:
        before = goods();
        cashBefore = cash();
        clicksBefore = clicks;
        bringTheQuest();
        if (now().before == Before::kOpening) press(answerSpot(1).x, answerSpot(1).y);
        if (now().before == Before::kEscape) tap(kEscape);
        to(kIn);
        break;
      case kIn:
        inTheWindow();
        break;
      case kClose:
        // Escape or OK was struck in the window: the scene runs again, and the key did not
        // open the game menu there.
        if (t >= 2 && t <= 5 && sceneRan()) {
          result += ",closes";
          t = 5;
        }
        if (t == 6) {
          if (result.find(",closes") == std::string::npos) {
            result += ",staysOpen";
            tap(kEscape);
          }
          if (gameMenu && !gameMenu->miejsce.empty()) result += ",menu";
          return true;
        }
        break;
    }
    return false;
  }

  void inTheWindow() {
    if (t == 1) {
      // przygotuj draws the next quest's minute when the window opens.
      if (questyD->nastepny <= WorldTime->liczbaMinut() + 1000) stuck(scene + ": no quest opened");
      answers = std::min(static_cast<int>(questyD->quest->odpowiedzi.size()),
                         TWyswietlaczQuestowD::kAnswers);
      result.clear();
      sceneRan();
    } else if (sceneRan()) {
      // Closed while the script still held it for open.
      result = questyD->etap != 0 ? "chose" : "closedAtOnce";
      if (goods() != before) result += ",moved:" + before + "->" + goods();
      release();
      result += ",closes";
      to(kClose);
      t = 5;  // reported on the next frame
      return;
    }
    if (now().before == Before::kNothing) {
      freshClick();
      return;
    }
    // The pointer rests on each answer, then on OK, three frames each; a button held from
    // before goes up on the fourth frame, over answer 2.
    const int spots = answers + 1;
    const int i = (t - 1) / 3;
    if (i < spots) {
      const Spot s = i < answers ? answerSpot(i + 1) : kQuestOk;
      plat::test::mouseMove(s.x, s.y);
    }
    if (t == 4 && (now().before == Before::kHeld || now().before == Before::kOpening)) release();
    if (t == 3 * spots + 4) {
      const bool chose = questyD->etap != 0 || clicks != clicksBefore;
      result = chose ? "chose" : "untouched";
      if (goods() != before) result += ",moved:" + before + "->" + goods();
      tap(kEscape);
      to(kClose);
    }
  }

  void freshClick() {
    if (t == 1) {
      answer = starterquests::byTitle(questyD->tytul);
      if (!answer) stuck("a quest the test does not know: " + questyD->tytul);
      plat::test::mouseMove(answerSpot(answer->answer).x, answerSpot(answer->answer).y);
    }
    if (t == 3) press(answerSpot(answer->answer).x, answerSpot(answer->answer).y);
    if (t == 4) release();
    if (t == 6) {
      const bool shown = starterquests::says(*answer, questyD->tresc);
      const int paid = cashBefore - cash();
      result = questyD->etap == 1 && shown && paid == answer->cost
                   ? "answered"
                   : "etap" + std::to_string(questyD->etap) + ",shown" + std::to_string(shown) +
                         ",paid" + std::to_string(paid) + "of" + std::to_string(answer->cost);
      plat::test::mouseMove(kQuestOk.x, kQuestOk.y);
    }
    if (t == 8) press(kQuestOk.x, kQuestOk.y);
    if (t == 9) {
      release();
      to(kClose);
    }
  }
};

QuestRows questRows;
int giftFrames = 0;

enum QuestStage {
  kSettle,
  kSelect,
  kToPark,
  kParkRows,
  kHome,
  kCeremony,
  kGifts,
  kPartyGoesOn,
  kPartyRows,
  kLeave,
  kDone
};

// Today's wedding of A and B with their guests, as the organiser plans it.
void planWedding() {
  std::list<std::shared_ptr<TKucyk>> guests;
  for (const auto& k : listaKucykow)
    if (k && k != A && k != B && guests.size() < 3) guests.push_back(k);
  weddingflow::bookTodaysWedding(A, B, guests);
}

void questFrame() {
  gameprocess::stepClock(16);
  if (++frames > 6000) stuck("the frame limit");
  ++waited;
  switch (stage) {
    case kSettle:
      if (!settleOnTheFarm()) break;
      plat::test::mouseMove(A->screenx, A->screeny - 10);
      go(kSelect);
      break;
    case kSelect:  // a press that moves the pointer drags the view: it rests on A first
      if (waited == 5) press(A->screenx, A->screeny - 10);
      if (waited == 6) release();
      if (waited < 12) break;
      if (farma->kucyk != A) stuck("selecting the pony on the farm");
      // What the town map does for a park outing.
      A->numerMiejsca = 0;
      farma->dFade = 1;
      farma->celPoFade = 2;
      go(kToPark);
      break;
    case kToPark:
      if (!(park && park->kucyk == A && A->lokalizacja == "PARK" && park->fade == 0)) {
        waited = 0;
        break;
      }
      if (waited < 30) break;
      questRows.start("park", {std::begin(kQuestRows), std::end(kQuestRows)});
      go(kParkRows);
      break;
    case kParkRows:
      if (!questRows.step()) break;
      // Home by the park's return, then to the wedding party.
      park->dFade = 1;
      park->celPoFade = 1;
      go(kHome);
      break;
    case kHome:
      if (!(A->lokalizacja == "FARMA" && farma->wPetli == 1 && farma->fade == 0)) {
        waited = 0;
        break;
      }
      if (waited < 20) break;
      planWedding();
      // A quest falls due only while a pony of the player's is awake on the farm or in the
      // park: a third one stays home from the party.
      if (auto k = kucykManager->dodajKucyka(0.3f, static_cast<int>(A->x) + 200,
                                             static_cast<int>(A->z), "FARMA")) {
        k->imie = "Stayhome";
        k->plec = "K";
        k->wiek = 30;
        k->Cechy = A->Cechy;  // in good shape, as A: no illness notice
      }
      farma->dFade = 1;
      farma->celPoFade = 4;
      go(kCeremony);
      break;
    case kCeremony:  // a click ends it
      if (waited == 30) press(400, 300);
      if (waited == 31) release();
      if (wesele && wesele->mlodyKucyk1 == A && !wesele->akcja.empty()) go(kGifts);
      if (waited > 600) stuck("the wedding's ceremony");
      break;
    case kGifts:
      // The gift money's window opens in the frame the hearts are gone; OK on its tenth.
      if (wesele->akcja == "PREZENTY" && listaSerduszek.empty()) {
        ++giftFrames;
        if (giftFrames == 10) press(230, 365);
        if (giftFrames == 11) release();
      } else {
        giftFrames = 0;
      }
      if (wesele->akcja == "GRAMY") go(kPartyGoesOn);
      if (waited > 1500) stuck("the wedding's gifts");
      break;
    case kPartyGoesOn:
      if (waited < 60) break;
      questRows.start("party", {std::begin(kQuestRows), std::end(kQuestRows)});
      go(kPartyRows);
      break;
    case kPartyRows:
      if (questRows.step()) go(kLeave);
      break;
    case kLeave:
      if (waited != 10) break;
      wesele->dFade = 1;
      wesele->celPoFade = 514;
      farma->dFade = 1;
      farma->celPoFade = 514;
      go(kDone);
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- the fertiliser's windows

// The refill question's OK and Cancel, and the message's OK.
constexpr Spot kYes{583, 371};
constexpr Spot kNo{523, 371};
constexpr Spot kMessageOk{218, 371};

// The selected pony fertilises from a station whose store runs dry under the held button:
// with 250 $ in the wallet the refill question opens, with less a message says so.
struct FertiliserRow {
  const char* name;
  Before before;  // kHeld: the store runs dry under a held press; kOpening: the press that
                  // meets the empty store; kCounted: three farm clicks, then that press
  int wallet;
  Spot at;      // where the press is struck and let go
  Spot answer;  // the real click afterwards
};

const FertiliserRow kFertiliserRows[] = {
    {"question.held.ok", Before::kHeld, 800, kYes, kNo},
    {"question.held.cancel", Before::kHeld, 800, kNo, kYes},
    {"question.opening", Before::kCounted, 800, kYes, kNo},
    {"message.held", Before::kHeld, 200, kMessageOk, kMessageOk},
    {"message.opening", Before::kOpening, 200, kMessageOk, kMessageOk},
};

// Windows of the message kind open now: each closes with the one click that answers it.
int openedAt = 0, clicksAt = 0;
int openNow() { return (opened - openedAt) - (clicks - clicksAt); }

class FertiliserRows : public RowRunner<FertiliserRow> {
 public:
  FertiliserRows()
      : RowRunner("fertiliser", {std::begin(kFertiliserRows), std::end(kFertiliserRows)}) {}

 private:
  enum { kClicks, kSetup, kIn, kAfter };
  std::string first;
  std::shared_ptr<TObiekt> station;
  int moves = 0;
  OrdinaryClicks ordinary;

  float store() const { return station ? station->nawoz : -1; }
  std::string state() const {
    return "cash=" + std::to_string(cash()) + ",store=" + std::to_string(std::lround(store()));
  }

  bool play() override {
    switch (phase) {
      case kClicks:
        if (now().before == Before::kCounted) {
          // Nobody selected: the clicks go to the ground and the bar only.
          farma->kucyk.reset();
          if (!ordinary.step("FARMA")) break;
          ordinary.reset();
        }
        to(kSetup);
        break;
      case kSetup:
        if (t == 1) {
          // A fertilises at the station, the wallet as the row has it.
          station = std::make_shared<TObiekt>(3, static_cast<int>(A->x), static_cast<int>(A->z));
          station->uzywany = 1;
          station->nawoz = now().before == Before::kHeld ? 50 : 0;
          A->akcja = "noaction";
          A->akcja2 = "nawoz";
          A->dPrzedmiot = station;
          farma->kucyk = A;
          centrujNaKucyka(A);
          KasaGracza->cash = now().wallet;
          openedAt = opened;
          clicksAt = clicks;
          plat::test::mouseMove(now().at.x, now().at.y);
        }
        if (t == 3) {
          // The storage building under the spot would take the press: A stands elsewhere,
          // as the view follows it while it fertilises.
          if (mouse->nrWskaznika != 17) {
            if (++moves > 8) stuck("the fertiliser's pointer");
            A->x += 300;
            A->dX = static_cast<int>(A->x);
            centrujNaKucyka(A);
            t = 1;
            break;
          }
          press(now().at.x, now().at.y);
        }
        // Held for five frames, the store runs dry.
        if (t == 8 && now().before == Before::kHeld) station->nawoz = 0;
        if (t > 3 && opened > openedAt) {
          first.clear();
          to(kIn);
          t = 1;  // this hook is the window's first frame
          inTheWindow();
        } else if (t > 30) {
          stuck(std::string("fertiliser ") + now().name + ": no window opened");
        }
        break;
      case kIn:
        inTheWindow();
        break;
      case kAfter:
        // Whatever stays open is answered with OK, the refill's own notice among them.
        if (openNow() > 0) {
          const int k = t % 8;
          const Spot s = (t / 8) % 2 == 0 ? kYes : kMessageOk;
          if (k == 1) plat::test::mouseMove(s.x, s.y);
          if (k == 3) press(s.x, s.y);
          if (k == 4) release();
          if (t > 200) stuck(std::string("fertiliser ") + now().name + ": a window stays open");
          break;
        }
        if (t % 8 < 5) break;
        result = first + "," + state() + ",windows=" + std::to_string(opened - openedAt);
        // The fertiliser is put away.
        A->akcja2 = "noaction";
        A->dPrzedmiot.reset();
        station.reset();
        mouse->normalMouse();
        return true;
    }
    return false;
  }

  void inTheWindow() {
    // The button held from the farm goes up on the third frame, where it went down.
    if (t == 3) release();
    if (t == 14) {
      first = clicks == clicksAt && opened == openedAt + 1 && cash() == now().wallet && store() == 0
                  ? "stayed"
                  : "clicked:" + state();
      plat::test::mouseMove(now().answer.x, now().answer.y);
    }
    if (t == 16) press(now().answer.x, now().answer.y);
    if (t == 17) {
      release();
      to(kAfter);
    }
  }
};

// ---------------------------------------------------------------- the ring of talk options

// A pony sent to talk to another opens the ring when it reaches it.
struct RingRow {
  const char* name;
  Before before;  // kHeld: a press on the farm dragging the view as it opens; kOpening: the
                  // press struck in the frame that opens it; kNothing: a real press inside
};

const RingRow kRingRows[] = {
    {"held", Before::kHeld}, {"opening", Before::kOpening}, {"fresh", Before::kNothing}};

bool ringOpen() { return panelRozmowy && (panelRozmowy->db != 0 || panelRozmowy->b != 0); }

int ponyDistance() {
  return static_cast<int>(odleglosc(static_cast<int>(A->x), static_cast<int>(A->z),
                                    static_cast<int>(B->x), static_cast<int>(B->z)));
}

class RingRows : public RowRunner<RingRow> {
 public:
  RingRows() : RowRunner("ring", {std::begin(kRingRows), std::end(kRingRows)}) {}

 private:
  enum { kSetup, kWalk, kIn };
  int offset = 0;
  bool pressed = false;
  int pressFrame = 0;
  bool stepped = false;  // A's place in the last frame is known
  float lastX = 0, lastZ = 0;

  std::vector<Spot> options() const {
    std::vector<Spot> v;
    for (const auto& o : panelRozmowy->listaMozliwosci) {
      Spot s{0, 0};
      panelRozmowy->punkt(*o, s.x, s.y);
      v.push_back(s);
    }
    return v;
  }

  // The option numbered `nr` (0 ends the talk, 2 is small talk), else any but the end.
  Spot option(int nr) const {
    const Spot* any = nullptr;
    std::vector<Spot> v = options();
    std::size_t i = 0;
    for (const auto& o : panelRozmowy->listaMozliwosci) {
      if (o->nr == nr) return v[i];
      if (o->nr != 0 && !any) any = &v[i];
      ++i;
    }
    if (!any) stuck("the ring: no option to talk");
    return *any;
  }

  bool talking() const { return A->akcja2 == "rozmawia" && B->akcja2 == "rozmawia"; }

  // The next row waits for the ring to close.
  bool settled() const override { return !ringOpen(); }

  bool play() override {
    switch (phase) {
      case kSetup: {
        // A stands away from B and is sent to talk to it; a spot that gives no walk is
        // passed by.
        static const int kAway[][2] = {{450, 0}, {-450, 0}, {0, 450}, {0, -450}};
        if (offset >= 4) stuck("the ring: no walk to the partner");
        for (const auto& k : {A, B}) {
          k->akcja = "noaction";
          k->akcja2 = "noaction";
          k->dPrzedmiot.reset();
          k->path.clear();
        }
        A->x = B->x + static_cast<float>(kAway[offset][0]);
        A->z = B->z + static_cast<float>(kAway[offset][1]);
        A->dX = static_cast<int>(A->x);
        A->dZ = static_cast<int>(A->z);
        ++offset;
        farma->kucyk = A;
        farma->kucykRozmawiaj(B);
        if (A->akcja2 != "idzieRozmawiac" || A->akcja != "goto") break;
        offset = 0;
        pressed = false;
        stepped = false;
        plat::test::mouseMove(400, 300);
        to(kWalk);
        break;
      }
      case kWalk:
        if (ringOpen()) {
          result.clear();
          to(kIn);
          t = 1;
          return inTheRing();
        }
        if (t > 1500) stuck(std::string("ring ") + now().name + ": the ring does not open");
        if (now().before == Before::kHeld) {
          // Held some way off, then dragging the view two pixels a frame.
          if (!pressed && ponyDistance() < 340) {
            press(400, 300);
            pressed = true;
            pressFrame = frames;
          } else if (pressed) {
            plat::test::mouseMove(400 + 2 * (frames - pressFrame), 300);
          }
        }
        // The ring opens once a step of the walk brings A closer than 260: the press goes
        // down in the frame whose step will. A's next place is foreseen from its last step,
        // and cut to whole units as the walk's test cuts it.
        if (now().before == Before::kOpening && !pressed && stepped) {
          const float nx = 2 * A->x - lastX, nz = 2 * A->z - lastZ;
          if (odleglosc(static_cast<int>(nx), static_cast<int>(nz), static_cast<int>(B->x),
                        static_cast<int>(B->z)) < 260) {
            press(400, 300);
            pressed = true;
            pressFrame = frames;
          }
        }
        lastX = A->x;
        lastZ = A->z;
        stepped = true;
        break;
      case kIn:
        return inTheRing();
    }
    return false;
  }

  // True once the ring has closed and `result` tells what the row found.
  bool inTheRing() {
    if (t > 1 && !ringOpen()) {
      release();
      if (result.empty()) result = std::string("closedAtOnce") + (talking() ? ",talks" : "");
      return true;
    }
    if (now().before == Before::kNothing) {
      if (t == 1) plat::test::mouseMove(option(2).x, option(2).y);
      if (t == 3) press(option(2).x, option(2).y);
      if (t == 4) {
        release();
        result = panelRozmowy->db == 0 && talking() ? "talks" : "chose nothing";
      }
      return false;
    }
    if (t == 1 && now().before == Before::kOpening && frames != pressFrame + 1)
      result = "pressedEarly";
    // The held button over each option in turn, three frames each, then up.
    const std::vector<Spot> v = options();
    const int rounds = static_cast<int>(v.size()) * 3;
    const int held = std::max(rounds, 12);
    if (t <= held) {
      const Spot s = v[static_cast<std::size_t>(((t - 1) / 3) % static_cast<int>(v.size()))];
      plat::test::mouseMove(s.x, s.y);
    }
    if (t == held + 1) release();
    if (t == held + 3) {
      if (result.empty()) result = panelRozmowy->db == 1 && !talking() ? "stayed" : "chose";
      // A real press on the option that ends the talk.
      plat::test::mouseMove(option(0).x, option(0).y);
    }
    if (t == held + 5) press(option(0).x, option(0).y);
    if (t == held + 6) {
      release();
      result += panelRozmowy->db == 0 && !talking() ? ",ends" : ",goesOn";
    }
    return false;
  }
};

FertiliserRows fertiliserRows;
RingRows ringRows;

enum FarmStage { kFarmSettle, kFertiliser, kRing, kFarmLeave, kFarmDone };

void farmFrame() {
  gameprocess::stepClock(16);
  if (++frames > 4800) stuck("the frame limit");
  ++waited;
  switch (stage) {
    case kFarmSettle:
      if (!settleOnTheFarm()) break;
      // No pony of the player's is selected yet.
      farma->kucyk.reset();
      go(kFertiliser);
      break;
    case kFertiliser:
      if (fertiliserRows.step()) go(kRing);
      break;
    case kRing:
      if (ringRows.step()) go(kFarmLeave);
      break;
    case kFarmLeave:
      if (waited != 10) break;
      farma->dFade = 1;
      farma->celPoFade = 514;
      go(kFarmDone);
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- the profile chooser

// The main menu's Profiles button, and the chooser's Back.
constexpr Spot kBack{530, 436};

struct ChooserRow {
  const char* name;
  bool overRow7;  // the opening press lands where row 7 stands, else left of the rows
  int releaseAt;  // the chooser's frame in which that press goes up
};

const ChooserRow kChooserRows[] = {{"opening", true, 2}, {"fresh", false, 1}};

int rowHeight() { return plat::textHeight(fontTytulDuzy.get()); }
// Row n (from 1) of the chooser's list.
Spot rowSpot(int n) { return {400, 120 + (n - 1) * rowHeight() + rowHeight() / 2}; }

class ChooserRows : public RowRunner<ChooserRow> {
 public:
  ChooserRows() : RowRunner("chooser", {std::begin(kChooserRows), std::end(kChooserRows)}, 10) {}

 private:
  enum { kMenu, kIn, kClosing };
  int before = 0;
  Spot at{0, 0};

  bool open() const { return profileManager->dFade == 1; }

  bool play() override {
    switch (phase) {
      case kMenu:
        if (t == 1) {
          at = now().overRow7 ? rowSpot(7) : Spot{300, rowSpot(7).y};
          // The Profiles button stands at x 277 to 523, y 325 to 373.
          if (at.y <= 325 || at.y >= 373) stuck("row 7 is off the Profiles button");
          before = profileManager->wybrany;
          plat::test::mouseMove(at.x, at.y);
        }
        if (t == 3) press(at.x, at.y);
        if (t > 3 && open()) {
          to(kIn);
          t = 1;
          inTheChooser();
        } else if (t > 30) {
          stuck("the chooser does not open");
        }
        break;
      case kIn:
        inTheChooser();
        break;
      case kClosing:
        return !open() && !(profileManager->fade > 0);
    }
    return false;
  }

  void inTheChooser() {
    if (t == now().releaseAt) release();
    int end = std::max(now().releaseAt, 2) + 12;
    if (!now().overRow7) {
      // A real click on row 2 in the chooser's first frames.
      if (t == 2) plat::test::mouseMove(rowSpot(2).x, rowSpot(2).y);
      if (t == 3) press(rowSpot(2).x, rowSpot(2).y);
      if (t == 4) release();
      end = 6;
    }
    if (t == end) {
      const int marked = profileManager->wybrany;
      result = marked == before ? "none" : "row" + std::to_string(marked);
      plat::test::mouseMove(kBack.x, kBack.y);
    }
    if (t == end + 2) press(kBack.x, kBack.y);
    if (t == end + 3) {
      release();
      to(kClosing);
    }
  }
};

ChooserRows chooserRows;

enum ChooserStage { kMenuSettle, kChooser, kQuit };

void chooserFrame() {
  if (++frames > 3000) stuck("the frame limit");
  ++waited;
  switch (stage) {
    case kMenuSettle:
      if (!(mainMenu && profileManager && profileManager->actProfile && mainMenu->fade == 0)) {
        waited = 0;
        break;
      }
      if (waited < 10) break;
      // Seven more profiles beside the first: eight rows, the seventh on the Profiles button.
      for (int i = 2; i <= 8; ++i) profileManager->dodajProfil("P" + std::to_string(i));
      go(kChooser);
      break;
    case kChooser:
      if (chooserRows.step()) go(kQuit);
      break;
    default:
      // Escape, and no to the question whether to leave.
      if (waited == 2) tap(kEscape);
      if (TOknoTakNie* question = TOknoTakNie::otwarte)
        if (!question->odpowiedz.given() && waited % 5 == 0) tap(kEscape);
      break;
  }
}

// ---------------------------------------------------------------- tests

TEST(FreshInputWindows, TheQuestOverTheParkAndThePartyActsOnlyOnInputStruckWhileOpen) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(gameprocess::runMenuPlay(GAME_BUILD_DIR, playPasture, questFrame)),
              ::testing::ExitedWithCode(0),
              "flow: park.counted=untouched,closes "
              "park.held=untouched,closes park.opening=untouched,closes "
              "park.escape=untouched,closes park.fresh=answered,closes "
              "party.counted=untouched,closes party.held=untouched,closes "
              "party.opening=untouched,closes party.escape=untouched,closes "
              "party.fresh=answered,closes boxes=0 leaks=0\n");
}

TEST(FreshInputWindows, TheFarmsQuestionMessageAndTalkRingActOnlyOnInputStruckWhileOpen) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(gameprocess::runMenuPlay(GAME_BUILD_DIR, playPasture, farmFrame)),
              ::testing::ExitedWithCode(0),
              "flow: fertiliser.question.held.ok=stayed,cash=800,store=0,windows=1 "
              "fertiliser.question.held.cancel=stayed,cash=550,store=100,windows=2 "
              "fertiliser.question.opening=stayed,cash=800,store=0,windows=1 "
              "fertiliser.message.held=stayed,cash=200,store=0,windows=1 "
              "fertiliser.message.opening=stayed,cash=200,store=0,windows=1 "
              "ring.held=stayed,ends ring.opening=stayed,ends ring.fresh=talks "
              "boxes=0 leaks=0\n");
}

TEST(FreshInputWindows, TheProfileChooserMarksNoRowWithThePressThatOpenedIt) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto run = [] {
    gameprocess::markTutorialPlayed();
    return gameprocess::runFlow(GAME_BUILD_DIR, chooserFrame, [] { return report; });
  };
  EXPECT_EXIT(std::exit(run()), ::testing::ExitedWithCode(0),
              "flow: chooser.opening=none chooser.fresh=row2 "
              "boxes=0 leaks=0\n");
}

}  // namespace

}  // namespace fresh_input_windows_gltest
