// Saved games of the world around the farm, without a window: the profile fixture with the
// world's globals made fresh (paper, quests, wedding party, rain, park, weddings), the
// game's own header and world steps, and a cast of ponies that a test step puts back on
// every load in place of the pony block.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "farm/effects/rakieta.h"
#include "farm/stawiacz.h"
#include "park/park.h"
#include "park/wesele.h"
#include "profile_fixture.h"
#include "profiles/profile.h"
#include "world/deszcz.h"
#include "world/gazeta.h"
#include "world/questy.h"
#include "world/slub.h"

namespace profiletest {

// The party's map loads are recorded, not read.
class MapWesele : public TWesele {
 public:
  int loadmap(const std::string& path) override {
    maps.push_back(path);
    return TWesele::loadmap(path);
  }
  std::vector<std::string> maps;
};

class WorldSaveTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    gazeta = std::make_shared<TGazeta>();
    questyD = std::make_shared<TWyswietlaczQuestowD>();
    party = std::make_shared<MapWesele>();
    wesele = party;
    Deszcz = std::make_shared<TDeszcz>();
    park = std::make_shared<TPark>();
    listaSlubow.clear();
    listaQuestowD.clear();
    // A running game has a date, two items and four offers in its paper.
    WorldTime->ustawDate(1, 1, 1, 8, 0);
    gazeta->listaInformacji = {std::make_shared<TNews>(), std::make_shared<TNews>()};
    for (int i = 0; i < 4; ++i) gazeta->listaOfertPracy.push_back(std::make_shared<TOferta>());
    SaveSteps st = defaultSaveSteps();
    st.setup3d = nullptr;
    st.tickLoadScreen = nullptr;
    st.zapiszKucyki = nullptr;
    st.zapiszFarme = nullptr;
    st.wczytajWymiaryFarmy = nullptr;
    st.wczytajFarme = nullptr;
    st.wczytajKucScenario = nullptr;
    st.wczytajRelacje = nullptr;
    st.wczytajKucyki = [this](LoadState&) {
      for (const auto& k : cast) listaKucykow.push_back(k);
    };
    base = st;
    saveSteps() = st;
  }

  void TearDown() override {
    listaSlubow.clear();
    listaQuestowD.clear();
    gazeta.reset();
    questyD.reset();
    party.reset();
    wesele.reset();
    // The party's map puts its launchers on the rockets' list.
    TRakieta::listaWyrzutni.clear();
    Deszcz.reset();
    listaKropli.clear();
    listaRozpryskow.clear();
    stawiacz.reset();
    if (WorldTime) {
      WorldTime->kucScenario.reset();
      for (auto& d : WorldTime->dzien)
        if (d) {
          d->kuc1.reset();
          d->kuc2.reset();
        }
    }
    cast.clear();
    ProfileTest::TearDown();
  }

  // A pony of the game that comes back with every load (at the same place, so with the
  // same id).
  std::shared_ptr<TKucyk> castPony(const std::string& name, float x, int obcy = 0) {
    auto k = pony(name, obcy);
    k->x = x;
    cast.push_back(k);
    return k;
  }

  // Only the named steps of the frame run.
  using Writer = SaveSteps::Write SaveSteps::*;
  void only(std::initializer_list<Writer> writers) {
    SaveSteps st = base;
    for (Writer w :
         {&SaveSteps::zapiszNaglowek, &SaveSteps::zapiszQuestyD, &SaveSteps::zapiszWesele,
          &SaveSteps::zapiszKucyki, &SaveSteps::zapiszFarme, &SaveSteps::zapiszChmury,
          &SaveSteps::zapiszGazete, &SaveSteps::zapiszKalendarz, &SaveSteps::zapiszSluby}) {
      bool keep = false;
      for (Writer k : writers) keep = keep || k == w;
      if (!keep) st.*w = nullptr;
    }
    saveSteps() = st;
  }

  // A full save of the profile "Ann" at the place; the file's text.
  std::string save(const std::string& place = "FARMA") {
    profile.fileName = "Ann.prof";
    profile.miejsceStartu = place;
    EXPECT_EQ(profile.SaveProfile("pelny", ""), 0);
    return testutil::readFile(saveFile("Ann.prof"));
  }
  // Loads the text as Ann's save; the place.
  std::string load(const std::string& text) {
    testutil::writeFile(saveFile("Ann.prof"), text);
    profile.fileName = "Ann.prof";
    printed.clear();
    return profile.LoadProfile(0, 0, 0);
  }
  // Lines printed about the save's values (the reader's problem lines and missing keys),
  // those naming `about` when it is given.
  std::vector<std::string> problems(const std::string& about = "") const {
    const std::string file = saveFile("Ann.prof");
    const std::string missing = " does not exist in " + file;
    std::vector<std::string> out;
    for (const auto& l : printed) {
      const bool missingKey = l.rfind("The key ", 0) == 0 && l.size() > missing.size() &&
                              l.compare(l.size() - missing.size(), missing.size(), missing) == 0;
      if ((l.rfind(file + ": ", 0) == 0 || missingKey) && l.find(about) != std::string::npos)
        out.push_back(l);
    }
    return out;
  }
  int problemLines(const std::string& about = "") const {
    return static_cast<int>(problems(about).size());
  }
  // No problem line at all (the lines shown when there are).
  void expectNoProblems() const { EXPECT_EQ(problems(), std::vector<std::string>{}); }

  // The fixture's steps: the game's own but for the ponies and the farm.
  SaveSteps base;
  TProfile profile;
  std::shared_ptr<MapWesele> party;
  std::vector<std::shared_ptr<TKucyk>> cast;
};

}  // namespace profiletest
