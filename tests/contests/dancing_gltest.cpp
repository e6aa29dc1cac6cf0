// The dancing game on the starter meshes and pictures: started, three colour presses, left
// with Escape; the dancers show on the stage, and the scene is left as it was found with
// the farm's light on.
#include "contests/dancing.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine3d/gl_scene_fixture.h"
#include "engine3d/light.h"
#include "engine3d/procedural.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/sparks.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/windows/modal_loop.h"
#include "platform/clock.h"
#include "platform/fs.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "ponies/kucyk.h"
#include "ponies/manager_3d.h"
#include "shell/user_folders.h"

namespace dancing_gltest {

namespace {

// Runs the real game loop with real meshes and a GL picture, driven by a frame hook that feeds in
// keys and clicks.
class DancingStageTest : public Scene3DTest {
 protected:
  void SetUp() override {
    Scene3DTest::SetUp();
    // The data paths are relative, so the test moves to the build directory; the old one is kept
    // for TearDown.
    before = plat::currentDir();
    ASSERT_TRUE(plat::changeDir(GAME_BUILD_DIR));
    // Time follows the frame count, 17 ms a frame, so a run does not depend on the machine's
    // speed. The lambda holds this fixture, which is why TearDown replaces it.
    plat::setClockSource([this] { return 100000 + frames * 17; });
    delta = 1;
    lang = "eng";
    Teksty = CreateTSCFile();
    // Swallows what loading the texts and models prints; the matching call below ends the capture
    // and drops the text.
    testing::internal::CaptureStdout();
    LoadTSCFile(Teksty, "dane/lang/eng/teksty.tsc");
    c3d = std::make_shared<T3DManager>();
    c3d->setupFiles();
    c3d->wczytajObiekty3d();
    testing::internal::GetCapturedStdout();
    TGlobal::AmbientLight(127.5f, 127.5f, 127.5f);
    mouse = std::make_shared<TKucykiMouse>();
    farma = std::make_shared<TFarma>();
    farma->lite = CreateLight(1);
    pony = std::make_shared<TKucyk>();
    pony->grzywa = CopyEntity(c3d->wlosy[0], nullptr);
    pony->ogon = CopyEntity(c3d->ogony[0], nullptr);
    game = std::make_shared<TDancing>();
    dancing = game;
    game->setup();
    // Marks the rules as seen, so no panel opens and the hook's frame numbers count from the game
    // itself.
    game->bylTutek = 1;
    // Input left over from before would otherwise count as the first press.
    plat::flushMouse();
    plat::flushKeys();
  }
  void TearDown() override {
    modal::frameHook = nullptr;
    TSpark::destroyAll();
    // The global and the fixture both own the game, so it is destroyed only once both have let go.
    dancing.reset();
    game.reset();
    pony.reset();
    farma.reset();
    mouse.reset();
    c3d.reset();
    Teksty.reset();
    listaAnimacji.clear();
    plat::setClockSource({});
    plat::changeDir(before);
    Scene3DTest::TearDown();
  }

  std::shared_ptr<TDancing> game;
  std::shared_ptr<TKucyk> pony;
  std::string before;
  int frames = 0;
};

TEST_F(DancingStageTest, StartThreePressesAndEscapeLeaveTheSceneAsFound) {
  // Counted after SetUp, so the models, the pony and the farm's light belong to the baseline.
  const auto entities = TEntity::entity_list.size();
  const auto lights = TLight::light_list.size();
  bool farmOff = false;
  int dancerPixels = 0;
  const int presses[3][2] = {{204, 524}, {304, 524}, {404, 524}};
  modal::frameHook = [&] {
    ++frames;
    // The game runs its own loop inside start, so throwing is the way out if Escape has no effect.
    if (frames > 2000) throw std::runtime_error("the dancing game did not end");
    if (frames == 5) {
      plat::test::keyEvent(32, true);
      plat::test::keyEvent(32, false);
    }
    for (int i = 0; i < 3; ++i) {
      // Presses fall on frames 20, 30 and 40, each let up two frames later.
      if (frames == 20 + 10 * i) {
        plat::test::mouseMove(presses[i][0], presses[i][1]);
        plat::test::mouseButton(1, true);
      }
      if (frames == 22 + 10 * i) plat::test::mouseButton(1, false);
    }
    if (frames == 60) {
      // Must be read during play, since the light is on again once start returns.
      farmOff = farma->lite->EntityHidden() == 1;
      // The last frame's picture: the dancers stand left and right of the symbols.
      auto pm = plat::grabPixmap(0, 100, 800, 380);
      // Every fourth pixel both ways is sampled. The mask drops the top byte, so only colour
      // counts, and columns 300 to 500 are skipped because symbols alone could fill them.
      for (int y = 0; y < 380; y += 4)
        for (int x = 0; x < 800; x += 4)
          if ((pm->readPixel(x, y) & 0xFFFFFF) != 0 && (x < 300 || x > 500)) ++dancerPixels;
      plat::test::keyEvent(27, true);
      plat::test::keyEvent(27, false);
    }
  };
  game->start(pony);
  EXPECT_TRUE(farmOff);
  EXPECT_GT(dancerPixels, 50);
  // Escape leaves from play, without passing through "KONIEC".
  EXPECT_EQ(game->stan, "GRA");
  EXPECT_EQ(TEntity::entity_list.size(), entities);
  EXPECT_EQ(TLight::light_list.size(), lights);
  EXPECT_EQ(farma->lite->EntityHidden(), 0);
  // A second game finds a free light and a camera of its own again.
  frames = 0;
  // With the count back at 0 the same hook plays its whole script again, Space, presses and
  // Escape.
  game->start(pony);
  EXPECT_EQ(TEntity::entity_list.size(), entities);
  EXPECT_EQ(TLight::light_list.size(), lights);
}

}  // namespace

}  // namespace dancing_gltest
