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

// The puff picture is loaded filtered and mipmapped, unmasked, its handle at its centre:
// drawn smaller it shows its halved copies blended, as the same file loaded so does, and from
// its own size up it shows the picture itself.
TEST_F(PuffPictureTest, ThePuffIsFilteredAndMipmapped) {
  TDym::setup();
  ASSERT_TRUE(TDym::img);
  EXPECT_EQ(TDym::img->flags(), plat::kFiltered | plat::kMipmapped);
  EXPECT_FLOAT_EQ(TDym::img->handleX(), float(TDym::img->width()) / 2);
  EXPECT_FLOAT_EQ(TDym::img->handleY(), float(TDym::img->height()) / 2);
  auto mipmapped = plat::loadImage("gfx/particle/4.png", plat::kFiltered | plat::kMipmapped);
  auto linear = plat::loadImage("gfx/particle/4.png", plat::kFiltered);
  ASSERT_TRUE(mipmapped && linear);
  mipmapped->midHandle();
  linear->midHandle();
  struct Case {
    float scale;
    bool smaller;
  };
  const Case cases[] = {{0.3f, true}, {0.5f, true}, {0.7f, true}, {1.0f, false}, {1.3f, false}};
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
    const auto puff = draw(TDym::img.get());
    const auto withMipmaps = draw(mipmapped.get());
    const auto without = draw(linear.get());
    int fromMipmapped = 0, fromLinear = 0;
    for (int y = 0; y < 120; ++y)
      for (int x = 0; x < 120; ++x) {
        const int p = int(puff->readPixel(x, y) & 0xFF);
        const int m = int(withMipmaps->readPixel(x, y) & 0xFF);
        const int l = int(without->readPixel(x, y) & 0xFF);
        fromMipmapped = std::max(fromMipmapped, std::abs(p - m));
        fromLinear = std::max(fromLinear, std::abs(p - l));
      }
    EXPECT_EQ(fromMipmapped, 0);
    // Below its size the halved copies show; from its size up only the picture itself does.
    if (c.smaller) {
      EXPECT_GT(fromLinear, 0);
    } else {
      EXPECT_EQ(fromLinear, 0);
    }
    EXPECT_GT(puff->readPixel(60, 60) & 0xFF, 50u);  // the puff is there at all
  }
}

}  // namespace
