// The shipped wedding grounds: each loads with every key present, has one attraction of
// each kind, and its couple, guests and attraction slots stand on open ground that the
// couple's entry points reach.
#include <gtest/gtest.h>

#include <cmath>
#include <queue>
#include <sstream>

#include "economy/katalog.h"
#include "farm/catalogues/catalogue_lists.h"
#include "farm/effects/rakieta.h"
#include "park/atrakcja.h"
#include "park/wesele.h"
#include "platform/image.h"
#include "world/world_time.h"

namespace {

struct Size {
  int w, h;
};

class ShippedWeddingGrounds : public ::testing::Test {
 protected:
  void SetUp() override {
    game = std::make_unique<InGameFolder>(GAME_BUILD_DIR);
    ASSERT_TRUE(game->entered);
    testing::internal::CaptureStdout();
    ASSERT_EQ(farma->reloadElements(), 0);
    testing::internal::GetCapturedStdout();
    WorldTime = std::make_shared<TWorldTime>();
  }
  void TearDown() override {
    TRakieta::listaWyrzutni.clear();
    WorldTime.reset();
    game.reset();
  }
  std::string load(TWesele& w, int place, int food, int music) {
    w.wybraneJedzenie = food;
    w.wybranaMuzyka = music;
    testing::internal::CaptureStdout();
    w.loadmap(TWesele::plikMapy(place));
    return testing::internal::GetCapturedStdout();
  }
  std::unique_ptr<InGameFolder> game;
};

bool walkable(const TWesele& w, int cx, int cy) {
  if (cx < 1 || cy < 1 || cx > 300 || cy > 300) return false;
  const int v = w.VA[std::size_t(cx)][std::size_t(cy)];
  return v == 0 || v == -8 || v == -9 || v == 156;
}

// Cells reachable from a cell, moving to the eight neighbours.
std::vector<std::vector<bool>> reach(const TWesele& w, int cx, int cy) {
  std::vector<std::vector<bool>> seen(306, std::vector<bool>(306, false));
  std::queue<std::pair<int, int>> q;
  if (walkable(w, cx, cy)) {
    seen[std::size_t(cx)][std::size_t(cy)] = true;
    q.push({cx, cy});
  }
  while (!q.empty()) {
    auto [x, y] = q.front();
    q.pop();
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        const int nx = x + dx, ny = y + dy;
        if (!walkable(w, nx, ny) || seen[std::size_t(nx)][std::size_t(ny)]) continue;
        seen[std::size_t(nx)][std::size_t(ny)] = true;
        q.push({nx, ny});
      }
  }
  return seen;
}

// The map point (view at 0) of a scene point.
std::pair<int, int> mapPoint(float x, float z) {
  return {static_cast<int>(x + 1000) * 800 / 2000,
          600 - static_cast<int>(z + 1450) * 600 / 2900};
}

TEST_F(ShippedWeddingGrounds, LoadWithEveryKeyAndTheirPartsOnOpenReachableGround) {
  const Size sizes[] = {{10, 8}, {12, 8}, {10, 10}};
  for (int place = 1; place <= 3; ++place) {
    SCOPED_TRACE("place " + std::to_string(place));
    TWesele w;
    const std::string out = load(w, place, 2, 1);
    EXPECT_EQ(out.find("does not exist"), std::string::npos) << out;
    EXPECT_EQ(out.find(" holds "), std::string::npos) << "no short line: " << out;
    EXPECT_EQ(w.szerokosc, sizes[place - 1].w);
    EXPECT_EQ(w.wysokosc, sizes[place - 1].h);
    EXPECT_TRUE(w.sprzet) << "the equipment picture";
    for (int c = 1; c <= w.szerokosc; ++c)
      for (int r = 1; r <= w.wysokosc; ++r) EXPECT_GE(w.trawa[std::size_t(c)][std::size_t(r)], 1);
    for (const char* kind : {"MUZYKA", "FIREWORKS", "ZARCIE", "LUZIK"})
      EXPECT_TRUE(TAtrakcja::getByType(w.atrakcje.get(), kind)) << kind;
    EXPECT_EQ(w.atrakcje->size(), 4u);
    EXPECT_GE(TRakieta::listaWyrzutni.size(), 2u);
    EXPECT_LE(TRakieta::listaWyrzutni.size(), 3u);
    for (const auto& b : TRakieta::listaWyrzutni) {
      EXPECT_GE(b->x, 15);
      EXPECT_LT(b->y / 15 + 4, w.wysokosc * 128 / 15 - 1) << "inside the border";
    }
    EXPECT_FALSE(w.plamy.empty());
    EXPECT_FALSE(w.rosliny.empty());
    EXPECT_FALSE(w.dekory.empty());
    EXPECT_FALSE(w.chodniki.empty());
    EXPECT_FALSE(w.plotki.empty());

    // The couple come in from the corner and walk to their start points.
    const auto seen = reach(w, 140 / 15, 135 / 15);
    const auto ok = [&](int x, int y) { return seen[std::size_t(x / 15)][std::size_t(y / 15)]; };
    EXPECT_TRUE(ok(140, 135));
    EXPECT_TRUE(ok(80, 166));
    EXPECT_TRUE(ok(w.punktStartowyX1, w.punktStartowyY1));
    EXPECT_TRUE(ok(w.punktStartowyX2, w.punktStartowyY2));
    // Guests on the arc, at most five ponies at the party.
    for (int i = 0; i < 3; ++i) {
      const float a = static_cast<float>(w.katStartowy + i * (120 / 5)) * 3.14159265f / 180;
      const auto [x, y] = mapPoint(w.xStart + w.wStart * std::cos(a),
                                   w.yStart + w.hStart * std::sin(a));
      EXPECT_TRUE(ok(x, y)) << "guest " << i << " at " << x << "," << y;
    }
    for (const auto& at : *w.atrakcje) {
      if (at->typ == "LUZIK") {
        for (int x = static_cast<int>(at->x); x < at->x + at->w; x += 15)
          for (int y = static_cast<int>(at->y); y < at->y + at->h; y += 15)
            EXPECT_TRUE(ok(x, y)) << "free roaming at " << x << "," << y;
        continue;
      }
      for (int k = 0; k < TAtrakcja::kSloty; ++k) {
        const float a = static_cast<float>(at->rStart + 15 * k) * 3.14159265f / 180;
        const auto [x, y] = mapPoint(at->x + at->w * std::cos(a), at->y + at->h * std::sin(a));
        EXPECT_TRUE(ok(x, y)) << at->typ << " slot " << k << " at " << x << "," << y;
      }
    }
  }
}

TEST_F(ShippedWeddingGrounds, TheBiggestMusicSetFindsFreeGroundAroundTheStand) {
  for (int place = 1; place <= 3; ++place) {
    SCOPED_TRACE("place " + std::to_string(place));
    TWesele small;
    load(small, place, 1, 1);
    TWesele big;
    load(big, place, 3, 3);
    ASSERT_EQ(big.sceneria.size(), small.sceneria.size() + 4);
    for (const auto& o : big.sceneria) {
      if (o->id != 4) continue;
      for (int dx = -1; dx <= 1; ++dx)
        EXPECT_EQ(small.VA[std::size_t(o->x / 15 + dx)][std::size_t(o->y / 15)], 0)
            << "speaker at " << o->x << "," << o->y;
    }
  }
}

// The DJ is placed at the music ellipse's centre and drawn from his feet up; the stand's
// picture hangs from its map point by its handle. He stands at it: his feet inside the
// picture's width and no lower than a little below its foot, no higher than its top.
TEST_F(ShippedWeddingGrounds, TheDjStandsAtHisStand) {
  for (int place = 1; place <= 3; ++place) {
    SCOPED_TRACE("place " + std::to_string(place));
    TWesele w;
    load(w, place, 1, 1);
    const auto muza = TAtrakcja::getByType(w.atrakcje.get(), "MUZYKA");
    ASSERT_TRUE(muza);
    std::shared_ptr<TObiekt> stand;
    for (const auto& o : w.sceneria)
      if (o && o->id == 5) stand = o;
    ASSERT_TRUE(stand);
    const auto img = TObrazek::getImgByID(listaScenerii, 5);
    ASSERT_TRUE(img);
    const float left = static_cast<float>(stand->x) - img->handleX();
    const float top = static_cast<float>(stand->y) - img->handleY();
    const float bottom = top + static_cast<float>(img->height());
    const auto [djX, djY] = mapPoint(muza->x, muza->y);
    EXPECT_GE(djX, left) << djX << "," << djY;
    EXPECT_LE(djX, left + static_cast<float>(img->width())) << djX << "," << djY;
    EXPECT_GE(djY, top) << djX << "," << djY;
    EXPECT_LE(djY, bottom + 15) << djX << "," << djY;
  }
}

}  // namespace
