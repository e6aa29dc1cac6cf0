// The park on its largest map (35 x 35 tiles) with 4 ponies and 300 placed objects: a
// walk's route (typical and a goal walled in), the nearest free cell with 95% of the
// cells blocked and with one far free cell, the talk cell beside a pony, and the logic of
// one park frame (world step, the map queued, layers 1 and 2 sorted). The frame reports
// its 99th percentile.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "economy/katalog.h"
#include "economy/obiekt.h"
#include "economy/zakupy.h"
#include "farm/farma.h"
#include "farm/maski.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/zbuffer/zbuffer.h"
#include "park/park.h"
#include "park_world.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "ponies/trasa.h"
#include "world/world_time.h"

namespace {

constexpr int kTiles = 35;
constexpr int kCells = kTiles * 128 / 15;

struct Park {
  std::vector<std::shared_ptr<TKucyk>> ponies;

  Park() {
    auto clock = std::make_shared<TWorldTime>();
    clock->g = 12;
    bench::makeParkWorld(kTiles, clock,
                         plat::loadImage(plat::Pixmap(128, 128, plat::PixFormat::RGBA8888), 0));
    plat::seedRandom(47);
    auto pic = plat::loadImage(plat::Pixmap(48, 64, plat::PixFormat::RGBA8888), 0);
    auto tree = std::make_shared<TRoslina>();
    tree->id = 1;
    tree->typ = "drzewo";
    tree->img = pic;
    listaRoslin = {tree};
    TMapaParku& m = *park->mapa[0];
    for (int i = 0; i < 300; ++i)
      m.dodajRosline(1, plat::randInt(60, kTiles * 128 - 60), plat::randInt(60, kTiles * 128 - 60), 0);
    m.sprawdzVA();
    m.ox = m.oy = 10;
    for (int i = 0; i < 4; ++i) ponies.push_back(pony(150 + 150 * i, 250 + 40 * i));
  }
  ~Park() {
    bench::clearParkWorld();
    listaRoslin.clear();
  }
  std::shared_ptr<TKucyk> pony(int sx, int sy) {
    auto k = std::make_shared<TKucyk>();
    k->lokalizacja = "PARK";
    k->numerMiejsca = 0;
    k->akcja = k->akcja2 = "noaction";
    k->Cechy.fill(80);
    k->czasKucyka = 1 << 30;
    k->x = float(k->screenX2WorldX(sx));
    k->z = float(k->screenY2WorldZ(sy));
    k->makeScreenCoords();
    k->dX = int(k->x);
    k->dZ = int(k->z);
    // Clear ground under it, as a pony stands only where it may.
    TMapaParku& m = *park->mapa[0];
    for (int x = k->mapx / 15 - 2; x <= k->mapx / 15 + 2; ++x)
      for (int y = k->mapy / 15 - 2; y <= k->mapy / 15 + 3; ++y) m.VA[x][y] = 0;
    listaKucykow.push_back(k);
    return k;
  }
};

void BM_ParkRoute(benchmark::State& state) {
  Park p;
  const auto& k = p.ponies[0];
  TMapaParku& m = *park->mapa[0];
  // About 35 cells away among the trees.
  const int gx = k->mapx + 500, gy = k->mapy + 150;
  for (int x = gx / 15 - 1; x <= gx / 15 + 1; ++x)
    for (int y = gy / 15 - 1; y <= gy / 15 + 1; ++y) m.VA[x][y] = 0;
  maski::walkGridChanged();
  for (auto _ : state) benchmark::DoNotOptimize(trasa(k, gx, gy));
}
BENCHMARK(BM_ParkRoute)->Unit(benchmark::kMicrosecond);

// The worst: the goal walled in, so the wave floods every cell it can reach first.
void BM_ParkRouteWalledIn(benchmark::State& state) {
  Park p;
  TMapaParku& m = *park->mapa[0];
  const int c = kCells - 10;
  for (int x = c - 1; x <= c + 1; ++x)
    for (int y = c - 1; y <= c + 1; ++y) m.VA[x][y] = -1;
  m.VA[c][c] = 0;
  maski::walkGridChanged();
  for (auto _ : state) benchmark::DoNotOptimize(trasa(p.ponies[0], c * 15 + 7, c * 15 + 7));
}
BENCHMARK(BM_ParkRouteWalledIn)->Unit(benchmark::kMillisecond);

void fillBlocked(TMapaParku& m, bool oneCell) {
  for (int x = 0; x < 301; ++x)
    for (int y = 0; y < 301; ++y) {
      const bool inside = x >= 1 && y >= 1 && x <= kCells && y <= kCells;
      m.VA[x][y] = !oneCell && inside && plat::randInt(1, 100) > 95 ? 0 : -1;
    }
  if (oneCell) m.VA[kCells][kCells] = 0;
}

void BM_ParkFreeCell_Random95(benchmark::State& state) {
  Park p;
  fillBlocked(*park->mapa[1], false);
  for (auto _ : state) benchmark::DoNotOptimize(park->mapa[1]->znajdzWolnyWezel(150, 150, nullptr));
}
BENCHMARK(BM_ParkFreeCell_Random95)->Unit(benchmark::kMicrosecond);

void BM_ParkFreeCell_OneFarCell(benchmark::State& state) {
  Park p;
  fillBlocked(*park->mapa[1], true);
  for (auto _ : state) benchmark::DoNotOptimize(park->mapa[1]->znajdzWolnyWezel(1, 1, nullptr));
}
BENCHMARK(BM_ParkFreeCell_OneFarCell)->Unit(benchmark::kMicrosecond);

void BM_ParkTalkCell(benchmark::State& state) {
  Park p;
  const auto& k = p.ponies[1];
  const int cx = k->mapx / 15, cy = k->mapy / 15;
  for (auto _ : state) benchmark::DoNotOptimize(park->SuperNajblizszyMozliwy(cx, cy));
}
BENCHMARK(BM_ParkTalkCell)->Unit(benchmark::kMicrosecond);

void BM_ParkFrameLogic(benchmark::State& state) {
  Park p;
  park->kucyk = p.ponies[0];
  for (std::size_t i = 0; i < p.ponies.size(); ++i)
    trasa(p.ponies[i], p.ponies[i]->mapx + 300, p.ponies[i]->mapy + 200);
  std::vector<double> ms;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    park->UpdateWorld();
    park->mapa[0]->rysujFarme();
    zBuffer->sortLayer(1);
    zBuffer->sortLayer(2);
    ms.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    zBuffer->clearAllLayers();
    for (const auto& k : p.ponies)
      if (k->akcja == "noaction") trasa(k, k->mapx % 2 ? k->mapx + 200 : k->mapx - 200, k->mapy);
  }
  std::sort(ms.begin(), ms.end());
  state.counters["p99_ms"] = ms.empty() ? 0 : ms[ms.size() * 99 / 100];
}
BENCHMARK(BM_ParkFrameLogic)->Unit(benchmark::kMicrosecond);

}  // namespace
