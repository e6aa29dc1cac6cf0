// The farm record: what a new farm holds and what clearing it keeps.
#include "farm/farma.h"

#include <gtest/gtest.h>

#include "economy/obiekt.h"
#include "economy/zakupy.h"
#include "farm/efekty.h"
#include "foundation/gfx/sparks.h"
#include "foundation/text/floating_text.h"
#include "ponies/kucyk.h"

namespace {

// Checks the starting state group by group. The two small arrays at the end are held to a set of
// permitted values instead of one fixed number, so the test passes with whichever of them the new
// farm holds.
TEST(TFarmaTest, NewFarmIsEmptyWithItsFixedValues) {
  TFarma f;
  for (const TFarma::ObjList* l :
       {&f.plamy, &f.rosliny, &f.dekory, &f.podlogi, &f.konstrukcje, &f.plotki, &f.inne,
        &f.specjale, &f.stajnie, &f.chodniki, &f.listaChodowlanych, &f.listaKolektorow,
        &f.poletkaSuche, &f.poletkaNieNawozone, &f.poletka})
    EXPECT_TRUE(l->empty());
  EXPECT_TRUE(f.pilki.empty());
  EXPECT_TRUE(f.wyrzutnie.empty());
  EXPECT_TRUE(f.polaKlasy.empty());
  EXPECT_TRUE(f.listaChmur.empty());
  EXPECT_TRUE(f.trofeaFarmy.empty());
  EXPECT_TRUE(f.listaKupionejZywnosci.empty());
  EXPECT_TRUE(f.punkty.empty());
  EXPECT_FALSE(f.specjalnePodlogi);
  ASSERT_EQ(f.trawa.size(), 41u);
  ASSERT_EQ(f.VA.size(), 301u);
  // ASSERT stops at the first wrong cell. The grid has 301 x 301 = 90,601 cells, and with EXPECT a
  // wrong fill value would print a failure for each.
  for (const auto& col : f.VA) {
    ASSERT_EQ(col.size(), 301u);
    for (int v : col) ASSERT_EQ(v, 0);
  }
  for (const auto& col : f.trawa) ASSERT_EQ(col, std::vector<int>(41, 0));
  EXPECT_EQ(f.rz, 15);
  EXPECT_EQ(f.maxSamorodnych, 250);
  EXPECT_EQ(f.kierunek, -1);
  // The first entry spells out std::pair so that the type of the list can be deduced from it; the
  // bare braces after it are converted to that type. The name is printed to show which member
  // failed.
  for (const auto& [name, v] : {std::pair{"szerokosc", f.szerokosc}, {"wysokosc", f.wysokosc},
                                {"ox", f.ox}, {"oy", f.oy}, {"osx", f.osx}, {"osy", f.osy},
                                {"celPoFade", f.celPoFade}, {"pojemnosc", f.pojemnosc}})
    EXPECT_EQ(v, 0) << name;
  for (const auto& [name, v] : {std::pair{"fade", f.fade}, {"dFade", f.dFade},
                                {"alfaRamki", f.alfaRamki}, {"anim_time", f.anim_time},
                                {"alphaCalunu", f.alphaCalunu}})
    EXPECT_EQ(v, 0.0f) << name;
  EXPECT_FALSE(f.kucyk);
  EXPECT_FALSE(f.chwytak);
  EXPECT_FALSE(f.camera);
  EXPECT_FALSE(f.lite);
  EXPECT_FALSE(f.lite2);
  EXPECT_FALSE(f.camPyskowa);
  EXPECT_FALSE(f.muzyka);
  EXPECT_FALSE(f.podlewanieMain);
  EXPECT_FALSE(f.nawozenieMain);
  for (const auto& s : f.wlosyTexFile) EXPECT_TRUE(s.empty());
  for (int i = 0; i < 10; ++i) {
    // Casting to int and back leaves a whole number unchanged: 2.0 stays 2.0 and passes, 2.5
    // becomes 2.0 and fails. With the two bounds this admits the seven whole values from -3 to 3.
    EXPECT_TRUE(f.nurtKropli[i] == static_cast<float>(static_cast<int>(f.nurtKropli[i])));
    EXPECT_GE(f.nurtKropli[i], -3.0f);
    EXPECT_LE(f.nurtKropli[i], 3.0f);
    EXPECT_TRUE(f.adNK[i] == 1.0f || f.adNK[i] == -1.0f);
  }
}

TEST(TFarmaTest, ClearingEmptiesTheObjectsAndKeepsTheMap) {
  TFarma f;
  auto plant = std::make_shared<TObiekt>(3, 10, 20);
  auto field = std::make_shared<TObiekt>(5, 0, 0);
  f.rosliny.push_back(plant);
  f.poletka.push_back(field);
  // The same field sits in two lists. Clearing empties poletka but leaves this one, so the farm
  // still refers to the field afterwards.
  f.poletkaSuche.push_back(field);
  f.listaKupionejZywnosci.push_back(std::make_shared<TArt>());
  f.kucyk = std::make_shared<TKucyk>();
  f.fade = 1;
  f.dFade = 1;
  f.celPoFade = 514;
  f.szerokosc = 20;
  f.wysokosc = 15;
  f.trawa[3][4] = 2;
  f.VA[100][200] = -8;
  f.ox = 2;
  f.osy = 50;
  // A copy taken before keeps its objects.
  const TFarma::ObjList held = f.rosliny;

  // The second pass clears a farm that is already clear: the return value, the emptied lists and
  // the kept map must come out the same.
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_EQ(f.oczysc(), 0);
    EXPECT_TRUE(f.rosliny.empty());
    EXPECT_TRUE(f.poletka.empty());
    EXPECT_TRUE(f.listaKupionejZywnosci.empty());
    EXPECT_FALSE(f.kucyk);
    EXPECT_EQ(f.fade, 0.0f);
    EXPECT_EQ(f.dFade, 0.0f);
    // The target outlives its fade: fade and dFade return to 0 while 514 stays, so code that
    // clears the farm cannot count on a neutral target.
    EXPECT_EQ(f.celPoFade, 514);
    EXPECT_EQ(f.szerokosc, 20);
    EXPECT_EQ(f.wysokosc, 15);
    EXPECT_EQ(f.trawa[3][4], 2);
    EXPECT_EQ(f.VA[100][200], -8);
    EXPECT_EQ(f.ox, 2);
    EXPECT_EQ(f.osy, 50);
    ASSERT_EQ(f.poletkaSuche.size(), 1u) << "kept until the next crop-field check";
  }
  ASSERT_EQ(held.size(), 1u);
  EXPECT_EQ(held.front(), plant);
}

// A new or loaded game starts without the particles the last one left flying.
TEST(TFarmaTest, ClearingEndsTheLastGamesParticles) {
  // The effects below go into lists outside the farm object, and clearing f must empty those as
  // well.
  TFarma f;
  TRakieta::dodaj(100, 100, 0, "FARMA");
  TDym::dodaj(10, 10, "FARMA");
  TFireWork::wygeneruj(50, 50, 1, "FARMA");
  TKonfetti::wybuch(20, 20);
  TNutka::dodaj(1, 1, 0, 0, 0, 0);
  TZzz::dodaj(1, 1, 0);
  TWoda::dodaj(5, 5, 90, 100);
  TNawoz::dodaj(5, 5, 90, 100);
  TZebrany::start(0, 0, 100, 100, 50, 0, 0.1f, nullptr, 0, 0, 0, 0, 0, 0);
  TSpark::Create(nullptr, 1, 1, 1, 100, 255, 255, 255, 0, 0);
  TLecacyTekst::dodajTekst("+5", 1, 1, 1, 1, 255, 255, 255, 10, nullptr, nullptr, 0);
  auto pony = std::make_shared<TKucyk>();
  TSerduszko::dodaj(pony, 0, 0);
  const std::vector<std::pair<const char*, std::size_t>> before = {
      {"rockets", listaRakiet.size()},    {"puffs", listaDymkow.size()},
      {"bursts", listaFirekow.size()},    {"confetti", listaKonfetti.size()},
      {"notes", listaNutek.size()},       {"sleep marks", listaZzz.size()},
      {"water", listaWody.size()},        {"fertiliser", listaNawozu.size()},
      {"flights", listaZebranych.size()}, {"sparks", SparkList.size()},
      {"texts", listaLTekstow.size()},    {"hearts", listaSerduszek.size()}};
  // An adder that put nothing in its list would let the emptiness check after oczysc() pass
  // without proving anything, so each list must hold something first.
  for (const auto& [name, n] : before) EXPECT_GT(n, 0u) << name;
  f.oczysc();
  EXPECT_TRUE(listaRakiet.empty() && listaDymkow.empty() && listaFirekow.empty() &&
              listaKonfetti.empty() && listaNutek.empty() && listaZzz.empty() &&
              listaWody.empty() && listaNawozu.empty() && listaZebranych.empty() &&
              SparkList.empty() && listaLTekstow.empty() && listaSerduszek.empty());
  // The lists take new particles afterwards.
  TRakieta::dodaj(100, 100, 0, "FARMA");
  TSpark::Create(nullptr, 1, 1, 1, 100, 255, 255, 255, 0, 0);
  EXPECT_EQ(listaRakiet.size(), 1u);
  EXPECT_EQ(SparkList.size(), 1u);
  // The particle lists outlive this test, so the two new particles are removed before another test
  // counts them.
  f.oczysc();
}

}  // namespace
