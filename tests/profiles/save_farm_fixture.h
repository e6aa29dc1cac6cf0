// Saved games with the farm block real and every other block recording: a park of three
// maps, small catalogue records, a clock set to a game minute, and helpers that save the
// profile or load a hand-written farm group.
#pragma once
#include <string>

#include "contests/trofea.h"
#include "economy/katalog.h"
#include "economy/zakupy.h"
#include "farm/effects/rakieta.h"
#include "farm/farm_records.h"
#include "profile_fixture.h"
#include "profiles/profile.h"
#include "support/temp_dir.h"

namespace profiletest {

// A farm in the form its save keeps exactly: whole positions, stamps and levels, balls
// new and on the ground, every crop on a field, no pony selected, known ids only, a floor
// of no stable.
inline void normalFarm(TFarma& f) {
  using farmtest::Cell;
  farmtest::plant(10, "drzewo");
  farmtest::decor(20, {Cell{0, 0, 1}, Cell{1, 0, 1}});
  farmtest::stain(13, {Cell{0, 0, 1}});
  farmtest::pathTile(4, {Cell{0, 0, 1}});
  farmtest::floorTile(30, {Cell{0, 0, 1}});
  farmtest::floorTile(31, {Cell{0, 0, 1}});
  farmtest::construction(32, {Cell{0, 0, 1}});
  farmtest::stable(50, 0, 0, {{32, {0, 0}}}, {{31, {15, 15}}});
  farmtest::fence(40, 2, 30, 30, {Cell{0, 0, 1}});
  farmtest::equipment(5, "POLETKO-M", {Cell{0, 0, 1}});
  farmtest::equipment(8, "NAWOZ");
  farmtest::collectable(2);
  farmtest::collectable(4);
  farmtest::collectable(6);
  farmtest::toy(7, "pilka");
  farmtest::toy(12, "klasy");
  farmtest::food(12);
  farmtest::food(14);
  f.szerokosc = 35;
  f.wysokosc = 35;
  for (int y = 1; y <= 35; ++y)
    for (int x = 1; x <= 35; ++x) f.trawa[x][y] = (x + y) % 3;
  f.ox = 2;
  f.osx = -40;
  f.osy = 200;
  f.dodajRosline(10, 100, 200, 0);
  f.dodajRosline(10, 400, 200, 2);
  f.dodajDekor(20, 340, 560);
  f.dodajPlame(13, 245, 380);
  f.dodajChodnik(4, 150, 300);
  f.dodajChodnik(4, 165, 300);
  f.dodajPodloge(30, 600, 90);
  f.dodajStajnie(50, 900, 900);
  f.dodajPlotek(40, 2, 300, 310);
  f.dodajPilke(7, 523, 100, 0);
  f.dodajKlasy(12, 700, 450);
  auto l = std::make_shared<TWyrzutnia>();
  l->ilosc = 3;
  l->x = 1000;
  l->y = 640;
  l->gdzie = "FARMA";
  f.wyrzutnie.push_back(l);
  auto field = f.dodajSpecjalne(5, 300, 450);
  field->woda = 57;
  field->podlany = 1;
  f.dodajSpecjalne(8, 1200, 1200)->nawoz = 0;
  f.dodajSamorodne(4, 855, 465, 150);
  f.czasPojawienia = 564040;
  park->mapa[1]->dodajSamorodne(2, 30, 45, 500);
  f.dodajChodowlany(6, 345, 210, field, 4320);
  auto a = std::make_shared<TArt>();
  a->id = 12;
  a->liczba = 3;
  f.listaKupionejZywnosci.push_back(a);
  for (int t : {4, 4, 1}) f.trofeaFarmy.push_back(TTrofeum::getById(t));
}

class SaveFarmTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    saveSteps().zapiszFarme = zapiszFarme;
    saveSteps().wczytajWymiaryFarmy = wczytajWymiaryFarmy;
    saveSteps().wczytajFarme = wczytajFarme;
    park = std::make_shared<TPark>();
    for (int m = 0; m < TPark::kLiczbaMap; ++m) {
      auto map = std::make_shared<TMapaParku>();
      map->szerokosc = 10;
      map->wysokosc = 10;
      map->sprawdzVA();
      park->mapa.push_back(map);
    }
    listaTrofeow.clear();
    for (int id = 1; id <= 7; ++id) {
      auto t = std::make_shared<TTrofeum>();
      t->id = id;
      listaTrofeow.push_back(t);
    }
  }
  void TearDown() override {
    farmtest::clearRecords();
    listaZbieractwa.clear();
    listaTrofeow.clear();
    ProfileTest::TearDown();
  }

  // The clock at game minute m (m >= 0).
  void setMinute(int m) {
    WorldTime->year = m / 518400;
    m %= 518400;
    WorldTime->month = m / 43200;
    m %= 43200;
    WorldTime->day = m / 1440;
    m %= 1440;
    WorldTime->g = m / 60;
    WorldTime->m = m % 60;
  }

  // The whole file of a full save of the game as it stands.
  std::string save() {
    TProfile p;
    p.fileName = "Ann.prof";
    p.miejsceStartu = "FARMA";
    EXPECT_EQ(p.SaveProfile("pelny", ""), 0);
    return testutil::readFile(saveFile("Ann.prof"));
  }
  // Loads the file saved last.
  void load() {
    TProfile p;
    p.fileName = "Ann.prof";
    printed.clear();
    p.LoadProfile(0, 0, 0);
  }
  // Loads a full save whose farm group holds `farm` (keys and groups in file syntax).
  void loadFarm(const std::string& farm) {
    loadText("Profile{\nrodzaj=\"pelny\"\nFarma{\n" + farm + "}\n}\n");
  }
  void loadText(const std::string& text) {
    testutil::writeFile(saveFile("Ann.prof"), text);
    load();
  }
  // The save's "Farma" group, its braces included.
  static std::string farmGroup(const std::string& text) {
    const auto from = text.find("\tFarma{\n");
    const auto to = text.find("\n\t}\n", from);
    if (from == std::string::npos || to == std::string::npos) return {};
    return text.substr(from, to + 4 - from);
  }
  // Lines of the farm block's reader: "<file>: Profile::Farma..." without the file's name;
  // a missing key's line as "Profile::...::<key> does not exist".
  std::vector<std::string> problems() const {
    std::vector<std::string> out;
    const std::string head = saveFile("Ann.prof") + ": Profile::";
    const std::string missing = " does not exist in " + saveFile("Ann.prof");
    for (const auto& l : printed)
      if (l.rfind(head, 0) == 0)
        out.push_back(l.substr(head.size() - 9));
      else if (l.rfind("The key Profile::", 0) == 0 && l.size() > missing.size() &&
               l.compare(l.size() - missing.size(), missing.size(), missing) == 0)
        out.push_back(l.substr(8, l.size() - 8 - missing.size()) + " does not exist");
    return out;
  }
};

}  // namespace profiletest
