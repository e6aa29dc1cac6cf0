// Frames presented again when their draws did not change.
#include "platform/still_frame.h"

#include <functional>
#include <string>
#include <vector>

#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "support/gl_fixture.h"

namespace still_frame_gltest {

namespace {

constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlack = 0;

class StillFrameTest : public GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    plat::Pixmap pm(8, 8, plat::PixFormat::RGBA8888);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) pm.writePixel(x, y, 0xFF00FF00);
    green = plat::loadImage(pm, 0);
  }
  void TearDown() override {
    plat::setDrawRecorder(nullptr);
    plat::setClsColor(0, 0, 0);
    GLTest::TearDown();
  }

  // A red square at (10, 10) and the green picture at (40, 10).
  void base() {
    plat::setBlend(plat::kBlendSolid);
    plat::setColor(255, 0, 0);
    plat::drawRect(10, 10, 20, 20);
    plat::setColor(255, 255, 255);
    plat::drawImage(green, 40, 10);
  }
  bool frame(const std::function<void()>& draws) {
    still.begin();
    draws();
    return still.end(0);
  }

  plat::StillFrame still;
  std::shared_ptr<plat::Image> green;
};

TEST_F(StillFrameTest, AnUnchangedFrameIsPresentedAgainWithItsPicture) {
  int recorded = 0;
  plat::setDrawRecorder([&](const plat::DrawRecord&) { ++recorded; });
  EXPECT_TRUE(frame([&] { base(); }));
  const auto serial = plat::pictureSerial();
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(frame([&] { base(); }));
    // Nothing was drawn into the picture, and it still holds the frame.
    EXPECT_EQ(plat::pictureSerial(), serial);
    EXPECT_EQ(pixel(15, 15), kRed);
    EXPECT_EQ(pixel(44, 14), kGreen);
    EXPECT_EQ(pixel(5, 5), kBlack);
  }
  // A recorder sees every draw of every frame once, drawn or not.
  EXPECT_EQ(recorded, 8);
}

TEST_F(StillFrameTest, AnyChangeToADrawDrawsTheFrameAgain) {
  plat::Pixmap strip(16, 8, plat::PixFormat::RGBA8888);
  auto twoFrames = plat::loadAnimImage(strip, 8, 8);
  ASSERT_TRUE(twoFrames);
  auto sameAgain = plat::loadAnimImage(strip, 8, 8);
  // One picture drawn after the base draws; each case changes one thing of it.
  struct Item {
    plat::Image* img = nullptr;
    int frame = 0;
    float x = 100, hx = 0;
    int r = 255, blend = plat::kBlendSolid;
    float alpha = 1, scale = 1, rotation = 0;
    int viewportW = 800;
    std::string text = "A";
    bool pixmap = false;
  };
  auto draw = [](const Item& it) {
    plat::setColor(it.r, 255, 255);
    plat::setBlend(it.blend);
    plat::setAlpha(it.alpha);
    plat::setScale(it.scale, it.scale);
    plat::setRotation(it.rotation);
    plat::setViewport(0, 0, it.viewportW, 600);
    it.img->setHandle(it.hx, 0);
    plat::drawImage(it.img, it.x, 10, it.frame);
    plat::drawText(it.text, 100, 30);
    if (it.pixmap) plat::drawPixmap(plat::Pixmap(2, 2, plat::PixFormat::RGB888), 100, 50);
    it.img->setHandle(0, 0);
    reset2D();
  };
  struct Case {
    const char* name;
    std::function<void(Item&)> change;
  };
  const std::vector<Case> cases = {
      {"colour", [](Item& it) { it.r = 254; }},
      {"alpha", [](Item& it) { it.alpha = 0.5f; }},
      {"blend", [](Item& it) { it.blend = plat::kBlendAlpha; }},
      {"scale", [](Item& it) { it.scale = 2; }},
      {"rotation", [](Item& it) { it.rotation = 90; }},
      {"viewport", [](Item& it) { it.viewportW = 400; }},
      {"handle", [](Item& it) { it.hx = 1; }},
      {"moved by a pixel", [](Item& it) { it.x = 101; }},
      {"another frame of the image", [](Item& it) { it.frame = 1; }},
      {"another image of the same pixels", [&](Item& it) { it.img = sameAgain.get(); }},
      {"text", [](Item& it) { it.text = "B"; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Item before;
    before.img = twoFrames.get();
    Item after = before;
    c.change(after);
    frame([&] {
      base();
      draw(before);
    });
    EXPECT_FALSE(frame([&] {
      base();
      draw(before);
    })) << "unchanged";
    EXPECT_TRUE(frame([&] {
      base();
      draw(after);
    }));
    EXPECT_FALSE(frame([&] {
      base();
      draw(after);
    })) << "unchanged";
  }
  // A pixmap's pixels are not compared: a frame with one is always drawn.
  Item withPixmap;
  withPixmap.img = twoFrames.get();
  withPixmap.pixmap = true;
  frame([&] {
    base();
    draw(withPixmap);
  });
  EXPECT_TRUE(frame([&] {
    base();
    draw(withPixmap);
  }));
}

TEST_F(StillFrameTest, APictureTouchedSinceTheFrameIsDrawnAgain) {
  struct Case {
    const char* name;
    std::function<void()> between;
  };
  const std::vector<Case> cases = {
      {"a draw outside the frame",
       [] {
         plat::setColor(0, 255, 0);
         plat::drawRect(10, 10, 20, 20);
       }},
      {"another loop's frame",
       [] {
         plat::cls();
         plat::setColor(0, 255, 0);
         plat::drawRect(10, 10, 20, 20);
         plat::flip(0);
       }},
      {"a 3D render", [] { plat::pictureTouched(); }},
      {"another clear colour", [] { plat::setClsColor(0, 0, 80); }},
      {"forgotten", [&] { still.forget(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    frame([&] { base(); });
    ASSERT_FALSE(frame([&] { base(); }));
    c.between();
    reset2D();
    EXPECT_TRUE(frame([&] { base(); }));
    EXPECT_EQ(pixel(15, 15), kRed);
    plat::setClsColor(0, 0, 0);
  }
}

}  // namespace

}  // namespace still_frame_gltest
