// Care at the farm's equipment: arrival, preparation and being led away.
#include <gtest/gtest.h>

#include "economy/artykuly.h"
#include "economy/obiekt.h"
#include "economy/stajnia.h"
#include "economy/zakupy.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "frame_fixture.h"
#include "shell/strzalka.h"
#include "town/przedmioty.h"

namespace {

// Each test puts ponies straight into one akcja2 state, runs that state's handler once or twice
// and checks which state follows. The tests meet at the global lists: station() files a TSpecjalny
// in listaSpecjalnych and returns a TObiekt with the same id, and the arrival test relies on that
// pairing to tell known equipment from unknown. SetUp installs the chooser that picks an item from
// the pony's things. Those globals outlive a test, so TearDown empties them before the base class
// takes the frame down.
class CareTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    listaSpecjalnych.clear();
    ofiarowanie = std::make_shared<FirstItemChooser>();
  }
  void TearDown() override {
    listaSpecjalnych.clear();
    ofiarowanie.reset();
    listaStrzalek.clear();
    FrameTest::TearDown();
  }
  // Equipment of that type at map (300, 200) whose use point is 20 px below it.
  std::shared_ptr<TObiekt> station(int id, const char* typ) {
    auto rec = std::make_shared<TSpecjalny>();
    rec->id = id;
    rec->typ = typ;
    rec->cy = 20;
    listaSpecjalnych.push_back(rec);
    auto o = std::make_shared<TObiekt>(id, 300, 200);
    // The station starts out taken, so a test can see it being freed when uzywany drops to 0.
    o->uzywany = 1;
    return o;
  }
};

TEST_F(CareTest, ArrivalWithinThirtyPixelsPicksTheStep) {
  // The use point is (300, 220), the station's y 200 plus cy 20. At x 330 the pony is exactly 30
  // px off and has arrived; at 331 it is too far and goes idle. The other rows stand on the point
  // and check which state belongs to which typ.
  struct Case {
    const char* typ;
    int sx;
    const char* next;
  } cases[] = {{"PRYSZNIC", 330, "prawiePrysznic"},     {"PRYSZNIC", 331, "noaction"},
               {"SZCZOTKOWNIA", 300, "prawieSzczotka"}, {"HYDRANT", 300, "prawieHydrant"},
               {"NAWOZ", 300, "prawieNawoz"},           {"MOSTEK", 300, "special"}};
  // Records pile up in listaSpecjalnych during the loop, so each station gets its own id; with a
  // shared id the lookup could meet an earlier row's typ.
  int id = 1;
  for (const Case& c : cases) {
    auto k = pony();
    const auto o = station(id++, c.typ);
    k->akcja2 = "idzieDoSpeciala";
    k->dPrzedmiot = o;
    k->screenx = c.sx;
    k->screeny = 220;
    k->AKCJA_2_idzieDoSpecjala();
    EXPECT_EQ(k->akcja2, c.next) << c.typ << " " << c.sx;
  }
  // Equipment the catalogue does not know: the pony goes idle.
  auto k = pony();
  k->akcja2 = "idzieDoSpeciala";
  k->dPrzedmiot = std::make_shared<TObiekt>(99, 300, 200);
  k->AKCJA_2_idzieDoSpecjala();
  EXPECT_EQ(k->akcja2, "noaction");
}

TEST_F(CareTest, ShowerWithSoapStartsTheReaction) {
  auto soap = std::make_shared<TPrzedmiotKuca>();
  soap->wskaznik = std::make_shared<TOsobisty>();
  soap->wskaznik->typP = "MYCIE";
  auto k = pony();
  k->listaRzeczy.push_back(soap);
  k->akcja2 = "prawiePrysznic";
  k->AKCJA_2_prawiePrysznic();
  EXPECT_EQ(k->akcja2, "prysznic");
  EXPECT_EQ(k->pomocniczyPrzelacznik, 1);
  EXPECT_FLOAT_EQ(k->anim_time, 345);
  EXPECT_EQ(k->uPrzedmiot.as<TPrzedmiotKuca>(), soap);

  // A pony without soap still gets its shower: the switch stays 0 and uPrzedmiot stays empty.
  auto dry = pony();
  dry->AKCJA_2_prawiePrysznic();
  EXPECT_EQ(dry->akcja2, "prysznic");
  EXPECT_EQ(dry->pomocniczyPrzelacznik, 0);
  EXPECT_FALSE(dry->uPrzedmiot);
}

// The brush's id comes from the shop's file, so it may be any int: the pointer's number is
// one less, wrapping at 32 bits.
TEST_F(CareTest, BrushChosenShowsItsPointer) {
  const struct {
    int id, pointer;
  } cases[] = {{4, 3}, {1, 0}, {INT_MIN, INT_MAX}, {INT_MAX, INT_MAX - 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    auto brush = std::make_shared<TPrzedmiotKuca>();
    brush->wskaznik = std::make_shared<TOsobisty>();
    brush->wskaznik->typP = "SZCZOTKA";
    brush->wskaznik->id = c.id;
    // A fresh mouse for each row keeps the number left by the previous brush from passing the
    // check.
    mouse = std::make_shared<TKucykiMouse>();
    auto k = pony();
    k->listaRzeczy.push_back(brush);
    k->AKCJA_2_prawieSzczotka();
    EXPECT_EQ(k->akcja2, "szczotka");
    EXPECT_EQ(mouse->nrSzczotki, c.pointer);
    mouse.reset();
  }
}

TEST_F(CareTest, LedAwayFreesTheStation) {
  // The station is at x 300, so 400 is 100 px away and still counts as being there, while 401 is
  // past it and frees the station. At 500 the pony is far off but its akcja is not "goto", so
  // nothing is released.
  struct Case {
    int sx;
    const char* akcja;
    bool released;
  } cases[] = {{400, "goto", false}, {401, "goto", true}, {500, "noaction", false}};
  for (const Case& c : cases) {
    auto k = pony();
    const auto o = station(1, "PRYSZNIC");
    k->akcja = c.akcja;
    k->akcja2 = "prysznic";
    k->dPrzedmiot = o;
    k->screenx = c.sx;
    k->screeny = 200;
    k->AKCJA_2_prysznic();
    EXPECT_EQ(k->akcja2 == "noaction", c.released) << c.sx;
    EXPECT_EQ(o->uzywany == 0, c.released) << c.sx;
  }
  auto k = pony();
  k->akcja2 = "szczotka";
  k->AKCJA_2_szczotka();  // the brush station was dropped
  EXPECT_EQ(k->akcja2, "noaction");
}

TEST_F(CareTest, HydrantTutorialStepRipensTheCrops) {
  WorldTime->warunek = 4;
  WorldTime->lekcja = 1;
  WorldTime->krokTutoriala = 24;
  farma->specjale.push_back(std::make_shared<TObiekt>(5, 300, 200));
  auto crop = std::make_shared<TObiekt>(7, 100, 100);
  // A stamp far above the current minute, so the equality below can hold only if the handler
  // overwrote it.
  crop->czas = 1e9f;
  farma->listaChodowlanych.push_back(crop);
  listaStrzalek.push_back(std::make_shared<TStrzalka>());
  auto k = pony();
  k->AKCJA_2_hydrant();
  EXPECT_EQ(WorldTime->krokTutoriala, 25);
  EXPECT_EQ(WorldTime->czasTutoriala, now + 1440000);
  ASSERT_EQ(listaStrzalek.size(), 1u);
  // The arrow points from the farm's equipment at (300, 200): 40 px to the right and 30 px up.
  EXPECT_EQ(listaStrzalek.front()->x, 340);
  EXPECT_EQ(listaStrzalek.front()->y, 170);
  EXPECT_FLOAT_EQ(crop->czas, float(WorldTime->liczbaMinut()));
  // The step is now 25, not 24, so a second frame must not advance the tutorial again.
  k->AKCJA_2_hydrant();
  EXPECT_EQ(WorldTime->krokTutoriala, 25);
}

}  // namespace
