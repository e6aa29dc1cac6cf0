// The farm tutorial's script: every step's tips, hints, arrows, gate and next step, the
// gate and dispatch rules, the repeats, and the set-up of a tutorial game.
#include <sstream>
#include <vector>

#include "economy/budowanie.h"
#include "economy/katalog.h"
#include "economy/obiekt.h"
#include "economy/sklep.h"
#include "farm/windows/magazyn.h"
#include "ponies/tworzenie_kuca.h"
#include "ponies/wybieranie_jedzenia.h"
#include "shell/gorne_gui.h"
#include "shell/hud_fixture.h"
#include "shell/strzalka.h"
#include "shell/tutorial.h"
#include "world/tutorial_kroki.h"

namespace tutorial_lekcje_test {

namespace {

// The recording doubles append here in call order, so one string also proves the order of effects:
// "h0 T55/0 " means the hint was changed before the tip opened.
std::string log;

// Tips as "t<id>/<arrows standing>", closing tips with fireworks as "T<id>/..".
class RecordingTip : public TTutorial {
 public:
  // Opens no window. The arrow count is taken as the tip starts, so "t4/1" shows that the step
  // added its arrow before the tip, and "t3/0" that it added it afterwards or not at all. The
  // place goes to its own list because the log leaves it out.
  std::shared_ptr<TTutorialTip> start(int id, const std::string& place,
                                      const std::shared_ptr<TKucyk>&, int fireworks) override {
    log += std::string(fireworks ? "T" : "t") + std::to_string(id) + "/" +
           std::to_string(listaStrzalek.size()) + " ";
    places.push_back(place);
    auto tip = std::make_shared<TTutorialTip>();
    tip->id = id;
    return tip;
  }
  std::vector<std::string> places;
};

class RecordingBar : public TGorneGui {
 public:
  int ustawHint(int n) override {
    log += "h" + std::to_string(n) + " ";
    return 0;
  }
  int normalGameTime() override {
    log += "n ";
    return 0;
  }
};

// Places the collectible at its snapped point.
class CollectingFarm : public TFarma {
 public:
  // Integer division snaps the point to a 15-unit grid and then adds 5: x = 100 gives 100 / 15 *
  // 15 + 5 = 95. The object goes straight into the farm's list, so there is no random choice and
  // the result can be compared with fixed numbers.
  int dodajSamorodne(int id, int x, int y, int) override {
    auto o = std::make_shared<TObiekt>(id, x / 15 * 15 + 5, y / 15 * 15 + 5);
    listaKolektorow.push_back(o);
    return 0;
  }
};

// Prints the standing arrows in list order as x, y, pomKat and doCzego. A "~" follows when czas is
// 0 or more, so "600,550,45,0~ " is an arrow with its time set, and an empty string means no
// arrows.
std::string arrows() {
  std::ostringstream s;
  for (const auto& a : listaStrzalek)
    s << a->x << "," << a->y << "," << a->pomKat << "," << a->doCzego << (a->czas >= 0 ? "~" : "")
      << " ";
  return s.str();
}

class LessonTest : public hudtest::HudTest {
 protected:
  // The base set-up runs first, then its globals are replaced by the doubles. Arrows and log are
  // emptied last, so nothing left by the set-up reaches a test's first comparison.
  void SetUp() override {
    HudTest::SetUp();
    farm = std::make_shared<CollectingFarm>();
    farma = farm;
    // With 128 units to a tile, the view's left edge is 1 * 128 + 10 = 138. Expected positions of
    // farm objects are their farm point minus (138, 20).
    farm->ox = 1;
    farm->osx = 10;
    farm->osy = 20;
    tip = std::make_shared<RecordingTip>();
    tutorial = tip;
    gornegui = std::make_shared<RecordingBar>();
    Sklep = std::make_shared<TSklep>();
    budowanie = std::make_shared<TBudowanie>();
    magazyn = std::make_shared<TMagazyn>();
    WorldTime->warunek = 4;
    WorldTime->choroba = -1;
    pupil = pony("FARMA");
    // Screen points, not farm points. The first step's arrow stands 20 left of and 40 above this
    // pony, at (280, 160); the companion's arrow stands 30 left and 40 above, at (220, 110).
    pupil->screenx = 300;
    pupil->screeny = 200;
    // Full values make a change by a step visible: step 0/1 lowers the first to 24 and step 0/7
    // sets it to 90.
    for (auto& c : pupil->Cechy) c = 100;
    friendPony = pony("FARMA");
    friendPony->screenx = 250;
    friendPony->screeny = 150;
    WorldTime->kucykPomocnik = friendPony;
    // Three pieces of equipment at distinct points, so an arrow at the wrong one gives other
    // numbers. For step 1/24 the object at (600, 400) gives 600 - 138 + 170 = 632 and 400 - 20 =
    // 380. The water of 50 lets that step's emptying show.
    for (auto [id, x, y] : {std::tuple{10, 600, 400}, {5, 700, 300}, {4, 800, 350}}) {
      auto o = std::make_shared<TObiekt>(id, x, y);
      o->woda = 50;
      farm->specjale.push_back(o);
    }
    // The time is a marker far from the clock's value, so the test can see step 1/24 replace it
    // with the current minute.
    crop = std::make_shared<TObiekt>(1, 0, 0);
    crop->czas = 99999;
    farm->listaChodowlanych.push_back(crop);
    farm->stajnie.push_back(std::make_shared<TObiekt>(1, 900, 500));
    // A trough whose centre is the farm point (1520, 920) on a 30 x 20 tile farm.
    auto trough = std::make_shared<TKonstrukcja>();
    trough->id = 7;
    trough->typ = "KORYTO";
    trough->hx = 10;
    trough->hy = 20;
    trough->cx = 30;
    trough->cy = 40;
    listaKonstrukcji.push_back(trough);
    // The object and its construction record share id 7. The centre follows from both: 1500 + 30 -
    // 10 = 1520 and 900 + 40 - 20 = 920.
    farm->konstrukcje.push_back(std::make_shared<TObiekt>(7, 1500, 900));
    // At 128 units a tile the farm is 3840 by 2560, which leaves room to scroll the view's corner
    // to (1120, 620) and put the trough in the middle.
    farm->szerokosc = 30;
    farm->wysokosc = 20;
    listaStrzalek = {};
    log.clear();
  }
  // These lists and pointers are globals, so they are emptied here before the base fixture takes
  // down the rest; otherwise arrows and constructions would pass into the next test.
  void TearDown() override {
    listaStrzalek = {};
    listaKonstrukcji.clear();
    tutorial.reset();
    gornegui.reset();
    Sklep.reset();
    budowanie.reset();
    magazyn.reset();
    HudTest::TearDown();
  }
  // One check at lesson and step with the gate passed.
  void check(int lesson, int step) {
    // Sets the state directly, so a test can enter any step without playing the ones before it.
    // The gate is put one millisecond in the past because a gate equal to now still blocks.
    // Standing arrows are kept, so a caller that compares arrows over several checks must empty
    // the list itself.
    WorldTime->lekcja = lesson;
    WorldTime->krokTutoriala = step;
    WorldTime->czasTutoriala = now - 1;
    log.clear();
    WorldTime->sprawdzTutorial("FARMA");
  }

  std::shared_ptr<CollectingFarm> farm;
  std::shared_ptr<RecordingTip> tip;
  std::shared_ptr<TKucyk> pupil, friendPony;
  std::shared_ptr<TObiekt> crop;
};

// The long gate in milliseconds: 24 * 60 * 1000. The other gate in the table, 1000, belongs to
// steps that move straight on to a different step.
constexpr int kWait = 1440000;

TEST_F(LessonTest, EveryStepsEffects) {
  // View origin (138, 20); the pony at (300, 200), the companion at (250, 150).
  struct Case {
    // Reading the row for 0/2: tip 4 opens with one arrow standing, hint 0 follows, the arrow is
    // at (600, 550), the next step is 0/3 with its gate 1000 ms ahead, and the pony gets selected.
    // In the row for 1/202 two tips appear because that step goes on into step 20 within the same
    // check.
    int lesson, step;
    const char* log;
    const char* arrows;
    int nextLesson, nextStep, gate;
    // Whether the player's pony is the farm's selected one after the check. Selection is cleared
    // before the row runs, so true means the step itself selected it.
    bool selects;
  } cases[] = {
      {0, 0, "t3/0 h1 ", "280,160,90,0 ", 0, 0, kWait, false},
      {0, 10, "t14/0 h22 ", "1662,250,90,1 ", 0, 11, kWait, false},
      {0, 12, "t15/0 h1 ", "", 0, 2, 1000, false},
      {0, 1, "", "", 0, 2, 1000, false},
      {0, 2, "t4/1 h0 ", "600,550,45,0~ ", 0, 3, 1000, true},
      {0, 4, "t5/1 h2 ", "360,70,-90,0 ", 0, 3, kWait, false},
      {0, 3, "t5/1 h2 ", "360,70,-90,0 ", 0, 3, kWait, false},
      {0, 5, "t8/1 h3 ", "360,70,-90,0 ", 0, 5, kWait, false},
      {0, 6, "t9/0 h4 ", "370,160,90,1 ", 0, 6, kWait, false},
      {0, 7, "t11/0 h0 ", "", 0, 8, 1000, false},
      {0, 8, "t12/0 h5 ", "832,385,90,1 ", 0, 9, kWait, true},
      {0, 9, "T13/0 ", "", 1, 0, 1000, false},
      {1, 0, "t16/0 h0 ", "", 1, 1, 1000, false},
      {1, 1, "t17/1 h6 ", "280,70,270,0 ", 1, 1, kWait, false},
      {1, 2, "t19/0 h0 ", "", 1, 2, kWait, false},
      {1, 3, "t21/0 h7 ", "280,70,270,0 ", 1, 3, kWait, false},
      {1, 5, "t23/1 h9 ", "280,70,270,0 ", 1, 5, kWait, false},
      {1, 8, "t26/0 h0 ", "", 1, 200, 1000, false},
      {1, 200, "t56/0 h29 ", "", 1, 201, kWait, false},
      {1, 202, "t57/0 h0 t46/0 h11 ", "280,70,270,0 ", 1, 20, kWait, false},
      {1, 20, "t46/0 h11 ", "280,70,270,0 ", 1, 20, kWait, false},
      {1, 22, "t48/0 h12 ", "280,70,270,0 ", 1, 22, kWait, false},
      {1, 24, "t50/0 h13 ", "632,380,180,1 ", 1, 24, kWait, true},
      {1, 25, "t51/0 h14 ", "280,70,270,0 ", 1, 25, kWait, false},
      {1, 26, "t27/0 h15 ", "602,250,90,1 ", 1, 26, kWait, true},
      {1, 27, "t53/0 h16 ", "832,330,180,1 ", 1, 27, kWait, true},
      {1, 9, "h0 T55/0 ", "", 2, 0, 1000, false},
      {2, 0, "t28/0 h17 ", "150,500,90,0 ", 2, 0, kWait, true},
      {2, 2, "t30/0 h0 ", "", 2, 3, 1000, true},
      {2, 3, "t31/0 h18 ", "220,110,90,2 ", 2, 3, kWait, true},
      {2, 5, "t32/0 h0 ", "", 2, 6, 1000, false},
      {2, 6, "t33/0 h19 ", "220,110,90,2 ", 2, 7, kWait, false},
      {2, 7, "t34/0 h20 ", "140,500,90,0 ", 2, 7, kWait, false},
      {2, 8, "t34/0 h20 ", "140,500,90,0 ", 2, 8, kWait, false},
      {2, 9, "t35/0 h21 ", "450,70,270,0 ", 2, 9, kWait, false},
      {2, 10, "T36/0 h0 ", "", 3, 0, 1000, false},
      {3, 0, "t37/0 h24 ", "170,500,90,0 ", 3, 0, kWait, true},
      {3, 1, "t39/0 h0 ", "", 3, 2, 1000, false},
      {3, 2, "t40/0 h25 ", "720,60,270,0 ", 3, 2, kWait, false},
      {3, 3, "t41/0 h27 ", "", 3, 4, kWait, false},
      {3, 5, "t43/0 h26 n ", "20,500,90,0 ", 3, 6, kWait, true},
      {3, 7, "n t42/0 h28 ", "807,455,90,1 ", 3, 7, kWait, false},
      {3, 8, "h0 T45/0 ", "", 3, 8, kWait, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.lesson) + "/" + std::to_string(c.step));
    // Leftovers from the row before would change the tip's arrow count, the selection result and
    // the farm's collectibles, so all three start empty.
    listaStrzalek = {};
    farm->kucyk = nullptr;
    farm->listaKolektorow.clear();
    // Each case from the same view: the trough step scrolls it, and the ponies with it.
    farm->ox = 1, farm->osx = 10, farm->oy = 0, farm->osy = 20;
    pupil->screenx = 300, pupil->screeny = 200;
    friendPony->screenx = 250, friendPony->screeny = 150;
    check(c.lesson, c.step);
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(arrows(), c.arrows);
    EXPECT_EQ(WorldTime->lekcja, c.nextLesson);
    EXPECT_EQ(WorldTime->krokTutoriala, c.nextStep);
    // The gate is counted from the time of the check, not from the old gate, which was now - 1.
    EXPECT_EQ(WorldTime->czasTutoriala, now + c.gate);
    EXPECT_EQ(farm->kucyk == pupil, c.selects);
  }
}

TEST_F(LessonTest, TroughStepBringsATroughToTheMiddleUnderItsArrow) {
  check(0, 6);
  // The trough's centre (1520, 920) at the screen's middle.
  EXPECT_EQ(farm->ox * 128 + farm->osx, 1520 - 400);
  EXPECT_EQ(farm->oy * 128 + farm->osy, 920 - 300);
  // The arrow stands 30 left of and 140 above the screen's middle (400, 300), where the trough's
  // centre now lies.
  EXPECT_EQ(arrows(), "370,160,90,1 ");
  // The arrow belongs to the farm: it scrolls with the view.
  farm->moveFarm(-100, 50);
  // The view moved 100 left and 50 down, so the arrow moves the opposite way: 370 + 100 = 470 and
  // 160 - 50 = 110.
  EXPECT_EQ(arrows(), "470,110,90,1 ");
}

TEST_F(LessonTest, StepsPreparePonyFarmAndOtherScreens) {
  check(0, 1);
  EXPECT_EQ(pupil->Cechy[0], 24.0f);
  // Step 0/7 must interrupt this action. Further down, step 1/26 has to leave the action "walk" as
  // it is.
  pupil->akcja2 = "eat";
  check(0, 7);
  EXPECT_EQ(pupil->Cechy[0], 90.0f);
  EXPECT_EQ(pupil->akcja2, "noaction");
  check(0, 5);
  EXPECT_EQ(Sklep->krok, 2);
  check(0, 3);
  EXPECT_EQ(Sklep->krok, 0);
  // A nonzero time before the first of the four steps shows that entering a sub-step also restarts
  // the building screen's timer.
  budowanie->czas = 9;
  for (auto [step, sub] : {std::pair{5, 10}, {20, 20}, {22, 30}, {25, 40}}) {
    check(1, step);
    EXPECT_EQ(budowanie->krok, sub);
    EXPECT_EQ(budowanie->czas, 0);
  }
  check(1, 24);
  for (const auto& o : farm->specjale) EXPECT_EQ(o->woda, 0.0f);
  EXPECT_EQ(crop->czas, WorldTime->liczbaMinut());
  pupil->akcja2 = "walk";
  check(1, 26);
  EXPECT_EQ(pupil->akcja2, "walk");
  check(3, 8);
  EXPECT_EQ(farm->celPoFade, 1028);
  EXPECT_EQ(farm->dFade, 1.0f);
}

TEST_F(LessonTest, GateAndStepsWithoutRowsDoNothing) {
  // The first row has a step with effects, but its gate equals now, and the check needs a strictly
  // later time. The other rows have passed gates but steps without effects: the check neither
  // moves them on nor renews the gate, so something else has to change the step.
  struct Case {
    int lesson, step, gate;
  } cases[] = {{0, 0, 0}, {0, 11, -1}, {1, 201, -1}, {2, 1, -1}, {3, 4, -1}, {3, 6, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.lesson) + "/" + std::to_string(c.step));
    WorldTime->lekcja = c.lesson;
    WorldTime->krokTutoriala = c.step;
    WorldTime->czasTutoriala = now + c.gate;
    log.clear();
    WorldTime->sprawdzTutorial("FARMA");
    EXPECT_EQ(log, "");
    EXPECT_EQ(WorldTime->krokTutoriala, c.step);
    EXPECT_EQ(WorldTime->czasTutoriala, now + c.gate);
  }
}

// Only the tutorial runs in a minute.
class QuietClock : public TWorldTime {
 public:
  // These overrides answer 0 without calling the base, which leaves the tutorial check as the one
  // that can write to the log. It is not overridden and runs for real.
  int addhour(const std::string&) override { return 0; }
  int sprawdzQuesty(const std::string&) override { return 0; }
  int sprawdzSluby() override { return 0; }
  int sprawdzOdkrycia(const std::string&) override { return 0; }
  int sprawdzZdazenia(const std::string&) override { return 0; }
  int sprawdzPoletka(const std::string&) override { return 0; }
};

TEST_F(LessonTest, NoCheckOnTheHoursLastMinuteOrWithTheClockStopped) {
  WorldTime = std::make_shared<QuietClock>();
  // The new clock replaces the one prepared by the fixture, so the condition and the illness day
  // have to be set again.
  WorldTime->warunek = 4;
  WorldTime->choroba = -1;
  WorldTime->czasTutoriala = 0;
  // Minutes added without events (the word puzzle's skip) run no check either.
  WorldTime->m = 10;
  WorldTime->addMinute("", 0);
  EXPECT_EQ(log, "");
  // Starting at 59, the added minute completes the hour and skips the tutorial check although the
  // gate is open. The next minute runs it, so the step is delayed by one minute and not lost.
  WorldTime->m = 59;
  WorldTime->addMinute("FARMA", 1);
  EXPECT_EQ(log, "");
  WorldTime->addMinute("FARMA", 1);
  EXPECT_EQ(log, "t3/0 h1 ");
  log.clear();
  // An open gate leaves the stopped clock as the one thing holding the step back during 200
  // updates of 100 ms, 20000 ms in all.
  WorldTime->czasTutoriala = 0;
  WorldTime->stopTime();
  for (int i = 0; i < 200; ++i) {
    now += 100;
    WorldTime->update("FARMA");
  }
  EXPECT_EQ(log, "");
}

// The selection is noticed in update itself and not in the minute check, so it works while the
// clock is stopped. The walk step then opens 600 ms later.
TEST_F(LessonTest, SelectingAPonyStartsTheWalkStep) {
  WorldTime->stopTime();
  WorldTime->update("FARMA");
  EXPECT_EQ(WorldTime->krokTutoriala, 0);
  farm->kucyk = pupil;
  WorldTime->update("FARMA");
  EXPECT_EQ(WorldTime->krokTutoriala, 10);
  EXPECT_EQ(WorldTime->czasTutoriala, now + 600);
}

TEST_F(LessonTest, WaitingStepRepeatsAfterTwentyFourMinutes) {
  check(0, 3);
  // Exactly at the gate nothing happens; one millisecond later the step repeats. The earlier arrow
  // is not removed, so the repeat adds a second one at the same point and its tip counts two.
  now += kWait;
  log.clear();
  WorldTime->sprawdzTutorial("FARMA");
  EXPECT_EQ(log, "");
  now += 1;
  WorldTime->sprawdzTutorial("FARMA");
  EXPECT_EQ(log, "t5/2 h2 ");
  EXPECT_EQ(arrows(), "360,70,-90,0 360,70,-90,0 ");
}

TEST_F(LessonTest, LessonTwoHandsOverAtTheNextCheck) {
  check(2, 10);
  EXPECT_EQ(log, "T36/0 h0 ");
  now += 1001;
  log.clear();
  // The place given to the check is handed on to the tip, so a lesson can open away from the farm.
  WorldTime->sprawdzTutorial("PARK");
  EXPECT_EQ(log, "t37/0 h24 ");
  EXPECT_EQ(tip->places.back(), "PARK");
}

// Without a stable the offset (45, -25) is applied to the screen point (0, 0). The view's origin
// is not subtracted, or x would be 45 - 138 = -93.
TEST_F(LessonTest, StableArrowWithoutAStable) {
  farm->stajnie.clear();
  check(3, 7);
  EXPECT_EQ(arrows(), "45,-25,90,1 ");
}

// The arrow stands 45 right of and 25 above the first stable's point, wherever the stable's
// beds lie; a second stable does not count.
TEST_F(LessonTest, StableArrowStandsOffTheFirstStableWhateverItsBeds) {
  const auto stable = farm->stajnie.front();
  auto bedRecord = std::make_shared<TObrazek>();
  bedRecord->id = 3;
  bedRecord->typ = "leze-S";
  bedRecord->img = image(45, 30);
  // The floor records are global and the fixture does not restore them, so the test keeps a copy
  // and puts it back after the check.
  const auto keptFloors = listaPodlog;
  listaPodlog = {bedRecord};
  auto bed = std::make_shared<TObiekt>(3, 700, 300);
  bed->wskaznik = stable;
  farm->podlogi.push_back(bed);
  farm->stajnie.push_back(std::make_shared<TObiekt>(1, 100, 100));
  check(3, 7);
  listaPodlog = keptFloors;
  // View origin (138, 20).
  EXPECT_EQ(arrows(), "807,455,90,1 ");
}

TEST_F(LessonTest, SelectIfNoneKeepsTheSelectedPony) {
  // Step 3/5 selects the player's pony when none is selected. Another pony already chosen must
  // stay.
  farm->kucyk = friendPony;
  check(3, 5);
  EXPECT_EQ(farm->kucyk, friendPony);
}

TEST_F(LessonTest, MissingPonyOrEquipmentSkipsOnlyThatEffect) {
  farm->specjale.clear();
  for (int step : {24, 26, 27}) {
    listaStrzalek = {};
    check(1, step);
    EXPECT_EQ(arrows(), "") << step;
  }
  // The fixture's own pointers still hold both ponies, but the game's list, selection and
  // companion are empty. Tips and hints must still come, along with arrows at fixed screen points
  // such as (280, 70); arrows at ponies are left out.
  wyczyscKucyki();
  farm->kucyk = nullptr;
  WorldTime->kucykPomocnik.reset();
  struct Case {
    int lesson, step;
    const char* log;
    const char* arrows;
  } cases[] = {{0, 0, "t3/0 h1 ", ""},
               {0, 1, "", ""},
               {0, 7, "t11/0 h0 ", ""},
               {1, 25, "t51/0 h14 ", "280,70,270,0 "},
               {2, 3, "t31/0 h18 ", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.lesson) + "/" + std::to_string(c.step));
    listaStrzalek = {};
    check(c.lesson, c.step);
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(arrows(), c.arrows);
    EXPECT_FALSE(farm->kucyk);
  }
}

TEST_F(LessonTest, SetupResetsTheScreensAndPlacesTheCompanion) {
  wybierzJedzenie = std::make_shared<TWybieranieJedzenia>();
  tworzenie = std::make_shared<TTworzenieKuca>();
  // The value 7 differs from both reset values, -1 for the shop's step and 0 for the others, so a
  // counter that was missed shows up.
  for (int* v : {&Sklep->krok, &Sklep->czas, &budowanie->krok, &budowanie->czas,
                 &wybierzJedzenie->krok, &wybierzJedzenie->czas, &tworzenie->krok,
                 &tworzenie->czas, &magazyn->krok, &magazyn->czas})
    *v = 7;
  WorldTime->lekcja = 2;
  WorldTime->krokTutoriala = 5;
  WorldTime->czasTutoriala = 1234;
  TStrzalka::dodaj(1, 1, 0);
  // With the companion cleared, the set-up has to find it again among the ponies and move it to
  // the park.
  WorldTime->kucykPomocnik.reset();
  WorldTime->setupTutorial();
  EXPECT_EQ(Sklep->krok, -1);
  for (int v : {Sklep->czas, budowanie->krok, budowanie->czas, wybierzJedzenie->krok,
                wybierzJedzenie->czas, tworzenie->krok, tworzenie->czas, magazyn->krok,
                magazyn->czas})
    EXPECT_EQ(v, 0);
  EXPECT_EQ(WorldTime->lekcja, 0);
  EXPECT_EQ(WorldTime->krokTutoriala, 0);
  // The gate is the one tutorial value compared here that the set-up leaves alone.
  EXPECT_EQ(WorldTime->czasTutoriala, 1234);
  EXPECT_TRUE(listaStrzalek.empty());
  EXPECT_EQ(WorldTime->kucykPomocnik, friendPony);
  EXPECT_EQ(friendPony->lokalizacja, "PARK");
  EXPECT_EQ(friendPony->numerMiejsca, 0);
  EXPECT_EQ(friendPony->x, 500.0f);
  EXPECT_EQ(friendPony->z, 200.0f);
  wybierzJedzenie.reset();
  tworzenie.reset();
}

TEST_F(LessonTest, OnePonyMeansNoCompanion) {
  std::vector<std::string> lines;
  plat::setPrintSink([&](const std::string& l) { lines.push_back(l); });
  // Takes the companion off the end of the list. The player's pony must not be used in its place,
  // so it stays on the farm, and the old companion pointer becomes null.
  listaKucykow.pop_back();
  WorldTime->setupTutorial();
  plat::setPrintSink(nullptr);
  EXPECT_FALSE(WorldTime->kucykPomocnik);
  EXPECT_EQ(pupil->lokalizacja, "FARMA");
  EXPECT_EQ(lines, (std::vector<std::string>{"The tutorial has no companion pony"}));
  check(2, 3);
  EXPECT_EQ(arrows(), "");
}

}  // namespace

namespace {

TEST_F(LessonTest, WalkArrowKeepsPointingAtItsFarmPointWhileTheViewScrolls) {
  farm->szerokosc = 18;
  farm->wysokosc = 10;
  check(0, 10);
  farm->moveFarm(200, 40);
  const auto& a = listaStrzalek.front();
  EXPECT_EQ(a->x, 1800 - (farm->ox * 128 + farm->osx));
  EXPECT_EQ(a->y, 270 - (farm->oy * 128 + farm->osy));
  // The fixed number proves that the view really moved: 1800 - (138 + 200) = 1462. The two
  // comparisons above would also hold if the scroll had been cut short.
  EXPECT_EQ(a->x, 1462);
}

}  // namespace

namespace {

TEST_F(LessonTest, PickingUpTheCollectibleBringsTheClosingTipForward) {
  struct Case {
    int lesson, step;
    bool counts;
  } cases[] = {{0, 9, true}, {0, 8, false}, {1, 9, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.lesson) + "/" + std::to_string(c.step));
    listaStrzalek = {};
    auto a = TStrzalka::dodaj(1, 1, 90);
    WorldTime->lekcja = c.lesson;
    WorldTime->krokTutoriala = c.step;
    WorldTime->czasTutoriala = now + kWait;
    tutkroki::zebrano();
    // Counts at step 0/9 alone: the long wait shrinks to 700 ms and the standing arrow gets a
    // time. At other steps, or at step 9 of another lesson, gate and arrow stay unchanged.
    EXPECT_EQ(WorldTime->czasTutoriala, now + (c.counts ? 700 : kWait));
    EXPECT_EQ(a->czas >= 0, c.counts);
  }
}

}  // namespace

}  // namespace tutorial_lekcje_test
