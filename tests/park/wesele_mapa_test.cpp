// Reading a wedding map file: header, attractions with the cake and the music, the object
// groups, grass, launchers, short lines and a second ground replacing the first.
#include <gtest/gtest.h>

#include <algorithm>

#include "economy/obiekt.h"
#include "farm/effects/rakieta.h"
#include "farm/farm_records.h"
#include "park/atrakcja.h"
#include "park/wesele.h"
#include "support/list_lines.h"
#include "support/temp_dir.h"
#include "world/world_time.h"

namespace {

// Feeds small map texts to TWesele::loadmap and checks both what the party then holds and what the
// loader printed. A test first registers the plant, decor, stain and fence records it needs. It
// then calls load, which writes the text to a temporary file, and reads the ground back from w and
// from the global launcher list. The grid VA is indexed [column][row] in cells of 15 pixels, and
// the grass trawa is indexed the same way but counts from 1. Printed lines matter as much as
// values, because a faulty entry has to be named by file and key while the rest still loads.
class WeseleMapaTest : public ::testing::Test {
 protected:
  // The clock and both choices must be in place before load: the loader sets each attraction's
  // czas from the clock, and picks the cake and the music stand by the choices. The party itself
  // needs no reset, as googletest builds a new fixture object for each test.
  void SetUp() override {
    WorldTime = std::make_shared<TWorldTime>();
    WorldTime->day = 3;
    WorldTime->g = 10;
    w.wybraneJedzenie = 2;
    w.wybranaMuzyka = 1;
  }
  // The records, the scenery list, the launchers and the clock are globals that outlive w, so
  // whatever stays in them would be seen by the next test in the same process.
  void TearDown() override {
    farmtest::clearRecords();
    listaScenerii.clear();
    TRakieta::listaWyrzutni.clear();
    WorldTime.reset();
  }
  // Loads the body as a map file and returns what it printed.
  std::string load(const std::string& body, const std::string& name = "wesele.tsc") {
    // The path is kept in a member because the loader's lines begin with it, and several tests
    // build their expected lines from it after the load.
    path = dir.file(name);
    testutil::writeFile(path, body);
    testing::internal::CaptureStdout();
    w.loadmap(path);
    return testing::internal::GetCapturedStdout();
  }
  // Copies the list into a vector so that tests can index it. The elements are still the party's
  // own objects. The list pointer is followed unchecked, so call load first.
  std::vector<std::shared_ptr<TAtrakcja>> attractions() const {
    return {w.atrakcje->begin(), w.atrakcje->end()};
  }
  testutil::TempDir dir;
  std::string path;
  TWesele w;
};

// One whole group, to be pasted inside a Farma group. Only the food and the music carry a map
// point, and the first entry has fractional and negative sizes to show how they are rounded.
const char* const kAttractions =
    " atrakcje{ ilosc=4\n"
    "  a1{ typ=\"LUZIK\" x=12.5 y=40 w=12.9 h=-3.7 r=0 }\n"
    "  a2{ typ=\"ZARCIE\" x=-100 y=-2000 w=200 h=150 r=180 mapX=420 mapY=760 }\n"
    "  a3{ typ=\"MUZYKA\" x=800 y=-822 w=220 h=160 r=200 mapX=720 mapY=330 }\n"
    "  a4{ typ=\"FIREWORKS\" x=1500 y=-2030 w=200 h=160 r=90 }\n"
    " }\n";

TEST_F(WeseleMapaTest, HeaderAndAttractionsInFileOrder) {
  const std::string out = load(std::string("Farma{ szerokosc=3 wysokosc=2\n"
                                           " punktStartowyX1=300 punktStartowyY1=250\n"
                                           " punktStartowyX2=240 punktStartowyY2=290\n"
                                           " xstart=-350.5 ystart=-822 wstart=180 hstart=140\n"
                                           " katStartowy=15 xsprzetu=560 ysprzetu=150\n"
                                           " Trawa{ L1=\"1 2 3 9\" L2=\"4 4 4\" }\n") +
                               kAttractions + "}\n");
  // A key that is looked up and not found prints its full name, so the absence of this prefix
  // shows that none was missed, even though a1 and a4 have no mapX or mapY.
  EXPECT_EQ(out.find("atrakcje::a"), std::string::npos) << "every attraction key found: " << out;
  EXPECT_NE(out.find("sprzetGFX does not exist"), std::string::npos) << out;
  EXPECT_EQ(w.szerokosc, 3);
  EXPECT_EQ(w.wysokosc, 2);
  EXPECT_EQ(w.punktStartowyX1, 300);
  EXPECT_EQ(w.punktStartowyY2, 290);
  EXPECT_FLOAT_EQ(w.xStart, -350.5f);
  EXPECT_FLOAT_EQ(w.hStart, 140);
  EXPECT_EQ(w.katStartowy, 15);
  EXPECT_EQ(w.xSprzet, 560);
  EXPECT_FALSE(w.sprzet) << "no equipment picture named";
  // Row L1 is "1 2 3 9" on a ground 3 wide: the third piece lands in column 3 and the 9 is
  // dropped. The row number is the second index, so the first 4 of L2 is at [1][2].
  EXPECT_EQ(w.trawa[3][1], 3);
  EXPECT_EQ(w.trawa[4][1], 0) << "pieces past the width are not stored";
  EXPECT_EQ(w.trawa[1][2], 4);

  const auto a = attractions();
  ASSERT_EQ(a.size(), 4u);
  // The minute count is taken after the load, which is sound only because nothing moves the clock
  // in between. Each czas must then lie 3 to 6 minutes ahead, both ends included.
  const int now = WorldTime->liczbaMinut();
  const char* kinds[] = {"LUZIK", "ZARCIE", "MUZYKA", "FIREWORKS"};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(a[i]->typ, kinds[i]);
    // Every attraction needs a list of its own from the start, empty but not null; the next line
    // already follows the pointer.
    ASSERT_TRUE(a[i]->lista);
    EXPECT_TRUE(a[i]->lista->empty());
    EXPECT_GE(a[i]->czas, now + 3);
    EXPECT_LE(a[i]->czas, now + 6);
  }
  EXPECT_FLOAT_EQ(a[0]->x, 12.5f);
  // Sizes are whole numbers cut toward zero, so 12.9 gives 12 and -3.7 gives -3 rather than -4,
  // while x keeps its fraction.
  EXPECT_EQ(a[0]->w, 12);
  EXPECT_EQ(a[0]->h, -3);
  EXPECT_EQ(a[3]->rStart, 90);
  EXPECT_EQ(a[2]->mapX, 720);
  EXPECT_EQ(a[2]->mapY, 330);
  EXPECT_EQ(a[1]->mapX, 0) << "the cake's point is not kept";
  EXPECT_EQ(a[1]->mapY, 0);

  // The cake of food choice 2 (scenery 11), then the stand of music choice 1.
  ASSERT_EQ(w.sceneria.size(), 2u);
  EXPECT_EQ(w.sceneria.front()->id, 11);
  EXPECT_EQ(w.sceneria.front()->x, 420);
  EXPECT_EQ(w.sceneria.front()->y, 760);
  EXPECT_EQ(w.sceneria.back()->id, 5);
  EXPECT_EQ(w.sceneria.back()->x, 720);
}

// Group and key names match in any case, but the value of typ is compared exactly. So "muzyka"
// loads as an ordinary attraction: its size is read, its map point is not, and no stand is put up.
TEST_F(WeseleMapaTest, LowerCaseMusicIsNotTheMusicAttraction) {
  const std::string out =
      load("FARMA{ szerokosc=1 wysokosc=1 trawa{ l1=\"1\" }\n"
           " ATRAKCJE{ ilosc=1 A1{ typ=\"muzyka\" x=1 y=2 w=3 h=4 r=5 mapX=7 mapY=8 } } }\n");
  EXPECT_EQ(out.find("a1::"), std::string::npos) << "groups in any case: " << out;
  ASSERT_EQ(w.atrakcje->size(), 1u);
  EXPECT_EQ(w.atrakcje->front()->mapX, 0);
  EXPECT_EQ(w.atrakcje->front()->w, 3);
  EXPECT_TRUE(w.sceneria.empty()) << "no music attraction: no equipment";
  EXPECT_EQ(w.trawa[1][1], 1);
}

TEST_F(WeseleMapaTest, ObjectGroupsReachTheirAdders) {
  farmtest::plant(7, "drzewo");
  farmtest::decor(3, {{0, 0, 1}});
  farmtest::stain(5, {{0, 0, 4}});
  farmtest::fence(12, 2, 30, 30, {{0, 0, 1}});
  load(
      "Farma{ szerokosc=4 wysokosc=1 Trawa{ L1=\"1 1 1 1\" }\n"
      " Plamy{ ilosc=1 p1=\"5 300 300\" }\n"
      " Plytki{ ilosc=2 p1=\"2 100 100\" P2=\"2 164 100\" }\n"
      " Rosliny{ ilosc=1 R1=\"7 150 450 3\" }\n"
      " Dekory{ ilosc=1 D1=\"3 450 150\" }\n"
      " Sceneria{ ilosc=1 S1=\"13 200 200\" }\n"
      " Plotki{ ilosc=1 P1=\"12 300 400 2\" }\n"
      " baterieRakiet{ ilosc=2 B1=\"150 300\" B2=\"400 300\" }\n"
      "}\n");
  ASSERT_EQ(w.plamy.size(), 1u);
  // The stain's record gives its one cell the value 4, and the grid stores it negated at 300/15 =
  // 20 both ways.
  EXPECT_EQ(w.VA[20][20], -4);
  ASSERT_EQ(w.chodniki.size(), 2u);
  EXPECT_EQ(w.chodniki.back()->x, 164);
  EXPECT_EQ(w.VA[6][6], 0) << "path tiles mark nothing";
  ASSERT_EQ(w.rosliny.size(), 1u);
  // The entry ends in a 3, yet a plant starts at frame 0; for a fence the fourth number does
  // become the frame.
  EXPECT_EQ(w.rosliny.front()->frame, 0);
  // The plant at (150, 450) marks column 10, row 30, and the decor at (450, 150) marks the
  // mirrored cell, so swapped indices would show if only one of the two were placed.
  EXPECT_EQ(w.VA[10][30], -1);
  EXPECT_EQ(w.VA[30][10], -1);
  ASSERT_EQ(w.sceneria.size(), 1u);
  EXPECT_EQ(w.sceneria.front()->id, 13);
  ASSERT_EQ(w.plotki.size(), 1u);
  EXPECT_EQ(w.plotki.front()->frame, 2);
  EXPECT_EQ(w.VA[19][25], -1) << "fence cell ((300-15)/15, (400-15)/15)";
  ASSERT_EQ(TRakieta::listaWyrzutni.size(), 2u);
  EXPECT_EQ(TRakieta::listaWyrzutni.back()->x, 400);
  // The launcher at (400, 300) stands over column 400/15 = 26 and row 20, so a mark in row 24
  // shows that its footprint reaches below its own point.
  EXPECT_EQ(w.VA[26][24], -1);
}

// A map read as a party starts, or as a game saved at one loads, never ends the game: a
// short or missing line loses its own entry only, with its line, and the rest loads.
TEST_F(WeseleMapaTest, AShortOrMissingLineLosesOnlyItsOwnEntry) {
  farmtest::decor(3, {{0, 0, 1}});
  farmtest::plant(7, "drzewo");
  const std::string out = load(
      "Farma{ szerokosc=2 wysokosc=3 Trawa{ L1=\"1\" L3=\"2 2\" }\n"
      " Dekory{ ilosc=3 D1=\"3 150 150\" D2=\"3 300\" D3=\"3 450 450\" }\n"
      " Rosliny{ ilosc=3 r2=\"7 30 30\" r3=\"7 60 60\" }\n"
      " Plotki{ ilosc=1 P1=\"1 2 3\" }\n"
      "}\n");
  // A line that is present but short is reported with the file's path and its key, whereas an
  // absent one gets the "does not exist" wording. D2 lacks its y, and P1 has three numbers where a
  // fence takes four.
  EXPECT_NE(out.find(path + ": Farma::Dekory::D2"), std::string::npos) << out;
  EXPECT_NE(out.find(path + ": Farma::Trawa::L1"), std::string::npos) << out;
  EXPECT_NE(out.find(path + ": Farma::Plotki::P1"), std::string::npos) << out;
  EXPECT_NE(out.find("The key Farma::Rosliny::r1 does not exist"), std::string::npos) << out;
  EXPECT_NE(out.find("The key Farma::Trawa::L2 does not exist"), std::string::npos) << out;
  ASSERT_EQ(w.dekory.size(), 2u);
  EXPECT_EQ(w.dekory.back()->x, 450);
  ASSERT_EQ(w.rosliny.size(), 2u);
  EXPECT_EQ(w.rosliny.front()->x, 30);
  EXPECT_TRUE(w.plotki.empty());
  // A short grass row is dropped whole: the single 1 of L1 would fit column 1, but it is not
  // stored.
  EXPECT_EQ(w.trawa[1][1], 0);
  EXPECT_EQ(w.trawa[1][2], 0);
  EXPECT_EQ(w.trawa[2][3], 2);
}

TEST_F(WeseleMapaTest, HugeCountsAreCutAndTheMapLinesReadOnPastAMissingEntry) {
  farmtest::decor(3, {{0, 0, 1}});
  const std::string huge = testutil::kHugeCount;
  const auto lines = testutil::splitLines(
      load("Farma{ szerokosc=2 wysokosc=1 Trawa{ L1=\"1 1\" }\n atrakcje{ ilosc=" + huge +
           " a1{ typ=\"LUZIK\" } a2{ typ=\"LUZIK\" } a4{ typ=\"MUZYKA\" } }\n"
           " Dekory{ ilosc=" + huge + " D1=\"3 150 150\" D2=\"3 300 300\" D4=\"3 1 1\" }\n}\n"));
  // Attractions read on past a gap, as one of no kind; so do the map lines.
  const auto read = attractions();
  // The count is cut to 10000 and every number up to it yields an attraction, so a3, which is
  // absent, keeps its place as an entry with an empty typ and a4 stays at index 3.
  ASSERT_EQ(read.size(), 10000u);
  EXPECT_EQ(read[2]->typ, "");
  EXPECT_EQ(read[3]->typ, "MUZYKA");
  // Unlike the attractions, a missing map line leaves no placeholder: D1, D2 and D4 give three
  // entries, the last at x = 1.
  ASSERT_EQ(w.dekory.size(), 3u);
  EXPECT_EQ(w.dekory.back()->x, 1);
  testutil::expectCutAndReadOn(lines, path, "Farma::Dekory", "ilosc");
  EXPECT_EQ(std::count(lines.begin(), lines.end(),
                       path + ": Farma::atrakcje::ilosc = " + huge +
                           " is more than 10000; cut to 10000"),
            1);
}

// Pieces are read by their decimal digits alone: a "$" or "%" before them is no number.
TEST_F(WeseleMapaTest, PiecesReadDecimalDigitsOnly) {
  farmtest::decor(3);
  load(
      "Farma{ szerokosc=2 wysokosc=1 Trawa{ L1=\"$1 %1\" }\n"
      " Dekory{ ilosc=2 D1=\"3 $50 %11\" D2=\"3 +50 -11x\" }\n"
      " baterieRakiet{ ilosc=1 B1=\"$20 300\" }\n}\n");
  ASSERT_EQ(w.dekory.size(), 2u);
  EXPECT_EQ(w.dekory.front()->x, 0);
  EXPECT_EQ(w.dekory.front()->y, 0);
  // A sign is part of the number and reading stops at the first other character, so "+50" gives 50
  // and "-11x" gives -11.
  EXPECT_EQ(w.dekory.back()->x, 50);
  EXPECT_EQ(w.dekory.back()->y, -11);
  EXPECT_EQ(w.trawa[1][1], 0);
  EXPECT_EQ(w.trawa[2][1], 0);
  ASSERT_EQ(TRakieta::listaWyrzutni.size(), 1u);
  EXPECT_EQ(TRakieta::listaWyrzutni.front()->x, 0);
}

// Every map point of the ground further than a million pixels from its corner, one of the
// header, an attraction's or a list entry's, reads 0 with a line naming its key; a million
// itself stays.
TEST_F(WeseleMapaTest, PointsBeyondTheGroundsReachReadZero) {
  farmtest::plant(7, "drzewo");
  farmtest::fence(12, 2, 30, 30);
  const auto lines = testutil::splitLines(load(
      "Farma{ szerokosc=2 wysokosc=1 Trawa{ L1=\"1 1\" }\n"
      " punktStartowyX1=1000000 punktStartowyY1=-1000000\n"
      " punktStartowyX2=1000001 punktStartowyY2=-2147483648\n"
      " xsprzetu=2147483647 ysprzetu=-1000001\n"
      " atrakcje{ ilosc=2\n"
      "  a1{ typ=\"MUZYKA\" mapX=3000000 mapY=999999 }\n"
      "  a2{ typ=\"ZARCIE\" mapX=-1000000 mapY=1000001 } }\n"
      " Plamy{ ilosc=1 p1=\"5 1000001 20\" }\n"
      " Plytki{ ilosc=1 p1=\"2 -5 -1000001\" }\n"
      " Rosliny{ ilosc=1 r1=\"7 2147483647 -2147483648\" }\n"
      " Dekory{ ilosc=1 D1=\"3 1000000 -1000000\" }\n"
      " Sceneria{ ilosc=1 S1=\"13 -1000001 5\" }\n"
      " Plotki{ ilosc=1 P1=\"12 300 4000000 2\" }\n"
      " baterieRakiet{ ilosc=1 B1=\"1000001 -1000001\" }\n"
      "}\n"));
  // The limit is inclusive on both sides: 1000000 and -1000000 stay, and one pixel further reads
  // 0. Each coordinate is judged alone, so a bad one does not spoil its partner.
  EXPECT_EQ(std::vector<int>({w.punktStartowyX1, w.punktStartowyY1, w.punktStartowyX2,
                              w.punktStartowyY2, w.xSprzet, w.ySprzet}),
            std::vector<int>({1000000, -1000000, 0, 0, 0, 0}));
  const auto a = attractions();
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[0]->mapX, 0);
  EXPECT_EQ(a[0]->mapY, 999999);
  using Places = std::vector<std::pair<int, int>>;
  const auto places = [](const TWesele::ObjList& list) {
    Places out;
    for (const auto& o : list) out.emplace_back(o->x, o->y);
    return out;
  };
  // The cake, the DJ stand of music 1 at the music's point, then the scenery entry.
  EXPECT_EQ(places(w.sceneria), (Places{{-1000000, 0}, {0, 999999}, {0, 5}}));
  EXPECT_EQ(places(w.plamy), (Places{{0, 20}}));
  EXPECT_EQ(places(w.chodniki), (Places{{-5, 0}}));
  EXPECT_EQ(places(w.rosliny), (Places{{0, 0}}));
  EXPECT_EQ(places(w.dekory), (Places{{1000000, -1000000}}));
  EXPECT_EQ(places(w.plotki), (Places{{300, 0}}));
  EXPECT_EQ(w.plotki.front()->frame, 2);
  ASSERT_EQ(TRakieta::listaWyrzutni.size(), 1u);
  EXPECT_EQ(TRakieta::listaWyrzutni.front()->x, 0);
  EXPECT_EQ(TRakieta::listaWyrzutni.front()->y, 0);
  const std::string far = " farther than 1000000 from the farm's corner; ";
  const std::string at = path + ": Farma::";
  // The whole vector is compared, so the order of the lines counts too, including Y2 being told
  // before X2. Header and attraction points get a line per key, while a list entry gets one line
  // with both coordinates.
  const std::vector<std::string> expected = {
      at + "punktStartowyY2 = -2147483648 is" + far + "read 0",
      at + "punktStartowyX2 = 1000001 is" + far + "read 0",
      // A number past the int range reads its nearer end, as a saved number does.
      at + "xsprzetu = 2147483647 is" + far + "read 0",
      at + "ysprzetu = -1000001 is" + far + "read 0",
      at + "atrakcje::a1::mapX = 3000000 is" + far + "read 0",
      at + "atrakcje::a2::mapY = 1000001 is" + far + "read 0",
      at + "Plamy::p1 is at (1000001, 20)," + far + "read (0, 20)",
      at + "Plytki::p1 is at (-5, -1000001)," + far + "read (-5, 0)",
      at + "Rosliny::r1 is at (2147483647, -2147483648)," + far + "read (0, 0)",
      at + "Sceneria::S1 is at (-1000001, 5)," + far + "read (0, 5)",
      at + "Plotki::P1 is at (300, 4000000)," + far + "read (300, 0)",
      path + ": farma::baterieRakiet::B1 is at (1000001, -1000001)," + far + "read (0, 0)"};
  // The load prints other lines as well, such as those for absent keys, so only the ones about
  // distance are picked out.
  std::vector<std::string> told;
  for (const auto& l : lines)
    if (l.find(" farther than ") != std::string::npos) told.push_back(l);
  EXPECT_EQ(told, expected);
}

TEST_F(WeseleMapaTest, AGroundBeyondTheGridIsCutWithALine) {
  const std::string out = load("Farma{ szerokosc=40 wysokosc=2 }");
  EXPECT_EQ(w.szerokosc, 35);
  EXPECT_NE(out.find("Farma::szerokosc = 40"), std::string::npos) << out;
}

// Loads two files into the same party. The second is smaller and names no groups but grass, so
// anything the loader merely overwrites instead of clearing would survive from the first.
TEST_F(WeseleMapaTest, ASecondGroundLeavesNothingOfTheFirst) {
  farmtest::plant(7, "drzewo");
  farmtest::stain(5, {{0, 0, 4}});
  load(std::string("Farma{ szerokosc=2 wysokosc=2 Trawa{ L1=\"3 3\" L2=\"3 3\" }\n") +
           kAttractions +
           " Plamy{ ilosc=1 p1=\"5 300 300\" }\n"
           " Plytki{ ilosc=1 p1=\"2 100 100\" }\n"
           " Rosliny{ ilosc=1 r1=\"7 150 450\" }\n"
           " baterieRakiet{ ilosc=1 B1=\"150 300\" }\n"
           "}\n",
       "first.tsc");
  // The view is moved by hand because a fresh load leaves it at zero, and the reset could not be
  // seen otherwise.
  w.ox = 2;
  w.osy = 40;
  load("Farma{ szerokosc=1 wysokosc=1 Trawa{ L1=\"1\" } }", "second.tsc");
  // The list must exist even when the file has no attraction group, so that code walking it needs
  // no file-dependent case.
  EXPECT_TRUE(w.atrakcje && w.atrakcje->empty());
  EXPECT_TRUE(w.plamy.empty() && w.chodniki.empty() && w.rosliny.empty() && w.sceneria.empty());
  EXPECT_TRUE(TRakieta::listaWyrzutni.empty());
  // This cell held a 3 and lies outside the new 1 by 1 ground, so it reads 0 only if the grass is
  // cleared beyond the new size.
  EXPECT_EQ(w.trawa[2][2], 0);
  EXPECT_EQ(w.ox, 0);
  EXPECT_EQ(w.osy, 0);
  for (const auto& c : w.VA)
    EXPECT_TRUE(std::all_of(c.begin(), c.end(), [](int v) { return v == 0; }));
}

}  // namespace
