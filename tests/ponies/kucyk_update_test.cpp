// The pony's frame, its action states and main actions, wishes, health, flies and sleep.
#include <gtest/gtest.h>

#include "economy/obiekt.h"
#include "foundation/route/path_finder.h"
#include "foundation/sound/global_snd.h"
#include "frame_fixture.h"
#include "platform/clock.h"
#include "ponies/klasy.h"
#include "ponies/mucha.h"
#include "ponies/pilka.h"
#include "ponies/trasa.h"
#include "shell/zachcianka.h"

namespace {

TEST_F(FrameTest, StoppedClockRunsNoStepAndRefusesOrders) {
  auto k = pony();
  k->akcja = "goto";
  k->x = -20;
  k->dX = 0;
  // A zero licznikCzasu means the game stands still. The walk must stay pending, with position and
  // action unchanged, so that it can go on when time runs again.
  WorldTime->licznikCzasu = 0;
  // Set up before the order is refused, because the refusal goes through the sound object.
  globalSnd = std::make_shared<TGlobalSnd>();
  k->Update("");
  EXPECT_FLOAT_EQ(k->x, -20);
  EXPECT_EQ(k->akcja, "goto");
  const auto before = plat::randState();
  EXPECT_EQ(k->mozeWykonacAkcje(), 0);
  EXPECT_NE(plat::randState(), before);  // the refusal sound drew its sample
}

// Either action can close the gate: wstan as the main one, wpieprza or kladzieSie as the second.
// Sleeping, resting and walking leave it open, so an order may interrupt them.
TEST_F(FrameTest, OrderGate) {
  struct Case {
    const char* akcja;
    const char* akcja2;
    int want;
  } cases[] = {{"noaction", "spi", 1},        {"goto", "noaction", 1},
               {"noaction", "odpoczywa", 1},  {"noaction", "wpieprza", 0},
               {"noaction", "kladzieSie", 0}, {"wstan", "noaction", 0}};
  auto k = pony();
  for (const Case& c : cases) {
    k->akcja = c.akcja;
    k->akcja2 = c.akcja2;
    EXPECT_EQ(k->mozeWykonacAkcje(), c.want) << c.akcja << " " << c.akcja2;
  }
}

TEST_F(FrameTest, FirstFrameDefaultsAndSpeedFromHealth) {
  auto k = pony();
  k->akcja.clear();
  k->akcja2.clear();
  // One pony runs through the codes in this order on purpose. Code 6 sets no speed of its own:
  // after code 5 it keeps 3, after code 0 it keeps 8. The return to 0 also shows that full speed
  // comes back.
  struct Case {
    int zdrowie, want;
  } cases[] = {{0, 8}, {2, 2}, {1, 3}, {5, 3}, {6, 3}, {0, 8}, {6, 8}};
  for (const Case& c : cases) {
    k->zdrowie = c.zdrowie;
    k->Update("");
    EXPECT_EQ(k->szybkoscChodzenia, c.want) << c.zdrowie;
  }
  EXPECT_EQ(k->akcja, "noaction");
  EXPECT_EQ(k->akcja2, "noaction");
}

TEST_F(FrameTest, HospitalPoniesAreLeftAlone) {
  auto k = pony("SZPITAL");
  k->akcja.clear();
  TKucyk::updateAll();
  // A frame turns an empty action into noaction, so an action that is still empty proves that
  // updateAll passed this pony by.
  EXPECT_EQ(k->akcja, "");
  auto home = pony();
  home->akcja.clear();
  TKucyk::updateAll();
  EXPECT_EQ(home->akcja, "noaction");
}

TEST_F(FrameTest, AspirationOneKeepsHappinessAtHalfTheStatus) {
  auto k = pony();
  k->aspiracje = 1;
  k->stopienStatusu = 41;
  k->Cechy[4] = 3;
  // Below zero on purpose: with aspiration 1 a frame lifts atrakcyjnosc to 0 as well as happiness
  // to half the status.
  k->atrakcyjnosc = -4;
  k->Update("");
  EXPECT_FLOAT_EQ(k->Cechy[4], 20);  // 41 / 2, whole
  EXPECT_FLOAT_EQ(k->atrakcyjnosc, 0);
  // The same status and happiness under another aspiration: no floor applies and 3 stays 3.
  auto other = pony();
  other->aspiracje = 2;
  other->stopienStatusu = 41;
  other->Cechy[4] = 3;
  other->Update("");
  EXPECT_FLOAT_EQ(other->Cechy[4], 3);
}

TEST_F(FrameTest, NowhereResetsAndWeddingWalksSettle) {
  auto k = pony("NIGDZIE");
  k->akcja = "goto";
  k->akcja2 = "pilka";
  k->Update("");
  EXPECT_EQ(k->akcja, "noaction");
  EXPECT_EQ(k->akcja2, "noaction");

  auto g = pony("WESELE");
  g->akcja = "wyscig";  // any main action but noaction keeps the walk
  g->akcja2 = "idzieMUZYKA";
  // The pony is already at its target in x, so the main action is what holds it in the walking
  // state.
  g->dX = int(g->x);
  g->Update("");
  EXPECT_EQ(g->akcja2, "idzieMUZYKA");
  g->akcja = "noaction";
  g->Update("");
  // Settling cuts the leading "idzie" off the action, and a further frame leaves the shortened
  // name alone.
  EXPECT_EQ(g->akcja2, "MUZYKA");
  g->Update("");
  EXPECT_EQ(g->akcja2, "MUZYKA");
}

TEST_F(FrameTest, TaskClearing) {
  auto a = pony(), b = pony();
  a->dPrzedmiot = b;
  b->emotRozmowy = std::make_shared<TZachcianka>();
  a->oczyscZadania();  // forgets the partner first: its emote stays
  EXPECT_TRUE(b->emotRozmowy);
  a->dPrzedmiot = b;
  a->path.push_back(std::make_shared<TPathNode>());
  a->x = 12.7f;
  // Here the partner's emote is cleared before the link to the partner is dropped. The target is
  // set to the pony's own place, 12.7 cut to 12, so no walk is left to finish.
  a->czyscZadania();
  EXPECT_FALSE(b->emotRozmowy);
  EXPECT_FALSE(a->dPrzedmiot);
  EXPECT_EQ(a->dX, 12);
  EXPECT_EQ(a->path.size(), 1u);  // the route stays for a later "wstan"

  auto trough = std::make_shared<TObiekt>();
  trough->uzywany = 1;
  auto spot = std::make_shared<TKlasy>();
  spot->uzywany = 1;
  a->dPrzedmiot = trough;
  // Releasing has to clear uzywany on the object before the pony forgets it; otherwise the object
  // would stay taken with nobody at it. Both object types a pony can occupy here are tried.
  a->odblokujPrzedmiot();
  a->dPrzedmiot = spot;
  a->odblokujPrzedmiot();
  EXPECT_EQ(trough->uzywany, 0);
  EXPECT_EQ(spot->uzywany, 0);
  EXPECT_FALSE(a->dPrzedmiot);
}

// A step is 8 units at clock 1: -20, -12, -4, and then the 4 that are left are less than a step,
// so the pony lands on 0 exactly. At clock 0.25 the step of 32 covers all 20 at once. Facing 180
// the pony does not advance in these frames.
TEST_F(FrameTest, WalkStepsSnapAndEnd) {
  struct Case {
    float clock, yr;
    std::vector<float> xs;
  } cases[] = {{1, 0, {-12, -4, 0}}, {0.25f, 0, {0}}, {1, 180, {-20, -20}}};
  for (const Case& c : cases) {
    wyczyscKucyki();
    auto k = pony();
    WorldTime->licznikCzasu = c.clock;
    k->akcja = "goto";
    k->akcja2 = "idzieJesc";
    k->x = -20;
    k->yr = c.yr;
    for (float want : c.xs) {
      k->AKCJA_goto();
      EXPECT_FLOAT_EQ(k->x, want) << c.clock << " " << c.yr;
    }
    // Arrival ends the main action, turns the walk to food into its next stage and sets pathDone.
    if (c.xs.back() == 0) {
      EXPECT_EQ(k->akcja, "noaction");
      EXPECT_EQ(k->akcja2, "obracaDoJedzenia");
      EXPECT_EQ(k->pathDone, 1);
    }
  }
  // At the faster clock a long walk steps 32 units a frame.
  wyczyscKucyki();
  auto k = pony();
  WorldTime->licznikCzasu = 0.25f;
  k->akcja = "goto";
  k->x = -100;
  k->AKCJA_goto();
  EXPECT_FLOAT_EQ(k->x, -68);
}

TEST_F(FrameTest, ASlowWalkerTooCloseToTurnStepsOntoItsNode) {
  // Within half a cell of the node the pony no longer turns; one whose step is shorter than
  // what is left still gets there, whichever way it faces.
  struct Case {
    int speed;
    float yr, dx, dz;
    int frames;  // to arrive
  } cases[] = {{3, 316, 0, 4.25f, 2}, {2, 180, 5.5f, 0, 3}, {3, 90, -6, 3.5f, 2}, {8, 270, 0, 6.5f, 1}};
  // The frame counts show that x and z move separately, each by at most the speed: -6 and 3.5 at
  // speed 3 need two frames, while a straight line of about 6.9 would need three. The last step is
  // cut to what is left, as in 5.5 at speed 2: 2, 2, 1.5.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    wyczyscKucyki();
    auto k = pony();
    k->szybkoscChodzenia = c.speed;
    k->akcja = "goto";
    k->yr = c.yr;
    k->x = 100;
    k->z = 200;
    k->dX = 100;
    k->dZ = 200;
    k->x -= c.dx;
    k->z -= c.dz;
    int frames = 0;
    // The limit of 100 turns a walker that never arrives into a failed check instead of an endless
    // loop.
    while (k->akcja == "goto" && frames < 100) {
      k->AKCJA_goto();
      ++frames;
    }
    EXPECT_EQ(frames, c.frames);
    EXPECT_FLOAT_EQ(k->x, 100);
    EXPECT_FLOAT_EQ(k->z, 200);
    EXPECT_EQ(k->pathDone, 1);
    EXPECT_FLOAT_EQ(k->yr, c.yr) << "no turning that close";
  }
}

TEST_F(FrameTest, PoniesNearOnTheWayRePlan) {
  // The target is blocked: a re-planning fails and stops the walker.
  farma->VA[30][30] = -1;
  // Another pony 100 units away makes the walker plan again, 130 does not. Since planning must
  // fail here, noaction reveals that it was tried.
  for (int apart : {100, 130}) {
    wyczyscKucyki();
    auto k = pony();
    auto other = pony();
    other->z = float(apart);
    k->akcja = "goto";
    k->dX = 200;
    // 457 / 15 is 30 in whole numbers, so the target lies in the blocked cell [30][30].
    k->cdxp = 457;
    k->cdyp = 457;
    k->AKCJA_goto();
    EXPECT_EQ(k->akcja, apart < 130 ? "noaction" : "goto") << apart;
  }
}

TEST_F(FrameTest, StandingUpWalksOnWhenARouteIsPending) {
  auto k = pony();
  k->akcja = "wstan";
  k->akcja2 = "spi";
  // The waiting node is what turns standing up into goto; this is why czyscZadania leaves the
  // route in place.
  k->path.push_back(std::make_shared<TPathNode>());
  k->Update("");
  EXPECT_EQ(k->akcja2, "noaction");
  EXPECT_EQ(k->akcja, "goto");
}

TEST_F(FrameTest, OnlyPlayersPoniesAwayComeHomeByThemselves) {
  for (const char* place : {"PRACA", "SZPITAL", "PARK"}) {
    auto k = pony(place);
    // The time of return has already come, so the place alone is what keeps these ponies away.
    k->czasPowrotu = 0;
    k->sprawdzPozycje("");
    EXPECT_EQ(k->lokalizacja, place);
  }
  auto stranger = pony("KAWIARNIA");
  // Away with its return due as well, but marked as obcy, and that alone keeps it from being sent
  // home.
  stranger->obcy = 1;
  stranger->czasPowrotu = 0;
  stranger->Update("");
  EXPECT_EQ(stranger->lokalizacja, "KAWIARNIA");
}

TEST_F(FrameTest, ReturningPonyMovesOffABlockedOrCrowdedCell) {
  auto k = pony();
  k->makeScreenCoords();
  const int cx = k->mapx / 15, cy = k->mapy / 15;
  k->powrocNaFarme();
  EXPECT_EQ(k->mapx / 15, cx);  // free and alone: stays

  auto other = pony();
  other->x = k->x;
  other->z = k->z;
  other->makeScreenCoords();
  k->powrocNaFarme();
  // The pony has to end up more than one cell away, counted as columns plus rows, so a step to the
  // directly adjoining cell is not enough.
  EXPECT_GT(std::abs(k->mapx / 15 - cx) + std::abs(k->mapy / 15 - cy), 1);

  // No free cell anywhere: the pony stays put.
  for (auto& col : farma->VA) std::fill(col.begin(), col.end(), -1);
  const float x = k->x, z = k->z;
  // With every cell blocked the search has to end by itself and leave the position untouched.
  k->powrocNaFarme();
  EXPECT_FLOAT_EQ(k->x, x);
  EXPECT_FLOAT_EQ(k->z, z);
}

TEST_F(FrameTest, BallChase) {
  auto k = pony();
  auto ball = std::make_shared<TPilka>();
  ball->x = 307;
  ball->y = 317;  // cell (20, 20) after the 10 px lift
  farma->pilki.push_back(ball);
  k->makeScreenCoords();
  k->akcja2 = "pilka";
  k->dPrzedmiot = ball;

  // A stopped clock leaves the game of ball as it is.
  WorldTime->licznikCzasu = 0;
  k->ruchKucykowy();
  EXPECT_EQ(k->czasGrania, 0);
  EXPECT_EQ(k->akcja, "noaction");

  WorldTime->licznikCzasu = 0.5f;
  k->ruchKucykowy();
  // czasGrania is the time of the next look at the ball, 2000 after this one. The later steps move
  // now on by 3000 so that the look is due again.
  EXPECT_EQ(k->czasGrania, now + 2000);
  EXPECT_EQ(k->akcja, "goto");
  EXPECT_FLOAT_EQ(k->cdxp, 307);
  EXPECT_FLOAT_EQ(k->cdyp, 307);

  // A ball on a blocked cell is not chased; the route stays.
  farma->VA[20][20] = -1;
  now += 3000;
  k->ruchKucykowy();
  EXPECT_EQ(k->akcja, "goto");
  EXPECT_EQ(k->akcja2, "pilka");

  // A worn-out ball has left the farm: the game ends.
  farma->pilki.clear();
  now += 3000;
  k->ruchKucykowy();
  EXPECT_EQ(k->akcja2, "noaction");
  EXPECT_FALSE(k->dPrzedmiot);
}

// ---- wishes ----

class SetTraits : public TKucyk {
 public:
  // What the traits will be after the minute. Overriding wplywCech this way takes its real changes
  // out, so a wish test states the exact value the wish rules see.
  std::array<float, 6> after{};
  int wplywCech() override {
    Cechy = after;
    return 0;
  }
};

class WishTest : public FrameTest {
 protected:
  std::shared_ptr<SetTraits> wisher() {
    auto k = std::make_shared<SetTraits>();
    k->lokalizacja = "FARMA";
    k->akcja = k->akcja2 = "noaction";
    k->after.fill(60);
    k->Cechy.fill(60);
    // A haircut today and all traits at 60 give a pony with nothing to ask for, so a test finds
    // just the wishes it provokes.
    k->dataStrzyzenia.day = WorldTime->day;
    k->dataStrzyzenia.month = WorldTime->month;
    k->dataStrzyzenia.year = WorldTime->year;
    listaKucykow.push_back(k);
    return k;
  }
  static std::vector<int> kinds(const TKucyk& k) {
    std::vector<int> v;
    for (const auto& w : k.listaZachcianek) v.push_back(w->typ);
    return v;
  }
  void minute(TKucyk& k) {
    // Setting czasKucyka back makes the minute's check due at once, so tests can run several
    // minutes without moving the game clock.
    k.czasKucyka = 0;
    k.kucykowaDusza();
  }
};

TEST_F(WishTest, TiredAndSleepy) {
  auto k = wisher();
  k->after[2] = 25.99f;
  minute(*k);
  EXPECT_EQ(kinds(*k), std::vector<int>{1});

  // Kind 2 needs both low energy and a late enough hour: 20 at 18 raises it, while 30 at 19 and 49
  // at 17 do not.
  struct Case {
    float energy;
    int hour;
    bool raised;
  } cases[] = {{20, 18, true}, {30, 19, false}, {49, 17, false}};
  for (const Case& c : cases) {
    auto p = wisher();
    p->after[2] = c.energy;
    WorldTime->g = c.hour;
    minute(*p);
    EXPECT_EQ(p->jest_zachcianka(2) == 1, c.raised) << c.energy << " at " << c.hour;
  }
  auto p = wisher();
  p->after[2] = 20;
  WorldTime->g = 18;
  minute(*p);
  // 51 still keeps the wish and 51.5 lets it go, far above the 20 that raised it, so small changes
  // of energy cannot switch it on and off. It is marked as fading, not removed at once.
  p->after[2] = 51;
  minute(*p);
  EXPECT_EQ(p->listaZachcianek.back()->zanika, 0);
  p->after[2] = 51.5f;
  minute(*p);
  EXPECT_EQ(p->listaZachcianek.back()->zanika, 1);
}

TEST_F(WishTest, TwoWishesInOneMinuteKeepTheirOrder) {
  auto k = wisher();
  k->after[2] = 20;
  k->after[0] = 30;
  minute(*k);
  EXPECT_EQ(kinds(*k), (std::vector<int>{1, 3}));
  // The list keeps both wishes, but there is one bubble and the later wish takes it. DCZA, the
  // minute when it is to hide, lies two game minutes ahead.
  ASSERT_TRUE(k->aktywnaZachcianka);
  EXPECT_EQ(k->aktywnaZachcianka->typ, 3);
  EXPECT_FLOAT_EQ(k->DCZA, float(WorldTime->liczbaMinut() + 2));
  // A kind the pony has changes nothing, not even the bubble.
  auto bubble = k->aktywnaZachcianka;
  k->zachcianka(1);
  EXPECT_EQ(k->aktywnaZachcianka, bubble);
}

TEST_F(WishTest, AwayPoniesAreNotChecked) {
  auto k = wisher();
  k->akcja = "powrotNaFarme";
  k->after[0] = 5;
  minute(*k);
  EXPECT_TRUE(k->listaZachcianek.empty());
  // Food is still 60 and not the prepared 5, so the trait changes were not applied either, not
  // just the wishes skipped.
  EXPECT_FLOAT_EQ(k->Cechy[0], 60);
}

TEST_F(WishTest, IllnessWishAndSkinDisease) {
  auto k = wisher();
  k->zdrowie = 5;
  minute(*k);
  EXPECT_EQ(k->jest_zachcianka(22), 1);
  // Recovery does not delete the wish: the next check marks it as fading.
  k->zdrowie = 0;
  minute(*k);
  EXPECT_EQ(k->listaZachcianek.back()->zanika, 1);

  auto dirty = wisher();
  dirty->after[5] = 0;
  // Comfort is 0 in both minutes, so sleep is the one thing that holds the skin disease back in
  // the first.
  dirty->akcja2 = "spi";
  minute(*dirty);
  EXPECT_EQ(dirty->zdrowie, 0);
  dirty->akcja2 = "noaction";
  minute(*dirty);
  EXPECT_EQ(dirty->zdrowie, 5);
}

TEST_F(WishTest, PanelLayoutSpacesTheIcons) {
  // Up to five icons would stand 35 apart. Beyond that the spacing fits 175 / n in whole numbers:
  // 175 / 6 is 29 and 175 / 12 is 14. The scale is 1 / (0.165 * n) for six, but twelve icons get 1
  // / 1.65, the value for ten, so they do not shrink further.
  struct Case {
    int n, spacing;
    float scale;
  } cases[] = {{5, 35, 1}, {6, 29, 1 / (0.165f * 6)}, {12, 14, 1 / 1.65f}};
  for (const Case& c : cases) {
    auto k = wisher();
    // Each icon needs a kind of its own, since zachcianka ignores a kind the pony already has.
    for (int i = 0; i < c.n; ++i) k->zachcianka(i);
    int i = 0;
    for (const auto& w : k->listaZachcianek) {
      EXPECT_EQ(w->dk, 120 - c.spacing * i) << c.n;
      EXPECT_FLOAT_EQ(w->dscale, c.scale) << c.n;
      ++i;
    }
  }
}

TEST_F(WishTest, FadedIconsLeaveTheList) {
  auto k = wisher();
  k->zachcianka(4);
  k->zachcianka(5);
  k->usunZachcianke(4);
  // usunZachcianke just starts the fading; the icon leaves the list in one of the later updates,
  // and the limit keeps a stuck fade from looping for good.
  for (int f = 0; f < 200 && k->listaZachcianek.size() > 1; ++f) k->updatezachcianki();
  EXPECT_EQ(kinds(*k), std::vector<int>{5});
}

TEST_F(WishTest, HeadBubbleHidesAfterItsTimeAndGoes) {
  auto k = wisher();
  k->zachcianka(3);
  // Brings the pony's own time to the moment the bubble should hide. The first update then marks
  // it as fading, and later ones drop it.
  k->czasKucyka = int(k->DCZA);
  k->firstUpdate();
  ASSERT_TRUE(k->aktywnaZachcianka);
  EXPECT_EQ(k->aktywnaZachcianka->zanika, 1);
  for (int f = 0; f < 200 && k->aktywnaZachcianka; ++f) k->firstUpdate();
  EXPECT_FALSE(k->aktywnaZachcianka);
}

// ---- health and flies ----

TEST_F(FrameTest, FliesFollowComfort) {
  struct Case {
    float comfort;
    std::size_t flies;
  } cases[] = {{25, 3}, {10, 6}, {0, 6}, {25.5f, 0}};
  for (const Case& c : cases) {
    auto k = pony();
    k->Cechy[5] = c.comfort;
    // Ten frames are more than the largest swarm here, so the counts of 3 and 6 are limits that
    // hold, not flies still being added.
    for (int f = 0; f < 10; ++f) k->Update("");
    EXPECT_EQ(k->listaMuch.size(), c.flies) << c.comfort;
  }
}

TEST_F(FrameTest, AnExpiredFlyIsReplacedInTheSameWalk) {
  auto k = pony();
  k->Cechy[5] = 20;
  TMucha::dodaj(k);
  TMucha::dodaj(k);
  now += 5000;
  TMucha::updateAll(k->listaMuch);
  ASSERT_EQ(k->listaMuch.size(), 2u);
  for (const auto& f : k->listaMuch) EXPECT_FLOAT_EQ(f->b, 0.8f);  // replacements flew too
  // Above the limit of 25 the flies go at once: now has not moved since the last update, so they
  // are not waiting for their time to run out.
  k->Cechy[5] = 30;
  TMucha::updateAll(k->listaMuch);
  EXPECT_TRUE(k->listaMuch.empty());
}

TEST_F(FrameTest, IllnessCodesReplaceEachOther) {
  auto k = pony();
  k->kontuzja();
  EXPECT_EQ(k->zdrowie, 2);
  // There is a single code, so a new illness replaces the last one: poisoning overwrites the
  // injury's 2 with 1.
  k->zatruj();
  EXPECT_EQ(k->zdrowie, 1);
  farma->fade = 0.5f;
  // Comfort 0 would allow the skin disease, so the farm's fade is what leaves the code at 1.
  k->Cechy[5] = 0;
  k->chorobaSkory();
  EXPECT_EQ(k->zdrowie, 1);  // not while the farm fades
  auto wed = pony("WESELE");
  wed->chorobaSkory();
  EXPECT_EQ(wed->zdrowie, 0);
}

// ---- sleep ----

TEST_F(FrameTest, SleepDrainsHappinessAndWakesInTheMorning) {
  auto k = pony();
  k->akcja2 = "spi";
  k->Cechy[4] = 0.02f;
  WorldTime->g = 3;
  // The planned end of sleep is an hour past, yet the pony sleeps on at 3 and wakes at 7: the hour
  // of the day must allow it too.
  k->czasSpania = WorldTime->liczbaMinut() - 60;
  auto bed = std::make_shared<TObiekt>();
  bed->uzywany = 1;
  k->dPrzedmiot = bed;
  k->updateSen();
  EXPECT_FLOAT_EQ(k->Cechy[4], 0);
  EXPECT_EQ(k->akcja2, "spi");
  WorldTime->g = 7;
  k->updateSen();
  EXPECT_EQ(k->akcja, "wstan");
  EXPECT_EQ(k->akcja2, "noaction");
  // Waking also frees the bed for the next pony.
  EXPECT_EQ(bed->uzywany, 0);
}

TEST_F(FrameTest, WeddingCoupleWakesAnHourEarly) {
  auto bride = pony(), guest = pony();
  for (auto& d : WorldTime->dzien) d = std::make_shared<TDzien>();
  // Days of the month count from 1 and the array from 0.
  auto& today = WorldTime->dzien[std::size_t(WorldTime->day - 1)];
  today->rodzajKonkursu = 3;
  today->godzinaK = 16;
  today->kuc1 = bride;
  WorldTime->g = 15;
  for (auto& k : {bride, guest}) {
    k->akcja2 = "spi";
    // Both ponies have ten more hours of sleep planned, so nothing ordinary wakes either. At 15,
    // one hour before the event at 16, the pony entered in today's contest gets up and the guest
    // sleeps on.
    k->czasSpania = WorldTime->liczbaMinut() + 600;
    k->updateSen();
  }
  EXPECT_EQ(bride->akcja2, "noaction");
  EXPECT_EQ(guest->akcja2, "spi");
  // The day owns a share of the bride, so the entry is cleared to let her go with the test.
  today->kuc1.reset();
  today->kuc2.reset();
}

}  // namespace
