// Saved games with the farm block real and every other block recording: a park of three
// maps, small catalogue records, a clock set to a game minute, and helpers that save the
// profile or load a hand-written farm group.
#pragma once
#include <string>

#include "contests/trofea.h"
#include "economy/katalog.h"
#include "farm/farm_records.h"
#include "profile_fixture.h"
#include "profiles/profile.h"
#include "support/temp_dir.h"

namespace profiletest {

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
