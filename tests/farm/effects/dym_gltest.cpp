// The smoke puff's picture drawn the way puffs, drops and sparks draw it.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "farm/effects/dym.h"
#include "platform/draw2d.h"
#include "platform/fs.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "support/gl_fixture.h"

namespace {

class PuffPictureTest : public GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    before_ = plat::currentDir();
    ASSERT_TRUE(plat::changeDir(GAME_BUILD_DIR));
  }
  void TearDown() override {
    TDym::img.reset();
    plat::changeDir(before_);
    GLTest::TearDown();
  }
  std::string before_;
};

// Filtered linearly, without mipmaps, the soft puff shows what mipmaps gave, drawn at the
// newest puffs' alpha: exactly from its own size up, within ten levels of 255 from half of it,
// and the smallest, newest puffs a little brighter at the heart (mipmaps blurred them).
TEST_F(PuffPictureTest, LinearFilteringShowsWhatMipmapsDid) {
  TDym::setup();
  ASSERT_TRUE(TDym::img);
  auto mipmapped = plat::loadImage("gfx/particle/4.png", plat::kFiltered | plat::kMipmapped);
  ASSERT_TRUE(mipmapped);
  mipmapped->midHandle();
  struct Case {
    float scale;
    int most;  // levels apart at most
  };
  const Case cases[] = {{0.3f, 16}, {0.5f, 10}, {0.7f, 6}, {0.9f, 3}, {1.0f, 0}, {3.0f, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scale);
    auto draw = [&](plat::Image* img) {
      plat::cls();
      plat::setBlend(plat::kBlendAlpha);
      plat::setScale(c.scale, c.scale);
      plat::setAlpha(0.5f);
      plat::drawImage(img, 60.25f, 60.6f);
      reset2D();
      return plat::grabPixmap(0, 0, 120, 120);
    };
    const auto linear = draw(TDym::img.get());
    const auto mip = draw(mipmapped.get());
    int worst = 0;
    for (int y = 0; y < 120; ++y)
      for (int x = 0; x < 120; ++x)
        worst = std::max(worst, std::abs(int(linear->readPixel(x, y) & 0xFF) -
                                         int(mip->readPixel(x, y) & 0xFF)));
    EXPECT_LE(worst, c.most);
    EXPECT_GT(linear->readPixel(60, 60) & 0xFF, 50u);  // the puff is there at all
  }
}

}  // namespace
