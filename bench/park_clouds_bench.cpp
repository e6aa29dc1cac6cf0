// The park entered after 10 and 100 cloudy days away, each turn about with the park
// entered after none: each day the clock clouds the park over at ten o'clock while the
// player is on the farm (density 4: 17 clouds a front, 240 minutes each), and the player
// walks in at nine the next morning. Reported: the median of the visit's first 60 frames
// (and of its first 300, with their 90th percentile; the park's own loop, unpaced, each
// frame waited for until its picture is done, the clock standing), the clouds in the
// park's list before and after the visit, and the bytes of the saved cloud block written
// before it. Needs a display and the game folder's cloud pictures:
//   xvfb-run -a -s "-screen 0 800x600x24" env LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=8
//     ALSOFT_DRIVERS=null ./bench/park_clouds_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "farm/chmura.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/places/places.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/windows/modal_loop.h"
#include "game_folder.h"
#include "paired.h"
#include "park/park.h"
#include "park_world.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "profiles/profile.h"
#include "profiles/save_blocks.h"
#include "window_3d.h"
#include "world/gazeta.h"
#include "world/world_time.h"

namespace {

constexpr int kTiles = 20;
// Each frame steps the clouds as a frame of the game at 60 frames a second does (delta 1),
// so the sky plays out over the same frames on any machine: a backlog's clouds fade in
// over 250 frames and out over the next 250.
constexpr int kFrames = 300;

// The clock stands through the measured frames, so no hour's check opens a window.
class StandingClock : public TWorldTime {
 public:
  int update(const std::string&) override { return 0; }
};

struct AwayPark {
  explicit AwayPark(int cloudyDays) {
    plat::Pixmap turf(128, 128, plat::PixFormat::RGBA8888);
    for (int y = 0; y < 128; ++y)
      for (int x = 0; x < 128; ++x) turf.writePixel(x, y, 0xFF3C8C28u);
    bench::makeParkWorld(kTiles, std::make_shared<StandingClock>(), plat::loadImage(turf, 0));
    p = park;
    mouse = std::make_shared<TKucykiMouse>();
    gazeta = std::make_shared<TGazeta>();
    gazeta->gestoscChmur = 4;
    gazeta->czasChmur = 240;
    plat::seedRandom(53);
    // The player's pony keeps the park open.
    auto k = std::make_shared<TKucyk>();
    k->lokalizacja = "PARK";
    k->akcja = k->akcja2 = "noaction";
    k->Cechy.fill(80);
    k->czasKucyka = 1 << 30;
    k->makeScreenCoords();
    listaKucykow.push_back(k);

    places::enter("FARMA");
    for (int day = 1; day <= cloudyDays; ++day) {
      at(day, 10);
      p->zachmurzenie();
    }
    at(cloudyDays + 1, 9);
  }
  // Day n of the game (from 1) at the hour.
  static void at(int n, int hour) {
    const int d = n - 1;
    WorldTime->ustawDate(1 + d % TWorldTime::kDays, 1 + d / TWorldTime::kDays % 12,
                         1 + d / (12 * TWorldTime::kDays), hour, 0);
  }
  ~AwayPark() {
    gazeta.reset();
    mouse.reset();
    bench::clearParkWorld();
  }

  std::shared_ptr<TPark> p;

  // The first frames of a visit, in milliseconds each.
  std::vector<double> visit() {
    std::vector<double> ms;
    auto last = std::chrono::steady_clock::now();
    int frames = 0;
    modal::frameHook = [&] {
      benchmark::DoNotOptimize(plat::grabPixmap(0, 0, 1, 1));
      const auto now = std::chrono::steady_clock::now();
      if (frames++ > 0) ms.push_back(std::chrono::duration<double, std::milli>(now - last).count());
      last = now;
      if (frames > kFrames) {
        p->fade = 1;
        p->dFade = 1;
        p->celPoFade = 514;
      }
    };
    p->start(nullptr);
    modal::frameHook = nullptr;
    return ms;
  }

  // Bytes of the saved game's cloud block.
  double savedBlock() {
    TProfile profile;
    SaveState s{saveio::Writer(CreateTSCFile()), profile};
    s.out.group("", "Profile");
    defaultSaveSteps().zapiszChmury(s);
    const std::string path = std::filesystem::temp_directory_path() / "park_clouds_bench.tsc";
    SaveTSCFile(s.out.file(), path);
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    std::filesystem::remove(path, ec);
    return ec ? -1 : static_cast<double>(size);
  }
};

// One visit's figures.
struct Visit {
  double first60 = 0, first300 = 0, p90 = 0;  // milliseconds a frame
  double before = 0, after = 0;               // clouds in the park's list
  double saved = 0;                           // bytes of the cloud block
};

Visit visitAfter(int cloudyDays) {
  AwayPark away(cloudyDays);
  Visit v;
  v.before = static_cast<double>(park->listaChmur.size());
  v.saved = away.savedBlock();
  auto ms = away.visit();
  v.first60 = bench::median({ms.begin(), ms.begin() + std::min<std::size_t>(60, ms.size())});
  v.first300 = bench::median(ms);
  std::sort(ms.begin(), ms.end());
  v.p90 = ms.empty() ? 0 : ms[ms.size() * 9 / 10];
  v.after = static_cast<double>(park->listaChmur.size());
  return v;
}

// The park after `days` cloudy days against the park after none, turn about; `ratio` is
// the first 60 frames' median of the one over the other's.
void BM_ParkEnteredAfterCloudyDays(benchmark::State& state) {
  std::string before;
  if (!bench::drawInGameFolder(state, open3DWindow, before)) return;
  plat::setFramePacing(false);
  TChmura::setup();
  const int days = static_cast<int>(state.range(0));
  std::vector<double> first300, p90, first300None;
  Visit last, lastNone;
  bench::paired(
      state, "away",
      [&] {
        last = visitAfter(days);
        first300.push_back(last.first300);
        p90.push_back(last.p90);
        return last.first60 / 1e3;
      },
      "none",
      [&] {
        lastNone = visitAfter(0);
        first300None.push_back(lastNone.first300);
        return lastNone.first60 / 1e3;
      },
      "_first60_ms");
  state.counters["away_first300_ms"] = bench::median(first300);
  state.counters["away_first300_p90_ms"] = bench::median(p90);
  state.counters["none_first300_ms"] = bench::median(first300None);
  state.counters["clouds_before"] = last.before;
  state.counters["clouds_after"] = last.after;
  state.counters["saved_bytes"] = last.saved;
  state.counters["none_saved_bytes"] = lastNone.saved;
  for (auto& i : TChmura::img) i.reset();
  plat::changeDir(before);
}
BENCHMARK(BM_ParkEnteredAfterCloudyDays)
    ->ArgName("days")
    ->Arg(10)
    ->Arg(100)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace
