/*
 * Draws buttons, a menu and frames and reads single pixels back to check place, colour and
 * opacity. The fixture swaps in a fresh shared mouse, and poll() feeds it a position and a button
 * state before it calls the button's State. A button is drawn according to its last poll, so poll
 * has to come before Draw. Pictures are built in memory in plain colours, so a probe tells which
 * cell or piece covers a point.
 */
#include <memory>

#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/frames.h"
#include "foundation/widgets/menu.h"
#include "platform/draw2d.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "support/gl_fixture.h"

namespace {

std::shared_ptr<plat::Pixmap> filled(int w, int h, std::uint32_t argb) {
  auto pm = plat::createPixmap(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pm->writePixel(x, y, argb);
  return pm;
}

class WidgetPictureTest : public GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    // The shared mouse is global, so the old one is kept for TearDown to put back.
    saved = mouse;
    mouse = std::make_shared<TKucykiMouse>();
    plat::flushMouse();
  }
  void TearDown() override {
    mouse = saved;
    plat::flushMouse();
  }
  void poll(TButton& b, int x, int y, bool left) {
    plat::test::mouseMove(x, y);
    // An event is sent just when the button changes, so holding it over several polls stays one
    // press.
    if (left != plat::mouseDown(1)) plat::test::mouseButton(1, left);
    mouse->update();
    b.State();
  }
  std::shared_ptr<TKucykiMouse> saved;
};

TEST_F(WidgetPictureTest, AnimButtonShowsItsCellPerStateAndZoomsOnHover) {
  // Cell 0 red, cell 1 green, each 40 x 20, at (100, 100).
  auto strip = plat::createPixmap(80, 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 80; ++x) strip->writePixel(x, y, x < 40 ? 0xFFFF0000 : 0xFF00FF00);
  auto b = CreateAnimButton(1, strip, {0, 1}, CreateDim(100, 100, 0, 0, 0, 1, 1, 0), 1);
  ASSERT_NE(b->image, nullptr);
  EXPECT_EQ(b->enlarge, 0);  // the maker leaves the zoom off
  b->enlarge = 1;
  b->smoothZooming = 1;

  b->Draw();  // never polled: nothing
  EXPECT_TRUE(near(pixel(120, 110), 0x000000));

  poll(*b, 10, 10, false);
  b->Draw();
  EXPECT_TRUE(near(pixel(120, 110), 0xFF0000));

  poll(*b, 120, 110, false);
  // Smooth zooming spreads the growth over the draws, so the button is drawn seven times after a
  // single poll. Clearing before each draw leaves just the last picture to probe.
  for (int i = 0; i < 7; ++i) {
    plat::cls();
    b->Draw();
  }
  EXPECT_TRUE(near(pixel(120, 110), 0x00FF00));
  // At 1.14 the button reaches about 2.8 px beyond each side of its 40 x 20 rectangle.
  EXPECT_TRUE(near(pixel(99, 110), 0x00FF00));
  // 1.14 x 40 is 45.6, which spans 97.2 to 142.8 around the centre at 120: 99 and 141 are inside,
  // 95 is outside.
  EXPECT_TRUE(near(pixel(141, 110), 0x00FF00));
  EXPECT_TRUE(near(pixel(95, 110), 0x000000));

  plat::cls();
  poll(*b, 120, 110, true);  // pressed: cell 0 again, at the rectangle's present scale
  b->Draw();
  EXPECT_TRUE(near(pixel(120, 110), 0xFF0000));
  EXPECT_TRUE(near(pixel(101, 110), 0xFF0000));

  plat::cls();
  b->enabled = 0;
  poll(*b, 120, 110, false);
  b->Draw();
  EXPECT_TRUE(near(pixel(120, 110), 0xFF0000));  // a two-cell list shows cell 0 when disabled
}

TEST_F(WidgetPictureTest, MenuDrawsItsButtonsAndResetsAlpha) {
  TMenu m;
  auto b = CreateSimpleButton(1, plat::loadImage(*filled(20, 20, 0xFFFFFFFF), 0),
                              CreateDim(300, 300, 0, 0, 0, 1, 1, 0));
  b->alpha = 0.5f;
  m.AddItem(b);
  // The pointer is off the button, but the poll is needed: a button that was not polled draws
  // nothing.
  poll(*b, 0, 0, false);
  plat::setBlend(plat::kBlendAlpha);
  m.Draw(0.1f);
  // White at 0.5 over black gives about 0x80; the menu's 0.1 would give about 0x1A.
  EXPECT_TRUE(near(pixel(310, 310), 0x808080, 3));  // the button's own alpha, not the menu's
  EXPECT_FLOAT_EQ(plat::getAlpha(), 1.0f);
}

// Positions 0 to 2 run along the top, 3 is left, 4 right, 5 to 7 run along the bottom and 8 is the
// middle. With 10-pixel pieces around content from (200, 150) to (300, 230), the frame covers 190
// to 310 across and 140 to 240 down.
TEST_F(WidgetPictureTest, ImageFramePutsItsNinePiecesAroundTheContent) {
  const std::uint32_t colours[9] = {0xFF800000, 0xFF008000, 0xFF000080, 0xFF808000, 0xFF800080,
                                    0xFF008080, 0xFFFF8000, 0xFF0080FF, 0xFFFFFFFF};
  auto f = CreateImageFrame(CreateDim(200, 150, 100, 80, 0, 1, 1, 0), 1, 1.0f, 0);
  for (int i = 0; i < 9; ++i) f->AddImage(plat::loadImage(*filled(10, 10, colours[i]), 0), i);
  f->Draw();
  // Two probes near opposite ends of a side show that its 10-pixel picture covers the whole
  // length.
  struct Probe {
    int x, y, piece;
  } probes[] = {{195, 145, 0}, {201, 145, 1}, {298, 145, 1}, {305, 145, 2},
                {195, 151, 3}, {195, 228, 3}, {305, 190, 4}, {195, 235, 5},
                {250, 235, 6}, {305, 235, 7}, {201, 151, 8}, {298, 228, 8}};
  // The mask drops the alpha byte, as the comparison is on RGB alone.
  for (const Probe& p : probes)
    EXPECT_TRUE(near(pixel(p.x, p.y), colours[p.piece] & 0xFFFFFF))
        << p.x << "," << p.y << " piece " << p.piece << " got " << std::hex << pixel(p.x, p.y);
  // One point just outside each of the four sides. The first entry names std::pair so that the
  // list's element type can be deduced.
  for (auto [x, y] : {std::pair{188, 190}, {311, 190}, {250, 138}, {250, 241}})
    EXPECT_TRUE(near(pixel(x, y), 0x000000)) << x << "," << y;
  float sx, sy;
  plat::getScale(sx, sy);
  EXPECT_FLOAT_EQ(sx, 1);

  // Open top: no top pieces.
  plat::cls();
  // The top corners go together with the top edge, while the left side still runs beside the
  // content.
  f->kind = 1;
  f->Draw();
  EXPECT_TRUE(near(pixel(250, 145), 0x000000));
  EXPECT_TRUE(near(pixel(195, 145), 0x000000));
  EXPECT_TRUE(near(pixel(195, 190), colours[3] & 0xFFFFFF));
}

TEST_F(WidgetPictureTest, ColourFrameStripsFillAndResetState) {
  // The border is 4 wide around content from (100, 100) to (150, 130), so the frame covers 96 to
  // 154 across and 96 to 134 down; the black probes lie outside that.
  auto f =
      CreateColorFrame(CreateDim(100, 100, 50, 30, 4, 1, 1, 0), TColor::Create(int(0xFFFF0000u)), 1,
                       TColor::Create(int(0xFF0000FFu)), 1.0f, 0);
  // Green would show in the picture if the frame drew with the colour it found.
  plat::setColor(0, 255, 0);
  f->Draw();
  struct Probe {
    int x, y;
    std::uint32_t rgb;
  } probes[] = {{97, 97, 0xFF0000},   {120, 97, 0xFF0000},  {98, 115, 0xFF0000},
                {152, 115, 0xFF0000}, {120, 132, 0xFF0000}, {120, 115, 0x0000FF},
                {95, 115, 0x000000},  {155, 115, 0x000000}, {120, 94, 0x000000}};
  for (const Probe& p : probes) EXPECT_TRUE(near(pixel(p.x, p.y), p.rgb)) << p.x << "," << p.y;

  // What comes next is drawn white and opaque.
  plat::setBlend(plat::kBlendAlpha);
  plat::drawRect(400, 400, 10, 10);
  EXPECT_TRUE(near(pixel(405, 405), 0xFFFFFF));

  // Open top and half alpha: the side strips start at the content's top.
  plat::cls();
  f->kind = 1;
  f->alpha = 0.5f;
  f->background = 2;
  f->Draw();
  // With a closed top the strips covered this height too; now they start at y = 100.
  EXPECT_TRUE(near(pixel(98, 97), 0x000000));
  // Red at alpha 0.5 over black comes out at about half of 0xFF.
  EXPECT_TRUE(near(pixel(98, 100), 0x800000, 3));
  EXPECT_TRUE(near(pixel(120, 115), 0x000000));  // no fill but for exactly 1
  // After a half-transparent frame this rectangle would be grey if alpha were not back at 1.
  plat::drawRect(400, 400, 10, 10);
  EXPECT_TRUE(near(pixel(405, 405), 0xFFFFFF));
}

}  // namespace
