// Wish icons drawn and clicked: the circle backdrop by kind, and the click that opens
// the explanation window, which OK closes even while it fades in.
#include <algorithm>

#include "economy/sklep.h"
#include "foundation/windows/window_fixture.h"
#include "platform/draw2d.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "shell/info_zachcianki.h"
#include "shell/zachcianka.h"

namespace {

// The pictures and the circle are statics of TZachcianka, shared by the whole test program, so
// each test swaps in its own and TearDown puts the saved ones back. Overed is cleared too, since
// it may point at an icon local to the test.
class WishIconTest : public windowtest::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    images = TZachcianka::images;
    backdrop = TZachcianka::podkladKolo;
    TZachcianka::images = {};
    // Kinds 0 to 29 get a green square; the slots from 30 up stay null.
    for (int k = 0; k < 30; ++k) TZachcianka::images[k] = square(41, 0xFF00FF00u);
    TZachcianka::podkladKolo = square(61, 0xFFFF0000u);
    wSklepie = 0;
  }
  void TearDown() override {
    TZachcianka::images = images;
    TZachcianka::podkladKolo = backdrop;
    TZachcianka::Overed = nullptr;
    wSklepie = 0;
    WindowTest::TearDown();
  }
  static std::shared_ptr<plat::Image> square(int size, std::uint32_t colour) {
    auto pm = plat::createPixmap(size, size);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) pm->writePixel(x, y, colour);
    auto img = plat::loadImage(*pm, plat::kDefaultFlags);
    // With the handle at the middle, drawing at (x, y) centres the square there: size 41 gives a
    // handle of 20 and reaches 20 pixels each way.
    img->setHandle(static_cast<float>(size / 2), static_cast<float>(size / 2));
    return img;
  }
  TZachcianka icon(int typ, int x, int y) {
    TZachcianka z;
    z.typ = typ;
    z.nad_glowa = 0;
    z.x = x;
    z.y = static_cast<float>(y);
    z.b = 1;
    z.scale = 1;
    return z;
  }
  std::array<TZachcianka::ImagePtr, 41> images;
  TZachcianka::ImagePtr backdrop;
};

TEST_F(WishIconTest, VenueKindsHaveNoCircleBackdrop) {
  for (int typ = 0; typ < 30; ++typ) {
    SCOPED_TRACE(typ);
    plat::cls();
    reset2D();
    plat::setBlend(plat::kBlendAlpha);
    mouse->x = mouse->y = -100;
    auto z = icon(typ, 400, 300);
    z.RysujIkone(0);
    // At 27 pixels left of the centre only the circle can show: its square of 61 reaches 30 pixels
    // out, the picture's 41 only 20. Red here therefore means a backdrop was drawn.
    const bool circle = pixel(400 - 27, 300) == 0xFF0000u;
    EXPECT_EQ(circle, typ < 23 || typ > 28);
    EXPECT_TRUE(near(pixel(400, 300), 0x00FF00u));
  }
}

TEST_F(WishIconTest, ClickOpensTheWindowOnlyOnAPanelIconBelow400WithTheFlagAndNoShop) {
  struct Case {
    const char* name;
    int flag, shop, y, nadGlowa;
    bool opens;
  } cases[] = {{"panel icon", 1, 0, 500, 0, true},
               {"no flag", 0, 0, 500, 0, false},
               {"in the shop", 1, 1, 500, 0, false},
               {"at 400", 1, 0, 400, 0, false},
               {"over a head", 1, 0, 500, 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    frames = 0;
    script.clear();
    // Scripted before the click on the icon, so that a window that does open gets its OK and
    // RysujIkone can return.
    clickAt(3, 240, 392);  // OK
    wSklepie = c.shop;
    auto z = icon(4, 400, c.y);
    z.nad_glowa = c.nadGlowa;
    z.ys = c.y;
    mouse->x = 400;
    mouse->y = c.y;
    mouse->leftPressed = 1;
    ASSERT_NO_THROW(z.RysujIkone(c.flag));
    // frames was set to 0 above, so a count over 0 shows that a window ran its loop inside
    // RysujIkone.
    EXPECT_EQ(frames > 0, c.opens);
    if (c.opens) {
      EXPECT_EQ(z.onOver, 0);
    }
  }
}

TEST_F(WishIconTest, OkDuringTheFadeInTurnsItBack) {
  TInfoZachcianki window;
  std::vector<float> fades;
  clickAt(5, 240, 392);
  auto hook = modal::frameHook;
  // Notes the fade on each frame before handing over to the fixture's own hook, which still has to
  // run for the scripted click to arrive.
  modal::frameHook = [&] {
    fades.push_back(window.fade);
    hook();
  };
  auto z = icon(7, 400, 500);
  ASSERT_NO_THROW(window.start("FARMA", z));
  // The peak shows where the fade turned: past 0.1 it had begun, and under 0.5 it never came near
  // full before OK sent it back to 0.
  const float top = *std::max_element(fades.begin(), fades.end());
  EXPECT_GT(top, 0.1f);
  EXPECT_LT(top, 0.5f);
  EXPECT_EQ(window.fade, 0);
  EXPECT_LT(frames, 20);
  EXPECT_GT(farm->draws, 0);
}

}  // namespace
