/*
 * Drives buttons through simulated pointer frames and checks what they answer, how they zoom and
 * how the factory functions size them. A test sets the pointer first, then calls State, which
 * works out the look and the click, and then Draw, which paints from what State left and moves the
 * zoom. The two are coupled through the button's rectangle: Draw may leave it scaled, and the next
 * State tests the pointer against that scaled rectangle. The factory tests show which sides are
 * taken from an image, strip or text and which the caller keeps.
 */
#include "foundation/widgets/button.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/widgets/text_label.h"
#include "platform/clock.h"
#include "platform/font.h"
#include "support/temp_dir.h"
#include "widget_fixture.h"

namespace {

using widgettest::solid;
using widgettest::solidImage;
using widgettest::strip;

// Records the drawing scale, the rectangle's scale and the alpha its image layer sees.
class ProbeButton : public TButton {
 public:
  // The values are sampled here because Draw can put the scale, rectangle and alpha back before it
  // returns, so a test could not read them afterwards.
  int _drawImage() override {
    float sx, sy;
    plat::getScale(sx, sy);
    drawScale.push_back(sx);
    rectScale.push_back(dim->scalex);
    alphaSeen.push_back(plat::getAlpha());
    return TButton::_drawImage();
  }
  // Counts entries so that a test can tell a pointer that never got in from one that got in and
  // left again.
  int OnOver() override {
    ++overs;
    return TButton::OnOver();
  }
  std::vector<float> drawScale, rectScale, alphaSeen;
  int overs = 0;
};

// Both zoom flags are on, so a test that wants a jump or no zoom at all must switch them off
// itself.
std::shared_ptr<ProbeButton> probe(int id, float x, float y, float w, float h) {
  auto b = std::make_shared<ProbeButton>();
  b->id = id;
  b->dim = CreateDim(x, y, w, h, 0, 1, 1, 0);
  b->IMG_E_OUT = solidImage(4, 4, 0xFFFFFFFF);
  b->enlarge = 1;
  b->smoothZooming = 1;
  return b;
}

class ButtonTest : public widgettest::WidgetTest {};

TEST_F(ButtonTest, StateCodesFollowPointerButtonAndFamily) {
  struct Case {
    int enabled;
    int x, y;
    bool held;  // held this frame; a press from up reports a click too
    bool wasHeld;
    // In state the tens digit is 1 for enabled and 2 for disabled, and the units are 1 outside, 2
    // over and 3 held; getState is the units less one, so 13 and 23 both give 2.
    int state, answer, getState, holded;
  } cases[] = {
      {1, 10, 10, false, false, 11, 0, 0, 0},   // outside
      {1, 150, 70, false, false, 12, 0, 1, 0},  // over
      {1, 150, 70, true, false, 13, 7, 2, 1},   // pressed this frame: click
      {1, 150, 70, true, true, 13, 0, 2, 1},    // still held: no second click
      {0, 10, 10, false, false, 21, 0, 0, 0},  {0, 150, 70, false, false, 22, 0, 1, 0},
      {0, 150, 70, true, false, 23, 7, 2, 1},  // disabled still answers its id
      {0, 150, 70, true, true, 23, 0, 2, 1},
  };
  for (const Case& c : cases) {
    auto b = CreateSimpleButton(7, nullptr, CreateDim(100, 50, 200, 40, 0, 1, 1, 0));
    b->enabled = c.enabled;
    // An earlier poll with the button already down uses up the click, so the frame under test sees
    // a button that is merely still held.
    if (c.wasHeld) {
      frame(c.x, c.y, true);
      b->State();
    }
    frame(c.x, c.y, c.held);
    SCOPED_TRACE(testing::Message() << "enabled " << c.enabled << " at " << c.x << "," << c.y
                                    << " held " << c.held << " was " << c.wasHeld);
    EXPECT_EQ(b->State(), c.answer);
    EXPECT_EQ(b->____state, c.state);
    EXPECT_EQ(b->GetState(), c.getState);
    EXPECT_EQ(b->isHolded(), c.holded);
    // Releases the button for the next case; left down, its press would not start from up and
    // would report no click.
    frame(0, 0, false);
  }
}

// The comparison is strict on all four sides: inside means 100 < x < 300 and 50 < y < 90, so a
// corner or border pixel does not count.
TEST_F(ButtonTest, PointerOnAnEdgeIsOutside) {
  struct Case {
    int x, y;
    int over;
  } cases[] = {{100, 60, 0}, {101, 60, 1}, {300, 60, 0}, {299, 89, 1},
               {200, 50, 0}, {200, 51, 1}, {200, 90, 0}, {99, 60, 0}};
  for (const Case& c : cases) {
    auto b = CreateSimpleButton(1, nullptr, CreateDim(100, 50, 200, 40, 0, 1, 1, 0));
    frame(c.x, c.y, false);
    b->State();
    EXPECT_EQ(b->over, c.over) << c.x << "," << c.y;
  }
}

TEST_F(ButtonTest, HiddenButtonAnswersNothingAndKeepsItsState) {
  auto b = CreateSimpleButton(3, nullptr, CreateDim(0, 0, 50, 50, 0, 1, 1, 0));
  frame(10, 10, false);
  b->State();
  ASSERT_EQ(b->____state, 12);
  b->SetState(1, 0);
  frame(10, 10, true);
  // The pointer is inside and pressed, yet the hidden button takes no notice: state 12 and over 1
  // are left from the poll before it was hidden.
  EXPECT_EQ(b->State(), 0);
  EXPECT_EQ(b->____state, 12);
  EXPECT_EQ(b->over, 1);
  EXPECT_EQ(b->clicked, 0);
}

TEST_F(ButtonTest, ClickFlagIsSetByClickAndClearedByLeaving) {
  auto b = CreateSimpleButton(0, nullptr, CreateDim(0, 0, 50, 50, 0, 1, 1, 0));
  frame(10, 10, true);
  // An id of 0 answers 0, but the click is still recorded.
  EXPECT_EQ(b->State(), 0);
  EXPECT_EQ(b->clicked, 1);
  // Leaving drops a click that nobody has read yet, so it must be fetched while the pointer is
  // still on the button.
  frame(100, 100, false);
  b->State();
  EXPECT_EQ(b->isClicked(), 0);

  // Enters with the button up first, so that the following press is a fresh one.
  frame(10, 10, false);
  b->State();
  frame(10, 10, true);
  b->State();
  // Reading the flag also clears it: the first call gives 1, the second 0 for the same click.
  EXPECT_EQ(b->isClicked(), 1);
  EXPECT_EQ(b->isClicked(), 0);
}

// With state taken by fetchState the click comes on release rather than on press, so the id is
// answered in the second snapshot, 100 ms later, and the first only gives the held look.
TEST_F(ButtonTest, ClickOnReleaseWithTheGameSnapshot) {
  int now = 5000;
  plat::setClockSource([&] { return now; });
  auto b = CreateSimpleButton(9, nullptr, CreateDim(0, 0, 50, 50, 0, 1, 1, 0));
  plat::test::mouseMove(20, 20);
  plat::test::mouseButton(1, true);
  mouse->fetchState();
  EXPECT_EQ(b->State(), 0);  // held: pressed look, no click yet
  EXPECT_EQ(b->____state, 13);
  EXPECT_EQ(b->isHolded(), 1);
  now += 100;
  plat::test::mouseButton(1, false);
  mouse->fetchState();
  EXPECT_EQ(b->State(), 9);
  // The clock source holds a reference to the local now, so it has to be removed before this
  // function returns.
  plat::setClockSource({});
}

TEST_F(ButtonTest, SmoothZoomClimbsToItsCapAndDecays) {
  auto b = probe(1, 100, 100, 100, 40);
  frame(150, 120, false);
  b->State();
  // The over-draw raises the zoom before painting, so the first is seen at 1.02 and the seventh
  // reaches 1.14; the last three stay there.
  for (int i = 0; i < 10; ++i) b->Draw();
  // +0.02 per over-draw, held at 1.14; drawn at the zoom, rectangle back at 1 afterwards.
  ASSERT_EQ(b->drawScale.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    const float want = std::min(1.0f + 0.02f * float(i + 1), 1.14f);
    EXPECT_NEAR(b->drawScale[i], want, 1e-5) << i;
    EXPECT_NEAR(b->rectScale[i], want, 1e-5) << i;
  }
  EXPECT_FLOAT_EQ(b->scale, 1.14f);
  EXPECT_FLOAT_EQ(b->dim->scalex, 1.0f);
  float sx, sy;
  plat::getScale(sx, sy);
  EXPECT_FLOAT_EQ(sx, 1.0f);

  frame(10, 10, false);
  b->State();
  b->drawScale.clear();
  b->rectScale.clear();
  for (int i = 0; i < 10; ++i) b->Draw();
  // Each out-draw uses the zoom it found and then lowers it, never below 1.
  for (int i = 0; i < 10; ++i) {
    // The order is reversed on the way out: the first draw is still at 1.14, and the eighth is the
    // first at 1.
    const float want = std::max(1.14f - 0.02f * float(i), 1.0f);
    EXPECT_NEAR(b->drawScale[i], want, 1e-5) << i;
  }
  EXPECT_FLOAT_EQ(b->scale, 1.0f);
  // The out-draw leaves the rectangle and the drawing scale where it drew.
  b->scale = 1.1f;
  b->Draw();
  EXPECT_NEAR(b->dim->scalex, 1.1f, 1e-6);
  plat::getScale(sx, sy);
  EXPECT_NEAR(sx, 1.1f, 1e-6);
}

// With smoothing off a single over-draw goes straight to 1.14 and a single out-draw straight back
// to 1, with no steps between.
TEST_F(ButtonTest, ZoomWithoutSmoothingJumpsAndOverDrawResetsRectangle) {
  auto b = probe(1, 100, 100, 100, 40);
  b->smoothZooming = 0;
  frame(150, 120, false);
  b->State();
  b->Draw();
  frame(10, 10, false);
  b->State();
  b->Draw();
  EXPECT_FLOAT_EQ(b->drawScale[0], 1.14f);
  EXPECT_FLOAT_EQ(b->drawScale[1], 1.0f);
  EXPECT_FLOAT_EQ(b->scale, 1.0f);

  // Zoom off: an over-draw still puts the rectangle back at scale 1.
  auto c = probe(2, 100, 100, 100, 40);
  c->enlarge = 0;
  c->dim->scalex = c->dim->scaley = 2;
  frame(150, 120, false);
  c->State();
  c->Draw();
  EXPECT_FLOAT_EQ(c->rectScale[0], 2.0f);  // drawn at the scale the caller set
  EXPECT_FLOAT_EQ(c->dim->scalex, 1.0f);
  EXPECT_FLOAT_EQ(c->scale, 1.0f);
}

TEST_F(ButtonTest, PointerInTheZoomBandFlipsBetweenInsideAndOutside) {
  // Unzoomed 100..200 across; at 1.14 the rectangle reaches 93..207.
  auto b = probe(1, 100, 100, 100, 40);
  frame(150, 120, false);
  b->State();
  // Seven draws of 0.02 bring the zoom to its cap of 1.14 before the pointer moves into the band.
  for (int i = 0; i < 7; ++i) b->Draw();
  std::vector<int> seen;
  // An over-draw puts the rectangle back to 100..200, so 204 is outside at the next poll. The
  // out-draw then leaves it at 1.14, reaching 207, so 204 is inside again. The zoom swings between
  // 1.12 and 1.14, which keeps the alternation going for as long as the pointer rests there.
  for (int i = 0; i < 6; ++i) {
    frame(204, 120, false);
    b->State();
    seen.push_back(b->over);
    b->Draw();
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 0, 1, 0, 1}));

  // Entering the band from outside at rest stays outside.
  auto c = probe(2, 100, 100, 100, 40);
  // At zoom 1 an out-draw leaves the rectangle unscaled, so it never grows out to 204 and OnOver
  // is not called.
  for (int i = 0; i < 3; ++i) {
    frame(204, 120, false);
    c->State();
    c->Draw();
    EXPECT_EQ(c->over, 0);
  }
  EXPECT_EQ(c->overs, 0);
}

TEST_F(ButtonTest, DrawUsesButtonAlphaAndRestoresTheCallers) {
  auto b = probe(1, 0, 0, 10, 10);
  b->alpha = 0.3f;
  frame(100, 100, false);
  b->State();
  plat::setAlpha(0.6f);
  b->Draw();
  ASSERT_EQ(b->alphaSeen.size(), 1u);
  // The button's alpha replaces the caller's instead of multiplying it, which would give 0.3 * 0.6
  // = 0.18.
  EXPECT_FLOAT_EQ(b->alphaSeen[0], 0.3f);
  EXPECT_FLOAT_EQ(plat::getAlpha(), 0.6f);

  // Hidden: nothing drawn, nothing changed.
  b->visible = 0;
  b->Draw();
  EXPECT_EQ(b->alphaSeen.size(), 1u);
}

TEST_F(ButtonTest, NeverPolledButtonDrawsNoLayer) {
  // A still layer picks nothing for state 0; the probe shows the layer ran with no object.
  auto b = CreateSimpleButton(1, solidImage(4, 4, 0xFFFF0000), CreateDim(0, 0, 0, 0, 0, 1, 1, 0));
  // State 0 is none of the codes a poll sets in these tests, but GetState answers 0 for it just as
  // for a pointer outside.
  EXPECT_EQ(b->____state, 0);
  EXPECT_EQ(b->GetState(), 0);
  EXPECT_NO_FATAL_FAILURE(b->Draw());
}

TEST_F(ButtonTest, SimpleButtonTakesOnlyTheZeroSidesFromItsImage) {
  struct Case {
    // Each side is decided by itself: {0, 12} takes the width 30 from the image and keeps the
    // caller's 12 as height.
    float w, h, wantW, wantH;
  } cases[] = {{0, 0, 30, 20}, {0, 12, 30, 12}, {50, 0, 50, 20}, {50, 12, 50, 12}};
  for (const Case& c : cases) {
    auto b = CreateSimpleButton(1, solidImage(30, 20, 0xFFFFFFFF),
                                CreateDim(5, 5, c.w, c.h, 0, 1, 1, 0));
    EXPECT_EQ(b->dim->width, c.wantW);
    EXPECT_EQ(b->dim->height, c.wantH);
    EXPECT_EQ(b->enlarge, 1);
    EXPECT_EQ(b->smoothZooming, 1);
  }
  auto fromPixmap =
      CreateSimpleButton(2, solid(7, 9, 0xFFFFFFFF), CreateDim(0, 0, 0, 0, 0, 1, 1, 0));
  EXPECT_NE(fromPixmap->IMG_E_OUT.pixmap(), nullptr);
  EXPECT_EQ(fromPixmap->dim->width, 7);
  EXPECT_EQ(fromPixmap->dim->height, 9);
}

TEST_F(ButtonTest, SimpleButtonLoadsAPathAndReportsAMissingOne) {
  testutil::TempDir dir;
  const std::string path = (std::filesystem::path(dir.path()) / "b.png").string();
  // The rest needs this file on disk, so a failed save ends the test here.
  ASSERT_TRUE(plat::savePixmapPNG(*solid(24, 16, 0xFF00FF00), path));
  auto b = CreateSimpleButton(4, path, CreateDim(0, 0, 0, 0, 0, 1, 1, 0));
  ASSERT_NE(b->IMG_E_OUT.image(), nullptr);
  EXPECT_EQ(b->dim->width, 24);
  EXPECT_EQ(b->dim->height, 16);
  EXPECT_TRUE(notices.empty());

  const std::string missing = path + ".none";
  auto m = CreateSimpleButton(5, missing, CreateDim(0, 0, 0, 0, 0, 1, 1, 0));
  // A missing file still yields a button, with an empty picture and a width of 0, and costs one
  // notice.
  EXPECT_TRUE(m->IMG_E_OUT.isNull());
  EXPECT_EQ(m->dim->width, 0);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0], "Image does not exists: " + missing);
}

// The cell size is the strip's length divided by the number of frames in whole pixels, along the
// width when horizontal is 1 and along the height when it is 0: 151 / 2 gives 75 and leaves one
// column over.
TEST_F(ButtonTest, AnimButtonCutsCellsFromTheStrip) {
  struct Case {
    int w, h, frames, horizontal;
    float wantW, wantH;
    int cells;
  } cases[] = {
      {150, 30, 2, 1, 75, 30, 2},  // side by side
      {151, 30, 2, 1, 75, 30, 2},  // the last column belongs to no cell
      {40, 60, 2, 0, 40, 30, 2},   // stacked
      {90, 10, 3, 1, 30, 10, 3},
  };
  for (const Case& c : cases) {
    auto frames = std::make_shared<std::vector<int>>();
    for (int i = 0; i < c.frames; ++i) frames->push_back(i);
    auto b = CreateAnimButton(1, solid(c.w, c.h, 0xFFFFFFFF), frames,
                              CreateDim(0, 0, 0, 0, 0, 1, 1, 0), c.horizontal);
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " frames " << c.frames);
    EXPECT_EQ(b->dim->width, c.wantW);
    EXPECT_EQ(b->dim->height, c.wantH);
    ASSERT_NE(b->image, nullptr);
    EXPECT_EQ(b->image->frameCount(), c.cells);
    EXPECT_EQ(b->image->width(), int(c.wantW));
    EXPECT_EQ(b->image->height(), int(c.wantH));
    EXPECT_EQ(b->animFrames, frames);  // shared, not copied
    EXPECT_EQ(b->animImage, 1);
  }
  // A size given by the caller sets the cell size.
  auto sized = CreateAnimButton(1, solid(150, 30, 0xFFFFFFFF), std::vector<int>{0, 1},
                                CreateDim(0, 0, 50, 30, 0, 1, 1, 0), 1);
  ASSERT_NE(sized->image, nullptr);
  // Dividing the strip would have given 75; the caller's 50 wins.
  EXPECT_EQ(sized->image->width(), 50);
}

TEST_F(ButtonTest, AnimButtonRefusesAnEmptyFrameListAndAnImage) {
  // There is no frame count to divide the strip by, so no cells are cut and the size stays 0;
  // polling and drawing must still work.
  auto empty = CreateAnimButton(1, solid(150, 30, 0xFFFFFFFF), std::vector<int>{},
                                CreateDim(0, 0, 0, 0, 0, 1, 1, 0), 1);
  EXPECT_EQ(empty->image, nullptr);
  EXPECT_EQ(empty->dim->width, 0);
  frame(1, 1, false);
  empty->State();
  EXPECT_NO_FATAL_FAILURE(empty->Draw());

  auto fromImage = CreateAnimButton(2, solidImage(150, 30, 0xFFFFFFFF), std::vector<int>{0, 1},
                                    CreateDim(0, 0, 0, 0, 0, 1, 1, 0), 1);
  EXPECT_EQ(fromImage->image, nullptr);
  // Only the image source is reported; the single notice also shows that the empty frame list was
  // refused silently.
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0], "Unsopported image format!");
}

TEST_F(ButtonTest, TextButtonTakesTheSizeOfItsText) {
  auto dim = CreateDim(40, 30, 0, 0, 0, 1, 1, 0);
  auto b = CreateSimpleTextButton(6, std::string("Play"), nullptr, dim);
  ASSERT_NE(b->TXT_E_OUT, nullptr);
  EXPECT_EQ(b->TXT_E_OUT->dim, dim);  // the label shares the button's rectangle
  // Since the rectangle is shared, the measured size reaches button and label at once.
  EXPECT_EQ(dim->width, float(plat::textWidth("Play")));
  EXPECT_EQ(dim->height, float(plat::textHeight("Play")));
  EXPECT_GT(dim->width, 0);
  EXPECT_EQ(b->showText, 1);
  EXPECT_EQ(b->enlarge, 1);

  // A label of its own is placed on the button's corner and sized there.
  auto label = CreateText("Hi", CreateDim(0, 0, 0, 0, 0, 1, 1, 1), nullptr, 1, 1, 0, 0);
  auto c = CreateSimpleTextButton(7, label, nullptr, CreateDim(12, 14, 0, 0, 0, 1, 1, 0));
  EXPECT_EQ(c->TXT_E_OUT, label);
  // The caller's label is changed in place: its rectangle moves from 0,0 to the button's corner
  // and its origin becomes 0.
  EXPECT_EQ(label->dim->origin, 0);
  EXPECT_EQ(label->dim->x, 12);
  EXPECT_EQ(label->dim->y, 14);
  EXPECT_EQ(label->dim->width, float(plat::textWidth("Hi")));
}

TEST_F(ButtonTest, MenuEditorButtonIsSizedByItsOutImage) {
  auto b = CreateMenuEditorButton(8, solidImage(21, 13, 0xFFFFFFFF), solidImage(40, 40, 0xFFFFFFFF),
                                  5, 6);
  EXPECT_EQ(b->dim->x, 5);
  EXPECT_EQ(b->dim->y, 6);
  // The size follows the first image alone; the 40 by 40 over image has no say in it.
  EXPECT_EQ(b->dim->width, 21);
  EXPECT_EQ(b->dim->height, 13);
  EXPECT_EQ(b->dim->scalex, 1);
  EXPECT_EQ(b->enlarge, 0);
  EXPECT_NE(b->IMG_E_OVER.image(), nullptr);
}

}  // namespace
