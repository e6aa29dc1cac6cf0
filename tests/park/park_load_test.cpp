// Reading a park map file: the pieces each group's lines give their adder, keys in any
// case, grass rows, sizes beyond the grid, short lines, and the park of start-up.
#include <sstream>

#include "economy/plotek.h"
#include "engine3d/camera.h"
#include "park_fixture.h"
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

TEST_F(ParkLoadTest, AHugeCountIsCutAndTheListEndsAtItsFirstMissingEntry) {
  decor(3);
  const std::string out =
      load(std::string("Farma{ szerokosc=2 wysokosc=1 Trawa{ L1=\"1 1\" }\n Dekory{ ilosc=") +
           testutil::kHugeCount + " D1=\"3 50 60\" D2=\"3 70 80\" D4=\"3 1 1\" } }");
  EXPECT_EQ(map(1).dekory.size(), 2u);
  testutil::expectCutAndEnded(testutil::splitLines(out), dir.file("park.tsc"), "Farma::Dekory",
                              "ilosc", "Farma::Dekory::D", 2);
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
