// The starter farm's whole frame in the real game: start-up on the starter data, New game,
// the first scenario, the pony creator left as it is, then the farm loop's own frames,
// unpaced, once the farm has faded in. Needs a display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" env LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=8
//     ALSOFT_DRIVERS=null ./bench/starter_farm_bench
// Each iteration runs in a process of its own (the start routine runs once per process),
// forked before any window opens, with a fresh home: the game starts full screen at the
// display's size, as on a fresh machine.
//
// frame_ms: wall time of one farm loop frame (input, bars, world step, clock, effects, the
// farm's drawing, the flip); then, on frames the benchmark runs itself, the world step
// (`UpdateWorld`), the drawing (`rysuj`, waited for until the picture is done; with the
// processor time the game's own thread spent in it, the renderer's threads aside) and the flip
// (the picture copied and scaled onto the screen where it is not the screen's size, and
// shown) apart. Argument `direct` 0 keeps the picture offscreen on a screen of its size
// too (run with "-screen 0 800x600x24" to compare the two).
//
// FarmCpuVsQuad: the farm loop paced as the game runs it, its frames a second and its
// processor time per second (all threads, Mesa's among them), against the one-quad
// program (one_quad.h), turn about, medians.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/windows/modal_loop.h"
#include "one_quad.h"
#include "paired.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/fs.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/letterbox.h"
#include "profiles/nazwa_profilu.h"
#include "ponies/kucyk.h"
#include "ponies/tworzenie_kuca.h"
#include "shell/scenariusze.h"
#include "shell/start.h"
#include "world/world_time.h"

namespace {

constexpr int kSettleFrames = 60;
constexpr int kFrames = 300;
constexpr int kSplitFrames = 100;
constexpr int kPacedMs = 3000;

struct Result {
  double frameMs = -1;
  double updateMs = 0;
  double drawMs = 0;
  double drawMainMs = 0;  // of it, the processor time of the game's own thread
  double flipMs = 0;
  double ponies = 0;
  // Paced runs: processor seconds a second and frames a second.
  double cores = 0;
  double fps = 0;
};

// What the child measures.
struct Mode {
  bool paced = false;
  bool direct = true;
};

double threadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

void tap(int key) {
  plat::test::keyEvent(key, true);
  plat::test::keyEvent(key, false);
}

void click(int x, int y, bool down) {
  plat::test::mouseMove(x, y);
  plat::test::mouseButton(1, down);
}

// A fresh home asks for the first profile's name: "Player".
bool nameWindowFrame() {
  TNazwaProfilu* w = TNazwaProfilu::otwarte;
  if (!w) return false;
  if (w->alpha >= 1 && w->wpis.empty())
    for (char c : std::string("Player\r")) plat::test::charEvent(c);
  return true;
}

// Runs in the child: drives the game to the farm and measures there; never returns.
[[noreturn]] void measure(int out, Mode mode) {
  static std::string step;
  static int frames = 0, menuFrames = 0, stage = 0, farmFrames = 0;
  static double t0 = 0, cpu0 = 0;
  static Result r;
  static int outFd = out;
  static Mode m = mode;
  setStartStepObserver([](const std::string& s) { step = s; });
  modal::frameHook = [] {
    if (++frames > 20000) std::_Exit(4);
    if (nameWindowFrame()) return;
    if (step == "profileManager.check") {
      if (frames % 3 == 0) tap(32);
      return;
    }
    if (step != "mainMenu.start") return;
    // The creator: OK on a name question, then its exit button.
    if (tworzenie && tworzenie->camera) {
      if (frames % 10 == 1) click(406, 530, true);
      if (frames % 10 == 2) {
        click(406, 530, false);
        tap(13);
      }
      return;
    }
    if (!farma || farma->wPetli != 1) {
      // New game, then on the chooser once it is shown the first scenario and OK.
      static const int clicks[][2] = {{400, 189}, {200, 150}, {692, 471}};
      if (++menuFrames < 5 || stage >= 6) return;
      if (stage == 2 && !(scenariusze && scenariusze->fade >= 1)) return;
      click(clicks[stage / 2][0], clicks[stage / 2][1], stage % 2 == 0);
      ++stage;
      return;
    }
    if (farma->fade > 0) return;
    // No wish or illness notice opens a window while the frames are counted.
    for (const auto& k : listaKucykow) {
      for (auto& c : k->Cechy) c = 100;
      if (k->lokalizacja == "FARMA") ++r.ponies;
    }
    if (WorldTime) WorldTime->choroba = -1;
    ++farmFrames;
    if (farmFrames == kSettleFrames) {
      t0 = plat::millis();
      cpu0 = bench::cpuSeconds();
    }
    if (m.paced) {
      if (farmFrames <= kSettleFrames || plat::millis() - t0 < kPacedMs) return;
      const double seconds = (plat::millis() - t0) / 1000.0;
      r.cores = (bench::cpuSeconds() - cpu0) / seconds;
      r.fps = (farmFrames - kSettleFrames) / seconds;
      r.frameMs = 1000.0 / r.fps;
      if (write(outFd, &r, sizeof r) != sizeof r) std::_Exit(3);
      std::_Exit(0);
    }
    if (farmFrames < kSettleFrames + kFrames) return;
    r.frameMs = (plat::millis() - t0) / kFrames;
    r.ponies /= farmFrames;
    for (int i = 0; i < kSplitFrames; ++i) {
      if (deltatime) {
        deltatime->Update();
        delta = deltatime->CurrDelta();
      }
      r.updateMs += bench::timed([] { farma->UpdateWorld(); }) * 1e3 / kSplitFrames;
      const double main0 = threadCpuMs();
      r.drawMs += bench::timed([] {
                    farma->rysuj(1);
                    benchmark::DoNotOptimize(plat::grabPixmap(0, 0, 1, 1));
                  }) *
                  1e3 / kSplitFrames;
      r.drawMainMs += (threadCpuMs() - main0) / kSplitFrames;
      r.flipMs += bench::timed([] { plat::flip(-1); }) * 1e3 / kSplitFrames;
    }
    if (write(outFd, &r, sizeof r) != sizeof r) std::_Exit(3);
    std::_Exit(0);
  };
  plat::internal::setDirectDrawing(m.direct);
  plat::run([] {
    plat::changeDir(GAME_BUILD_DIR);
    plat::setFramePacing(m.paced);
    return start();
  });
  std::_Exit(2);
}

Result inChild(Mode mode) {
  int fds[2];
  Result r;
  if (pipe(fds) != 0) return r;
  char home[] = "/tmp/starter-farm-bench-XXXXXX";
  if (!mkdtemp(home)) return r;
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    setenv("HOME", home, 1);
    setenv("XDG_DATA_HOME", (std::string(home) + "/share").c_str(), 1);
    // Not a first game: New game opens the scenario chooser, not the tutorial.
    const std::string user = std::string(home) + "/share/Saddlebrook-Lustrine";
    plat::createDirs(user);
    if (std::FILE* f = std::fopen((user + "/tutorial-played.txt").c_str(), "w")) {
      std::fputs("tutorial played!", f);
      std::fclose(f);
    }
    measure(fds[1], mode);
  }
  close(fds[1]);
  if (read(fds[0], &r, sizeof r) != sizeof r) r.frameMs = -1;
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  std::error_code ec;
  std::filesystem::remove_all(home, ec);
  return r;
}

void BM_StarterFarmFrame(benchmark::State& state) {
  std::vector<double> frame, update, draw, drawMain, flip;
  double ponies = 0;
  Mode mode;
  mode.direct = state.range(0) != 0;
  for (auto _ : state) {
    const Result r = inChild(mode);
    if (r.frameMs < 0) {
      state.SkipWithError("the game did not reach the farm (no display?)");
      return;
    }
    state.SetIterationTime(r.frameMs / 1e3);
    frame.push_back(r.frameMs);
    update.push_back(r.updateMs);
    draw.push_back(r.drawMs);
    drawMain.push_back(r.drawMainMs);
    flip.push_back(r.flipMs);
    ponies = r.ponies;
  }
  state.counters["frame_ms"] = bench::median(frame);
  state.counters["update_ms"] = bench::median(update);
  state.counters["draw_ms"] = bench::median(draw);
  state.counters["draw_main_cpu_ms"] = bench::median(drawMain);
  state.counters["flip_ms"] = bench::median(flip);
  state.counters["ponies"] = ponies;
}
BENCHMARK(BM_StarterFarmFrame)
    ->ArgName("direct")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

void BM_FarmCpuVsQuad(benchmark::State& state) {
  std::vector<double> farmFps, quadFps;
  bool failed = false;
  bench::paired(
      state, "farm",
      [&] {
        Mode mode;
        mode.paced = true;
        const Result r = inChild(mode);
        if (r.frameMs < 0) failed = true;
        farmFps.push_back(r.fps);
        return r.cores;
      },
      "quad",
      [&] {
        double fps = 0, cores = -1;
        int fds[2];
        if (pipe(fds) != 0) return -1.0;
        const pid_t pid = fork();
        if (pid == 0) {
          close(fds[0]);
          const double v[2] = {bench::oneQuadCores(kPacedMs, fps), fps};
          if (write(fds[1], v, sizeof v) != sizeof v) std::_Exit(3);
          std::_Exit(0);
        }
        close(fds[1]);
        double v[2] = {-1, 0};
        if (read(fds[0], v, sizeof v) == sizeof v) {
          cores = v[0];
          quadFps.push_back(v[1]);
        }
        close(fds[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        return cores;
      },
      "_cores", 1);
  if (failed) state.SkipWithError("the game did not reach the farm (no display?)");
  state.counters["farm_fps"] = bench::median(farmFps);
  state.counters["quad_fps"] = bench::median(quadFps);
}
BENCHMARK(BM_FarmCpuVsQuad)->UseManualTime()->Iterations(5);

}  // namespace
