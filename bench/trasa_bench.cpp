// Route search on the farm grid and one frame of every pony: idle, walking apart, and
// crowding through one narrow gap (where walkers re-plan around each other every frame).
// The narrow spot runs on a farm with its blocked border, as the game's farm always has,
// and again with open edges, where a closed gap sends the wave round the wall's end.
// The wedding's ground has no blocked border: there a goal the ponies cannot reach floods
// the whole 300 x 300 grid, and the frame's waves share a budget of cells.
// The frame benchmarks report the 99th percentile and the route requests per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "farm/farma.h"
#include "farm/maski.h"
#include "foundation/gfx/deltatime.h"
#include "park/wesele.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "ponies/trasa.h"
#include "world/world_time.h"

namespace {

void setUpWorld() {
  WorldTime = std::make_shared<TWorldTime>();
  WorldTime->licznikCzasu = 1;
  WorldTime->g = 12;
  delta = 1;
  farma = std::make_shared<TFarma>();
  listaKucykow.clear();
  plat::seedRandom(11);
}

void tearDownWorld() {
  listaKucykow.clear();
  wesele.reset();
  trasyPorzuc();
  farma.reset();
  WorldTime.reset();
}

// Scattered 3 x 3 blocks, like placed decorations, over the visible part of the farm.
void scatterObstacles() {
  for (int i = 0; i < 60; ++i) {
    const int cx = plat::randInt(3, 50), cy = plat::randInt(3, 38);
    for (int x = cx; x < cx + 3; ++x)
      for (int y = cy; y < cy + 3; ++y) farma->VA[x][y] = -1;
  }
}

std::shared_ptr<TKucyk> ponyAt(int sx, int sy) {
  auto k = std::make_shared<TKucyk>();
  k->lokalizacja = "FARMA";
  k->akcja = k->akcja2 = "noaction";
  k->Cechy.fill(60);
  k->czasKucyka = 1 << 30;
  k->x = float(k->screenX2WorldX(sx));
  k->z = float(k->screenY2WorldZ(sy));
  k->makeScreenCoords();
  k->dX = int(k->x);
  k->dZ = int(k->z);
  listaKucykow.push_back(k);
  return k;
}

void BM_FarmRouteSearch(benchmark::State& state) {
  setUpWorld();
  scatterObstacles();
  auto k = ponyAt(60, 60);
  farma->VA[4][4] = 0;
  maski::walkGridChanged();
  for (auto _ : state) {
    // About 40 cells away, around whatever blocks lie between.
    const int ok = trasa(k, 700, 500);
    benchmark::DoNotOptimize(ok);
  }
  tearDownWorld();
}
BENCHMARK(BM_FarmRouteSearch)->Unit(benchmark::kMicrosecond);

// The worst: a goal walled in, so the wave floods the whole 300 x 300 grid first.
void BM_FarmRouteSearchUnreachable(benchmark::State& state) {
  setUpWorld();
  for (int x = 149; x <= 151; ++x)
    for (int y = 149; y <= 151; ++y) farma->VA[x][y] = -1;
  farma->VA[150][150] = 0;
  maski::walkGridChanged();
  auto k = ponyAt(60, 60);
  for (auto _ : state) {
    const int ok = trasa(k, 150 * 15 + 7, 150 * 15 + 7);
    benchmark::DoNotOptimize(ok);
  }
  tearDownWorld();
}
BENCHMARK(BM_FarmRouteSearchUnreachable)->Unit(benchmark::kMillisecond);

enum Scene { kIdle, kApart, kNarrow, kNarrowOpenEdges, kWedding, kNarrowErrands };

void frames(benchmark::State& state, Scene scene) {
  setUpWorld();
  const int n = int(state.range(0));
  std::vector<std::shared_ptr<TKucyk>> ponies;
  const bool narrow = scene == kNarrow || scene == kNarrowOpenEdges || scene == kNarrowErrands;
  // The largest farm's border: 35 tiles a side.
  if (scene == kNarrow || scene == kNarrowErrands)
    maski::obramuj(farma->VA, 35 * 128 / 15, 35 * 128 / 15);
  if (narrow)  // a wall across x = 390 with one gap at y = 300
    for (int y = 0; y < 300; ++y)
      if (y != 20) farma->VA[26][y] = -1;
  if (scene == kWedding) {
    // A ground of 10 x 8 tiles with a fenced dance floor (cells 30..50 by 10..30) whose
    // one-cell gate at row 20 the guests crowd through; a gate closed by a guest leaves
    // the goals inside out of reach.
    wesele = std::make_shared<TWesele>();
    for (int x = 30; x <= 50; ++x)
      for (int y = 10; y <= 30; ++y)
        if ((x == 30 || x == 50 || y == 10 || y == 30) && !(x == 30 && y == 20))
          wesele->VA[std::size_t(x)][std::size_t(y)] = -1;
  }
  maski::walkGridChanged();
  for (int i = 0; i < n; ++i) {
    const int col = i % 6, row = i / 6;
    if (narrow || scene == kWedding)
      ponies.push_back(ponyAt(40 + col * 50, 60 + row * 90));
    else
      ponies.push_back(ponyAt(40 + col * 130, 40 + row * 110));
    if (scene == kWedding) ponies.back()->lokalizacja = "WESELE";
  }
  const auto send = [&](const std::shared_ptr<TKucyk>& k, int i) {
    if (scene == kWedding)
      trasa(k, 34 * 15 + (i % 4) * 45, 12 * 15 + (i % 8) * 35);
    else if (narrow)
      trasa(k, 700 - (i % 3) * 30, 100 + (i % 10) * 40);
    // Walks to collect something: a pony in the way is walked past.
    if (scene == kNarrowErrands)
      k->akcja2 = "idzieZbierac";
    else if (scene == kApart)  // back and forth within its own lane, 60 px long
      trasa(k, k->mapx % 130 < 70 ? k->mapx + 60 : k->mapx - 60, k->mapy);
  };
  for (int i = 0; i < n; ++i) send(ponies[std::size_t(i)], i);
  std::vector<double> ms;
  const long long before = liczbaZapytanTrasy;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    if (scene == kWedding) trasyNowaKlatka();  // as the party's world step begins
    TKucyk::updateAll();
    // The party sends its guests off again within its frame.
    if (scene == kWedding)
      for (int i = 0; i < n; ++i)
        if (ponies[std::size_t(i)]->akcja == "noaction")
          send(ponies[std::size_t(i)], i + int(ms.size()));
    ms.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    // Keep them walking, outside the timed frame: arrived ponies and those whose plan
    // failed set off again.
    for (int i = 0; i < n; ++i)
      if (ponies[std::size_t(i)]->akcja == "noaction")
        send(ponies[std::size_t(i)], i + int(ms.size()));
  }
  std::sort(ms.begin(), ms.end());
  if (!ms.empty()) state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
  state.counters["routes_per_frame"] =
      double(liczbaZapytanTrasy - before) / double(std::max<std::size_t>(1, ms.size()));
  tearDownWorld();
}

void BM_UpdateAllIdle(benchmark::State& state) { frames(state, kIdle); }
void BM_UpdateAllWalkingApart(benchmark::State& state) { frames(state, kApart); }
void BM_UpdateAllNarrowSpot(benchmark::State& state) { frames(state, kNarrow); }
void BM_UpdateAllNarrowSpotOpenEdges(benchmark::State& state) { frames(state, kNarrowOpenEdges); }
void BM_UpdateAllNarrowSpotErrands(benchmark::State& state) { frames(state, kNarrowErrands); }
BENCHMARK(BM_UpdateAllIdle)->Arg(12)->Arg(20)->Arg(30)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateAllWalkingApart)->Arg(12)->Arg(20)->Arg(30)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateAllNarrowSpot)->Arg(12)->Arg(20)->Arg(30)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateAllNarrowSpotErrands)->Arg(12)->Arg(20)->Arg(30)->Unit(benchmark::kMicrosecond);
void BM_UpdateAllWeddingGate(benchmark::State& state) { frames(state, kWedding); }
BENCHMARK(BM_UpdateAllWeddingGate)->Arg(5)->Arg(12)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateAllNarrowSpotOpenEdges)
    ->Arg(12)
    ->Arg(20)
    ->Arg(30)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
