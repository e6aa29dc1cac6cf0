#include "support/game_process.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/app.h"
#include "platform/clock.h"
#include "platform/fs.h"
#include "foundation/windows/modal_loop.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "ponies/tworzenie_kuca.h"
#include "profiles/nazwa_profilu.h"
#include "farm/farma.h"
#include "foundation/text/fonts.h"
#include "platform/font.h"
#include "shell/game_menu.h"
#include "shell/main_menu.h"
#include "shell/save_question.h"
#include "shell/scenariusze.h"
#include "shell/start.h"
#include "shell/tutorial.h"
#include "support/gl_fixture.h"
#include "world/questy.h"
#include "world/world_time.h"
#include "world/zdazenia.h"

namespace gameprocess {

int runStart(const std::string& gameFolder) {
  static std::string folder;
  folder = gameFolder;
  return plat::run([] {
    plat::changeDir(folder);
    plat::setFramePacing(false);
    plat::test::onlyInjectedInput(true);
    auto inner = modal::frameHook;
    modal::frameHook = [inner] {
      if (nameFirstProfile()) return;
      if (inner) inner();
    };
    return start();
  });
}

namespace {
std::string firstProfileName = "Player";
}  // namespace

void setFirstProfileName(const std::string& name) { firstProfileName = name; }

bool nameFirstProfile() {
  TNazwaProfilu* window = TNazwaProfilu::otwarte;
  if (!window) return false;
  static bool typed = false;
  if (!typed && window->alpha >= 1) {
    typed = true;
    for (char c : firstProfileName + "\r") plat::test::charEvent(static_cast<unsigned char>(c));
  }
  return true;
}

int leakCheck() {
#if defined(__SANITIZE_ADDRESS__)
  closeLibrariesForLeakCheck();
  return __lsan_do_recoverable_leak_check();
#else
  return 0;
#endif
}

void finish(int leaks) {
#if defined(__SANITIZE_ADDRESS__)
  if (leaks == 0) __lsan_do_leak_check();
#else
  (void)leaks;
#endif
  const char* home = std::getenv("HOME");
  std::error_code ec;
  if (home && std::string(home).find("/slt-home-") != std::string::npos)
    std::filesystem::remove_all(home, ec);
}

bool leaveCreator() {
  if (!tworzenie || !tworzenie->camera) return false;
  static int creatorFrames = 0;
  ++creatorFrames;
  if (creatorFrames % 10 == 1) {
    plat::test::mouseMove(406, 530);
    plat::test::mouseButton(1, true);
  } else if (creatorFrames % 10 == 2) {
    plat::test::mouseButton(1, false);
    plat::test::keyEvent(13, true);
    plat::test::keyEvent(13, false);
  }
  return true;
}

namespace {

struct MenuPlay {
  std::function<std::string()> play;
  std::function<void()> windowFrame;
  bool inMenu = false;
  bool playing = false;
  int menuFrames = 0;
  int windowFrames = 0;
  int boxes = 0;
  std::string result = "not played";
};
MenuPlay menuPlay;

void onMenuFrame() {
  MenuPlay& p = menuPlay;
  if (p.playing) {
    // A window the test does not answer would wait for ever.
    if (++p.windowFrames > 5000) {
      std::fprintf(stderr, "flow: a window stayed open\n");
      std::_Exit(9);
    }
    if (leaveCreator()) return;
    if (p.windowFrame) p.windowFrame();
    return;
  }
  if (!p.inMenu) return;
  // The save question on the way out of a game worth saving: no.
  if (TOknoTakNie* question = TOknoTakNie::otwarte) {
    if (!question->odpowiedz.given()) {
      plat::test::keyEvent(27, true);
      plat::test::keyEvent(27, false);
    }
  }
  if (++p.menuFrames > 500) {
    std::fprintf(stderr, "flow: stuck in the menu\n");
    std::_Exit(9);
  }
  if (p.menuFrames == 2) {
    p.playing = true;
    // The random-event schedule is drawn as play is entered from the menu, which these
    // flows pass by: the start-up schedule would fall due in their first minutes.
    TZdazenie::czas = std::numeric_limits<int>::max();
    p.result = p.play();
    p.playing = false;
    plat::test::keyEvent(27, true);
    plat::test::keyEvent(27, false);
  }
}

// Runs while the graphics libraries are still loaded, so that the leak check can name them.
void reportMenuPlay() {
  const int leaks = leakCheck();
  std::fprintf(stderr, "flow: %s boxes=%d leaks=%d\n", menuPlay.result.c_str(), menuPlay.boxes,
               leaks);
  std::fflush(stderr);
  finish(leaks);
}

}  // namespace

int runMenuPlay(const std::string& gameFolder, std::function<std::string()> play,
                std::function<void()> windowFrame) {
  menuPlay.play = std::move(play);
  menuPlay.windowFrame = std::move(windowFrame);
  plat::onEnd(reportMenuPlay);
  plat::setMessageBoxHandler([](const std::string& text, bool) {
    ++menuPlay.boxes;
    std::fprintf(stderr, "message box: %s\n", text.c_str());
  });
  setStartStepObserver([](const std::string& name) {
    if (name == "mainMenu.start") menuPlay.inMenu = true;
  });
  modal::frameHook = onMenuFrame;
  return runStart(gameFolder);
}

// ---- Flows that drive every screen themselves ----

void markTutorialPlayed() {
  const std::string user = plat::userDataRoot() + "/Saddlebrook-Lustrine";
  plat::createDirs(user);
  if (std::FILE* f = std::fopen((user + "/tutorial-played.txt").c_str(), "w")) {
    std::fputs("tutorial played!", f);
    std::fclose(f);
  }
}

namespace {

struct Flow {
  std::function<void()> frame;
  std::function<std::string()> describe;
  std::string phase;
  int startFrames = 0;
  int boxes = 0;
};
Flow flow;

void onFlowFrame() {
  if (flow.phase == "mainMenu.start") {
    if (flow.frame) flow.frame();
  } else if (flow.phase == "profileManager.check" && ++flow.startFrames % 3 == 0) {
    tap(32);  // skips the logo
  }
}

void reportFlow() {
  const std::string text = flow.describe ? flow.describe() : std::string();
  const int leaks = leakCheck();
  std::fprintf(stderr, "flow: %s boxes=%d leaks=%d\n", text.c_str(), flow.boxes, leaks);
  std::fflush(stderr);
  finish(leaks);
}

}  // namespace

int runFlow(const std::string& gameFolder, std::function<void()> frame,
            std::function<std::string()> describe) {
  flow.frame = std::move(frame);
  flow.describe = std::move(describe);
  plat::onEnd(reportFlow);
  plat::setMessageBoxHandler([](const std::string& text, bool) {
    ++flow.boxes;
    std::fprintf(stderr, "message box: %s\n", text.c_str());
  });
  setStartStepObserver([](const std::string& name) { flow.phase = name; });
  modal::frameHook = onFlowFrame;
  return runStart(gameFolder);
}
// ---- Tutorial flows: injected input, a stepped clock and the tip window ----

void press(int x, int y) {
  plat::test::mouseMove(x, y);
  plat::test::mouseButton(1, true);
}

void release() { plat::test::mouseButton(1, false); }

void tap(int key) {
  plat::test::keyEvent(key, true);
  plat::test::keyEvent(key, false);
}

bool newGameStep(const std::function<void()>& atOk, int row) {
  static int step = 0, menuFrames = 0;
  if ((tworzenie && tworzenie->camera) || (farma && farma->wPetli == 1)) return true;
  switch (step) {
    case 0:
      if (++menuFrames == 5) {
        press(400, 189);
        step = 1;
      }
      break;
    case 2:
      if (scenariusze && scenariusze->fade >= 1) {
        // Rows are a line of the title font apart.
        press(200, 150 + (row - 1) * plat::textHeight(fontTytul.get()));
        step = 3;
      }
      break;
    case 4:
      if (atOk) atOk();
      press(692, 471);
      step = 5;
      break;
    default:  // 1, 3 and 5: the button up, then wait for the chooser again
      release();
      step = step == 3 ? 4 : 2;
      break;
  }
  return false;
}

void quitFromFarmStep() {
  static int step = 0, frames = 0;
  switch (step) {
    case 0:
      tap(27);
      step = 1;
      break;
    case 1:
      if (gameMenu && gameMenu->fade >= 1) {
        press(400, 337);
        step = 2;
      } else if (gameMenu && gameMenu->dFade <= 0) {
        // Struck while a window was still closing, Escape stays with that window: again,
        // until the game menu opens.
        tap(27);
      }
      break;
    case 2:
      release();
      step = 3;
      break;
    case 3:
      if (farma && !farma->wPetli && mainMenu && mainMenu->cel == 0) {
        tap(27);
        frames = 0;
        step = 4;
      }
      break;
    default:
      if (++frames == 5) tap(27);
      break;
  }
}

namespace {
int steppedNow = 0;
// Reads of the clock since it was last stepped: a loop that waits on the clock within one
// frame (a pony looking for a free spot for 300 ms) sees it move once it has spun this long,
// as it would on the real clock, instead of never ending.
int readsSinceStep = 0;
constexpr int kSpinReads = 100000;
bool tipCounted = false;
}  // namespace

void useSteppedClock() {
  steppedNow = plat::millis();
  readsSinceStep = 0;
  plat::setClockSource([] {
    if (++readsSinceStep > kSpinReads) ++steppedNow;
    return steppedNow;
  });
}

void stepClock(int ms) {
  steppedNow += ms;
  readsSinceStep = 0;
}

void holdQuestsAndEvents() {
  // Past every minute the clock reaches, its last year's too.
  constexpr int kNever = std::numeric_limits<int>::max();
  if (questyD) questyD->nastepny = kNever;
  TZdazenie::czas = kNever;
}

void clearCalendar() {
  for (auto& d : WorldTime->dzien)
    if (d) d->rodzajKonkursu = 0;
  WorldTime->choroba = -1;
}

std::uint32_t shownPixel(int x, int y) {
  const auto pm = plat::grabPixmap(x, y, 1, 1);
  if (!pm) return 0xFFFFFFFFu;
  const std::uint8_t* p = pm->pixels();
  return (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
}

namespace {
std::string stdoutFile;
}  // namespace

void captureStdout() {
  stdoutFile = plat::userDataRoot() + "/stdout.txt";
  if (!std::freopen(stdoutFile.c_str(), "w", stdout)) stdoutFile.clear();
}

std::string capturedStdout() {
  std::fflush(stdout);
  std::string out;
  if (std::FILE* f = stdoutFile.empty() ? nullptr : std::fopen(stdoutFile.c_str(), "r")) {
    char buf[4096];
    for (std::size_t r; (r = std::fread(buf, 1, sizeof buf, f)) > 0;) out.append(buf, r);
    std::fclose(f);
  }
  return out;
}

int count(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

bool tipOpen() { return tutorial && (tutorial->dFade != 0 || tutorial->fade != 0); }

int tipShown() {
  // A tip window starts from a faded-out frame, also when one follows another at once.
  if (!tutorial || tutorial->fade == 0) tipCounted = false;
  if (!tipOpen() || tipCounted || tutorial->fade < 1 || tutorial->dFade != 1) return 0;
  tipCounted = true;
  return tutorial->porada ? tutorial->porada->id : 0;
}

}  // namespace gameprocess
