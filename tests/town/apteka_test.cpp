// The pharmacy and its purchase window, and the illness notice that sends ponies there.
#include "town/apteka.h"

#include <gtest/gtest.h>

#include "farm/farma.h"
#include "foundation/slider/suwak.h"
#include "town/info_choroby.h"
#include "town/venue_fixture.h"

namespace {

using towntest::VenueTest;

// Runs the pharmacy, its purchase window and the illness notice against a generated menu file and
// checks the pony, cash and clock afterwards. The fixture loads six medicines through setup() into
// the global listaLekarstw, and buy() opens the purchase window on one of them with clicks planned
// by frame number. The notice tests need no menu and use the plain venue fixture. Each click point
// is a button's corner plus 16 pixels, which lands inside it.
constexpr int kBuyOk[] = {250 + 16, 320 + 16};

class Pharmacy : public VenueTest {
 protected:
  void SetUp() override {
    VenueTest::SetUp();
    // Medicine k gets entry k - 1. The sixth differs from the third only in letter case, yet for
    // illness 3 the third cures while the sixth leaves the pony ill with an empty text.
    const char* types[] = {"ZATRUCIE", "KONTUZJA", "PRZEZIEBIENIE", "ZAB", "SKORA", "przeziebienie"};
    std::string body = "apteka{\n nazwa=\"Pharmacy\"\n iloscUslug=6\n";
    for (int k = 1; k <= 6; ++k)
      body += " U" + std::to_string(k) + "{\n  tytul=\"Med" + std::to_string(k) + "\"\n  cena=" +
              std::to_string(10 * k) + "\n  tekst1=\" is cured.\"\n  tekst2=\" needs another.\"\n"
              "  typ=\"" + types[k - 1] + "\"\n }\n";
    languageFile("apteka.tsc", body + "}\n");
    listaLekarstw.clear();
    apteka = std::make_shared<TApteka>();
    apteka->setup();
    // Preset to 1, so that the 0 expected after Cancel can only have been written by the window.
    Wyjscie->wyjdz = 1;
  }
  void TearDown() override {
    apteka.reset();
    listaLekarstw.clear();
    VenueTest::TearDown();
  }
  // Medicine n bought from a fully shown pharmacy; OK on frames 3 and 6 (the second while
  // the window fades out).
  std::shared_ptr<TInfoLekarstw> buy(int n) {
    apteka->alpha = apteka->dAlpha = 1;
    apteka->wybranaUsluga = n;
    // The click frames count from here; without the restart a second buy() in one test would miss
    // its frames 3 and 6.
    frames = 0;
    clickOn({3, 6}, kBuyOk[0], kBuyOk[1]);
    auto window = std::make_shared<TInfoLekarstw>();
    window->start(n);
    return window;
  }
};

TEST_F(Pharmacy, SixthMedicineIsNeverShown) {
  ASSERT_EQ(listaLekarstw.size(), 6u);
  EXPECT_EQ(TLekarstwo::getByNr(3)->typ, "PRZEZIEBIENIE");
  EXPECT_FALSE(TLekarstwo::getByNr(7));
  // Scrolled as far as the bar goes, the list still ends at Med5.
  apteka->suwaczek->aktY = apteka->suwaczek->maxOffset();
  clickOn({3}, 520 + 16, 430 + 16);
  apteka->start();
  EXPECT_EQ(TApteka::nr, 3);
  EXPECT_NE(shown.find("Med5"), std::string::npos);
  EXPECT_EQ(shown.find("Med6"), std::string::npos);
  EXPECT_EQ(Wyjscie->wyjdz, 0);
}

TEST_F(Pharmacy, FittingMedicineCuresOnceAndSendsThePonyAway) {
  ann->zdrowie = 3;
  const int at = WorldTime->liczbaMinut();
  auto window = buy(3);
  EXPECT_EQ(window->tekst, "Ann is cured.");
  EXPECT_EQ(ann->zdrowie, 0);
  // The second OK, during the fade-out, charged nothing more.
  EXPECT_EQ(KasaGracza->cash, 70);
  EXPECT_EQ(ann->lokalizacja, "APTEKA");
  EXPECT_EQ(ann->akcja, "powrotNaFarme");
  EXPECT_EQ(ann->czasPowrotu, at + 60);
  EXPECT_FALSE(farma->kucyk);
  EXPECT_EQ(apteka->dAlpha, 0);
}

TEST_F(Pharmacy, MedicineThatDoesNotFitChangesNothing) {
  struct Case {
    int medicine;
    std::string text;
  } cases[] = {{4, "Ann needs another."}, {6, ""}};
  // The wallet is not refilled between the cases, so 100 after both shows that neither purchase
  // was charged.
  for (const auto& c : cases) {
    ann->zdrowie = 3;
    auto window = buy(c.medicine);
    EXPECT_EQ(window->tekst, c.text) << c.medicine;
    EXPECT_EQ(ann->zdrowie, 3);
    EXPECT_EQ(KasaGracza->cash, 100);
    EXPECT_EQ(ann->lokalizacja, "FARMA");
    EXPECT_EQ(farma->kucyk, ann);
    EXPECT_EQ(apteka->dAlpha, 1);
  }
}

TEST_F(Pharmacy, SkinCureAddsComfortUpToTheTop) {
  ann->zdrowie = 5;
  // Two short of the top, so the cure's gain is cut off at 100.
  ann->Cechy[5] = 98;
  buy(5);
  EXPECT_EQ(ann->zdrowie, 0);
  EXPECT_EQ(ann->Cechy[5], 100);
}

using Notice = VenueTest;

TEST_F(Notice, RecordsTheIllnessAndBuildsItsText) {
  text("teksty::chorowanie", "ch1K", " is poisoned.");
  ann->zdrowie = 3;
  clickOn({1}, 250 + 16, 330 + 16);
  TInfoChoroby().start(1, ann);
  EXPECT_EQ(ann->zdrowie, 1);
  EXPECT_NE(shown.find("Ann is poisoned."), std::string::npos);
}

TEST_F(Notice, FadeStopsExactlyOnItsTarget) {
  for (float d : {1.0f, 2.0f}) {
    delta = d;
    TInfoChoroby notice;
    notice.dAlpha = 1;
    int steps = 0;
    // The comparison is exact: a fade that stepped past 1 without being clamped would run to the
    // limit of 100 steps. The 25 steps at delta 1 make 0.04 a step; at delta 2 twelve steps of
    // 0.08 reach 0.96 and the thirteenth is cut to 1.
    while (notice.alpha != 1 && steps < 100) {
      notice.update();
      ++steps;
    }
    EXPECT_EQ(steps, d == 1 ? 25 : 13);
    notice.dAlpha = 0;
    steps = 0;
    while (notice.alpha != 0 && steps < 100) {
      notice.update();
      ++steps;
    }
    EXPECT_EQ(steps, d == 1 ? 25 : 13);
  }
  delta = 1;
}

TEST_F(Notice, PoniesAreQueuedOnlyWhereASceneTakesThem) {
  struct Case {
    const char* place;
    bool scene;
  } cases[] = {{"SZPITAL", true}, {"FARMA", true}, {"NIGDZIE", false}, {"PARK", false}};
  // NIGDZIE has a pony too, so its empty layer comes from the place having no scene and not from a
  // lack of ponies.
  pony("SZPITAL");
  pony("NIGDZIE");
  for (const auto& c : cases) {
    // The layers are shared, so a pony queued by the previous case would otherwise be counted
    // again.
    zBuffer->clearAllLayers();
    EXPECT_EQ(scenaChoroby(c.place), c.scene) << c.place;
    EXPECT_EQ(zBuffer->layers[2]->size(), c.scene ? 1u : 0u) << c.place;
  }
}

}  // namespace
