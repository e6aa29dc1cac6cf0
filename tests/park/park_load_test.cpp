// Reading a park map file: the pieces each group's lines give their adder, keys in any
// case, grass rows, sizes beyond the grid, short lines, and the park of start-up.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "economy/plotek.h"
#include "engine3d/camera.h"
#include "park_fixture.h"
#include "platform/app.h"
#include "support/list_lines.h"
#include "support/temp_dir.h"

namespace parktest {
namespace {

using farmtest::decor;
using farmtest::fence;
using farmtest::plant;
using farmtest::stain;

class ParkLoadTest : public ParkTest {
 protected:
  std::string write(const std::string& name, const std::string& body) {
    const std::string path = dir.file(name);
    testutil::writeFile(path, body);
    return path;
  }
  // Loads map 1 from the body and returns what it printed.
  std::string load(const std::string& body) {
    const std::string path = write("park.tsc", body);
    testing::internal::CaptureStdout();
    p->loadmap(1, path);
    return testing::internal::GetCapturedStdout();
  }
  testutil::TempDir dir;
};

TEST_F(ParkLoadTest, EachGroupsPiecesReachTheirAdderInTheirOrder) {
  plant(7, "drzewo");
  fence(12, 2, 30, 30);
  stain(5);
  decor(3);
  scenery(13);
  load(
      "Farma{ szerokosc=4 wysokosc=2\n"
      " Trawa{ L1=\"1 2 3 4 9 9\" L2=\"4 3 2 1\" }\n"
      " Plamy{ ilosc=1 p1=\"5  100 200\" }\n"
      " Rosliny{ ilosc=1 r1=\"7 300 420 3\" }\n"
      " Dekory{ ilosc=2 D1=\"3 50 60\" D2=\"3 70 80\" D3=\"3 1 1\" }\n"
      " Plotki{ ilosc=1 P1=\"12 300 400 2\" }\n"
      " specjalne{ ilosc=1 S1=\"13 200 100 77\" }\n"
      "}\n");
  const auto& m = map(1);
  EXPECT_EQ(m.szerokosc, 4);
  EXPECT_EQ(m.wysokosc, 2);
  ASSERT_EQ(m.plamy.size(), 1u);
  EXPECT_EQ(m.plamy.front()->id, 5);
  EXPECT_EQ(m.plamy.front()->x, 0) << "two blanks make an empty piece, read as 0";
  EXPECT_EQ(m.plamy.front()->y, 100);
  ASSERT_EQ(m.rosliny.size(), 1u);
  EXPECT_EQ(m.rosliny.front()->x, 300);
  EXPECT_EQ(m.rosliny.front()->y, 420);
  EXPECT_EQ(m.rosliny.front()->frame, 0) << "the fourth piece is not read";
  EXPECT_EQ(m.dekory.size(), 2u) << "keys above ilosc are ignored";
  ASSERT_EQ(m.plotki.size(), 1u);
  EXPECT_EQ(m.plotki.front()->x, 300);
  EXPECT_EQ(m.plotki.front()->y, 400);
  EXPECT_EQ(m.plotki.front()->frame, 2);
  ASSERT_EQ(m.specjalne.size(), 1u);
  EXPECT_EQ(m.specjalne.front()->x, 200);
  EXPECT_EQ(m.trawa[1][1], 1);
  EXPECT_EQ(m.trawa[4][1], 4);
  EXPECT_EQ(m.trawa[5][1], 0) << "pieces past the width are not stored";
  EXPECT_EQ(m.trawa[1][2], 4);
  EXPECT_EQ(m.trawa[0][1], 0);
  // The grid was rebuilt for the new size: border on column 33, row 16.
  EXPECT_EQ(m.VA[33][5], -1);
  EXPECT_EQ(m.VA[5][16], -1);
}

TEST_F(ParkLoadTest, GroupsAndKeysAreFoundInAnyCase) {
  scenery(13);
  stain(5);
  load(
      "farma{ SZEROKOSC=2 Wysokosc=1 TRAWA{ l1=\"1 1\" }\n"
      " FARMA::SPECJALNE{ ILOSC=1 s1=\"13 40 50\" }\n"
      " plamy{ Ilosc=1 P1=\"5 10 20\" } }\n");
  EXPECT_EQ(map(1).szerokosc, 2);
  EXPECT_EQ(map(1).specjalne.size(), 1u);
  EXPECT_EQ(map(1).plamy.size(), 1u);
}

TEST_F(ParkLoadTest, ReloadingAMapReplacesIt) {
  scenery(13);
  load("Farma{ szerokosc=2 wysokosc=1 Trawa{ L1=\"1 1\" } specjalne{ ilosc=1 S1=\"13 40 50\" } }");
  const auto first = p->mapa[1];
  first->ox = 3;
  load("Farma{ szerokosc=2 wysokosc=1 Trawa{ L1=\"1 1\" } }");
  EXPECT_NE(p->mapa[1], first);
  EXPECT_TRUE(map(1).specjalne.empty());
  EXPECT_EQ(map(1).ox, 0);
}

TEST_F(ParkLoadTest, ASideBeyondTheGridIsCutWithALine) {
  std::string rows;
  for (int r = 1; r <= 35; ++r) rows += " L" + std::to_string(r) + "=\"1 1\"";
  const std::string out = load("Farma{ szerokosc=2 wysokosc=40 Trawa{" + rows + " } }");
  EXPECT_EQ(map(1).wysokosc, 35);
  EXPECT_NE(out.find("Farma::wysokosc = 40"), std::string::npos) << out;
  // The grid still holds the whole map: its last row is 35 * 128 / 15 - 1 = 297.
  EXPECT_EQ(map(1).VA[1][297], -1);
}

// The maps are read once, at start-up: an entry missing within its group's count tells
// its line, reads as empty text and ends the read as a short line does.
TEST_F(ParkLoadTest, AMissingEntryWithinItsCountEndsTheRead) {
  stain(1);
  plant(1, "drzewo");
  decor(1);
  fence(1, 1, 8, 8);
  scenery(1);
  struct Case {
    std::string group;
    std::string letter;
    std::string count;
    std::vector<int> present;  // entry numbers the file holds
    int values;                // the entry's numbers
    int missing;               // the entry that ends the read, 0 when the map loads
  } cases[] = {
      {"Plamy", "p", "3", {2, 3}, 3, 1},
      {"Rosliny", "r", "3", {1, 3}, 3, 2},
      {"Dekory", "D", "3", {1, 2}, 3, 3},
      {"Plotki", "P", "2", {2}, 4, 1},
      {"specjalne", "S", "2", {1}, 3, 2},
      {"Dekory", "D", testutil::kHugeCount, {1, 2, 4}, 3, 3},
      // Near misses: the count of what the file holds, and an entry past the count.
      {"Rosliny", "r", "2", {1, 2}, 3, 0},
      {"Plamy", "p", "1", {1, 3}, 3, 0},
  };
  for (const Case& c : cases) {
    const std::string what = c.group + " " + c.count;
    std::string body =
        "Farma{ szerokosc=2 wysokosc=1 Trawa{ L1=\"1 1\" }\n " + c.group + "{ ilosc=" + c.count;
    for (int n : c.present) {
      std::string entry = "1";
      for (int v = 1; v < c.values; ++v) entry += " 1";
      body += " " + c.letter + std::to_string(n) + "=\"" + entry + "\"";
    }
    const std::string path = write("park.tsc", body + " } }");
    const std::string key = "Farma::" + c.group + "::" + c.letter + std::to_string(c.missing);
    testing::internal::CaptureStdout();
    std::string error;
    try {
      p->loadmap(0, path);
    } catch (const ListIndexError& e) {
      error = e.what();
    }
    const auto lines = testutil::splitLines(testing::internal::GetCapturedStdout());
    const auto count = [&](const std::string& line) {
      return std::count(lines.begin(), lines.end(), line);
    };
    if (c.missing == 0) {
      EXPECT_EQ(error, "") << what;
      continue;
    }
    EXPECT_EQ(error, "List index out of range: " + path + ": " + key) << what;
    EXPECT_EQ(count("The key " + key + " does not exist"), 1) << what;
    EXPECT_EQ(
        count(path + ": " + key + " = \"\" holds 0 of " + std::to_string(c.values) + " numbers"), 1)
        << what;
    EXPECT_EQ(count(path + ": Farma::" + c.group + "::ilosc = " + testutil::kHugeCount +
                    " is more than 10000; cut to 10000"),
              c.count == testutil::kHugeCount ? 1 : 0)
        << what;
  }
}

// The park of start-up with a map missing an entry: the program ends there, the entry's
// lines on standard output, the error on standard error (both on the error stream here so
// the test sees them), and status 255.
TEST_F(ParkLoadTest, AMissingEntryOfAParkMapEndsStartUpWithStatus255) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  decor(3);
  std::vector<std::string> files;
  for (int i = 0; i < 3; ++i)
    files.push_back(write("p" + std::to_string(i) + ".tsc",
                          "Farma{ szerokosc=1 wysokosc=1 Trawa{ L1=\"1\" }" +
                              std::string(i == 1 ? " Dekory{ ilosc=2 D1=\"3 1 1\" }" : "") + " }"));
  const auto startUp = [this, &files] {
    dup2(STDERR_FILENO, STDOUT_FILENO);
    const int status = plat::run([&files] {
      TPark fresh(files);
      plat::print("loaded");
      return 0;
    });
    // The child ends without the fixture's clean-up.
    std::filesystem::remove_all(dir.path());
    std::exit(status);
  };
  // The child makes a folder of its own: the file is named by its end.
  const std::string key = "p1.tsc: Farma::Dekory::D2";
  EXPECT_EXIT(startUp(), ::testing::ExitedWithCode(255),
              "The key Farma::Dekory::D2 does not exist\n[^\n]*" + key +
                  " = \"\" holds 0 of 3 numbers\nList index out of range: [^\n]*" + key);
}

// Pieces are read by their decimal digits alone: a "$" or "%" before them is no number.
TEST_F(ParkLoadTest, PiecesReadDecimalDigitsOnly) {
  decor(3);
  load(
      "Farma{ szerokosc=2 wysokosc=1 Trawa{ L1=\"$1 %1\" }\n"
      " Dekory{ ilosc=2 D1=\"3 $50 %11\" D2=\"3 +50 -11x\" } }");
  const auto& m = map(1);
  ASSERT_EQ(m.dekory.size(), 2u);
  EXPECT_EQ(m.dekory.front()->x, 0);
  EXPECT_EQ(m.dekory.front()->y, 0);
  EXPECT_EQ(m.dekory.back()->x, 50);
  EXPECT_EQ(m.dekory.back()->y, -11);
  EXPECT_EQ(m.trawa[1][1], 0);
  EXPECT_EQ(m.trawa[2][1], 0);
}

// An entry's point further than a million pixels from the map's corner reads 0 with a
// line naming the entry, the rest of it kept; a million itself stays.
TEST_F(ParkLoadTest, PointsBeyondTheMapsReachReadZero) {
  plant(7, "drzewo");
  fence(12, 2, 30, 30);
  stain(5);
  decor(3);
  scenery(13);
  const auto lines = testutil::splitLines(load(
      "Farma{ szerokosc=2 wysokosc=1 Trawa{ L1=\"1 1\" }\n"
      " Plamy{ ilosc=1 p1=\"5 -1000001 20\" }\n"
      " Rosliny{ ilosc=1 r1=\"7 2147483647 -2147483648\" }\n"
      " Dekory{ ilosc=1 D1=\"3 1000000 -1000000\" }\n"
      " Plotki{ ilosc=1 P1=\"12 300 1000001 2\" }\n"
      " specjalne{ ilosc=1 S1=\"13 3000000 100\" }\n}\n"));
  const auto& m = map(1);
  using Places = std::vector<std::pair<int, int>>;
  const auto places = [](const auto& list) {
    Places out;
    for (const auto& o : list) out.emplace_back(o->x, o->y);
    return out;
  };
  EXPECT_EQ(places(m.plamy), (Places{{0, 20}}));
  EXPECT_EQ(places(m.rosliny), (Places{{0, 0}}));
  EXPECT_EQ(places(m.dekory), (Places{{1000000, -1000000}}));
  EXPECT_EQ(places(m.plotki), (Places{{300, 0}}));
  EXPECT_EQ(m.plotki.front()->frame, 2);
  EXPECT_EQ(places(m.specjalne), (Places{{0, 100}}));
  const std::string at = dir.file("park.tsc") + ": Farma::";
  const std::string far = " farther than 1000000 from the farm's corner; ";
  const std::vector<std::string> expected = {
      at + "Plamy::p1 is at (-1000001, 20)," + far + "read (0, 20)",
      at + "Rosliny::r1 is at (2147483647, -2147483648)," + far + "read (0, 0)",
      at + "Plotki::P1 is at (300, 1000001)," + far + "read (300, 0)",
      at + "specjalne::S1 is at (3000000, 100)," + far + "read (0, 100)"};
  std::vector<std::string> told;
  for (const auto& l : lines)
    if (l.find(" farther than ") != std::string::npos) told.push_back(l);
  EXPECT_EQ(told, expected);
}

TEST_F(ParkLoadTest, MissingKeysPastTheCapAreCountedInOneLineAtTheEnd) {
  // Thirty rows of no width and the five list counts are missing: 20 told, 15 counted.
  const auto lines = testutil::splitLines(load("Farma{ szerokosc=0 wysokosc=30 Trawa{ } }"));
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "The key Farma::Trawa::L15 does not exist"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "The key Farma::Trawa::L16 does not exist"), 0);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), dir.file("park.tsc") + ": 15 more missing keys not shown");
}

TEST_F(ParkLoadTest, AShortLineEndsTheReadNamingFileGroupAndKey) {
  plant(7, "drzewo");
  const std::string path = write("short.tsc",
                                 "Farma{ szerokosc=2 wysokosc=1 Trawa{ L1=\"1 1\" }\n"
                                 " Rosliny{ ilosc=2 r1=\"7 30 40\" r2=\"7 30\" } }");
  testing::internal::CaptureStdout();
  EXPECT_THROW(p->loadmap(0, path), ListIndexError);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find(path + ": Farma::Rosliny::r2"), std::string::npos) << out;
  const std::string missing = write("missing.tsc", "Farma{ szerokosc=3 wysokosc=1 }");
  testing::internal::CaptureStdout();
  EXPECT_THROW(p->loadmap(0, missing), ListIndexError) << "a missing grass row";
  testing::internal::GetCapturedStdout();
}

TEST_F(ParkLoadTest, StartUpParkReadsItsThreeFilesAndTakesTheFarmCamera) {
  std::vector<std::string> files;
  for (int i = 0; i < 3; ++i)
    files.push_back(write("p" + std::to_string(i) + ".tsc",
                          "Farma{ szerokosc=" + std::to_string(7 + i) +
                              " wysokosc=1 Trawa{ L1=\"1 1 1 1 1 1 1 1 1\" } }"));
  testing::internal::CaptureStdout();
  TPark fresh(files);
  const std::string out = testing::internal::GetCapturedStdout();
  ASSERT_EQ(fresh.mapa.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(fresh.mapa[static_cast<std::size_t>(i)]->szerokosc, 7 + i);
  EXPECT_EQ(out.find(files[0]), 0u) << "each path is printed as it is read";
  EXPECT_EQ(fresh.numer, 0);
  EXPECT_EQ(fresh.kierunek, -1);
  EXPECT_TRUE(fresh.listaChmur.empty());
  EXPECT_FALSE(fresh.kucyk || fresh.camera || fresh.muzyka);
  farma->camera = std::make_shared<TCamera>();
  fresh.setup3d();
  EXPECT_EQ(fresh.camera, farma->camera);
  EXPECT_FLOAT_EQ(fresh.anim_time, 10);
}

}  // namespace
}  // namespace parktest
