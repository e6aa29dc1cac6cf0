/*
 * Checks how frames keep their pieces and what drawing state they leave behind. An image frame
 * stores pictures by position number, while a colour frame ignores them. No pixels are read here,
 * just the global colour, alpha and scale that later drawing inherits. The state checks first set
 * odd values, so that a reset can be told from a value left alone.
 */
#include "foundation/widgets/frames.h"

#include <gtest/gtest.h>

#include "widget_fixture.h"

namespace {

class FramesTest : public widgettest::WidgetTest {};

// Both a and b are added at position 1; a is found because it came first.
TEST_F(FramesTest, PiecesAreFoundByPositionFirstAddedFirst) {
  auto f = CreateImageFrame(CreateDim(0, 0, 10, 10, 0, 1, 1, 0), 1, 1, 0);
  auto a = widgettest::solidImage(2, 2, 0xFFFFFFFF);
  auto b = widgettest::solidImage(3, 3, 0xFFFFFFFF);
  f->AddImage(a, 1);
  f->AddImage(b, 1);
  f->AddImage(b, 4);
  ASSERT_NE(f->GetImage(1), nullptr);
  EXPECT_EQ(f->GetImage(1)->image, a);
  EXPECT_EQ(f->GetImage(4)->image, b);
  EXPECT_EQ(f->GetImage(8), nullptr);

  // A colour frame and a bare frame hold no pieces.
  auto c = CreateColorFrame(nullptr, nullptr, 0, nullptr, 1, 0);
  c->AddImage(a, 1);
  EXPECT_EQ(c->GetImage(1), nullptr);
  TFrame bare;
  bare.AddImage(a, 1);
  EXPECT_EQ(bare.GetImage(1), nullptr);
}

TEST_F(FramesTest, PieceWithoutImageIsKeptAfterTheNotice) {
  testing::internal::CaptureStdout();
  auto p = CreateSliceImage(std::string("no/piece.png"), 3);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(p->image, nullptr);
  EXPECT_EQ(p->position, 3);
  EXPECT_EQ(out, "NULL\n");
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0], "Image does not exists: no/piece.png");

  auto f = CreateImageFrame(CreateDim(0, 0, 10, 10, 0, 1, 1, 0), 1, 1, 0);
  // Pushed in directly, so that Draw meets a piece whose image is null and has to pass over it.
  f->images.push_back(p);
  EXPECT_NO_FATAL_FAILURE(f->Draw());
}

TEST_F(FramesTest, DrawingStateLeftBehind) {
  int r, g, b;
  float sx, sy;
  // Colour frame: white and alpha 1.
  auto c = CreateColorFrame(CreateDim(10, 10, 20, 20, 2, 1, 1, 0), TColor::Create(0xFF0000FF), 1,
                            TColor::Create(0xFF00FF00), 0.5f, 0);
  plat::setColor(1, 2, 3);
  plat::setAlpha(0.3f);
  c->Draw();
  plat::getColor(r, g, b);
  // A channel holds at most 255, so this sum is reached just when all three are full.
  EXPECT_EQ(r + g + b, 3 * 255);
  EXPECT_FLOAT_EQ(plat::getAlpha(), 1.0f);

  // Hidden: nothing touched.
  c->visible = 0;
  plat::setColor(1, 2, 3);
  plat::setAlpha(0.3f);
  c->Draw();
  plat::getColor(r, g, b);
  EXPECT_EQ(r, 1);
  EXPECT_FLOAT_EQ(plat::getAlpha(), 0.3f);

  // Image frame: alpha 1 and scale 1, colour untouched.
  auto f = CreateImageFrame(CreateDim(10, 10, 20, 20, 0, 1, 1, 0), 1, 0.5f, 0);
  f->AddImage(widgettest::solidImage(4, 4, 0xFFFFFFFF), 8);
  plat::setScale(3, 3);
  f->Draw();
  plat::getColor(r, g, b);
  plat::getScale(sx, sy);
  // Still the 1 that was set before the hidden colour frame was drawn.
  EXPECT_EQ(r, 1);
  EXPECT_FLOAT_EQ(sx, 1);
  EXPECT_FLOAT_EQ(plat::getAlpha(), 1.0f);
}

}  // namespace
