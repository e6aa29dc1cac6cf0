/*
 * Checks the string helpers with tables of input and wanted output, and the image and pixmap
 * loaders with files in a temporary directory. The loaders report trouble through a message box,
 * so LoaderTest installs a handler that collects the texts in boxes, where the tests count and
 * compare them.
 */
#include "foundation/gfx/utils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "support/temp_dir.h"

namespace {

using Pieces = std::vector<std::string>;

TEST(UtilsTest, SplitString) {
  // Empty pieces between and after separators are kept. An empty separator leaves the text whole,
  // and empty text gives no pieces at all.
  struct Case {
    std::string text, sep;
    Pieces want;
  } cases[] = {
      {"a,b,,c,", ",", {"a", "b", "", "c", ""}},
      {",", ",", {"", ""}},
      {"abc", ",", {"abc"}},
      {"a;b", ";;", {"a;b"}},
      {"a b", "", {"a b"}},
      {"", ",", {}},
      {"12 7 3", " ", {"12", "7", "3"}},
      {"żółw|koń", "|", {"żółw", "koń"}},
      {"aébéc", "é", {"a", "b", "c"}},
  };
  for (const Case& c : cases) EXPECT_EQ(splitString(c.text, c.sep), c.want) << c.text;
}

TEST(UtilsTest, SplitIntoArrays) {
  std::vector<int> flags(5, 0);
  // Each number is an index whose element becomes 1. The empty piece after the last comma reads as
  // 0 and so sets flags[0].
  splitStringA(flags, "1,3,", ",");
  EXPECT_EQ(flags, (std::vector<int>{1, 1, 0, 1, 0}));
  std::vector<int> untouched(3, 7);
  splitStringA(untouched, "", ",");
  EXPECT_EQ(untouched, (std::vector<int>{7, 7, 7}));
  // Numbers outside the array are ignored rather than written past it.
  std::vector<int> small(2, 0);
  splitStringA(small, "1,9,-4", ",");
  EXPECT_EQ(small, (std::vector<int>{0, 1}));

  std::vector<int> values(4, -1);
  splitStringC(values, "1 2 3");
  EXPECT_EQ(values, (std::vector<int>{1, 2, 3, -1}));
  // The two spaces enclose an empty piece, which is stored as 0. Three pieces fill three elements,
  // and the fourth keeps its -1.
  splitStringC(values, "4  5");
  EXPECT_EQ(values, (std::vector<int>{4, 0, 5, -1}));
  // The leading space gives 0, $1F is hexadecimal 31, x has no digits and gives 0, and 7x gives 7.
  // The array is then full, so 9, 11 and 13 are dropped.
  splitStringC(values, " $1F x 7x 9 11 13");
  EXPECT_EQ(values, (std::vector<int>{0, 31, 0, 7}));
}

TEST(UtilsTest, PosCutsByCharacter) {
  // Positions start at 1 and include both ends. A range that leaves the text or runs backwards
  // gives an empty string, not a shortened piece.
  struct Case {
    std::string text;
    int first, last;
    std::string want;
  } cases[] = {
      {"abcdef", 2, 4, "bcd"}, {"abcdef", 0, 3, ""},  {"abcdef", 3, 7, ""},
      {"abcdef", 4, 2, ""},    {"abcdef", 6, 6, "f"}, {"żółwik", 2, 3, "ół"},
  };
  for (const Case& c : cases) EXPECT_EQ(Pos(c.text, c.first, c.last), c.want) << c.text;
}

TEST(UtilsTest, ListToStrCountsSkippedItems) {
  EXPECT_EQ(ListToStr({std::string("a"), std::string("b"), std::string("c")}, ","), "a,b,c");
  // The 42 adds neither text nor separator, yet b is followed by a comma as if another item were
  // to come.
  EXPECT_EQ(ListToStr({std::string("a"), 42, std::string("b")}, ","), "a,b,");
  EXPECT_EQ(ListToStr({}, ","), "");
}

class LoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The handler holds this, so TearDown must remove it before the fixture is gone.
    plat::setMessageBoxHandler([this](const std::string& text, bool) { boxes.push_back(text); });
  }
  void TearDown() override { plat::setMessageBoxHandler({}); }
  std::vector<std::string> boxes;
};

TEST_F(LoaderTest, ImagesFromPathsObjectsAndNothing) {
  testutil::TempDir dir;
  auto pm = plat::createPixmap(4, 3);
  ASSERT_TRUE(plat::savePixmapPNG(*pm, dir.file("a.png")));

  auto img = FLoadImage(dir.file("a.png"));
  ASSERT_NE(img, nullptr);
  EXPECT_EQ(img->width(), 4);
  EXPECT_TRUE(boxes.empty());

  // An image passed in comes back as the same object, not as a copy.
  EXPECT_EQ(FLoadImage(img), img);

  EXPECT_EQ(FLoadImage(dir.file("missing.png")), nullptr);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "Image does not exists: " + dir.file("missing.png"));

  // A missing file gives null, but an argument that names nothing gives an image of width 0
  // without frames, plus a message.
  auto empty = FLoadImage(nullptr);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->width(), 0);
  EXPECT_EQ(empty->frameCount(), 0);
  auto emptyToo = FLoadImage(std::string());
  ASSERT_NE(emptyToo, nullptr);
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[1], "Unsopported image format!");
  EXPECT_EQ(boxes[2], "Unsopported image format!");
}

TEST_F(LoaderTest, PixmapsFromPathsObjectsAndNothing) {
  testutil::TempDir dir;
  auto pm = plat::createPixmap(5, 2);
  ASSERT_TRUE(plat::savePixmapPNG(*pm, dir.file("p.png")));
  auto loaded = FLoadPixmap(dir.file("p.png"));
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->width(), 5);
  EXPECT_EQ(FLoadPixmap(pm), pm);
  EXPECT_EQ(FLoadPixmap(dir.file("none.png")), nullptr);
  auto empty = FLoadPixmap(nullptr);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->width(), 0);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], "Image does not exists: " + dir.file("none.png"));
  EXPECT_EQ(boxes[1], "Unsopported image format!");
}

}  // namespace
