// Paced frame loops, measured on the real start-up with the starter data. Needs a display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" env LIBGL_ALWAYS_SOFTWARE=1
//     ALSOFT_DRIVERS=null ./bench/frames_bench
// Each measurement runs in a process of its own (the start routine runs once per process),
// forked from this one before it opens any window, with a fresh home (so the game starts
// full screen at the display's size, as on a fresh machine).
//
// SplashFrames: frames the splash presents in its first 3 seconds; the game's rate is 60.
// IdleMenuCpuVsQuad: processor time per second (all threads, Mesa's among them) of the
// main menu left alone, against a minimal program that presents one full-screen textured
// quad 60 times a second; both full screen, turn about, medians. menu_frames_drawn: of
// the menu's frames in that time, those drawn rather than presented again.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/windows/modal_loop.h"
#include "one_quad.h"
#include "paired.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/fs.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "profiles/nazwa_profilu.h"
#include "shell/save_question.h"
#include "shell/start.h"

namespace {

constexpr int kSplashMs = 3000;
constexpr int kMenuSettleFrames = 30;
constexpr int kIdleMs = 3000;

void tap(int key) {
  plat::test::keyEvent(key, true);
  plat::test::keyEvent(key, false);
}

// Escape leaves the menu; with a profile chosen the menu first asks whether to save the
// game, and Escape answers that too.
void leaveMenu(bool& left) {
  if (TOknoTakNie::otwarte) {
    tap(27);
  } else if (!left) {
    left = true;
    tap(27);
  }
}

// Frames presented a second by the last idle measurement of this process.
double idleFps = 0;
// Of those, the frames the menu drew rather than presented again.
double idleDrawn = 0;

// Runs `child` in a fresh process with a home of its own; returns the number it gave, and
// sets idleFps from the child's.
double inChild(const std::function<double()>& child) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    char home[] = "/tmp/frames-bench-XXXXXX";
    if (!mkdtemp(home)) _exit(2);
    setenv("HOME", home, 1);
    setenv("XDG_DATA_HOME", (std::string(home) + "/share").c_str(), 1);
    const double value[3] = {child(), idleFps, idleDrawn};
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    if (write(fds[1], value, sizeof value) != sizeof value) _exit(3);
    _exit(0);
  }
  close(fds[1]);
  double value[3] = {-1, 0, 0};
  if (read(fds[0], value, sizeof value) != sizeof value) value[0] = -1;
  idleFps = value[1];
  idleDrawn = value[2];
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return value[0];
}

// A fresh home asks for the first profile's name: "Player".
bool nameWindowFrame() {
  TNazwaProfilu* w = TNazwaProfilu::otwarte;
  if (!w) return false;
  if (w->alpha >= 1 && w->wpis.empty())
    for (char c : std::string("Player\r")) plat::test::charEvent(c);
  return true;
}

// The game's own start-up, with `onFrame` called at the top of every frame of its loops
// and told the step that runs (the splash runs inside "profileManager.check").
void runGame(const std::function<void(const std::string& step)>& onFrame) {
  static std::string step;
  setStartStepObserver([](const std::string& s) { step = s; });
  modal::frameHook = [onFrame] {
    if (!nameWindowFrame()) onFrame(step);
  };
  plat::run([] {
    plat::changeDir(GAME_BUILD_DIR);
    return start();
  });
}

// Result: frames started in the splash's first kSplashMs.
double splashFrames() {
  int frames = 0, first = -1;
  double result = -1;
  bool left = false;
  runGame([&](const std::string& step) {
    if (step == "profileManager.check") {
      const int now = plat::millis();
      if (first < 0) first = now;
      if (now - first < kSplashMs) {
        ++frames;
      } else if (result < 0) {
        result = frames;
        tap(32);  // Space ends the splash
      }
    } else if (step == "mainMenu.start") {
      leaveMenu(left);
    }
  });
  return result;
}

// Result: processor seconds per second of the idle main menu.
double idleMenu() {
  int menuFrames = 0, t0 = 0;
  double cpu0 = 0, result = -1;
  unsigned long long lastSerial = 0;
  bool left = false;
  runGame([&](const std::string& step) {
    if (step == "profileManager.check") {
      tap(32);
    } else if (step == "mainMenu.start") {
      ++menuFrames;
      // The picture's serial moves only when a frame was drawn.
      const unsigned long long serial = plat::pictureSerial();
      if (menuFrames > kMenuSettleFrames + 1 && result < 0 && serial != lastSerial) ++idleDrawn;
      lastSerial = serial;
      if (menuFrames == kMenuSettleFrames) {
        t0 = plat::millis();
        cpu0 = bench::cpuSeconds();
      } else if (menuFrames > kMenuSettleFrames && result < 0 && plat::millis() - t0 >= kIdleMs) {
        const double seconds = (plat::millis() - t0) / 1000.0;
        result = (bench::cpuSeconds() - cpu0) / seconds;
        idleFps = (menuFrames - kMenuSettleFrames) / seconds;
      }
      if (result >= 0) leaveMenu(left);
    }
  });
  return result;
}

double minimalQuad() { return bench::oneQuadCores(kIdleMs, idleFps); }

void BM_SplashFrames(benchmark::State& state) {
  std::vector<double> frames;
  for (auto _ : state) frames.push_back(inChild(splashFrames));
  state.counters["frames_in_3s"] = bench::median(frames);
  state.counters["most"] = *std::max_element(frames.begin(), frames.end());
}
BENCHMARK(BM_SplashFrames)->Iterations(3)->Unit(benchmark::kSecond);

// Also the frames each presents a second, and the processor time per frame of each
// (`per_frame_ratio`): on a busy machine the menu may fall below 60 frames a second.
void BM_IdleMenuCpuVsQuad(benchmark::State& state) {
  std::vector<double> menuFps, quadFps, menuDrawn;
  bench::paired(
      state, "menu",
      [&] {
        const double cores = inChild(idleMenu);
        menuFps.push_back(idleFps);
        menuDrawn.push_back(idleDrawn);
        return cores;
      },
      "quad",
      [&] {
        const double cores = inChild(minimalQuad);
        quadFps.push_back(idleFps);
        return cores;
      },
      "_cores", 1);
  const double mf = bench::median(menuFps), qf = bench::median(quadFps);
  state.counters["menu_fps"] = mf;
  state.counters["quad_fps"] = qf;
  state.counters["menu_frames_drawn"] = bench::median(menuDrawn);
  if (mf > 0 && qf > 0 && state.counters["quad_cores"] > 0)
    state.counters["per_frame_ratio"] =
        (state.counters["menu_cores"] / mf) / (state.counters["quad_cores"] / qf);
}
BENCHMARK(BM_IdleMenuCpuVsQuad)->UseManualTime()->Iterations(5);

}  // namespace
