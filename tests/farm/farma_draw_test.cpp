// The farm's queue pass, its image entries, the layer order of a frame, the pony layer
// and the overlays, checked on the queued entries and the recorded draws.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>

#include "economy/plotek.h"
#include "economy/zakupy.h"
#include "farm/farm_fixture.h"
#include "foundation/text/fonts.h"
#include "platform/font.h"
#include "platform/random.h"
#include "ponies/kucyk_manager.h"
#include "shell/gorne_gui.h"
#include "shell/tutorial.h"

namespace {

using farmdraw::FarmTest;
using farmdraw::image;

// Reads the x of a layer's entries in queue order without removing them, so front and back are the
// first and last entries.
std::vector<int> xsOf(int layer) {
  std::vector<int> xs;
  for (const auto& it : *zBuffer->layers[layer]) xs.push_back(it.x);
  return xs;
}

// A tile's left corner may lie anywhere from -128 to 800, both included. Each case moves the view
// so that a tile falls on or just past one of these bounds.
TEST_F(FarmTest, GrassTilesAreQueuedByTheirCornerWithinTheBoundsIncluded) {
  auto grass = std::make_shared<TObrazek>();
  grass->id = 1;
  grass->img = image(128, 128);
  listaTraw.push_back(grass);
  farm->szerokosc = 9;
  farm->wysokosc = 1;
  // Grass cells count from 1, so column c has its corner at map x 128 * (c - 1).
  for (int c = 1; c <= 9; ++c) farm->trawa[c][1] = 1;
  struct Case {
    int osx, first, last, count;
  } cases[] = {{128, -128, 768, 8}, {129, -1, 767, 7}, {-32, 32, 800, 7}};
  // With osx 128, column 1 lands on -128 and is kept, while column 9 lands on 896 and is dropped,
  // leaving 8. One pixel further, column 1 is at -129 and goes too. With osx -32, column 7 lands
  // exactly on 800 and is the last one kept.
  for (const Case& c : cases) {
    farm->osx = c.osx;
    farm->rysujFarme(1);
    auto xs = xsOf(0);
    ASSERT_EQ(static_cast<int>(xs.size()), c.count) << c.osx;
    EXPECT_EQ(xs.front(), c.first) << c.osx;
    EXPECT_EQ(xs.back(), c.last) << c.osx;
    zBuffer->clearAllLayers();
  }
}

// The division drops the fraction toward zero: 14 gives 0 and -20 gives -1, not -2. A sum of 240
// would give 16 and is held at 15.
TEST_F(FarmTest, HappinessBonusIsTheSumOverFifteenCappedAtFifteen) {
  auto deco = std::make_shared<TDekor>();
  deco->id = 4;
  deco->img = image(10, 10);
  listaDekorow.push_back(deco);
  // The record is linked to the placed object by hand, so changing dodSzczescie below takes effect
  // on the next pass.
  place(farm->dekory, 4, 5000, 5000)->OBJ = deco;  // off screen still counts
  for (auto [sum, bonus] : {std::pair{14, 0}, {15, 1}, {240, 15}, {-20, -1}}) {
    deco->dodSzczescie = sum;
    farm->rysujFarme(1);
    EXPECT_EQ(farm->dodajnikSzczescia, bonus) << sum;
    EXPECT_EQ(farm->dodajnikKomfortu, 0);
  }
  // The layer is not cleared between the four passes, so this shows that none of them queued the
  // far-off decoration.
  EXPECT_TRUE(zBuffer->layers[2]->empty());
}

// The total of 205 is 100 for each of the two MAGAZYN objects, one of them far off the screen, and
// 5 for the trough.
TEST_F(FarmTest, CapacityCountsEveryStorageBuildingAndTrough) {
  equipment(7, "MAGAZYN")->pojemnosc = 100;
  auto trough = std::make_shared<TKonstrukcja>();
  trough->id = 2;
  trough->typ = "KORYTO";
  listaKonstrukcji.push_back(trough);
  place(farm->specjale, 7, 100, 100);
  place(farm->specjale, 7, 9000, 9000);
  place(farm->konstrukcje, 2, 300, 300);
  // A placed id without a record is passed over.
  place(farm->konstrukcje, 99, 300, 300);
  // The same check for the equipment list: id 98 has no record, so it must add nothing and must
  // not stop the pass.
  place(farm->specjale, 98, 300, 300);
  farm->rysujFarme(1);
  EXPECT_EQ(farm->pojemnosc, 205);
  // The amount of food is the sum of liczba over the entries, 3 + 4 = 7, not the number of
  // entries.
  farm->listaKupionejZywnosci.push_back(std::make_shared<TArt>());
  farm->listaKupionejZywnosci.back()->liczba = 3;
  farm->listaKupionejZywnosci.push_back(std::make_shared<TArt>());
  farm->listaKupionejZywnosci.back()->liczba = 4;
  EXPECT_EQ(farm->iloscZywnosci(), 7);
}

// Records of any size: the bonus and the capacity sum every placed object's, and stop at
// the int's ends.
TEST_F(FarmTest, BonusesAndCapacitiesOfAnySizeSumWhole) {
  auto deco = std::make_shared<TDekor>();
  deco->id = 4;
  listaDekorow.push_back(deco);
  auto store = equipment(7, "MAGAZYN");
  // Three objects share each record, so setting the record once per case changes all three
  // contributions.
  for (int i = 0; i < 3; ++i) {
    place(farm->dekory, 4, 5000, 5000)->OBJ = deco;
    place(farm->specjale, 7, 9000, 9000);
  }
  // Three times 1000000000 is beyond an int, so the capacity stops at INT_MAX and the bonus at its
  // cap of 15. The bonus has no such cap below: -3000000000 / 15 gives -200000000, which also
  // shows that the sum is not cut to an int before the division. Three times 700000000 still fits
  // and is kept exactly.
  const struct {
    int each, bonus, capacity;
  } cases[] = {{1000000000, 15, INT_MAX}, {-1000000000, -200000000, -2147483647 - 1},
               {INT_MIN, -429496729, INT_MIN}, {700000000, 15, 2100000000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.each);
    deco->dodSzczescie = c.each;
    store->pojemnosc = c.each;
    farm->rysujFarme(1);
    EXPECT_EQ(farm->dodajnikSzczescia, c.bonus);
    EXPECT_EQ(farm->pojemnosc, c.capacity);
    zBuffer->clearAllLayers();
  }
}

// Stages change at 1440 and 2880 minutes left, one and two days. Exactly 1440 is still stage 0 and
// half a minute more is stage 1; a crop past its time, at -5, stays at stage 0.
TEST_F(FarmTest, CropsShowTheirGrowthStageByTheTimeLeft) {
  auto crop = std::make_shared<TPrzedmiotZbierania>();
  crop->id = 6;
  for (int i = 0; i < 3; ++i) crop->frame[i] = image(20, 20);
  listaZbieractwa.push_back(crop);
  auto o = place(farm->listaChodowlanych, 6, 200, 200);
  const float now = static_cast<float>(WorldTime->liczbaMinut());
  for (auto [rem, stage] :
       {std::pair{1440.0f, 0}, {1440.5f, 1}, {2880.0f, 1}, {2880.5f, 2}, {-5.0f, 0}}) {
    // czas is a moment on the world clock, not a duration, so the time left is added to the
    // present minute.
    o->czas = now + rem;
    farm->rysujFarme(1);
    ASSERT_EQ(zBuffer->layers[2]->size(), 1u) << rem;
    // Each stage has its own picture, so comparing pointers is enough to tell which stage was
    // queued.
    EXPECT_EQ(zBuffer->layers[2]->front().img, crop->frame[stage]) << rem;
    zBuffer->clearAllLayers();
  }
}

// The zone runs one picture width to the right of the placing point and one height up from it: x
// between 400 and 500, y between 220 and 300, with all four bounds excluded. The last case puts a
// pony inside it by coordinates but in the park, and it must not count.
TEST_F(FarmTest, SeeThroughPieceTurnsHalfTransparentOnlyWithAFarmPonyStrictlyBehind) {
  auto wall = std::make_shared<TKonstrukcja>();
  wall->id = 3;
  wall->opBlend = 1;
  wall->img = image(100, 80, 50, 80);
  listaKonstrukcji.push_back(wall);
  place(farm->konstrukcje, 3, 400, 300);
  struct Case {
    int px, py;
    const char* where;
    bool seeThrough;
  } cases[] = {{401, 299, "FARMA", true}, {400, 299, "FARMA", false}, {401, 300, "FARMA", false},
               {499, 221, "FARMA", true}, {500, 250, "FARMA", false}, {401, 220, "FARMA", false},
               {401, 299, "PARK", false}};
  for (const Case& c : cases) {
    // Removes the pony of the case before, which could otherwise keep the wall half transparent.
    wyczyscKucyki();
    pony(c.px, c.py, c.where);
    farm->rysujFarme(1);
    ASSERT_EQ(zBuffer->layers[2]->size(), 1u);
    const auto& it = zBuffer->layers[2]->front();
    EXPECT_EQ(it.a, c.seeThrough ? 0.5f : 1.0f) << c.px << "," << c.py << " " << c.where;
    // The simple flag must be off together with the lowered alpha, because the drawing of layer 2
    // ignores the own alpha of a simple entry.
    EXPECT_EQ(it.simple, c.seeThrough ? 0 : 1) << c.px << "," << c.py << " " << c.where;
    zBuffer->clearAllLayers();
  }
}

// The test uses the picture's box after its handle is taken off, and a box that only touches the
// screen edge is still queued. At x = -30 the box spans -40 to 0 and stays; at -31 it ends at -1
// and goes. At x = 810 it starts at 800 and stays.
TEST_F(FarmTest, ImagesWhollyOffTheScreenAreDropped) {
  auto img = image(40, 30, 10, 5);
  struct Case {
    int x, y;
    bool queued;
  } cases[] = {{-30, 100, true}, {-31, 100, false}, {810, 100, true}, {811, 100, false},
               {100, 605, true}, {100, 606, false}, {100, -25, true}, {100, -26, false}};
  for (const Case& c : cases) {
    farm->_dodajObrazek(2, img, c.x, c.y, 0, 1, 1, 1, 1);
    EXPECT_EQ(zBuffer->layers[2]->size(), c.queued ? 1u : 0u) << c.x << "," << c.y;
    zBuffer->clearAllLayers();
  }
  // Nothing to draw is never queued.
  farm->_dodajObrazek(2, nullptr, 100, 100, 0, 1, 1, 1, 1);
  // The toy path has its own call and needs the same guard against a null picture.
  farm->_dodajZabawke(2, nullptr, 100, 100, 100, 1, 1, 1, 1);
  EXPECT_TRUE(zBuffer->layers[2]->empty());
}

// A map point and a view at opposite ends of the int range lie some four billion pixels
// apart: the sums are made wide, so such an image is never drawn on the screen, as it would
// be where they wrapped round to a point on it.
TEST_F(FarmTest, AnImageFarFromTheViewIsNeverOnTheScreen) {
  auto img = image(40, 30, 10, 5);
  auto toy = image(20, 20);
  // 128 * 16777214 + 56 = 2147483448: the point INT_MIN + 100 less it wraps to 300.
  const int far = INT_MIN + 100;
  for (bool across : {true, false}) {
    SCOPED_TRACE(across ? "across" : "down");
    (across ? farm->ox : farm->oy) = 16777214;
    (across ? farm->osx : farm->osy) = 56;
    // The other coordinate is 300, well on the screen, so only the axis under test can cause the
    // drop.
    farm->_dodajObrazek(2, img, across ? far : 300, across ? 300 : far, 0, 1, 1, 1, 1);
    EXPECT_TRUE(zBuffer->layers[2]->empty());
    // A toy is queued with no off-screen test, at a place off the screen.
    farm->_dodajZabawke(2, toy, across ? 300 : far, across ? far : 300, across ? 300 : far, 1, 1,
                        1, 1);
    ASSERT_EQ(zBuffer->layers[2]->size(), 1u);
    const auto& it = zBuffer->layers[2]->front();
    // The toy is 20 pixels each way, so this asks that its far edge, too, lies before the screen's
    // start.
    EXPECT_TRUE(across ? it.x + 20 < 0 : it.y + 20 < 0) << it.x << "," << it.y;
    zBuffer->clearAllLayers();
    // Puts the view back to the origin so that the second round moves the vertical axis alone.
    farm->ox = farm->oy = farm->osx = farm->osy = 0;
  }
}

// The first number given to _dodajZabawke is the ground row used for sorting, followed by the
// place where the toy is drawn. Here the row is 300 and the place is (100, 200).
TEST_F(FarmTest, ToySortsByItsGroundRowNotWhereItIsDrawn) {
  auto toy = image(20, 20);
  auto low = pony(100, 250), high = pony(100, 350);
  zBuffer->addObject(2, low, low->screenx, low->screeny, 0);
  zBuffer->addObject(2, high, high->screenx, high->screeny, 0);
  // Row 300 puts the toy between the ponies at 250 and 350. Sorting by its drawn y of 200 would
  // put it before both.
  farm->_dodajZabawke(2, toy, 300, 100, 200, 1, 1.5f, 1.5f, 1);
  zBuffer->sortLayer(2);
  std::vector<const void*> order;
  // Ponies are queued as objects and the toy as a picture, so each entry is identified by
  // whichever pointer it holds.
  for (const auto& it : *zBuffer->layers[2])
    order.push_back(it.obj ? static_cast<const void*>(it.obj.get()) : it.img.get());
  EXPECT_EQ(order, (std::vector<const void*>{low.get(), toy.get(), high.get()}));
  EXPECT_EQ(zBuffer->layers[2]->begin()->y, 250);
  // The entry keeps the drawn y even though it was sorted by another value.
  EXPECT_EQ(std::next(zBuffer->layers[2]->begin())->y, 200);
}

TEST_F(FarmTest, AFrameDrawsTheLayersInTheFarmsOrder) {
  // Returns the picture of the new record, whose address later identifies the draw.
  auto rec = [](std::list<std::shared_ptr<TObrazek>>& list, int id) {
    auto r = std::make_shared<TObrazek>();
    r->id = id;
    r->img = image(16, 16);
    list.push_back(r);
    return r->img;
  };
  auto grass = rec(listaTraw, 1);
  auto stain = rec(listaPlam, 13);
  auto floor = rec(listaPodlog, 5);
  farm->szerokosc = farm->wysokosc = 1;
  farm->trawa[1][1] = 1;
  place(farm->plamy, 13, 300, 300);
  place(farm->podlogi, 5, 300, 300);
  auto plant = std::make_shared<TRoslina>();
  plant->img = image(16, 16);
  auto flower = std::make_shared<TRoslina>();
  flower->typ = "kwiat";
  flower->img = image(16, 16);
  // These two plants are linked straight to their objects instead of being listed in the
  // catalogue. They differ in typ, which decides whether they are drawn below or above the floor.
  place(farm->rosliny, 8, 10, 10)->OBJ = plant;
  place(farm->rosliny, 9, 10, 10)->OBJ = flower;
  auto wrench = image(16, 16);
  TFarma::klucz = wrench;
  TFarma::woda1 = image(256, 128);
  auto station = equipment(11, "PRYSZNIC");
  // A station that is out of order makes the wrench appear, drawn last of the pictures here.
  place(farm->specjale, 11, 200, 200)->sprawny = 0;
  farm->rysuj(1);
  std::vector<const plat::Image*> seen;
  for (const auto& d : draws)
    if (d.kind == plat::DrawRecord::kImage) seen.push_back(d.img);
  // From the bottom up: grass, stain, flower, the water shimmer over stain 13, floor, plant,
  // wrench. Comparing the whole list also catches a picture drawn twice or one that was not
  // expected.
  EXPECT_EQ(seen, (std::vector<const plat::Image*>{grass.get(), stain.get(), flower->img.get(),
                                                   TFarma::woda1.get(), floor.get(),
                                                   plant->img.get(), wrench.get()}));
  // Drawing a frame must also empty the queue, or these entries would be drawn again in the next
  // one.
  for (int layer = 0; layer < 7; ++layer) EXPECT_TRUE(zBuffer->layers[layer]->empty());
  // The pictures are static members and would outlive the test, so they are released by hand.
  TFarma::klucz.reset();
  TFarma::woda1.reset();
}

// The hidden area is x between 672 and 800 and y below 480 on the screen, bounds excluded, as the
// three edge cases show. The last case repeats the first position with nobody selected and must be
// drawn.
TEST_F(FarmTest, PoniesInThePortraitCornerAreHiddenWhileOneIsSelected) {
  // The shadow serves as the sign that a pony was drawn.
  TKucykManager::cien = image(40, 20, 20, 10);
  struct Case {
    int x, y;
    bool selected, drawn;
  } cases[] = {{700, 500, true, false},
               {672, 500, true, true},
               {700, 480, true, true},
               {800, 500, true, true},
               {700, 500, false, true}};
  for (const Case& c : cases) {
    wyczyscKucyki();
    auto k = pony(c.x, c.y);
    // The selected pony is a different one and is not queued, so the shadow counted below can only
    // belong to the pony under test.
    farm->kucyk = c.selected ? pony(100, 100) : nullptr;
    zBuffer->addObject(2, k, c.x, c.y, 0);
    draws.clear();
    farm->rysujKuceIDrzewa();
    EXPECT_EQ(imagesOf(TKucykManager::cien.get()).size(), c.drawn ? 1u : 0u) << c.x << "," << c.y;
    // A hidden pony's entry must be taken off the layer as well, not left for the next frame.
    EXPECT_TRUE(zBuffer->layers[2]->empty());
  }
  TKucykManager::cien.reset();
}

// The first entry is not simple and brings its own alpha, colour, rotation and scale. The second
// is simple and asks for other values, which must be ignored.
TEST_F(FarmTest, LayerTwoAppliesAnEntrysOwnStateOnlyWhenItIsNotSimple) {
  auto a = image(10, 10), b = image(10, 10);
  zBuffer->addImage(2, a, 0, 10, 10, 0, 0.5f, 255, 0, 0, 30, 2, 2, -1);
  zBuffer->addImage(2, b, 0, 20, 10, 1, 0.3f, 0, 255, 0, 45, 3, 3, -1);
  farm->rysujKuceIDrzewa();
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].alpha, 0.5f);
  EXPECT_EQ(draws[0].rotation, 30.0f);
  EXPECT_EQ(draws[0].r, 255);
  EXPECT_EQ(draws[0].g, 0);
  // The simple entry must be drawn in the neutral state: opaque, white, unscaled and unrotated. It
  // comes right after the other one, so this also shows that the first entry's state does not
  // carry over.
  EXPECT_EQ(draws[1].alpha, 1.0f);
  EXPECT_EQ(draws[1].sx, 1.0f);
  EXPECT_EQ(draws[1].rotation, 0.0f);
  EXPECT_EQ(draws[1].g, 255);
  EXPECT_EQ(draws[1].r, 255);
}

// There are three classes: up to 9, 10 to 25, and 26 or more. The cases stand on both sides of
// each change.
TEST_F(FarmTest, ShadowAndRingFollowTheAgeClass) {
  TKucykManager::cien = image(40, 20, 20, 10);
  TKucykManager::kolko = image(40, 20, 20, 10);
  farm->alfaRamki = 0.2f;
  struct Case {
    int age;
    float scale, below;
  } cases[] = {{9, 0.4f, 10.5f}, {10, 0.7f, 14.7f}, {25, 0.7f, 14.7f}, {26, 1.0f, 15.0f}};
  for (const Case& c : cases) {
    wyczyscKucyki();
    auto k = pony(300, 200);
    k->wiek = c.age;
    // The pony's turn must reach the shadow with its sign reversed, and the ring not at all.
    k->yr = 30;
    // Selecting the pony is what should bring the ring along with the shadow.
    farm->kucyk = k;
    draws.clear();
    // Starts each case from a neutral scale, so nothing left by the case before can affect the
    // measured one.
    plat::setScale(1, 1);
    farm->rysujCien(k, 300, 200);
    auto shadow = imagesOf(TKucykManager::cien.get());
    auto ring = imagesOf(TKucykManager::kolko.get());
    ASSERT_EQ(shadow.size(), 1u);
    ASSERT_EQ(ring.size(), 1u);
    EXPECT_FLOAT_EQ(shadow[0].y - 200, c.below) << c.age;
    EXPECT_FLOAT_EQ(shadow[0].sx, c.scale) << c.age;
    EXPECT_EQ(shadow[0].rotation, -30.0f);
    EXPECT_EQ(shadow[0].alpha, 0.5f);
    EXPECT_FLOAT_EQ(ring[0].y - 200, c.below) << c.age;
    EXPECT_FLOAT_EQ(ring[0].sx, c.scale) << c.age;
    EXPECT_EQ(ring[0].rotation, 0.0f);
    // The ring takes its alpha from alfaRamki, whereas the shadow stays at 0.5.
    EXPECT_FLOAT_EQ(ring[0].alpha, 0.2f);
  }
  TKucykManager::cien.reset();
  TKucykManager::kolko.reset();
}

TEST_F(FarmTest, AClickOnTheMarkerOfAPonyInTheParkFadesToThePark) {
  // The click handler stores the chosen pony in the park, so a park has to exist.
  park = std::make_shared<TPark>();
  pony(100, 100);  // on the farm: no marker
  auto work = pony(0, 0, "PRACA");
  auto inPark = pony(0, 0, "PARK");
  // Marker 0 is the pony at work, marker 1 (x0 = 90) the pony in the park.
  mouse->x = 30;
  mouse->y = 60;
  mouse->leftPressed = 1;
  farm->wyswietlKucykiPozaFarma();
  // Pointing at the pony at work raises its alfaKuca but does not use up the click or start a
  // fade.
  EXPECT_EQ(mouse->leftPressed, 1);
  EXPECT_EQ(farm->dFade, 0.0f);
  EXPECT_GT(work->alfaKuca, 0.0f);
  mouse->x = 110;
  farm->wyswietlKucykiPozaFarma();
  EXPECT_EQ(park->kucyk, inPark);
  // The click is used up here, so nothing later in the frame can react to it again.
  EXPECT_EQ(mouse->leftPressed, 0);
  EXPECT_EQ(farm->dFade, 1.0f);
  EXPECT_FLOAT_EQ(farm->fade, 0.02f);
  // The fade has only begun; celPoFade records where to go once it is over.
  EXPECT_EQ(farm->celPoFade, 1);
  // The pointer on the marker's edge is outside it.
  farm->dFade = 0;
  farm->celPoFade = 0;
  // The pointer sits exactly on x0 = 90. The fade fields were reset first, so any change would
  // come from this call.
  mouse->x = 90;
  mouse->leftPressed = 1;
  farm->wyswietlKucykiPozaFarma();
  EXPECT_EQ(farm->celPoFade, 0);
}

// The result is not a plain head count. With one foreign pony and two of the player's, in places 2
// and 0, it is 3, one more than place 2; the foreign pony alone gives 0.
TEST_F(FarmTest, ParkCountsOnlyThePlayersPonies) {
  EXPECT_EQ(farm->kucWParku(), 0);
  pony(0, 0, "PARK")->obcy = 1;
  EXPECT_EQ(farm->kucWParku(), 0);
  pony(0, 0, "PARK")->numerMiejsca = 2;
  pony(0, 0, "PARK")->numerMiejsca = 0;
  EXPECT_EQ(farm->kucWParku(), 3);
}

TEST_F(FarmTest, PondShimmerTurnsAtItsBoundsAndDrawsOverTheStain) {
  TFarma::woda1 = image(256, 128);
  TFarma::woda3 = image(256, 128);
  farm->ox = 2;
  farm->oy = 1;
  farm->osx = 10;
  farm->osy = 20;
  auto pond = place(farm->plamy, 13, 640, 384);
  auto other = place(farm->plamy, 18, 0, 0);
  place(farm->plamy, 4, 0, 0);  // not water
  // A seed whose first draw from 1 to 3 is 3.
  int seed = 0;
  // Looks for a suitable seed instead of fixing one, so the test does not depend on the
  // generator's exact sequence.
  for (;; ++seed) {
    plat::seedRandom(seed);
    if (plat::randInt(1, 3) == 3) break;
  }
  // The search has already used up the first draw, so the generator is seeded again to make the
  // same draw come first in the call.
  plat::seedRandom(seed);
  // Frame 1 means rising and frame 0 falling. The pond, at 59 and rising, stops at 60 and turns;
  // the other, at 0.5 and falling, stops at 0 and turns.
  pond->czas = 59;
  pond->frame = 1;
  other->czas = 0.5f;
  other->frame = 0;
  farm->cyklWody();
  EXPECT_EQ(pond->czas, 60.0f);
  EXPECT_EQ(pond->frame, 0);
  EXPECT_EQ(other->czas, 0.0f);
  EXPECT_EQ(other->frame, 1);
  auto w1 = imagesOf(TFarma::woda1.get());
  ASSERT_EQ(w1.size(), 1u);
  // The view starts at 2 * 128 + 10 = 266 across and 128 + 20 = 148 down, which puts the pond at
  // (374, 236). The shimmer is drawn 64 pixels left of and above that.
  EXPECT_EQ(w1[0].x, 310.0f);
  EXPECT_EQ(w1[0].y, 172.0f);
  EXPECT_FLOAT_EQ(w1[0].alpha, 0.6f);
  EXPECT_EQ(imagesOf(TFarma::woda3.get()).size(), 1u);
  // One draw for each of the two water stains and none for stain 4.
  EXPECT_EQ(draws.size(), 2u);
  TFarma::woda1.reset();
  TFarma::woda3.reset();
}

TEST_F(FarmTest, LampsGlowOverTheShadeAndFlicker) {
  swiatlo = image(64, 64, 32, 32);
  auto lamp = std::make_shared<TDekor>();
  lamp->id = 30;
  lamp->akcja = "lampa";
  lamp->cx = 10;
  lamp->cy = 80;
  listaDekorow.push_back(lamp);
  auto o = place(farm->dekory, 30, 300, 400);
  // The flicker fl starts just short of 0.05 while growing. This step takes it there and turns the
  // direction, so frame becomes 0 and the glow's alpha is 0.35 - 0.05 = 0.30.
  o->frame = 1;
  o->fl = 0.049f;
  farm->alphaCalunu = 0.35f;
  farm->rysujSwiatlo();
  auto glow = imagesOf(swiatlo.get());
  ASSERT_EQ(glow.size(), 1u);
  // The glow stands at the object's place moved right by cx and up by cy: 300 + 10 and 400 - 80.
  EXPECT_EQ(glow[0].x, 310.0f);
  EXPECT_EQ(glow[0].y, 320.0f);
  EXPECT_EQ(glow[0].sx, 2.0f);
  EXPECT_FLOAT_EQ(glow[0].alpha, 0.30f);
  EXPECT_EQ(o->frame, 0);
  // Blending must be back at alpha afterwards, or whatever is drawn next would be blended wrongly.
  EXPECT_EQ(plat::getBlend(), plat::kBlendAlpha);
  swiatlo.reset();
}

// A stock of 100 gives ten whole tens and one more, 11 icons; 9.99 has no whole ten but still
// shows one. An empty stock shows none.
TEST_F(FarmTest, FertiliserArcShowsOneIconPerTenthOfTheStockAndOneMore) {
  mouse->nawoz = image(20, 20, 10, 0);
  auto k = pony(400, 300);
  farm->kucyk = k;
  k->akcja2 = "nawoz";
  auto store = std::make_shared<TObiekt>(12, 400, 300);
  k->dPrzedmiot = store;
  for (auto [stock, icons] : {std::pair{100.0f, 11u}, {9.99f, 1u}, {0.0f, 0u}}) {
    store->nawoz = stock;
    draws.clear();
    farm->drawNawoz();
    auto drawn = imagesOf(mouse->nawoz.get());
    EXPECT_EQ(drawn.size(), icons) << stock;
    if (!drawn.empty()) {
      // The arc's centre is 35 right of and 40 below the store, at (435, 340). The first icon
      // stands at 210 degrees on a radius of 50: 435 - 43.3 and 340 - 25.
      EXPECT_NEAR(drawn[0].x, 391.7f, 0.05f);
      EXPECT_NEAR(drawn[0].y, 315.0f, 0.05f);
      EXPECT_FLOAT_EQ(drawn[0].sx, 0.4f);
    }
  }
  // A held pony instead of a store draws nothing.
  k->dPrzedmiot = pony(0, 0);
  draws.clear();
  farm->drawNawoz();
  EXPECT_TRUE(draws.empty());
}

// One icon per whole ten and one more; past 255 rounds of 360 icons the deeper rounds are
// left out and the rest of the last round kept, so the arc ends on the icon it ends on with
// every icon drawn.
TEST_F(FarmTest, FertiliserArcKeepsTheLastRoundsOfAStockOfAnySize) {
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    float stock;
    int icons;
  } cases[] = {
      {0, 0},          {-5, 0},     {0.5f, 1},  {9.99f, 1},   {10, 2},        {100, 11},
      {3590, 360},     {921580, 92159},          {921590, 91800},            {921600, 91801},
      // 214748368 tenths, 596523 rounds and 89; the int's end, 5965232 rounds and 128.
      {2147483647.0f, 91889},   {FLT_MAX, 91928}, {inf, 91928},              {std::nanf(""), 0},
  };
  // At 921580 there are 92159 icons, 255 full rounds and 359 more, and all are kept. One more icon
  // completes round 256, so the count falls to 255 * 360 = 91800, and the next makes it 91801. A
  // negative stock or a NaN gives none, while an infinite one is counted like the int's end.
  for (const auto& c : cases) EXPECT_EQ(stockArcIcons(c.stock), c.icons) << c.stock;

  mouse->nawoz = image(20, 20, 10, 0);
  auto k = pony(400, 300);
  farm->kucyk = k;
  k->akcja2 = "nawoz";
  auto store = std::make_shared<TObiekt>(12, 400, 300);
  k->dPrzedmiot = store;
  store->nawoz = 2147483647.0f;
  draws.clear();
  farm->drawNawoz();
  const auto drawn = imagesOf(mouse->nawoz.get());
  ASSERT_EQ(drawn.size(), 91889u);
  // Icon 214748368, the last, stands at 210 + 13 x 88 = 1354 degrees, 274 round the circle;
  // the first at 210, as every round's first does.
  const double last = 274 * 3.14159265358979323846 / 180;
  EXPECT_NEAR(drawn.back().x, 435 + 50 * std::cos(last), 0.01);
  EXPECT_NEAR(drawn.back().y, 340 + 50 * std::sin(last), 0.01);
  // A round of 360 icons at 13 degrees each makes 13 whole turns, so icons 0, 360 and 91800 all
  // stand at the same place, 210 degrees.
  for (std::size_t i : {std::size_t{0}, std::size_t{360}, std::size_t{91800}}) {
    EXPECT_NEAR(drawn[i].x, 391.7f, 0.05f) << i;
    EXPECT_NEAR(drawn[i].y, 315.0f, 0.05f) << i;
  }
}

// The fill picture is a single row high and is stretched to the level, so a level of 100 gives a
// vertical scale of 100.
TEST_F(FarmTest, LevelBarFillsOneRowPerLevelPoint) {
  farm->podlewanieMain = image(14, 1);
  auto field = std::make_shared<TObiekt>(5, 200, 300);
  field->woda = 100;
  // The bar reads its level from the object under the pointer.
  mouse->obiektPod = field;
  farm->drawPasekWody();
  auto fill = imagesOf(farm->podlewanieMain.get());
  ASSERT_EQ(fill.size(), 1u);
  EXPECT_EQ(fill[0].x, 211.0f);
  EXPECT_EQ(fill[0].y, 281.0f);  // BY + 1
  EXPECT_EQ(fill[0].sy, 100.0f);
  int lines = 0;
  for (const auto& d : draws)
    if (d.kind == plat::DrawRecord::kLine) {
      ++lines;
      EXPECT_EQ(d.r + d.g + d.b, 510);
    }
  // The four lines are the bar's frame, each in a colour whose parts add up to 510.
  EXPECT_EQ(lines, 4);
}

TEST_F(FarmTest, DryFieldDropsRockInTheirSlots) {
  TFarma::kropla = image(16, 24, 8, 12);
  // The first dry field uses slot 0. Its phase, 2.95 and rising, is stopped at 3 and the direction
  // turns to -1, so the drop swings back on later frames.
  farm->nurtKropli[0] = 2.95f;
  farm->adNK[0] = 1;
  farm->poletkaSuche.push_back(std::make_shared<TObiekt>(5, 100, 200));
  farm->wiadomosciPoletek();
  EXPECT_EQ(farm->nurtKropli[0], 3.0f);
  EXPECT_EQ(farm->adNK[0], -1.0f);
  auto drop = imagesOf(TFarma::kropla.get());
  ASSERT_EQ(drop.size(), 1u);
  EXPECT_EQ(drop[0].x, 165.0f);
  EXPECT_EQ(drop[0].y, 170.0f);
  EXPECT_FLOAT_EQ(drop[0].sx, 1.5f);
  float sx = 0, sy = 0;
  // Scale and rotation are global drawing state and must be neutral again for whatever is drawn
  // next.
  plat::getScale(sx, sy);
  EXPECT_EQ(sx, 1.0f);
  EXPECT_EQ(plat::getRotation(), 0.0f);
  TFarma::kropla.reset();
}

// Cells are 15 pixels wide, so VA[c][1] is marked at (15 * c, 15). The codes 1, 300 and -151 give
// green, blue and white marks, and -2 gives none.
TEST_F(FarmTest, GridMarksCellsByTheirCode) {
  farm->VA[1][1] = 1;
  farm->VA[2][1] = 300;
  farm->VA[3][1] = -151;
  farm->VA[4][1] = -2;
  farm->VA[250][1] = 1;  // beyond the examined 200 columns
  farm->rysujSiatke();
  struct Mark {
    int r, g, b;
    int lines;
  };
  // Finds a cell's mark by its diagonal from the top left to the bottom right corner. A count of 0
  // means there was no mark; otherwise the colour is that of the last matching line.
  auto at = [&](float px) {
    Mark m{-1, -1, -1, 0};
    for (const auto& d : draws)
      if (d.kind == plat::DrawRecord::kLine && d.x == px && d.y == 15 && d.x2 == px + 15 &&
          d.y2 == 30) {
        m = {d.r, d.g, d.b, m.lines + 1};
      }
    return m;
  };
  Mark green = at(15), blue = at(30), white = at(45), none = at(60);
  EXPECT_EQ(green.g, 255);
  EXPECT_EQ(green.r + green.b, 0);
  EXPECT_EQ(blue.b, 255);
  EXPECT_EQ(blue.r + blue.g, 0);
  EXPECT_EQ(white.r + white.g + white.b, 765);
  EXPECT_EQ(none.lines, 0);
  EXPECT_EQ(at(250 * 15).lines, 0);
  // The white mark also needs a black square behind it, looked for at the place of the -151 cell.
  bool blackSquare = false;
  for (const auto& d : draws)
    if (d.kind == plat::DrawRecord::kRect && d.x == 45 && d.y == 15 && d.r + d.g + d.b == 0)
      blackSquare = true;
  EXPECT_TRUE(blackSquare);
}

// The watering can's "turn off" line keeps its strip at (500, 30) with its text at (510, 32)
// whether or not the top bar's task box shows there, and is written in the font that the
// bars left selected: the task hint's font while the box shows, else the bar's small font.
TEST_F(FarmTest, ToolHintKeepsItsPlaceInTheFontLeftSelected) {
  const std::string line = "Click Right Mouse Button or SPACE to turn off this action";
  // The fonts are globals shared with other tests, so the old ones are kept here and put back at
  // the end.
  const auto keptFont = font, keptSmall = smallFont;
  const std::string sans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  // Both fonts come from one file but are separate objects, so comparing pointers tells which of
  // them was selected.
  font = plat::loadImageFont(sans, 16);
  smallFont = plat::loadImageFont(sans, 12);
  ASSERT_TRUE(font && smallFont);
  gornegui = std::make_shared<TGorneGui>();
  listaHintow = {"Water the field with the can from the tap"};
  gornegui->ustawHint(1);
  struct Case {
    int warunek, pointer;
    bool box;
    std::shared_ptr<plat::ImageFont> lineFont;
  } cases[] = {{4, 15, true, font}, {4, 17, true, font}, {0, 15, false, smallFont},
               {0, 17, false, smallFont}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.warunek) + "/" + std::to_string(c.pointer));
    // A warunek of 4 makes the task box show and 0 hides it; each is tried with both tool
    // pointers.
    WorldTime->warunek = c.warunek;
    mouse->nrWskaznika = c.pointer;
    draws.clear();
    std::shared_ptr<plat::ImageFont> used;
    // A draw record is checked here for its text and place, while the font is read from the global
    // state at the very moment the line is drawn.
    plat::setDrawRecorder([&](const plat::DrawRecord& d) {
      draws.push_back(d);
      if (d.kind == plat::DrawRecord::kText && d.text == line) used = plat::getImageFont();
    });
    farm->rysuj(1);
    // The recorder above refers to a variable of this loop pass, so it must be replaced before
    // that variable goes away.
    plat::setDrawRecorder([this](const plat::DrawRecord& d) { draws.push_back(d); });
    bool strip = false, text = false, task = false;
    // Rectangles are recognised by measures in the record: the strip by its 300 by 20 size, whose
    // place is then checked, and the task box by its top at 28 and height of 22.
    for (const auto& d : draws) {
      if (d.kind == plat::DrawRecord::kRect && d.x2 == 300 && d.y2 == 20)
        strip = d.x == 500 && d.y == 30;
      if (d.kind == plat::DrawRecord::kRect && d.y == 28 && d.y2 == 22) task = true;
      if (d.kind == plat::DrawRecord::kText && d.text == line) text = d.x == 510 && d.y == 32;
    }
    EXPECT_TRUE(strip);
    EXPECT_TRUE(text);
    EXPECT_EQ(task, c.box);
    EXPECT_EQ(used, c.lineFont);
  }
  listaHintow.clear();
  gornegui.reset();
  font = keptFont;
  smallFont = keptSmall;
}

}  // namespace
