// A farm saved by an earlier build, read back on the shipped catalogues: its small stable,
// shower and water tap draw every picture where that build drew it (the shower's and the
// tap's pictures may only grow to the right, from the same corner), and a click where the
// trough, a bed, the shower or the tap stood still finds it.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "economy/katalog.h"
#include "economy/obiekt.h"
#include "economy/stajnia.h"
#include "farm/catalogues/catalogue_lists.h"
#include "farm/farma.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/tsc/tsc_file.h"
#include "foundation/zbuffer/zbuffer.h"
#include "platform/image.h"
#include "profiles/save_blocks.h"
#include "world/world_time.h"

namespace saved_layout_test {

namespace {

// The farm group as the earlier build wrote it: one small stable, a shower and a water tap.
constexpr const char* kSave =
    "Profile{\nFarma{\n"
    "Stajnie{\nIlosc=1.00000000\nS1=\"1 270 300\"\n}\n"
    "Specjalne{\nIlosc=2.00000000\nS1=\"1 500 300 1 100 0 0 0\"\n"
    "S2=\"10 700 450 1 100 0 0 0\"\n}\n"
    "}\n}\n";

// A queued picture's rectangle on the map.
struct Rect {
  int x, y, w, h;
};

class SavedLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    game = std::make_unique<InGameFolder>(GAME_BUILD_DIR);
    ASSERT_TRUE(game->entered);
    keptClock = WorldTime;
    keptQueue = zBuffer;
    keptMouse = mouse;
    WorldTime = std::make_shared<TWorldTime>();
    zBuffer = std::make_shared<TZBuffer>();
    zBuffer->setup(7);
    mouse = std::make_shared<TKucykiMouse>();
    testing::internal::CaptureStdout();
    ASSERT_EQ(farma->reloadElements(), 0);
    auto file = CreateTSCFile();
    file->loadFromText(kSave);
    LoadState s(saveio::Reader(file, "Ann.prof"));
    wczytajFarme(s);
    testing::internal::GetCapturedStdout();
    farma->ox = farma->oy = farma->osx = farma->osy = 0;
  }
  void TearDown() override {
    WorldTime = keptClock;
    zBuffer = keptQueue;
    mouse = keptMouse;
    game.reset();
  }
  // Every picture the farm queues, with its rectangle.
  std::vector<std::pair<const plat::Image*, Rect>> drawn() const {
    farma->rysujFarme(1);
    std::vector<std::pair<const plat::Image*, Rect>> out;
    for (const auto& layer : zBuffer->layers) {
      if (!layer) continue;
      for (const auto& it : *layer)
        if (it.img)
          out.push_back({it.img.get(),
                         {it.x - int(it.img->handleX()), it.y - int(it.img->handleY()),
                          it.img->width(), it.img->height()}});
      layer->clear();
    }
    return out;
  }
  static void pointAt(int x, int y) { mouse->x = x, mouse->y = y; }

  std::unique_ptr<InGameFolder> game;
  std::shared_ptr<TWorldTime> keptClock;
  std::shared_ptr<TZBuffer> keptQueue;
  std::shared_ptr<TKucykiMouse> keptMouse;
};

TEST_F(SavedLayout, EveryPictureStandsWhereTheEarlierBuildDrewIt) {
  const auto wall = [](int id) { return TKonstrukcja::getByID(id)->img.get(); };
  const auto floor = [](int id) { return TObrazek::getImgByID(listaPodlog, id).get(); };
  const auto scenery = [](int id) { return TObrazek::getImgByID(listaScenerii, id).get(); };
  struct Row {
    const char* what;
    const plat::Image* img;
    Rect at;
    // The picture may be wider than it was, never narrower, from the same corner.
    bool grows;
  } rows[] = {
      {"back wall", wall(1), {180, 160, 180, 90}, false},
      {"left wall", wall(2), {180, 180, 30, 120}, false},
      {"right wall", wall(3), {330, 180, 30, 120}, false},
      {"trough", wall(5), {204, 252, 72, 32}, false},
      {"stable floor", floor(1), {180, 200, 180, 100}, false},
      {"back bed", floor(3), {280, 230, 45, 30}, false},
      {"front bed", floor(3), {280, 264, 45, 30}, false},
      {"shower", scenery(1), {506, 305, 88, 96}, true},
      {"shower pad", floor(5), {500, 365, 100, 40}, false},
      {"water tap", scenery(16), {699, 447, 32, 48}, true},
      {"tap pad", floor(11), {700, 465, 30, 30}, true},
  };
  auto pictures = drawn();
  EXPECT_EQ(pictures.size(), std::size(rows));
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    ASSERT_TRUE(r.img);
    bool found = false;
    for (auto it = pictures.begin(); it != pictures.end() && !found; ++it) {
      const Rect& p = it->second;
      if (it->first != r.img || p.x != r.at.x || p.y != r.at.y || p.h != r.at.h) continue;
      if (r.grows ? p.w < r.at.w : p.w != r.at.w) continue;
      found = true;
      pictures.erase(it);
    }
    EXPECT_TRUE(found) << "no picture at (" << r.at.x << ", " << r.at.y << ")";
  }
}

TEST_F(SavedLayout, AClickWhereAnObjectStoodFindsIt) {
  std::shared_ptr<TObiekt> trough;
  for (const auto& o : farma->konstrukcje)
    if (TKonstrukcja::getByID(o->id)->typ == "KORYTO") trough = o;
  ASSERT_TRUE(trough);
  ASSERT_EQ(farma->specjale.size(), 2u);
  const auto shower = farma->specjale.front(), tap = farma->specjale.back();
  ASSERT_EQ(farma->stajnie.size(), 1u);
  const auto stable = farma->stajnie.front();
  struct Case {
    const char* what;
    int x, y;
    bool hits;
  };
  // The trough's middle and its edges just inside and outside the area a click takes.
  for (const Case& c : {Case{"the trough's middle", 240, 268, true},
                        Case{"the trough's left end", 206, 268, true},
                        Case{"left of the trough", 205, 268, false},
                        Case{"the trough's top", 240, 259, true},
                        Case{"over the trough, on the back wall", 240, 258, false}}) {
    SCOPED_TRACE(c.what);
    pointAt(c.x, c.y);
    EXPECT_EQ(farma->wskazaneKoryto() == trough, c.hits);
  }
  for (const Case& c : {Case{"the back bed", 302, 245, true}, Case{"the front bed", 302, 279, true},
                        Case{"left of the beds", 280, 245, false}}) {
    SCOPED_TRACE(c.what);
    pointAt(c.x, c.y);
    const auto bed = farma->wskazaneLeze();
    EXPECT_EQ(bed && bed->wskaznik == stable, c.hits);
  }
  pointAt(550, 353);
  EXPECT_EQ(farma->wskazanySpecial(), shower);
  pointAt(715, 471);
  EXPECT_EQ(farma->wskazanySpecial(), tap);
}

}  // namespace

}  // namespace saved_layout_test
