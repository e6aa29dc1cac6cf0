// The cafe: its menu's reach, the visit's traits, money and wish, and the strangers met.
#include "town/kawiarnia.h"

#include <gtest/gtest.h>

#include <climits>

#include "farm/farma.h"
#include "foundation/panel/panel.h"
#include "foundation/slider/suwak.h"
#include "platform/random.h"
#include "town/venue_fixture.h"

namespace kawiarnia_test {

namespace {

using towntest::VenueTest;

constexpr int kCancel[] = {520 + 16, 430 + 16};

class Cafe : public VenueTest {
 protected:
  void SetUp() override {
    VenueTest::SetUp();
    std::string body = "kawiarnia{\n nazwa=\"Cafe\"\n iloscUslug=6\n";
    for (int k = 1; k <= 6; ++k)
      body += " U" + std::to_string(k) + "{\n  tytul=\"Item" + std::to_string(k) +
              "\"\n  cena=10\n  towazystwo=" + std::to_string(k == 2 ? -20 : 30) +
              "\n  szczescie=15.9\n  tekst1=\" drank.\"\n }\n";
    languageFile("kawiarnia.tsc", body + "}\n");
    listaKaw.clear();
    kawiarnia = std::make_shared<TKawiarnia>();
    kawiarnia->setup();
    text("teksty", "zapoznanieK", "Met ");
    Wyjscie->wyjdz = 1;
  }
  void TearDown() override {
    kawiarnia.reset();
    listaKaw.clear();
    VenueTest::TearDown();
  }
  // Item n bought from a fully shown cafe; OK on the result window's third frame.
  std::shared_ptr<TInfoKawiarnii> buy(int n, int okY = 315 + 16) {
    kawiarnia->alpha = kawiarnia->dAlpha = 1;
    clickOn({3}, 250 + 16, okY);
    auto visit = std::make_shared<TInfoKawiarnii>();
    visit->start(n);
    return visit;
  }
};

TEST_F(Cafe, SixthItemIsNeverShownAndLookupsOutsideTheMenuAreNull) {
  ASSERT_EQ(listaKaw.size(), 6u);
  EXPECT_EQ(TKawa::getByNr(1)->szczescie, 15);
  EXPECT_FALSE(TKawa::getByNr(0));
  EXPECT_FALSE(TKawa::getByNr(7));
  kawiarnia->suwaczek->aktY = kawiarnia->suwaczek->maxOffset();
  clickOn({3}, kCancel[0], kCancel[1]);
  kawiarnia->start();
  EXPECT_EQ(TKawiarnia::nr, 3);
  EXPECT_NE(shown.find("Item5"), std::string::npos);
  EXPECT_EQ(shown.find("Item6"), std::string::npos);
  // Cancel leaves the town map open.
  EXPECT_EQ(Wyjscie->wyjdz, 0);
}

TEST_F(Cafe, VisitClampsTraitsChargesAndTakesTheCafeWish) {
  struct Case {
    int item;
    float company, happiness;
    float companyAfter, happinessAfter;
  } cases[] = {{1, 95, 10, 100, 25}, {2, 10, 90, 0, 100}};
  for (const auto& c : cases) {
    ann->Cechy = {50, c.company, 50, 50, c.happiness, 50};
    ann->zachcianka(23);
    farma->kucyk = ann;
    KasaGracza->cash = 100;
    frames = 0;
    const int at = WorldTime->liczbaMinut();
    buy(c.item);
    EXPECT_EQ(ann->Cechy[1], c.companyAfter) << c.item;
    EXPECT_EQ(ann->Cechy[4], c.happinessAfter) << c.item;
    EXPECT_EQ(KasaGracza->cash, 90);
    EXPECT_FALSE(wishes(*ann, 23));
    EXPECT_EQ(ann->lokalizacja, "KAWIARNIA");
    EXPECT_EQ(ann->czasPowrotu, at + 60);
    EXPECT_FALSE(farma->kucyk);
    ann->listaZachcianek.clear();
  }
}

// A price read at the int's lower end, which an int cannot negate, pays that much in.
TEST_F(Cafe, AnItemPricedAtTheIntsLowerEndPaysIn) {
  TKawa::getByNr(1)->cena = INT_MIN;
  farma->kucyk = ann;
  KasaGracza->cash = 100;
  buy(1);
  EXPECT_EQ(KasaGracza->cash, INT_MAX);
}

TEST_F(Cafe, KnownStrangerIsNeverMetAndAMeetingIntroducesBothWays) {
  auto known = pony("KAWIARNIA", 1), stranger = pony("KAWIARNIA", 1);
  known->imie = "Known";
  stranger->imie = "Bo";
  ann->dodajZnajomego(known);
  // A seed whose draws are 2 for both candidates would meet the later one; with the
  // known pony no candidate, only the stranger draws.
  int seed = 1;
  for (;; ++seed) {
    plat::seedRandom(seed);
    if (plat::randInt(1, 6) == 2) break;
  }
  plat::seedRandom(seed);
  auto visit = buy(1, 360 + 16);
  EXPECT_EQ(visit->poznany, stranger);
  EXPECT_TRUE(ann->znajomy(stranger));
  EXPECT_TRUE(stranger->znajomy(ann));
  EXPECT_EQ(ann->listaZnajomych.size(), 2u);
  EXPECT_NE(shown.find("Met Bo"), std::string::npos);
  EXPECT_EQ(visit->panelix->yp, 215);
  EXPECT_LT(frames, 100);
}

}  // namespace

}  // namespace kawiarnia_test
