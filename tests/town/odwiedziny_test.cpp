// The town places: reading the places file and the rule that says whether a place is open
// by the hour, today's game and the player's cash.
#include "town/odwiedziny.h"

#include <gtest/gtest.h>

#include "foundation/wallet/kasa.h"
#include "platform/fs.h"
#include "shell/user_folders.h"
#include "support/temp_dir.h"
#include "world/world_time.h"

namespace {

// Checks when a town place is closed and how the places file is turned into the global list of
// places. The fixture builds the shared clock, its days and the player's cash, which
// NieMoznaPokazac consults, and empties the list afterwards so no place leaks into the next test.
// The reading tests write a small file in a temporary folder, make that folder current, set the
// language and call wczytaj, then go back to the old folder before checking the list.
class PlacesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WorldTime = std::make_shared<TWorldTime>();
    WorldTime->day = 4;
    // The slots hold pointers, so each needs a day object of its own before a test can write
    // through it.
    for (auto& d : WorldTime->dzien) d = std::make_shared<TDzien>();
    KasaGracza = std::make_shared<TKasa>();
    KasaGracza->cash = 1000;
  }
  void TearDown() override {
    listaOdwiedzin.clear();
    KasaGracza.reset();
    WorldTime.reset();
  }
  // With the defaults, an empty type and a cost of 0, neither the game nor the cash can close the
  // place, so the hours alone decide.
  static TOdwiedziny place(int minH, int maxH, const char* typ = "", int koszt = 0) {
    TOdwiedziny p;
    p.minH = minH;
    p.maxH = maxH;
    p.typ = typ;
    p.koszt = koszt;
    return p;
  }
  // The clock is global, so the hour set here stays set after the call. The answer is 1 for closed
  // and 0 for open.
  int closedAt(const TOdwiedziny& p, int hour) {
    WorldTime->g = hour;
    return p.NieMoznaPokazac();
  }
};

TEST_F(PlacesTest, OpeningHours) {
  const auto day = place(8, 20), night = place(20, 2), always = place(5, 5);
  for (int h = 0; h < 24; ++h) {
    // The opening hour counts as open and the closing hour as closed: 8 gives 0, 20 gives 1.
    EXPECT_EQ(closedAt(day, h), h < 8 || h >= 20 ? 1 : 0) << h;
    // An opening hour above the closing hour runs past midnight, so 20 to 2 is open at 23, 0 and 1
    // and closed from 2 to 19.
    EXPECT_EQ(closedAt(night, h), h >= 2 && h < 20 ? 1 : 0) << h;
    EXPECT_EQ(closedAt(always, h), 0) << h;
  }
}

TEST_F(PlacesTest, CashAndTodaysGame) {
  WorldTime->g = 12;
  // Cash equal to the cost is enough: 30 opens a place costing 30, 29 does not. A game already
  // played closes a "GAME" place even with 500 in hand, while lower-case "game" does not count as
  // that type.
  const struct {
    TOdwiedziny p;
    int cash;
    bool played;
    int closed;
  } cases[] = {
      {place(8, 20, "", 30), 29, false, 1},      {place(8, 20, "", 30), 30, false, 0},
      {place(8, 20, "GAME", 25), 24, false, 1},  {place(8, 20, "GAME", 25), 25, false, 0},
      {place(8, 20, "GAME", 0), 500, true, 1},   {place(8, 20, "game", 0), 0, true, 0},
      // Equal hours skip the cash and game rules altogether.
      {place(9, 9, "GAME", 30), 0, true, 0},
  };
  for (const auto& c : cases) {
    KasaGracza->cash = c.cash;
    // Days count from 1 and slots from 0, so day 4 is slot 3.
    WorldTime->dzien[3]->odbyloSie = c.played ? 1 : 0;
    EXPECT_EQ(c.p.NieMoznaPokazac(), c.closed) << c.p.typ << " " << c.cash << " " << c.played;
  }
}

TEST_F(PlacesTest, ReadsThePlacesAndFindsTheFirstOfAnId) {
  testutil::TempDir dir;
  const std::string old = plat::currentDir();
  ASSERT_TRUE(plat::changeDir(dir.path()));
  lang = "eng";
  testutil::writeFile(dir.file("dane/lang/eng/odwiedziny.tsc"),
                      "Odwiedziny{\n ilosc=3\n"
                      " O1{\n  tytul=\"Cafe\"\n  typ=\"KAWIARNIA\"\n  koszt=\"???\"\n"
                      "  minKoszt=40\n  min=8\n  max=22\n  id=5\n  x=460\n  y=140\n }\n"
                      " O2{\n  tytul=\"Disco\"\n  koszt=\"100 - 200\"\n  minKoszt=100\n"
                      "  id=7\n  przycisk=\"p7.png\"\n }\n"
                      " O3{\n  tytul=\"Second cafe\"\n  koszt=\"0\"\n  minKoszt=9\n  id=5\n }\n}\n");
  TOdwiedziny::wczytaj();
  // Going back comes before the first ASSERT, since a failed one leaves the test at once and would
  // strand later tests in the temporary folder.
  plat::changeDir(old);
  ASSERT_EQ(listaOdwiedzin.size(), 3u);
  // Two entries carry id 5; the first in file order wins, so "Cafe" is found and "Second cafe" is
  // not.
  const auto cafe = TOdwiedziny::getObjectByID(5);
  ASSERT_TRUE(cafe);
  EXPECT_EQ(cafe->tytul, "Cafe");
  EXPECT_EQ(cafe->koszt, 0);
  EXPECT_EQ(cafe->kosztTxt, "???");
  EXPECT_EQ(cafe->minH, 8);
  EXPECT_EQ(cafe->maxH, 22);
  EXPECT_EQ(cafe->x, 460);
  const auto disco = TOdwiedziny::getObjectByID(7);
  ASSERT_TRUE(disco);
  EXPECT_EQ(disco->koszt, 100);
  EXPECT_EQ(disco->przycisk, "p7.png");
  EXPECT_EQ(listaOdwiedzin.back()->koszt, 0);
  EXPECT_FALSE(TOdwiedziny::getObjectByID(8));
}

// A place drawn on the map further than a million pixels from the screen's corner reads 0,
// with a line naming the file and the key; a million itself stays.
TEST_F(PlacesTest, APlaceBeyondTheScreensReachReadsZeroWithALine) {
  testutil::TempDir dir;
  const std::string old = plat::currentDir();
  ASSERT_TRUE(plat::changeDir(dir.path()));
  lang = "eng";
  testutil::writeFile(dir.file("dane/lang/eng/odwiedziny.tsc"),
                      "Odwiedziny{\n ilosc=2\n O1{\n  id=1\n  x=10000000000\n  y=-1000000\n }\n"
                      " O2{\n  id=2\n  x=1000000\n  y=-10000000000\n }\n}\n");
  // Only the reading is captured, so the output searched below holds nothing else from the test.
  testing::internal::CaptureStdout();
  TOdwiedziny::wczytaj();
  const std::string out = testing::internal::GetCapturedStdout();
  plat::changeDir(old);
  ASSERT_EQ(listaOdwiedzin.size(), 2u);
  EXPECT_EQ(listaOdwiedzin.front()->x, 0);
  EXPECT_EQ(listaOdwiedzin.front()->y, -1000000);
  EXPECT_EQ(listaOdwiedzin.back()->x, 1000000);
  EXPECT_EQ(listaOdwiedzin.back()->y, 0);
  const std::string far = " is farther than 1000000 from the screen's corner; read 0\n";
  // The line reports the value after it was held to the int's range: 10000000000 appears as
  // 2147483647.
  EXPECT_NE(out.find("dane/lang/eng/odwiedziny.tsc: Odwiedziny::O1::x = 2147483647" + far),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("dane/lang/eng/odwiedziny.tsc: Odwiedziny::O2::y = -2147483648" + far),
            std::string::npos)
      << out;
  // Two lines for four coordinates show that exactly 1000000 and -1000000 pass in silence.
  int lines = 0;
  for (std::size_t at = out.find(" farther than "); at != std::string::npos;
       at = out.find(" farther than ", at + 1))
    ++lines;
  EXPECT_EQ(lines, 2);
}

}  // namespace
