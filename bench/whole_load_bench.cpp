// Crafted saves loaded as the game loads a profile at start-up: the whole load, the ponies'
// models and textures included, in the real game with a fresh home whose index chooses the
// crafted profile. Each runs in a child process of its own and reports the seconds from the
// start-up check to its first frame (the splash, which follows the load), how far resident
// memory rose above where it stood as the check began (`grown_MB`), and the ponies made.
// Needs a display, e.g. under xvfb-run -a -s "-screen 0 1280x1024x24" with
// LIBGL_ALWAYS_SOFTWARE=1 and ALSOFT_DRIVERS=null.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "crafted_saves.h"
#include "game_child.h"
#include "platform/app.h"
#include "platform/fs.h"
#include "ponies/kucyk.h"
#include "shell/start.h"

namespace {

struct Result {
  double seconds = 0, grownMb = 0;
  long ponies = 0;
  int ok = 0;
};

// The child's per-user folder: an index that chooses the crafted profile, and its save.
void craftedHome(const std::string& home, const std::string& bytes) {
  const std::string profiles = home + "/share/Saddlebrook-Lustrine/profiles";
  plat::createDirs(profiles);
  std::ofstream(profiles + "/profile.tsc")
      << "profile{\nilosc=1\nwybrany=1\nprofil1=\"Crafted.prof\",\"Crafted\"\n}\n";
  std::ofstream(profiles + "/Crafted.prof", std::ios::binary) << bytes;
}

[[noreturn]] void loadAtStart(int out) {
  static int outFd = out;
  static bool loading = false;
  static long startKb = 0;
  static std::chrono::steady_clock::time_point began;
  setStartStepObserver([](const std::string& step) {
    if (step != "profileManager.check") return;
    std::ofstream("/proc/self/clear_refs") << "5";
    startKb = bench::residentKb("VmRSS:");
    began = std::chrono::steady_clock::now();
    loading = true;
  });
  modal::frameHook = [] {
    if (!loading) return;
    Result r;
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    r.grownMb = double(bench::residentKb("VmHWM:") - startKb) / 1024.0;
    r.ponies = static_cast<long>(listaKucykow.size());
    r.ok = 1;
    bench::sendResult(outFd, r);
  };
  bench::runGame();
}

void BM_WholeLoadOfCraftedSave(benchmark::State& state) {
  const bench::Crafted& c = bench::kCrafted[state.range(0)];
  state.SetLabel(c.name);
  const std::string bytes = c.make();
  Result r;
  for (auto _ : state) {
    const bool sent =
        bench::inChild("slt-whole-load", r, [&bytes](int out, const std::string& home) {
          craftedHome(home, bytes);
          // The game's lines would bury the figures.
          plat::setPrintSink([](const std::string&) {});
          if (!std::freopen("/dev/null", "w", stdout)) std::_Exit(4);
          loadAtStart(out);
        });
    if (!sent || !r.ok) {
      state.SkipWithError("the game did not finish the load");
      return;
    }
    state.SetIterationTime(r.seconds);
  }
  state.counters["grown_MB"] = r.grownMb;
  state.counters["ponies"] = double(r.ponies);
  state.counters["ms_a_pony"] = r.ponies > 0 ? r.seconds * 1000 / double(r.ponies) : 0;
  state.counters["file_KB"] = double(bytes.size()) / 1024.0;
}

BENCHMARK(BM_WholeLoadOfCraftedSave)
    ->DenseRange(0, static_cast<int>(std::size(bench::kCrafted)) - 1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
