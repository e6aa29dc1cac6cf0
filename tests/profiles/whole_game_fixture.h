// A whole game saved and loaded through every block of the frame, without a window: the
// farm fixture's park and records, the world's globals, small catalogues for the ponies'
// jobs, belongings, shows and food, ponies made without meshes, and the language's texts
// for the player's messages. `richGame` fills it with something of everything.
#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "economy/artykuly.h"
#include "farm/chmura.h"
#include "foundation/text/teksty.h"
#include "ponies/kucyk_manager.h"
#include "save_farm_fixture.h"
#include "support/temp_dir.h"
#include "town/teatr.h"
#include "town/znajomosc.h"
#include "world/kariera.h"
#include "world_save_fixture.h"

namespace profiletest {

class NoMeshManager : public TKucykManager {
 public:
  int init3d(const std::shared_ptr<TKucyk>&, float) override { return 0; }
};

class WholeGameTest : public SaveFarmTest {
 protected:
  void SetUp() override {
    SaveFarmTest::SetUp();
    SaveSteps st = defaultSaveSteps();
    st.setup3d = nullptr;
    st.tickLoadScreen = nullptr;
    saveSteps() = st;
    oldManager = kucykManager;
    kucykManager = std::make_shared<NoMeshManager>();
    oldTexts = Teksty;
    Teksty = CreateTSCFile();
    Teksty->loadFromText(
        testutil::readFile(std::string(TEST_SOURCE_DIR) + "/../data/dane/lang/eng/teksty.tsc"));
    gazeta = std::make_shared<TGazeta>();
    questyD = std::make_shared<TWyswietlaczQuestowD>();
    party = std::make_shared<MapWesele>();
    wesele = party;
    Deszcz = std::make_shared<TDeszcz>();
    listaSlubow.clear();
    listaQuestowD.clear();
    job = std::make_shared<TZawod>();
    job->id = 7;
    listaZawodow.push_back(job);
    auto personal = std::make_shared<TOsobisty>();
    personal->id = 3;
    personal->typP = "SZCZOTKA";
    listaRzeczyOsobistych.push_back(personal);
    brush = personal;
    auto present = std::make_shared<TUpominek>();
    present->id = 12;
    present->typP = "UPOMINEK_K";
    listaUpominkow.push_back(present);
    gift = present;
    play = std::make_shared<TSpektakl>();
    play->id = 5;
    play->UID = "2-5";
    sztukiTeatralne.push_back(play);
  }

  void TearDown() override {
    listaSlubow.clear();
    listaQuestowD.clear();
    gazeta.reset();
    questyD.reset();
    party.reset();
    wesele.reset();
    Deszcz.reset();
    listaKropli.clear();
    listaRozpryskow.clear();
    if (WorldTime) {
      WorldTime->kucScenario.reset();
      for (auto& d : WorldTime->dzien)
        if (d) {
          d->kuc1.reset();
          d->kuc2.reset();
        }
    }
    listaZawodow.clear();
    listaRzeczyOsobistych.clear();
    listaUpominkow.clear();
    sztukiTeatralne.clear();
    Teksty = oldTexts;
    kucykManager = oldManager;
    SaveFarmTest::TearDown();
  }

  std::shared_ptr<TKucyk> addPony(const std::string& name, int obcy, float x, float z,
                                  const std::string& place) {
    auto k = pony(name, obcy);
    k->x = x;
    k->z = z;
    k->lokalizacja = place;
    k->wiek = 30;
    k->numerFarmy = obcy ? 3 : -1;
    return k;
  }

  static std::shared_ptr<TObjectSprzedazy> foodOf(int id) {
    return TObjectSprzedazy::getById(listaZywnosci, id);
  }

  // A game saved at a wedding party of a race scenario, in debt: a farm of everything, six
  // plants and five fences, five ponies who all know each other (one at work with a job,
  // belongings, trophies, a seen show and a meal with an empty place in its queue; the
  // couple and a stranger at the party; the scenario's foal), today's wedding and a
  // contest in the calendar, a wedding planned with its guests, clouds over the farm and
  // the park, a paper and a quest due.
  void richGame() {
    TFarma& f = *farma;
    normalFarm(f);
    for (int i = 0; i < 4; ++i) f.dodajRosline(10, 1500 + 120 * i, 1500, i % 3);
    for (int i = 0; i < 4; ++i) f.dodajPlotek(40, 2, 1500 + 90 * i, 2500);
    KasaGracza->cash = -250;
    WorldTime->ustawDate(6, 3, 1, 18, 30);
    WorldTime->licznikTygodnia = 5;

    ola = addPony("Ola", 0, 100, 200, "PRACA");
    ula = addPony("Ula", 0, 150, 200, "WESELE");
    ela = addPony("Ela", 0, 200, 200, "WESELE");
    bo = addPony("Bo", 1, 250, 200, "WESELE");
    foal = addPony("Iskra", 0, 300, 220, "FARMA");
    foal->wiek = 2;
    ola->zawod = job;
    ola->pracuje = 1;
    ola->czasPracy = 480;
    for (const auto& [article, wear] :
         std::vector<std::pair<std::shared_ptr<TObjectSprzedazy>, float>>{{brush, 57.0f},
                                                                         {gift, 100.0f}}) {
      auto item = std::make_shared<TPrzedmiotKuca>();
      item->wskaznik = article;
      item->stan = wear;
      ola->listaRzeczy.push_back(item);
    }
    ola->trofeaKucyka = {TTrofeum::getById(1), TTrofeum::getById(2)};
    ola->listaSpektakli = {play, nullptr};
    ola->listaJedzenia = {foodOf(12), nullptr, foodOf(14)};
    ola->dJedzenie = foodOf(12);
    ula->oswiadczyny = ela;
    ela->oswiadczyny = ula;
    for (const auto& a : listaKucykow)
      for (const auto& b : listaKucykow)
        if (a != b) {
          auto z = std::make_shared<TZnajomosc>();
          z->kucyk = b;
          z->stan = 6;
          a->listaZnajomych.push_back(z);
        }

    WorldTime->warunek = 3;
    WorldTime->wartosc = 2;
    WorldTime->takNie = 0;
    WorldTime->dodWarunek = 1;
    WorldTime->kucScenario = foal;
    WorldTime->startowyDzienMiesiaca = 2;
    TDzien& today = *WorldTime->dzien[5];
    today.rodzajKonkursu = 3;
    today.godzinaK = 16;
    today.kuc1 = ula;
    today.kuc2 = ela;
    TDzien& race = *WorldTime->dzien[12];
    race.rodzajKonkursu = 2;
    race.godzinaK = 10;
    race.nagroda = {300, 150, 75};

    auto w = std::make_shared<TSlub>();
    w->kuc1 = ola;
    w->kuc2 = bo;
    w->listaZaproszonych = {foal, ula};
    w->miejsce = 1;
    w->jedzenie = 2;
    w->muza = 3;
    w->dataSlubu = TData{};
    w->dataSlubu.day = 20;
    w->dataSlubu.month = 3;
    w->dataSlubu.year = 1;
    listaSlubow = {w};
    party->wybraneJedzenie = 1;
    party->wybranaMuzyka = 3;
    party->wybraneMiejsce = 2;
    party->akcja = "GRAMY";
    party->mlodyKucyk1 = ula;
    party->mlodyKucyk2 = ela;

    auto cloud = [](float x, int picture) {
      auto c = std::make_shared<TChmura>();
      c->speed = 0.5f;
      c->x = x;
      c->y = 40;
      c->nrImg = picture;
      c->stan = 2;
      c->lifeTime = 9000;
      c->a = 0.5f;
      return c;
    };
    f.listaChmur = {cloud(100, 1), cloud(600, 3)};
    park->listaChmur = {cloud(50, 2)};
    gazeta->listaInformacji = {std::make_shared<TNews>(), std::make_shared<TNews>()};
    gazeta->listaInformacji.front()->tytul = "Wedding today";
    for (int i = 0; i < 4; ++i) {
      auto o = std::make_shared<TOferta>();
      o->galaz = 1 + i % 2;
      o->stopien = 1;
      o->id = 10 + i;
      gazeta->listaOfertPracy.push_back(o);
    }
    gazeta->czyChmurka = 1;
    gazeta->godzinaChmur = 20;
    gazeta->czasChmur = 60;
    gazeta->gestoscChmur = 2;
    auto q = std::make_shared<TQuestDecyzyjny>();
    q->typ = 2;
    listaQuestowD.push_back(q);
    questyD->nastepny = 9000;
    questyD->listaZdazen = {q};
  }

  // A full save of the profile Ann at the place; the file's text.
  std::string saveGame(const std::string& place = "WESELE") {
    record.name = "Ann";
    record.fileName = "Ann.prof";
    record.miejsceStartu = place;
    EXPECT_EQ(record.SaveProfile("pelny", ""), 0);
    return testutil::readFile(saveFile("Ann.prof"));
  }
  // Loads these bytes as Ann's save; `record` tells what the load found.
  void loadGame(const std::string& bytes) {
    testutil::writeFile(saveFile("Ann.prof"), bytes);
    record.name = "Ann";
    record.fileName = "Ann.prof";
    printed.clear();
    record.LoadProfile(0, 0, 0);
  }
  // The kept copies of Ann's save, oldest first.
  std::vector<std::string> copies() const {
    std::vector<std::string> out;
    for (const auto& file : plat::listFiles(myDocsFolder + "/profiles"))
      if (file.rfind("Ann.prof.bad", 0) == 0) out.push_back(file);
    std::sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) {
      return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    return out;
  }
  void dropCopies() const {
    for (const auto& file : copies()) plat::deleteFile(saveFile(file));
  }
  // The lines the load printed about the file's values.
  std::vector<std::string> fileLines() const {
    const std::string file = saveFile("Ann.prof");
    std::vector<std::string> out;
    for (const auto& l : printed)
      if (l.rfind(file + ": ", 0) == 0 ||
          (l.rfind("The key ", 0) == 0 && l.find(" does not exist in " + file) != std::string::npos))
        out.push_back(l);
    return out;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& k : listaKucykow) out.push_back(k->imie);
    return out;
  }

  TProfile record;
  std::shared_ptr<MapWesele> party;
  std::shared_ptr<TZawod> job;
  std::shared_ptr<TObjectSprzedazy> brush, gift;
  std::shared_ptr<TSpektakl> play;
  std::shared_ptr<TKucyk> ola, ula, ela, bo, foal;
  std::shared_ptr<TKucykManager> oldManager;
  TSCFilePtr oldTexts;
};

}  // namespace profiletest
