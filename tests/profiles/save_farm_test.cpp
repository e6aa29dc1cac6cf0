/*
 * Checks how a farm is written into a profile and how it is read back. A test either puts the
 * global farm and park into some state and saves it, or hands the loader a text made up for the
 * case, then compares the text, the lists or the lines about problems. Catalogue records have to
 * be registered before a load, because most records that name an unknown id are skipped. The
 * current minute is set where stamps matter. A round trip is save() followed by load(), while
 * loadFarm() takes the contents of the farm group alone and loadText() a whole profile.
 */
#include <algorithm>
#include <climits>
#include <functional>
#include <tuple>

#include "economy/obiekt.h"
#include "economy/zakupy.h"
#include "farm/effects/rakieta.h"
#include "farm/windows/magazyn.h"
#include "foundation/wallet/kasa.h"
#include "ponies/klasy.h"
#include "ponies/pilka.h"
#include "progress_lines.h"
#include "save_farm_fixture.h"

namespace save_farm_test {

namespace {

using profiletest::normalFarm;
using profiletest::SaveFarmTest;

// Appends straight to the list, past the farm's own adders, so nothing is snapped, checked or
// marked on the walk grid. The object is returned so that the caller can set further fields on it.
std::shared_ptr<TObiekt> obj(TFarma::ObjList& list, int id, int x, int y) {
  auto o = std::make_shared<TObiekt>(id, x, y);
  list.push_back(o);
  return o;
}

// A small farm with one or more of everything, put in place without the adders.
void fillFarm(TFarma& f) {
  f.szerokosc = 2;
  f.wysokosc = 3;
  int id = 1;
  // The cells are numbered row by row, 1 to 6, so row L1 must be written as "1 2", L2 as "3 4" and
  // L3 as "5 6"; swapped axes would give other rows.
  for (int y = 1; y <= 3; ++y)
    for (int x = 1; x <= 2; ++x) f.trawa[x][y] = id++;
  f.ox = 1;
  f.oy = 2;
  f.osx = -40;
  f.osy = 200;
  // The twelve view numbers of the three park maps run from 3 to 14 without a repeat: map 0 holds
  // 3 to 6, map 1 holds 7 to 10 and map 2 holds 11 to 14. A value under the wrong key is therefore
  // seen at once.
  for (int m = 0; m < 3; ++m) {
    park->mapa[m]->ox = 3 + 4 * m;
    park->mapa[m]->oy = 4 + 4 * m;
    park->mapa[m]->osx = 5 + 4 * m;
    park->mapa[m]->osy = 6 + 4 * m;
  }
  obj(f.rosliny, 10, 100, 200);
  obj(f.rosliny, 11, 130, 200)->frame = 2;
  // A second plant of kind 10, with a negative x, shows that records go by their place in the list
  // and that the sign is kept.
  obj(f.rosliny, 10, -5, 300);
  auto l = std::make_shared<TWyrzutnia>();
  l->ilosc = 3;
  l->x = 1000;
  l->y = 640;
  f.wyrzutnie.push_back(l);
  auto k = std::make_shared<TKlasy>();
  k->id = 12;
  k->x = 700;
  k->y = 450;
  f.polaKlasy.push_back(k);
  obj(f.plamy, 13, 245, 380);
  obj(f.dekory, 20, 340, 560);
  // The stable itself is not put on the farm's list; it only serves as the owner of floor 31. The
  // saved block must then show one floor, number 30, and no stables, since an owned floor is not
  // written in the floor group.
  auto stable = std::make_shared<TObiekt>(50, 0, 0);
  obj(f.podlogi, 30, 60, 90);
  obj(f.podlogi, 31, 15, 15)->wskaznik = stable;
  obj(f.chodniki, 4, 150, 300);
  obj(f.chodniki, 4, 165, 300);
  auto b = std::make_shared<TPilka>();
  b->id = 7;
  // A fraction that a float holds exactly, so that the text must read 523.250000 without a
  // rounding digit.
  b->x = 523.25f;
  b->y = 100;
  f.pilki.push_back(b);
  obj(f.plotki, 40, 300, 300)->frame = 2;
  auto field = obj(f.specjale, 5, 300, 450);
  // A float can't hold 57.3 exactly. The nine significant digits of the writer bring this out as
  // 57.2999992, which the expected block repeats.
  field->woda = 57.3f;
  field->podlany = 1;
  obj(f.listaKolektorow, 4, 855, 465)->czas = 565834;
  f.czasPojawienia = 564040;
  // Of the park's maps just the one at index 1 gets a collectable; it goes into a group of its
  // own, KolektoryParku1.
  obj(park->mapa[1]->listaKolektorow, 2, 30, 45)->czas = 600;
  auto crop = obj(f.listaChodowlanych, 6, 345, 210);
  crop->czas = 600000.5f;
  // The link is saved as the field's position, so the crop's record must end in "300 450".
  crop->wskaznik = field;
  auto a = std::make_shared<TArt>();
  a->id = 12;
  a->liczba = 3;
  f.listaKupionejZywnosci.push_back(a);
  // The repeated 4 shows that trophies are written as a list in order and not as a set.
  for (int t : {4, 4, 1}) f.trofeaFarmy.push_back(TTrofeum::getById(t));
}

// Ids and places of every list, in order.
std::string describe(const TFarma& f) {
  // Frames are added for the object lists but not for stains, whose records hold no frame. Stock,
  // balls, launchers and hopscotch fields are left out here; the comparison of the saved texts
  // covers them.
  std::string out;
  auto put = [&](const char* name, const TFarma::ObjList& list) {
    out += name;
    for (const auto& o : list) out += " " + o->textID() + "/" + std::to_string(o->frame);
    out += "\n";
  };
  put("rosliny", f.rosliny);
  put("dekory", f.dekory);
  put("chodniki", f.chodniki);
  put("podlogi", f.podlogi);
  put("konstrukcje", f.konstrukcje);
  put("stajnie", f.stajnie);
  put("plotki", f.plotki);
  put("specjale", f.specjale);
  put("kolektory", f.listaKolektorow);
  put("hodowla", f.listaChodowlanych);
  out += "plamy";
  for (const auto& o : f.plamy) out += " " + o->textID();
  return out;
}

// The farm of normalFarm is already in the form a load leaves behind, so here one trip must change
// nothing, neither in the lists nor in the text. Farms not in that form are tried in
// AnyFarmSettlesAfterOneLoad.
TEST_F(SaveFarmTest, AFarmInNormalFormSavesLoadsAndSavesTheSame) {
  setMinute(600000);
  normalFarm(*farma);
  const std::string before = describe(*farma);
  const std::string first = save();
  load();
  EXPECT_EQ(describe(*farma), before);
  // Compares the pointers: the loaded crop must be tied to the loaded field object itself, found
  // again by the position in the crop's record.
  EXPECT_EQ(farma->listaChodowlanych.front()->wskaznik, farma->specjale.front());
  for (const auto& l : problems()) ADD_FAILURE() << l;
  EXPECT_EQ(save(), first);
  // The walk grid is the one the lists give, crops marking nothing.
  const auto grid = farma->VA;
  // The grid is cleared first, because marks left by the load would otherwise still stand after
  // the recount and hide a difference.
  for (auto& column : farma->VA) std::fill(column.begin(), column.end(), 0);
  farma->sprawdzVA();
  EXPECT_TRUE(grid == farma->VA);
}

TEST_F(SaveFarmTest, TheFarmBlockAsWritten) {
  fillFarm(*farma);
  // The text is compared to the byte, with the width and height standing twice and the keys of a
  // group in no counted order, such as R3, R2, R1 and then Ilosc. Numbers keep nine significant
  // digits, hence 2.00000000 beside 564040.000. A change in the order of writing or in the number
  // format fails here.
  EXPECT_EQ(farmGroup(save()),
            "\tFarma{\n"
            "\t\tSzerokosc=2.00000000\n"
            "\t\tSzerokosc=2.00000000\n"
            "\t\tWysokosc=3.00000000\n"
            "\t\tWysokosc=3.00000000\n"
            "\t\tox=1.00000000\n"
            "\t\tosy=200.000000\n"
            "\t\tosx=-40.0000000\n"
            "\t\toy=2.00000000\n"
            "\t\tParkox1=3.00000000\n"
            "\t\tParkosy3=14.0000000\n"
            "\t\tParkosx3=13.0000000\n"
            "\t\tParkoy3=12.0000000\n"
            "\t\tParkox3=11.0000000\n"
            "\t\tParkosy2=10.0000000\n"
            "\t\tParkosx2=9.00000000\n"
            "\t\tParkoy2=8.00000000\n"
            "\t\tParkox2=7.00000000\n"
            "\t\tParkosy1=6.00000000\n"
            "\t\tParkosx1=5.00000000\n"
            "\t\tParkoy1=4.00000000\n"
            "\t\taktywnyKuc=\"null\"\n"
            "\t\ttrofea=\"4 4 1\"\n"
            "\t\tTrawa{\n"
            "\t\t\tL1=\"1 2\"\n"
            "\t\t\tL3=\"5 6\"\n"
            "\t\t\tL2=\"3 4\"\n"
            "\t\t}\n"
            "\t\tRosliny{\n"
            "\t\t\tR3=\"10 -5 300 0\"\n"
            "\t\t\tR2=\"11 130 200 2\"\n"
            "\t\t\tR1=\"10 100 200 0\"\n"
            "\t\t\tIlosc=3.00000000\n"
            "\t\t}\n"
            "\t\twyrzutnie{\n"
            "\t\t\tw1=\"3 1000 640\"\n"
            "\t\t\tIlosc=1.00000000\n"
            "\t\t}\n"
            "\t\tklasy{\n"
            "\t\t\tw1=\"12 700 450\"\n"
            "\t\t\tIlosc=1.00000000\n"
            "\t\t}\n"
            "\t\tPlamy{\n"
            "\t\t\tP1=\"13 245 380\"\n"
            "\t\t\tIlosc=1.00000000\n"
            "\t\t}\n"
            "\t\tDekory{\n"
            "\t\t\tIlosc=1.00000000\n"
            "\t\t\tD1=\"20 340 560\"\n"
            "\t\t}\n"
            "\t\tStajnie{\n"
            "\t\t\tIlosc=0.00000000\n"
            "\t\t}\n"
            "\t\tPodlogi{\n"
            "\t\t\tP1=\"30 60 90\"\n"
            "\t\t\tIlosc=1.00000000\n"
            "\t\t}\n"
            "\t\tPlytki{\n"
            "\t\t\tP2=\"4 165 300\"\n"
            "\t\t\tP1=\"4 150 300\"\n"
            "\t\t\tIlosc=2.00000000\n"
            "\t\t}\n"
            "\t\tPilki{\n"
            "\t\t\tP1=\"7 523.250000 100.000000 100.000000\"\n"
            "\t\t\tilosc=1.00000000\n"
            "\t\t}\n"
            "\t\tPlotki{\n"
            "\t\t\tP1=\"40 300 300 2\"\n"
            "\t\t\tIlosc=1.00000000\n"
            "\t\t}\n"
            "\t\tSpecjalne{\n"
            "\t\t\tS1=\"5 300 450 1 57.2999992 1 0 0.00000000\"\n"
            "\t\t\tIlosc=1.00000000\n"
            "\t\t}\n"
            "\t\tKolektory{\n"
            "\t\t\tIlosc=1.00000000\n"
            "\t\t\tczasPojawienia=564040.000\n"
            "\t\t\tK1=\"4 855 465 565834.000\"\n"
            "\t\t}\n"
            "\t\tKolektoryParku1{\n"
            "\t\t\tIlosc=1.00000000\n"
            "\t\t\tK1=\"2 30 45 600.000000\"\n"
            "\t\t}\n"
            "\t\tHodowla{\n"
            "\t\t\tIlosc=1.00000000\n"
            "\t\t\tH1=\"6 345 210 600000.500 300 450\"\n"
            "\t\t}\n"
            "\t\tkupionaZywnosc{\n"
            "\t\t\tIlosc=1.00000000\n"
            "\t\t\tZ1=\"12 3\"\n"
            "\t\t}\n"
            "\t}\n");
}

TEST_F(SaveFarmTest, TheFarmBlockPrintsItsProgressLinesBetweenItsGroups) {
  fillFarm(*farma);
  // fillFarm leaves the stable list empty. With a stable added there is a record s1 to bound the
  // progress line that follows the count of stables.
  obj(farma->stajnie, 50, 900, 900);
  TProfile p;
  p.fileName = "Ann.prof";
  p.miejsceStartu = "FARMA";
  const profiletest::ProgressLines lines(p, printed);
  // Each line stands once, right after the first key or group and before the second.
  const struct {
    // The pairs follow the order in which keys are written, which differs from their order in the
    // finished text: the count of plants is written before R1 but ends up below it, and trofea is
    // written last but stands near the top.
    const char* after;
    const char* before;
  } places[] = {
      {"profile::farma::parkosy1", "profile::farma::parkox2"},
      {"profile::farma::aktywnykuc", "profile::farma::trawa{"},
      {"profile::farma::rosliny::ilosc", "profile::farma::rosliny::r1"},
      {"profile::farma::wyrzutnie::w1", "profile::farma::klasy{"},
      {"profile::farma::plamy::p1", "profile::farma::dekory{"},
      {"profile::farma::stajnie::ilosc", "profile::farma::stajnie::s1"},
      {"profile::farma::plytki{", "profile::farma::plytki::p1"},
      {"profile::farma::pilki::p1", "profile::farma::plotki{"},
      {"profile::farma::specjalne::s1", "profile::farma::kolektory{"},
      {"profile::farma::kolektoryparku1::k1", "profile::farma::hodowla{"},
      {"profile::farma::kupionazywnosc::z1", "profile::farma::trofea"},
  };
  // Exactly one is asked for, so a line that is printed twice fails as well as one that is absent
  // or has moved past its neighbours.
  for (const auto& at : places) EXPECT_EQ(lines.between(at.after, at.before), 1) << at.after;
  // None elsewhere in the block: the eleven above and the frame's before and after it.
  EXPECT_EQ(lines.between("profile::farma{", "profile::farma::trofea"), 11);
  // The line of the stables comes after their count, so nothing may be printed between the start
  // of the decorations and that count.
  EXPECT_EQ(lines.between("profile::farma::dekory{", "profile::farma::stajnie::ilosc"), 0);
}

TEST_F(SaveFarmTest, SizesAndViewsComeBackAsSaved) {
  farma->szerokosc = 20;
  farma->wysokosc = 15;
  // Each cell holds 100 times its column plus its row, so cell (20, 15) is 2015 and (1, 10) is
  // 110. A load with the axes swapped or shifted by one would give a different number.
  for (int y = 1; y <= 15; ++y)
    for (int x = 1; x <= 20; ++x) farma->trawa[x][y] = x * 100 + y;
  farma->osx = -40;
  farma->osy = 200;
  park->mapa[2]->osx = -7;
  const std::string text = save();
  for (int y = 1; y <= 16; ++y) {
    // The equals sign and the quote belong to the search, or "L1" would be found in "L10" too. Row
    // 16 is looked for as well, to show that the writing stops at the height of 15.
    const auto at = text.find("\tL" + std::to_string(y) + "=\"");
    if (y == 16) {
      EXPECT_EQ(at, std::string::npos);
      continue;
    }
    ASSERT_NE(at, std::string::npos) << y;
    const auto line = text.substr(at, text.find('\n', at) - at);
    // Twenty numbers parted by single blanks make 19 blanks; a blank after the last number would
    // make 20.
    EXPECT_EQ(std::count(line.begin(), line.end(), ' '), 19) << line;
  }
  // Cleared between saving and loading, so that the -7 found afterwards can only have come from
  // the text.
  park->mapa[2]->osx = 0;
  load();
  EXPECT_EQ(farma->szerokosc, 20);
  EXPECT_EQ(farma->wysokosc, 15);
  EXPECT_EQ(farma->osx, -40);
  EXPECT_EQ(farma->osy, 200);
  EXPECT_EQ(park->mapa[2]->osx, -7);
  EXPECT_EQ(farma->trawa[20][15], 2015);
  EXPECT_EQ(farma->trawa[1][10], 110);
  // The column just past the width must stay empty, so a row of 20 numbers may not spill over.
  EXPECT_EQ(farma->trawa[21][15], 0);
  EXPECT_TRUE(problems().empty());
}

TEST_F(SaveFarmTest, GrassRowsAsWrittenAndRead) {
  // The three sizes cover a plain farm with a negative tile, a farm of width 0, whose rows are
  // still written but empty, and a farm of 10 rows, where the row key grows to two digits.
  struct Case {
    int w, h;
    std::vector<std::vector<int>> rows;
    std::vector<std::string> lines;
  } cases[] = {
      {3, 2, {{5, 0, 12}, {7, 7, -3}}, {"L1=\"5 0 12\"", "L2=\"7 7 -3\""}},
      {0, 2, {{}, {}}, {"L1=\"\"", "L2=\"\""}},
      {1, 10, {{1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}, {10}}, {"L1=\"1\"", "L10=\"10\""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    // A new farm for each case, so that no grass of a larger case before it is left in the cells.
    farma = std::make_shared<TFarma>();
    farma->szerokosc = c.w;
    farma->wysokosc = c.h;
    for (int y = 1; y <= c.h; ++y)
      for (int x = 1; x <= c.w; ++x) farma->trawa[x][y] = c.rows[y - 1][x - 1];
    const std::string text = save();
    // The tab before and the line end after make this match a whole line, so a row with extra
    // numbers isn't taken for the right one.
    for (const auto& l : c.lines) EXPECT_NE(text.find("\t" + l + "\n"), std::string::npos) << l;
    load();
    for (int y = 1; y <= c.h; ++y)
      for (int x = 1; x <= c.w; ++x) EXPECT_EQ(farma->trawa[x][y], c.rows[y - 1][x - 1]);
    EXPECT_TRUE(problems().empty());
  }
}

TEST_F(SaveFarmTest, ShortRowsAndSizesBeyondTheGridAreMended) {
  // One row is shorter than the width: with a width of 3 and the single piece 7, cell 1 holds 7
  // and cell 3 holds 0. The other case has sizes outside the grid, where 99 is taken as 35 and -2
  // as 0. Each mend is told in one line.
  struct Case {
    const char* farm;
    int w, h;
    int cell11, cell31;
    std::vector<std::string> lines;
  } cases[] = {
      {"Szerokosc=3\nWysokosc=1\nTrawa{\nL1=\"7\"\n}\n", 3, 1, 7, 0,
       {"Profile::Farma::Trawa::L1 has 1 of 3 pieces; the rest 0"}},
      {"Szerokosc=99\nWysokosc=-2\n", 35, 0, 0, 0,
       {"Profile::Farma::szerokosc is 99, outside 0 to 35; 35",
        "Profile::Farma::wysokosc is -2, outside 0 to 35; 0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.farm);
    // All the other lists are given with a count of 0, so that the lines about sizes and grass
    // aren't mixed with lines about lists the text lacks.
    loadFarm(std::string(c.farm) +
             "Dekory{Ilosc=0\n}wyrzutnie{Ilosc=0\n}klasy{Ilosc=0\n}Rosliny{Ilosc=0\n}"
             "Kolektory{Ilosc=0\nczasPojawienia=0\n}KolektoryParku1{Ilosc=0\n}"
             "Plotki{Ilosc=0\n}Pilki{Ilosc=0\n}Specjalne{Ilosc=0\n}Plytki{Ilosc=0\n}"
             "Stajnie{Ilosc=0\n}Plamy{Ilosc=0\n}kupionaZywnosc{Ilosc=0\n}"
             "Hodowla{Ilosc=0\n}trofea=\"\"\n");
    EXPECT_EQ(farma->szerokosc, c.w);
    EXPECT_EQ(farma->wysokosc, c.h);
    EXPECT_EQ(farma->trawa[1][1], c.cell11);
    EXPECT_EQ(farma->trawa[3][1], c.cell31);
    std::vector<std::string> got;
    // The text has no view keys. Their lines are left out by the start of the key, "o" for the
    // farm's four numbers and "Park" for those of the maps.
    for (const auto& l : problems())
      if (l.find("::Park") == std::string::npos && l.find("::o") == std::string::npos)
        got.push_back(l);
    EXPECT_EQ(got, c.lines);
  }
}

TEST_F(SaveFarmTest, RecordsOfEachListComeBackOnTheFarm) {
  using farmtest::Cell;
  // These records are what the ids in the texts below refer to. Toy 13 is deliberately not among
  // them, because one case shows that a hopscotch field doesn't need its toy.
  farmtest::stain(13);
  farmtest::toy(7, "pilka");
  farmtest::toy(12, "klasy");
  farmtest::equipment(5, "POLETKO-M");
  // The decoration blocks a single cell, the one it stands on, so that the walk grid can be
  // checked to the cell further down.
  farmtest::decor(12, {Cell{0, 0, 1}});
  farmtest::decor(21, {}, "lampa");
  farmtest::fence(40, 2, 30, 30);
  farmtest::plant(10, "drzewo");
  farmtest::pathTile(4);
  farmtest::floorTile(30);
  farmtest::floorTile(31);
  // Stable 50 brings a floor 31 of its own at an offset of 15, 15. That floor is made along with
  // the stable and has no record in the file.
  farmtest::stable(50, 0, 0, {}, {{31, {15, 15}}});
  // Each case gives just the groups it needs and a check of the result. In the case with a count
  // of 2.9 the fraction is cut, so two decorations are read and the record D3 is passed over.
  struct Case {
    const char* farm;
    std::function<void(const TFarma&)> check;
  } cases[] = {
      {"Plamy{Ilosc=3\nP1=\"13 15 15\"\nP2=\"13 30 30\"\nP3=\"13 245 380\"\n}",
       [](const TFarma& f) {
         ASSERT_EQ(f.plamy.size(), 3u);
         EXPECT_EQ(f.plamy.back()->id, 13);
         EXPECT_EQ(f.plamy.back()->x, 245);
         EXPECT_EQ(f.plamy.back()->y, 380);
       }},
      // A ball comes back at rest on the ground, as a new ball.
      {"Pilki{ilosc=1\nP1=\"7 523.250000 100.750000 37.5000000\"\n}",
       [](const TFarma& f) {
         ASSERT_EQ(f.pilki.size(), 1u);
         // The fraction is dropped, not rounded: 523.25 gives 523 and 100.75 gives 100. The third
         // number of the record, 37.5, is not taken over, as the stan of 100 below shows.
         EXPECT_EQ(f.pilki.front()->x, 523.0f);
         EXPECT_EQ(f.pilki.front()->y, 100.0f);
         EXPECT_EQ(f.pilki.front()->h, 0.0f);
         EXPECT_EQ(f.pilki.front()->stan, 100.0f);
       }},
      {"Specjalne{Ilosc=1\nS1=\"5 300 450 1 57.2999992 1 0 0.00000000\"\n}",
       [](const TFarma& f) {
         ASSERT_EQ(f.specjale.size(), 1u);
         const auto& o = *f.specjale.front();
         EXPECT_EQ(o.sprawny, 1);
         // Water 57.2999992 is cut to 57 in the same way, so a farm once loaded is saved with
         // whole levels.
         EXPECT_EQ(o.woda, 57.0f);
         EXPECT_EQ(o.podlany, 1);
         EXPECT_EQ(o.nawozony, 0);
         EXPECT_EQ(o.nawoz, 0.0f);
         // A field must also be entered in the list of fields, not just among the equipment.
         EXPECT_EQ(f.poletka.size(), 1u);
       }},
      // Levels in exponent form read as the numbers they are, not as their first digit.
      {"Specjalne{Ilosc=1\nS1=\"5 300 450 0 4.99999987e-05 0 1 1.00000000e+09\"\n}",
       [](const TFarma& f) {
         ASSERT_EQ(f.specjale.size(), 1u);
         // Taken digit by digit, 4.99999987e-05 would read as 4, and the 1.00000000e+09 below as
         // 1.
         EXPECT_EQ(f.specjale.front()->woda, 0.0f);
         EXPECT_EQ(f.specjale.front()->nawoz, 1e9f);
         EXPECT_EQ(f.specjale.front()->sprawny, 0);
       }},
      {"Dekory{Ilosc=1\nD1=\"12 340 560\"\n}",
       [](const TFarma& f) {
         ASSERT_EQ(f.dekory.size(), 1u);
         // The grid has cells of 15 pixels: 340 / 15 gives column 22 and 560 / 15 gives row 37.
         // The decoration marks that cell and leaves its right-hand neighbour free.
         EXPECT_NE(f.VA[22][37], 0);
         EXPECT_EQ(f.VA[23][37], 0);
       }},
      // A fence's record is id, x, y, direction.
      {"Plotki{Ilosc=1\nP1=\"40 300 310 2\"\n}",
       [](const TFarma& f) {
         ASSERT_EQ(f.plotki.size(), 1u);
         const auto& o = *f.plotki.front();
         EXPECT_EQ(o.id, 40);
         EXPECT_EQ(o.x, 300);
         EXPECT_EQ(o.y, 310);
         EXPECT_EQ(o.frame, 2);
       }},
      // Written "w1" under "wyrzutnie", read as "W1" with the count under "Wyrzutnie".
      {"wyrzutnie{Ilosc=2.00000000\nw1=\"3 1000 640\"\nw2=\"5 20 30\"\n}"
       "klasy{Ilosc=1.00000000\nw1=\"12 700 450\"\n}",
       [](const TFarma& f) {
         ASSERT_EQ(f.wyrzutnie.size(), 2u);
         EXPECT_EQ(f.wyrzutnie.front()->ilosc, 3);
         EXPECT_EQ(f.wyrzutnie.front()->x, 1000);
         EXPECT_EQ(f.wyrzutnie.back()->y, 30);
         // The record holds no place name, so the loader has to supply this one itself.
         for (const auto& l : f.wyrzutnie) EXPECT_EQ(l->gdzie, "FARMA");
         ASSERT_EQ(f.polaKlasy.size(), 1u);
         EXPECT_EQ(f.polaKlasy.front()->id, 12);
         EXPECT_EQ(f.polaKlasy.front()->uzywany, 0);
       }},
      // A field of a toy the shop lacks is kept as it stands.
      {"klasy{Ilosc=2\nw1=\"13 700 450\"\nw2=\"12 -15 30\"\n}",
       [](const TFarma& f) {
         ASSERT_EQ(f.polaKlasy.size(), 2u);
         EXPECT_EQ(f.polaKlasy.front()->id, 13);
         EXPECT_EQ(f.polaKlasy.front()->x, 700);
         EXPECT_EQ(f.polaKlasy.front()->y, 450);
         EXPECT_EQ(f.polaKlasy.back()->x, -15);
       }},
      {"Dekory{Ilosc=2.9\nD1=\"12 30 30\"\nD2=\"12 60 60\"\nD3=\"12 90 90\"\n}",
       [](const TFarma& f) { EXPECT_EQ(f.dekory.size(), 2u); }},
      {"Dekory{Ilosc=2\nD1=\"21 30 30\"\nD2=\"21 60 60\"\n}",
       [](const TFarma& f) {
         ASSERT_EQ(f.dekory.size(), 2u);
         // Neither value is in the record, so the load chooses them, and only their ranges can be
         // checked.
         for (const auto& o : f.dekory) {
           EXPECT_TRUE(o->frame == 0 || o->frame == 1);
           EXPECT_GE(o->fl, 0.01f);
           EXPECT_LT(o->fl, 0.05f);
         }
       }},
      {"Rosliny{Ilosc=1\nR1=\"10 100 200 3\"\n}",
       [](const TFarma& f) {
         ASSERT_EQ(f.rosliny.size(), 1u);
         EXPECT_EQ(f.rosliny.front()->frame, 3);
       }},
      // A floor of no stable comes back from its own group, a stable's with the stable.
      {"Plytki{P1=\"4 150 300\"\nIlosc=1\n}Podlogi{Ilosc=1\nP1=\"30 60 90\"\n}"
       "Stajnie{Ilosc=1\nS1=\"50 150 150\"\n}",
       [](const TFarma& f) {
         ASSERT_EQ(f.chodniki.size(), 1u);
         EXPECT_EQ(f.chodniki.front()->x, 150);
         // Two floors from one record: the free floor 30 comes first, then floor 31, which the
         // stable has brought and which points back to it.
         ASSERT_EQ(f.podlogi.size(), 2u);
         EXPECT_EQ(f.podlogi.front()->id, 30);
         EXPECT_EQ(f.podlogi.front()->wskaznik, nullptr);
         EXPECT_EQ(f.podlogi.back()->wskaznik, f.stajnie.front());
       }},
      // Older saves hold the floor group without keys.
      {"Podlogi{\n}", [](const TFarma& f) { EXPECT_TRUE(f.podlogi.empty()); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.farm);
    loadFarm(std::string("Szerokosc=10\nWysokosc=10\n") + c.farm);
    c.check(*farma);
    // Some cases spell the count "ilosc" and some "Ilosc", and a launcher group begins with a
    // small letter. A count that stands in the text under either spelling must not be reported as
    // absent.
    for (const auto& l : problems()) EXPECT_EQ(l.find(" is missing, the count"), std::string::npos) << l;
    // The floor group may be empty or left out, as in most of the texts above, without a line
    // about it.
    for (const auto& l : problems()) EXPECT_EQ(l.find("Podlogi"), std::string::npos) << l;
  }
}

// Pieces of the first entry of a list as the load leaves them, joined by single blanks;
// "" for an empty list.
std::string firstOf(const TFarma::ObjList& list, bool frame) {
  // A skipped record leaves its list empty, and front() may not be called then. The empty text is
  // also what the cases with a skipped record expect.
  if (list.empty()) return "";
  const auto& o = *list.front();
  std::string out = std::to_string(o.id) + " " + std::to_string(o.x) + " " + std::to_string(o.y);
  if (frame) out += " " + std::to_string(o.frame);
  return out;
}

// Blanks as the records' own texts hold them: every single blank cuts, so an empty piece
// reads 0 and moves the pieces after it on; a trailing blank's piece lies past what is read.
TEST_F(SaveFarmTest, EveryBlankOfARecordCutsAPiece) {
  // Id 0 names a record too, so a leading blank's record is placed.
  for (int id : {0, 5}) farmtest::stain(id);
  // Id 0 is left out here, because the decoration's one case has its extra blank in the middle and
  // still names 12.
  farmtest::decor(12);
  for (int id : {0, 4}) farmtest::plant(id, "drzewo");
  farmtest::fence(40, 2, 30, 30)->obr[0] = farmtest::picture(30, 30);
  farmtest::equipment(0, "HYDRANT");
  farmtest::equipment(5, "POLETKO-M");
  farmtest::toy(0, "pilka");
  farmtest::toy(5, "pilka");
  farmtest::collectable(0);
  farmtest::collectable(4);
  farmtest::food(12);
  setMinute(600000);
  using Read = std::function<std::string(const TFarma&)>;
  const Read stains = [](const TFarma& f) { return firstOf(f.plamy, false); };
  const Read plants = [](const TFarma& f) { return firstOf(f.rosliny, true); };
  const Read fences = [](const TFarma& f) { return firstOf(f.plotki, true); };
  // Hopscotch fields, balls and stock are not object lists, so they need readers of their own that
  // give the same form of text.
  const Read fields = [](const TFarma& f) {
    if (f.polaKlasy.empty()) return std::string();
    const auto& k = *f.polaKlasy.front();
    return std::to_string(k.id) + " " + std::to_string(k.x) + " " + std::to_string(k.y);
  };
  const Read equipment = [](const TFarma& f) {
    if (f.specjale.empty()) return std::string();
    const auto& o = *f.specjale.front();
    return firstOf(f.specjale, false) + " " + std::to_string(o.sprawny) + " " +
           std::to_string(int(o.woda)) + " " + std::to_string(o.podlany) + " " +
           std::to_string(o.nawozony) + " " + std::to_string(int(o.nawoz));
  };
  const Read balls = [](const TFarma& f) {
    if (f.pilki.empty()) return std::string();
    const auto& b = *f.pilki.front();
    return std::to_string(b.id) + " " + std::to_string(int(b.x)) + " " + std::to_string(int(b.y));
  };
  // Positions are snapped down to cells of 15. With a leading blank, the record " 4 855 465
  // 600150.000" reads as id 0, x 4, y 855 and stamp 465, and the x of 4 snaps to 0, which gives "0
  // 0 855 465".
  const Read collectables = [](const TFarma& f) {
    if (f.listaKolektorow.empty()) return std::string();
    return firstOf(f.listaKolektorow, false) + " " +
           std::to_string(int(f.listaKolektorow.front()->czas));
  };
  const Read grass = [](const TFarma& f) {
    return std::to_string(f.trawa[1][1]) + " " + std::to_string(f.trawa[2][1]) + " " +
           std::to_string(f.trawa[3][1]);
  };
  const Read stock = [](const TFarma& f) {
    if (f.listaKupionejZywnosci.empty()) return std::string();
    const auto& a = *f.listaKupionejZywnosci.front();
    return std::to_string(a.id) + " " + std::to_string(a.liczba);
  };
  // An example for three pieces: "5  6 7" is cut into "5", "", "6" and "7". The empty piece reads
  // 0 and the 7 falls past the third, so the stain has id 5 and stands at (0, 6). A blank in front
  // moves the id itself, which then reads 0.
  const struct {
    const char* group;  // as the lines name it
    std::string farm;
    Read read;
    const char* want;
    const char* line;  // the one line about the group, if any
  } cases[] = {
      // Three whole numbers.
      {"Plamy", "Plamy{Ilosc=1\nP1=\"5  6 7\"\n}", stains, "5 0 6", nullptr},
      {"Plamy", "Plamy{Ilosc=1\nP1=\" 5 6 7\"\n}", stains, "0 5 6", nullptr},
      {"Plamy", "Plamy{Ilosc=1\nP1=\"5 6 \"\n}", stains, "5 6 0", nullptr},
      {"Dekory", "Dekory{Ilosc=1\nD1=\"12  450\"\n}",
       [](const TFarma& f) { return firstOf(f.dekory, false); }, "12 0 450", nullptr},
      {"klasy", "klasy{Ilosc=1\nw1=\"7  300 400\"\n}", fields, "7 0 300", nullptr},
      {"klasy", "klasy{Ilosc=1\nw1=\" 7 300 400\"\n}", fields, "0 7 300", nullptr},
      {"klasy", "klasy{Ilosc=1\nw1=\"7 300 400 \"\n}", fields, "7 300 400", nullptr},
      // Four.
      {"Rosliny", "Rosliny{Ilosc=1\nR1=\"4  100 200 0\"\n}", plants, "4 0 100 200", nullptr},
      {"Rosliny", "Rosliny{Ilosc=1\nR1=\" 4 100 200 0\"\n}", plants, "0 4 100 200", nullptr},
      {"Rosliny", "Rosliny{Ilosc=1\nR1=\"4 100 200 0 \"\n}", plants, "4 100 200 0", nullptr},
      {"Plotki", "Plotki{Ilosc=1\nP1=\"40 300 310  2\"\n}", fences, "40 300 310 0", nullptr},
      {"Plotki", "Plotki{Ilosc=1\nP1=\" 40 300 310 2\"\n}", fences, "",
       "Profile::Farma::Plotki::P1 names no fence 0; skipped"},
      {"Plotki", "Plotki{Ilosc=1\nP1=\"40 300 310 2 \"\n}", fences, "40 300 310 2", nullptr},
      // With floats: the equipment's id, x, y, flag, water, watered, fertilised, fertiliser.
      {"Specjalne", "Specjalne{Ilosc=1\nS1=\"5 300 450 1  57.2999992 1 0 0.00000000\"\n}",
       equipment, "5 300 450 1 0 57 1 0", nullptr},
      {"Specjalne", "Specjalne{Ilosc=1\nS1=\" 5 300 450 1 57.2999992 1 0 0.00000000\"\n}",
       equipment, "0 5 300 450 1 57 1 0", nullptr},
      {"Specjalne", "Specjalne{Ilosc=1\nS1=\"5 300 450 1 57.2999992 1 0 0.00000000 \"\n}",
       equipment, "5 300 450 1 57 1 0 0", nullptr},
      {"Pilki", "Pilki{ilosc=1\nP1=\"5  412.500000 300.000000 100.000000\"\n}", balls, "5 0 412",
       nullptr},
      {"Pilki", "Pilki{ilosc=1\nP1=\" 5 412.500000 300.000000 100.000000\"\n}", balls, "0 5 412",
       nullptr},
      {"Pilki", "Pilki{ilosc=1\nP1=\"5 412.500000 300.000000 100.000000 \"\n}", balls, "5 412 300",
       nullptr},
      // A collectable with its stamp (a position is snapped to the 15-pixel cells).
      {"Kolektory", "Kolektory{Ilosc=1\nK1=\"4 855  465 600150.000\"\n}", collectables,
       "4 855 0 465", nullptr},
      {"Kolektory", "Kolektory{Ilosc=1\nK1=\" 4 855 465 600150.000\"\n}", collectables,
       "0 0 855 465", nullptr},
      {"Kolektory", "Kolektory{Ilosc=1\nK1=\"4 855 465 600150.000 \"\n}", collectables,
       "4 855 465 600150", nullptr},
      // A grass row of a farm 3 tiles wide.
      {"Trawa", "Szerokosc=3\nWysokosc=1\nTrawa{\nL1=\"7  3\"\n}", grass, "7 0 3", nullptr},
      {"Trawa", "Szerokosc=3\nWysokosc=1\nTrawa{\nL1=\" 7 3\"\n}", grass, "0 7 3", nullptr},
      {"Trawa", "Szerokosc=3\nWysokosc=1\nTrawa{\nL1=\"7 0 3 \"\n}", grass, "7 0 3", nullptr},
      // The storage reads its first and last pieces.
      {"kupionaZywnosc", "kupionaZywnosc{Ilosc=1\nZ1=\"12  3\"\n}", stock, "12 3", nullptr},
      {"kupionaZywnosc", "kupionaZywnosc{Ilosc=1\nZ1=\" 12 3\"\n}", stock, "",
       "Profile::Farma::kupionaZywnosc::Z1 names no food 0; skipped"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.farm);
    // The grass cases bring their own width of 3, so the usual size is put in front only when a
    // case has none.
    loadFarm((c.farm.find("Szerokosc") == std::string::npos ? "Szerokosc=10\nWysokosc=10\n" : "") +
             c.farm);
    EXPECT_EQ(c.read(*farma), c.want);
    std::vector<std::string> lines;
    const std::string at = std::string("Profile::Farma::") + c.group + "::";
    // Only lines that begin with the group of the case count. Those about keys that don't exist
    // are dropped, since the texts leave out much that a full block holds.
    for (const auto& l : problems())
      if (l.rfind(at, 0) == 0 && l.find(" does not exist") == std::string::npos) lines.push_back(l);
    // A case without a line must give none at all: an odd blank alone is not reported, only a
    // record that is skipped for it.
    EXPECT_EQ(lines, c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{});
  }
}

// A piece the writer writes as a float reads by the whole-number rule as every piece does
// (base prefixes, 32-bit wrap, digits up to the first other character), except in exponent
// form, which reads as the number it writes.
TEST_F(SaveFarmTest, FloatPiecesReadAsWholeNumbersButInExponentForm) {
  farmtest::toy(5, "pilka");
  farmtest::collectable(4);
  farmtest::collectable(6);
  farmtest::equipment(5, "POLETKO-M");
  setMinute(600000);
  // How the pieces come to their numbers: "$1F" is hexadecimal, 16 + 15 = 31; "%101" is binary, 4
  // + 1 = 5; 4294967297 is 2^32 + 1 and wraps to 1. "1e" and "1e+" have no digits in the exponent,
  // so they are no exponent form and stop at the 1, while "e5" has no digit in front and reads 0.
  const struct {
    const char* piece;
    int whole;
  } cases[] = {
      {"412.500000", 412},
      {"-3.50000000", -3},
      {"$1F", 31},
      {"%101", 5},
      {"4294967297", 1},
      {"12abc", 12},
      {"abc", 0},
      // Exponent form, and its near misses.
      {"1.00000000e+02", 100},
      {"4.99999987e-05", 0},
      {"-2.5E1", -25},
      {"1e", 1},
      {"1e+", 1},
      {"e5", 0},
      // White space before the number is skipped, as for any whole-number piece.
      {"\t2.5e+01", 25},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.piece);
    const std::string p = c.piece;
    // The same piece is put in six places: the ball's x and y, the equipment's water and
    // fertiliser, and the stamps of a collectable and a crop. They must all follow one rule.
    loadFarm("Szerokosc=10\nWysokosc=10\nPilki{ilosc=1\nP1=\"5 " + p + " " + p +
             " 100.000000\"\n}Specjalne{Ilosc=1\nS1=\"5 300 450 1 " + p + " 1 0 " + p +
             "\"\n}Kolektory{Ilosc=1\nK1=\"4 855 465 " + p +
             "\"\n}Hodowla{Ilosc=1\nH1=\"6 345 210 " + p + " 300 450\"\n}");
    // A list that came back empty would make front() undefined, so the sizes are asserted before
    // the values are looked at.
    ASSERT_EQ(farma->pilki.size(), 1u);
    EXPECT_EQ(farma->pilki.front()->x, float(c.whole));
    EXPECT_EQ(farma->pilki.front()->y, float(c.whole));
    ASSERT_EQ(farma->specjale.size(), 1u);
    EXPECT_EQ(farma->specjale.front()->woda, float(c.whole));
    EXPECT_EQ(farma->specjale.front()->nawoz, float(c.whole));
    ASSERT_EQ(farma->listaKolektorow.size(), 1u);
    EXPECT_EQ(farma->listaKolektorow.front()->czas, float(c.whole));
    ASSERT_EQ(farma->listaChodowlanych.size(), 1u);
    EXPECT_EQ(farma->listaChodowlanych.front()->czas, float(c.whole));
  }
  // A stamp from 10^9 on, which the writer gives in exponent form, comes back whole: the
  // collectable does not go at once.
  loadFarm("Kolektory{Ilosc=1\nK1=\"4 855 465 1.00000000e+09\"\n}");
  ASSERT_EQ(farma->listaKolektorow.size(), 1u);
  // Read only up to the first other character, the stamp would be 1, far behind the current minute
  // of 600000.
  EXPECT_EQ(farma->listaKolektorow.front()->czas, 1e9f);
}

// A stamp beyond the int range, in exponent form or as the writer gives an infinity, reads
// as the range's nearest end: a collectable far in the future stays on the farm, one far in
// the past goes. "nan" reads 0, as does a piece that only begins like an infinity.
TEST_F(SaveFarmTest, AStampBeyondTheIntRangeReadsAsItsNearestEnd) {
  farmtest::collectable(4);
  setMinute(600000);
  // Each stamp is told by what becomes of the collectable at minute 600000: one at the upper end
  // of the range stays, while one at the lower end or at 0 is long past and goes.
  const struct {
    const char* stamp;
    bool stays;
  } cases[] = {
      {"inf", true},    {"INF", true},     {"+infinity", true}, {"\tinf", true},
      {"1e999", true},  {"3.00000000e+09", true},               {"-inf", false},
      {"-1e999", false}, {"nan", false},   {"in", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stamp);
    loadFarm(std::string("Kolektory{Ilosc=1\nczasPojawienia=700000\nK1=\"4 855 465 ") + c.stamp +
             "\"\n}");
    ASSERT_EQ(farma->listaKolektorow.size(), 1u);
    if (c.stays) {
      // The cast matters: a float has no room for 2147483647 and rounds it to 2147483648, and the
      // loaded stamp must be compared with that same rounded number.
      EXPECT_EQ(farma->listaKolektorow.front()->czas, static_cast<float>(INT_MAX));
    }
    // The load itself removes nothing, so the list still has one entry before this call; the
    // farm's own check is what drops a collectable whose time is over.
    farma->sprawdzZbieractwo();
    EXPECT_EQ(farma->listaKolektorow.size(), c.stays ? 1u : 0u);
    for (const auto& l : problems()) EXPECT_EQ(l.find("Kolektory::K1"), std::string::npos) << l;
  }
  // Just inside the range, as the writer gives it.
  loadFarm("Kolektory{Ilosc=1\nK1=\"4 855 465 2.14748352e+09\"\n}");
  ASSERT_EQ(farma->listaKolektorow.size(), 1u);
  // The largest float below 2^31, which is 128 less than 2147483648. It lies inside the range and
  // so must come back unchanged.
  EXPECT_EQ(farma->listaKolektorow.front()->czas, 2147483520.0f);
}

// A coordinate further out than a million pixels from the farm's corner reads 0, with one
// line for its record, which keeps the rest of what it holds; a view origin likewise, tiles
// and pixels together. At a million itself nothing changes.
TEST_F(SaveFarmTest, PositionsBeyondTheFarmsReachReadZeroAndTheRecordStays) {
  // No catalogue helper is called in this test; the ids in the text are those of the farm put down
  // here, which the load then replaces.
  normalFarm(*farma);
  setMinute(600000);
  // A tile counts 128 pixels. For oy, 7812 * 128 + 1000 = 1000936 is too far and both numbers read
  // 0. For Parkox1, -7812 * 128 - 64 = -1000000 lies exactly on the limit and is kept.
  loadFarm("Szerokosc=35\nWysokosc=35\nox=9999999\nosx=0\noy=7812\nosy=1000\n"
           "Parkox1=-7812\nParkosx1=-64\nParkoy2=-8000\nParkosy2=0\n"
           "Dekory{Ilosc=2\nD1=\"20 340 -2147483648\"\nD2=\"20 1000000 -1000000\"\n}"
           "wyrzutnie{Ilosc=1\nw1=\"3 2147483647 640\"\n}"
           "klasy{Ilosc=1\nw1=\"12 700 1000001\"\n}"
           "Rosliny{Ilosc=1\nR1=\"10 100 -2147483000 2\"\n}"
           "Kolektory{Ilosc=1\nczasPojawienia=700000\nK1=\"4 855 2000000 600150.000\"\n}"
           "Plotki{Ilosc=1\nP1=\"40 -2000000 310 2\"\n}"
           "Pilki{ilosc=1\nP1=\"7 9.9e+99 -9.9e+99 100.000000\"\n}"
           "Specjalne{Ilosc=1\nS1=\"5 300 -2147483648 1 57.0000000 1 0 0.00000000\"\n}"
           "Plytki{Ilosc=1\nP1=\"4 150 -1000001\"\n}"
           "Podlogi{Ilosc=1\nP1=\"30 3000000 90\"\n}"
           "Stajnie{Ilosc=1\nS1=\"50 900 -5000000\"\n}"
           "Plamy{Ilosc=1\nP1=\"13 -1000001 380\"\n}"
           "Hodowla{Ilosc=1\nH1=\"6 345 -3000000 604320.000 300 -2147483648\"\n}");
  using Places = std::vector<std::pair<int, int>>;
  // Written for any list whose entries have whole x and y. Balls hold floats and are checked one
  // by one below.
  auto places = [](const auto& list) {
    Places out;
    for (const auto& o : list) out.emplace_back(o->x, o->y);
    return out;
  };
  // In the first record only the y is too far, and its x of 340 is kept. The second lies at
  // exactly a million both ways and stays as it is.
  EXPECT_EQ(places(farma->dekory), (Places{{340, 0}, {1000000, -1000000}}));
  EXPECT_EQ(places(farma->wyrzutnie), (Places{{0, 640}}));
  EXPECT_EQ(farma->wyrzutnie.front()->ilosc, 3);
  EXPECT_EQ(places(farma->polaKlasy), (Places{{700, 0}}));
  EXPECT_EQ(places(farma->rosliny), (Places{{100, 0}}));
  EXPECT_EQ(farma->rosliny.front()->frame, 2);
  EXPECT_EQ(places(farma->listaKolektorow), (Places{{855, 0}}));
  EXPECT_EQ(farma->listaKolektorow.front()->czas, 600150.0f);
  EXPECT_EQ(places(farma->plotki), (Places{{0, 310}}));
  ASSERT_EQ(farma->pilki.size(), 1u);
  // 9.9e+99 is first brought to the end of the int range, 2147483647, and that number is then too
  // far out. This is why the line about the ball names the int limits and not the text's own
  // number.
  EXPECT_EQ(farma->pilki.front()->x, 0.0f);
  EXPECT_EQ(farma->pilki.front()->y, 0.0f);
  EXPECT_EQ(places(farma->specjale), (Places{{300, 0}}));
  EXPECT_EQ(farma->specjale.front()->woda, 57.0f);
  EXPECT_EQ(places(farma->chodniki), (Places{{150, 0}}));
  EXPECT_EQ(places(farma->stajnie), (Places{{900, 0}}));
  EXPECT_EQ(places(farma->plamy), (Places{{0, 380}}));
  // The floor of no stable, and the stable's own floor after it.
  ASSERT_FALSE(farma->podlogi.empty());
  EXPECT_EQ(places(farma->podlogi).front(), (std::pair{0, 90}));
  // The crop keeps its stamp and its field, read as the field's own record reads it.
  ASSERT_EQ(farma->listaChodowlanych.size(), 1u);
  // The crop's record names its field at (300, -2147483648). Both this y and the field's own are
  // read as 0, so the two positions still agree and the link is found.
  const auto& crop = *farma->listaChodowlanych.front();
  EXPECT_EQ(std::pair(crop.x, crop.y), (std::pair{345, 0}));
  EXPECT_EQ(crop.czas, 604320.0f);
  EXPECT_EQ(crop.wskaznik, farma->specjale.front());
  // Tiles and pixels fall to 0 together, even where one of the two alone would be in reach, such
  // as the osy of 1000.
  EXPECT_EQ(std::vector<int>({farma->ox, farma->osx, farma->oy, farma->osy}),
            std::vector<int>({0, 0, 0, 0}));
  EXPECT_EQ(std::vector<int>({park->mapa[0]->ox, park->mapa[0]->osx, park->mapa[1]->oy,
                              park->mapa[1]->osy}),
            std::vector<int>({-7812, -64, 0, 0}));
  // The two endings are shared by the expected lines: a record names just the coordinates that
  // were too far, while a view names both of its numbers.
  const std::string far = ", farther than 1000000 from the farm's corner; ";
  const std::string view = " a view farther than 1000000 from the farm's corner; ";
  std::vector<std::string> lines;
  // Lines about other things are passed over, but the order is kept. The comparison thus also
  // fixes the order in which the groups are read, from the views to the crops.
  for (const auto& l : problems())
    if (l.find(" farther than ") != std::string::npos) lines.push_back(l);
  EXPECT_EQ(lines,
            (std::vector<std::string>{
                "Profile::Farma::ox is 9999999 with osx 0," + view + "ox 0, osx 0",
                "Profile::Farma::oy is 7812 with osy 1000," + view + "oy 0, osy 0",
                "Profile::Farma::Parkoy2 is -8000 with Parkosy2 0," + view +
                    "Parkoy2 0, Parkosy2 0",
                "Profile::Farma::Dekory::D1 has y -2147483648" + far + "y 0",
                "Profile::Farma::wyrzutnie::W1 has x 2147483647" + far + "x 0",
                "Profile::Farma::klasy::W1 has y 1000001" + far + "y 0",
                "Profile::Farma::Rosliny::R1 has y -2147483000" + far + "y 0",
                "Profile::Farma::Kolektory::K1 has y 2000000" + far + "y 0",
                "Profile::Farma::Plotki::P1 has x -2000000" + far + "x 0",
                "Profile::Farma::Pilki::P1 has x 2147483647, y -2147483648" + far + "x 0, y 0",
                "Profile::Farma::Specjalne::S1 has y -2147483648" + far + "y 0",
                "Profile::Farma::Plytki::P1 has y -1000001" + far + "y 0",
                "Profile::Farma::Podlogi::P1 has x 3000000" + far + "x 0",
                "Profile::Farma::Stajnie::S1 has y -5000000" + far + "y 0",
                "Profile::Farma::Plamy::P1 has x -1000001" + far + "x 0",
                "Profile::Farma::hodowla::H1 has y -3000000, field y -2147483648" + far +
                    "y 0, field y 0"}));
}

// A view is within reach only when its whole tiles are as well as tiles and pixels together:
// tiles far out that pixels bring back still read 0, since the farm's own view arithmetic
// multiplies the tiles by 128 alone. The file's numbers pass through single precision, so
// -2147483548 reads -2147483520, 128 pixels short of 2147483648 (16777216 tiles).
TEST_F(SaveFarmTest, AViewWhoseTilesAloneLieBeyondReachReadsZero) {
  // With tiles of 7813, 7813 * 128 = 1000064 is already too far, although 1000 pixels less would
  // bring it back to 999064. With 7812 the tiles alone give 999936 and the view is kept. The first
  // case adds up to only 128 pixels but has its tiles 2147483648 out.
  struct Case {
    int tiles, pixels, read;
    bool kept;
  } cases[] = {{16777216, -2147483548, -2147483520, false},
               {7813, -1000, -1000, false},
               {7812, -1000, -1000, true},
               {-7813, 1000, 1000, false},
               {-7812, 1000, 1000, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tiles << " " << c.pixels);
    loadFarm("Szerokosc=35\nWysokosc=35\nox=" + std::to_string(c.tiles) +
             "\nosx=" + std::to_string(c.pixels) + "\noy=0\nosy=0\n");
    EXPECT_EQ(farma->ox, c.kept ? c.tiles : 0);
    // The pixels are dropped together with the tiles, since an offset alone would point to another
    // place than the saved one.
    EXPECT_EQ(farma->osx, c.kept ? c.pixels : 0);
    const std::string line = "Profile::Farma::ox is " + std::to_string(c.tiles) + " with osx " +
                             std::to_string(c.read) +
                             ", a view farther than 1000000 from the farm's corner; ox 0, osx 0";
    const auto lines = problems();
    // A view that is kept must not be mentioned, and one that is dropped is told once, with the
    // pixels as they were read and not as the text has them.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), line), c.kept ? 0 : 1);
  }
}

TEST_F(SaveFarmTest, CollectablesKeepTheirStamps) {
  farmtest::collectable(2);
  farmtest::collectable(4);
  setMinute(600000);
  std::string map1 = "KolektoryParku1{Ilosc=62\n";
  // Sixty-one collectables on cells of their own, 20 to a row: the first is at (15, 15), the 21st
  // at (15, 30) and the 61st at (15, 60). The last one is thus refused because the map is full and
  // not because its cell is taken.
  for (int i = 0; i < 61; ++i)
    map1 += "K" + std::to_string(i + 1) + "=\"2 " + std::to_string(15 * (1 + i % 20)) + " " +
            std::to_string(15 * (1 + i / 20)) + " 600500\"\n";
  // On the cell of the first.
  map1 += "K62=\"2 15 15 600500\"\n}";
  // The stamps lie before, at and after the current minute, and all four must survive the load,
  // since sorting out old ones is not its task.
  loadFarm("Kolektory{Ilosc=4\nczasPojawienia=601000\nK1=\"4 855 465 600150.000\"\n"
           "K2=\"4 30 30 601900.000\"\nK3=\"4 45 45 600000.000\"\n"
           "K4=\"4 858 470 565834.9\"\n}" +
           map1);
  std::vector<float> stamps;
  for (const auto& o : farma->listaKolektorow) stamps.push_back(o->czas);
  EXPECT_EQ(stamps, (std::vector<float>{600150, 601900, 600000, 565834}));
  // 858 and 470 are snapped down to 57 * 15 = 855 and 31 * 15 = 465. That is also the cell of the
  // first record, and the farm holds both, unlike the park map further down.
  EXPECT_EQ(farma->listaKolektorow.back()->x, 855);
  EXPECT_EQ(farma->listaKolektorow.back()->y, 465);
  EXPECT_EQ(farma->czasPojawienia, 601000);
  // The map holds 60 at most, and one per cell.
  EXPECT_EQ(park->mapa[1]->listaKolektorow.size(), 60u);
  // The first entry keeps its place; the later record for the same cell is refused instead of
  // replacing it.
  EXPECT_EQ(park->mapa[1]->listaKolektorow.front()->czas, 600500.0f);
  const auto lines = problems();
  const std::string group = "Profile::Farma::KolektoryParku1::";
  EXPECT_EQ(std::count(lines.begin(), lines.end(),
                       group + "K61 finds its cell taken or the map full; skipped"),
            1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(),
                       group + "K62 finds its cell taken or the map full; skipped"),
            1);
}

TEST_F(SaveFarmTest, StockCropsAndTrophies) {
  farmtest::food(12);
  farmtest::food(14);
  farmtest::collectable(6);
  farmtest::equipment(5, "POLETKO-M");
  farmtest::equipment(8, "NAWOZ");
  setMinute(600000);
  // S2 and S3 are two fields on one spot, behind a piece of equipment that stands elsewhere, to
  // show which of them a crop is given. H2 stops after the stamp, so its field is looked for at
  // (0, 0), where nothing stands.
  loadFarm("Specjalne{Ilosc=3\nS1=\"8 100 100\"\nS2=\"5 300 450\"\nS3=\"5 300 450\"\n}"
           "Hodowla{Ilosc=2\nH1=\"6 345 210 600100.500 300 450\"\nH2=\"6 20 40 90.5\"\n}"
           "kupionaZywnosc{Ilosc=4\nZ1=\"12\"\nZ2=\"12 9 3\"\nZ3=\"14 0\"\nZ4=\"15 2\"\n}"
           "trofea=\"4 4 1 99\"\n");
  std::vector<std::pair<int, int>> stock;
  for (const auto& a : farma->listaKupionejZywnosci) stock.push_back({a->id, a->liczba});
  // The id is the first piece and the count the last. A lone "12" is both, so it gives 12 units of
  // food 12, and "12 9 3" gives 3 units. The two entries for the same food are not merged.
  EXPECT_EQ(stock, (std::vector<std::pair<int, int>>{{12, 12}, {12, 3}}));
  // The picture is not in the record; it is taken from the catalogue's food.
  EXPECT_EQ(farma->listaKupionejZywnosci.front()->img, listaZywnosci.front()->img);
  ASSERT_EQ(farma->listaChodowlanych.size(), 2u);
  const auto& crop = *farma->listaChodowlanych.front();
  EXPECT_EQ(crop.czas, 600100.0f);
  // The first of the two fields on that spot.
  EXPECT_EQ(crop.wskaznik, *std::next(farma->specjale.begin()));
  EXPECT_EQ(farma->listaChodowlanych.back()->czas, 90.0f);
  EXPECT_EQ(farma->listaChodowlanych.back()->wskaznik, nullptr);
  std::vector<int> trophies;
  for (const auto& t : farma->trofeaFarmy) trophies.push_back(t ? t->id : -1);
  // An id no trophy has keeps its place as an empty entry, which a save leaves out.
  EXPECT_EQ(trophies, (std::vector<int>{4, 4, 1, -1}));
  // The farm shares the trophy object with the catalogue and does not hold a copy.
  EXPECT_EQ(farma->trofeaFarmy.front(), TTrofeum::getById(4));
  const auto lines = problems();
  for (const char* l : {"Profile::Farma::kupionaZywnosc::Z3 holds 0 units; skipped",
                        "Profile::Farma::kupionaZywnosc::Z4 names no food 15; skipped",
                        "Profile::farma::trofea names no trophy 99; an empty entry",
                        "Profile::Farma::hodowla::H2 has 4 of 6 pieces; the rest 0"})
    EXPECT_EQ(std::count(lines.begin(), lines.end(), l), 1) << l;

  // The closing quote directly after the 1 shows that the empty entry leaves neither a number nor
  // a blank behind.
  EXPECT_NE(farmGroup(save()).find("trofea=\"4 4 1\""), std::string::npos);

  // An empty text means no trophies; it must not become one empty entry.
  loadFarm("trofea=\"\"\n");
  EXPECT_TRUE(farma->trofeaFarmy.empty());
}

// A crop record reads its first six pieces and a piece it lacks as 0: "6 100" is crop 6 at
// (100, 0) with stamp 0, ripe, on the field standing at (0, 0). A seventh piece is passed
// over; a record of no pieces is crop 0, which the catalogue lacks.
TEST_F(SaveFarmTest, ACropReadsThePiecesItLacksAsZero) {
  farmtest::collectable(6);
  farmtest::equipment(5, "POLETKO-M");
  setMinute(600000);
  // The second field stands at (0, 0) so that the pieces a crop lacks, read as 0, lead to a real
  // field. Without it these crops would have none.
  loadFarm("Specjalne{Ilosc=2\nS1=\"5 300 450\"\nS2=\"5 0 0\"\n}"
           "Hodowla{Ilosc=5\nH1=\"6 100\"\nH2=\"6\"\nH3=\"\"\nH4=\"6 20 40 600100.000\"\n"
           "H5=\"6 345 210 604320.000 300 450 9\"\n}");
  ASSERT_EQ(farma->specjale.size(), 2u);
  const auto field = farma->specjale.front(), corner = farma->specjale.back();
  // Four crops for five records, because the one without pieces is skipped. The stamp of 600100
  // lies ahead of the current minute of 600000 and already counts as ripe, while 604320 doesn't.
  const struct {
    int x, y;
    float stamp;
    std::shared_ptr<TObiekt> field;
    bool ripe;
  } want[] = {{100, 0, 0, corner, true},
              {0, 0, 0, corner, true},
              {20, 40, 600100, corner, true},
              {345, 210, 604320, field, false}};
  // Asserted before the walk below, which moves the iterator once for each wanted crop and would
  // otherwise run past the end of a shorter list.
  ASSERT_EQ(farma->listaChodowlanych.size(), std::size(want));
  auto crop = farma->listaChodowlanych.begin();
  for (const auto& w : want) {
    SCOPED_TRACE(std::to_string(w.x) + "," + std::to_string(w.y));
    const auto& c = *crop++;
    EXPECT_EQ(c->id, 6);
    EXPECT_EQ(std::pair(c->x, c->y), std::pair(w.x, w.y));
    EXPECT_EQ(c->czas, w.stamp);
    EXPECT_EQ(c->wskaznik, w.field);
    EXPECT_EQ(farma->dojzaleWazywo(c) != 0, w.ripe);
  }
  std::vector<std::string> lines;
  for (const auto& l : problems())
    if (l.starts_with("Profile::Farma::hodowla::")) lines.push_back(l);
  EXPECT_EQ(lines, (std::vector<std::string>{
                            "Profile::Farma::hodowla::H1 has 2 of 6 pieces; the rest 0",
                            "Profile::Farma::hodowla::H2 has 1 of 6 pieces; the rest 0",
                            "Profile::Farma::hodowla::H3 names no crop 0; skipped",
                            "Profile::Farma::hodowla::H4 has 4 of 6 pieces; the rest 0"}));
}

TEST_F(SaveFarmTest, StoredFoodOfNoUnitsIsLeftOutSoNoSalePaysForFoodNotThere) {
  // Each food has a different price, 120, 140 and 160, so the money from the sale tells which
  // units were paid for.
  for (int id : {12, 14, 16}) farmtest::food(id)->Cena = 10 * id;
  loadFarm("kupionaZywnosc{Ilosc=3\nZ1=\"12 1\"\nZ2=\"14 0\"\nZ3=\"16 -3\"\n}");
  std::vector<std::pair<int, int>> stock;
  for (const auto& a : farma->listaKupionejZywnosci) stock.push_back({a->id, a->liczba});
  EXPECT_EQ(stock, (std::vector<std::pair<int, int>>{{12, 1}}));
  const auto lines = problems();
  for (const char* l : {"Profile::Farma::kupionaZywnosc::Z2 holds 0 units; skipped",
                        "Profile::Farma::kupionaZywnosc::Z3 holds -3 units; skipped"})
    EXPECT_EQ(std::count(lines.begin(), lines.end(), l), 1) << l;
  // The number of units must agree with the list: one unit of food 12, with neither the 0 nor the
  // -3 counted in.
  EXPECT_EQ(farma->iloscZywnosci(), 1);

  // Every cell of the storage window clicked once, then the sale: only the unit there pays.
  TMagazyn window;
  // The window is given a list of its own and then the farm's stock, entry by entry, before the
  // sale is made.
  window.lista = std::make_shared<std::list<std::shared_ptr<TArt>>>();
  for (const auto& a : farma->listaKupionejZywnosci) window.dodajDolisty(a);
  const int cash = KasaGracza->cash;
  window.sprzedaj();
  // Only the difference counts, as the purse need not start empty. 120 is the price of the single
  // unit of food 12.
  EXPECT_EQ(KasaGracza->cash - cash, 120);
  EXPECT_TRUE(farma->listaKupionejZywnosci.empty());
}

TEST_F(SaveFarmTest, LaunchersComeBackWhateverRocketsTheyHaveLeft) {
  // The counts cover rockets left, none left, fewer than none and a single one. All four launchers
  // must come back in this order with their counts untouched.
  loadFarm("Szerokosc=35\nWysokosc=35\nwyrzutnie{Ilosc=4\nw1=\"3 1000 640\"\nw2=\"0 200 300\"\nw3=\"-2 400 500\"\n"
           "w4=\"1 600 700\"\n}");
  std::vector<std::tuple<int, int, int, std::string>> got;
  for (const auto& l : farma->wyrzutnie) got.emplace_back(l->ilosc, l->x, l->y, l->gdzie);
  EXPECT_EQ(got, (std::vector<std::tuple<int, int, int, std::string>>{{3, 1000, 640, "FARMA"},
                                                                      {0, 200, 300, "FARMA"},
                                                                      {-2, 400, 500, "FARMA"},
                                                                      {1, 600, 700, "FARMA"}}));
  for (const auto& l : problems())
    EXPECT_EQ(l.find("yrzutnie::W"), std::string::npos) << l;
  // Each stands on the walk grid, three cells wide.
  for (const auto& l : farma->wyrzutnie) {
    // For the first launcher, 1000 / 15 gives column 66 and 640 / 15 gives row 42. Column 67 is
    // the last one marked, and column 68 is free again.
    EXPECT_EQ(farma->VA[l->x / 15 + 1][l->y / 15], -1) << l->x;
    EXPECT_EQ(farma->VA[l->x / 15 + 2][l->y / 15], 0) << l->x;
  }

  const std::string group = farmGroup(save());
  for (const char* entry : {"w1=\"3 1000 640\"", "w2=\"0 200 300\"", "w3=\"-2 400 500\"",
                            "w4=\"1 600 700\""})
    EXPECT_NE(group.find(entry), std::string::npos) << entry;

  // One with no rockets left fires and stays, one fewer, and is saved so.
  const auto empty = *std::next(farma->wyrzutnie.begin());
  // The list of rockets is global, so the number already flying is taken first and the check asks
  // for one more.
  const std::size_t flying = listaRakiet.size();
  farma->wystrzelRakiete(empty);
  EXPECT_EQ(listaRakiet.size(), flying + 1);
  EXPECT_EQ(farma->wyrzutnie.size(), 4u);
  // Compared by pointer: the launcher is still the same object in the same place, not one taken
  // out and put back.
  EXPECT_EQ(*std::next(farma->wyrzutnie.begin()), empty);
  EXPECT_EQ(empty->ilosc, -1);
  EXPECT_NE(farmGroup(save()).find("w2=\"-1 200 300\""), std::string::npos);
  // Removes the rocket just fired, which would otherwise stay in the global list for the tests
  // that follow.
  TRakieta::destroyAll();
}

TEST_F(SaveFarmTest, AnyFarmSettlesAfterOneLoad) {
  setMinute(600000);
  normalFarm(*farma);
  TFarma& f = *farma;
  // From here on the farm is given things that a load doesn't bring back as they were: fractions,
  // a ball in motion, a selected pony, a decoration in no catalogue, stock of no units and an
  // empty trophy.
  f.pilki.front()->x = 523.25f;
  f.pilki.front()->h = 40;
  f.pilki.front()->stan = 37.5f;
  f.specjale.front()->woda = 57.3f;
  f.listaKolektorow.front()->czas = 600150.5f;
  f.kucyk = pony("Mira", 0);
  // A crop without a field is written with the position 0 0, and as no field stands there, it
  // comes back without one. Its record is therefore not among the changes below.
  f.listaChodowlanych.front()->wskaznik = nullptr;
  f.dekory.push_back(std::make_shared<TObiekt>(999, 30, 30));
  auto empty = std::make_shared<TWyrzutnia>();
  empty->x = 15;
  f.wyrzutnie.push_back(empty);
  auto none = std::make_shared<TArt>();
  none->id = 14;
  f.listaKupionejZywnosci.push_back(none);
  // An empty trophy is left out of the text from the start, so it needs no change in the expected
  // text either.
  f.trofeaFarmy.push_back(nullptr);
  // Taken before the load, as the farm has no selected pony afterwards.
  const std::string selected = f.kucyk->stworzId();
  const std::string first = farmGroup(save());
  // A crop without its field is written on no field.
  EXPECT_NE(first.find("H1=\"6 345 210 604320.000 0 0\""), std::string::npos);
  load();
  const std::string second = farmGroup(save());
  // The second round shows that the first load has already changed all there was to change:
  // another save gives the same text.
  load();
  EXPECT_EQ(farmGroup(save()), second);

  // What one load changes, and nothing else.
  std::string want = first;
  // Replaces the first place where the text is found. The ASSERT leaves only this lambda and not
  // the test, but it marks the test as failed and names the text it looked for.
  auto change = [&](const std::string& from, const std::string& to) {
    const auto at = want.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    want.replace(at, from.size(), to);
  };
  // The ball's height of 40 has no place in the record. Its third number is the stan of 37.5,
  // which comes back as the 100 of a new ball.
  change("P1=\"7 523.250000 100.000000 37.5000000\"", "P1=\"7 523.000000 100.000000 100.000000\"");
  change("57.2999992", "57.0000000");
  change("600150.500", "600150.000");
  change("aktywnyKuc=\"" + selected + "\"", "aktywnyKuc=\"null\"");
  // The unknown decoration 999 is dropped and the count falls with it, so the second save doesn't
  // announce a record that isn't there.
  change("\t\t\tIlosc=2.00000000\n\t\t\tD1=\"20 340 560\"\n\t\t\tD2=\"999 30 30\"\n",
         "\t\t\tIlosc=1.00000000\n\t\t\tD1=\"20 340 560\"\n");
  // The launcher with no rockets left stays as it is.
  ASSERT_NE(want.find("\t\t\tw2=\"0 15 0\"\n"), std::string::npos);
  change("\t\t\tIlosc=2.00000000\n\t\t\tZ1=\"12 3\"\n\t\t\tZ2=\"14 0\"\n",
         "\t\t\tIlosc=1.00000000\n\t\t\tZ1=\"12 3\"\n");
  EXPECT_EQ(second, want);
}

TEST_F(SaveFarmTest, AMissingRecordIsLeftOutAndTheRecordsAfterItAreRead) {
  farmtest::decor(20);
  farmtest::plant(10, "drzewo");
  farmtest::food(12);
  farmtest::food(14);
  farmtest::collectable(6);
  farmtest::equipment(5, "POLETKO-M");
  setMinute(600000);
  // Each list is described by its group, the spelling of its count, the letter of its records and
  // two records. The accessor is null for the stock, whose articles have no x and are told apart
  // by their counts.
  struct List {
    const char* group;
    const char* countKey;
    const char* letter;
    const char* first;
    const char* third;  // the record after the gap, told by its x
    std::function<const TFarma::ObjList*(const TFarma&)> list;
  } lists[] = {
      {"Dekory", "ilosc", "D", "20 340 560", "20 640 560",
       [](const TFarma& f) { return &f.dekory; }},
      {"Rosliny", "ilosc", "R", "10 100 200 0", "10 400 200 1",
       [](const TFarma& f) { return &f.rosliny; }},
      {"Hodowla", "Ilosc", "H", "6 345 210 600100 0 0", "6 360 210 600100 0 0",
       [](const TFarma& f) { return &f.listaChodowlanych; }},
      // The storage: its entries are articles, told by their count.
      {"kupionaZywnosc", "Ilosc", "Z", "12 3", "14 5", nullptr},
  };
  // The counts promise more records than there are. A count of a billion is cut to 10000, and with
  // records 1 and 3 in place 9998 of those are absent.
  struct Gap {
    const char* name;
    const char* count;
    bool third;  // the third record stands in the file, the second is missing
    int gaps;    // records missing up to the count
  } gaps[] = {
      {"gap in the middle", "3", true, 1},
      {"gap at the end", "3", false, 1},
      {"count above the cap", "1000000000", true, 9998},
  };
  for (const auto& l : lists)
    for (const auto& g : gaps) {
      SCOPED_TRACE(std::string(l.group) + ", " + g.name);
      std::string group = std::string(l.group) + "{" + l.countKey + "=" + g.count + "\n" +
                          l.letter + "1=\"" + l.first + "\"\n";
      // With the gap at the end the same record is named 2 instead of 3, so record 3 is the one
      // the count promises in vain.
      group += g.third ? std::string(l.letter) + "3=\"" + l.third + "\"\n"
                       : std::string(l.letter) + "2=\"" + l.third + "\"\n";
      loadFarm(group + "}");
      std::vector<int> read;
      if (l.list) {
        for (const auto& o : *l.list(*farma)) read.push_back(o->x);
        // The x is the second number of the record: in "20 640 560" the text after the first blank
        // begins with 640, and stoi stops at the next blank.
        const int thirdX = std::stoi(std::string(l.third).substr(std::string(l.third).find(' ') + 1));
        EXPECT_EQ(read.size(), 2u);
        EXPECT_EQ(read.back(), thirdX);
      } else {
        for (const auto& a : farma->listaKupionejZywnosci) read.push_back(a->liczba);
        EXPECT_EQ(read, (std::vector<int>{3, 5}));
      }
      // The lines name the crop group with a small letter even though the text has a capital one.
      const std::string at = std::string("Profile::Farma::") +
                             (std::string(l.group) == "Hodowla" ? "hodowla" : l.group) + "::";
      std::vector<std::string> want;
      if (g.gaps > 1) want.push_back(at + "ilosc is above 10000; the first 10000 records");
      int told = 0;
      for (int n = 2; n <= (g.gaps > 1 ? 10000 : 3); ++n) {
        if (n == (g.third ? 3 : 2)) continue;
        // Absent records are told one by one up to the twentieth; the rest are summed up in one
        // line. For the cut count this gives 9998 - 20 = 9978 more.
        if (++told <= 20) want.push_back(at + l.letter + std::to_string(n) + " does not exist");
      }
      if (told > 20)
        want.push_back(at + "* " + std::to_string(told - 20) + " more lines about its entries; not shown");
      // The lines about the list (the count key keeps the spelling the reader asks with).
      std::vector<std::string> lines;
      for (auto line : problems()) {
        if (line.rfind(at, 0) != 0) continue;
        // The lists ask for their count in two spellings. The line about a count that is too high
        // is brought to one of them, so that a single expected text serves all four lists.
        if (line.find("::Ilosc is above") != std::string::npos)
          line.replace(line.find("::Ilosc"), 7, "::ilosc");
        lines.push_back(line);
      }
      EXPECT_EQ(lines, want);
    }
}

TEST_F(SaveFarmTest, DamagedFarmBlocksLoadWithOneLineEach) {
  setMinute(600000);
  normalFarm(*farma);
  // This text loads without a single line, so each line seen below comes from the one change made
  // to it.
  const std::string good = save();
  // Each case swaps one piece of the text and names the line it must cause, or null where the
  // change is accepted in silence. In the record parted by tabs nothing is cut, because only
  // blanks part the pieces, so it counts as 1 piece of 3.
  struct Case {
    const char* from;
    const char* to;
    const char* line;
  } cases[] = {
      // (The record renamed: one past the count has a line of its own.)
      {"\t\t\tIlosc=1.00000000\n\t\t\tD1", "\t\t\tIlosc=-1\n\t\t\tX1",
       "Profile::Farma::Dekory::ilosc is -1; no records"},
      {"D1=\"20 340 560\"", "D1=\"5 30\"", "Profile::Farma::Dekory::D1 has 2 of 3 pieces; skipped"},
      {"D1=\"20 340 560\"", "D1=\"\"", "Profile::Farma::Dekory::D1 has 0 of 3 pieces; skipped"},
      {"D1=\"20 340 560\"", "D1=\"5\t30\t45\"",
       "Profile::Farma::Dekory::D1 has 1 of 3 pieces; skipped"},
      {"D1=\"20 340 560\"", "D1=\"999 340 560\"",
       "Profile::Farma::Dekory::D1 names no decoration 999; skipped"},
      {"S1=\"5 300 450 1 57.0000000 1 0 0.00000000\"", "S1=\"5 300 450 1\"",
       "Profile::Farma::Specjalne::S1 has 4 of 8 pieces; the rest as a new one has them"},
      {"P1=\"40 300 310 2\"", "P1=\"40 300 310 9\"",
       "Profile::Farma::Plotki::P1 has direction 9 outside 0 to 7; skipped"},
      {"P1=\"40 300 310 2\"", "P1=\"41 300 310 2\"",
       "Profile::Farma::Plotki::P1 names no fence 41; skipped"},
      // A hopscotch field is taken as it stands, a toy the shop lacks too, and a launcher
      // with the rockets it has left, none too.
      {"w1=\"12 700 450\"", "w1=\"13 700 450\"", nullptr},
      {"w1=\"3 1000 640\"", "w1=\"0 1000 640\"", nullptr},
      {"P1=\"7 523.000000 100.000000 100.000000\"", "P1=\"9 523 100 100\"",
       "Profile::Farma::Pilki::P1 names no toy 9; skipped"},
      {"K1=\"4 855 465 600150.000\"", "K1=\"3 855 465 600150.000\"",
       "Profile::Farma::Kolektory::K1 names no collectable 3; skipped"},
      {"H1=\"6 345 210 604320.000 300 450\"", "H1=\"9 345 210 604320.000 300 450\"",
       "Profile::Farma::hodowla::H1 names no crop 9; skipped"},
      {"Z1=\"12 3\"", "Z1=\"\"", "Profile::Farma::kupionaZywnosc::Z1 has 0 of 1 pieces; skipped"},
      {"P1=\"13 245 380\"", "P1=\"14 245 380\"", "Profile::Farma::Plamy::P1 names no stain 14; skipped"},
      {"P1=\"30 600 90\"", "P1=\"33 600 90\"", "Profile::Farma::Podlogi::P1 names no floor 33; skipped"},
      {"S1=\"50 900 900\"", "S1=\"51 900 900\"", "Profile::Farma::Stajnie::S1 names no stable 51; skipped"},
      {"P1=\"4 150 300\"", "P1=\"5 150 300\"", "Profile::Farma::Plytki::P1 names no path tile 5; skipped"},
      {"R1=\"10 100 200 0\"", "R1=\"11 100 200 0\"", "Profile::Farma::Rosliny::R1 names no plant 11; skipped"},
      {"trofea=\"4 4 1\"", "trofea=\"4 4 8\"",
       "Profile::farma::trofea names no trophy 8; an empty entry"},
      {"Szerokosc=35.0000000", "Szerokosc=99", "Profile::Farma::szerokosc is 99, outside 0 to 35; 35"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    std::string text = good;
    const auto at = text.find(c.from);
    // If the farm's text ever changes, a case whose text is no longer found fails here instead of
    // testing an undamaged profile.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::string(c.from).size(), c.to);
    loadText(text);
    // The whole list of lines is compared, so one damaged record may not bring on further lines
    // about its neighbours or about the rest of the farm.
    EXPECT_EQ(problems(), c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{});
  }

  // Cut short anywhere, or read as the wrong encoding: no crash, and every line names the
  // file, group, key and what is taken instead, or that the key does not exist.
  std::vector<std::string> broken;
  // Nine texts cut after a tenth, two tenths and so on, wherever that falls: in the middle of a
  // key, a number or a quoted record.
  for (int tenth = 1; tenth < 10; ++tenth) broken.push_back(good.substr(0, good.size() * tenth / 10));
  std::string utf16;
  // A zero byte after each character gives the text as it looks in two-byte encoding with the low
  // byte first.
  for (char ch : good) {
    utf16 += ch;
    utf16 += '\0';
  }
  broken.push_back(utf16);
  for (const auto& text : broken) {
    SCOPED_TRACE(text.size());
    loadText(text);
    for (const auto& l : problems()) {
      EXPECT_NE(l.find("::"), std::string::npos) << l;
      const std::string tail = " does not exist";
      // The length is compared first: for a line shorter than the ending the subtraction would
      // wrap around to a huge position, and compare would throw.
      const bool missing =
          l.size() > tail.size() && l.compare(l.size() - tail.size(), tail.size(), tail) == 0;
      EXPECT_TRUE(missing || l.find("; ") != std::string::npos) << l;
    }
  }
}

}  // namespace

}  // namespace save_farm_test
