// The tutorial farm in the real game, with the memory settings of the game's own entry:
// start-up on the starter data with a fresh home (a first game is the tutorial), New game,
// the creator left as it is, then the farm loop's own frames, unpaced, with the clock
// stepped 16 ms a frame. After a settling stretch on the farm the closing tip of a lesson
// opens with its fireworks and stays half a minute (a player reading it), then the farm runs
// on and the game releases the free memory it keeps; then the same once more.
// Reports the resident size and the heap in use on the farm before the show, at the show's
// peak and after each, and what the scene and the lists hold. Needs a display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" env LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=null
//     ./bench/tutorial_farm_memory_bench
// TUTORIAL_BENCH_FRAMES sets the frames on the farm after each show (default 12 minutes at
// 60 frames a second). It runs in a child process with a fresh home.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine3d/entity.h"
#include "engine3d/texture.h"
#include "farm/effects/serduszko.h"
#include "farm/effects/woda.h"
#include "farm/farma.h"
#include "farm/swiatelko.h"
#include "foundation/text/floating_text.h"
#include "foundation/zbuffer/zbuffer.h"
#include "game_child.h"
#include "platform/clock.h"
#include "platform/memory.h"
#include "ponies/kucyk.h"
#include "ponies/tworzenie_kuca.h"
#include "shell/strzalka.h"
#include "shell/tutorial.h"
#include "world/world_time.h"

namespace {

using bench::click;
using bench::nameWindowFrame;
using bench::tap;

// Frames on the farm after each show: twelve minutes at 60 frames a second, unless
// TUTORIAL_BENCH_FRAMES says otherwise.
int framesAfter() {
  const char* v = std::getenv("TUTORIAL_BENCH_FRAMES");
  return v ? std::max(600, std::atoi(v)) : 12 * 60 * 60;
}
constexpr int kSettle = 600;
// The tip that closes the first lesson launches fireworks while it is open.
constexpr int kShowTip = 13;
constexpr int kShowFrames = 30 * 60;

struct Sample {
  // Heap in use, free inside the heap, and the free block at its end (what a trim can give
  // back at once).
  double rssMb = 0, heapMb = 0, heapFreeMb = 0, heapTopMb = 0;
  long entities = 0, textures = 0, ponies = 0, wishes = 0, collectables = 0, arrows = 0,
       texts = 0, sparks = 0, queued = 0;
};

struct Result {
  Sample before, after;
  Sample afterSecond;
  // After the game's release of the free memory the allocator keeps.
  double trimmedRssMb = 0, trimmedSecondRssMb = 0;
  int released = 0;
  double peakRssMb = 0, peakHeapMb = 0;
  long peakSparks = 0;
  int minutes = 0;
  int ok = 0;
};

double rssMb() {
  long pages = 0, resident = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

Sample sample() {
  Sample s;
  s.rssMb = rssMb();
  const auto mi = mallinfo2();
  s.heapMb = double(mi.uordblks) / (1 << 20);
  s.heapFreeMb = double(mi.fordblks) / (1 << 20);
  s.heapTopMb = double(mi.keepcost) / (1 << 20);
  s.entities = long(TEntity::entity_list.size());
  s.textures = long(TTexture::tex_list.size());
  s.ponies = long(listaKucykow.size());
  for (const auto& k : listaKucykow) s.wishes += long(k->listaZachcianek.size());
  s.collectables = long(farma->listaKolektorow.size());
  s.arrows = long(listaStrzalek.size());
  s.texts = long(listaLTekstow.size());
  s.sparks = long(listaSwiatelek.size());
  for (const auto& layer : zBuffer->layers)
    if (layer) s.queued += long(layer->size());
  return s;
}

[[noreturn]] void measure(int out) {
  static std::string step;
  static int frames = 0, menuFrames = 0, stage = 0, farmFrames = 0, startMinute = 0;
  static long now = 0;
  static Result r;
  static int outFd = out;
  setStartStepObserver([](const std::string& s) { step = s; });
  modal::frameHook = [] {
    ++frames;
    if (nameWindowFrame()) return;
    if (step == "profileManager.check") {
      if (frames % 3 == 0) tap(32);
      return;
    }
    if (step != "mainMenu.start") return;
    if (now != 0) now += 16;
    if (tworzenie && tworzenie->camera) {
      if (frames % 10 == 1) click(406, 530, true);
      if (frames % 10 == 2) {
        click(406, 530, false);
        tap(13);
      }
      return;
    }
    // The show's tip: held open for its half minute, its peak noted, then Enter.
    static int showFrames = -1;
    if (showFrames >= 0 && tutorial && tutorial->fade > 0) {
      r.peakRssMb = std::max(r.peakRssMb, rssMb());
      r.peakHeapMb = std::max(r.peakHeapMb, double(mallinfo2().uordblks) / (1 << 20));
      r.peakSparks = std::max(r.peakSparks, long(listaSwiatelek.size()));
      if (++showFrames == kShowFrames) {
        tap(13);
        showFrames = -1;
      }
      return;
    }
    // Any other tip over the farm: Enter once it shows.
    if (tutorial && tutorial->fade > 0) {
      if (frames % 10 == 0) tap(13);
      return;
    }
    if (!farma || farma->wPetli != 1) {
      if (++menuFrames == 5) {
        now = plat::millis();
        plat::setClockSource([] { return int(now); });
        click(400, 189, true);
        stage = 1;
      } else if (stage == 1) {
        click(400, 189, false);
        stage = 2;
      }
      return;
    }
    if (farma->fade > 0) return;
    ++farmFrames;
    // Two shows, each followed by frames on the farm and the game's release of freed memory:
    // what the second leaves behind is what the first did, not more.
    const int second = kSettle + framesAfter();
    if (farmFrames == kSettle || farmFrames == second) {
      if (farmFrames == kSettle) {
        r.before = sample();
        startMinute = WorldTime->liczbaMinut();
      } else {
        r.after = sample();
        r.released = plat::releaseFreedMemory() ? 1 : 0;
        r.trimmedRssMb = rssMb();
      }
      showFrames = 0;
      tutorial->start(kShowTip, "FARMA", nullptr, 1);
      return;
    }
    if (farmFrames < second + framesAfter()) return;
    r.afterSecond = sample();
    r.released += plat::releaseFreedMemory() ? 1 : 0;
    r.trimmedSecondRssMb = rssMb();
    r.minutes = WorldTime->liczbaMinut() - startMinute;
    r.ok = 1;
    bench::sendResult(outFd, r);
  };
  bench::runGame();
}

Result inChild() {
  Result r;
  const bool ok = bench::inChild("tutorial-memory-bench", r, [](int out, const std::string&) {
    // The game's printing would fill the report.
    if (!std::freopen("/dev/null", "w", stdout)) std::_Exit(5);
    plat::keepFreedMemory();
    measure(out);
  });
  if (!ok) r.ok = 0;
  return r;
}

void BM_TutorialFarmMemory(benchmark::State& state) {
  Result r;
  for (auto _ : state) {
    r = inChild();
    if (!r.ok) {
      state.SkipWithError("the game did not reach the tutorial farm (no display?)");
      return;
    }
  }
  auto put = [&](const char* name, double before, double after) {
    state.counters[std::string(name) + "_before"] = before;
    state.counters[std::string(name) + "_after"] = after;
  };
  put("rss_mb", r.before.rssMb, r.after.rssMb);
  put("heap_mb", r.before.heapMb, r.after.heapMb);
  put("heap_free_mb", r.before.heapFreeMb, r.after.heapFreeMb);
  put("heap_top_mb", r.before.heapTopMb, r.after.heapTopMb);
  state.counters["rss_mb_peak"] = r.peakRssMb;
  state.counters["rss_mb_released"] = r.trimmedRssMb;
  state.counters["rss_mb_after_second"] = r.afterSecond.rssMb;
  state.counters["heap_mb_after_second"] = r.afterSecond.heapMb;
  state.counters["rss_mb_released_second"] = r.trimmedSecondRssMb;
  state.counters["releases"] = r.released;
  state.counters["heap_mb_peak"] = r.peakHeapMb;
  state.counters["sparks_peak"] = double(r.peakSparks);
  put("entities", double(r.before.entities), double(r.after.entities));
  put("textures", double(r.before.textures), double(r.after.textures));
  put("wishes", double(r.before.wishes), double(r.after.wishes));
  put("collectables", double(r.before.collectables), double(r.after.collectables));
  put("arrows", double(r.before.arrows), double(r.after.arrows));
  put("texts", double(r.before.texts), double(r.after.texts));
  put("queued", double(r.before.queued), double(r.after.queued));
  state.counters["game_minutes"] = r.minutes;
}
BENCHMARK(BM_TutorialFarmMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
