// The free-cell search for a ball delivered onto a taken spot, which shows the walk grid
// after every pass: the pasture's farm (24 x 16 tiles) with a fifth of its cells taken,
// the spot under the screen point (400, 400) ringed by taken cells so that the nearest
// free one lies d rings out (d + 1 passes). Windowless the search draws nothing (as
// before the grid was shown); in the 800 x 600 window each pass draws the grid and
// flips, paced as the game paces (60 frames a second) or unpaced. Needs a display:
//   xvfb-run -a -s "-screen 0 800x600x24" env LIBGL_ALWAYS_SOFTWARE=1
//     ./bench/delivery_search_bench
#include <benchmark/benchmark.h>

#include "economy/dostawa.h"
#include "economy/zakupy.h"
#include "farm/farma.h"
#include "platform/graphics.h"
#include "platform/random.h"

namespace {

constexpr int kStart = 26;  // the cell under (400, 400)

void makeFarm(int rings) {
  if (!farma) farma = std::make_shared<TFarma>();
  farma->szerokosc = 24;
  farma->wysokosc = 16;
  farma->sprawdzVA();
  plat::seedRandom(5);
  const int w = 24 * 128 / 15, h = 16 * 128 / 15;
  for (int x = 1; x < w - 1; ++x)
    for (int y = 1; y < h - 1; ++y)
      if (plat::randInt(1, 5) == 1) farma->VA[x][y] = -1;
  for (int x = kStart - rings; x <= kStart + rings; ++x)
    for (int y = kStart - rings; y <= kStart + rings; ++y)
      farma->VA[x][y] = std::max(std::abs(x - kStart), std::abs(y - kStart)) < rings ? -1 : 0;
}

void search(benchmark::State& state, bool window, bool paced) {
  const int rings = int(state.range(0));
  if (window && !plat::graphicsOpen() && !plat::openGraphics(800, 600, 0, 60)) {
    state.SkipWithError("no display");
    return;
  }
  if (!window && plat::graphicsOpen()) {
    state.SkipWithError("run the windowless rows first");
    return;
  }
  plat::setFramePacing(paced);
  makeFarm(rings);
  for (auto _ : state) benchmark::DoNotOptimize(znajdzWolneMiejsce(kStart, kStart));
  state.counters["passes"] = rings + 1;
}

void BM_Windowless(benchmark::State& s) { search(s, false, false); }
void BM_WindowUnpaced(benchmark::State& s) { search(s, true, false); }
void BM_WindowPaced(benchmark::State& s) { search(s, true, true); }

BENCHMARK(BM_Windowless)->Arg(1)->Arg(3)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowUnpaced)->Arg(0)->Arg(1)->Arg(3)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowPaced)->Arg(0)->Arg(1)->Arg(3)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace
