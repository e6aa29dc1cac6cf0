// The wedding party on a 35 x 35-tile ground with 5 ponies, 6000 confetti pieces in the air
// and 3 rocket salvos from three launchers: the logic of one party frame (programme and
// world step, the effects, the ground queued and layer 2 sorted), without drawing. Goal: a
// median under 2 ms. The frame reports its 99th percentile too. The clock moves 1/60 s a
// frame, as in the game, over the 5 s in which the salvos fly and burst and the confetti
// falls; a faster real clock would age the smoke by the machine's speed instead.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "economy/katalog.h"
#include "economy/obiekt.h"
#include "farm/effects/dym.h"
#include "farm/efekty.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/zbuffer/zbuffer.h"
#include "game_folder.h"
#include "park/atrakcja.h"
#include "park/wesele.h"
#include "platform/clock.h"
#include "platform/fs.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/memory.h"
#include "platform/pending_draws.h"
#include "platform/pixmap.h"
#include "platform/random.h"
#include "pony_meshes.h"
#include "ponies/kucyk.h"
#include "world/world_time.h"

namespace {

constexpr int kTiles = 35;

// The game keeps freed memory for reuse from its start; so does this program.
const bool kGameMemory = (plat::keepFreedMemory(), true);

struct Party {
  std::shared_ptr<TWesele> w = std::make_shared<TWesele>();
  int frames = 0;

  static int& now() {
    static int ms = 0;
    return ms;
  }

  // Meshes only with a window open.
  explicit Party(bool meshes = false) {
    now() = 1000;
    plat::setClockSource([] { return now(); });
    WorldTime = std::make_shared<TWorldTime>();
    WorldTime->licznikCzasu = 1;
    WorldTime->g = 16;
    delta = 1;
    farma = std::make_shared<TFarma>();
    zBuffer = std::make_shared<TZBuffer>();
    zBuffer->setup(7);
    wesele = w;
    // Launchers belong to the map: a party before this one leaves its own behind.
    TRakieta::listaWyrzutni.clear();
    listaKucykow.clear();
    plat::seedRandom(49);
    auto grass = std::make_shared<TObrazek>();
    grass->id = 1;
    // Opaque, as the game's grass is.
    plat::Pixmap turf(128, 128, plat::PixFormat::RGBA8888);
    for (int y = 0; y < 128; ++y)
      for (int x = 0; x < 128; ++x) turf.writePixel(x, y, 0xFF3C8C28u);
    grass->img = plat::loadImage(turf, 0);
    listaTraw = {grass};
    auto tree = std::make_shared<TRoslina>();
    tree->id = 1;
    tree->typ = "drzewo";
    tree->img = plat::loadImage(plat::Pixmap(48, 64, plat::PixFormat::RGBA8888), 0);
    listaRoslin = {tree};
    w->szerokosc = w->wysokosc = kTiles;
    for (int c = 1; c <= kTiles; ++c)
      for (int r = 1; r <= kTiles; ++r) w->trawa[c][r] = 1;
    for (int i = 0; i < 200; ++i)
      w->dodajRosline(1, plat::randInt(50, kTiles * 128 - 50), plat::randInt(50, kTiles * 128 - 50),
                      0);
    w->atrakcje = std::make_shared<TWesele::AtrakcjeList>();
    for (const char* typ : {"MUZYKA", "FIREWORKS", "ZARCIE", "LUZIK"}) {
      auto a = std::make_shared<TAtrakcja>();
      a->typ = typ;
      a->w = 200;
      a->h = 100;
      a->lista = std::make_shared<std::list<std::shared_ptr<TKucyk>>>();
      w->atrakcje->push_back(a);
    }
    for (int i = 0; i < 5; ++i) {
      auto k = std::make_shared<TKucyk>();
      k->lokalizacja = "WESELE";
      k->akcja = k->akcja2 = "noaction";
      k->x = static_cast<float>(-600 + 250 * i);
      k->z = 0;
      k->dX = static_cast<int>(k->x);
      if (meshes) k->zmienModele(i % 5, i % 5, i % 4);
      k->makeScreenCoords();
      listaKucykow.push_back(k);
      w->Kucyki.push_back(k);
    }
    w->mlodyKucyk1 = w->Kucyki.front();
    w->mlodyKucyk2 = *std::next(w->Kucyki.begin());
    w->kucyk = w->mlodyKucyk1;
    w->akcja = "GRAMY";
    w->wybranaMuzyka = 3;
    for (auto [x, y] : {std::pair{100, 200}, {300, 200}, {500, 220}}) w->dodajWyrzutnie(x, y);
    for (int i = 0; i < 3; ++i) w->rakieta();
    for (int i = 0; i < 3; ++i) w->konfetti();
  }
  ~Party() {
    wyczyscEfekty();
    for (const auto& k : w->Kucyki) k->usunModel();
    w->Kucyki.clear();
    w->kucyk.reset();
    w->mlodyKucyk1.reset();
    w->mlodyKucyk2.reset();
    wesele.reset();
    TRakieta::listaWyrzutni.clear();
    listaKucykow.clear();
    listaTraw.clear();
    listaRoslin.clear();
    zBuffer.reset();
    farma.reset();
    WorldTime.reset();
    plat::setClockSource({});
  }

  // The programme and world step and the effects.
  void step() {
    now() = 1000 + ++frames * 50 / 3;
    w->update();
    TKonfetti::updateAll();
    TRakieta::updateAll("WESELE");
    TFireWork::updateAll();
    TSerduszko::updateAll();
  }

  void frame() {
    step();
    w->rysujFarme();
    zBuffer->sortLayer(2);
    zBuffer->clearAllLayers();
  }
};

void BM_PartyFrameLogic(benchmark::State& state) {
  Party p;
  std::vector<double> ms;
  std::size_t confetti = 0, smoke = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    p.frame();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                     .count());
    confetti = std::max(confetti, listaKonfetti.size());
    smoke = std::max(smoke, listaDymkow.size());
  }
  std::sort(ms.begin(), ms.end());
  if (!ms.empty()) state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
  state.counters["confetti_peak"] = static_cast<double>(confetti);
  state.counters["smoke_peak"] = static_cast<double>(smoke);
}
BENCHMARK(BM_PartyFrameLogic)->Unit(benchmark::kMicrosecond)->Iterations(300)->Repetitions(5);

// The whole party frame as its loop runs it: the step above, then the picture with the
// ponies' meshes, the ground and every effect drawn, waited for until it is done. Needs a
// display (run under Xvfb, LP_NUM_THREADS=8 for llvmpipe) and the game folder's particle
// pictures. Goal: within 33 ms. The 90th percentile and the frames over 33 ms show the
// two seconds in which the rockets' smoke peaks. PARTY_BENCH_SHOTS=FOLDER writes frames 40
// (the smoke), 110 (the first bursts) and 170 (sparks and smoke) there as PNG, untimed, to
// hold two builds' pictures side by side.
void BM_PartyWholeFrame(benchmark::State& state) {
  std::string before;
  if (!bench::drawInGameFolder(state, openPonyWindow, before)) return;
  TDym::setup();
  TKonfetti::setup();
  TRakieta::setup();
  {
    Party p(true);
    farma->setup3d();
    p.w->setup3d();
    std::vector<double> ms;
    const char* shots = std::getenv("PARTY_BENCH_SHOTS");
    const auto batches = plat::batchesDrawn();
    for (auto _ : state) {
      const auto t0 = std::chrono::steady_clock::now();
      p.step();
      p.w->rysuj(1);
      zBuffer->clearAllLayers();
      benchmark::DoNotOptimize(plat::grabPixmap(0, 0, 1, 1));
      ms.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
              .count());
      if (shots && (p.frames == 40 || p.frames == 110 || p.frames == 170))
        bench::saveShot(shots, "party", p.frames);
    }
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) {
      state.counters["median_ms"] = ms[ms.size() / 2];
      state.counters["p90_ms"] = ms[ms.size() * 9 / 10];
      state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
      state.counters["over_33ms"] = double(ms.end() - std::upper_bound(ms.begin(), ms.end(), 33.0));
      // Runs of pictures handed to OpenGL a frame.
      state.counters["batches"] = double(plat::batchesDrawn() - batches) / double(ms.size());
    }
  }
  c3d.reset();
  plat::changeDir(before);
}
BENCHMARK(BM_PartyWholeFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(300);

}  // namespace
