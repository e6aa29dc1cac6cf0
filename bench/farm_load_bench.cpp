// A saved farm loaded as the game loads it at start-up: models and body textures included.
//
// First a save is made by the game itself, in a child process with a fresh home: the start-up
// names the first profile "Player", a new game of the starter scenario "singielka.tsc" begins,
// ponies are added on the farm until the farm holds the asked number, each with its own look
// (body colour, tattoo, socks and scarf never the same twice; manes, tails, glasses and hair
// colours in turn), and the game saves. Then each measured run is a new child that starts the
// game on a copy of that per-user folder: the start-up resumes the saved game in its
// "profileManager.check" step (34 and 300 ponies, and 1,000: the most one load makes).
// Reported, per run: the step's wall time, the pony block's share of it, and resident memory
// (the process's peak during the step and its rise over where the step began), in all and
// per pony. Needs a display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" env LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=null
//     ./bench/farm_load_bench
//
// BM_LookChange: one change of the body's look in the pony creator (a new tattoo, socks,
// scarf or body colour, composed, written to the per-user file, uploaded and put on the
// preview), on the same renderer, each look one not composed before.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine3d/entity.h"
#include "engine3d/global.h"
#include "engine3d/texture.h"
#include "game_child.h"
#include "platform/fs.h"
#include "platform/graphics.h"
#include "platform/memory.h"
#include "ponies/kuc.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_manager.h"
#include "ponies/manager_3d.h"
#include "profiles/profile_manager.h"
#include "profiles/save_blocks.h"
#include "shell/main_menu.h"
#include "shell/start.h"
#include "shell/user_folders.h"
#include "window_3d.h"

namespace {

namespace fs = std::filesystem;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

long statusKb(const char* field) {
  std::ifstream in("/proc/self/status");
  const std::string f = field;
  for (std::string line; std::getline(in, line);)
    if (line.rfind(f, 0) == 0) return std::atol(line.c_str() + f.size());
  return 0;
}

double mb(long kb) { return double(kb) / 1024.0; }

// The game's per-user folder under a home made by bench::inChild.
std::string userFolder(const std::string& home) { return home + "/share/Saddlebrook-Lustrine"; }

// Body, tattoo, socks and scarf of pony i: the digits of i * 37 in base 9, so that the first
// 6,561 ponies never share a body texture.
void giveLook(TKucyk& k, int i) {
  int n = (i * 37) % 6561;
  k.aktywnaTexturaBody = n % 9;
  k.aktywnyTatuaz = (n /= 9) % 9;
  k.aktywneSkarpety = (n /= 9) % 9;
  k.aktywnaChusta = (n / 9) % 9;
  k.aktywneWlosy = i % 5;
  k.aktywnyOgon = (i / 5) % 5;
  k.aktywneOkulary = i % 4;
  k.aktywnaTexturaWlosow = (i / 3) % 9;
  k.aktywnaTexturaOgona = (i / 7) % 9;
}

struct Made {
  int ok = 0;
  int ponies = 0;
};

// In a child: the game from a fresh home to its main menu, then a new game with `ponies`
// ponies saved, and the per-user folder copied to `keep`.
[[noreturn]] void makeSave(int out, int ponies, const std::string& home, const std::string& keep) {
  static std::string step;
  static int frames = 0;
  static int outFd, wanted;
  static std::string homeDir, keepDir;
  outFd = out;
  wanted = ponies;
  homeDir = home;
  keepDir = keep;
  setStartStepObserver([](const std::string& s) {
    step = s;
    if (s != "mainMenu.start") return;
    Made made;
    auto seed = std::make_shared<TKucyk>();
    seed->imie = "Bramble";
    if (!mainMenu || mainMenu->startNewGame("singielka.tsc", seed) != 0) bench::sendResult(outFd, made);
    for (int i = 0; int(listaKucykow.size()) < wanted; ++i) {
      auto k = kucykManager->dodajKucyka(0.3f, -570 + 60 * (i % 20), -500 + 60 * (i / 20 % 15),
                                         "FARMA");
      k->imie = "Pony " + std::to_string(i + 1);
      k->plec = i % 2;
      k->wiek = 5 + i % 40;
      giveLook(*k, i);
      k->zmienModeleITekstury();
    }
    made.ponies = int(listaKucykow.size());
    auto& profile = profileManager->actProfile;
    if (!profile || profile->SaveProfile("pelny", "") != 0) bench::sendResult(outFd, made);
    std::error_code ec;
    fs::copy(userFolder(homeDir), keepDir, fs::copy_options::recursive, ec);
    made.ok = ec ? 0 : 1;
    bench::sendResult(outFd, made);
  });
  modal::frameHook = [] {
    ++frames;
    if (bench::nameWindowFrame()) return;
    if (step == "profileManager.check" && frames % 3 == 0) bench::tap(32);
  };
  bench::runGame();
}

struct Loaded {
  int ok = 0;
  int ponies = 0, withModels = 0, readWhole = 0;
  double ms = 0, poniesMs = 0;
  double rssStartMb = 0, peakMb = 0, rssEndMb = 0;
  long entities = 0, textures = 0;
};

// In a child: the game started on a copy of `keep`; the result when its menu is reached.
[[noreturn]] void measureLoad(int out, const std::string& home, const std::string& keep) {
  static Loaded r;
  static Clock::time_point start;
  static int outFd;
  outFd = out;
  std::error_code ec;
  fs::create_directories(home + "/share", ec);
  fs::copy(keep, userFolder(home), fs::copy_options::recursive, ec);
  if (ec) bench::sendResult(out, r);
  setStartStepObserver([](const std::string& s) {
    if (s == "profileManager.check") {
      // The pony block timed inside the load.
      auto& steps = saveSteps();
      auto ponies = steps.wczytajKucyki;
      steps.wczytajKucyki = [ponies](LoadState& state) {
        const auto t = Clock::now();
        if (ponies) ponies(state);
        r.poniesMs += msSince(t);
      };
      std::ofstream("/proc/self/clear_refs") << "5";
      r.rssStartMb = mb(statusKb("VmRSS:"));
      start = Clock::now();
    } else if (s == "mainMenu.start") {
      r.ms = msSince(start);
      r.peakMb = mb(statusKb("VmHWM:"));
      r.rssEndMb = mb(statusKb("VmRSS:"));
      for (const auto& k : listaKucykow) {
        ++r.ponies;
        if (k->mesh) ++r.withModels;
      }
      r.entities = long(TEntity::entity_list.size());
      r.textures = long(TTexture::tex_list.size());
      const auto& p = profileManager->actProfile;
      r.readWhole = p && p->bladOdczytu == TProfile::kReadWhole ? 1 : 0;
      r.ok = 1;
      bench::sendResult(outFd, r);
    }
  });
  // A window over the start-up (a load not read whole) is closed at once.
  modal::frameHook = [] {
    static int frames = 0;
    if (bench::nameWindowFrame()) bench::sendResult(outFd, Loaded{});
    if (++frames % 3 == 0) bench::tap(13);
  };
  bench::runGame();
}

// The saved folder of a farm of `ponies`, made once per process and removed at its end.
const std::string& savedFarm(int ponies) {
  static struct Folders {
    std::map<int, std::string> kept;
    std::vector<std::string> made;
    ~Folders() {
      std::error_code ec;
      for (const auto& dir : made) fs::remove_all(dir, ec);
    }
  } folders;
  std::string& keep = folders.kept[ponies];
  if (!keep.empty()) return keep;
  char tmpl[] = "/tmp/farm-load-bench-XXXXXX";
  if (!mkdtemp(tmpl)) return keep;
  folders.made.push_back(tmpl);
  const std::string dir = std::string(tmpl) + "/farm";
  Made made;
  const bool ok = bench::inChild("farm-save-bench", made, [&](int out, const std::string& home) {
    if (!std::freopen("/dev/null", "w", stdout)) std::_Exit(5);
    plat::keepFreedMemory();
    makeSave(out, ponies, home, dir);
  });
  if (ok && made.ok) keep = dir;
  return keep;
}

void BM_LoadSavedFarm(benchmark::State& state) {
  const int ponies = int(state.range(0));
  const std::string& keep = savedFarm(ponies);
  if (keep.empty()) {
    state.SkipWithError("the game did not make the save (no display?)");
    return;
  }
  Loaded r;
  for (auto _ : state) {
    const bool ok = bench::inChild("farm-load-bench", r, [&](int out, const std::string& home) {
      if (!std::freopen("/dev/null", "w", stdout)) std::_Exit(5);
      plat::keepFreedMemory();
      measureLoad(out, home, keep);
    });
    if (!ok || !r.ok) {
      state.SkipWithError("the game did not load the save");
      return;
    }
    state.SetIterationTime(r.ms / 1000.0);
  }
  const double n = std::max(1, r.withModels);
  state.counters["ponies"] = r.ponies;
  state.counters["with_models"] = r.withModels;
  state.counters["read_whole"] = r.readWhole;
  state.counters["load_ms"] = r.ms;
  state.counters["ponies_block_ms"] = r.poniesMs;
  state.counters["ms_per_pony"] = r.ms / n;
  state.counters["rss_start_MB"] = r.rssStartMb;
  state.counters["peak_MB"] = r.peakMb;
  state.counters["rise_MB"] = r.peakMb - r.rssStartMb;
  state.counters["MB_per_pony"] = (r.peakMb - r.rssStartMb) / n;
  state.counters["rss_end_MB"] = r.rssEndMb;
  state.counters["entities"] = double(r.entities);
  state.counters["textures"] = double(r.textures);
}
BENCHMARK(BM_LoadSavedFarm)
    ->Arg(34)
    ->Arg(300)
    ->Arg(1000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// ---- a look change in the creator ----

void BM_LookChange(benchmark::State& state) {
  if (!open3DWindow()) {
    state.SkipWithError("no display");
    return;
  }
  const std::string before = plat::currentDir();
  plat::changeDir(GAME_BUILD_DIR);
  char tmpl[] = "/tmp/look-change-bench-XXXXXX";
  if (!mkdtemp(tmpl)) return;
  myDocsFolder = tmpl;
  plat::createDirs(myDocsFolder + "/data");
  c3d = std::make_shared<T3DManager>();
  c3d->setupFiles();
  c3d->wczytajObiekty3d();
  auto pony = std::make_shared<TKucyk>();
  auto kuc = TKuc::stworzZKucyka(pony);
  // Every step a look not composed before, as the creator applies a new scarf.
  TKucyk look;
  int i = 1;
  for (auto _ : state) {
    giveLook(look, i++);
    kuc->aktywnaTexturaBody = look.aktywnaTexturaBody;
    kuc->aktywnyTatuaz = look.aktywnyTatuaz;
    kuc->aktywneSkarpety = look.aktywneSkarpety;
    kuc->zmienStroj(kuc->body, look.aktywnaChusta, 0, 1);
  }
  kuc.reset();
  TTexture::tex_list.clear();
  c3d.reset();
  fs::remove_all(tmpl);
  plat::changeDir(before);
}
BENCHMARK(BM_LookChange)->Unit(benchmark::kMillisecond);

}  // namespace
