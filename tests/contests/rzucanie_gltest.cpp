// The ball game's pictures on the starter meshes: the pony stands at the right of the
// court on the ground line, in play and behind the rules window alike, and the result
// window shows the court behind it with the last miss's caption.
#include "contests/rzucanie.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "contests/tutoriale.h"
#include "engine3d/gl_scene_fixture.h"
#include "engine3d/light.h"
#include "engine3d/procedural.h"
#include "economy/artykuly.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/sparks.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/panel/panel.h"
#include "foundation/text/floating_text.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/windows/modal_loop.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/fs.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "ponies/kucyk.h"
#include "ponies/manager_3d.h"
#include "shell/user_folders.h"

namespace rzucanie_gltest {

namespace {

class BallGamePictureTest : public Scene3DTest {
 protected:
  void SetUp() override {
    Scene3DTest::SetUp();
    before = plat::currentDir();
    ASSERT_TRUE(plat::changeDir(GAME_BUILD_DIR));
    plat::setClockSource([this] { return now; });
    delta = 1;
    lang = "eng";
    Teksty = CreateTSCFile();
    testing::internal::CaptureStdout();
    LoadTSCFile(Teksty, "dane/lang/eng/teksty.tsc");
    c3d = std::make_shared<T3DManager>();
    c3d->setupFiles();
    c3d->wczytajObiekty3d();
    testing::internal::GetCapturedStdout();
    oldPanel = TPanel::pGFX;
    TPanel::setup();
    TGlobal::AmbientLight(120, 120, 120);
    mouse = std::make_shared<TKucykiMouse>();
    farma = std::make_shared<TFarma>();
    farma->setup3d();
    toy = std::make_shared<TZabawka>();
    toy->frames = 1;
    toy->frame[0] = plat::loadImage("gfx/katalog/artykuly/pilka1.png");
    listaZabawek.push_back(toy);
    pony = std::make_shared<TKucyk>();
    game = std::make_shared<TRzucanie>();
    rzucanie = game;
    game->setup();
    plat::flushMouse();
    plat::flushKeys();
  }
  void TearDown() override {
    modal::frameHook = nullptr;
    TSpark::destroyAll();
    TTekscior::destroyAll();
    rzucanie.reset();
    game.reset();
    pony.reset();
    listaZabawek.clear();
    toy.reset();
    farma.reset();
    mouse.reset();
    c3d.reset();
    Teksty.reset();
    TPanel::pGFX = oldPanel;
    plat::setClockSource({});
    plat::changeDir(before);
    Scene3DTest::TearDown();
  }

  // The picture of the last frame: 0xRRGGBB by row.
  static std::vector<std::uint32_t> picture() {
    const auto pm = plat::grabPixmap(0, 0, kWidth, kHeight);
    std::vector<std::uint32_t> out(static_cast<std::size_t>(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        out[static_cast<std::size_t>(y) * kWidth + x] = pm->readPixel(x, y) & 0xFFFFFF;
    return out;
  }
  // The game draws its model whatever the model's hidden flag: it is taken away instead.
  void showModel(bool on) {
    if (on) {
      game->mesh = model[0];
      game->ogon = model[1];
      game->wlosy = model[2];
    } else {
      model = {game->mesh, game->ogon, game->wlosy};
      game->mesh = game->ogon = game->wlosy = nullptr;
    }
  }
  // Where two pictures of the same frame, one with the pony and one without, differ.
  struct Changed {
    int count = 0, left = kWidth, right = -1, top = kHeight, bottom = -1;
  };
  static Changed changed(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    Changed c;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const std::size_t i = static_cast<std::size_t>(y) * kWidth + x;
        if (near(a[i], b[i], 24)) continue;
        ++c.count;
        c.left = std::min(c.left, x);
        c.right = std::max(c.right, x);
        c.top = std::min(c.top, y);
        c.bottom = std::max(c.bottom, y);
      }
    return c;
  }

  std::shared_ptr<TRzucanie> game;
  std::shared_ptr<TKucyk> pony;
  std::shared_ptr<TZabawka> toy;
  std::array<std::shared_ptr<TEntity>, 3> model;
  std::array<std::shared_ptr<plat::Image>, 9> oldPanel;
  std::string before;
  int now = 100000;
};

TEST_F(BallGamePictureTest, ThePonyStandsBesideTheBallInPlayAndBehindTheRules) {
  game->przygotuj(pony);
  game->fade = 0;
  ASSERT_TRUE(game->mesh);

  // The rules window draws the game behind itself without the game's own frame step.
  std::vector<std::uint32_t> withPony, without;
  int frames = 0;
  modal::frameHook = [&] {
    now += 17;
    if (++frames > 300) throw std::runtime_error("the rules did not close");
    if (frames == 30) {
      withPony = picture();
      showModel(false);
    } else if (frames == 31) {
      without = picture();
      showModel(true);
      plat::test::mouseMove(210, 385);
      plat::test::mouseButton(1, true);
    } else if (frames == 32) {
      plat::test::mouseButton(1, false);
    }
  };
  TRzucanieTutorial rules;
  rules.start(0);
  modal::frameHook = nullptr;
  const Changed behind = changed(withPony, without);

  // A frame of play.
  game->status = "GRAMY";
  const auto playFrame = [this] {
    plat::cls();
    game->updateWorld();
    game->draw();
    return picture();
  };
  const auto inPlay = playFrame();
  showModel(false);
  const Changed play = changed(inPlay, playFrame());
  showModel(true);

  // In play the pony stands under the ball in hand, its feet on the ground line at 536.
  EXPECT_GT(play.count, 3000);
  EXPECT_GE(play.left, 480);
  EXPECT_GE(play.top, 200);
  EXPECT_LE(play.bottom, 545);
  EXPECT_GE(play.bottom, 500);
  // Behind the rules only what the window leaves uncovered shows: the same pony (not yet
  // in the throw's rest pose, so a few pixels lower), nothing of it above the window or
  // over the court on the left.
  EXPECT_GT(behind.count, 1000);
  EXPECT_GE(behind.left, play.left - 12);
  EXPECT_GE(behind.top, play.top - 12);
  EXPECT_LE(behind.bottom, play.bottom + 12);
}

TEST_F(BallGamePictureTest, TheLastMissShowsBehindTheResult) {
  game->przygotuj(pony);
  game->fade = 0;
  game->status = "GRAMY";
  game->bylTutek = 1;
  // The seventh ball, thrown five seconds ago, never reached the hoop: its miss ends the game.
  game->liczbaPilek = 0;
  game->wyjebPilke();
  now += 5001;
  int frames = 0, reddish = -1;
  modal::frameHook = [&] {
    now += 17;
    if (++frames > 300) throw std::runtime_error("the result did not close");
    if (frames == 4) {
      // The window is fading in: what lies behind its lines still shows through.
      const auto pm = plat::grabPixmap(180, 250, 440, 90);
      reddish = 0;
      for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 440; ++x) {
          const std::uint32_t p = pm->readPixel(x, y) & 0xFFFFFF;
          const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
          if (r > g + 60 && r > b + 60) ++reddish;
        }
      plat::test::mouseMove(210, 385);
      plat::test::mouseButton(1, true);
    } else if (frames == 5) {
      plat::test::mouseButton(1, false);
    }
  };
  game->sprawdzPolozenie();
  modal::frameHook = nullptr;
  EXPECT_EQ(game->pudla, 1);
  EXPECT_EQ(game->status, "KONIEC");
  // The court is drawn behind the window with its captions: the red "Missed..." shows.
  EXPECT_GT(reddish, 50) << "no caption behind the result";
}

}  // namespace

}  // namespace rzucanie_gltest
