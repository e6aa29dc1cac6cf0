// Collecting: arrival, the storage test, taking an item and harvesting a plot.
#include <gtest/gtest.h>

#include <climits>

#include "economy/artykuly.h"
#include "economy/katalog.h"
#include "economy/obiekt.h"
#include "economy/stajnia.h"
#include "economy/zakupy.h"
#include "farm/efekty.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/wallet/kasa.h"
#include "frame_fixture.h"
#include "park/park.h"

namespace {

// The first set are item numbers, which a TObiekt carries and a TPrzedmiotZbierania record
// describes; the second are food numbers, under which the storage counts. An apple lying on the
// farm is 2, but once stored it is counted under 40.
constexpr int kCoin = 1, kApple = 2, kCarrot = 3, kPlot = 6;
constexpr int kAppleFood = 40, kCarrotFood = 41;

// Builds the global lists that collecting looks things up in, over the frame fixture's farm and
// clock. These lists outlive a test, so TearDown empties them again.
class CollectTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    KasaGracza = std::make_shared<TKasa>();
    // A coin has no food number; its type KASA sends it to the wallet, where ZYWNOSC sends an item
    // to the storage.
    addRecord(kCoin, "KASA", 0);
    addRecord(kApple, "ZYWNOSC", kAppleFood);
    addRecord(kCarrot, "ZYWNOSC", kCarrotFood);
    for (int id : {kAppleFood, kCarrotFood}) {
      auto food = std::make_shared<TZywnosc>();
      food->id = id;
      listaZywnosci.push_back(food);
    }
    auto plot = std::make_shared<TSpecjalny>();
    plot->id = kPlot;
    // The offset from the plot's corner to its centre. A plot at 500, 400 therefore has its centre
    // at 530, 440, which is where its harvest flights start.
    plot->cx = 30;
    plot->cy = 40;
    listaSpecjalnych.push_back(plot);
    // The limit counts units over the whole storage: with 9 held one more fits, with 10 none does.
    farma->pojemnosc = 10;
    // Each text is its own key in angle brackets, so a test can tell which message was shown
    // whatever the game's language.
    Teksty = CreateTSCFile();
    for (const char* key : {"maloMiejsca", "maloMTytul", "maloMiejsca1", "zapelniony"})
      SetTSCStringKey(Teksty, "Teksty::hodowla", key, std::string("<") + key + ">", 0, 0);
    saved = farmwin::popUp;
    // Counts pop-ups in place of showing them. The lambda holds this fixture's address, so
    // TearDown must put the saved function back before the fixture goes.
    farmwin::popUp = [this](const std::string& text, const std::string& title) {
      ++messages;
      shown = title + " " + text;
    };
  }
  void TearDown() override {
    farmwin::popUp = saved;
    Teksty.reset();
    listaZbieractwa.clear();
    listaZywnosci.clear();
    listaSpecjalnych.clear();
    listaZebranych.clear();
    KasaGracza.reset();
    park.reset();
    FrameTest::TearDown();
  }
  static void addRecord(int id, const char* typ, int food) {
    auto rec = std::make_shared<TPrzedmiotZbierania>();
    rec->id = id;
    rec->typPrzedmiotu = typ;
    rec->nrPrzedmiotu = food;
    listaZbieractwa.push_back(rec);
  }
  // Storage holding n units of apples.
  void storage(int n) {
    // Replaces the whole stock, so n is also the total. With n = 0 an apple entry of zero units
    // still exists.
    farma->listaKupionejZywnosci.clear();
    auto art = std::make_shared<TArt>();
    art->id = kAppleFood;
    art->liczba = n;
    farma->listaKupionejZywnosci.push_back(art);
  }
  std::shared_ptr<TObiekt> itemOnFarm(int id, int x = 300, int y = 200) {
    auto o = std::make_shared<TObiekt>(id, x, y);
    // Appended last, so back() of the list is the newest item.
    farma->listaKolektorow.push_back(o);
    return o;
  }
  int stored(int food) const {
    int n = 0;
    for (const auto& a : farma->listaKupionejZywnosci)
      if (a->id == food) n += a->liczba;
    return n;
  }
  // A crop of the plot due in `due` game minutes.
  std::shared_ptr<TObiekt> crop(const std::shared_ptr<TObiekt>& plot, int id, int due) {
    auto c = std::make_shared<TObiekt>(id, plot->x, plot->y);
    c->wskaznik = plot;
    // The due time is absolute: the clock's current minute count plus due. A harvest takes crops
    // due in 1440 minutes or less, and leaves one due in 1441.
    c->czas = float(WorldTime->liczbaMinut() + due);
    farma->listaChodowlanych.push_back(c);
    return c;
  }
  int messages = 0;
  // The last pop-up: its title, then its text.
  std::string shown;
  std::function<void(const std::string&, const std::string&)> saved;
};

// Both limits are strict, and each is tried on its two sides. The pony stands straight below the
// point, so off is the whole distance: for the plot, 330, 240 against 330, 269 passes and 330, 270
// does not.
TEST_F(CollectTest, ArrivalReachesAnItemUnderFiftyAndAPlotUnderThirtyPixels) {
  const struct {
    bool plot;
    int off;
    const char* next;
  } cases[] = {{false, 49, "obracaDoZbierania"},
               {false, 50, "noaction"},
               {true, 29, "obracaDoZbieraniaPoletka"},
               {true, 30, "noaction"}};
  for (const auto& c : cases) {
    auto k = pony();
    auto target = std::make_shared<TObiekt>(c.plot ? kPlot : kApple, 300, 200);
    k->dPrzedmiot = target;
    k->akcja2 = c.plot ? "idzieZbieracPoletko" : "idzieZbierac";
    // The point the pony must reach: the item itself, or the plot's centre.
    const int tx = 300 + (c.plot ? 30 : 0), ty = 200 + (c.plot ? 40 : 0);
    k->screenx = tx;
    k->screeny = ty + c.off;
    if (c.plot)
      k->AKCJA_2_idzieZbieracPoletko();
    else
      k->AKCJA_2_idzieZbierac();
    EXPECT_EQ(k->akcja2, c.next) << c.plot << " " << c.off;
    EXPECT_EQ(k->akcja, "noaction");
  }
}

TEST_F(CollectTest, NothingHappensBeforeTheWalkEnds) {
  auto k = pony();
  k->dPrzedmiot = itemOnFarm(kApple);
  k->akcja2 = "idzieZbierac";
  k->dX = 50;  // still on its way
  // Far outside the 50 pixels, so an arrival test made too early would drop the order to noaction
  // and show up here.
  k->screenx = 900;
  k->AKCJA_2_idzieZbierac();
  EXPECT_EQ(k->akcja2, "idzieZbierac");
}

TEST_F(CollectTest, FullStorageShowsTheMessageAndLeavesTheItem) {
  const struct {
    int held;
    const char* next;
    int messages;
  } cases[] = {{10, "noaction", 1}, {9, "zabiera", 0}};
  for (const auto& c : cases) {
    // Both cases share the fixture's counter and farm. The first case's item is still in the list
    // during the second, hence back() below.
    messages = 0;
    storage(c.held);
    auto k = pony();
    const auto item = itemOnFarm(kApple, 0, 0);
    k->dPrzedmiot = item;
    k->akcja2 = "obracaDoZbierania";
    // Turning takes a number of frames; the bound makes a turn that never ends fail the test
    // instead of hanging it.
    for (int i = 0; i < 400 && k->akcja2 == "obracaDoZbierania"; ++i) k->AKCJA_2_obracaDoZbierania();
    EXPECT_EQ(k->akcja2, c.next) << c.held;
    EXPECT_EQ(messages, c.messages) << c.held;
    if (c.messages) {
      EXPECT_EQ(shown, "<maloMTytul> <maloMiejsca>");
    }
    // The item stays even when there is room, because turning only leads to zabiera; zabierz is
    // what removes it.
    EXPECT_EQ(farma->listaKolektorow.back(), item);
  }
}

TEST_F(CollectTest, MoneyGoesToTheWalletFoodToStorage) {
  storage(3);
  auto k = pony();
  k->dPrzedmiot = itemOnFarm(kCoin);
  const int before = KasaGracza->cash;
  k->zabierz();
  // The coin's worth is not fixed by the test, so any gain from 5 to 50 passes.
  EXPECT_GE(KasaGracza->cash - before, 5);
  EXPECT_LE(KasaGracza->cash - before, 50);
  EXPECT_EQ(farma->iloscZywnosci(), 3);
  EXPECT_TRUE(farma->listaKolektorow.empty());
  EXPECT_FALSE(k->dPrzedmiot);

  // A food already stored adds to its entry; a new one gets an entry of its own.
  k->dPrzedmiot = itemOnFarm(kApple);
  k->zabierz();
  k->dPrzedmiot = itemOnFarm(kCarrot);
  k->zabierz();
  // The 3 units stored at the start plus this one; the coin added none.
  EXPECT_EQ(stored(kAppleFood), 4);
  EXPECT_EQ(stored(kCarrotFood), 1);
  EXPECT_EQ(farma->listaKupionejZywnosci.size(), 2u);
}

// Two ponies sent to one item: the second finds it gone and gets nothing.
TEST_F(CollectTest, AnItemIsTakenOnlyOnce) {
  storage(0);
  auto a = pony(), b = pony();
  // The test keeps its own pointers, so the object still exists when the second pony reaches for
  // it. Being gone means being off the farm's list.
  const auto coin = itemOnFarm(kCoin);
  const auto apple = itemOnFarm(kApple);
  a->dPrzedmiot = coin;
  b->dPrzedmiot = coin;
  a->zabierz();
  const int afterFirst = KasaGracza->cash;
  b->zabierz();
  EXPECT_EQ(KasaGracza->cash, afterFirst);
  // The second pony lets go of its target too, though it got nothing.
  EXPECT_FALSE(b->dPrzedmiot);

  a->dPrzedmiot = apple;
  b->dPrzedmiot = apple;
  a->zabierz();
  b->zabierz();
  EXPECT_EQ(stored(kAppleFood), 1);
}

TEST_F(CollectTest, OnlyTheSelectedPonyStartsTheFlight) {
  storage(0);
  auto a = pony(), b = pony();
  farma->kucyk = a;
  // These scroll the view by 138 pixels across, so the flight starts at 300 - 138 = 162 on the
  // screen.
  farma->ox = 1;
  farma->osx = 10;
  b->dPrzedmiot = itemOnFarm(kApple);
  b->zabierz();
  // The apple was taken, but by b while a is the selected pony, so nothing flies.
  EXPECT_TRUE(listaZebranych.empty());
  a->dPrzedmiot = itemOnFarm(kApple, 300, 200);
  a->zabierz();
  ASSERT_EQ(listaZebranych.size(), 1u);
  EXPECT_EQ(listaZebranych.front()->x, 300 - 138);
  EXPECT_EQ(listaZebranych.front()->y, 200);
  EXPECT_EQ(listaZebranych.front()->bx, 480);
  EXPECT_EQ(listaZebranych.front()->by, 530);
  farma->kucyk.reset();
}

TEST_F(CollectTest, FoodCollectedInTheParkFillsTheFarmStorage) {
  storage(0);
  park = std::make_shared<TPark>();
  park->mapa.push_back(std::make_shared<TMapaParku>());
  park->mapa.push_back(std::make_shared<TMapaParku>());
  auto item = std::make_shared<TObiekt>(kApple, 100, 100);
  park->mapa[1]->listaKolektorow.push_back(item);
  auto k = pony("PARK");
  // The pony's map number picks the list the item is taken from. Map 1 is used so that a lookup
  // fixed to the first map would fail.
  k->numerMiejsca = 1;
  k->dPrzedmiot = item;
  k->zabierz();
  EXPECT_EQ(stored(kAppleFood), 1);
  EXPECT_TRUE(park->mapa[1]->listaKolektorow.empty());
}

TEST_F(CollectTest, HarvestTakesWhatFitsWithFlightsAQuarterSecondApart) {
  storage(7);  // three free places
  auto k = pony();
  auto plot = std::make_shared<TObiekt>(kPlot, 500, 400);
  std::vector<std::shared_ptr<TObiekt>> ripeOnes;
  // Due in 1440 down to 1436 minutes, so all five are ripe, the first exactly on the limit.
  for (int i = 0; i < 5; ++i) ripeOnes.push_back(crop(plot, kCarrot, 1440 - i));
  const auto green = crop(plot, kCarrot, 1441);
  k->dPrzedmiot = plot;
  k->zabierzPoletko();
  EXPECT_EQ(messages, 1);
  EXPECT_EQ(shown, "<zapelniony> <maloMiejsca1>");
  EXPECT_EQ(stored(kCarrotFood), 3);
  ASSERT_EQ(listaZebranych.size(), 3u);
  int i = 1;
  for (const auto& f : listaZebranych) {
    // The delays count from one, not zero: now + 250, now + 500 and now + 750.
    EXPECT_EQ(f->opozn, now + 250 * i++);
    EXPECT_EQ(f->x, 530);
    EXPECT_EQ(f->y, 440);
  }
  // The last two ripe crops and the green one stay, in order.
  const std::list<std::shared_ptr<TObiekt>> left{ripeOnes[3], ripeOnes[4], green};
  EXPECT_EQ(farma->listaChodowlanych, left);
  // The plot remains the pony's target after the harvest, unlike a single item, which zabierz
  // releases.
  EXPECT_EQ(k->dPrzedmiot.as<TObiekt>(), plot);
}

// A stock saved at the int's end leaves no room: the harvest takes nothing, with the
// message, and the crops stay.
TEST_F(CollectTest, HarvestIntoAStoreSavedAtTheIntsEndTakesNothing) {
  // The free room, 10 - INT_MAX, is far below zero but still fits an int, whereas adding a single
  // unit to this stock would overflow.
  storage(INT_MAX);
  auto k = pony();
  auto plot = std::make_shared<TObiekt>(kPlot, 500, 400);
  crop(plot, kCarrot, 0);
  crop(plot, kCarrot, 0);
  k->dPrzedmiot = plot;
  k->zabierzPoletko();
  EXPECT_EQ(messages, 1);
  EXPECT_EQ(stored(kCarrotFood), 0);
  EXPECT_TRUE(listaZebranych.empty());
  EXPECT_EQ(farma->listaChodowlanych.size(), 2u);
}

TEST_F(CollectTest, PlotWithoutRipeCropsChangesNothing) {
  storage(0);
  auto k = pony();
  auto plot = std::make_shared<TObiekt>(kPlot, 500, 400);
  crop(plot, kCarrot, 2000);
  k->dPrzedmiot = plot;
  k->zabierzPoletko();
  // The message is for ripe crops that find no room; a harvest with nothing ripe is silent.
  EXPECT_EQ(messages, 0);
  EXPECT_EQ(farma->iloscZywnosci(), 0);
  EXPECT_EQ(farma->listaChodowlanych.size(), 1u);
}

TEST_F(CollectTest, TutorialStepsOfCollectingAndHarvesting) {
  storage(0);
  WorldTime->warunek = 4;
  WorldTime->lekcja = 0;
  WorldTime->krokTutoriala = 9;
  auto k = pony();
  k->dPrzedmiot = itemOnFarm(kApple);
  k->zabierz();
  // Taking an item at lesson 0, step 9 sets the tutorial's time 700 ahead of now.
  EXPECT_EQ(WorldTime->czasTutoriala, now + 700);

  WorldTime->lekcja = 1;
  WorldTime->krokTutoriala = 26;
  auto plot = std::make_shared<TObiekt>(kPlot, 500, 400);
  crop(plot, kCarrot, 0);
  k->dPrzedmiot = plot;
  k->zabierzPoletko();
  // The harvest itself moves the tutorial on a step, and the next time is set 1000 ahead.
  EXPECT_EQ(WorldTime->krokTutoriala, 27);
  EXPECT_EQ(WorldTime->czasTutoriala, now + 1000);
}

}  // namespace
