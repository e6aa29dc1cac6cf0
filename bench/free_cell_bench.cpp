// The nearest-free-cell search on the largest farm (35 x 35 tiles) with 40 ponies:
// (a) 95% of the cells blocked at random, (b) every cell blocked but one far corner.
// Beside it the same search with the frontier's membership tested by walking the list.
#include <benchmark/benchmark.h>

#include "economy/zakupy.h"
#include "farm/farma.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "../tests/farm/free_cell_reference.h"

namespace {

struct Farm {
  std::shared_ptr<TFarma> f = std::make_shared<TFarma>();
  int w = 0, h = 0;
  explicit Farm(bool oneCell) {
    f->szerokosc = f->wysokosc = 35;
    w = h = 35 * 128 / 15;
    plat::seedRandom(17);
    for (int x = 0; x < 301; ++x)
      for (int y = 0; y < 301; ++y) {
        const bool inside = x >= 1 && y >= 1 && x <= w && y <= h;
        f->VA[x][y] = !oneCell && inside && plat::randInt(1, 100) > 95 ? 0 : -1;
      }
    if (oneCell) f->VA[w][h] = 0;
    wyczyscKucyki();
    for (int i = 0; i < 40; ++i) {
      auto k = std::make_shared<TKucyk>();
      k->lokalizacja = "FARMA";
      k->mapx = plat::randInt(100, 35 * 128 - 100);
      k->mapy = plat::randInt(100, 35 * 128 - 100);
      listaKucykow.push_back(k);
    }
  }
  ~Farm() { wyczyscKucyki(); }
};

void BM_MarkGrid_Random95(benchmark::State& st) {
  Farm farm(false);
  for (auto _ : st) benchmark::DoNotOptimize(farm.f->znajdzWolnyWezel(150, 150, nullptr));
}
void BM_MarkGrid_OneFarCell(benchmark::State& st) {
  Farm farm(true);
  for (auto _ : st) benchmark::DoNotOptimize(farm.f->znajdzWolnyWezel(1, 1, nullptr));
}
void BM_ListWalk_Random95(benchmark::State& st) {
  Farm farm(false);
  for (auto _ : st) benchmark::DoNotOptimize(freecell::listWalk(*farm.f, 150, 150));
}
void BM_ListWalk_OneFarCell(benchmark::State& st) {
  Farm farm(true);
  for (auto _ : st) benchmark::DoNotOptimize(freecell::listWalk(*farm.f, 1, 1));
}

BENCHMARK(BM_MarkGrid_Random95)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MarkGrid_OneFarCell)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListWalk_Random95)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListWalk_OneFarCell)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
