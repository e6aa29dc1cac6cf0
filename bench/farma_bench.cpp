// The walk grid's full rebuild on the largest farm (35 x 35 tiles) with 300 placed
// objects: a mix of kinds with masks of the catalogue's usual sizes, and the worst case
// of 300 decorations whose masks fill all 50 x 50 cells.
#include <benchmark/benchmark.h>

#include "economy/katalog.h"
#include "economy/obiekt.h"
#include "economy/plotek.h"
#include "economy/stajnia.h"
#include "farm/farma.h"
#include "platform/random.h"

namespace {

// Writes only the first w columns and h rows of tab, so w and h must stay within the table; the
// largest used here is 50 x 50.
template <class Rec>
std::shared_ptr<Rec> masked(int id, int w, int h, int code) {
  auto r = std::make_shared<Rec>();
  r->id = id;
  for (int c = 0; c < w; ++c)
    for (int k = 0; k < h; ++k) r->tab[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)] = code;
  r->rx = w;
  r->ry = h;
  // Half the size, negated and truncated toward zero: w = 7 gives -3, w = 50 gives -25.
  r->ox = -w / 2;
  r->oy = -h / 2;
  return r;
}

// The lists are globals shared by both benchmarks, so each run must empty them first, or records
// with the same ids would pile up.
void clearRecords() {
  listaDekorow.clear();
  listaRoslin.clear();
  listaKonstrukcji.clear();
  listaPodlog.clear();
  listaPlam.clear();
  listaSpecjalnych.clear();
  listaPlotkow.clear();
}

// Ten records of each kind; 300 objects spread over the farm at random.
void mixedFarm(TFarma& f) {
  clearRecords();
  // The ids 1 to 10 match the range drawn for the objects below. Decoration masks grow with the
  // id, from 7 x 5 to 16 x 14.
  for (int id = 1; id <= 10; ++id) {
    listaDekorow.push_back(masked<TDekor>(id, 6 + id, 4 + id, 1));
    auto p = std::make_shared<TRoslina>();
    p->id = id;
    // Ids 3, 6 and 9 become "kamien", 1, 4, 7 and 10 "kwiat", the rest "drzewo".
    p->typ = id % 3 == 0 ? "kamien" : (id % 3 == 1 ? "kwiat" : "drzewo");
    listaRoslin.push_back(p);
    listaKonstrukcji.push_back(masked<TKonstrukcja>(id, 10, 6, 1));
    listaPodlog.push_back(masked<TObrazek>(id, 9, 9, 9));
    listaPlam.push_back(masked<TObrazek>(id, 12, 8, 11));
    listaSpecjalnych.push_back(masked<TSpecjalny>(id, 20, 16, id % 2 ? 1 : 8));
    auto fence = std::make_shared<TPlotek>();
    fence->id = id;
    for (auto& dir : fence->tabs) dir[3][3] = 1;
    listaPlotkow.push_back(fence);
  }
  // Seeded on every call, because the library may run the function several times and each run must
  // measure the same farm.
  plat::seedRandom(7);
  const int far = 35 * 128 - 100;
  for (int i = 0; i < 300; ++i) {
    auto o = std::make_shared<TObiekt>(plat::randInt(1, 10), plat::randInt(50, far),
                                       plat::randInt(50, far));
    // 300 is 42 x 7 + 6, so the first six lists get 43 objects each and plotki 42.
    switch (i % 7) {
      case 0: f.dekory.push_back(o); break;
      case 1: f.rosliny.push_back(o); break;
      case 2: f.konstrukcje.push_back(o); break;
      case 3: f.podlogi.push_back(o); break;
      case 4: f.plamy.push_back(o); break;
      case 5: f.specjale.push_back(o); break;
      default:
        // This extra draw comes from the same random sequence, so removing it would move every
        // later object.
        o->frame = plat::randInt(0, 7);
        f.plotki.push_back(o);
        break;
    }
  }
}

void BM_RebuildMixed300(benchmark::State& state) {
  TFarma f;
  f.szerokosc = f.wysokosc = 35;
  mixedFarm(f);
  for (auto _ : state) {
    f.sprawdzVA();
    benchmark::DoNotOptimize(f.VA[150][150]);
  }
  clearRecords();
}
BENCHMARK(BM_RebuildMixed300)->Unit(benchmark::kMillisecond);

void BM_RebuildWorst300(benchmark::State& state) {
  TFarma f;
  f.szerokosc = f.wysokosc = 35;
  clearRecords();
  listaDekorow.push_back(masked<TDekor>(1, 50, 50, 3));
  plat::seedRandom(9);
  for (int i = 0; i < 300; ++i)
    f.dekory.push_back(
        std::make_shared<TObiekt>(1, plat::randInt(0, 35 * 128), plat::randInt(0, 35 * 128)));
  for (auto _ : state) {
    f.sprawdzVA();
    benchmark::DoNotOptimize(f.VA[150][150]);
  }
  clearRecords();
}
BENCHMARK(BM_RebuildWorst300)->Unit(benchmark::kMillisecond);

}  // namespace
