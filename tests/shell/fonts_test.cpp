// The five start-up fonts: files, sizes and order, a missing file, and reloading.
#include "shell/fonts.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/font.h"
#include "support/temp_dir.h"

namespace fonts_test {

namespace {

namespace fs = std::filesystem;

const char* const kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

class FontsTest : public ::testing::Test {
 protected:
  // The fonts are loaded by paths relative to the working directory, so each test moves into an
  // empty temporary one and installs just the files it wants.
  void SetUp() override {
    old_dir_ = fs::current_path();
    fs::current_path(dir_.path());
    fs::create_directories("gfx/fonts");
  }
  // Steps out of the temporary directory before dir_ is destroyed, then empties the global fonts
  // so that none carries over into the next test.
  void TearDown() override {
    fs::current_path(old_dir_);
    for (auto* f : {&font, &fontTytul, &fontTytulSredni, &fontTytulDuzy, &smallFont}) f->reset();
  }
  static void install(const char* from, const char* to) {
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
  }
  // Line height and width of a sample, which tell the size and the face apart.
  static std::pair<int, int> metrics(const plat::ImageFont* f) {
    // A null font is allowed and measures the built-in one; the missing-file test relies on this.
    return {plat::textHeight(f), plat::textWidth(f, "Saddlebrook Lustrine")};
  }
  static std::pair<int, int> reference(const char* file, int px) {
    auto f = plat::loadImageFont(file, px, plat::kFontSmooth);
    // EXPECT rather than ASSERT, which can't be used in a function that returns a value. After a
    // failure the metrics are those of the built-in font.
    EXPECT_TRUE(f) << file;
    return metrics(f.get());
  }

  testutil::TempDir dir_;
  fs::path old_dir_;
};

TEST_F(FontsTest, LoadsEachFontFromItsFileAtItsSize) {
  install(kRegular, "gfx/fonts/aklatan.ttf");
  install(kBold, "gfx/fonts/bluebold.ttf");
  EXPECT_EQ(loadFonts(), 0);
  struct Case {
    const char* name;
    // A reference to the global pointer, so the table adds no owner of the font.
    const std::shared_ptr<plat::ImageFont>& global;
    const char* file;
    int px;
  } cases[] = {
      {"font", font, kRegular, 16},
      {"fontTytul", fontTytul, kRegular, 18},
      {"fontTytulSredni", fontTytulSredni, kRegular, 20},
      {"fontTytulDuzy", fontTytulDuzy, kRegular, 30},
      {"smallFont", smallFont, kBold, 14},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.global) << c.name;
    EXPECT_EQ(metrics(c.global.get()), reference(c.file, c.px)) << c.name;
  }
  // The small font is the bold face, not the text face at the same size.
  EXPECT_NE(metrics(smallFont.get()), reference(kRegular, 14));
}

TEST_F(FontsTest, MissingFileLeavesOnlyItsFontEmpty) {
  install(kRegular, "gfx/fonts/aklatan.ttf");
  loadFonts();
  EXPECT_FALSE(smallFont);
  EXPECT_TRUE(font && fontTytul && fontTytulSredni && fontTytulDuzy);
  // Text meant for it comes out in the built-in font.
  EXPECT_EQ(metrics(smallFont.get()), metrics(nullptr));
}

TEST_F(FontsTest, UnreadableFileLeavesItsFontEmpty) {
  install(kBold, "gfx/fonts/bluebold.ttf");
  // The file exists but can't be parsed, a different failure from a missing one. The small font
  // has its own file and must still load.
  testutil::writeFile("gfx/fonts/aklatan.ttf", "not a font");
  loadFonts();
  EXPECT_FALSE(font);
  EXPECT_FALSE(fontTytulDuzy);
  EXPECT_TRUE(smallFont);
}

TEST_F(FontsTest, ReloadReplacesAndReleasesTheOldFonts) {
  install(kRegular, "gfx/fonts/aklatan.ttf");
  install(kBold, "gfx/fonts/bluebold.ttf");
  loadFonts();
  // Weak pointers don't keep the fonts alive, so expired() proves that the reload dropped the last
  // owner.
  std::weak_ptr<plat::ImageFont> old_font = font, old_small = smallFont;
  // With its file gone, the small font can't be replaced; the reload must empty it rather than
  // keep the old one.
  fs::remove("gfx/fonts/bluebold.ttf");
  loadFonts();
  EXPECT_TRUE(old_font.expired());
  EXPECT_TRUE(old_small.expired());
  EXPECT_TRUE(font);
  EXPECT_FALSE(smallFont);
}

}  // namespace

}  // namespace fonts_test
