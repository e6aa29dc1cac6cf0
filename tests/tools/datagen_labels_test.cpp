// The generator never writes a placeholder picture without its label: a label that fits
// its place at no size fails the run with the file and the label named, and the pictures
// whose labels once came out blank carry their lettering.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/pixmap.h"
#include "support/temp_dir.h"

namespace datagen_labels_test {

namespace fs = std::filesystem;

namespace {

const std::string kGenerator = std::string(GAME_BUILD_DIR) + "/../tools/datagen";
const std::string kGame = GAME_BUILD_DIR;

// Far wider than any of the pictures below at 6 px, whatever the font: over 60 letters.
const std::string kLong = "Ponies gossiping about every single thing under the sun all day";

struct Outcome {
  int status = 0;
  std::string errors;
};

Outcome generate(const testutil::TempDir& dir, const std::string& manifest) {
  testutil::writeFile(dir.file("m.tsv"), manifest);
  const std::string cmd = kGenerator + " --manifest " + dir.file("m.tsv") + " --out " +
                          dir.file("out") + " >/dev/null 2>" + dir.file("errors.txt");
  Outcome r;
  r.status = std::system(cmd.c_str());
  r.errors = testutil::readFile(dir.file("errors.txt"));
  return r;
}

bool near(std::uint32_t argb, int r, int g, int b) {
  return (argb >> 24) > 200 && std::abs(int((argb >> 16) & 255) - r) <= 16 &&
         std::abs(int((argb >> 8) & 255) - g) <= 16 && std::abs(int(argb & 255) - b) <= 16;
}

}  // namespace

TEST(DatagenLabels, ALabelThatFitsNowhereFailsTheRunNamingFileAndLabel) {
  struct Case {
    const char* what;
    std::string row;    // the manifest line, without the label
    std::string label;  // the manifest's label column
    std::string named;  // the text the message must show
  } cases[] = {
      {"icon", "gfx/a.png\ticon\t30x30\t1\tc\t#e0c0f0\t", kLong, kLong},
      {"object", "gfx/a.png\tobject\t32x40\t1\t16,36\t#f0c020\t", kLong + "|2", kLong + "|2"},
      {"button", "gfx/a.png\tbutton\t80x20\t2h\t-\t#4060a0\t", kLong, kLong},
      {"dark caption", "gfx/a.png\tcaption\t60x16\t1\t-\t#203040\t", kLong, kLong},
      {"portrait ring", "gfx/a.png\tring\t64x64\t1\tc\t#c0a060\t", kLong, kLong},
      {"backdrop title", "gfx/a.png\tbg\t160x120\t1\t-\t#80a0c0\t", kLong, kLong},
      {"corner pointer", "gfx/a.png\tpointer\t32x32\t1\t0,0\t#60b0f0\t", kLong, kLong},
      {"letter", "gfx/a.png\tletter\t16x16\t1\t-\t#ffffff\t", kLong, kLong},
      {"city map spot", "gfx/a.png\tcitymap\t200x150\t1\t-\t#80c060\t", "places.tsc|farms.tsc",
       kLong},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testutil::TempDir dir;
    testutil::writeFile(
        dir.file("places.tsc"),
        "Odwiedziny{\n\tO1{\n\t\tx=10\n\t\ty=10\n\t\ttytul=\"" + kLong + "\"\n\t}\n}\n");
    testutil::writeFile(dir.file("farms.tsc"), "farmy{\n}\n");
    // A picture whose label fits goes beside it, so only the label can fail the run.
    const Outcome r =
        generate(dir, c.row + c.label + "\ngfx/b.png\ticon\t30x30\t1\tc\t#e0c0f0\tHi\n");
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.errors.find("gfx/a.png"), std::string::npos) << r.errors;
    EXPECT_NE(r.errors.find("\"" + c.named + "\""), std::string::npos) << r.errors;
    EXPECT_EQ(r.errors.find("gfx/b.png"), std::string::npos) << r.errors;
    EXPECT_FALSE(fs::exists(dir.file("out/gfx/a.png"))) << "a blank picture was written";
    EXPECT_TRUE(fs::exists(dir.file("out/gfx/b.png")));
  }
  // The same pictures with short labels are made.
  testutil::TempDir dir;
  const Outcome r = generate(dir,
                             "gfx/a.png\ticon\t30x30\t1\tc\t#e0c0f0\tHi\n"
                             "gfx/b.png\tobject\t32x40\t1\t16,36\t#f0c020\tSun|2\n"
                             "gfx/c.png\tpointer\t32x32\t1\t0,0\t#60b0f0\tJet\n");
  EXPECT_EQ(r.status, 0) << r.errors;
  for (const char* f : {"out/gfx/a.png", "out/gfx/b.png", "out/gfx/c.png"})
    EXPECT_TRUE(fs::exists(dir.file(f))) << f;
}

// Pictures that came out as plain shapes now carry lettering: white letters in a dark
// outline inside the shape, at the size the game draws them.
TEST(DatagenLabels, ShippedPicturesThatWereBlankCarryTheirLabels) {
  struct Case {
    const char* path;
    int w, h;
    bool disc;  // lettering counted inside the picture's inscribed circle
  } cases[] = {
      {"gfx/rozmowy/3.png", 30, 30, true},               // "Gossip", a talk topic
      {"gfx/emotiony/nowe/slodycze.png", 32, 32, true},  // the "Sweet" wish
      {"gfx/gui/z.png", 16, 16, true},                   // a sleeping pony's "z"
      {"gfx/katalog/rosliny/kamien9.png", 28, 22, false},
      {"gfx/katalog/zbieranie/grzyb.png", 32, 32, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto pm = plat::loadPixmap(kGame + "/" + c.path);
    ASSERT_TRUE(pm);
    EXPECT_EQ(pm->width(), c.w);
    EXPECT_EQ(pm->height(), c.h);
    int outline = 0, fill = 0;
    for (int y = 0; y < pm->height(); ++y)
      for (int x = 0; x < pm->width(); ++x) {
        const float dx = x + 0.5f - c.w / 2.f, dy = y + 0.5f - c.h / 2.f;
        if (c.disc && dx * dx + dy * dy > c.w * c.w / 4.f) continue;
        const std::uint32_t v = pm->readPixel(x, y);
        if (near(v, 24, 24, 40)) ++outline;
        if (near(v, 255, 255, 255)) ++fill;
      }
    EXPECT_GE(outline, 8);
    EXPECT_GE(fill, 5);
  }
}

}  // namespace datagen_labels_test
