// The shipped scenarios: each loads on the shipped catalogues without a missing key or a
// skipped entry, and holds what the game and its tutorial count on.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>

#include "economy/artykuly.h"
#include "economy/katalog.h"
#include "economy/obiekt.h"
#include "economy/sklep.h"
#include "economy/stajnia.h"
#include "economy/zakupy.h"
#include "farm/catalogues/catalogue_lists.h"
#include "farm/farma.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/wallet/kasa.h"
#include "platform/image.h"
#include "ponies/kucyk.h"
#include "town/znajomosc.h"
#include "world/kariera.h"
#include "world/world_time.h"

namespace {

class ShippedScenarios : public ::testing::Test {
 protected:
  void SetUp() override {
    game = std::make_unique<InGameFolder>(GAME_BUILD_DIR);
    ASSERT_TRUE(game->entered);
    clock_ = WorldTime;
    cash_ = KasaGracza;
    WorldTime = std::make_shared<TWorldTime>();
    KasaGracza = std::make_shared<TKasa>();
    testing::internal::CaptureStdout();
    ASSERT_EQ(farma->reloadElements(), 0);
    std::string unit;
    readArticles("dane/lang/eng/artykuly.tsc", unit);
    testing::internal::GetCapturedStdout();
  }
  void TearDown() override {
    wyczyscKucyki();
    listaZywnosci.clear();
    listaZabawek.clear();
    listaUpominkow.clear();
    listaRzeczyOsobistych.clear();
    WorldTime = clock_;
    KasaGracza = cash_;
    game.reset();
  }
  // Loads the scenario; the lines printed besides its path, the count and the look lines.
  std::vector<std::string> load(const std::string& name) {
    testing::internal::CaptureStdout();
    farma->loadScenario(name, nullptr);
    std::istringstream in(testing::internal::GetCapturedStdout());
    std::vector<std::string> other;
    for (std::string l; std::getline(in, l);)
      if (l != "dane/scenario/lang/eng/" + name && l.rfind("AKTYWNE OKULARY", 0) != 0 &&
          l.rfind("ile: ", 0) != 0 && l.rfind("ZMIENILEM na : ", 0) != 0 &&
          l != "Pony models are not loaded")
        other.push_back(l);
    return other;
  }
  int plantsOfType(const std::string& typ) const {
    int n = 0;
    for (const auto& o : farma->rosliny) n += TRoslina::getByID(o->id)->typ == typ;
    return n;
  }
  bool hasDecorAction(const std::string& akcja) const {
    for (const auto& o : farma->dekory)
      if (TDekor::getByID(o->id)->akcja == akcja) return true;
    return false;
  }
  std::set<int> ids(const TFarma::ObjList& list) const {
    std::set<int> s;
    for (const auto& o : list) s.insert(o->id);
    return s;
  }
  // Whether (x, y) lies in the first view of the farm.
  bool inStartView(int x, int y) const {
    const int vx = farma->ox * 128 + farma->osx, vy = farma->oy * 128 + farma->osy;
    return x >= vx && x < vx + 800 && y >= vy && y < vy + 600;
  }
  // Whether every picture of the placed equipment lies wholly in the first view.
  bool wholeInStartView(const TObiekt& o) const {
    const auto rec = TSpecjalny::getById(o.id);
    if (!rec) return false;
    const int vx = farma->ox * 128 + farma->osx, vy = farma->oy * 128 + farma->osy;
    for (const auto& part : rec->dekory) {
      const auto img = TObrazek::getImgByID(listaScenerii, part->id);
      if (!img) return false;
      const int left = o.x + part->x - rec->hx - int(img->handleX());
      const int top = o.y + part->y - rec->hy - int(img->handleY());
      if (left < vx || top < vy || left + img->width() > vx + 800 ||
          top + img->height() > vy + 600)
        return false;
    }
    return true;
  }
  std::vector<std::shared_ptr<TKucyk>> ponies(int obcy) const {
    std::vector<std::shared_ptr<TKucyk>> v;
    for (const auto& k : listaKucykow)
      if ((k->obcy != 0) == (obcy != 0)) v.push_back(k);
    return v;
  }
  // A stable with a trough and at least one bed among its pieces.
  bool stableWithTroughAndBeds() const {
    bool trough = false, bed = false;
    for (const auto& o : farma->konstrukcje)
      trough = trough || (o->wskaznik && TKonstrukcja::getByID(o->id)->typ == "KORYTO");
    for (const auto& o : farma->podlogi) {
      auto rec = TObrazek::getObiektByID(listaPodlog, o->id);
      bed = bed || (o->wskaznik && rec->typ.rfind("leze", 0) == 0);
    }
    return trough && bed;
  }
  void looksWorthVisiting() {
    EXPECT_EQ(WorldTime->day, 1);
    EXPECT_EQ(WorldTime->month, 1);
    EXPECT_EQ(WorldTime->year, 1);
    EXPECT_EQ(WorldTime->g, 8);
    EXPECT_EQ(WorldTime->m, 0);
    EXPECT_TRUE(ids(farma->plamy).count(13)) << "a pond";
    EXPECT_TRUE(ids(farma->plamy).count(6)) << "gravel paths";
    EXPECT_FALSE(farma->plotki.empty());
    EXPECT_GE(plantsOfType("drzewo"), 2);
    EXPECT_GE(plantsOfType("kwiat"), 2);
    EXPECT_TRUE(hasDecorAction("lampa"));
  }

  std::unique_ptr<InGameFolder> game;

 private:
  std::shared_ptr<TWorldTime> clock_;
  std::shared_ptr<TKasa> cash_;
};

TEST_F(ShippedScenarios, OnYourOwn) {
  EXPECT_EQ(load("singielka.tsc"), std::vector<std::string>{});
  looksWorthVisiting();
  const auto own = ponies(0);
  ASSERT_EQ(own.size(), 1u);
  EXPECT_EQ(own[0]->plec, "K");
  EXPECT_EQ(own[0]->lokalizacja, "FARMA");
  ASSERT_GE(ponies(1).size(), 2u);
  for (const auto& k : ponies(1)) EXPECT_EQ(k->lokalizacja, "NIGDZIE");
  int stones = 0;
  for (const auto& o : farma->rosliny) stones += o->id >= 17 && o->id <= 26;
  EXPECT_GE(stones, 11);
  EXPECT_GE(plantsOfType("JABLONKA"), 2);
  EXPECT_FALSE(farma->listaKupionejZywnosci.empty());
  // The shower, the wide water tap and the storage stand whole in the first view.
  ASSERT_EQ(farma->specjale.size(), 3u);
  for (const auto& o : farma->specjale) EXPECT_TRUE(wholeInStartView(*o)) << "equipment " << o->id;
}

TEST_F(ShippedScenarios, ThePasture) {
  EXPECT_EQ(load("pastwisko.tsc"), std::vector<std::string>{});
  looksWorthVisiting();
  EXPECT_EQ(WorldTime->warunek, 2);
  EXPECT_EQ(WorldTime->wartosc, 100000);
  EXPECT_EQ(WorldTime->takNie, 0);
  EXPECT_EQ(ponies(0).size(), 2u);
  // A visitor on the farm and a stranger at home on each of the first two neighbour farms;
  // the first pony knows all three, and they know her, at level 6.
  const auto strangers = ponies(1);
  ASSERT_EQ(strangers.size(), 3u);
  const auto first = ponies(0).front();
  for (const auto& k : ponies(0)) EXPECT_EQ(k->lokalizacja, "FARMA");
  EXPECT_EQ(strangers[0]->lokalizacja, "FARMA");
  EXPECT_NEAR(std::hypot(strangers[0]->x - first->x, strangers[0]->z - first->z), 150, 1);
  for (int n = 1; n <= 2; ++n) {
    EXPECT_EQ(strangers[n]->lokalizacja, "NIGDZIE") << n;
    EXPECT_EQ(strangers[n]->numerFarmy, n) << n;
  }
  for (const auto& k : strangers) {
    const auto mine = TZnajomosc::getByKucyk(*first, k.get());
    const auto theirs = TZnajomosc::getByKucyk(*k, first.get());
    ASSERT_TRUE(mine && theirs) << k->imie;
    EXPECT_EQ(mine->stan, 6) << k->imie;
    EXPECT_EQ(theirs->stan, 6) << k->imie;
  }
  ASSERT_FALSE(farma->stajnie.empty());
  EXPECT_TRUE(inStartView(farma->stajnie.front()->x, farma->stajnie.front()->y));
  EXPECT_TRUE(stableWithTroughAndBeds());
  std::set<int> shown;
  for (const auto& o : farma->specjale)
    if (inStartView(o->x, o->y)) shown.insert(o->id);
  for (int id : {1, 2, 3, 4, 5, 10}) EXPECT_TRUE(shown.count(id)) << "equipment " << id;
  bool orchard = false;
  for (const auto& o : farma->rosliny)
    orchard = orchard || (TRoslina::getByID(o->id)->typ == "JABLONKA" && inStartView(o->x, o->y));
  EXPECT_TRUE(orchard);
  // The layout has no balls, and the file holds none that no reader reads.
  auto file = CreateTSCFile();
  LoadTSCFile(file, "dane/scenario/lang/eng/pastwisko.tsc");
  EXPECT_TRUE(GetTSCKeyList(file, "Farma::Pilki").empty());
  EXPECT_TRUE(farma->pilki.empty());
}

// A new game's paper offers the first pony's own step of its career first, so each scenario's
// first pony of the player's holds a job that some offer of the career file carries.
TEST_F(ShippedScenarios, EachFirstPonyHoldsAJobThatAnOfferCarries) {
  const auto jobs = listaZawodow;
  const auto offers = listaZakladow;
  const auto offerFile = TOferta::file;
  testing::internal::CaptureStdout();
  TZawod::load();
  TOferta::loadAll();
  testing::internal::GetCapturedStdout();
  for (const char* name : {"pastwisko.tsc", "singielka.tsc", "tutorialscenario.tsc"}) {
    SCOPED_TRACE(name);
    wyczyscKucyki();
    load(name);
    ASSERT_FALSE(ponies(0).empty());
    const auto first = ponies(0).front();
    ASSERT_TRUE(first->zawod) << first->imie << " has no job";
    bool carried = false;
    for (const auto& o : listaZakladow)
      carried = carried || (o->galaz == first->zawod->nrDrzewa && o->stopien == first->zawod->stopien);
    EXPECT_TRUE(carried) << first->imie;
    EXPECT_EQ(first->pracuje, 0) << first->imie << " starts out of work";
  }
  listaZawodow = jobs;
  listaZakladow = offers;
  TOferta::file = offerFile;
}

TEST_F(ShippedScenarios, TheTutorialFarm) {
  EXPECT_EQ(load("tutorialscenario.tsc"), std::vector<std::string>{});
  looksWorthVisiting();
  EXPECT_EQ(WorldTime->warunek, 4);
  // Lessons 0 and 1 buy food, decoration 2 and equipment 1, 5, 10 and 4.
  int lessons = TDekor::getPriceByID(listaDekorow, 2) + 30;
  for (int id : {1, 5, 10, 4}) lessons += TSpecjalny::getById(id)->cena;
  EXPECT_GE(KasaGracza->cash, lessons);
  // The lessons walk the pony past x 1700 to 2000 and drop a find at (1000, 450).
  EXPECT_GT(farma->szerokosc * 128, 2100);
  EXPECT_GT(farma->wysokosc * 128, 500);
  EXPECT_EQ(farma->VA[1000 / 15][450 / 15], 0);
  // The walk's goal area is open ground, and the find it drops is in the catalogue.
  for (int x = 1716 / 15 + 1; x < 1984 / 15; ++x)
    for (int y = 216 / 15 + 1; y < 434 / 15; ++y) ASSERT_EQ(farma->VA[x][y], 0) << x << "," << y;
  EXPECT_TRUE(TPrzedmiotZbierania::getByID(listaZbieractwa, 4));
  // While the shop is not built, the trough's food comes from the storage.
  ASSERT_EQ(farma->listaKupionejZywnosci.size(), 1u);
  EXPECT_EQ(farma->listaKupionejZywnosci.front()->id, 1);
  EXPECT_EQ(farma->listaKupionejZywnosci.front()->liczba, 3);
  EXPECT_TRUE(stableWithTroughAndBeds());
  ASSERT_GE(listaKucykow.size(), 2u);
  EXPECT_EQ(listaKucykow.front()->obcy, 0);
  EXPECT_EQ(listaKucykow.front()->lokalizacja, "FARMA");
  for (int id : {1, 4, 5, 10}) EXPECT_FALSE(ids(farma->specjale).count(id)) << id;
  // The lessons build in the open yard at the top left.
  for (int x = 60 / 15; x <= 520 / 15; ++x)
    for (int y = 60 / 15; y <= 230 / 15; ++y) ASSERT_EQ(farma->VA[x][y], 0) << x << "," << y;
}

}  // namespace
