// Farm-map files and new games: the header, size and grass, the placed-object lists,
// storage, stables, pony blocks and acquaintances, and the faults a file may hold.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "economy/obiekt.h"
#include "economy/zakupy.h"
#include "farm/farm_records.h"
#include "foundation/wallet/kasa.h"
#include "platform/fs.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "shell/user_folders.h"
#include "shell/zachcianka.h"
#include "support/temp_dir.h"
#include "town/znajomosc.h"
#include "world/world_time.h"

namespace {

std::vector<std::string> lines(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

int count(const std::vector<std::string>& ls, const std::string& part) {
  int n = 0;
  for (const auto& l : ls) n += l.find(part) != std::string::npos;
  return n;
}

// A pony block with every key, at (x, z) of `place`.
std::string ponyBlock(int i, const std::string& place, int obcy, const std::string& name,
                      const std::string& extra = "") {
  std::ostringstream o;
  o << "Kucyk_" << i << "{\nlokacja=\"" << place << "\"\n"
    << "Lokalizacja{\nPosition=12.7,0.5,-3.9\nRotation=1,2,3\nScreenPosition=400.9,-10.2\n"
    << "pozycjaNaOkregu=-1\nnumerFarmy=2\n}\n"
    << "Akction{\nakcja=\"goto\"\nnrAkcji=7.9\ndX=-120.5\ndZ=4\nkrokow=1\n}\n"
    << "Cechy{\nGlodIPragnienie=150\nTowazystwo=-20\nEnergia=42.5\nUroda=1\nSzczescie=2\n"
       "Komfort=3\n}\n"
    << "czasy{\nczasKucyka=100.9\nczasJedzenia=-2.5\nczasRozmowy=1\nczasEmotaRozmowy=2\n"
       "skokRozmowy=0.3\nadskokrozmowy=1.5\nczasPobytu=5\nczasPowrotu=563100\n}\n"
    << "uslugi{\ndataStrzyzenia=\"12 3 2 8 30\"\ndataModelowania=\"1 1 1 1 1\"\n"
       "dataFarbowania=\"1 2 3 4 59\"\ndataSzczotkowania=\"21  3 1 14 5\"\n"
       "dataUkladania=\"0 13 -5 99 75\"\ndataCzyszczenia=\"5 5 5 5 5 9\"\n}\n"
    << "Inne{\nd=2.9\nanimTime=12.5\nciaza=0\ngodzinaCiazy=0\nzdrowie=0\n}\n"
    << "Osobowosc{\nimie=\"" << name << "\"\nplec=\"K\"\naspiracje=1\nstatus=1\nobcy=" << obcy
    << "\nwiek=12.9\n}\n"
    << "Kariera{\nzawod=0\ndniOdAwansu=0\ndataZwolnienia=\"5 3 1 14 30\"\ndniOdWOlnego=0\n"
       "pracuje=1\nczasPracy=0\npraca=3\n}\n"
    << "Osiagniecia{\nwygraneKonkursy=1\nudzialKonkursy=2\nwygraneWyscigi=3\nudzialWyscigi=4\n"
       "zarobionePieniadze=5\nliczbaAwansow=6\nstanCywilny=0\n}\n"
    << extra << "}\n";
  return o.str();
}

class ScenarioTest : public farmtest::FarmTest {
 protected:
  void SetUp() override {
    FarmTest::SetUp();
    savedClock_ = WorldTime;
    savedCash_ = KasaGracza;
    WorldTime = std::make_shared<TWorldTime>();
    KasaGracza = std::make_shared<TKasa>();
    savedLang_ = lang;
    lang = "eng";
    ASSERT_TRUE(plat::changeDir(dir_.path()));
    wyczyscKucyki();
  }
  void TearDown() override {
    plat::changeDir(cwd_);
    lang = savedLang_;
    wyczyscKucyki();
    WorldTime = savedClock_;
    KasaGracza = savedCash_;
    FarmTest::TearDown();
  }
  void scenario(const std::string& name, const std::string& body) {
    testutil::writeFile(dir_.file("dane/scenario/lang/eng/" + name), body);
  }
  // Loads `body` as "t.tsc"; the lines printed.
  std::vector<std::string> load(const std::string& body) {
    scenario("t.tsc", body);
    testing::internal::CaptureStdout();
    f->loadFarm("t.tsc");
    return lines(testing::internal::GetCapturedStdout());
  }
  std::shared_ptr<TKucyk> pony(int i) const { return *std::next(listaKucykow.begin(), i); }

  testutil::TempDir dir_;

 private:
  std::string cwd_ = plat::currentDir();
  std::string savedLang_;
  std::shared_ptr<TWorldTime> savedClock_;
  std::shared_ptr<TKasa> savedCash_;
};

constexpr const char* kSmall = "Farma{\nszerokosc=2\nwysokosc=2\nTrawa{\nL1=\"1 2\"\nL2=\"3 4\"\n}\n";

TEST_F(ScenarioTest, HeaderGoalSizeAndGrass) {
  const auto out = load(
      "data=1,2,3,8,30\nKonto=750\nwarunek=\"3 5 0\"\ndodWarunek=1\n"
      "Farma{\nox=1\noy=2\nosx=3\nosy=4\nszerokosc=3\nwysokosc=2\n"
      "Trawa{\nL1=\"1 2 3 9\"\nL2=\"4  5 6\"\n}\n}\n");
  EXPECT_EQ(WorldTime->day, 1);
  EXPECT_EQ(WorldTime->month, 2);
  EXPECT_EQ(WorldTime->year, 3);
  EXPECT_EQ(WorldTime->g, 8);
  EXPECT_EQ(WorldTime->m, 30);
  EXPECT_EQ(KasaGracza->cash, 750);
  EXPECT_EQ(WorldTime->warunek, 3);
  EXPECT_EQ(WorldTime->wartosc, 5);
  EXPECT_EQ(WorldTime->takNie, 0);
  EXPECT_EQ(WorldTime->dodWarunek, 1);
  EXPECT_EQ(f->ox + f->oy + f->osx + f->osy, 10);
  EXPECT_EQ(f->trawa[1][1], 1);
  EXPECT_EQ(f->trawa[3][1], 3);
  EXPECT_EQ(f->trawa[4][1], 0);  // the row's fourth number is past the farm
  // A doubled blank is an empty piece: 0, and the rest one column on.
  EXPECT_EQ(f->trawa[1][2], 4);
  EXPECT_EQ(f->trawa[2][2], 0);
  EXPECT_EQ(f->trawa[3][2], 5);
}

// The date is read as a saved date is: each number outside the clock's range reads its
// nearer end, with one line for the date; a number past the int's range is first the int's
// nearer end. The clock then runs on from it.
TEST_F(ScenarioTest, ADateOutsideTheClocksRangeReadsItsNearerEndWithALine) {
  struct Case {
    const char* date;
    std::array<int, 5> read;
    const char* line;  // after "t.tsc: ::data "
  } cases[] = {
      {"30,12,4000,23,59", {30, 12, 4000, 23, 59}, nullptr},
      {"1,1,1,0,0", {1, 1, 1, 0, 0}, nullptr},
      {"1,1,5000,8,0", {1, 1, 4000, 8, 0}, "is out of range (1 1 5000 8 0); read 1.1.4000 8:0"},
      {"31,13,0,24,60", {30, 12, 1, 23, 59}, "is out of range (31 13 0 24 60); read 30.12.1 23:59"},
      {"0,0,-1,-1,-1", {1, 1, 1, 0, 0}, "is out of range (0 0 -1 -1 -1); read 1.1.1 0:0"},
      {"1,1,1,8,10000000000",
       {1, 1, 1, 8, 59},
       "is out of range (1 1 1 8 2147483647); read 1.1.1 8:59"},
      {"1,1,1,8,-10000000000",
       {1, 1, 1, 8, 0},
       "is out of range (1 1 1 8 -2147483648); read 1.1.1 8:0"},
      {"10000000000,1,10000000000,\"nan\",2",
       {30, 1, 4000, 0, 2},
       "is out of range (2147483647 1 2147483647 0 2); read 30.1.4000 0:2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    const auto out = load(std::string("data=") + c.date + "\n" + kSmall + "}\n");
    EXPECT_EQ((std::array<int, 5>{WorldTime->day, WorldTime->month, WorldTime->year, WorldTime->g,
                                  WorldTime->m}),
              c.read);
    EXPECT_EQ(count(out, "t.tsc: ::data "), c.line ? 1 : 0);
    if (c.line) {
      EXPECT_EQ(count(out, std::string("t.tsc: ::data ") + c.line), 1);
    }
    // A day of minutes later the clock has passed midnight once and shows the same time.
    const int day = WorldTime->day;
    for (int m = 0; m < 1440; ++m) WorldTime->addMinute("", 0);
    EXPECT_EQ(WorldTime->day, day == TWorldTime::kDays ? 1 : day + 1);
    EXPECT_EQ(WorldTime->m, c.read[4]);
  }
  // No date at all is the first minute of year 1, after its missing-key line.
  const auto out = load(std::string(kSmall) + "}\n");
  EXPECT_EQ((std::array<int, 5>{WorldTime->day, WorldTime->month, WorldTime->year, WorldTime->g,
                                WorldTime->m}),
            (std::array<int, 5>{1, 1, 1, 0, 0}));
  EXPECT_EQ(count(out, "The key ::data does not exist"), 1);
  EXPECT_EQ(count(out, "t.tsc: ::data"), 0);
}

// Money and the pony count past the int's range read its nearer end, as a saved number
// does (2147483647 is 2147483648 in single precision, so already past it); one that is no
// number reads 0. A count then above the farm's 200 is cut with its line.
TEST_F(ScenarioTest, MoneyAndThePonyCountPastTheIntsRangeReadItsNearerEnd) {
  struct Case {
    const char* konto;
    int cash;
  } cases[] = {{"2147483520", 2147483520}, {"2147483647", INT_MAX},   {"10000000000", INT_MAX},
               {"-2147483648", INT_MIN},   {"-10000000000", INT_MIN}, {"\"nan\"", 0},
               {"1.00e39", INT_MAX},       {"-1.00e39", INT_MIN}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.konto);
    load(std::string("Konto=") + c.konto + "\n" + kSmall + "}\n");
    EXPECT_EQ(KasaGracza->cash, c.cash);
  }
  std::string blocks;
  for (int i = 0; i < 201; ++i)
    blocks += "Kucyk_" + std::to_string(i) + "{\nOsobowosc{\nobcy=1\nimie=\"P\"\n}\n}\n";
  for (const char* n : {"10000000000", "-10000000000"}) {
    SCOPED_TRACE(n);
    wyczyscKucyki();
    const auto out =
        load(std::string(kSmall) + "}\nKucyki{\nLiczbaKucykow=" + n + "\n" + blocks + "}\n");
    const bool many = n[0] != '-';
    EXPECT_EQ(listaKucykow.size(), many ? 200u : 0u);
    EXPECT_EQ(count(out, "t.tsc: kucyki::LiczbaKucykow = 2147483647 is more than 200; cut to 200"),
              many ? 1 : 0);
  }
}

TEST_F(ScenarioTest, GoalsOtherThanRacingKeepTheExtraConditionAndTheTutorialClearsThreeDays) {
  WorldTime->dodWarunek = 9;
  WorldTime->startNewTime();
  for (int d = 0; d < 5; ++d) WorldTime->dzien[static_cast<std::size_t>(d)]->rodzajKonkursu = 2;
  load(std::string("warunek=\"4 0 0\"\ndodWarunek=1\n") + kSmall + "}\n");
  EXPECT_EQ(WorldTime->warunek, 4);
  EXPECT_EQ(WorldTime->dodWarunek, 9);
  for (int d = 0; d < 3; ++d) EXPECT_EQ(WorldTime->dzien[static_cast<std::size_t>(d)]->rodzajKonkursu, 0);
  EXPECT_EQ(WorldTime->dzien[3]->rodzajKonkursu, 2);
}

TEST_F(ScenarioTest, ListGroupsPlaceTheirEntriesInKeyOrder) {
  farmtest::decor(12, {{0, 0, 4}});
  farmtest::plant(3, "drzewo");
  farmtest::fence(11, 2, 20, 10, {{0, 0, 1}});
  farmtest::equipment(5, "POLETKO-M");
  farmtest::floorTile(7);
  farmtest::stain(8);
  auto pick = std::make_shared<TPrzedmiotZbierania>();
  pick->id = 4;
  listaZbieractwa.push_back(pick);
  WorldTime->ustawDate(1, 1, 1, 0, 0);
  load(std::string("data=1,1,1,0,0\n") + kSmall +
       "Dekory{\nilosc=2.9\nD2=\"12 300 400\"\nD1=\"12  300 400 7\"\nD3=\"12 1 1\"\n}\n"
       "Rosliny{\nilosc=1\nR1=\"3 40 50 2\"\n}\n"
       "Kolektory{\nilosc=1\nK1=\"4 37 -20 100\"\nczasPojawienia=100.5\n}\n"
       "Plotki{\nilosc=1\nP1=\"11 256 384 2\"\n}\n"
       "Specjalne{\nilosc=1\nS1=\"5 60 70\"\n}\n"
       "Podlogi{\nilosc=1\nP1=\"7 80 90\"\n}\n"
       "Plamy{\nilosc=1\nP1=\"8 10 20\"\n}\n}\n");
  ASSERT_EQ(f->dekory.size(), 2u);
  EXPECT_EQ(f->dekory.front()->x, 0);  // D1: the doubled blank moves x into y
  EXPECT_EQ(f->dekory.front()->y, 300);
  EXPECT_EQ(f->dekory.back()->x, 300);
  ASSERT_EQ(f->rosliny.size(), 1u);
  EXPECT_EQ(f->rosliny.front()->frame, 2);
  ASSERT_EQ(f->listaKolektorow.size(), 1u);
  EXPECT_EQ(f->listaKolektorow.front()->x, 30);
  EXPECT_EQ(f->listaKolektorow.front()->y, -15);
  EXPECT_EQ(f->listaKolektorow.front()->czas, 563040.0f + 100);
  EXPECT_EQ(f->czasPojawienia, 100);
  ASSERT_EQ(f->plotki.size(), 1u);
  EXPECT_EQ(f->plotki.front()->id, 11);
  EXPECT_EQ(f->plotki.front()->x, 256);
  EXPECT_EQ(f->plotki.front()->y, 384);
  EXPECT_EQ(f->plotki.front()->frame, 2);
  EXPECT_EQ(f->specjale.size(), 1u);
  EXPECT_EQ(f->poletka.size(), 1u);
  EXPECT_EQ(f->podlogi.size(), 1u);
  EXPECT_EQ(f->plamy.size(), 1u);
}

TEST_F(ScenarioTest, StorageTakesTheFirstAndLastPieces) {
  farmtest::food(7);
  farmtest::food(12);
  const auto out =
      load(std::string(kSmall) +
           "kupionaZywnosc{\nIlosc=6\nZ1=\"7\"\nZ2=\"7 3 \"\nZ3=\"12 9 3\"\nZ4=\"7 3\"\n"
           "Z5=\"12 -3\"\nZ6=\"12 1\"\n}\n}\n");
  std::vector<std::pair<int, int>> got;
  for (const auto& a : f->listaKupionejZywnosci) {
    got.emplace_back(a->id, a->liczba);
    EXPECT_EQ(a->img, TObjectSprzedazy::getById(listaZywnosci, a->id)->img);
  }
  // A food of no units or fewer is left out: selling it would pay for food not there.
  EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{7, 7}, {12, 3}, {7, 3}, {12, 1}}));
  EXPECT_EQ(count(out, "t.tsc: Farma::kupionaZywnosc::Z2 holds 0 units; skipped"), 1);
  EXPECT_EQ(count(out, "t.tsc: Farma::kupionaZywnosc::Z5 holds -3 units; skipped"), 1);
}

TEST_F(ScenarioTest, AMissingStorageEntryReadsAsFoodZeroAndTheEntriesAfterItAreRead) {
  farmtest::food(7);
  farmtest::food(12);
  const std::string farm =
      std::string(kSmall) + "kupionaZywnosc{\nIlosc=4\nZ1=\"7 2\"\nZ3=\"12 5\"\nZ4=\"\"\n}\n}\n";
  using Stock = std::vector<std::pair<int, int>>;
  auto stock = [&] {
    Stock got;
    for (const auto& a : f->listaKupionejZywnosci) got.emplace_back(a->id, a->liczba);
    return got;
  };
  // Without a food 0, the missing and the empty entry add nothing, each with a line.
  auto out = load(farm);
  EXPECT_EQ(stock(), (Stock{{7, 2}, {12, 5}}));
  EXPECT_EQ(count(out, "t.tsc: Farma::kupionaZywnosc::Z2 names no food 0; skipped"), 1);
  EXPECT_EQ(count(out, "t.tsc: Farma::kupionaZywnosc::Z4 names no food 0; skipped"), 1);
  // With one, each reads as food 0 with no units, which is left out with a line.
  farmtest::food(0);
  out = load(farm);
  EXPECT_EQ(stock(), (Stock{{7, 2}, {12, 5}}));
  EXPECT_EQ(count(out, "names no food"), 0);
  EXPECT_EQ(count(out, "t.tsc: Farma::kupionaZywnosc::Z2 holds 0 units; skipped"), 1);
  EXPECT_EQ(count(out, "t.tsc: Farma::kupionaZywnosc::Z4 holds 0 units; skipped"), 1);
}

TEST_F(ScenarioTest, StablesSnapAndBringTheirPieces) {
  farmtest::construction(1, {{0, 0, 1}});
  farmtest::stable(4, 10, 20, {{1, {12, 5}}});
  load(std::string(kSmall) + "stajnie{\nilosc=1\ns1=\"4 37 52\"\n}\n}\n");
  ASSERT_EQ(f->stajnie.size(), 1u);
  EXPECT_EQ(f->stajnie.front()->x, 30);
  EXPECT_EQ(f->stajnie.front()->y, 45);
  ASSERT_EQ(f->konstrukcje.size(), 1u);
  EXPECT_EQ(f->konstrukcje.front()->x, 32);
  EXPECT_EQ(f->konstrukcje.front()->y, 30);
  EXPECT_EQ(f->konstrukcje.front()->wskaznik, f->stajnie.front());
}

TEST_F(ScenarioTest, TheGridIsAFreshRebuildOfWhatWasPlaced) {
  farmtest::decor(1, {{0, 0, 5}});
  farmtest::construction(2, {{0, 0, 6}, {1, 0, 6}});
  f->VA[5][5] = -9;  // left from an earlier farm
  load("Farma{\nszerokosc=4\nwysokosc=3\nDekory{\nilosc=1\nD1=\"1 150 150\"\n}\n}\n");
  const auto loaded = f->VA;
  f->sprawdzVA();
  EXPECT_EQ(f->VA, loaded);
  EXPECT_EQ(f->VA[5][5], 0);
  EXPECT_EQ(f->VA[10][10], -5);
}

TEST_F(ScenarioTest, PonyBlockFillsThePonyInItsOrder) {
  const auto out = load(
      std::string(kSmall) + "}\nKucyki{\nLiczbaKucykow=1\n" +
      ponyBlock(0, "NIGDZIE", 0, "Ann",
                "Emocje{\nZlosc=1.00000000\nZmeczony=0.5\nSzczesliwy=1\nSmutek=1\n}\n") +
      "}\n");
  ASSERT_EQ(listaKucykow.size(), 1u);
  const auto k = pony(0);
  EXPECT_EQ(k->lokalizacja, "NIGDZIE");
  EXPECT_EQ(k->x, 12.0f);
  EXPECT_EQ(k->y, 0.5f);
  EXPECT_EQ(k->z, -3.0f);
  EXPECT_EQ(k->yr, 2.0f);
  EXPECT_EQ(k->screenx, 400);
  EXPECT_EQ(k->screeny, -10);
  EXPECT_EQ(k->pozycjaNaOkregu, -1);
  EXPECT_EQ(k->numerFarmy, 2);
  EXPECT_EQ(k->akcja, "goto");
  EXPECT_EQ(k->nrAkcji, 7);
  EXPECT_EQ(k->dX, -120);
  EXPECT_EQ(k->Cechy[0], 150.0f);
  EXPECT_EQ(k->Cechy[1], -20.0f);
  EXPECT_EQ(k->Cechy[2], 42.5f);
  EXPECT_EQ(k->czasKucyka, 100);
  EXPECT_EQ(k->czasJedzenia, -2);
  EXPECT_EQ(k->skokRozmowy, 0.3f);
  EXPECT_EQ(k->czasPowrotu, 563100);
  EXPECT_EQ(k->dataStrzyzenia.day, 12);
  EXPECT_EQ(k->dataStrzyzenia.m, 30);
  EXPECT_EQ(k->dataFarbowania.g, 4);
  EXPECT_EQ(k->dataFarbowania.m, 59);
  EXPECT_EQ(k->dataSzczotkowania.month, 0);  // doubled blank
  EXPECT_EQ(k->dataSzczotkowania.m, 14);
  EXPECT_EQ(k->dataUkladania.month, 13);
  EXPECT_EQ(k->dataUkladania.year, -5);
  EXPECT_EQ(k->d, 2);
  EXPECT_EQ(k->anim_time, 12.5f);
  EXPECT_EQ(k->imie, "Ann");
  EXPECT_EQ(k->wiek, 12);
  EXPECT_EQ(k->pracuje, 1);
  EXPECT_EQ(k->dataZwolnienia.day, 5);
  EXPECT_EQ(k->dataZwolnienia.g, 14);
  EXPECT_EQ(k->WygraneWyscigi, 3);
  EXPECT_EQ(k->liczbaAwansow, 6);
  // Flags of exactly 1 give ready panel wishes, in kind order.
  std::vector<int> kinds;
  for (const auto& w : k->listaZachcianek) {
    kinds.push_back(w->typ);
    EXPECT_EQ(w->b, 1.0f);
    EXPECT_EQ(w->scale, 0.5f);
    EXPECT_EQ(w->nad_glowa, 0);
  }
  EXPECT_EQ(kinds, (std::vector<int>{0, 19, 20}));
  EXPECT_EQ(count(out, "AKTYWNE OKULARY ODCZYTANE : "), 1);
}

// A scenario's pony is read with a saved pony's bounds: its age, pregnancy, illness and kind
// within what the game gives a pony, its screen position where the game can put one, its
// reals finite; each value outside reads as the save reads it, with one line. Values at the
// bounds stay, without a line.
TEST_F(ScenarioTest, APonysNumbersAreReadWithASavedPonysBounds) {
  using Field = double (*)(const TKucyk&);
  const Field age = [](const TKucyk& k) { return double(k.wiek); };
  const Field pregnancy = [](const TKucyk& k) { return double(k.ciaza); };
  const Field illness = [](const TKucyk& k) { return double(k.zdrowie); };
  const Field kind = [](const TKucyk& k) { return double(k.obcy); };
  const Field screenX = [](const TKucyk& k) { return double(k.screenx); };
  const Field screenY = [](const TKucyk& k) { return double(k.screeny); };
  const Field turn = [](const TKucyk& k) { return double(k.yr); };
  const Field energy = [](const TKucyk& k) { return double(k.Cechy[2]); };
  const Field bounce = [](const TKucyk& k) { return double(k.skokRozmowy); };
  const Field pose = [](const TKucyk& k) { return double(k.anim_time); };
  struct Case {
    const char* from;  // as ponyBlock writes it
    const char* to;
    Field field;
    double read;
    const char* line;  // after "t.tsc: Kucyki::Kucyk_0::", or none
  } cases[] = {
      {"wiek=12.9", "wiek=10000000000", age, 1000000,
       "Osobowosc::wiek is 2147483647, outside 0 to 1000000; read 1000000"},
      {"wiek=12.9", "wiek=-10000000000", age, 0,
       "Osobowosc::wiek is -2147483648, outside 0 to 1000000; read 0"},
      {"wiek=12.9", "wiek=1000000", age, 1000000, nullptr},
      {"wiek=12.9", "wiek=1000001", age, 1000000,
       "Osobowosc::wiek is 1000001, outside 0 to 1000000; read 1000000"},
      {"ciaza=0", "ciaza=10", pregnancy, 9, "Inne::ciaza is 10, outside 0 to 9; read 9"},
      {"ciaza=0", "ciaza=9", pregnancy, 9, nullptr},
      {"ciaza=0", "ciaza=-1", pregnancy, 0, "Inne::ciaza is -1, outside 0 to 9; read 0"},
      {"zdrowie=0", "zdrowie=6", illness, 6, nullptr},
      {"zdrowie=0", "zdrowie=7", illness, 0, "Inne::zdrowie is 7, no illness; read 0"},
      {"zdrowie=0", "zdrowie=-10000000000", illness, 0,
       "Inne::zdrowie is -2147483648, no illness; read 0"},
      {"obcy=0", "obcy=2", kind, 1, "Osobowosc::obcy is 2; read 1"},
      {"obcy=0", "obcy=-1", kind, 1, "Osobowosc::obcy is -1; read 1"},
      {"ScreenPosition=400.9,-10.2", "ScreenPosition=1000000000,-1000000000", screenY, -1000000000,
       nullptr},
      {"ScreenPosition=400.9,-10.2", "ScreenPosition=10000000000,-10.2", screenX, 1000000000,
       "Lokalizacja::ScreenPosition value 0 is 2147483647, outside -1000000000 to 1000000000; "
       "read 1000000000"},
      // -1000000100 is -1000000128 in single precision.
      {"ScreenPosition=400.9,-10.2", "ScreenPosition=400.9,-1000000100", screenY, -1000000000,
       "Lokalizacja::ScreenPosition value 1 is -1000000128, outside -1000000000 to 1000000000; "
       "read -1000000000"},
      {"Rotation=1,2,3", "Rotation=1,1.00e39,3", turn, 0,
       "Lokalizacja::Rotation value 1 is not a finite number; read 0"},
      {"Rotation=1,2,3", "Rotation=1,3.40e38,3", turn, 3.4e38f, nullptr},
      {"Energia=42.5", "Energia=\"nan\"", energy, 0,
       "Cechy::Energia is not a finite number; read 0"},
      {"skokRozmowy=0.3", "skokRozmowy=-1.00e39", bounce, 0,
       "czasy::skokRozmowy is not a finite number; read 0"},
      {"animTime=12.5", "animTime=\"inf\"", pose, 0,
       "Inne::animTime is not a finite number; read 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    std::string block = ponyBlock(0, "NIGDZIE", 0, "Ann");
    block.replace(block.find(c.from), std::string(c.from).size(), c.to);
    wyczyscKucyki();
    const auto out = load(std::string(kSmall) + "}\nKucyki{\nLiczbaKucykow=1\n" + block + "}\n");
    ASSERT_EQ(listaKucykow.size(), 1u);
    EXPECT_EQ(c.field(*pony(0)), c.read);
    EXPECT_EQ(count(out, "t.tsc: Kucyki::Kucyk_0::"), c.line ? 1 : 0);
    if (c.line) {
      EXPECT_EQ(count(out, std::string("t.tsc: Kucyki::Kucyk_0::") + c.line), 1);
    }
  }
}

// An age past the int's range is the oldest a pony gets: the next midnight ages it a day,
// and it stays grown up.
TEST_F(ScenarioTest, AnAgePastTheIntsRangeStaysGrownUpAtMidnight) {
  std::string block = ponyBlock(0, "NIGDZIE", 1, "Ann");
  block.replace(block.find("wiek=12.9"), 9, "wiek=10000000000");
  load(std::string("data=1,1,1,23,59\n") + kSmall + "}\nKucyki{\nLiczbaKucykow=1\n" + block +
       "}\n");
  ASSERT_EQ(listaKucykow.size(), 1u);
  WorldTime->addMinute("", 0);
  EXPECT_EQ(WorldTime->day, 2);
  EXPECT_EQ(pony(0)->wiek, 1000001);
  EXPECT_EQ(pony(0)->dorosly(), 1);
}

TEST_F(ScenarioTest, LooksAreDrawnWithinTheirRanges) {
  plat::seedRandom(1234);
  std::string blocks;
  for (int i = 0; i < 200; ++i)
    blocks += "Kucyk_" + std::to_string(i) + "{\nOsobowosc{\nobcy=1\n}\n}\n";
  // 2000 ponies' looks: ten loads of a farm of 200, the most a farm holds.
  std::set<int> glasses, bodies;
  for (int round = 0; round < 10; ++round) {
    wyczyscKucyki();
    const auto out =
        load(std::string(kSmall) + "}\nKucyki{\nLiczbaKucykow=200\n" + blocks + "}\n");
    ASSERT_EQ(listaKucykow.size(), 200u);
    EXPECT_EQ(count(out, "AKTYWNE OKULARY ODCZYTANE : "), 200);
    for (const auto& k : listaKucykow) {
      bodies.insert(k->aktywnaTexturaBody);
      glasses.insert(k->aktywneOkulary);
      EXPECT_LE(k->aktywnaTexturaWlosow, 7);
      EXPECT_LE(k->aktywnaTexturaOgona, 7);
      EXPECT_LE(k->aktywnyTatuaz, 7);
      EXPECT_EQ(k->aktywnaChusta, 0);
    }
  }
  EXPECT_EQ(bodies, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 8}));
  EXPECT_EQ(glasses, (std::set<int>{-1, 0, 1, 2}));
}

TEST_F(ScenarioTest, CountsAreCutAndEveryListButThePoniesReadsOnPastMissingEntries) {
  farmtest::decor(1);
  std::string blocks;
  for (int i = 0; i < 201; ++i)
    blocks += "Kucyk_" + std::to_string(i) + "{\nOsobowosc{\nobcy=1\nimie=\"P\"\n}\n}\n";
  const auto out = load(
      "Farma{\nszerokosc=3\nwysokosc=1\n"
      "Dekory{\nilosc=2000000000\nD1=\"1 10 10\"\nD2=\"1 20 20\"\n}\n"
      "kupionaZywnosc{\nIlosc=20000\n}\n}\n"
      "Kucyki{\nLiczbaKucykow=2000000000\n" + blocks + "}\n");
  EXPECT_EQ(listaKucykow.size(), 200u);
  EXPECT_EQ(count(out, "t.tsc: kucyki::LiczbaKucykow = 2000000000 is more than 200; cut to 200"), 1);
  EXPECT_EQ(f->dekory.size(), 2u);
  EXPECT_EQ(count(out, "t.tsc: Farma::Dekory::ilosc = 2000000000 is more than 10000; cut to 10000"), 1);
  EXPECT_EQ(count(out, "Farma::kupionaZywnosc::Ilosc = 20000 is more than 10000"), 1);
  // The decorations read every entry up to the cut count: twenty lines tell of the missing
  // ones, one more counts the rest.
  EXPECT_EQ(count(out, "t.tsc: Farma::Dekory::D3 is missing; skipped"), 1);
  EXPECT_EQ(count(out, "t.tsc: Farma::Dekory::D22 is missing; skipped"), 1);
  EXPECT_EQ(count(out, "Farma::Dekory::D23 "), 0);
  EXPECT_EQ(count(out, "t.tsc: 9978 more lines like these not shown"), 1);
  // The storage reads every entry up to its cut count, each missing one as food 0: twenty
  // lines tell of them, one more counts the rest.
  EXPECT_EQ(count(out, "t.tsc: Farma::kupionaZywnosc::Z1 names no food 0; skipped"), 1);
  EXPECT_EQ(count(out, "t.tsc: Farma::kupionaZywnosc::Z20 names no food 0; skipped"), 1);
  EXPECT_EQ(count(out, "names no food 0; skipped"), 20);
  EXPECT_EQ(count(out, "t.tsc: 9980 more lines like these not shown"), 1);
  // The keys the ponies lack past the twenty told are counted on the last line.
  ASSERT_FALSE(out.empty());
  EXPECT_TRUE(out.back().starts_with("dane/scenario/lang/eng/t.tsc: ") &&
              out.back().ends_with(" more missing keys not shown"))
      << out.back();
}

// A missing entry of a list of placed objects or of the stables is skipped with a line, and
// the entries after it are placed.
TEST_F(ScenarioTest, AMissingEntryIsSkippedAndTheEntriesAfterItArePlaced) {
  farmtest::decor(1);
  farmtest::stain(8);
  farmtest::construction(1, {{0, 0, 1}});
  farmtest::stable(4, 10, 20, {{1, {12, 5}}});
  const auto out = load(std::string(kSmall) +
                        "Dekory{\nilosc=3\nD1=\"1 10 10\"\nD3=\"1 30 30\"\n}\n"
                        "Plamy{\nilosc=2\nP2=\"8 10 20\"\n}\n"
                        "stajnie{\nilosc=2\ns2=\"4 37 52\"\n}\n}\n");
  ASSERT_EQ(f->dekory.size(), 2u);
  EXPECT_EQ(f->dekory.back()->x, 30);
  EXPECT_EQ(f->plamy.size(), 1u);
  EXPECT_EQ(f->stajnie.size(), 1u);
  for (const char* line :
       {"t.tsc: Farma::Dekory::D2 is missing; skipped", "t.tsc: Farma::Plamy::P1 is missing; skipped",
        "t.tsc: Farma::stajnie::s1 is missing; skipped"})
    EXPECT_EQ(count(out, line), 1) << line;
}

// The layout has no balls: a group of them in the file is not read, and the farm starts
// without a ball, whatever the last game left on it.
TEST_F(ScenarioTest, TheLayoutHoldsNoBalls) {
  farmtest::toy(6, "pilka");
  f->dodajPilke(6, 100, 100, 0);
  const auto out = load(std::string(kSmall) + "Pilki{\nilosc=2\nP1=\"6 40 50\"\nP3=\"6 60 70\"\n}\n}\n");
  EXPECT_TRUE(f->pilki.empty());
  EXPECT_EQ(count(out, "Pilki"), 0);
}

// A coordinate further out than a million pixels from the farm's corner reads 0, with one
// line for its entry, which is placed with the rest of what it holds; a view origin likewise,
// tiles and pixels together. A million itself stays, and a pony's position as it stands.
TEST_F(ScenarioTest, PositionsBeyondTheFarmsReachReadZero) {
  farmtest::decor(1);
  farmtest::plant(3, "drzewo");
  farmtest::fence(11, 2, 20, 10);
  farmtest::equipment(5, "POLETKO-M");
  farmtest::floorTile(7);
  farmtest::stain(8);
  farmtest::construction(1, {{0, 0, 1}});
  farmtest::stable(4, 10, 20, {{1, {12, 5}}});
  farmtest::collectable(4);
  const auto out = load(
      "Farma{\nszerokosc=2\nwysokosc=2\nox=-7812\nosx=-64\noy=20000\nosy=0\n"
      "Dekory{\nilosc=2\nD1=\"1 10 -2147483648\"\nD2=\"1 1000000 -1000000\"\n}\n"
      "Rosliny{\nilosc=1\nR1=\"3 -2147483000 50 2\"\n}\n"
      "Kolektory{\nilosc=1\nK1=\"4 2000000 45 100\"\n}\n"
      "Plotki{\nilosc=1\nP1=\"11 256 1000001 2\"\n}\n"
      "Specjalne{\nilosc=1\nS1=\"5 -1000001 -1000001\"\n}\n"
      "Podlogi{\nilosc=1\nP1=\"7 80 3000000\"\n}\n"
      "Plamy{\nilosc=1\nP1=\"8 2147483647 20\"\n}\n"
      "stajnie{\nilosc=1\ns1=\"4 300 -5000000\"\n}\n}\n"
      "Kucyki{\nLiczbaKucykow=1\nKucyk_0{\nlokacja=\"FARMA\"\nLokalizacja{\nPosition=-3000000.5,2000000,-1000000\n}\n"
      "Osobowosc{\nimie=\"Ann\"\nobcy=0\n}\n}\n}\n");
  using Places = std::vector<std::pair<int, int>>;
  auto places = [](const TFarma::ObjList& list) {
    Places out;
    for (const auto& o : list) out.emplace_back(o->x, o->y);
    return out;
  };
  EXPECT_EQ(places(f->dekory), (Places{{10, 0}, {1000000, -1000000}}));
  EXPECT_EQ(places(f->rosliny), (Places{{0, 50}}));
  EXPECT_EQ(f->rosliny.front()->frame, 2);
  EXPECT_EQ(places(f->listaKolektorow), (Places{{0, 45}}));
  EXPECT_EQ(places(f->plotki), (Places{{256, 0}}));
  EXPECT_EQ(f->plotki.front()->frame, 2);
  EXPECT_EQ(places(f->specjale), (Places{{0, 0}}));
  EXPECT_EQ(places(f->plamy), (Places{{0, 20}}));
  EXPECT_EQ(places(f->stajnie), (Places{{300, 0}}));
  ASSERT_FALSE(f->podlogi.empty());
  EXPECT_EQ(places(f->podlogi).front(), (std::pair{80, 0}));
  EXPECT_EQ(std::vector<int>({f->ox, f->osx, f->oy, f->osy}), std::vector<int>({-7812, -64, 0, 0}));
  ASSERT_EQ(listaKucykow.size(), 1u);
  EXPECT_EQ(pony(0)->x, -3000000.0f);
  EXPECT_EQ(pony(0)->y, 2000000.0f);
  EXPECT_EQ(pony(0)->z, -1000000.0f);
  const std::string far = " farther than 1000000 from the farm's corner; ";
  for (const std::string& line :
       {"t.tsc: Farma::oy = 20000 with osy = 0 is a view" + far + "both read 0",
        "t.tsc: Farma::Dekory::D1 is at (10, -2147483648)," + far + "read (10, 0)",
        "t.tsc: Farma::Rosliny::R1 is at (-2147483000, 50)," + far + "read (0, 50)",
        "t.tsc: Farma::Kolektory::K1 is at (2000000, 45)," + far + "read (0, 45)",
        "t.tsc: Farma::Plotki::P1 is at (256, 1000001)," + far + "read (256, 0)",
        "t.tsc: Farma::Specjalne::S1 is at (-1000001, -1000001)," + far + "read (0, 0)",
        "t.tsc: Farma::Podlogi::P1 is at (80, 3000000)," + far + "read (80, 0)",
        "t.tsc: Farma::Plamy::P1 is at (2147483647, 20)," + far + "read (0, 20)",
        "t.tsc: Farma::stajnie::s1 is at (300, -5000000)," + far + "read (300, 0)"})
    EXPECT_EQ(count(out, line), 1) << line;
  EXPECT_EQ(count(out, far), 9);
  EXPECT_EQ(count(out, "Lokalizacja::Position"), 0);
}

// A pony's id is made from its place: an acquaintance naming a pony placed far out finds it,
// past the int's range too, where the place is the range's nearer end as the id cuts it.
// Only a coordinate that is no finite number reads 0, with a line: not a number, or a value
// past the float's range (1.00e39), which reads as infinity. Its height is read the same way.
TEST_F(ScenarioTest, AnAcquaintanceFindsAPonyPlacedFarOut) {
  struct Case {
    const char* position;
    const char* id;
    float x, y, z;
    int notFinite;  // the value told as no finite number, or -1
  } cases[] = {
      {"1000000,0,-1000000", "Bob#1000000#-1000000#1#2#3", 1000000, 0, -1000000, -1},
      {"2000000,0.5,-3000000.5", "Bob#2000000#-3000000#1#2#3", 2000000, 0.5f, -3000000, -1},
      {"1.00000000e+34,0,-1.00000000e+34", "Bob#2147483647#-2147483648#1#2#3", 2147483648.0f, 0,
       -2147483648.0f, -1},
      {"\"nan\",0,5", "Bob#0#5#1#2#3", 0, 0, 5, 0},
      {"1.00e39,0,5", "Bob#0#5#1#2#3", 0, 0, 5, 0},
      {"3.40e38,0,5", "Bob#2147483647#5#1#2#3", 2147483648.0f, 0, 5, -1},
      {"7,\"nan\",5", "Bob#7#5#1#2#3", 7, 0, 5, 1},
      {"7,-1.00e39,5", "Bob#7#5#1#2#3", 7, 0, 5, 1},
      {"7,0,-1.00e39", "Bob#7#0#1#2#3", 7, 0, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    wyczyscKucyki();
    std::string bob = ponyBlock(1, "NIGDZIE", 0, "Bob");
    const std::string at = "Position=12.7,0.5,-3.9";
    bob.replace(bob.find(at), at.size(), std::string("Position=") + c.position);
    const auto out =
        load(std::string(kSmall) + "}\nKucyki{\nLiczbaKucykow=2\n" +
             ponyBlock(0, "NIGDZIE", 0, "Ann",
                       std::string("Znajomosci{\nilosc=1\nZN1{\nkucId=\"") + c.id +
                           "\"\nstan=8\n}\n}\n") +
             bob + "}\n");
    ASSERT_EQ(listaKucykow.size(), 2u);
    EXPECT_EQ(pony(1)->x, c.x);
    EXPECT_EQ(pony(1)->y, c.y);
    EXPECT_EQ(pony(1)->z, c.z);
    ASSERT_EQ(pony(0)->listaZnajomych.size(), 1u);
    EXPECT_EQ(pony(0)->listaZnajomych.front()->kucyk, pony(1));
    EXPECT_EQ(count(out, "names no pony"), 0);
    EXPECT_EQ(count(out, "Lokalizacja::Position"), c.notFinite >= 0 ? 1 : 0);
    if (c.notFinite >= 0) {
      EXPECT_EQ(count(out, "t.tsc: Kucyki::Kucyk_1::Lokalizacja::Position value " +
                               std::to_string(c.notFinite) + " is not a finite number; read 0"),
                1);
    }
  }
}

// Whole tiles far beyond reach that the pixels bring back (16777216 tiles are 2147483648
// pixels, and -2147483548 reads -2147483520 in single precision) still read 0 and 0.
TEST_F(ScenarioTest, AViewWhoseTilesAloneLieBeyondReachReadsZero) {
  const auto out = load("Farma{\nszerokosc=2\nwysokosc=2\nox=16777216\nosx=-2147483548\n}\n");
  EXPECT_EQ(f->ox, 0);
  EXPECT_EQ(f->osx, 0);
  EXPECT_EQ(count(out,
                  "t.tsc: Farma::ox = 16777216 with osx = -2147483520 is a view farther "
                  "than 1000000 from the farm's corner; both read 0"),
            1);
}

TEST_F(ScenarioTest, ANamelessPonyIsNamedWithALine) {
  const auto out = load(std::string(kSmall) +
                        "}\nKucyki{\nLiczbaKucykow=1\nKucyk_0{\nOsobowosc{\nobcy=0\n}\n}\n}\n");
  ASSERT_EQ(listaKucykow.size(), 1u);
  EXPECT_EQ(pony(0)->imie, "Pony 1");
  EXPECT_EQ(count(out, "t.tsc: Kucyki::Kucyk_0::Osobowosc::imie is empty; the pony is called Pony 1"), 1);
}

TEST_F(ScenarioTest, AcquaintancesMayNameAnyPonyAndUnknownOnesAreDropped) {
  // Pony 1's id as the factory and the block leave it: name and whole position.
  const std::string bId = "Bob#12#-3#1#2#3";
  const auto out =
      load(std::string(kSmall) + "}\nKucyki{\nLiczbaKucykow=3\n" +
           ponyBlock(0, "NIGDZIE", 0, "Ann",
                     "Znajomosci{\nilosc=2.7\nZN1{\nkucId=\"" + bId +
                         "\"\nstan=8\nwskaznikstanu=80.5\nobrazony=1\n}\nZN2{\nkucId=\"nobody\"\n}\n}\n") +
           ponyBlock(1, "NIGDZIE", 0, "Bob") + ponyBlock(2, "NIGDZIE", 1, "Cy") + "}\n");
  ASSERT_EQ(listaKucykow.size(), 3u);
  ASSERT_EQ(pony(1)->stworzId(), bId);
  const auto& ann = pony(0)->listaZnajomych;
  ASSERT_EQ(ann.size(), 1u);  // the file's record stands, no default beside it
  EXPECT_EQ(ann.front()->kucyk, pony(1));
  EXPECT_EQ(ann.front()->stan, 8);
  EXPECT_EQ(ann.front()->wskaznikStanu, 80.5f);
  EXPECT_EQ(ann.front()->obrazony, 1);
  // The family check: Bob gets a level-5 record of Ann; the stranger takes no part.
  ASSERT_EQ(pony(1)->listaZnajomych.size(), 1u);
  EXPECT_EQ(pony(1)->listaZnajomych.front()->kucyk, pony(0));
  EXPECT_EQ(pony(1)->listaZnajomych.front()->stan, 5);
  EXPECT_TRUE(pony(2)->listaZnajomych.empty());
}

// Every key of every record is read, in the record's own order, before a record naming no
// pony is dropped; a block without acquaintances says so once.
TEST_F(ScenarioTest, AcquaintanceKeysAreAllReadInOrderAndEachMissingOneIsTold) {
  const std::string emotions =
      "Emocje{\nZlosc=0\nZmeczony=0\nSennosc=0\nChceJescPic=0\nChceJescSlodycze=0\n"
      "Znudzenie=0\nSzukaniePartnera=0\nSzukanieTowazystwa=0\nChceMiecDziecko=0\n"
      "ZakochanieSie=0\nMilosc=0\nZlamaneSerce=0\nChceSiusiu=0\nZakupy=0\nZabawa=0\n"
      "ChceDoFryzjera=0\nChceDoKosmetyczki=0\nChceGdziesWyjsc=0\nChceUrzadzicParty=0\n"
      "Szczesliwy=0\nSmutek=0\n}\n";
  const std::string stamps =
      "ostatniaPogawedka=1\nostatniDowcip=2\nostatniKomplement=3\nostatniPodarunek=4\n"
      "ostatniaObraza=5\nostatniePrzeprosiny=6\nostatnieOswiadczyny=7\nostatniePocieszenie=8\n"
      "ostatnieLove=9\nobrazony=0\nostatniaRozmowa=11\nczasZlamanegoSerca=12\n";
  const std::string bId = "Bob#12#-3#1#2#3";
  // A header with every key, so that the only missing keys are the acquaintances' own.
  const std::string header =
      "data=1,1,1,0,0\nKonto=0\nwarunek=\"0 0 0\"\n"
      "Farma{\nox=0\noy=0\nosx=0\nosy=0\nszerokosc=1\nwysokosc=1\nTrawa{\nL1=\"1\"\n}\n"
      "Dekory{\nilosc=0\n}\nRosliny{\nilosc=0\n}\nKolektory{\nilosc=0\nczasPojawienia=0\n}\n"
      "Plotki{\nilosc=0\n}\nSpecjalne{\nilosc=0\n}\nPodlogi{\nilosc=0\n}\nPlamy{\nilosc=0\n}\n"
      "kupionaZywnosc{\nIlosc=0\n}\nstajnie{\nilosc=0\n}\n}\n";
  const auto out =
      load(header + "Kucyki{\nLiczbaKucykow=2\n" +
           ponyBlock(0, "NIGDZIE", 0, "Ann",
                     emotions + "Znajomosci{\nilosc=2\nZN1{\nkucId=\"nobody\"\nwskaznikstanu=1\n" +
                         stamps + "}\nZN2{\nkucId=\"" + bId + "\"\nstan=7\nwskaznikstanu=2\n" +
                         stamps + "zakochany=10\n}\n}\n") +
           ponyBlock(1, "NIGDZIE", 0, "Bob", emotions) + "}\n");
  std::vector<std::string> missing;
  for (const auto& l : out)
    if (l.find("Znajomosci") != std::string::npos) missing.push_back(l);
  // ZN1 lacks "stan" and "zakochany": both are told, in the record's order, though its pony
  // is no pony of the farm; Bob's block has no acquaintances at all.
  EXPECT_EQ(missing, (std::vector<std::string>{
                         "The key Kucyki::Kucyk_0::Znajomosci::ZN1::stan does not exist",
                         "The key Kucyki::Kucyk_0::Znajomosci::ZN1::zakochany does not exist",
                         "The key Kucyki::Kucyk_1::Znajomosci::ilosc does not exist"}));
  ASSERT_EQ(listaKucykow.size(), 2u);
  const auto& ann = pony(0)->listaZnajomych;
  ASSERT_EQ(ann.size(), 1u);
  EXPECT_EQ(ann.front()->kucyk, pony(1));
  EXPECT_EQ(ann.front()->stan, 7);
  EXPECT_EQ(ann.front()->zakochany, 10);
  EXPECT_EQ(ann.front()->czasZlamanegoSerca, 12);
  // Bob read no record of his own; the family check gives him one of Ann.
  ASSERT_EQ(pony(1)->listaZnajomych.size(), 1u);
  EXPECT_EQ(pony(1)->listaZnajomych.front()->kucyk, pony(0));
}

TEST_F(ScenarioTest, FarmsTooBigForTheGridAreCut) {
  const auto out = load("Farma{\nszerokosc=40\nwysokosc=0\n}\n");
  EXPECT_EQ(f->szerokosc, 35);
  EXPECT_EQ(f->wysokosc, 1);
  EXPECT_EQ(count(out, "t.tsc: Farma::szerokosc = 40"), 1);
  EXPECT_EQ(count(out, "t.tsc: Farma::wysokosc = 0"), 1);
  EXPECT_EQ(f->VA[297][0], -1);
  EXPECT_EQ(f->VA[299][0], 0);
}

TEST_F(ScenarioTest, EntriesNamingNoRecordAreSkippedWithALine) {
  farmtest::fence(1, 0, 10, 10);
  farmtest::food(3);
  const auto out = load(std::string(kSmall) +
                        "Dekory{\nilosc=1\nD1=\"77 10 10\"\n}\n"
                        "Plotki{\nilosc=2\nP1=\"1 10 10 8\"\nP2=\"78 10 10 0\"\n}\n"
                        "Specjalne{\nilosc=1\nS1=\"79 10 10\"\n}\n"
                        "stajnie{\nilosc=1\ns1=\"80 10 10\"\n}\n"
                        "kupionaZywnosc{\nIlosc=2\nZ1=\"81 2\"\nZ2=\"\"\n}\n}\n");
  EXPECT_TRUE(f->dekory.empty() && f->plotki.empty() && f->specjale.empty() &&
              f->stajnie.empty() && f->listaKupionejZywnosci.empty());
  EXPECT_EQ(count(out, "t.tsc: Farma::Dekory::D1 names no record 77; skipped"), 1);
  EXPECT_EQ(count(out, "t.tsc: Farma::Plotki::P1 has direction 8"), 1);
  EXPECT_EQ(count(out, "t.tsc: Farma::Plotki::P2 names no record 78"), 1);
  EXPECT_EQ(count(out, "t.tsc: Farma::Specjalne::S1 names no record 79"), 1);
  EXPECT_EQ(count(out, "t.tsc: Farma::stajnie::s1 names no record 80"), 1);
  EXPECT_EQ(count(out, "t.tsc: Farma::kupionaZywnosc::Z1 names no food 81"), 1);
  EXPECT_EQ(count(out, "t.tsc: Farma::kupionaZywnosc::Z2 names no food 0"), 1);
}

TEST_F(ScenarioTest, ShortEntriesAreSkippedAndShortRowsReadZero) {
  farmtest::decor(1);
  const auto out = load(
      "warunek=\"2 5\"\nFarma{\nszerokosc=3\nwysokosc=1\nTrawa{\nL1=\"4 4\"\n}\n"
      "Dekory{\nilosc=3\nD1=\"1 10 10\"\nD2=\"1 10\"\nD3=\"1 30 30\"\n}\n}\n"
      "Kucyki{\nLiczbaKucykow=1\nKucyk_0{\nuslugi{\ndataStrzyzenia=\"4 5\"\n}\n}\n}\n");
  EXPECT_EQ(f->dekory.size(), 2u);
  EXPECT_EQ(count(out, "t.tsc: Farma::Dekory::D2 has 2 numbers of 3; skipped"), 1);
  EXPECT_EQ(f->trawa[2][1], 4);
  EXPECT_EQ(f->trawa[3][1], 0);
  EXPECT_EQ(count(out, "t.tsc: Farma::Trawa::L1 has 2 numbers of 3"), 1);
  EXPECT_EQ(WorldTime->warunek, 2);
  EXPECT_EQ(WorldTime->takNie, 0);
  EXPECT_EQ(count(out, "t.tsc: ::warunek has 2 numbers of 3"), 1);
  ASSERT_EQ(listaKucykow.size(), 1u);
  EXPECT_EQ(pony(0)->dataStrzyzenia.month, 5);
  EXPECT_EQ(pony(0)->dataStrzyzenia.year, 0);
  EXPECT_EQ(count(out, "uslugi::dataStrzyzenia has 2 numbers of 5"), 1);
  EXPECT_EQ(count(out, "Kariera::dataZwolnienia has 0 numbers of 5"), 1);
}

TEST_F(ScenarioTest, NewGameLendsTheLooksToTheFirstOwnPony) {
  scenario("n.tsc", std::string(kSmall) + "}\nKucyki{\nLiczbaKucykow=3\n" +
                        ponyBlock(0, "NIGDZIE", 1, "Stranger") + ponyBlock(1, "NIGDZIE", 0, "Own") +
                        ponyBlock(2, "NIGDZIE", 0, "Second") + "}\n");
  auto lender = std::make_shared<TKucyk>();
  lender->imie = "Lender";
  lender->aktywnaTexturaBody = 7;
  WorldTime->kucScenario = lender;
  testing::internal::CaptureStdout();
  f->loadScenario("n.tsc", lender);
  const auto out = lines(testing::internal::GetCapturedStdout());
  ASSERT_EQ(listaKucykow.size(), 3u);
  EXPECT_EQ(pony(0)->imie, "Stranger");
  EXPECT_EQ(pony(1)->imie, "Lender");
  EXPECT_EQ(pony(1)->aktywnaTexturaBody, 7);
  EXPECT_EQ(pony(2)->imie, "Second");
  EXPECT_EQ(count(out, "ile: "), 0);
  // A racing goal must not count a pony of an earlier game.
  EXPECT_FALSE(WorldTime->kucScenario);
  EXPECT_EQ(WorldTime->licznikTygodnia, 0);

  testing::internal::CaptureStdout();
  f->loadScenario("n.tsc", nullptr);
  EXPECT_EQ(count(lines(testing::internal::GetCapturedStdout()), "ile: 2"), 1);
  EXPECT_EQ(f->listaKucowGracza().size(), 2u);
}

}  // namespace
