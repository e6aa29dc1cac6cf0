// The day's newspaper on the starter data: the edition with its items, offers and forecast
// and the three word-search deals (8, 13 and 18 words). It runs inside the farm frame that
// crosses midnight, so its median is held against a budget of 5 ms. Headless: the letter
// cells are measured in the starter font without a window.
#include <benchmark/benchmark.h>

#include "foundation/text/fonts.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "platform/app.h"
#include "platform/font.h"
#include "platform/fs.h"
#include "platform/random.h"
#include "shell/user_folders.h"
#include "world/gazeta.h"
#include "world/kariera.h"
#include "world/krzyzowka.h"
#include "world/world_time.h"
#include "world/zestaw.h"

namespace {

constexpr double kBudgetMs = 5.0;

// The paper's catalogues without its pictures: templates, offers, names, word list.
void loadStarterData() {
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  plat::changeDir(GAME_BUILD_DIR);
  lang = "eng";
  plat::setPrintSink([](const std::string&) {});
  font = plat::loadImageFont("gfx/fonts/aklatan.ttf", 16, plat::kFontSmooth);
  Teksty = CreateTSCFile();
  LoadTSCFile(Teksty, "dane/lang/eng/teksty.tsc");
  WorldTime = std::make_shared<TWorldTime>();
  WorldTime->setup();
  WorldTime->ustawDate(5, 3, 1, 0, 0);
  gazeta = std::make_shared<TGazeta>();
  gazeta->wczytajNewsy();
  TOferta::loadAll();
  TZawod::load();
  krzyzowka = std::make_shared<TKrzyzowka>();
  listaSlow = wczytajSlowa("dane/lang/eng/slowa.tsc");
  plat::seedRandom(41);
}

void BM_Wygeneruj(benchmark::State& state) {
  loadStarterData();
  for (auto _ : state) {
    gazeta->wygeneruj(0);
    benchmark::DoNotOptimize(krzyzowka->zestawy[2]->listaLiter.size());
  }
  state.counters["budget_ms"] = kBudgetMs;
}
BENCHMARK(BM_Wygeneruj)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The three deals alone, the bulk of the edition's work.
void BM_WylosujKrzyzowke(benchmark::State& state) {
  loadStarterData();
  for (auto _ : state) gazeta->wylosujKrzyzowke();
  state.counters["budget_ms"] = kBudgetMs;
}
BENCHMARK(BM_WylosujKrzyzowke)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
