// Saving and loading a whole game: the starter scenario "singielka.tsc" with 30 more ponies,
// headless (ponies without meshes, no 3D set-up), in a temporary per-user folder. Goal: the
// median of SaveProfile and of LoadProfile at most 20 ms each. A herd of 250 to 1000
// ponies (the most one load makes), each knowing three others, shows how a load grows with
// the ponies: its time per pony should stay about the same. Saves crafted to ask for
// millions of entries, huge definitions or thousands of missing keys, read here without
// the ponies' models (whole_load_bench loads them with their models).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "crafted_saves.h"
#include "farm/farma.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/wallet/kasa.h"
#include "foundation/zbuffer/zbuffer.h"
#include "platform/app.h"
#include "platform/fs.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_manager.h"
#include "profiles/profile_manager.h"
#include "profiles/save_blocks.h"
#include "town/znajomosc.h"
#include "shell/user_folders.h"
#include "world/world_time.h"

namespace {

class NoMeshes : public TKucykManager {
 public:
  int init3d(const std::shared_ptr<TKucyk>&, float) override { return 0; }
};

// The game in memory, made once.
TProfile& game() {
  static TProfile* profile = nullptr;
  if (profile) return *profile;
  plat::setPrintSink([](const std::string&) {});
  char tmpl[] = "/tmp/slt-save-bench-XXXXXX";
  if (!mkdtemp(tmpl)) std::abort();
  myDocsFolder = tmpl;
  plat::createDirs(myDocsFolder + "/profiles");
  plat::changeDir(GAME_BUILD_DIR);
  lang = "eng";
  Teksty = CreateTSCFile();
  LoadTSCFile(Teksty, "dane/lang/eng/teksty.tsc");
  WorldTime = std::make_shared<TWorldTime>();
  KasaGracza = std::make_shared<TKasa>();
  zBuffer = std::make_shared<TZBuffer>();
  zBuffer->setup(7);
  kucykManager = std::make_shared<NoMeshes>();
  farma = std::make_shared<TFarma>();
  farma->loadElements();
  farma->loadFarm("singielka.tsc");
  for (int i = 0; i < 30; ++i) {
    auto k = kucykManager->dodajKucyka(1, 300 + 40 * (i % 10), 300 + 60 * (i / 10), "FARMA");
    k->imie = "Pony" + std::to_string(i);
  }
  saveSteps().setup3d = nullptr;
  saveSteps().tickLoadScreen = nullptr;
  profile = new TProfile();
  profile->fileName = "bench.prof";
  profile->miejsceStartu = "FARMA";
  return *profile;
}

void BM_SaveProfile(benchmark::State& state) {
  TProfile& p = game();
  for (auto _ : state) benchmark::DoNotOptimize(p.SaveProfile("pelny", ""));
  state.counters["ponies"] = static_cast<double>(listaKucykow.size());
}

void BM_LoadProfile(benchmark::State& state) {
  TProfile& p = game();
  p.SaveProfile("pelny", "");
  for (auto _ : state) benchmark::DoNotOptimize(p.LoadProfile(0, 0, 0));
}

// A save that is random bytes (a damaged disk, a stray copy over it), arg megabytes of
// them: read with errors, kept aside, and a new farm begun. `peak_MB` is how far resident
// memory rose above where it stood before the load.
void BM_LoadProfileOfRandomBytes(benchmark::State& state) {
  TProfile& p = game();
  const std::string saved = p.fileName;
  p.fileName = "random.prof";
  {
    std::string bytes(static_cast<std::size_t>(state.range(0)) << 20, '\0');
    std::mt19937_64 rng(50);
    for (std::size_t i = 0; i + 8 <= bytes.size(); i += 8) {
      const std::uint64_t w = rng();
      std::memcpy(&bytes[i], &w, 8);
    }
    std::ofstream(p.path(), std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  double peak = 0;
  for (auto _ : state) {
    std::ofstream("/proc/self/clear_refs") << "5";
    const long start = bench::residentKb("VmRSS:");
    benchmark::DoNotOptimize(p.LoadProfile(0, 0, 0));
    peak = std::max(peak, double(bench::residentKb("VmHWM:") - start) / 1024.0);
  }
  state.counters["peak_MB"] = peak;
  std::remove(p.path().c_str());
  std::remove((p.path() + ".bad").c_str());
  p.fileName = saved;
}

// Each crafted save read, as the game loads a profile but without the ponies' models:
// seconds, how far resident memory rose (`peak_MB`), the lines printed and the file's size.
void BM_LoadCraftedSave(benchmark::State& state) {
  TProfile& p = game();
  const bench::Crafted& c = bench::kCrafted[state.range(0)];
  state.SetLabel(c.name);
  const std::string saved = p.fileName;
  p.fileName = "crafted.prof";
  const std::string bytes = c.make();
  std::ofstream(p.path(), std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  double peak = 0;
  long lines = 0;
  for (auto _ : state) {
    plat::setPrintSink([&lines](const std::string&) { ++lines; });
    lines = 0;
    std::ofstream("/proc/self/clear_refs") << "5";
    const long start = bench::residentKb("VmRSS:");
    benchmark::DoNotOptimize(p.LoadProfile(0, 0, 0));
    peak = std::max(peak, double(bench::residentKb("VmHWM:") - start) / 1024.0);
    plat::setPrintSink([](const std::string&) {});
    state.PauseTiming();
    // The copy kept of the damaged file, and the ponies it made.
    for (const auto& f : plat::listFiles(myDocsFolder + "/profiles"))
      if (f.rfind("crafted.prof.bad", 0) == 0) std::remove((myDocsFolder + "/profiles/" + f).c_str());
    wyczyscKucyki();
    state.ResumeTiming();
  }
  state.counters["peak_MB"] = peak;
  state.counters["lines"] = double(lines);
  state.counters["file_KB"] = double(bytes.size()) / 1024.0;
  std::remove(p.path().c_str());
  p.fileName = saved;
}

// The starter farm with a herd of n ponies instead of its own, saved once.
TProfile& herd(int n) {
  TProfile& p = game();
  static int made = -1;
  if (made == n) return p;
  wyczyscKucyki();
  std::vector<std::shared_ptr<TKucyk>> all;
  for (int i = 0; i < n; ++i) {
    auto k = kucykManager->dodajKucyka(1, 100 + i % 40 * 20, 100 + i / 40 * 20, "FARMA");
    k->imie = "Pony" + std::to_string(i);
    all.push_back(k);
  }
  for (int i = 0; i < n; ++i)
    for (int step : {1, 7, 31}) {
      auto z = std::make_shared<TZnajomosc>();
      z->kucyk = all[static_cast<std::size_t>((i + step) % n)];
      all[static_cast<std::size_t>(i)]->listaZnajomych.push_back(z);
    }
  p.SaveProfile("pelny", "");
  made = n;
  return p;
}

void BM_LoadHerd(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  TProfile& p = herd(n);
  for (auto _ : state) benchmark::DoNotOptimize(p.LoadProfile(0, 0, 0));
  // Seconds of load per pony.
  state.counters["per_pony"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * n,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_SaveProfile)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_LoadProfile)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_LoadProfileOfRandomBytes)->Arg(50)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadHerd)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);
// Last: each crafted load leaves a new farm in place of the game the others use.
BENCHMARK(BM_LoadCraftedSave)
    ->DenseRange(0, static_cast<int>(std::size(bench::kCrafted)) - 1)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
