// The selected pony's ring box, its click toward the wedding organiser, and the random
// pony of the player.
#include "shell/ikony_nad_glowa.h"

#include <map>

#include "economy/artykuly.h"
#include "economy/zakupy.h"
#include "hud_fixture.h"
#include "park/organizuj_slub.h"
#include "platform/random.h"
#include "world/slub.h"

namespace {

// Drives the ring icon's click handler and the random pony draw with no real wedding organiser
// behind them. The fixture puts a recording organiser into the global organizowanieSlubu, so a
// click that gets through shows up as a couple in its list. The ring tests place the pointer, call
// sprawdzDodatkoweIkony, then read that list and mouse->leftPressed, which tells whether the press
// was used up.
class CountingOrganiser : public TOrganizujSlub {
 public:
  int start(const std::shared_ptr<TKucyk>& pony, const std::shared_ptr<TKucyk>& partner) override {
    couples.push_back({pony, partner});
    return 0;
  }
  std::vector<std::pair<std::shared_ptr<TKucyk>, std::shared_ptr<TKucyk>>> couples;
};

class HeadIconsTest : public hudtest::HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    organiser = std::make_shared<CountingOrganiser>();
    organizowanieSlubu = organiser;
    // A fixed seed keeps the draw counts of the random pony test the same from run to run.
    plat::seedRandom(11);
  }
  void TearDown() override {
    organizowanieSlubu.reset();
    // The wedding list is a global that outlives the fixture; a wedding left in it would reach the
    // next test.
    listaSlubow.clear();
    HudTest::TearDown();
  }
  std::shared_ptr<TKucyk> engaged(int bands) {
    auto k = pony("FARMA");
    k->oswiadczyny = pony("FARMA");
    for (int i = 0; i < bands; ++i) {
      auto item = std::make_shared<TPrzedmiotKuca>();
      item->wskaznik = std::make_shared<TObjectSprzedazy>();
      item->wskaznik->typP = "OBRACZKA";
      k->listaRzeczy.push_back(item);
    }
    return k;
  }
  std::shared_ptr<CountingOrganiser> organiser;
};

TEST_F(HeadIconsTest, RingBoxIsOpenOnEverySide) {
  // The box's own border does not count: x 741 to 779 and y 51 to 79 hit, while 740, 780, 50 and
  // 80 miss.
  struct Case {
    int x, y, inside;
  } cases[] = {{741, 51, 1}, {779, 79, 1}, {760, 65, 1}, {740, 65, 0},
               {780, 65, 0}, {760, 50, 0}, {760, 80, 0}};
  for (const auto& c : cases) EXPECT_EQ(nadPierscionkiem(c.x, c.y), c.inside) << c.x << "," << c.y;
}

TEST_F(HeadIconsTest, ClickOnTheRingWithTwoBandsOpensTheOrganiserForTheCouple) {
  auto k = engaged(2);
  pointer(741, 51, 1);
  sprawdzDodatkoweIkony(k);
  ASSERT_EQ(organiser->couples.size(), 1u);
  EXPECT_EQ(organiser->couples[0].first, k);
  EXPECT_EQ(organiser->couples[0].second, k->oswiadczyny);
  // An accepted click is used up, so nothing that runs later in the frame can answer it again.
  EXPECT_EQ(mouse->leftPressed, 0);
}

TEST_F(HeadIconsTest, RingIgnoresClicksOutsideItsBoxOrWhenNotShown) {
  // Each row breaks one condition of the accepted click and keeps the others, so a failing row
  // names the rule that was lost.
  struct Case {
    const char* name;
    std::function<void(TKucyk&)> setUp;
    int x, y, pressed;
  } cases[] = {
      {"edge", [](TKucyk&) {}, 740, 65, 1},
      {"no press", [](TKucyk&) {}, 760, 65, 0},
      {"arranged", [](TKucyk& k) { k.dataSlubu = 1; }, 760, 65, 1},
      {"not engaged", [](TKucyk& k) { k.oswiadczyny = nullptr; }, 760, 65, 1},
      {"planned",
       [](TKucyk& k) {
         auto s = std::make_shared<TSlub>();
         s->kuc1 = k.oswiadczyny;
         // The pony list was emptied just before engaged(2), so its front is one of this couple.
         s->kuc2 = listaKucykow.front();
         listaSlubow.push_back(s);
       },
       760, 65, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    wyczyscKucyki();
    listaSlubow.clear();
    auto k = engaged(2);
    c.setUp(*k);
    pointer(c.x, c.y, c.pressed);
    sprawdzDodatkoweIkony(k);
    EXPECT_TRUE(organiser->couples.empty());
    // A click the ring ignores must stay as it was, for whatever else lies under the pointer.
    EXPECT_EQ(mouse->leftPressed, c.pressed);
  }
}

TEST_F(HeadIconsTest, RandomPonyOfThePlayerIsFairAndNeverAStranger) {
  EXPECT_EQ(wylosujKucykaGracza(), nullptr);
  pony("FARMA", 1);
  // A list holding only a stranger gives null, just as an empty list does.
  EXPECT_EQ(wylosujKucykaGracza(), nullptr);
  auto only = pony("PARK");
  pony("FARMA", 1);
  for (int i = 0; i < 50; ++i) ASSERT_EQ(wylosujKucykaGracza(), only);
  auto second = pony("SZPITAL");
  auto third = pony("FARMA");
  std::map<TKucyk*, int> seen;
  // Three ponies in 3000 draws should come up about 1000 times each. The spread is about 26, so
  // the limits of 850 and 1150 leave wide room for chance. A stranger or a null result would add a
  // fourth key to the map.
  for (int i = 0; i < 3000; ++i) ++seen[wylosujKucykaGracza().get()];
  EXPECT_EQ(seen.size(), 3u);
  for (const auto& k : {only, second, third}) {
    EXPECT_GT(seen[k.get()], 850);
    EXPECT_LT(seen[k.get()], 1150);
  }
}

}  // namespace
