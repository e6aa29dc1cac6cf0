// The building tool's frame in removal mode on the largest farm (35 x 35 tiles) with 300
// placed objects of the seven kinds it can pick, ten catalogue records of each: every
// frame walks all of them. Goal: a median of at most 0.3 ms.
#include <benchmark/benchmark.h>

#include "economy/katalog.h"
#include "economy/konstrukt.h"
#include "economy/obiekt.h"
#include "economy/plotek.h"
#include "economy/stajnia.h"
#include "farm/farma.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/random.h"

namespace {

std::shared_ptr<plat::Image> picture(int w, int h) {
  return plat::loadImage(plat::Pixmap(w, h, plat::PixFormat::RGBA8888), 0);
}

// Picture sizes run from 41 x 31 to 50 x 40 over ids 1 to 10, while hx and hy stay at 20 and 30
// whatever the size.
template <class Rec>
std::shared_ptr<Rec> pictured(int id, const char* typ = "") {
  auto r = std::make_shared<Rec>();
  r->id = id;
  r->typ = typ;
  r->img = picture(40 + id, 30 + id);
  r->hx = 20;
  r->hy = 30;
  return r;
}

// Empties the global lists before filling them: the benchmark is repeated, and each run would
// otherwise add ten more records with the same ids.
void catalogues() {
  listaRoslin.clear();
  listaDekorow.clear();
  listaPodlog.clear();
  listaPlotkow.clear();
  listaSpecjalnych.clear();
  listaChodnikow.clear();
  listaStajni.clear();
  for (int id = 1; id <= 10; ++id) {
    listaRoslin.push_back(pictured<TRoslina>(id, "drzewo"));
    listaDekorow.push_back(pictured<TDekor>(id));
    listaPodlog.push_back(pictured<TObrazek>(id, id % 2 ? "leze" : "podloga"));
    listaChodnikow.push_back(pictured<TChodnik>(id));
    // A fence keeps its pictures in obr, one for each entry, so it is built by hand instead of
    // through pictured.
    auto fence = std::make_shared<TPlotek>();
    fence->id = id;
    for (auto& o : fence->obr) o = picture(45, 30);
    listaPlotkow.push_back(fence);
    auto e = std::make_shared<TSpecjalny>();
    e->id = id;
    e->szerokosc = e->wysokosc = 60;
    listaSpecjalnych.push_back(e);
    auto s = std::make_shared<TStajnia>();
    s->id = id;
    s->szerokosc = s->wysokosc = 300;
    listaStajni.push_back(s);
  }
}

void BM_RemovalFrame300(benchmark::State& state) {
  catalogues();
  farma = std::make_shared<TFarma>();
  farma->szerokosc = farma->wysokosc = 35;
  mouse = std::make_shared<TKucykiMouse>();
  plat::seedRandom(11);
  // The index i % 7 picks from this array, so the first six lists get 43 objects each and stajnie,
  // the last, gets 42.
  TFarma::ObjList* lists[] = {&farma->rosliny,  &farma->dekory,   &farma->podlogi,
                              &farma->plotki,   &farma->specjale, &farma->chodniki,
                              &farma->stajnie};
  const int far = 35 * 128 - 100;
  for (int i = 0; i < 300; ++i) {
    auto o = std::make_shared<TObiekt>(plat::randInt(1, 10), plat::randInt(50, far),
                                       plat::randInt(50, far));
    o->frame = plat::randInt(0, 7);
    lists[i % 7]->push_back(o);
  }
  // Called once the objects are placed and before the timed loop, so its cost stays out of the
  // frame time.
  farma->sprawdzVA();
  farma->ox = farma->oy = 12;
  konstrukt = std::make_shared<TKonstrukt>();
  konstrukt->Kat = 8;
  konstrukt->usuwanie = 1;
  int x = 0;
  for (auto _ : state) {
    // The pointer wanders, so hits and misses both happen.
    mouse->x = 100 + (x = (x + 37) % 600);
    // The step 37 shares no factor with 600, so x takes all 600 values before repeating. The
    // eleventh frame has x = 407, which puts the pointer at 507, 107.
    mouse->y = 100 + x % 400;
    konstrukt->update();
    benchmark::DoNotOptimize(konstrukt->obiekcior);
  }
  // Drops the global objects so that the next repetition starts from new ones; the catalogue
  // records stay until catalogues() clears them.
  konstrukt.reset();
  farma.reset();
  mouse.reset();
}
// Only the aggregates of the nine repetitions are printed, among them the median that the goal
// refers to.
BENCHMARK(BM_RemovalFrame300)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
