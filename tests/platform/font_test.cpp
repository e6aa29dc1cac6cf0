#include "platform/font.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/pixmap.h"
#include "support/temp_dir.h"

namespace font_test {

using plat::ImageFont;
using plat::PixFormat;
using plat::Pixmap;

namespace {

const char* const kSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class FontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(kSans)) GTEST_SKIP() << "needs fonts-dejavu-core";
    font_ = plat::loadImageFont(kSans, 16, plat::kFontSmooth);
    ASSERT_NE(font_, nullptr);
    plat::setImageFont(font_);
  }
  void TearDown() override { plat::setImageFont(nullptr); }

  std::shared_ptr<ImageFont> font_;
};

// Bounding box of the pixels whose alpha (RGBA) or colour (RGB) differs from `bg`.
struct Box {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  bool empty() const { return x1 < 0; }
};
Box inkBox(const Pixmap& pm, std::uint32_t bg) {
  Box b;
  for (int y = 0; y < pm.height(); ++y)
    for (int x = 0; x < pm.width(); ++x)
      if (pm.readPixel(x, y) != bg) {
        b.x0 = std::min(b.x0, x);
        b.y0 = std::min(b.y0, y);
        b.x1 = std::max(b.x1, x);
        b.y1 = std::max(b.y1, y);
      }
  return b;
}

TEST_F(FontTest, WidthIsTheSumOfTheCharactersWithoutKerning) {
  // "AV" and "To" are kerned pairs in this face; the width must ignore kerning.
  for (const char* s : {"ab", "AV", "To", "Hello, World!", "W.A.V"}) {
    std::string text = s;
    int sum = 0;
    for (char c : text) sum += plat::textWidth(std::string(1, c));
    EXPECT_EQ(plat::textWidth(text), sum) << text;
  }
  EXPECT_GT(plat::textWidth("a"), 0);
  EXPECT_EQ(plat::textWidth(""), 0);
  EXPECT_EQ(plat::textWidth(font_.get(), "ab"), plat::textWidth("ab"));
}

TEST_F(FontTest, HeightDependsOnlyOnTheFont) {
  int h = plat::textHeight("");
  EXPECT_EQ(plat::textHeight("Ag"), h);
  EXPECT_EQ(plat::textHeight("\xC5\xBB\xC3\xB3\xC5\x82w"), h);
  EXPECT_EQ(plat::textHeight(font_.get()), h);
  // The line holds the pixel size and a little more for the descenders.
  EXPECT_GE(h, 16);
  EXPECT_LE(h, 24);

  auto small = plat::loadImageFont(kSans, 12);
  auto big = plat::loadImageFont(kSans, 30);
  ASSERT_TRUE(small && big);
  EXPECT_LT(plat::textHeight(small.get()), h);
  EXPECT_GT(plat::textHeight(big.get()), h);
  EXPECT_LT(plat::textWidth(small.get(), "Hello"), plat::textWidth(big.get(), "Hello"));
}

TEST_F(FontTest, MultiByteCharactersCountOnce) {
  // Each accented letter is one glyph as wide as a plain letter, not one per byte.
  const char* const accented[] = {"\xC3\xA9" /* é */, "\xC5\xBC" /* ż */, "\xC3\x93" /* Ó */};
  for (const char* s : accented) {
    int w = plat::textWidth(s);
    EXPECT_GT(w, 0) << s;
    EXPECT_LT(w, 2 * plat::textWidth("n")) << s;
    EXPECT_EQ(plat::textWidth(std::string("x") + s + "x"), 2 * plat::textWidth("x") + w) << s;
  }
  // The built-in font draws every character 8 pixels wide.
  EXPECT_EQ(plat::textWidth(nullptr, "a\xC3\xA9\xC5\xBCz"), 4 * 8);
}

TEST_F(FontTest, CharacterWithoutGlyphAddsNothing) {
  // This face has no CJK ideographs.
  const std::string zhong = "\xE4\xB8\xAD";
  EXPECT_EQ(plat::textWidth("a" + zhong + "b"), plat::textWidth("ab"));
}

TEST_F(FontTest, MissingFontGivesNullAndTheBuiltInFontTakesOver) {
  EXPECT_EQ(plat::loadImageFont("/nonexistent/aklatan.ttf", 16, 4), nullptr);
  EXPECT_EQ(plat::getImageFont(), font_);
  plat::setImageFont(nullptr);
  EXPECT_EQ(plat::getImageFont(), nullptr);
  EXPECT_EQ(plat::textHeight(""), 16);
  EXPECT_EQ(plat::textHeight("Ag"), 16);
  EXPECT_EQ(plat::textWidth("abc"), 24);
  EXPECT_EQ(plat::textWidth(""), 0);
}

TEST(FontLoad, UnusableFilesAndSizesGiveNull) {
  testutil::TempDir dir;
  testutil::writeFile(dir.file("empty.ttf"), "");
  testutil::writeFile(dir.file("garbage.ttf"), std::string(4096, '\x5A'));
  testutil::writeFile(dir.file("text.ttf"), "this is not a font\n");
  for (const char* name : {"empty.ttf", "garbage.ttf", "text.ttf"})
    EXPECT_EQ(plat::loadImageFont(dir.file(name), 16), nullptr) << name;
  EXPECT_EQ(plat::loadImageFont(dir.path(), 16), nullptr) << "a folder";
  if (std::filesystem::exists(kSans)) {
    EXPECT_EQ(plat::loadImageFont(kSans, 0), nullptr);
    EXPECT_EQ(plat::loadImageFont(kSans, -5), nullptr);
  }
}

TEST(FontLoad, TruncatedFontNeverCrashes) {
  if (!std::filesystem::exists(kSans)) GTEST_SKIP() << "needs fonts-dejavu-core";
  std::string bytes = testutil::readFile(kSans);
  testutil::TempDir dir;
  for (std::size_t len : {std::size_t(12), std::size_t(2000), bytes.size() / 2}) {
    std::string path = dir.file("cut" + std::to_string(len) + ".ttf");
    testutil::writeFile(path, bytes.substr(0, len));
    auto f = plat::loadImageFont(path, 16);
    if (!f) continue;
    // Whatever loaded must measure and render without harm.
    EXPECT_GE(plat::textWidth(f.get(), "Abc"), 0);
    Pixmap pm(64, 32, PixFormat::RGBA8888);
    plat::drawTextToPixmap(pm, f.get(), "Abc", 2, 2, 0xFFFFFFFFu);
  }
}

TEST(FontLoad, FontOutlivesItsFile) {
  if (!std::filesystem::exists(kSans)) GTEST_SKIP() << "needs fonts-dejavu-core";
  std::shared_ptr<ImageFont> f;
  {
    testutil::TempDir dir;
    testutil::writeFile(dir.file("copy.ttf"), testutil::readFile(kSans));
    f = plat::loadImageFont(dir.file("copy.ttf"), 16);
  }
  ASSERT_NE(f, nullptr);
  // Glyphs are made on first use, after the file is gone.
  Pixmap pm(64, 32, PixFormat::RGBA8888);
  plat::drawTextToPixmap(pm, f.get(), "Qj", 0, 0, 0xFFFFFFFFu);
  EXPECT_FALSE(inkBox(pm, 0).empty());
}

// drawTextToPixmap marks pixels inside the measured box only, in the given colour.
TEST_F(FontTest, PixmapTextStaysInsideTheMeasuredBox) {
  struct Case {
    const char* name;
    const ImageFont* font;
    const char* text;
  };
  const Case cases[] = {{"builtin", nullptr, "Ag|_~"}, {"sans", font_.get(), "Ag|_j\xC5\xBB"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pixmap pm(200, 60, PixFormat::RGBA8888);
    const int x = 30, y = 17;
    plat::drawTextToPixmap(pm, c.font, c.text, x, y, 0xFFFF0000u);
    int w = plat::textWidth(c.font, c.text), h = plat::textHeight(c.font);
    Box b = inkBox(pm, 0);
    ASSERT_FALSE(b.empty());
    EXPECT_GE(b.x0, x);
    EXPECT_GE(b.y0, y);
    EXPECT_LT(b.x1, x + w);
    EXPECT_LT(b.y1, y + h);
    // Reaches down into the descender part of the line and up near the top.
    EXPECT_GT(b.y1, y + h * 2 / 3);
    EXPECT_LT(b.y0, y + h / 3);
    // Over a clear background the colour stays pure: no dark fringes from the clear pixels.
    for (int py = b.y0; py <= b.y1; ++py)
      for (int px = b.x0; px <= b.x1; ++px) {
        std::uint32_t p = pm.readPixel(px, py);
        if (p != 0) {
          ASSERT_EQ(p & 0xFFFFFF, 0xFF0000u) << px << "," << py;
        }
      }
  }
}

TEST_F(FontTest, PixmapTextBlendsOverWhatIsThere) {
  // Half-transparent blue over opaque white on an RGB pixmap; the built-in font has full
  // coverage pixels, so every ink pixel is the exact half-way colour.
  Pixmap pm(40, 20, PixFormat::RGB888);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x) pm.writePixel(x, y, 0xFFFFFFFFu);
  plat::drawTextToPixmap(pm, nullptr, "H", 0, 0, 0x800000FFu);
  int ink = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x) {
      std::uint32_t p = pm.readPixel(x, y);
      if (p == 0xFFFFFFFFu) continue;
      ++ink;
      EXPECT_EQ(p, 0xFF7F7FFFu) << x << "," << y;
    }
  EXPECT_GT(ink, 10);

  // A fully transparent colour changes nothing.
  Pixmap clear(40, 20, PixFormat::RGBA8888);
  plat::drawTextToPixmap(clear, font_.get(), "H", 0, 0, 0x00FF0000u);
  EXPECT_TRUE(inkBox(clear, 0).empty());
}

TEST_F(FontTest, PixmapTextIsClippedAtTheEdges) {
  const std::pair<int, int> places[] = {{-7, -9}, {30, 12}, {-1000, 5}, {5, 1000}};
  for (auto [x, y] : places) {
    Pixmap pm(32, 16, PixFormat::RGBA8888);
    plat::drawTextToPixmap(pm, font_.get(), "WWWW", x, y, 0xFFFFFFFFu);
    plat::drawTextToPixmap(pm, nullptr, "WWWW", x, y, 0xFFFFFFFFu);
    Box b = inkBox(pm, 0);
    if (b.empty()) continue;
    EXPECT_GE(b.x0, std::max(0, x));
    EXPECT_GE(b.y0, std::max(0, y));
  }
  // Text crossing the top-left corner still shows its visible part.
  Pixmap pm(32, 16, PixFormat::RGBA8888);
  plat::drawTextToPixmap(pm, font_.get(), "WWWW", -7, -5, 0xFFFFFFFFu);
  EXPECT_FALSE(inkBox(pm, 0).empty());
}

TEST(BuiltinFont, EveryPrintableCharacterHasInkExceptSpace) {
  for (int c = 33; c < 127; ++c) {
    Pixmap pm(8, 16, PixFormat::RGBA8888);
    plat::drawTextToPixmap(pm, nullptr, std::string(1, static_cast<char>(c)), 0, 0, 0xFFFFFFFFu);
    EXPECT_FALSE(inkBox(pm, 0).empty()) << static_cast<char>(c);
  }
  Pixmap pm(8, 16, PixFormat::RGBA8888);
  plat::drawTextToPixmap(pm, nullptr, " ", 0, 0, 0xFFFFFFFFu);
  EXPECT_TRUE(inkBox(pm, 0).empty());
  // A character outside the font is drawn as a box, not left out.
  plat::drawTextToPixmap(pm, nullptr, "\xC5\xBC", 0, 0, 0xFFFFFFFFu);
  EXPECT_FALSE(inkBox(pm, 0).empty());
}

}  // namespace

}  // namespace font_test
