/*
 * Checks texture size rounding, the name filters, the two path forms and the values the setters
 * store, all without loading an image. The filter rules sit in one static list, so the tests that
 * add rules run in a fixture that empties it before and after each of them. The path cases build
 * their expected values from the current folder, so they hold wherever the tests are started. The
 * mipmap cases fill in the size fields by hand.
 */
#include "engine3d/texture.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "platform/fs.h"

namespace {

TEST(GLAdjustTexSize, RaisesEachSideToAPowerOfTwoWithoutOverflow) {
  struct Case {
    int in, out;
  };
  // Zero and negative sizes give 1. Sizes above 1 << 30 come down to it, since the next power of
  // two would not fit a 32-bit int.
  const Case cases[] = {{0, 1},
                        {1, 1},
                        {2, 2},
                        {3, 4},
                        {100, 128},
                        {256, 256},
                        {257, 512},
                        {1000, 1024},
                        {-5, 1},
                        {INT_MIN, 1},
                        {1 << 30, 1 << 30},
                        {(1 << 30) + 1, 1 << 30},
                        {INT_MAX, 1 << 30}};
  for (const Case& c : cases) {
    // The height starts at 3 for each width, so a clamped width must still leave the other side to
    // become 4.
    int w = c.in, h = 3;
    EXPECT_EQ(GLAdjustTexSize(w, h), 0);
    EXPECT_EQ(w, c.out) << c.in;
    EXPECT_EQ(h, 4);
  }
  int w = 300, h = 200;
  GLAdjustTexSize(w, h);
  EXPECT_EQ(w, 512);
  EXPECT_EQ(h, 256);
}

class TextureFilterTest : public ::testing::Test {
 protected:
  void SetUp() override { TTexture::ClearTextureFilters(); }
  void TearDown() override { TTexture::ClearTextureFilters(); }
};

TEST_F(TextureFilterTest, RulesOrTheirFlagsIntoMatchingNames) {
  EXPECT_EQ(TTexture::FilteredFlags("gfx/body.png", 1), 1);  // no rules: the caller's flags

  TTexture::TextureFilter("", 9);
  EXPECT_EQ(TTexture::FilteredFlags("gfx/body.png", 0), 9);
  // Flags are joined by OR, not added: 9 | 1 stays 9 because that bit is already set, while 9 | 2
  // gives 11.
  EXPECT_EQ(TTexture::FilteredFlags("gfx/body.png", 1), 9);
  EXPECT_EQ(TTexture::FilteredFlags("gfx/body.png", 2), 11);

  TTexture::TextureFilter("body", 16);
  TTexture::TextureFilter("ogony/", 32);
  struct Case {
    const char* name;
    int flags;
  };
  // The text may stand anywhere in the name, so "nobody.png" matches "body". With the caller's 1,
  // a body match gives 1 | 9 | 16 = 25 and an "ogony/" match 1 | 9 | 32 = 41.
  const Case cases[] = {{"gfx/body.png", 25},
                        {"nobody.png", 25},
                        {"Body.png", 9},  // case-sensitive
                        {"gfx/3d/body/body-red.jpg", 25},
                        {"gfx/3d/ogony/ogonBlue.jpg", 41},
                        {"ogonBlue.jpg", 9}};
  for (const Case& c : cases) EXPECT_EQ(TTexture::FilteredFlags(c.name, 1), c.flags) << c.name;

  // The same rule twice changes nothing.
  TTexture::TextureFilter("", 9);
  // The repeated rule is stored as a fourth entry, not merged; only the resulting flags stay the
  // same.
  EXPECT_EQ(TTextureFilter::filter_list.size(), 4u);
  EXPECT_EQ(TTexture::FilteredFlags("x.png", 1), 9);

  EXPECT_EQ(TTexture::ClearTextureFilters(), 0);
  EXPECT_TRUE(TTextureFilter::filter_list.empty());
  EXPECT_EQ(TTexture::FilteredFlags("gfx/body.png", 1), 1);
}

// TextureName's form: the current folder put in front of the name as it stands, unless the
// name is already a whole path.
TEST(TextureNames, AbsoluteNameIsTheFolderAndTheNameWithSlashes) {
  // A leading slash or a drive with a backslash after it makes a whole path. A leading backslash
  // does not, so that name still gets the folder and a slash in front, hence the double slash.
  const std::string cwd = plat::currentDir();
  const struct {
    const char* name;
    std::string abs;
  } cases[] = {
      {"body.png", cwd + "/body.png"},
      {"gfx\\3d\\body.png", cwd + "/gfx/3d/body.png"},
      {"./gfx/../body.png", cwd + "/./gfx/../body.png"},
      {"/home/p/data/newbody.png", "/home/p/data/newbody.png"},
      {"home/p/data/newbody.png", cwd + "/home/p/data/newbody.png"},
      {"\\tex\\a.png", cwd + "//tex/a.png"},
      {"C:\\tex\\a.png", "C:/tex/a.png"},
      {"", cwd + "/"},
  };
  for (const auto& c : cases) EXPECT_EQ(TTexture::AbsoluteName(c.name), c.abs) << c.name;
}

// The cache's key: where the file lies, so one file has one key and two files two.
TEST(TextureNames, AbsolutePathIsWhereTheFileLies) {
  // Unlike AbsoluteName, this form resolves "." and "..", so "./gfx/../body.png" and "body.png"
  // share one key.
  const std::string cwd = plat::currentDir();
  const struct {
    const char* name;
    std::string path;
  } cases[] = {
      {"body.png", cwd + "/body.png"},
      {"gfx\\3d\\body.png", cwd + "/gfx/3d/body.png"},
      {"./gfx/../body.png", cwd + "/body.png"},
      {"/home/p/data/newbody.png", "/home/p/data/newbody.png"},
      {"c:skin.png", cwd + "/c:skin.png"},  // a plain file name here
  };
  for (const auto& c : cases) EXPECT_EQ(TTexture::AbsolutePath(c.name), c.path) << c.name;
}

TEST(TextureSettings, SettersStoreWhatTheRendererReads) {
  TTexture t;
  EXPECT_EQ(t.blend, 2);
  EXPECT_EQ(t.cube_mode, 1);
  // Scale is stored as its reciprocal (2 becomes 0.5) and position with its sign turned, so the
  // fields do not hold the arguments as given.
  t.ScaleTexture(2, 4);
  EXPECT_FLOAT_EQ(t.u_scale, 0.5f);
  EXPECT_FLOAT_EQ(t.v_scale, 0.25f);
  t.PositionTexture(0.25f, -1);
  EXPECT_FLOAT_EQ(t.u_pos, -0.25f);
  EXPECT_FLOAT_EQ(t.v_pos, 1.0f);
  t.RotateTexture(30);
  t.TextureBlend(5);
  t.TextureCoords(1);
  t.SetCubeFace(3);
  t.SetCubeMode(2);
  EXPECT_EQ(t.angle, 30.0f);
  EXPECT_EQ(t.blend, 5);
  EXPECT_EQ(t.coords, 1);
  EXPECT_EQ(t.cube_face, 3);
  EXPECT_EQ(t.cube_mode, 2);
  // A zero scale is not rejected: its reciprocal is stored as infinity.
  t.ScaleTexture(0, 1);
  EXPECT_TRUE(std::isinf(t.u_scale));
}

TEST(TextureSettings, MipmapSizesStopAtOneAndOutsideTheLevels) {
  TTexture t;
  t.width = 128;
  t.height = 4;
  // This is the highest valid level, not a count: 128 halved seven times is 1, and level 8 gives
  // 0. The height reaches 1 at level 2 and is held there up to level 7.
  t.no_mipmaps = 7;
  EXPECT_EQ(t.MipmapWidth(0), 128);
  EXPECT_EQ(t.MipmapWidth(2), 32);
  EXPECT_EQ(t.MipmapWidth(7), 1);
  EXPECT_EQ(t.MipmapWidth(8), 0);
  EXPECT_EQ(t.MipmapWidth(-1), 0);
  EXPECT_EQ(t.MipmapHeight(2), 1);
  EXPECT_EQ(t.MipmapHeight(7), 1);
}

}  // namespace
