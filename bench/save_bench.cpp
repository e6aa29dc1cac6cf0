// Saving and loading a whole game: the starter scenario "singielka.tsc" with 30 more ponies,
// headless (ponies without meshes, no 3D set-up), in a temporary per-user folder. Goal: the
// median of SaveProfile and of LoadProfile at most 20 ms each.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>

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

BENCHMARK(BM_SaveProfile)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_LoadProfile)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace
