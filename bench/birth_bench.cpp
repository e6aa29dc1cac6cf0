// The birth scene at its busiest: 14,400 sparks alive (120 new each frame, each held to the
// longest life of 120 frames) around the foal, with both parents and the foal on the
// starter meshes and pictures. Needs a display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" env LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=8
//     ALSOFT_DRIVERS=null ./bench/birth_bench
//
// BM_Sparks: the sparks of one frame (the 120 new ones, then moving, drawing and ageing
// all of them), processor time; goal at most 8 ms a frame and no heap allocation once the
// list is warm (allocs/frame). BM_SceneFrame: one whole frame of the scene (its logic, its
// picture, waited for until done, and the flip), wall time; goal at most 33 ms.
#include <benchmark/benchmark.h>

#include "count_allocations.h"
#include "engine3d/global.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/sparks.h"
#include "paired.h"
#include "platform/clock.h"
#include "platform/fs.h"
#include "platform/graphics.h"
#include "platform/pixmap.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "ponies/manager_3d.h"
#include "world/narodziny.h"

namespace {

int g_now = 0;
constexpr int kLife = 120;

std::shared_ptr<TKucyk> pony(int body, int hair, int tail) {
  auto k = std::make_shared<TKucyk>();
  k->aktywnaTexturaBody = body;
  k->aktywneWlosy = hair;
  k->aktywnyOgon = tail;
  return k;
}

bool setUp(benchmark::State& state) {
  if (!plat::graphicsOpen() && !plat::openGraphics(800, 600, 0, 60)) {
    state.SkipWithError("no display");
    return false;
  }
  plat::setFramePacing(false);
  TGlobal::width = 800;
  TGlobal::height = 600;
  TGlobal::GraphicsInit();
  plat::changeDir(GAME_BUILD_DIR);
  plat::seedRandom(5);
  plat::setClockSource([] { return g_now; });
  delta = 1;
  if (!c3d) {
    c3d = std::make_shared<T3DManager>();
    c3d->setupFiles();
    c3d->wczytajObiekty3d();
    for (int i = 0; i < 3; ++i) loadSparkImage(i, "gfx/particle/" + std::to_string(i + 1) + ".png");
  }
  if (!narodzinyKucyka) {
    narodzinyKucyka = std::make_shared<TNarodziny>();
    narodzinyKucyka->setup();
  }
  auto& s = *narodzinyKucyka;
  s.pobierzObiekty3d();
  s.setup3d();
  s.przygotowanie(pony(8, 1, 3), pony(0, 4, 0), pony(5, 2, 2));
  s.fade = 0;
  s.dFade = 0;
  s.czas = g_now + 1000000;
  s.pokazany = 0;
  return true;
}

// The newest 120 sparks held to the longest life, so that the list keeps 14,400.
void holdLives() {
  int n = 0;
  for (auto it = SparkList.begin(); it != SparkList.end() && n < TNarodziny::kSparks; ++it, ++n)
    (*it)->life = (*it)->lifetime = kLife;
}

void newSparks() {
  narodzinyKucyka->wygeneruj();
  holdLives();
}

void warm() {
  for (int i = 0; i < 2 * kLife; ++i) {
    g_now += 16;
    newSparks();
    TSpark::UpdateAll();
  }
}

void BM_Sparks(benchmark::State& state) {
  if (!setUp(state)) return;
  warm();
  const long allocsBefore = g_allocs.load();
  long frames = 0;
  for (auto _ : state) {
    g_now += 16;
    newSparks();
    TSpark::UpdateAll();
    ++frames;
  }
  state.counters["allocs/frame"] =
      static_cast<double>(g_allocs.load() - allocsBefore) / static_cast<double>(frames);
  state.counters["sparks"] = static_cast<double>(SparkList.size());
  benchmark::DoNotOptimize(plat::grabPixmap(0, 0, 1, 1));
  narodzinyKucyka->zwolnij3d();
  TSpark::destroyAll();
}
BENCHMARK(BM_Sparks)->Unit(benchmark::kMillisecond);

void BM_SceneFrame(benchmark::State& state) {
  if (!setUp(state)) return;
  warm();
  auto& s = *narodzinyKucyka;
  for (auto _ : state) {
    g_now += 16;
    s.updateWorld();
    holdLives();
    s.rysuj();
    benchmark::DoNotOptimize(plat::grabPixmap(0, 0, 1, 1));
    plat::flip(-1);
  }
  state.counters["sparks"] = static_cast<double>(SparkList.size());
  s.zwolnij3d();
  TSpark::destroyAll();
}
BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
