// The walk to the park's treat kiosk, frame by frame from the player's click: whoever stands
// about the counter, an injured pony or a fast frame rate, the pony reaches the counter in
// front of the kiosk, faces it and the kiosk's window opens once, within a bounded number
// of frames.
#include <cmath>
#include <functional>
#include <string>

#include "economy/kiosk.h"
#include "farm/maski.h"
#include "park_fixture.h"
#include "platform/random.h"

namespace kiosk_walk_test {

using parktest::ParkTest;

// The kiosk's point on the map; the walk there ends on the cell of the point 60 px right
// of and below it.
constexpr int kKioskX = 1200, kKioskY = 520;
constexpr int kCounterX = kKioskX + 60, kCounterY = kKioskY + 60;
constexpr int kViewX = 800, kViewY = 220;

// Puts a standing pony at map point (mx, my) under the test's view.
void moveTo(TKucyk& k, int mx, int my) {
  farmdraw::naEkranie(k, mx - kViewX, my - kViewY);
  k.dX = static_cast<int>(k.x);
  k.dZ = static_cast<int>(k.z);
  k.makeScreenCoords();
}

// Records each opening of the window instead of running its loop.
class KioskSpy : public TKiosk {
 public:
  int start(const std::shared_ptr<TKucyk>& dora) override {
    ++opened;
    if (dora) {
      mapx = dora->mapx;
      mapy = dora->mapy;
      turned = dora->akcja2 == "kiosk";
    }
    return 0;
  }
  int opened = 0, mapx = 0, mapy = 0;
  bool turned = false;
};

class KioskWalkTest : public ParkTest {
 protected:
  void SetUp() override {
    ParkTest::SetUp();
    keptRandom = plat::randState();
    plat::seedRandom(7);
    // The kiosk's footprint: the picture's bottom strip, six cells by two.
    for (int cx = kKioskX / 15 - 3; cx <= kKioskX / 15 + 2; ++cx)
      for (int cy = kKioskY / 15 - 1; cy <= kKioskY / 15; ++cy) map().VA[cx][cy] = -1;
    maski::walkGridChanged();
    map().ox = kViewX / 128;
    map().osx = kViewX % 128;
    map().oy = kViewY / 128;
    map().osy = kViewY % 128;
    kiosk = std::make_shared<TObiekt>(13, kKioskX, kKioskY);
    map().specjalne.push_back(kiosk);
    spy = std::make_shared<KioskSpy>();
    oldKiosk = kupnoKiosk;
    kupnoKiosk = spy;
  }
  void TearDown() override {
    kupnoKiosk = oldKiosk;
    maski::walkGridChanged();
    plat::setRandState(keptRandom);
    ParkTest::TearDown();
  }

  // A pony standing at map point (mx, my), left alone by the minute's behaviour.
  std::shared_ptr<TKucyk> at(int mx, int my, int obcy) {
    auto k = pony(mx - kViewX, my - kViewY, 0, obcy);
    k->czasKucyka = 1 << 30;
    k->czasPobytu = 1 << 30;
    return k;
  }

  // The player points at the kiosk with the pony selected and clicks.
  void clickKiosk(const std::shared_ptr<TKucyk>& k) {
    p->kucyk = k;
    pointer(kKioskX - kViewX, kKioskY - kViewY, 1);
    p->pointAndClick();
    pointer(0, 0);
  }

  std::shared_ptr<TObiekt> kiosk;
  std::shared_ptr<KioskSpy> spy;
  std::shared_ptr<TKiosk> oldKiosk;
  std::uint64_t keptRandom = 0;
};

TEST_F(KioskWalkTest, ThePonyReachesTheCounterAndTheWindowOpensWhoeverStandsAbout) {
  struct Case {
    const char* name;
    int zdrowie;
    float delta;
    int frames;  // the bound
    // Once, at the frame given, with the walker and the other pony.
    int when;
    std::function<void(TKucyk& other)> meanwhile;
  };
  const auto onCounter = [](TKucyk& o) { moveTo(o, kCounterX, kCounterY + 8); };
  const auto byCounter = [](TKucyk& o) { moveTo(o, kCounterX + 20, kCounterY - 10); };
  const Case cases[] = {
      {"nobody near the kiosk", 0, 1, 1500, -1, nullptr},
      {"another pony steps onto the counter meanwhile", 0, 1, 1500, 60, onCounter},
      {"another pony comes to stand by the counter", 0, 1, 1500, 60, byCounter},
      {"an injured pony at a fast frame rate, a pony onto the counter", 2, 0.4f, 20000, 100,
       onCounter},
      {"an injured pony at a faster frame rate, a pony onto the counter", 2, 0.15f, 40000, 100,
       onCounter},
      {"a very fast frame rate, a pony onto the counter", 0, 0.1f, 20000, 100, onCounter},
      {"a slow walk at normal speed, a pony onto the counter", 3, 1, 8000, 100, onCounter},
  };
  for (const Case& c : cases) {
    for (const int obcy : {1, 0}) {
      SCOPED_TRACE(std::string(c.name) + (obcy ? ", a stranger" : ", one of the player's"));
      wyczyscKucyki();
      spy->opened = 0;
      delta = c.delta;
      auto walker = at(kKioskX - 300, kKioskY - 250, 0);
      walker->zdrowie = c.zdrowie;
      walker->yr = 300;
      auto other = at(kKioskX - 500, kKioskY + 300, obcy);
      clickKiosk(walker);
      ASSERT_EQ(walker->akcja2, "idzieDoKiosku");
      int frame = 0;
      for (; frame < c.frames && spy->opened == 0; ++frame) {
        if (frame == c.when) c.meanwhile(*other);
        TKucyk::updateAll();
      }
      ASSERT_EQ(spy->opened, 1) << "no window after " << frame << " frames; the pony stands at map ("
                                << walker->mapx << ", " << walker->mapy << ") with "
                                << walker->akcja << "/" << walker->akcja2;
      EXPECT_TRUE(spy->turned);
      // In front of the kiosk's picture, on the counter's cell or the one beside it.
      EXPECT_GT(spy->mapy, kKioskY + 30);
      EXPECT_LE(std::hypot(spy->mapx - kCounterX, spy->mapy - kCounterY), 12.0)
          << "opened at map (" << spy->mapx << ", " << spy->mapy << ")";
      for (int more = 0; more < 50; ++more) TKucyk::updateAll();
      EXPECT_EQ(spy->opened, 1) << "once";
      EXPECT_EQ(walker->akcja2, "noaction");
      EXPECT_FALSE(walker->dPrzedmiot);
    }
  }
}

TEST_F(KioskWalkTest, AWalkThatCanNoLongerReachTheCounterLapsesTheOrder) {
  delta = 1;
  auto walker = at(kKioskX - 300, kKioskY - 250, 0);
  auto other = at(kKioskX - 500, kKioskY + 300, 1);
  clickKiosk(walker);
  ASSERT_EQ(walker->akcja2, "idzieDoKiosku");
  kiosk->uzywany = 1;
  int frame = 0;
  for (; frame < 1500 && walker->akcja2 == "idzieDoKiosku"; ++frame) {
    if (frame == 100) {
      // The counter is fenced off meanwhile and another pony stands by the way there.
      for (int cx = kCounterX / 15 - 2; cx <= kCounterX / 15 + 2; ++cx)
        for (int cy = kCounterY / 15 - 2; cy <= kCounterY / 15 + 2; ++cy) map().VA[cx][cy] = -1;
      maski::walkGridChanged();
      moveTo(*other, walker->mapx + 20, walker->mapy + 10);
    }
    TKucyk::updateAll();
  }
  EXPECT_EQ(walker->akcja2, "noaction") << "the order does not wait for ever";
  EXPECT_EQ(walker->akcja, "noaction");
  EXPECT_EQ(spy->opened, 0) << "no window away from the counter";
  EXPECT_FALSE(walker->dPrzedmiot);
  EXPECT_EQ(kiosk->uzywany, 0);
}

}  // namespace kiosk_walk_test
