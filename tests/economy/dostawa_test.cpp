// Delivery of bought units: storage, the pony's items, the toy placer and balls, the
// payment with its sparks, price texts and flights, and the free-cell search for balls.
#include "economy/dostawa.h"

#include <algorithm>
#include <sstream>

#include "economy/kupowanie.h"
#include "economy/zakupy.h"
#include "farm/farm_fixture.h"
#include "farm/stawiacz.h"
#include "foundation/gfx/sparks.h"
#include "foundation/text/floating_text.h"
#include "foundation/wallet/kasa.h"
#include "platform/clock.h"
#include "ponies/pilka.h"

namespace farmdraw {
namespace {

// Buys articles through kup and then reads what the purchase left behind: stored food, the pony's
// items, the placer's queue, balls on the farm, flights, price texts, sparks, sounds and cash. The
// later tests call the free-cell search directly on a walk grid they fill by hand. The lists, the
// wallet and the placer are globals, so setup starts them afresh and teardown drops them. Time
// stands still at the fixture's own clock value, which lets flight times be compared exactly.
class DeliveryTest : public FarmTest {
 protected:
  void SetUp() override {
    FarmTest::SetUp();
    plat::setClockSource([this] { return now; });
    listaLecacychZakupow.clear();
    listaZabawek.clear();
    KasaGracza = std::make_shared<TKasa>();
    KasaGracza->cash = 100;
    TKasa::soundWatcher = [this](int slot) { sounds.push_back(slot); };
    stawiacz = std::make_shared<TStawiacz>();
    farm->szerokosc = 10;
    farm->wysokosc = 10;
    // Comes after the two sizes, so that the walk grid is worked out for a farm of 10 x 10 tiles.
    farm->sprawdzVA();
    apple = article<TZywnosc>(1, 7, "ZYWNOSC");
    flowers = article<TUpominek>(1, 30, "UPOMINEK_K");
    ball = toy(1, "pilka", 15);
    rockets = toy(2, "rakieta", 60);
  }
  void TearDown() override {
    listaLecacychZakupow.clear();
    listaZabawek.clear();
    // This watcher and the clock source hold a pointer to the fixture but live outside it, so both
    // must be cleared before the fixture is destroyed.
    TKasa::soundWatcher = nullptr;
    KasaGracza.reset();
    stawiacz.reset();
    plat::setClockSource(nullptr);
    FarmTest::TearDown();
  }
  // The title matters to the tests: it is the name printed when a unit cannot be delivered, such
  // as "Article 1".
  template <class T>
  std::shared_ptr<T> article(int id, int price, const std::string& typ) {
    auto a = std::make_shared<T>();
    a->id = id;
    a->Cena = price;
    a->typP = typ;
    a->tytul = "Article " + std::to_string(id);
    a->img = image(20, 20, 10, 10);
    return a;
  }
  // Both toys share one article type, and typ decides their way: a "pilka" lands on the farm, a
  // "rakieta" waits at the placer. The title is replaced by typ, so a refused ball is reported as
  // "pilka".
  std::shared_ptr<TZabawka> toy(int id, const std::string& typ, int price) {
    auto t = article<TZabawka>(id, price, "ZABAWKA");
    t->typ = typ;
    t->tytul = typ;
    listaZabawek.push_back(t);
    return t;
  }
  // A trough whose drop point is map (300, 250).
  void trough() {
    auto rec = std::make_shared<TKonstrukcja>();
    rec->id = 2;
    rec->typ = "KORYTO";
    // hx and cx cancel out, so the drop point keeps x 300, while cy lowers it from 200 to 250.
    rec->hx = 10;
    rec->cx = 10;
    rec->cy = 50;
    listaKonstrukcji.push_back(rec);
    place(farm->konstrukcje, 2, 300, 200);
  }
  // Every cell of the farm taken but the ones listed.
  void onlyFree(std::initializer_list<std::pair<int, int>> cells) {
    // Fills the whole grid, also beyond the farm's own size, so a test can open a cell the search
    // must not reach. Listed cells are written without a range check.
    for (auto& col : farm->VA) std::fill(col.begin(), col.end(), -1);
    for (auto [x, y] : cells) farm->VA[x][y] = 0;
  }
  std::string printed(const std::function<void()>& act) {
    // Google Test allows one stdout capture at a time, so the action must not start another.
    testing::internal::CaptureStdout();
    act();
    return testing::internal::GetCapturedStdout();
  }
  int viewX() const { return farm->ox * 128 + farm->osx; }
  int viewY() const { return farm->oy * 128 + farm->osy; }

  int now = 10000;
  std::vector<int> sounds;
  std::shared_ptr<TZywnosc> apple;
  std::shared_ptr<TUpominek> flowers;
  std::shared_ptr<TZabawka> ball, rockets;
};

TEST_F(DeliveryTest, ThreeUnitsOfANewFoodMakeOneEntryThreeBurstsAndThreeFlights) {
  trough();
  // The third argument delays the flight by 0, 100 and 200 ms, so that the units follow one
  // another.
  for (int i = 0; i < 3; ++i) kup(apple, kDoMagazynu, 100.0f * i, nullptr);
  ASSERT_EQ(farm->listaKupionejZywnosci.size(), 1u);
  EXPECT_EQ(farm->listaKupionejZywnosci.front()->id, 1);
  EXPECT_EQ(farm->listaKupionejZywnosci.front()->liczba, 3);
  EXPECT_EQ(farm->listaKupionejZywnosci.front()->img, apple->img);
  EXPECT_EQ(KasaGracza->cash, 100 - 21);
  EXPECT_EQ(sounds, (std::vector<int>{2, 2, 2}));
  // Three bursts of 11 sparks.
  EXPECT_EQ(SparkList.size(), 33u);
  for (const auto& s : SparkList) {
    EXPECT_GE(s->y, 75);
    EXPECT_LE(s->y, 325);
    EXPECT_GE(s->x, 375);
    EXPECT_LE(s->x, 425);
  }
  EXPECT_EQ(listaLTekstow.size(), 3u);
  ASSERT_EQ(listaLecacychZakupow.size(), 3u);
  int i = 0;
  for (const auto& f : listaLecacychZakupow) {
    // The delay is added to the clock at the purchase: 10000, 10100 and 10200, in buying order.
    EXPECT_FLOAT_EQ(f->opoznienie, static_cast<float>(now + 100 * i++));
    EXPECT_EQ(f->xdoc, 300);
    EXPECT_EQ(f->ydoc, 250);
    EXPECT_EQ(f->doStajni, 1);
    // From under the screen point (400, 100) of the view centred on the trough.
    EXPECT_FLOAT_EQ(f->xob, static_cast<float>(viewX() + 400));
    EXPECT_FLOAT_EQ(f->yob, static_cast<float>(viewY() + 100));
  }
  const auto& t = *listaLTekstow.front();
  // The text gives the price of one unit, not the 21 paid for all three.
  EXPECT_EQ(t.t, "7");
  EXPECT_EQ(t.x, viewX() + 400);
  EXPECT_EQ(t.docy, viewY() + 100 - 50);
}

TEST_F(DeliveryTest, FoodAlreadyStoredGainsAUnit) {
  // The stored entry shares only its id with the article, which is enough for the unit to be added
  // to it: 4 + 1 = 5.
  auto stored = std::make_shared<TArt>();
  stored->id = 1;
  stored->liczba = 4;
  farm->listaKupionejZywnosci.push_back(stored);
  kup(apple, kDoMagazynu, 0, nullptr);
  ASSERT_EQ(farm->listaKupionejZywnosci.size(), 1u);
  EXPECT_EQ(stored->liczba, 5);
}

TEST_F(DeliveryTest, GiftJoinsThePonysItemsAndFliesToIt) {
  farm->ox = 1;  // view (128, 0)
  auto mare = pony(500, 300);
  // Four items are there already, so the gift has to be appended as the fifth and leave the others
  // in place.
  for (int i = 0; i < 4; ++i) mare->listaRzeczy.push_back(std::make_shared<TPrzedmiotKuca>());
  kup(flowers, kDlaKucyka, 0, mare);
  ASSERT_EQ(mare->listaRzeczy.size(), 5u);
  const auto& item = mare->listaRzeczy.back();
  EXPECT_EQ(item->stan, 100);
  EXPECT_EQ(item->wskaznik, flowers);
  EXPECT_EQ(item->img, flowers->img);
  EXPECT_EQ(KasaGracza->cash, 70);
  ASSERT_EQ(listaLecacychZakupow.size(), 1u);
  const auto& f = *listaLecacychZakupow.front();
  // The target is the pony's screen position moved into map pixels: 500 + 128 = 628, and 300 with
  // no vertical scroll.
  EXPECT_EQ(f.xdoc, 628);
  EXPECT_EQ(f.ydoc, 300);
  // Whole pixels: 100 / 40 and 200 / 40 truncated.
  EXPECT_EQ(f.adx, 2);
  EXPECT_EQ(f.ady, 5);
  EXPECT_EQ(f.doStajni, 0);
}

TEST_F(DeliveryTest, RocketWaitsAtThePlacerWithItsPriceAtThePointer) {
  mouse->x = 250;
  mouse->y = 320;
  kup(rockets, kZabawka, 0, nullptr);
  // The toy is paid for when it joins the queue, before it is placed: 100 - 60 = 40. The placer's
  // current object stays empty.
  ASSERT_EQ(stawiacz->listaDoPostawienia.size(), 1u);
  EXPECT_EQ(stawiacz->listaDoPostawienia.front(), rockets);
  EXPECT_EQ(stawiacz->obj, nullptr);
  EXPECT_TRUE(listaLecacychZakupow.empty());
  EXPECT_TRUE(farm->pilki.empty());
  ASSERT_EQ(listaLTekstow.size(), 1u);
  EXPECT_EQ(listaLTekstow.front()->x, 250);
  EXPECT_EQ(listaLTekstow.front()->t, "60");
  EXPECT_EQ(KasaGracza->cash, 40);
}

TEST_F(DeliveryTest, BallLandsUnderTheScreenPointOrInTheNearestFreeCellsCorner) {
  farm->ox = 1;
  farm->osy = 30;  // view (128, 30): the point is map (528, 430), cell (35, 28)
  kup(ball, kZabawka, 0, nullptr);
  ASSERT_EQ(farm->pilki.size(), 1u);
  // With its own cell free the ball keeps the exact point; the cell's corner would be (525, 420).
  EXPECT_EQ(farm->pilki.back()->x, 528);
  EXPECT_EQ(farm->pilki.back()->y, 430);
  EXPECT_EQ(farm->pilki.back()->h, 300);
  EXPECT_EQ(farm->pilki.back()->stan, 100);
  EXPECT_TRUE(listaLTekstow.empty());
  EXPECT_TRUE(listaLecacychZakupow.empty());

  // The only free cell lies two columns right and one row up from (35, 28), so the search needs
  // its second ring. The ball then takes the corner, (555, 405).
  onlyFree({{37, 27}});
  kup(ball, kZabawka, 0, nullptr);
  ASSERT_EQ(farm->pilki.size(), 2u);
  EXPECT_EQ(farm->pilki.back()->x, 37 * 15);
  EXPECT_EQ(farm->pilki.back()->y, 27 * 15);
  EXPECT_EQ(KasaGracza->cash, 70);
}

// Nothing is charged for what could not be delivered.
TEST_F(DeliveryTest, UndeliverableUnitsAreNotPaid) {
  struct Case {
    const char* name;
    std::shared_ptr<TObjectSprzedazy> article;
    int kind;
    std::string line;
  } cases[] = {
      {"ball on a full farm", ball, kZabawka, "Not delivered: pilka\n"},
      {"gift without a pony", flowers, kDlaKucyka, "Not delivered: Article 1\n"},
  };
  // With no free cell the ball has nowhere to land, and the null pony passed below leaves the gift
  // without an owner.
  onlyFree({});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(printed([&] { kup(c.article, c.kind, 0, nullptr); }), c.line);
    EXPECT_EQ(KasaGracza->cash, 100);
    EXPECT_TRUE(sounds.empty());
    EXPECT_TRUE(SparkList.empty());
    EXPECT_TRUE(farm->pilki.empty());
    EXPECT_TRUE(listaLecacychZakupow.empty());
  }
}

TEST_F(DeliveryTest, SearchTriesTheFirstRingInItsOrder) {
  const int x = 20, y = 20;
  // Each cell of the ring alone free is found; with all of them free the first in the
  // ring's order wins, and so on down the order.
  const std::vector<std::pair<int, int>> order = {{1, 1},  {0, 1},  {-1, 1}, {1, 0},
                                                  {-1, 0}, {1, -1}, {0, -1}, {-1, -1}};
  // Round by round one more cell is closed from the front of the order. Round 0 has all eight free
  // and expects (21, 21); round 7 has only (19, 19) left. Each cell thus beats all those after it,
  // which fixes the whole order in eight searches.
  for (std::size_t first = 0; first < order.size(); ++first) {
    onlyFree({});
    for (std::size_t k = first; k < order.size(); ++k)
      farm->VA[x + order[k].first][y + order[k].second] = 0;
    auto c = znajdzWolneMiejsce(x, y);
    ASSERT_TRUE(c) << first;
    EXPECT_EQ(c->x, x + order[first].first) << first;
    EXPECT_EQ(c->y, y + order[first].second) << first;
  }
  // Two opposite corners alone: the one listed first still wins when the cells between them are
  // taken.
  onlyFree({{x - 1, y - 1}, {x + 1, y + 1}});
  auto c = znajdzWolneMiejsce(x, y);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->x, x + 1);
  EXPECT_EQ(c->y, y + 1);
}

// Cells put again by later neighbours come first in the next pass, so the second ring is
// tried in an order of its own.
TEST_F(DeliveryTest, SearchTriesTheSecondRingInItsOrder) {
  const int x = 20, y = 20;
  const std::vector<std::pair<int, int>> order = {
      {-2, 0}, {-2, -1}, {0, -2}, {-1, -2}, {-2, -2}, {1, -2}, {2, 0}, {2, -1},
      {2, -2}, {-2, 1},  {2, 1},  {0, 2},   {-1, 2},  {-2, 2}, {1, 2}, {2, 2}};
  // The same narrowing over the 16 cells of the second ring, 5 x 5 less the inner 3 x 3. The first
  // ring stays taken throughout.
  for (std::size_t first = 0; first < order.size(); ++first) {
    onlyFree({});
    for (std::size_t k = first; k < order.size(); ++k)
      farm->VA[x + order[k].first][y + order[k].second] = 0;
    farm->VA[x + 3][y + 3] = 0;  // the third ring comes after all of them
    auto c = znajdzWolneMiejsce(x, y);
    ASSERT_TRUE(c) << first;
    EXPECT_EQ(c->x, x + order[first].first) << first;
    EXPECT_EQ(c->y, y + order[first].second) << first;
  }
}

TEST_F(DeliveryTest, SearchKeepsToColumnsAndRowsFromOne) {
  onlyFree({{0, 5}, {0, 6}, {3, 0}});
  farm->VA[4][9] = 0;  // three rings away
  // The free cells (0, 5) and (0, 6) touch the start, yet column 0 is out of bounds, so the search
  // passes them and goes on to (4, 9).
  auto c = znajdzWolneMiejsce(1, 6);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->x, 4);
  EXPECT_EQ(c->y, 9);
}

TEST_F(DeliveryTest, SearchOnAFullFarmEndsWithoutACell) {
  farm->szerokosc = TFarma::kMaxTiles;
  farm->wysokosc = TFarma::kMaxTiles;
  // Both free cells lie outside the columns and rows searched even on the largest farm, so the
  // search has to run out of rings and return null.
  onlyFree({{0, 0}, {300, 300}});
  EXPECT_EQ(znajdzWolneMiejsce(150, 150), nullptr);
  // A start in a negative column gives null as well.
  EXPECT_EQ(znajdzWolneMiejsce(-1, 5), nullptr);
}

TEST_F(DeliveryTest, OnlyAZeroCellIsFree) {
  // Negative marks and positive values alike count as taken; the answer is 1 for zero alone.
  for (int v : {0, -1, -8, -9, -11, 156, 3}) {
    farm->VA[7][7] = v;
    EXPECT_EQ(wolnyObszar(7, 7), v == 0 ? 1 : 0) << v;
  }
}

}  // namespace
}  // namespace farmdraw
