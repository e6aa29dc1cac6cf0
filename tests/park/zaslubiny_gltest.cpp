// The marriage ceremony: its fades and the click that ends it, the couple's manes and
// tails chosen from the copies, one camera at a time, and the models over the picture.
#include <algorithm>

#include "engine3d/camera.h"
#include "engine3d/entity.h"
#include "engine3d/global.h"
#include "engine3d/light.h"
#include "engine3d/procedural.h"
#include "engine3d/texture.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/windows/modal_loop.h"
#include "park/zaslubiny.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/fs.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "ponies/kucyk.h"
#include "ponies/manager_3d.h"
#include "support/gl_fixture.h"

namespace {

// Notes the fade at the start of each drawn frame and then draws as usual, so a test can read the
// whole course of the veil after start has returned.
class RecordingCeremony : public TZaslubiny {
 public:
  int rysuj() override {
    levels.push_back(fade);
    return TZaslubiny::rysuj();
  }
  std::vector<float> levels;
};

class CeremonyTest : public GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    TGlobal::width = 800;
    TGlobal::height = 600;
    // The start-up's 3D state: without its vertex arrays no mesh draws.
    TGlobal::GraphicsInit();
    before = plat::currentDir();
    ASSERT_TRUE(plat::changeDir(GAME_BUILD_DIR));
    plat::setClockSource([this] { return now; });
    deltatime = TDeltaTime::Create(50);
    // The clock starts at 1000, so the old time is set to match; otherwise the first step would be
    // reckoned from some other moment and the fade would jump.
    deltatime->OldTime = now;
    delta = 1;
    mouse = std::make_shared<TKucykiMouse>();
    farma = std::make_shared<TFarma>();
    // Both fields start away from 0 so that a test can see the end of the ceremony reset them.
    farma->dFade = 1;
    farma->celPoFade = 4;
    c3d = std::make_shared<T3DManager>();
    c3d->setupFiles();
    c3d->wczytajObiekty3d();
    light = CreateLight(2);
    TranslateEntity(light, -1495, 1825, -2200, 0);
    LightRange(light, 3000);
    AmbientLight(120, 120, 120);
    c = std::make_shared<RecordingCeremony>();
    c->setup();
    c->pobierzObiekty3d();
    plat::flushMouse();
    // start runs its own loop and returns only at the end, so the test acts from inside through
    // this hook. A frame moves the clock by 20 ms, one step at the 50 frames a second set above,
    // then runs the action scripted for that frame number. The exception breaks a loop that would
    // never end.
    modal::frameHook = [this] {
      now += 20;
      if (++frames > 400) throw std::runtime_error("the ceremony did not end");
      if (auto it = script.find(frames); it != script.end()) it->second();
    };
  }
  void TearDown() override {
    // The hook and the clock source both capture this fixture, so they are removed before its
    // members go. The button is let go as well, because a scripted release may not have been
    // reached.
    modal::frameHook = nullptr;
    plat::test::mouseButton(1, false);
    plat::flushMouse();
    plat::flushKeys();
    plat::setClockSource({});
    c.reset();
    c3d.reset();
    farma.reset();
    mouse.reset();
    deltatime.reset();
    while (!TEntity::entity_list.empty()) TEntity::entity_list.front()->FreeEntity();
    // These lists and counters belong to the engine as a whole and would otherwise carry lights
    // and textures of this test into the next one.
    TLight::light_list.clear();
    TLight::no_lights = 0;
    TLight::light_no = 0;
    TTexture::tex_list.clear();
    resetSavedMatrices();
    TGlobal::width = TGlobal::height = 0;
    plat::changeDir(before);
    GLTest::TearDown();
  }
  std::shared_ptr<TKucyk> pony(int body, int mane, int tail) {
    auto k = std::make_shared<TKucyk>();
    k->aktywnaTexturaBody = body;
    k->aktywneWlosy = mane;
    k->aktywnyOgon = tail;
    return k;
  }
  // Presses the left button in the given frame and lets it go in the next, which makes one
  // complete click. Frames are counted from 1, as the hook raises the number before it looks it
  // up.
  void clickAt(int frame, int x, int y) {
    script[frame] = [x, y] {
      plat::test::mouseMove(x, y);
      plat::test::mouseButton(1, true);
    };
    script[frame + 1] = [] { plat::test::mouseButton(1, false); };
  }

  std::string before;
  int now = 1000;
  int frames = 0;
  std::map<int, std::function<void()>> script;
  std::shared_ptr<TLight> light;
  std::shared_ptr<RecordingCeremony> c;
};

TEST_F(CeremonyTest, FadesInOverFiftyFramesAndEndsOnlyWhenBlackAgain) {
  clickAt(80, 400, 300);
  c->start(pony(0, 1, 1), pony(4, 2, 2));
  const auto& l = c->levels;
  ASSERT_GT(l.size(), 60u);
  // The fade starts at 1 and falls by 1 / 50 = 0.02 a frame before the first picture is drawn, so
  // entry 0 is 0.98 and entry 49 is about 0. The tolerance there covers the rounding of fifty
  // float steps.
  EXPECT_FLOAT_EQ(l[0], 0.98f);
  EXPECT_GT(l[48], 0.0f);
  EXPECT_LE(l[49], 1e-4f) << "clear after 50 frames";
  EXPECT_EQ(l[51], 0.0f);
  EXPECT_EQ(c->fade, 1.0f);
  EXPECT_EQ(c->dFade, 1.0f);
  EXPECT_LT(l[l.size() - 2], 1.0f) << "the last frame drawn is the first fully black one";
  EXPECT_EQ(farma->dFade, 0.0f);
  EXPECT_EQ(farma->celPoFade, 0);
}

TEST_F(CeremonyTest, AClickDuringTheFadeInTurnsItBack) {
  clickAt(3, 400, 300);
  c->start(pony(0, 1, 1), pony(4, 2, 2));
  const float lowest = *std::min_element(c->levels.begin(), c->levels.end());
  // By frame 3 the veil has fallen only to about 0.94, so turning back at once never brings it
  // under 0.85 and the whole run stays below 20 frames. A finished fade-in would reach 0.
  EXPECT_GT(lowest, 0.85f);
  EXPECT_LT(c->levels.size(), 20u);
}

TEST_F(CeremonyTest, ManesAndTailsPickTheirCopiesAndHideTheOldOnes) {
  EXPECT_EQ(c->aktywneWlosy1, 2);
  EXPECT_EQ(c->aktywnyOgon1, 4);
  c->przygotowanie(pony(0, 0, 0), pony(12, 3, 1));
  EXPECT_EQ(c->aktywneWlosy1, 0);
  EXPECT_EQ(c->aktywnyOgon1, 0);
  EXPECT_EQ(c->wlosy1[0]->hidden, 0);
  EXPECT_EQ(c->wlosy1[2]->hidden, 1);
  EXPECT_EQ(c->ogony1[4]->hidden, 1);
  EXPECT_EQ(c->aktywnaTexturaBody2, 8) << "a texture number past the table is cut to it";
  EXPECT_EQ(c->wlosy1[0]->GetParent(), c->kucyk1);
  struct Case {
    int n, expected;
  };
  // There are five manes, 0 to 4, and a number outside goes round: 5 becomes 0 and -1 becomes 4. A
  // body texture past its table is held at the last one instead.
  for (const Case& k : {Case{5, 0}, Case{-1, 4}, Case{3, 3}}) {
    c->zmienWlosy1(k.n);
    EXPECT_EQ(c->aktywneWlosy1, k.expected) << k.n;
  }
}

TEST_F(CeremonyTest, EachCeremonyFreesTheCameraOfTheLastOne) {
  c->setup3d();
  // Holding the old camera keeps its memory in use, so the new one cannot get the same address and
  // the comparison below is a true one.
  const auto first = c->camera;
  c->setup3d();
  EXPECT_NE(c->camera, first);
  const auto& cams = TCamera::cam_list;
  EXPECT_EQ(std::count(cams.begin(), cams.end(), first), 0);
  EXPECT_EQ(std::count(cams.begin(), cams.end(), c->camera), 1);
}

TEST_F(CeremonyTest, TheCoupleStandsInItsBodyColoursFirstLeftSecondRight) {
  // Blue (body 0) and red (body 8) bodies with black manes and tails.
  const auto dressed = [this](int body) {
    auto k = pony(body, 1, 3);
    // Manes and tails get the same dark colour on both ponies, so the blue and red pixels counted
    // below come from the bodies.
    k->aktywnaTexturaWlosow = k->aktywnaTexturaOgona = 7;
    return k;
  };
  const auto blue = [](std::uint32_t p) {
    const int r = int(p >> 16 & 0xff), g = int(p >> 8 & 0xff), b = int(p & 0xff);
    return b > r + 40 && b > g + 10;
  };
  const auto red = [](std::uint32_t p) {
    const int r = int(p >> 16 & 0xff), g = int(p >> 8 & 0xff), b = int(p & 0xff);
    return r > g + 50 && r > b + 50;
  };
  const struct {
    int left, right;
  } couples[] = {{0, 8}, {8, 0}};
  for (const auto& k : couples) {
    c->przygotowanie(dressed(k.left), dressed(k.right));
    c->setup3d();
    c->fade = 0;
    c->rysuj();
    const auto pm = plat::grabPixmap(0, 0, 800, 600);
    ASSERT_TRUE(pm);
    int blues[2] = {0, 0}, reds[2] = {0, 0};
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) {
        const std::uint32_t p = pm->readPixel(x, y) & 0xffffffu;
        // The comparison is used as an index: 0 for the left half of the picture and 1 for the
        // right.
        blues[x >= 400] += blue(p);
        reds[x >= 400] += red(p);
      }
    // Picks the counts by the colour that should stand left, so the same four checks serve both
    // orders. Swapping the couple shows that the side follows the order of the arguments and not
    // the colour.
    const int* first = k.left == 0 ? blues : reds;
    const int* second = k.left == 0 ? reds : blues;
    // The two stand head to head, so a muzzle may reach over the middle.
    EXPECT_GT(first[0], 2000) << k.left;
    EXPECT_LT(first[1] * 10, first[0]) << k.left;
    EXPECT_GT(second[1], 2000) << k.right;
    EXPECT_LT(second[0] * 10, second[1]) << k.right;
  }
}

TEST_F(CeremonyTest, ThePictureAndCaptionShowUnderTheVeil) {
  c->przygotowanie(pony(0, 0, 0), pony(8, 0, 0));
  c->setup3d();
  // The same three places are read without the veil and with a full one. At fade 1 the backdrop
  // and the white caption must both be gone, so the veil has to be drawn after them.
  const struct {
    float fade;
    bool clear;
  } cases[] = {{0, true}, {1, false}};
  for (const auto& k : cases) {
    c->fade = k.fade;
    c->rysuj();
    EXPECT_EQ(near(pixel(400, 20), 0xf4e8f0, 40), k.clear) << std::hex << pixel(400, 20);
    // White caption with its black outline round (400 - w / 2, 560).
    EXPECT_EQ(anyPixel(300, 555, 200, 20, 0xffffff), k.clear);
    if (!k.clear) {
      EXPECT_EQ(pixel(400, 300), 0u) << "black veil";
    }
  }
}

}  // namespace
