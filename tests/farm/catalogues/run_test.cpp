// Whole runs of the element loader over a small game folder: the order of its files, a
// reload that replaces every list, and the faults that keep what was loaded (while
// playing) or end the program (at start-up, in a child process).
#include "farm/catalogues/run.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>

#include "economy/katalog.h"
#include "economy/plotek.h"
#include "economy/stajnia.h"
#include "farm/catalogues/catalogue_lists.h"
#include "farm/farma.h"
#include "platform/app.h"
#include "platform/fs.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "shell/user_folders.h"
#include "support/temp_dir.h"

namespace {

// Shared tail of keys for the five catalogues whose records take a four-number box plus these
// offsets; the others spell out their own keys, since their sets or values differ.
const char* const kBox = "colbox=\"0 0 4 4\" rx=1 ry=1 oy=0 ox=0 z0=1";

// Builds a fence catalogue with a single record. The caller passes the whole box key, so a test
// can hand in a faulty one such as colbox="0 0 4" and leave every other key sound.
std::string fence(const std::string& colbox) {
  std::string s = "Ploty{ Ilosc=1 P1{ id=1 hx=0 hy=0 cena=1 tytul=\"\" opis=\"\" " + colbox +
                  " rx=0 ry=0 oy=0 ox=0";
  // A fence has eight directions, 0 to 7, each with two pictures and eight zero numbers, so this
  // loop adds 80 keys. The numbered rx0 and ry0 are keys apart from the plain rx and ry above.
  for (int d = 0; d < 8; ++d) {
    const std::string n = std::to_string(d);
    s += " obr" + n + "=\"gfx/p.png\" obrS" + n + "=\"gfx/p.png\"";
    for (const char* k : {"oshx", "oshy", "ohx", "ohy", "xo", "yo", "rx", "ry"})
      s += std::string(" ") + k + n + "=0";
  }
  return s + " } }";
}

// One record a catalogue, every key present, so that a run prints only its paths.
std::map<std::string, std::string> gameFiles() {
  // Each call builds a new map, so a test may edit the text it gets without touching later calls.
  // The map sorts by path, so the load order the tests check cannot come from here. Each Ilosc
  // matches the one record given; raising it makes the loader ask for a record that is absent.
  return {
      {"dane/lang/eng/rosliny.tsc",
       std::string(
           "Rosliny{ Ilosc=1 R1{ id=1 hx=2 hy=3 typ=\"drzewo\" frame1=\"gfx/p.png\" opis=\"\" "
           "tytul=\"Tree\" cena=5 ") +
           kBox + " szczescie=1 komfort=1 frames=1 } }"},
      {"dane/lang/eng/specPodlogi.tsc",
       std::string(
           "Podlogi{ Ilosc=1 P1{ id=1 hx=2 hy=3 typ=\"\" plik=\"gfx/p.png\" opis=\"\" tytul=\"\" "
           "cena=1 ") +
           kBox + " } }"},
      {"dane/lang/eng/zbieranie.tsc",
       std::string(
           "zbieranie{ Ilosc=1 R1{ id=1 typ=\"\" rosnacy=0 hx=1 hy=1 plik=\"gfx/p.png\" opis=\"\" "
           "tytul=\"\" cena=0 nrPrzedmiotu=1 typPrzedmiotu=\"ZYWNOSC\" colbox=\"0 0 4 4\" } }")},
      {"dane/lang/eng/dekoracje.tsc",
       std::string(
           "Dekoracje{ Ilosc=1 D1{ id=1 hx=1 hy=1 czas=0 typ=\"\" akcja=\"\" plik=\"gfx/p.png\" "
           "cena=1 tytul=\"\" opis=\"\" komfort=0 szczescie=0 ") +
           kBox + " } }"},
      {"dane/lang/eng/sceneria.tsc",
       std::string(
           "Sceneria{ Ilosc=1 D1{ id=1 hx=1 hy=1 typ=\"\" akcja=\"\" plik=\"gfx/p.png\" cena=0 "
           "tytul=\"\" opis=\"\" ") +
           kBox + " } }"},
      {"dane/lang/eng/konstrukcje.tsc",
       std::string(
           "Konstrukcje{ Ilosc=1 C1{ id=1 hx=1 hy=1 blendOption=0 typ=\"\" plik=\"gfx/p.png\" ") +
           kBox + " } }"},
      {"dane/lang/eng/plotki.tsc", fence("colbox=\"0 0 4 4\"")},
      {"dane/plamy.tsc", "Plamy{ Ilosc=1 P1{ id=1 plik=\"gfx/p.png\" spec=0 } }"},
      {"dane/trawy.tsc", "Trawy{ Ilosc=1 T1{ id=1 plik=\"gfx/p.png\" } }"},
      {"dane/podlogi.tsc",
       "Podlogi{ Ilosc=1 P1{ id=1 plik=\"gfx/p.png\" typ=\"\" rx=1 ry=1 ox=0 oy=0 cx=0 cy=0 cena=0 "
       "z0=8 } }"},
      {"dane/lang/eng/sprzet.tsc",
       "sprzet{ Ilosc=1 s1{ id=1 hx=0 hy=0 adx=0 ady=0 skala=1 typ=\"HYDRANT\" szerokosc=0 "
       "wysokosc=0 "
       "pojemnosc=0 dekory=1 dekor1=\"1 0 0\" podlogi=1 podlogi1=\"1 0 0\" cena=1 tytul=\"\" "
       "opis=\"\" "
       "rx=1 ry=1 oy=0 ox=0 cx=0 cy=0 z0=1 } }"},
      {"dane/lang/eng/stajnie.tsc",
       "stajnie{ Ilosc=1 s1{ id=1 hx=0 hy=0 adx=0 ady=0 czas=0 szerokosc=0 wysokosc=0 "
       "konstrukcje=1 "
       "C1=\"1 0 0\" podlogi=1 P1=\"1 0 0\" cena=1 skala=1 skalaw=1 tytul=\"\" opis=\"\" rx=1 ry=1 "
       "oy=0 "
       "ox=0 z0=1 } }"},
  };
}

void writePng(const std::string& path, int w, int h) {
  testutil::writeFile(path, "");
  auto pm = plat::createPixmap(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pm->writePixel(x, y, 0xFF4080C0u);
  plat::savePixmapPNG(*pm, path);
}

// A game folder as the current directory, with the farm and the catalogues of the game
// put back afterwards.
class RunTest : public ::testing::Test {
 protected:
  testutil::TempDir game;
  std::unique_ptr<InGameFolder> inside;

  // The files must be in place before the folder is entered and anything is read. If entering
  // fails, the fatal assertion keeps the test body from running in some other folder.
  void SetUp() override {
    writeGame();
    inside = std::make_unique<InGameFolder>(game.path());
    ASSERT_TRUE(inside->entered);
  }
  // The drop picture and swiatlo are not members of the fixture, so they would outlive it and
  // reach the next test unless reset here.
  void TearDown() override {
    inside.reset();
    TFarma::kropla.reset();
    swiatlo.reset();
  }

  // Also called again between fault cases, where it rewrites broken catalogues and brings back
  // deleted pictures. The 16 by 24 size of the drop matters: the first test expects its handle at
  // half of each, 8 and 12.
  void writeGame() {
    for (const auto& [path, text] : gameFiles()) testutil::writeFile(game.file(path), text);
    writePng(game.file("gfx/p.png"), 6, 4);
    writePng(game.file("gfx/kropla.png"), 16, 24);
    writePng(game.file("gfx/gui/podlewanie/olewanie.png"), 14, 1);
    writePng(game.file("gfx/gui/podlewanie/nawoz.png"), 14, 1);
  }

  // Runs a reload; its result and the lines it printed.
  int reload(std::vector<std::string>& lines) {
    // Capturing starts right before the run and stops right after it, so the lines belong to this
    // run alone. The vector is emptied before it is filled, which lets one vector serve several
    // reloads.
    testing::internal::CaptureStdout();
    int r = farma->reloadElements();
    std::istringstream out(testing::internal::GetCapturedStdout());
    lines.clear();
    for (std::string l; std::getline(out, l);) lines.push_back(l);
    return r;
  }
};

TEST_F(RunTest, ReadsTheTwelveCataloguesInTheirOrder) {
  std::vector<std::string> lines;
  ASSERT_EQ(reload(lines), 0);
  // The comparison is exact in order and number, so one line about a missing key or file would
  // fail it.
  EXPECT_EQ(lines, kCataloguePaths) << "a run prints its paths and nothing else";
  for (std::size_t n :
       {listaRoslin.size(), listaChodnikow.size(), listaZbieractwa.size(), listaDekorow.size(),
        listaScenerii.size(), listaKonstrukcji.size(), listaPlotkow.size(), listaPlam.size(),
        listaTraw.size(), listaPodlog.size(), listaSpecjalnych.size(), listaStajni.size()})
    EXPECT_EQ(n, 1u);
  EXPECT_EQ(listaRoslin.front()->tytul, "Tree");
  ASSERT_TRUE(TFarma::kropla);
  EXPECT_FLOAT_EQ(TFarma::kropla->handleX(), 8.0f);
  EXPECT_FLOAT_EQ(TFarma::kropla->handleY(), 12.0f);
  EXPECT_TRUE(farma->podlewanieMain && farma->nawozenieMain);
  // The folder holds no picture for this one, and the exact comparison of lines above shows that
  // its absence prints nothing either.
  EXPECT_FALSE(TFarma::klucz) << "a missing shared picture is simply none";
}

TEST_F(RunTest, ReloadGivesNewRecordsAndHeldListsKeepTheirs) {
  std::vector<std::string> lines;
  ASSERT_EQ(reload(lines), 0);
  // This has to be a copy of the list: a reference would show the new records after the second
  // reload, and the check for "Tree" would fail.
  const auto held = listaRoslin;
  const auto heldImage = held.front()->img;
  // Both calls give the same text, so the position found in one map fits the other. Only the title
  // changes; the picture path stays as it was.
  testutil::writeFile(game.file("dane/lang/eng/rosliny.tsc"),
                      gameFiles()["dane/lang/eng/rosliny.tsc"].replace(
                          gameFiles()["dane/lang/eng/rosliny.tsc"].find("Tree"), 4, "Oak"));
  ASSERT_EQ(reload(lines), 0);
  EXPECT_EQ(listaRoslin.front()->tytul, "Oak");
  EXPECT_EQ(held.front()->tytul, "Tree");
  EXPECT_EQ(held.front()->img, heldImage);
  // The old picture is still held, so its address cannot be used again; a different pointer
  // therefore proves that the reload made a new image from the same path.
  EXPECT_NE(listaRoslin.front()->img, heldImage);
}

TEST_F(RunTest, FaultWhilePlayingKeepsEverythingLoadedBefore) {
  std::vector<std::string> lines;
  ASSERT_EQ(reload(lines), 0);
  const auto fences = listaPlotkow;
  const auto stables = listaStajni.front();
  // Pointers are kept rather than titles, because a reload of unchanged text would give equal
  // titles in new records. An unchanged pointer shows that the list was not replaced.
  const auto plants = listaRoslin.front();
  const auto drop = TFarma::kropla;
  const auto water = farma->podlewanieMain;

  struct Case {
    const char* what;
    std::function<void()> spoil;
    // The last lines of the run, not all of them; the paths printed before the fault are left out.
    std::vector<std::string> tail;
  } cases[] = {
      {"three-piece box",
       [&] {
         testutil::writeFile(game.file("dane/lang/eng/plotki.tsc"), fence("colbox=\"0 0 4\""));
       },
       {"dane/lang/eng/plotki.tsc",
        "dane/lang/eng/plotki.tsc: Ploty::P1::colbox = \"0 0 4\" holds 3 of 4 numbers"}},
      {"fence record missing",
       [&] {
         auto text = fence("colbox=\"0 0 4 4\"");
         // The file still holds one record, so all keys of P2 are missing. Its box reads as empty
         // text, 0 of 4 numbers, and that ends the run.
         testutil::writeFile(game.file("dane/lang/eng/plotki.tsc"),
                             text.replace(text.find("Ilosc=1"), 7, "Ilosc=2"));
       },
       {"The key Ploty::P2::colbox does not exist",
        "dane/lang/eng/plotki.tsc: Ploty::P2::colbox = \"\" holds 0 of 4 numbers"}},
      {"two-piece stable wall",
       [&] {
         auto text = gameFiles()["dane/lang/eng/stajnie.tsc"];
         // The quoted "1 0 0" is 7 characters long and occurs twice, for C1 and then P1. The
         // search finds the first, so the wall is spoiled and the floor stays sound.
         testutil::writeFile(game.file("dane/lang/eng/stajnie.tsc"),
                             text.replace(text.find("\"1 0 0\""), 7, "\"1 0\""));
       },
       {"dane/lang/eng/stajnie.tsc",
        "dane/lang/eng/stajnie.tsc: stajnie::s1::C1 = \"1 0\" holds 2 of 3 numbers"}},
      {"water bar picture",
       [&] { plat::deleteFile(game.file("gfx/gui/podlewanie/olewanie.png")); },
       {"NIE MA PLIKU : gfx/gui/podlewanie/olewanie.png", "NULL PODLEWANIE"}},
      {"both bar pictures",
       [&] {
         // Both missing files are reported before the one NULL line, so both pictures are tried
         // before the result is checked, and the water bar is the one named.
         plat::deleteFile(game.file("gfx/gui/podlewanie/olewanie.png"));
         plat::deleteFile(game.file("gfx/gui/podlewanie/nawoz.png"));
       },
       {"NIE MA PLIKU : gfx/gui/podlewanie/olewanie.png",
        "NIE MA PLIKU : gfx/gui/podlewanie/nawoz.png", "NULL PODLEWANIE"}},
  };
  for (const Case& c : cases) {
    // Undoes the previous case's damage; otherwise its fault would remain and could end the run
    // before the one under test.
    writeGame();
    c.spoil();
    EXPECT_EQ(reload(lines), -1) << c.what;
    // Must stay fatal: with fewer lines than the tail, the subtraction below would step in front
    // of the vector's beginning.
    ASSERT_GE(lines.size(), c.tail.size()) << c.what;
    EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<long>(c.tail.size()), lines.end()),
              c.tail)
        << c.what;
    // Checked for every case, so the picture faults also prove that twelve sound catalogues are
    // not taken over when a later requirement of the same run fails.
    EXPECT_EQ(listaPlotkow, fences) << c.what;
    EXPECT_EQ(listaStajni.front(), stables) << c.what;
    EXPECT_EQ(listaRoslin.front(), plants) << c.what;
    EXPECT_EQ(TFarma::kropla, drop) << c.what;
    EXPECT_EQ(farma->podlewanieMain, water) << c.what;
  }
}

// At start-up the same faults end the program: the lines (standard output, sent to the
// error stream here so the test sees them), then status 255.
TEST_F(RunTest, FaultAtStartUpEndsTheProgramWithStatus255) {
  // In this style the child starts the test program afresh and runs this test again up to the
  // death test, so the fixture and the file changes before it are repeated there.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string dirPath = game.path();
  auto startUp = [dirPath] {
    dup2(STDERR_FILENO, STDOUT_FILENO);
    std::exit(plat::run([dirPath] {
      plat::changeDir(dirPath);
      lang = "eng";
      farma = std::make_shared<TFarma>();
      // The start-up entry, unlike the reloadElements used by reload(), which returns -1 on such
      // faults. Should it return here, the status would be 0 and the expectation of 255 would
      // fail.
      farma->loadElements();
      plat::print("loaded");
      return 0;
    }));
  };
  testutil::writeFile(game.file("dane/lang/eng/plotki.tsc"), fence("colbox=\"0 0 4\""));
  // The first two lines are those of the same fault while playing; the "List index out of range"
  // line follows them only at start-up.
  EXPECT_EXIT(startUp(), ::testing::ExitedWithCode(255),
              "dane/lang/eng/plotki.tsc\ndane/lang/eng/plotki.tsc: Ploty::P1::colbox = \"0 0 4\" "
              "holds 3 of 4 numbers\nList index out of range: dane/lang/eng/plotki.tsc: Ploty::P1::colbox");

  // A count above the records the file holds: the missing one's keys up to its box, then
  // the end.
  testutil::writeFile(game.file("dane/lang/eng/plotki.tsc"), fence("colbox=\"0 0 4 4\""));
  auto plants = gameFiles()["dane/lang/eng/rosliny.tsc"];
  testutil::writeFile(game.file("dane/lang/eng/rosliny.tsc"),
                      plants.replace(plants.find("Ilosc=1"), 7, "Ilosc=2"));
  std::string missing = "dane/lang/eng/rosliny.tsc\n";
  // These nine keys stand in the order the loader asks for them. Those after the box, such as rx
  // and szczescie, do not appear because the empty box ends the load first; a key newly read
  // before the box would have to be added here.
  for (const char* key : {"id", "hx", "hy", "typ", "frame1", "opis", "tytul", "cena", "colbox"})
    missing += std::string("The key Rosliny::R2::") + key + " does not exist\n";
  EXPECT_EXIT(startUp(), ::testing::ExitedWithCode(255),
              missing +
                  "dane/lang/eng/rosliny.tsc: Rosliny::R2::colbox = \"\" holds 0 of 4 numbers\n"
                  "List index out of range: dane/lang/eng/rosliny.tsc: Rosliny::R2::colbox");

  // The plants are made sound again so that the deleted picture is the only fault left. With the
  // water picture still present, the line names NAWOZENIE instead of PODLEWANIE.
  testutil::writeFile(game.file("dane/lang/eng/rosliny.tsc"), gameFiles()["dane/lang/eng/rosliny.tsc"]);
  plat::deleteFile(game.file("gfx/gui/podlewanie/nawoz.png"));
  EXPECT_EXIT(startUp(), ::testing::ExitedWithCode(255),
              "NIE MA PLIKU : gfx/gui/podlewanie/nawoz.png\nNULL NAWOZENIE\n");
}

}  // namespace
