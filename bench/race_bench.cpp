// The race's frame step: wyscigi->update() with four runners running their lap on the
// shipped track (goal: a median of at most 2 ms); and the track's queueing, rysujFarme
// plus the sort, on a 40 x 40 track with 500 objects and 60 hurdles, with the heap
// allocations of one such frame.
#include <benchmark/benchmark.h>

#include "contests/stoper.h"
#include "contests/wyscigi.h"
#include "count_allocations.h"
#include "economy/katalog.h"
#include "economy/obiekt.h"
#include "economy/plotek.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/zbuffer/zbuffer.h"
#include "platform/app.h"
#include "platform/fs.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "shell/user_folders.h"
#include "world/world_time.h"

namespace {

// No window opens over the benchmark: the result and the injury only end the race.
class BenchRace : public TWyscigi {
 protected:
  int pokazWynik(int, int) override { return 0; }
  int pokazChorobe() override { return 0; }
};

std::shared_ptr<plat::Image> picture(int w, int h) {
  return plat::loadImage(plat::Pixmap(w, h, plat::PixFormat::RGBA8888), 0);
}

// Replaces the globals both benchmarks share, so a function starts with fresh ones each time the
// library calls it. The print sink set here swallows printed text and stays in place afterwards.
void world() {
  zBuffer = std::make_shared<TZBuffer>();
  zBuffer->setup(7);
  mouse = std::make_shared<TKucykiMouse>();
  WorldTime = std::make_shared<TWorldTime>();
  WorldTime->licznikCzasu = 1;
  for (int d = 0; d < TWorldTime::kDays; ++d) WorldTime->dzien[d] = std::make_shared<TDzien>();
  WorldTime->day = 1;
  // A fixed step: the loops below don't set it from the clock, so a slow machine isn't handed
  // longer steps.
  delta = 1;
  plat::setPrintSink([](const std::string&) {});
}

// Puts the race back at its start: new stopwatch, no places taken, end flag down, then track,
// runners and routes. Used before the first frame and again whenever a lap ends.
void lineUp(TWyscigi& race, const std::shared_ptr<TKucyk>& pony) {
  race.kucyk = pony;
  race.stoper = std::make_shared<TStoper>();
  race.pierwszeMiejsce = race.drugieMiejsce = race.trzecieMiejsce = race.czwarteMiejsce = nullptr;
  race.koniecWyscigu = 0;
  race.przygotujTor();
  race.przygotujZawodnikow();
  race.centrujNaKuca(pony);
  for (const auto& k : race.listaUczestnikow) k->makeScreenCoords();
  race.trasaKucykow();
}

void BM_RaceUpdate(benchmark::State& state) {
  const std::string dir = plat::currentDir();
  plat::changeDir(GAME_BUILD_DIR);
  world();
  lang = "eng";
  auto race = std::make_shared<BenchRace>();
  wyscigi = race;
  race->setup();
  auto pony = std::make_shared<TKucyk>();
  pony->imie = "Clover";
  listaKucykow.push_back(pony);
  // Seeded once per run, not per lap: a restarted race goes on with the same random sequence.
  plat::seedRandom(7);
  lineUp(*race, pony);
  for (auto _ : state) {
    race->update();
    // Inside the timed part, so emptying the layers counts towards the frame. Anything left in
    // them would carry over to the next one.
    zBuffer->clearAllLayers();
    bool done = race->koniecWyscigu == 1;
    // One finished runner is enough to restart, so the timed frames keep the whole field running.
    // The restart itself is not timed.
    for (const auto& k : race->listaUczestnikow) done = done || k->pathDone == 1;
    if (done) {
      state.PauseTiming();
      lineUp(*race, pony);
      state.ResumeTiming();
    }
  }
  // These globals outlive the function, which the library calls repeatedly; without the clearing,
  // the next call would add a second pony to listaKucykow.
  race->listaUczestnikow.clear();
  listaKucykow.clear();
  wyscigi.reset();
  listaBelek.clear();
  plat::changeDir(dir);
}
BENCHMARK(BM_RaceUpdate)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_TrackQueue40(benchmark::State& state) {
  world();
  // Leaves only the ids made below in the catalogues.
  listaTraw.clear();
  listaDekorow.clear();
  listaRoslin.clear();
  listaPlotkow.clear();
  for (int id = 1; id <= 4; ++id) {
    auto g = std::make_shared<TObrazek>();
    g->id = id;
    g->img = picture(128, 128);
    listaTraw.push_back(g);
  }
  for (int id = 1; id <= 10; ++id) {
    auto d = std::make_shared<TDekor>();
    d->id = id;
    d->img = picture(60, 60);
    listaDekorow.push_back(d);
    auto p = std::make_shared<TRoslina>();
    p->id = id;
    p->typ = id % 2 ? "kwiat" : "drzewo";
    p->img = picture(40, 60);
    listaRoslin.push_back(p);
    auto f = std::make_shared<TPlotek>();
    f->id = id;
    for (auto& o : f->obr) o = picture(45, 30);
    listaPlotkow.push_back(f);
  }
  auto kind = std::make_shared<TPlotekZbelka>();
  kind->id = 1;
  kind->typ = "belka1";
  kind->slupek = picture(10, 36);
  kind->belka = picture(8, 60);
  listaBelek = {kind};
  auto race = std::make_shared<TWyscigi>();
  wyscigi = race;
  race->szerokosc = race->wysokosc = 40;
  // Cells count from 1, and the value stays within the four grass ids: c=1, r=1 gives 3, and c=1,
  // r=3 gives 1.
  for (int c = 1; c <= 40; ++c)
    for (int r = 1; r <= 40; ++r) race->trawa[c][r] = 1 + (c + r) % 4;
  plat::seedRandom(5);
  // 5020, which keeps positions at least 100 short of 40 x 128 = 5120.
  const int far = 40 * 128 - 100;
  for (int i = 0; i < 500; ++i) {
    const int id = plat::randInt(1, 10), x = plat::randInt(50, far), y = plat::randInt(50, far);
    // Splits the 500 into 167 decorations, 167 plants and 166 fences.
    if (i % 3 == 0)
      race->dodajDekor(id, x, y);
    else if (i % 3 == 1)
      race->dodajRosline(id, x, y, 0);
    else
      race->dodajPlotek(id, plat::randInt(0, 7), x, y);
  }
  for (int i = 0; i < 60; ++i)
    race->dodajPlotekZBelka(1, plat::randInt(50, far), plat::randInt(50, far), 1 + i % 4);
  race->ox = race->oy = 15;
  long allocs = 0, frames = 0;
  for (auto _ : state) {
    // The difference covers queueing and sorting alone; clearing the layers falls outside both the
    // count and the time.
    const long before = g_allocs;
    race->rysujFarme();
    zBuffer->sortAllLayers();
    allocs += g_allocs - before;
    ++frames;
    state.PauseTiming();
    zBuffer->clearAllLayers();
    state.ResumeTiming();
  }
  // The mean over the timed frames, or 0 if none ran, which avoids dividing by zero.
  state.counters["allocs/frame"] = frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0;
  wyscigi.reset();
  listaBelek.clear();
}
BENCHMARK(BM_TrackQueue40)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
