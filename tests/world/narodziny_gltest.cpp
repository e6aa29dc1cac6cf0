// The birth scene on the starter meshes and pictures, with the millisecond clock stepped
// by a sixtieth of a second a frame (delta 1): when the foal shows, the sparks stop and
// the naming opens, who heads the naming, the looks of each pony, and what the scene
// leaves behind.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine3d/brush.h"
#include "engine3d/gl_scene_fixture.h"
#include "engine3d/mesh.h"
#include "engine3d/procedural.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/sparks.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/windows/modal_loop.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/fs.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "platform/pixmap.h"
#include "ponies/kucyk.h"
#include "ponies/manager_3d.h"
#include "world/narodziny.h"
#include "world/world_time.h"

namespace {

using plat::keys::kEnter;

// Records when the naming opens and what its window says.
class WatchedBirth : public TNarodziny {
 public:
  int nadajImie(const std::shared_ptr<TKucyk>& foal) override {
    namings.push_back(plat::millis());
    naming = true;
    plat::setDrawRecorder([this](const plat::DrawRecord& r) {
      if (r.kind == plat::DrawRecord::kText) texts += r.text + "|";
    });
    const int r = TNarodziny::nadajImie(foal);
    plat::setDrawRecorder(nullptr);
    naming = false;
    return r;
  }
  // While `probe` is set, each picture of the scene notes its time and whether the foal's
  // green flank shows at the foal's place.
  int rysuj() override {
    const int r = TNarodziny::rysuj();
    if (probe && !naming) {
      auto pm = plat::grabPixmap(395, 452, 30, 20);
      int green = 0;
      for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) {
          const std::uint32_t c = pm->readPixel(x, y);
          green += ((c >> 8) & 0xFF) > ((c >> 16) & 0xFF) + 10;
        }
      foalSeen.push_back({plat::millis(), green > 100});
    }
    return r;
  }
  std::vector<int> namings;
  bool naming = false;
  std::string texts;
  bool probe = false;
  std::vector<std::pair<int, bool>> foalSeen;
};

class BirthTest : public Scene3DTest {
 protected:
  void SetUp() override {
    Scene3DTest::SetUp();
    before = plat::currentDir();
    ASSERT_TRUE(plat::changeDir(GAME_BUILD_DIR));
    start = 100000;
    frame = 0;
    plat::setClockSource([this] { return now(); });
    delta = 1;
    Teksty = CreateTSCFile();
    testing::internal::CaptureStdout();
    LoadTSCFile(Teksty, "dane/lang/eng/teksty.tsc");
    c3d = std::make_shared<T3DManager>();
    c3d->setupFiles();
    c3d->wczytajObiekty3d();
    testing::internal::GetCapturedStdout();
    TGlobal::AmbientLight(127.5f, 127.5f, 127.5f);
    mouse = std::make_shared<TKucykiMouse>();
    farma = std::make_shared<TFarma>();
    WorldTime = std::make_shared<TWorldTime>();
    sparkImages = {};
    baseline = TEntity::entity_list.size();
    birth = std::make_shared<WatchedBirth>();
    narodzinyKucyka = birth;
    birth->setup();
    birth->pobierzObiekty3d();
    plat::flushMouse();
    plat::flushKeys();
  }
  void TearDown() override {
    modal::frameHook = nullptr;
    plat::setDrawRecorder(nullptr);
    TSpark::destroyAll();
    sparkImages = {};
    narodzinyKucyka.reset();
    birth.reset();
    wyczyscKucyki();
    WorldTime.reset();
    farma.reset();
    mouse.reset();
    c3d.reset();
    Teksty.reset();
    plat::setClockSource({});
    plat::changeDir(before);
    Scene3DTest::TearDown();
  }

  int now() const { return start + static_cast<int>(std::lround(frame * 1000.0 / 60.0)); }
  double seconds(int ms) const { return (ms - sceneStart) / 1000.0; }

  std::shared_ptr<TKucyk> pony(const std::string& name, const std::string& sex, int body = 0,
                               int hair = 0, int tail = 0) {
    auto k = std::make_shared<TKucyk>();
    k->imie = name;
    k->plec = sex;
    k->wiek = sex.empty() ? 1 : 30;
    k->lokalizacja = "FARMA";
    k->aktywnaTexturaBody = body;
    k->aktywneWlosy = hair;
    k->aktywnyOgon = tail;
    listaKucykow.push_back(k);
    return k;
  }

  // Runs the scene: `script` gets each frame's number; in the naming window Enter is
  // struck after 60 frames there, and 30 frames after the naming a click closes the scene.
  // `typed` goes into the entry before Enter.
  void run(const std::shared_ptr<TKucyk>& p1, const std::shared_ptr<TKucyk>& p2,
           const std::shared_ptr<TKucyk>& foal, std::function<void(int)> script = {},
           const std::string& typed = "") {
    int namingFrames = 0, after = 0;
    sceneStart = now();
    modal::frameHook = [&, script] {
      ++frame;
      if (frame - firstFrame > 3000) throw std::runtime_error("the scene did not close");
      if (birth->naming) {
        ++namingFrames;
        if (namingFrames == 50)
          for (char ch : typed) plat::test::charEvent(ch);
        if (namingFrames == 60) plat::test::keyEvent(kEnter, true);
        if (namingFrames == 61) plat::test::keyEvent(kEnter, false);
        return;
      }
      if (script) script(frame - firstFrame);
      if (!birth->namings.empty() && ++after == 30) {
        plat::test::mouseMove(400, 300);
        plat::test::mouseButton(1, true);
      }
      if (after == 31) plat::test::mouseButton(1, false);
      if (birth->pokazany && shownAt == 0) shownAt = now();
    };
    firstFrame = frame;
    shownAt = 0;
    birth->start(p1, p2, foal);
    modal::frameHook = nullptr;
  }

  std::shared_ptr<WatchedBirth> birth;
  std::string before;
  int start = 0, frame = 0, firstFrame = 0, sceneStart = 0, shownAt = 0;
  std::size_t baseline = 0;
};

TEST_F(BirthTest, TheFoalShowsTheSparksStopAndTheNamingOpensOnTheClock) {
  auto father = pony("Partner", "M");
  auto mother = pony("Mare", "K");
  auto foal = pony("fff", "K");
  // The foal's green body at its place.
  foal->aktywnaTexturaBody = 5;
  WorldTime->warunek = 3;
  birth->probe = true;
  run(father, mother, foal);
  // The foal is drawn from 1 s on; once the veil has cleared (1.67 s) it waits for the
  // new deadline less a second.
  std::string shows;
  for (double at : {0.9, 1.2, 1.6, 2.0, 2.5, 2.8, 3.5, 5.0}) {
    for (const auto& [ms, seen] : birth->foalSeen)
      if (seconds(ms) >= at) {
        shows += seen ? "1" : "0";
        break;
      }
  }
  EXPECT_EQ(shows, "01100111");
  // The veil clears in 100 frames; the foal then waits 2 s, the naming 3 s more.
  EXPECT_NEAR(seconds(shownAt), 3.67, 0.05);
  ASSERT_EQ(birth->namings.size(), 1u);
  EXPECT_NEAR(seconds(birth->namings[0]), 6.67, 0.05);
  EXPECT_NE(birth->texts.find("Mare has a little daughter."), std::string::npos) << birth->texts;
  // The entry starts with the mother's name.
  EXPECT_EQ(foal->imie, "Mare");
  EXPECT_EQ(WorldTime->kucScenario, foal);
  // Closed: no sparks, copies, camera or light; the farm fades in.
  EXPECT_TRUE(SparkList.empty());
  EXPECT_EQ(TEntity::entity_list.size(), baseline);
  EXPECT_FALSE(birth->kucyk1 || birth->kucyk2 || birth->kucyk3 || birth->camera || birth->lite1);
  EXPECT_EQ(TLight::no_lights, 0);
  EXPECT_FLOAT_EQ(farma->fade, 1);
  EXPECT_FLOAT_EQ(farma->dFade, 0);
}

TEST_F(BirthTest, SparksGatherAroundTheFoalUntilItShows) {
  for (int i = 0; i < 3; ++i) loadSparkImage(i, "gfx/particle/" + std::to_string(i + 1) + ".png");
  auto mother = pony("Mare", "K");
  auto foal = pony("fff", "M");
  std::size_t most = 0;
  bool inCloud = true;
  run(nullptr, mother, foal, [&](int) {
    most = std::max(most, SparkList.size());
    for (const auto& s : SparkList)
      if (std::hypot(s->x - 390, s->y - 490) > 171 + 120) inCloud = false;
  });
  // 120 a frame living 20 to 120 frames: about 8400 at once, never above 14,400.
  EXPECT_GT(most, 6000u);
  EXPECT_LE(most, 14400u);
  EXPECT_TRUE(inCloud);
  EXPECT_TRUE(SparkList.empty());
}

TEST_F(BirthTest, AClickInTheFadeInNamesAtOnceAndOnlyOnce) {
  auto mother = pony("Mare", "K");
  auto foal = pony("fff", "M");
  run(nullptr, mother, foal, [](int f) {
    if (f == 5) {
      plat::test::mouseMove(400, 300);
      plat::test::mouseButton(1, true);
    }
    if (f == 6) plat::test::mouseButton(1, false);
  });
  ASSERT_EQ(birth->namings.size(), 1u);
  EXPECT_LT(seconds(birth->namings[0]), 0.2);
  EXPECT_NE(birth->texts.find("Mare has a little son."), std::string::npos) << birth->texts;
  EXPECT_EQ(foal->imie, "Mare");
}

TEST_F(BirthTest, TheFemaleParentHeadsTheNamingTheSecondBeforeTheFirst) {
  struct Case {
    const char* sex1;
    const char* sex2;
    const char* heading;
  } cases[] = {
      {"K", "K", "Second has a little"},
      {"K", "M", "First has a little"},
      {"M", "M", "| has a little"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.sex1) + c.sex2);
    auto p1 = pony("First", c.sex1);
    auto p2 = pony("Second", c.sex2);
    auto foal = pony("fff", "K");
    birth->namings.clear();
    birth->texts = "|";
    // Without a mother the entry starts empty, so a name is typed.
    run(p1, p2, foal,
        [](int f) {
          if (f == 2) {
            plat::test::mouseMove(400, 300);
            plat::test::mouseButton(1, true);
          }
          if (f == 3) plat::test::mouseButton(1, false);
        },
        "P");
    EXPECT_NE(birth->texts.find(c.heading), std::string::npos) << birth->texts;
    EXPECT_FALSE(foal->imie.empty());
  }
}

TEST_F(BirthTest, AGoalOfKindThreeTakesTheFirstFoalOnly) {
  auto mother = pony("Mare", "K");
  auto earlier = pony("Earlier", "K");
  struct Case {
    int goal;
    std::shared_ptr<TKucyk> recorded;
    bool takesFoal;
  } cases[] = {{3, nullptr, true}, {3, earlier, false}, {2, nullptr, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.goal);
    WorldTime->warunek = c.goal;
    WorldTime->kucScenario = c.recorded;
    auto foal = pony("fff", "M");
    run(nullptr, mother, foal, [](int f) {
      if (f == 2) plat::test::mouseButton(2, true);
      if (f == 3) plat::test::mouseButton(2, false);
    });
    EXPECT_EQ(WorldTime->kucScenario, c.takesFoal ? foal : c.recorded);
  }
}

TEST_F(BirthTest, BirthsInARowLeaveNoSceneObjectsBehind) {
  // The start-up copies are made; the first birth replaces them.
  EXPECT_GT(TEntity::entity_list.size(), baseline);
  auto mother = pony("Mare", "K");
  auto father = pony("Partner", "M");
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    auto foal = pony("fff", "M");
    // Once with no partner at all: nobody stands in the first parent's place.
    run(i == 1 ? nullptr : father, mother, foal, [this, i](int f) {
      if (f == 3 && i == 1) {
        EXPECT_FALSE(birth->kucyk1);
        EXPECT_TRUE(birth->kucyk2 && birth->kucyk3);
      }
      if (f == 4) plat::test::keyEvent(27, true);
      if (f == 5) plat::test::keyEvent(27, false);
    });
    EXPECT_EQ(TEntity::entity_list.size(), baseline);
    EXPECT_EQ(TLight::no_lights, 0);
  }
}

TEST_F(BirthTest, EachPonyShowsItsOwnHairTailAndColours) {
  auto father = pony("Red", "M", 8, 1, 3);
  auto mother = pony("Blue", "K", 0, 4, 0);
  auto foal = pony("Foal", "K", 5, 2, 2);
  father->aktywnaTexturaWlosow = 3;
  father->aktywnaTexturaOgona = 6;
  mother->aktywnaTexturaWlosow = 1;
  foal->aktywnaTexturaOgona = 7;
  birth->pobierzObiekty3d();
  birth->setup3d();
  birth->przygotowanie(father, mother, foal);
  struct Case {
    const TNarodziny::Parts& hair;
    const TNarodziny::Parts& tails;
    std::shared_ptr<TEntity> body;
    int shownHair, shownTail;
    std::shared_ptr<TKucyk> pony;
  } cases[] = {
      {birth->wlosy1, birth->ogony1, birth->kucyk1, birth->aktywneWlosy1, birth->aktywnyOgon1, father},
      {birth->wlosy2, birth->ogony2, birth->kucyk2, birth->aktywneWlosy2, birth->aktywnyOgon2, mother},
      {birth->wlosy3, birth->ogony3, birth->kucyk3, birth->aktywneWlosy3, birth->aktywnyOgon3, foal}};
  const auto texture = [](const std::shared_ptr<TEntity>& e) {
    return e && e->brush && e->brush->tex[0] ? e->brush->tex[0]->file : std::string("none");
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pony->imie);
    // The copies drawn are the pony's own, in its own colours.
    EXPECT_EQ(c.shownHair, c.pony->aktywneWlosy);
    EXPECT_EQ(c.shownTail, c.pony->aktywnyOgon);
    EXPECT_EQ(c.hair[c.shownHair]->hidden, 0);
    EXPECT_EQ(c.tails[c.shownTail]->hidden, 0);
    EXPECT_EQ(texture(c.hair[c.shownHair]), c3d->wlosyTexFile[c.pony->aktywnaTexturaWlosow]);
    EXPECT_EQ(texture(c.tails[c.shownTail]), c3d->ogonTexFile[c.pony->aktywnaTexturaOgona]);
    EXPECT_EQ(texture(c.body), c3d->bodyTexFile[c.pony->aktywnaTexturaBody]);
  }
  // The red father on the left, the blue mother on the right, the foal lower and smaller.
  birth->czas = now() - 5000;
  birth->fade = 0;
  plat::cls();
  birth->rysuj();
  const auto reddish = [](std::uint32_t c) { return red(c) > blue(c) + 40; };
  const auto bluish = [](std::uint32_t c) { return blue(c) > red(c) + 40; };
  int leftRed = 0, rightBlue = 0;
  for (int y = 150; y < 450; y += 10)
    for (int x = 0; x < 400; x += 10) {
      leftRed += reddish(pixel(x, y));
      rightBlue += bluish(pixel(800 - x - 1, y));
    }
  EXPECT_GT(leftRed, 20);
  EXPECT_GT(rightBlue, 20);
  birth->zwolnij3d();
}

}  // namespace
