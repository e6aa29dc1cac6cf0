// The farm's particles in a busy frame, headless: 2 rockets in flight with their smoke,
// 2 firework bursts with their sparks, a shower held 600 px from the pony (150 drops a
// frame), 25 clouds and 3 collected-item flights. Each frame updates and draws them as
// the farm loop and drawing do; counters give the live particles and the heap
// allocations per frame once the lists are warm.
#include <benchmark/benchmark.h>

#include "count_allocations.h"
#include "farm/chmura.h"
#include "farm/efekty.h"
#include "farm/farma.h"
#include "farm/swiatelko.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/sparks.h"
#include "platform/clock.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/random.h"
#include "world/world_time.h"

namespace {

int g_now = 0;

std::shared_ptr<plat::Image> picture(int w, int h) {
  plat::Pixmap pm(w, h, plat::PixFormat::RGBA8888);
  return plat::loadImage(pm, 0);
}

void setUp() {
  plat::seedRandom(11);
  plat::setClockSource([] { return g_now; });
  // One farm for every run: a new one would end the particles the earlier runs left, and
  // each run would measure the lists filling up again rather than a steady farm.
  if (!farma) farma = std::make_shared<TFarma>();
  farma->szerokosc = farma->wysokosc = 20;
  WorldTime = std::make_shared<TWorldTime>();
  WorldTime->licznikCzasu = 1;
  delta = 1;
  TDym::img = picture(32, 32);
  TWoda::setup();
  TRakieta::img = picture(8, 16);
  for (auto& i : TChmura::img) i = picture(100, 60);
  farma->listaChmur.clear();
  for (int i = 0; i < 25; ++i)
    TChmura::dodaj(farma->listaChmur, plat::randInt(10, 2560), plat::randInt(10, 2560), 30, 0, 100000);
}

// One frame: what the loop updates, then what the farm drawing updates and draws; the 2D
// sparks move in both, as in the game.
void frame(const std::shared_ptr<plat::Image>& item, std::size_t flights) {
  g_now += 16;
  if (listaRakiet.size() < 2) TRakieta::dodaj(plat::randInt(200, 600), 500, 0, "FARMA");
  if (listaFirekow.empty()) {
    TFireWork::wygeneruj(300, 200, 1, "FARMA");
    TFireWork::wygeneruj(500, 250, 1, "FARMA");
  }
  while (listaZebranych.size() < flights)
    TZebrany::start(100, 400, 480, 530, 700, 300, 1, item, -6, 6, -6, 6, 0.8f, 0);
  for (int i = 0; i < 150; ++i) TWoda::dodaj(100, 100, 0 + static_cast<float>(plat::randFloat(-8, 8)), 600);
  TChmura::updateAll(farma->listaChmur);
  TSpark::UpdateAll();
  TRakieta::updateAll("FARMA");
  TFireWork::updateAll();
  TChmura::drawAll(farma->listaChmur, 0, 0, 0, 0);
  TWoda::updateAll();
  TWoda::drawAll();
  TRakieta::drawAll("FARMA");
  TFireWork::drawAll();
  TDym::drawAll();
  TSpark::UpdateAll();
  TZebrany::updateAll();
  TZebrany::drawAll();
}

void BM_ParticlesFrame(benchmark::State& state) {
  setUp();
  auto item = picture(16, 16);
  const auto flights = static_cast<std::size_t>(state.range(0));
  for (int i = 0; i < 1500; ++i) frame(item, flights);  // warm: the lists reach their working size
  const long allocsBefore = g_allocs.load();
  long frames = 0;
  for (auto _ : state) {
    frame(item, flights);
    ++frames;
  }
  state.counters["allocs/frame"] =
      static_cast<double>(g_allocs.load() - allocsBefore) / static_cast<double>(frames);
  state.counters["smoke"] = static_cast<double>(listaDymkow.size());
  state.counters["sparks"] = static_cast<double>(listaSwiatelek.size());
  state.counters["drops"] = static_cast<double>(listaWody.size());
  state.counters["bursts"] = static_cast<double>(listaFirekow.size());
  state.counters["sparks2d"] = static_cast<double>(SparkList.size());
}
// 3 flights; 0 flights shows what the 2D sparks the flights shed cost in allocations.
BENCHMARK(BM_ParticlesFrame)->Arg(3)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
