// What the contest flows share: the facts they report at the end, the texts drawn since
// the stage began, the language's texts, the game's ponies by name, the stage they are at
// and the way they start, set up the farm, choose a pony and run.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contests/lista_kucykow.h"
#include "farm/farma.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "platform/app.h"
#include "platform/draw2d.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "shell/scenariusze.h"
#include "support/game_process.h"
#include "world/world_time.h"

namespace contestflow {

inline std::string result;
// The texts drawn since the stage began.
inline std::vector<std::string> seen;

inline void fact(const std::string& name, const std::string& value) {
  result += " " + name + "=" + value;
}
inline void fact(const std::string& name, bool ok) { fact(name, std::to_string(ok)); }

inline std::string tekst(const std::string& group, const std::string& key) {
  return GetTSCStringKey(Teksty, group, key, 0);
}

// Word-wrapped lines keep the space that ended their last word.
inline bool shown(const std::string& text) {
  for (const auto& s : seen)
    if (s == text || s == text + " ") return true;
  return false;
}

// A wrapped message: its first line, longer than its first word (a name drawn alone, as
// on the podium, is no message), is one of the texts drawn.
inline bool shownStart(const std::string& text) {
  const std::size_t firstWord = text.find(' ');
  for (std::string s : seen) {
    if (!s.empty() && s.back() == ' ') s.pop_back();
    if (s.size() > firstWord && text.rfind(s, 0) == 0) return true;
  }
  return false;
}

inline std::shared_ptr<TKucyk> named(const std::string& name) {
  for (const auto& k : listaKucykow)
    if (k && k->imie == name) return k;
  return nullptr;
}

// The first day of the month with a contest of `kind`, a minute before its hour.
inline bool toContestHour(int kind) {
  for (int d = 1; d <= TWorldTime::kDays; ++d) {
    const auto& day = WorldTime->dzien[d - 1];
    if (day && day->rodzajKonkursu == kind) {
      WorldTime->ustawDate(d, WorldTime->month, WorldTime->year, day->godzinaK - 1, 59);
      return true;
    }
  }
  return false;
}

inline void watchDraws(const plat::DrawRecord& d) {
  if (d.kind == plat::DrawRecord::kText) seen.push_back(d.text);
}

// ---- The stage a flow is at ----

inline int stage = 0;
// Frames seen in all and since the stage began.
inline int frames = 0;
inline int waited = 0;
// The button went down this frame; the next frame lets it up.
inline bool pressed = false;
inline int missingKeys = 0;

inline void go(int next) {
  stage = next;
  waited = 0;
  seen.clear();
}

inline void clickAndGo(int x, int y, int next) {
  gameprocess::press(x, y);
  pressed = true;
  go(next);
}

[[noreturn]] inline void stuck(const char* where) {
  std::fprintf(stderr, "flow: stuck at %s (stage %d)%s\n", where, stage, result.c_str());
  std::_Exit(9);
}

// The start of a frame: the limit, the clock moved by `clockStep` ms (none at 0) and the
// button let up after a press; false when that was the frame's input.
inline bool frameBegins(int limit, int clockStep) {
  if (++frames > limit) stuck("the frame limit");
  ++waited;
  if (clockStep > 0) gameprocess::stepClock(clockStep);
  if (!pressed) return true;
  gameprocess::release();
  pressed = false;
  return false;
}

inline void countMissingKeys(const std::string& line) {
  if (line.find("does not exist") == std::string::npos) return;
  ++missingKeys;
  std::fprintf(stderr, "%s\n", line.c_str());
}

// Into a new game of the scenario in `file`, past the pony creator, one step a frame; true
// once the farm has run a few frames in the clear.
inline bool reachFarm(const std::string& file) {
  static bool started = false;
  static int onFarm = 0;
  if (!started) {
    started = gameprocess::newGameStep([file] {
      for (const auto& s : listaScenariuszy)
        if (s->fileName == file) scenariusze->wybrany = s;
    });
    return false;
  }
  if (gameprocess::leaveCreator()) return false;
  return farma && farma->wPetli == 1 && farma->fade == 0 && ++onFarm > 5;
}

// A tip over the farm stops its clock until it is closed: Return on every tenth frame while
// one is open and `onFarm`; true while it is.
inline bool closingTip(bool onFarm) {
  if (!onFarm || !gameprocess::tipOpen()) return false;
  if (waited % 10 == 0) gameprocess::tap(13);
  return true;
}

// Once the farm is up: the stepped clock, no quest, event or illness in the way, a fixed
// seed, and the texts and printed lines watched.
inline void farmIsUp(int seed, std::function<void(const std::string&)> prints = countMissingKeys) {
  gameprocess::useSteppedClock();
  gameprocess::holdQuestsAndEvents();
  plat::seedRandom(seed);
  plat::setDrawRecorder(watchDraws);
  plat::setPrintSink(std::move(prints));
  WorldTime->choroba = -1;
}

// With nobody selected, the bottom bar's pony list finds `pony` in its first row: a click
// marks the row, a second chooses her. One step a frame; true once she is selected.
inline bool chooseFromPonyList(const std::shared_ptr<TKucyk>& pony) {
  static int step = 0, since = 0;
  ++since;
  const auto click = [](int x, int y) {
    gameprocess::press(x, y);
    pressed = true;
    ++step;
    since = 0;
  };
  switch (step) {
    case 0:
      if (since > 10) click(94, 572);
      break;
    case 1:
      if (panelKucykow->visible == 1 && since > 3)
        click(210, 140);
      else if (since > 100)
        stuck("the pony list");
      break;
    case 2:
      if (since > 3) click(210, 140);
      break;
    default:
      if (farma->kucyk == pony && since > 5) {
        step = since = 0;
        return true;
      }
      if (since > 100) stuck("choosing from the pony list");
      break;
  }
  return false;
}

// The whole game in this process, driven by `frame` from the main menu on, with the
// tutorial marked played; at the end it prints the facts, the missing keys, message boxes
// and leaks. `cleanUp` lets go of what the flow holds.
inline int runContestFlow(std::function<void()> frame, std::function<void()> cleanUp = {}) {
  gameprocess::markTutorialPlayed();
  return gameprocess::runFlow(GAME_BUILD_DIR, std::move(frame), [cleanUp] {
    plat::setPrintSink(nullptr);
    plat::setDrawRecorder(nullptr);
    if (cleanUp) cleanUp();
    return result.substr(1) + " missing=" + std::to_string(missingKeys);
  });
}

}  // namespace contestflow
