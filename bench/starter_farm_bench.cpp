// The starter farm's whole frame in the real game: start-up on the starter data, New game,
// the first scenario, the pony creator left as it is, then the farm loop's own frames,
// unpaced, once the farm has faded in. Needs a display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" env LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=8
//     ALSOFT_DRIVERS=null ./bench/starter_farm_bench
// Each iteration runs in a child process with a fresh home: the game starts full screen at
// the display's size, as on a fresh machine.
//
// frame_ms: wall time of one farm loop frame (input, bars, world step, clock, effects, the
// farm's drawing, the flip); then, on frames the benchmark runs itself, the world step
// (`UpdateWorld`), the drawing (`rysuj`, waited for until the picture is done) and the flip
// (the 800 x 600 picture scaled onto the screen and shown) apart.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "game_child.h"
#include "paired.h"
#include "platform/clock.h"
#include "ponies/kucyk.h"
#include "ponies/tworzenie_kuca.h"
#include "shell/scenariusze.h"
#include "world/world_time.h"

namespace {

using bench::click;
using bench::nameWindowFrame;
using bench::tap;

constexpr int kSettleFrames = 60;
constexpr int kFrames = 300;
constexpr int kSplitFrames = 100;

struct Result {
  double frameMs = -1;
  double updateMs = 0;
  double drawMs = 0;
  double flipMs = 0;
  double ponies = 0;
};

// Runs in the child: drives the game to the farm and measures there; never returns.
[[noreturn]] void measure(int out) {
  static std::string step;
  static int frames = 0, menuFrames = 0, stage = 0, farmFrames = 0;
  static double t0 = 0;
  static Result r;
  static int outFd = out;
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
    if (farmFrames == kSettleFrames) t0 = plat::millis();
    if (farmFrames < kSettleFrames + kFrames) return;
    r.frameMs = (plat::millis() - t0) / kFrames;
    r.ponies /= farmFrames;
    for (int i = 0; i < kSplitFrames; ++i) {
      if (deltatime) {
        deltatime->Update();
        delta = deltatime->CurrDelta();
      }
      r.updateMs += bench::timed([] { farma->UpdateWorld(); }) * 1e3 / kSplitFrames;
      r.drawMs += bench::timed([] {
                    farma->rysuj(1);
                    benchmark::DoNotOptimize(plat::grabPixmap(0, 0, 1, 1));
                  }) *
                  1e3 / kSplitFrames;
      r.flipMs += bench::timed([] { plat::flip(-1); }) * 1e3 / kSplitFrames;
    }
    bench::sendResult(outFd, r);
  };
  bench::runGame();
}

Result inChild() {
  Result r;
  const bool ok = bench::inChild("starter-farm-bench", r, [](int out, const std::string& home) {
    // Not a first game: New game opens the scenario chooser, not the tutorial.
    const std::string user = home + "/share/Saddlebrook-Lustrine";
    plat::createDirs(user);
    if (std::FILE* f = std::fopen((user + "/tutorial-played.txt").c_str(), "w")) {
      std::fputs("tutorial played!", f);
      std::fclose(f);
    }
    measure(out);
  });
  if (!ok) r.frameMs = -1;
  return r;
}

void BM_StarterFarmFrame(benchmark::State& state) {
  std::vector<double> frame, update, draw, flip;
  double ponies = 0;
  for (auto _ : state) {
    const Result r = inChild();
    if (r.frameMs < 0) {
      state.SkipWithError("the game did not reach the farm (no display?)");
      return;
    }
    state.SetIterationTime(r.frameMs / 1e3);
    frame.push_back(r.frameMs);
    update.push_back(r.updateMs);
    draw.push_back(r.drawMs);
    flip.push_back(r.flipMs);
    ponies = r.ponies;
  }
  state.counters["frame_ms"] = bench::median(frame);
  state.counters["update_ms"] = bench::median(update);
  state.counters["draw_ms"] = bench::median(draw);
  state.counters["flip_ms"] = bench::median(flip);
  state.counters["ponies"] = ponies;
}
BENCHMARK(BM_StarterFarmFrame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
