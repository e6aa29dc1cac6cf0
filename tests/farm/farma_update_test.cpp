// The farm's world step, its 3D rig, the care tools and the scenes a fade leads to.
#include <gtest/gtest.h>

#include "economy/zakupy.h"
#include "engine3d/camera.h"
#include "engine3d/global.h"
#include "engine3d/light.h"
#include "engine3d/procedural.h"
#include "farm/farm_fixture.h"
#include "foundation/wallet/kasa.h"
#include "park/wesele.h"
#include "ponies/pilka.h"
#include "park/zaslubiny.h"
#include "shell/ekran_snu.h"
#include "world/slub.h"

namespace farma_update_test {

namespace {

using farmdraw::FarmTest;

// ---------------------------------------------------------------- 3D rig

TEST_F(FarmTest, SetUpMakesTheCameraLightAndAmbientAndALaterFarmTakesThemOver) {
  farm->setup3d();
  ASSERT_TRUE(farm->camera);
  ASSERT_TRUE(farm->lite);
  EXPECT_EQ(farm->camera->vx, 0);
  EXPECT_EQ(farm->camera->vwidth, 800);
  EXPECT_EQ(farm->camera->vheight, 600);
  EXPECT_EQ(farm->camera->fog_mode, 0);
  EXPECT_NEAR(EntityPitch(farm->camera), 45, 1e-3);
  EXPECT_NEAR(EntityX(farm->lite), -1495, 1e-2);
  EXPECT_NEAR(EntityY(farm->lite), 1825, 1e-2);
  EXPECT_NEAR(EntityZ(farm->lite), -2200, 1e-2);
  EXPECT_EQ(farm->lite->light_type, 2);
  // The stored range is a reciprocal: 1/3000, about 0.00033. Comparing it with 3000 would fail.
  EXPECT_FLOAT_EQ(farm->lite->range, 1.0f / 3000);
  // Ambient light is kept as a fraction of full brightness, so level 120 of 255 reads as about
  // 0.47.
  EXPECT_FLOAT_EQ(TGlobal::ambient_red, 120.0f / 255);
  // Both counts are taken after the first set-up, so they include its light and camera. A later
  // farm that made its own would raise them by one.
  const auto lights = TLight::light_list.size();
  const auto cameras = TCamera::cam_list.size();
  auto oldCamera = farm->camera;
  auto oldLite = farm->lite;
  // A loaded game replaces the farm: its set-up adds no light or camera.
  farma = farm = std::make_shared<TFarma>();
  farm->setup3d();
  EXPECT_EQ(TLight::light_list.size(), lights);
  EXPECT_EQ(TCamera::cam_list.size(), cameras);
  EXPECT_EQ(farm->lite, oldLite);
  EXPECT_EQ(farm->camera, oldCamera);
  // A light freed meanwhile (the wardrobe does so) is made anew.
  FreeEntity(farm->lite);
  farma = farm = std::make_shared<TFarma>();
  farm->setup3d();
  ASSERT_TRUE(farm->lite);
  EXPECT_NE(farm->lite, oldLite);
  // One light was freed and one made, so the total is back where it was although the light itself
  // is a different one.
  EXPECT_EQ(TLight::light_list.size(), lights);
  // The engine's lists outlive the test: later fixtures expect them empty.
  FreeEntity(farm->lite);
  FreeEntity(farm->camera);
}

// ---------------------------------------------------------------- world step

TEST_F(FarmTest, PoniesAreQueuedOnlyWellInsideTheScreenMargin) {
  // The view is 800 by 600 with a margin of 30 on every side, and the limits themselves are
  // outside: x must lie between -30 and 830, y between -30 and 630. So -29 is queued and -30 is
  // not, 829 is queued and 830 is not.
  struct Case {
    int x, y;
    bool queued;
  } cases[] = {{-30, 300, false}, {-29, 300, true},  {830, 300, false},
               {829, 629, true},  {300, 630, false}, {300, -29, true}};
  for (const Case& c : cases) {
    wyczyscKucyki();
    pony(c.x, c.y);
    farm->UpdateWorld();
    EXPECT_EQ(zBuffer->layers[2]->size(), c.queued ? 1u : 0u) << c.x << "," << c.y;
    // The queue keeps its entries after UpdateWorld, so without this the next case would also
    // count the pony from this one.
    zBuffer->clearAllLayers();
  }
}

// Nineteen frames must fall short and the twentieth must land on 1 exactly, which fixes the step
// at about 0.05. The equality is strict because adding 0.05 in floats may miss 1 by a rounding
// error; the fade has to be stopped at its limit.
TEST_F(FarmTest, FadeReachesExactlyOneInTwentyFrames) {
  pony(300, 300);
  farm->dFade = 1;
  farm->celPoFade = 0;
  for (int i = 0; i < 19; ++i) farm->UpdateWorld();
  EXPECT_LT(farm->fade, 1.0f);
  farm->UpdateWorld();
  EXPECT_EQ(farm->fade, 1.0f);
  // A larger delta means longer frames. At a twentieth per frame six frames would cover 0.3 of the
  // way; here they must cover all of it and stop at exactly 0 without going negative.
  delta = 3.6f;
  farm->dFade = 0;
  for (int i = 0; i < 6; ++i) farm->UpdateWorld();
  EXPECT_EQ(farm->fade, 0.0f);
}

// The expected shades follow 0.002 per minute, capped at 0.35. Evening counts from 18:00: 19:00
// gives 60 x 0.002 = 0.12, and 20:55 gives 175 x 0.002 = 0.35, the moment the cap is reached.
// Morning counts down to 7:00: 5:00 gives 120 x 0.002 = 0.24 and 6:30 gives 0.06, while 3:00 would
// give 0.48 and is held at 0.35.
TEST_F(FarmTest, NightShadeFollowsTheClock) {
  struct Case {
    int g, m;
    float shade;
  } cases[] = {{17, 59, 0},   {18, 0, 0},    {19, 0, 0.12f}, {20, 55, 0.35f}, {23, 30, 0.35f},
               {3, 0, 0.35f}, {5, 0, 0.24f}, {6, 30, 0.06f}, {7, 0, 0},       {12, 0, 0}};
  pony(300, 300);
  for (const Case& c : cases) {
    WorldTime->g = c.g;
    WorldTime->m = c.m;
    farm->UpdateWorld();
    EXPECT_NEAR(farm->alphaCalunu, c.shade, 1e-6) << c.g << ":" << c.m;
  }
}

TEST_F(FarmTest, AutomaticFadeWhenNoPlayersPonyIsAwakeOnTheFarm) {
  profileManager->actProfile = std::make_shared<TProfile>();
  profileManager->actProfile->miejsceStartu = "FARMA";
  pony(300, 300)->obcy = 1;  // strangers do not count
  // With no pony of the player's at all there is nobody to wait for: no skip.
  farm->UpdateWorld();
  EXPECT_EQ(farm->dFade, 0.0f);
  EXPECT_EQ(farm->celPoFade, 0);
  pony(0, 0, "PRACA");  // the player's one pony is at work: the night is skipped
  farm->UpdateWorld();
  EXPECT_EQ(farm->dFade, 1.0f);
  EXPECT_EQ(farm->celPoFade, 5);
  farm->dFade = 0;
  farm->celPoFade = 0;
  farm->fade = 0;
  // The pony at work is still in the list, so this also shows the order of choice: one pony in the
  // park is enough to lead there (1) instead of to the time skip (5).
  pony(0, 0, "PARK");
  farm->UpdateWorld();
  EXPECT_EQ(farm->celPoFade, 1);
  // A fade already asked for keeps its target: the main menu, a birth.
  for (int pending : {0, 3}) {
    // The player's ponies are still away, so the condition for an automatic fade holds in both
    // rounds; a dFade that is already 1 is what keeps the target from being replaced.
    farm->fade = 0;
    farm->dFade = 1;
    farm->celPoFade = pending;
    farm->UpdateWorld();
    EXPECT_EQ(farm->celPoFade, pending);
  }
  // An awake pony of the player keeps it away; without a profile nothing starts.
  farm->dFade = 0;
  farm->fade = 0;
  farm->celPoFade = 0;
  // One awake pony is enough, even with the two others still at work and in the park.
  pony(300, 300);
  farm->UpdateWorld();
  EXPECT_EQ(farm->dFade, 0.0f);
  wyczyscKucyki();
  profileManager->actProfile.reset();
  farm->UpdateWorld();
  EXPECT_EQ(farm->dFade, 0.0f);
}

// Notes the pony it is opened with and then runs the real TPark::start, so the farm is tested
// against the park's true side effects.
class CountingPark : public TPark {
 public:
  int start(const std::shared_ptr<TKucyk>& pony) override {
    given.push_back(pony);
    return TPark::start(pony);
  }
  std::vector<std::shared_ptr<TKucyk>> given;
};

TEST_F(FarmTest, ACompletedFadeToTheParkOpensItOnceAndFadesBackIn) {
  auto p = std::make_shared<CountingPark>();
  park = p;
  pony(300, 300);
  // From 0.96 one step of about 0.05 reaches 1, so the fade completes within the next UpdateWorld.
  farm->fade = 0.96f;
  farm->dFade = 1;
  farm->celPoFade = 1;
  farm->UpdateWorld();
  ASSERT_EQ(p->given.size(), 1u);
  // The park opened by a fade gets no particular pony.
  EXPECT_EQ(p->given[0], nullptr);
  EXPECT_EQ(farm->dFade, 0.0f);
  EXPECT_EQ(farm->celPoFade, 0);
  farm->UpdateWorld();
  EXPECT_EQ(p->given.size(), 1u);
  // The fade stood at 1 and has begun to fall, to about 0.95. The bound of 0.96 is the value the
  // test started from.
  EXPECT_LT(farm->fade, 0.96f);
}

TEST_F(FarmTest, EndOfTheScenarioEmptiesThePonyList) {
  pony(300, 300);
  // A stranger in another place is added to show that the list is emptied whatever a pony's owner
  // or location.
  pony(0, 0, "PARK")->obcy = 1;
  farm->fade = 1;
  farm->dFade = 1;
  farm->celPoFade = 400;
  farm->UpdateWorld();
  EXPECT_TRUE(listaKucykow.empty());
  EXPECT_EQ(farm->celPoFade, 0);
}

TEST_F(FarmTest, ASelectedPonyThatLeftTheFarmIsDeselected) {
  // The pony stands at 300, 300, well inside the screen, but its location is PARK. The selection
  // depends on the location, not on the coordinates.
  farm->kucyk = pony(300, 300, "PARK");
  farm->UpdateWorld();
  EXPECT_FALSE(farm->kucyk);
}

TEST_F(FarmTest, BallsRollInTheWorldStepWhileTheClockRuns) {
  farm->szerokosc = farm->wysokosc = 10;
  farm->VA.assign(TFarma::kVASize, std::vector<int>(TFarma::kVASize, 0));
  auto toy = std::make_shared<TZabawka>();
  toy->id = 3;
  toy->frames = 4;
  listaZabawek.push_back(toy);
  const auto ball = [&](float x, float stan) {
    auto b = std::make_shared<TPilka>();
    b->id = 3;
    b->x = x;
    b->y = 300;
    b->ax = 6;
    b->stan = stan;
    farm->pilki.push_back(b);
    return b;
  };
  auto first = ball(300, 100);
  ball(500, 0);  // worn out: leaves the list in the middle of the walk
  auto last = ball(700, 100);

  // With the clock at 0 nothing moves, and the worn-out ball stays in the list as well: wear is
  // dealt with in the same step as the rolling.
  WorldTime->licznikCzasu = 0;
  farm->UpdateWorld();
  EXPECT_FLOAT_EQ(first->x, 300);
  EXPECT_EQ(farm->pilki.size(), 3u);

  WorldTime->licznikCzasu = 1;
  farm->UpdateWorld();
  // One step moves the ball by half its ax: 300 + 6 / 2 = 303.
  EXPECT_FLOAT_EQ(first->x, 303);
  // The ball after the removed one must move exactly once. A walk that loses its place on removal
  // would leave it at 700, and one that visits it twice would take it past 703.
  EXPECT_FLOAT_EQ(last->x, 703);
  EXPECT_EQ(farm->pilki, (std::list<std::shared_ptr<TPilka>>{first, last}));
  listaZabawek.clear();
}

// ---------------------------------------------------------------- shower and brush

TEST_F(FarmTest, ToolPointerPointsFromThePointerTowardThePony) {
  farm->kucyk = pony(400, 300);
  struct Case {
    int x, y;
    float angle;
  } cases[] = {{500, 300, 180}, {400, 400, 270}, {300, 300, 360}, {400, 200, 450}, {400, 300, 180}};
  for (const Case& c : cases) {
    mouse->x = c.x;
    mouse->y = c.y;
    farm->kat();
    EXPECT_FLOAT_EQ(mouse->obrot, c.angle) << c.x << "," << c.y;
  }
}

TEST_F(FarmTest, ShowerWithoutSoapRaisesComfortUpToSeventyAndSprays) {
  auto k = pony(400, 300);
  farm->kucyk = k;
  k->akcja2 = "prysznic";
  // The limit is tested before the gain is added. 69.99 is below 70, so the first call adds 0.06
  // and ends at 70.05; the second finds the value above 70 and leaves it.
  k->Cechy[5] = 69.99f;
  mouse->x = 450;
  mouse->y = 300;
  farm->prysznic();
  EXPECT_NEAR(k->Cechy[5], 70.05f, 1e-4);
  farm->prysznic();
  EXPECT_NEAR(k->Cechy[5], 70.05f, 1e-4);
  // The total after two calls: spraying goes on in the second one although comfort no longer
  // rises.
  EXPECT_EQ(listaWody.size(), 300u);
  EXPECT_EQ(mouse->nrWskaznika, 7);
  EXPECT_TRUE(k->pomocniczyPrzelacznik == 1 || k->pomocniczyPrzelacznik == 2);
  EXPECT_EQ(WorldTime->licznikCzasu, 1.0f);
}

TEST_F(FarmTest, AWornBrushIsDroppedItsStationFreedAndThePlayerTold) {
  auto k = pony(400, 300);
  farm->kucyk = k;
  k->akcja2 = "szczotka";
  auto article = std::make_shared<TObjectSprzedazy>();
  // The article sets a ceiling for each trait the brush improves. Trait 3 starts at 50, under its
  // 80, and may rise; trait 5 starts at 70, over its 60, and must be neither raised nor pulled
  // down.
  article->adCecha[3][0] = 80;
  article->adCecha[5][0] = 60;
  auto brush = std::make_shared<TPrzedmiotKuca>();
  brush->wskaznik = article;
  // Less than one frame of wear, so a single call to szczotkowanie() uses the brush up.
  brush->stan = 0.002f;
  k->listaRzeczy.push_back(brush);
  // The pony refers to the brush twice, in its belongings and as the item in use. Both have to go,
  // or it would keep using a brush it no longer owns.
  k->uPrzedmiot = brush;
  auto station = std::make_shared<TObiekt>(20, 380, 300);
  station->uzywany = 1;
  k->dPrzedmiot = station;
  k->Cechy[3] = 50;
  k->Cechy[5] = 70;
  mouse->x = 420;
  mouse->y = 300;
  farm->szczotkowanie();
  EXPECT_TRUE(k->listaRzeczy.empty());
  EXPECT_FALSE(k->uPrzedmiot);
  EXPECT_FALSE(k->dPrzedmiot);
  EXPECT_EQ(station->uzywany, 0);
  EXPECT_EQ(mouse->nrWskaznika, 0);
  EXPECT_EQ(infos.size(), 1u);
  // The frame that wore it out still raises beauty under its ceiling, not comfort over it.
  EXPECT_NEAR(k->Cechy[3], 50.03f, 1e-4);
  EXPECT_EQ(k->Cechy[5], 70.0f);
  // Out of reach: brushing ends and nothing else changes.
  k->akcja2 = "szczotka";
  // The brush and the station are already gone from the pony here, so this call must also cope
  // with uPrzedmiot and dPrzedmiot being empty.
  mouse->pozaZasiegiem = 1;
  farm->szczotkowanie();
  EXPECT_EQ(k->akcja2, "noaction");
}

// ---------------------------------------------------------------- watering and fertilising

TEST_F(FarmTest, CropFieldBoxIsStrictlyWithinEightyAcrossAndSixtyDown) {
  equipment(5, "POLETKO-M");
  // The anchor lies 70 right of and 20 above the placed position. Measured from it, x = 249 is 79
  // away and hits, while 250 is 80 away and misses; likewise y = 259 is 59 below and hits, 260 is
  // 60 below and misses.
  auto field = place(farm->specjale, 5, 100, 220);  // anchor on screen (170, 200)
  struct Case {
    int x, y;
    bool hit;
  } cases[] = {{249, 200, true}, {250, 200, false}, {91, 200, true},
               {90, 200, false}, {170, 259, true},  {170, 260, false}};
  for (const Case& c : cases) {
    mouse->x = c.x;
    mouse->y = c.y;
    EXPECT_EQ(farm->najblizszePoletko() == field, c.hit) << c.x << "," << c.y;
  }
}

// najblizszePoletko() does more than search: called while the button is down over a hydrant, it
// ends the pony's action, frees the hydrant and restores the pointer. It returns nothing in both
// halves, since no crop field is placed.
TEST_F(FarmTest, APressOnAHydrantPutsTheCanBack) {
  equipment(5, "POLETKO-M");
  equipment(6, "HYDRANT");
  auto hydrant = place(farm->specjale, 6, 100, 220);
  auto k = pony(300, 300);
  farm->kucyk = k;
  k->akcja2 = "hydrant";
  k->dPrzedmiot = hydrant;
  hydrant->uzywany = 1;
  mouse->nrWskaznika = 15;
  mouse->x = 170;
  mouse->y = 200;
  // Pointing at the hydrant without pressing must change nothing; otherwise the can would be lost
  // as the pointer passes over.
  mouse->leftPressed = 0;
  EXPECT_FALSE(farm->najblizszePoletko());
  EXPECT_EQ(k->akcja2, "hydrant");
  mouse->leftPressed = 1;
  EXPECT_FALSE(farm->najblizszePoletko());
  EXPECT_EQ(k->akcja2, "noaction");
  EXPECT_EQ(hydrant->uzywany, 0);
  EXPECT_EQ(mouse->nrWskaznika, 0);
}

TEST_F(FarmTest, WateringSetsTheFlagOnlyAboveNinety) {
  // A call adds 2 and stops at 100: 99 becomes 100, not 101. 88 becomes exactly 90, which is not
  // above the threshold, so the flag stays 0.
  for (auto [before, after, flag] : {std::tuple{99.0f, 100.0f, 1}, {88.0f, 90.0f, 0}}) {
    auto f = std::make_shared<TObiekt>(5, 0, 0);
    f->woda = before;
    farm->podlej(f);
    EXPECT_EQ(f->woda, after);
    EXPECT_EQ(f->podlany, flag);
  }
  // No field under the pointer is a normal case, so a null argument must be accepted without
  // effect.
  farm->podlej(nullptr);
}

TEST_F(FarmTest, FertiliserStoreRunningDryGivesTheFieldNothing) {
  auto k = pony(300, 300);
  farm->kucyk = k;
  k->akcja2 = "nawoz";
  auto store = std::make_shared<TObiekt>(12, 0, 0);
  // Less than one dose. The remainder is used up, but the field gets no part of it and stays at
  // 40.
  store->nawoz = 0.03f;
  k->dPrzedmiot = store;
  auto field = std::make_shared<TObiekt>(5, 0, 0);
  field->nawoz = 40;
  farm->nawozuj(field);
  EXPECT_EQ(store->nawoz, 0.0f);
  EXPECT_EQ(field->nawoz, 40.0f);
  // A full field uses no stock.
  store->nawoz = 50;
  field->nawoz = 100;
  farm->nawozuj(field);
  EXPECT_EQ(store->nawoz, 50.0f);
}

TEST_F(FarmTest, RefillIsOfferedOnlyToAWalletThatCanPayIt) {
  KasaGracza = std::make_shared<TKasa>();
  auto k = pony(300, 300);
  farm->kucyk = k;
  k->akcja2 = "nawoz";
  auto store = std::make_shared<TObiekt>(12, 0, 0);
  k->dPrzedmiot = store;
  // One short of the price of 250. The player gets a message instead of a question, and neither
  // the money nor the store changes.
  KasaGracza->cash = 249;
  farm->nawoz();
  EXPECT_EQ(questions.size(), 0u);
  ASSERT_EQ(infos.size(), 1u);
  EXPECT_EQ(KasaGracza->cash, 249);
  EXPECT_EQ(store->nawoz, 0.0f);
  KasaGracza->cash = 250;
  answer = 1;
  farm->nawoz();
  // Both questions belong to this second call, since none had been asked before it. Accepting
  // takes the whole 250 and fills the store to 100.
  EXPECT_EQ(questions.size(), 2u);
  EXPECT_EQ(KasaGracza->cash, 0);
  EXPECT_EQ(store->nawoz, 100.0f);
  // The wallet is shared state outside the fixture's farm, so it is dropped here for the tests
  // that follow.
  KasaGracza.reset();
}

// ---------------------------------------------------------------- scenes

class CountingClock : public TWorldTime {
 public:
  // Replaces the real birth and does not call it, so the test sees who was chosen without a foal
  // being made.
  int narodziny(const std::shared_ptr<TKucyk>& mother) override {
    mothers.push_back(mother);
    return 0;
  }
  std::vector<std::shared_ptr<TKucyk>> mothers;
};

TEST_F(FarmTest, BirthsDeliverTheFirstDueMotherWithoutTouchingOtherCounters) {
  auto clock = std::make_shared<CountingClock>();
  WorldTime = clock;
  clock->g = 15;
  // This mother is made first but is not due. She must be passed over, and her counter must still
  // read 5 after the search.
  auto a = pony(0, 0);
  a->ciaza = 5;
  auto b = pony(0, 0);
  b->ciaza = 9;
  b->godzinaCiazy = 12;  // due three hours ago
  farm->fade = farm->dFade = 1;
  farm->celPoFade = 3;
  farm->birthDay();
  ASSERT_EQ(clock->mothers.size(), 1u);
  EXPECT_EQ(clock->mothers[0], b);
  EXPECT_EQ(a->ciaza, 5);
  EXPECT_EQ(b->ciaza, 0);
  EXPECT_EQ(farm->dFade, 0.0f);
  // Nothing due: the farm does not stay black.
  farm->dFade = 1;
  // The first delivery set b's counter to 0, so this second call finds no mother who is due.
  farm->celPoFade = 3;
  farm->birthDay();
  EXPECT_EQ(clock->mothers.size(), 1u);
  EXPECT_EQ(a->ciaza, 5);
  EXPECT_EQ(farm->dFade, 0.0f);
  EXPECT_EQ(farm->celPoFade, 0);
}

class CountingCeremony : public TZaslubiny {
 public:
  // Returns at once instead of running the scene and keeps the couple in the order given.
  int start(const std::shared_ptr<TKucyk>& a, const std::shared_ptr<TKucyk>& b) override {
    couples.emplace_back(a, b);
    return 0;
  }
  std::vector<std::pair<std::shared_ptr<TKucyk>, std::shared_ptr<TKucyk>>> couples;
};

// The party itself is left out: it only notes who it was started for.
class NotingParty : public TWesele {
 public:
  int start(const std::shared_ptr<TKucyk>& a, const std::shared_ptr<TKucyk>& b,
            const std::list<std::shared_ptr<TKucyk>>*, int, int, int, int resume) override {
    couples.emplace_back(a, b);
    resumes.push_back(resume);
    return 0;
  }
  std::vector<std::pair<std::shared_ptr<TKucyk>, std::shared_ptr<TKucyk>>> couples;
  std::vector<int> resumes;
};

TEST_F(FarmTest, APartnerFromElsewhereStartsTheWeddingWhereTheOtherStands) {
  auto ceremony = std::make_shared<CountingCeremony>();
  zaslubiny = ceremony;
  auto party = std::make_shared<NotingParty>();
  wesele = party;
  WorldTime->day = 3;
  // The calendar is indexed from 0 while day counts from 1, so day 3 is entry 2. The plan's date
  // below uses the same offset of 2 from the starting day of the month.
  WorldTime->dzien[2] = std::make_shared<TDzien>();
  auto own = pony(300, 300);
  own->y = 7;
  // Two kinds of partner from outside take turns: an unnamed stranger, then a named pony that is
  // not a stranger. Both must be brought to the other's place.
  for (const char* name : {"", "Lunaria"}) {
    auto other = pony(0, 0, "NIGDZIE");
    other->obcy = name[0] ? 0 : 1;
    other->imie = name;
    WorldTime->dzien[2]->kuc1 = other;
    WorldTime->dzien[2]->kuc2 = own;
    // Last round's plan is for the same day, so it is removed to leave one wedding to find.
    listaSlubow.clear();
    auto plan = std::make_shared<TSlub>();
    plan->kuc1 = other;
    plan->kuc2 = own;
    plan->dataSlubu.day = 2 + WorldTime->startowyDzienMiesiaca;
    plan->dataSlubu.month = WorldTime->month;
    plan->dataSlubu.year = WorldTime->year;
    listaSlubow.push_back(plan);
    farm->rozpocznijWesele();
    EXPECT_EQ(other->x, own->x) << name;
    EXPECT_EQ(other->z, own->z) << name;
    EXPECT_EQ(other->yPom, 7.0f) << name;
    EXPECT_EQ(other->xPom, own->x) << name;
    EXPECT_EQ(other->zPom, own->z) << name;
    EXPECT_EQ(plan->zaliczony, 1) << name;
  }
  EXPECT_EQ(ceremony->couples.size(), 2u);
  EXPECT_EQ(party->couples.size(), 2u);
  EXPECT_EQ(party->resumes, (std::vector<int>{0, 0}));
  EXPECT_TRUE(infos.empty());
  listaSlubow.clear();
  zaslubiny.reset();
  wesele.reset();
}

TEST_F(FarmTest, NoWeddingTodayShowsAMessageInsteadOfTheCeremony) {
  auto ceremony = std::make_shared<CountingCeremony>();
  zaslubiny = ceremony;
  listaSlubow.clear();
  WorldTime->day = 3;
  farm->fade = farm->dFade = 1;
  farm->celPoFade = 4;
  farm->UpdateWorld();
  EXPECT_TRUE(ceremony->couples.empty());
  ASSERT_EQ(infos.size(), 1u);
  EXPECT_EQ(infos[0], "NIE MA SLUBU NA TEJ DACIE!");
  // A wedding that cannot start must still release the fade, or the farm would stay black behind
  // the message.
  EXPECT_EQ(farm->dFade, 0.0f);
  EXPECT_EQ(farm->celPoFade, 0);
  // A saved party with no couple today does the same and the farm goes on.
  profileManager->actProfile = std::make_shared<TProfile>();
  profileManager->actProfile->miejsceStartu = "WESELE";
  farm->celPoFade = 500;
  farm->UpdateWorld();
  EXPECT_EQ(infos.size(), 2u);
  // The saved place is set back too, so the profile no longer points to a party that cannot be
  // resumed.
  EXPECT_EQ(profileManager->actProfile->miejsceStartu, "FARMA");
  EXPECT_EQ(farm->celPoFade, 0);
  zaslubiny.reset();
}

TEST_F(FarmTest, APartyResumedPastMidnightGoesOnWithYesterdaysCoupleOrSendsItsPoniesHome) {
  auto party = std::make_shared<NotingParty>();
  wesele = party;
  profileManager->actProfile = std::make_shared<TProfile>();
  WorldTime->day = 3;
  auto a = pony(300, 300, "WESELE"), b = pony(340, 300, "WESELE"), guest = pony(380, 300, "WESELE");
  guest->obcy = 1;
  // No couple anywhere: the party's ponies go home and the farm goes on with its message.
  profileManager->actProfile->miejsceStartu = "WESELE";
  farm->fade = farm->dFade = 1;
  farm->celPoFade = 500;
  farm->UpdateWorld();
  EXPECT_TRUE(party->couples.empty());
  // Going home depends on the owner: the player's pony returns to the farm, while the guest, a
  // stranger, leaves for NIGDZIE.
  EXPECT_EQ(a->lokalizacja, "FARMA");
  EXPECT_EQ(guest->lokalizacja, "NIGDZIE");
  EXPECT_EQ(profileManager->actProfile->miejsceStartu, "FARMA");
  ASSERT_EQ(infos.size(), 1u);
  // Yesterday's wedding, not yet marked held, names the couple.
  a->lokalizacja = b->lokalizacja = "WESELE";
  auto plan = std::make_shared<TSlub>();
  plan->kuc1 = a;
  plan->kuc2 = b;
  // Today is the starting day plus 2, so plus 1 is yesterday.
  plan->dataSlubu.day = 1 + WorldTime->startowyDzienMiesiaca;
  plan->dataSlubu.month = WorldTime->month;
  plan->dataSlubu.year = WorldTime->year;
  listaSlubow.push_back(plan);
  farm->fade = farm->dFade = 1;
  // The profile's starting place already reads FARMA again after the first half, so the target 500
  // is what asks for the party to be resumed.
  farm->celPoFade = 500;
  farm->UpdateWorld();
  ASSERT_EQ(party->couples.size(), 1u);
  EXPECT_EQ(party->couples[0].first, a);
  EXPECT_EQ(party->couples[0].second, b);
  // A resume value of 1 marks a party that goes on; a wedding begun on the day passes 0.
  EXPECT_EQ(party->resumes, std::vector<int>{1});
  listaSlubow.clear();
  party->Kucyki.clear();
  wesele.reset();
}

class CountingSleep : public TEkranSnu {
 public:
  int start() override {
    ++runs;
    // The queue is measured at the moment the screen starts, because its state after UpdateWorld
    // would not show what the sleep screen had found.
    queuedAtStart = zBuffer->layers[2]->size();
    return 0;
  }
  int runs = 0;
  // Starts at a value the test does not expect, so a start() that never ran cannot pass for an
  // empty queue.
  std::size_t queuedAtStart = 99;
};

TEST_F(FarmTest, TimeSkipRunsTheSleepScreenOverAnEmptyQueue) {
  auto sleep = std::make_shared<CountingSleep>();
  ekranSnu = sleep;
  // A pony at this spot is normally queued for drawing in the world step, so an empty layer 2
  // shows that the queue was cleared before the sleep screen.
  pony(300, 300);
  WorldTime->warunek = 4;
  WorldTime->lekcja = 3;
  WorldTime->krokTutoriala = 1;
  farm->fade = farm->dFade = 1;
  farm->celPoFade = 5;
  farm->UpdateWorld();
  EXPECT_EQ(sleep->runs, 1);
  EXPECT_EQ(sleep->queuedAtStart, 0u);
  EXPECT_EQ(farm->dFade, 0.0f);
  EXPECT_EQ(farm->celPoFade, 0);
  // The screen is still fully dark on return. With dFade at 0 the following frames bring the farm
  // back gradually.
  EXPECT_EQ(farm->fade, 1.0f);
  EXPECT_GT(WorldTime->czasTutoriala, 0);
  ekranSnu.reset();
}

}  // namespace

}  // namespace farma_update_test
