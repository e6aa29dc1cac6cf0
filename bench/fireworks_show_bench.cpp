// A long fireworks show drawn in a real window: a burst of depth 1 at a random screen point
// every 30 frames (the tutorial's closing tip fires one every 500 ms), for a minute of
// frames at 60 a second with the clock stepped 1/60 s a frame, updated and drawn as the
// tutorial's window does (rockets and bursts, then their drawing), each frame cleared,
// flushed, finished and flipped unpaced (the flip is not timed). Reports the sparks alive
// (peak and mean), the frame time (median, 90th percentile, worst) and the memory: the heap
// in use at its peak and the resident size at its peak, each against the same before the
// show. Needs a display:
//   xvfb-run -a -s "-screen 0 800x600x24" env LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=null
//     ./bench/fireworks_show_bench
// FIREWORKS_BENCH_SECONDS sets the show's length (default 60). FIREWORKS_BENCH_SHOTS=FOLDER
// writes frames 45 (the first burst) and 1800 (half a minute in) there as PNG, untimed.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "farm/effects/dym.h"
#include "farm/effects/fajerwerki.h"
#include "farm/effects/rakieta.h"
#include "farm/swiatelko.h"
#include "foundation/gfx/deltatime.h"
#include "game_folder.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/graphics.h"
#include "platform/memory.h"
#include "platform/pending_draws.h"
#include "platform/pixmap.h"
#include "platform/random.h"

namespace {

// The game keeps freed memory for reuse from its start; so does this program.
const bool kGameMemory = (plat::keepFreedMemory(), true);

int showSeconds() {
  const char* v = std::getenv("FIREWORKS_BENCH_SECONDS");
  return v ? std::max(1, std::atoi(v)) : 60;
}

double heapMb() { return double(mallinfo2().uordblks) / (1 << 20); }

// Resident now and at its highest, from the kernel's own count.
void residentMb(double& now, double& peak) {
  now = peak = 0;
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return;
  char line[256];
  while (std::fgets(line, sizeof line, f)) {
    long kb = 0;
    if (std::sscanf(line, "VmRSS: %ld", &kb) == 1) now = double(kb) / 1024;
    if (std::sscanf(line, "VmHWM: %ld", &kb) == 1) peak = double(kb) / 1024;
  }
  std::fclose(f);
}

// Lets the kernel's peak start from here.
void resetResidentPeak() {
  if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
    std::fputs("5", f);
    std::fclose(f);
  }
}

bool openWindow() { return plat::graphicsOpen() || plat::openGraphics(800, 600, 0, 60); }

int g_now = 0;

// One frame of the tutorial's window over a show.
void frame(int n) {
  g_now = 1000 + n * 50 / 3;
  if (n % 30 == 0) {
    const int k = plat::randInt(1, 4);
    const int y = plat::randInt(30, 400);
    const int x = plat::randInt(50, 200);
    if (k == 1 || k == 3)
      TFireWork::wygeneruj(x, y, 1, "NIGDZIE");
    else
      TFireWork::wygeneruj(800 - x, 600 - y, 1, "NIGDZIE");
  }
  plat::cls();
  TRakieta::updateAll("WESELE");
  TFireWork::updateAll();
  TRakieta::drawAll("WESELE");
  TFireWork::drawAll();
  plat::flushDraws();
  // Reading a pixel waits for the renderer to finish the frame.
  plat::grabPixmap(400, 300, 1, 1);
}

void BM_FireworksShow(benchmark::State& state) {
  std::string before;
  if (!bench::drawInGameFolder(state, openWindow, before)) return;
  plat::setFramePacing(false);
  plat::setup2DMatrices(800, 600);
  plat::seedRandom(7);
  plat::setClockSource([] { return g_now; });
  delta = 1;
  TDym::setup();
  if (!TDym::img) {
    state.SkipWithError("the puff picture did not load");
    return;
  }
  const int frames = showSeconds() * 60;
  std::vector<double> ms;
  ms.reserve(std::size_t(frames));
  double sparksSum = 0;
  std::size_t sparksPeak = 0;
  double heapBefore = 0, heapPeak = 0, rssBefore = 0, rssPeak = 0, unused = 0;
  const char* shots = std::getenv("FIREWORKS_BENCH_SHOTS");
  for (auto _ : state) {
    // A few frames with nothing in the air: the window's own first uploads are not the show's.
    for (int n = 0; n < 30; ++n) {
      g_now = 1000 + n;
      plat::cls();
      plat::flip(0);
    }
    TFireWork::destroyAll();
    TSwiatelko::destroyAll();
    plat::releaseFreedMemory();
    heapBefore = heapPeak = heapMb();
    residentMb(rssBefore, unused);
    resetResidentPeak();
    for (int n = 0; n < frames; ++n) {
      const auto t0 = std::chrono::steady_clock::now();
      frame(n);
      const auto t1 = std::chrono::steady_clock::now();
      if (shots && (n == 45 || n == 1800)) bench::saveShot(shots, "burst", n);
      plat::flip(0);
      ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
      sparksPeak = std::max(sparksPeak, listaSwiatelek.size());
      sparksSum += double(listaSwiatelek.size());
      heapPeak = std::max(heapPeak, heapMb());
    }
    residentMb(unused, rssPeak);
  }
  TFireWork::destroyAll();
  TSwiatelko::destroyAll();
  plat::setClockSource({});
  plat::changeDir(before);
  std::sort(ms.begin(), ms.end());
  auto at = [&](double q) {
    return ms[std::min(ms.size() - 1, std::size_t(q * double(ms.size())))];
  };
  state.counters["sparks_peak"] = double(sparksPeak);
  state.counters["sparks_mean"] = sparksSum / double(frames);
  state.counters["frame_ms_median"] = at(0.5);
  state.counters["frame_ms_p90"] = at(0.9);
  state.counters["frame_ms_worst"] = ms.back();
  state.counters["heap_mb_before"] = heapBefore;
  state.counters["heap_mb_peak"] = heapPeak;
  state.counters["rss_mb_before"] = rssBefore;
  state.counters["rss_mb_peak"] = rssPeak;
}
BENCHMARK(BM_FireworksShow)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
