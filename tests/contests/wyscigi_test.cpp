// A race on the shipped track: its runners and their lap, the finish and its places, the
// result and the newspaper, the injury, the view and the pony panel, the race's picture
// queue, and whole races driven through their windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "contests/rezultat_wyscigu.h"
#include "economy/katalog.h"
#include "economy/obiekt.h"
#include "engine3d/procedural.h"
#include "foundation/route/path_finder.h"
#include "foundation/text/floating_text.h"
#include "foundation/zbuffer/zbuffer.h"
#include "ponies/manager_3d.h"
#include "race_fixture.h"

namespace contests {
namespace wyscigi_test {
namespace {

// The result and the illness notice are recorded, not shown.
class QuietRace : public TWyscigi {
 public:
  // Keeps the place and the prize and returns at once, so a test sees what the race decided
  // without a window to close.
  int pokazWynik(int place, int prize) override {
    results.emplace_back(place, prize);
    return 0;
  }
  int pokazChorobe() override {
    ++notices;
    return 0;
  }
  // With `unhurt` an injury is only counted: the race runs on.
  int zlamanie() override {
    // The call is counted either way; without `unhurt` the race's own handling follows and ends
    // the race.
    ++injuries;
    return unhurt ? 0 : TWyscigi::zlamanie();
  }
  std::vector<std::pair<int, int>> results;
  int notices = 0;
  int injuries = 0;
  bool unhurt = false;
};

// Hands out Name1, Name2 and so on in place of drawn names, which makes the printed places
// predictable, and counts how often the store of names is refilled.
class NamedPaper : public TGazeta {
 public:
  std::string wylosujImie() override { return "Name" + std::to_string(++drawn); }
  int oczyscImiona() override {
    ++refills;
    return 0;
  }
  int drawn = 0;
  int refills = 0;
};

// Takes the place of the award window: each call is noted, and no trophy is stored or shown.
class FakeAward : public TDajTrofeum {
 public:
  int start(int id, const std::string& place, const std::shared_ptr<TKucyk>& pony) override {
    calls.push_back({id, place, pony});
    return 0;
  }
  struct Call {
    int id;
    std::string place;
    std::shared_ptr<TKucyk> pony;
  };
  std::vector<Call> calls;
};

class RaceRunTest : public RaceTest {
 protected:
  // One race is held under three names: `quiet` for what was recorded, `race` for the tests and
  // the global `wyscigi` for the game's own code. The newspaper and the award window are replaced
  // in the same way through their globals.
  void SetUp() override {
    RaceTest::SetUp();
    quiet = std::make_shared<QuietRace>();
    race = quiet;
    wyscigi = race;
    farma->loadElements();
    // Loading the farm's catalogues hooks the windows' opening; count them again.
    modal::openHook = [this] { ++windows; };
    race->setup();
    paper = std::make_shared<NamedPaper>();
    gazeta = paper;
    award = std::make_shared<FakeAward>();
    dajTrofeum = award;
    panelKucykow = std::make_shared<TListaKucykow>();
    clover = own("Clover");
    // Entry 2 is what a race uses up (the countdown test sees 80 fall to 30), and entry 4 is what
    // the result window raises or lowers.
    clover->Cechy = {80, 80, 80, 80, 50, 80};
  }
  // The runners standing at the start, the view centred on the player's pony.
  void lineUp() {
    // The order matters: the runners need the track, and centring the view shifts their places in
    // the world, so the screen points are worked out last.
    race->kucyk = clover;
    race->stoper = std::make_shared<TStoper>();
    race->przygotujTor();
    race->przygotujZawodnikow();
    race->centrujNaKuca(clover);
    for (const auto& k : race->listaUczestnikow) k->makeScreenCoords();
  }
  // 0 is the player's pony and 1 to 3 are the rivals, which run in lanes 2 to 4. The index must
  // lie inside the list.
  std::shared_ptr<TKucyk> nth(int i) {
    auto it = race->listaUczestnikow.begin();
    std::advance(it, i);
    return *it;
  }
  // Puts a runner's screen point on a track point.
  void placeAt(const std::shared_ptr<TKucyk>& k, int tx, int ty) {
    // Screen point plus view gives the track point, so the view is taken off here. The place in
    // the world is untouched, so the point lasts only until the screen points are worked out
    // again.
    k->screenx = tx - race->widokX();
    k->screeny = ty - race->widokY();
  }
  int played(int slot) const { return static_cast<int>(std::count(effects.begin(), effects.end(), slot)); }

  std::shared_ptr<QuietRace> quiet;
  std::shared_ptr<NamedPaper> paper;
  std::shared_ptr<FakeAward> award;
  std::shared_ptr<TKucyk> clover;
};

TEST_F(RaceRunTest, RunnersLineUpInTheirLanes) {
  lineUp();
  ASSERT_EQ(race->listaUczestnikow.size(), 4u);
  EXPECT_EQ(nth(0), clover);
  // Lanes lie 250 world units apart. At 29/6 units to a track pixel that is about 52 pixels, which
  // matches the steps from 427 to 272.
  const float z[4] = {-610, -360, -110, 140};
  const float speed[4] = {1.7f, 1.8f, 1.88f, 1.96f};
  const int trackY[4] = {427, 375, 323, 272};
  for (int i = 0; i < 4; ++i) {
    const auto k = nth(i);
    EXPECT_FLOAT_EQ(k->szybkosc, speed[i]) << i;
    EXPECT_EQ(k->screenx + race->widokX(), 2000) << i;
    EXPECT_EQ(k->screeny + race->widokY(), trackY[i]) << i;
    EXPECT_EQ(k->lokalizacja, "WYSCIG");
    EXPECT_FLOAT_EQ(k->przyspieszenie, 0);
    // The rivals are made for the race and named by number; they must not turn up in the farm's
    // list of ponies.
    if (i > 0) {
      EXPECT_EQ(k->imie, std::to_string(i - 1));
      EXPECT_EQ(k->wiek, 30);
      EXPECT_EQ(std::find(listaKucykow.begin(), listaKucykow.end(), k), listaKucykow.end());
    }
  }
  // The view went down with the pony: its 3D place moved by the same amount.
  EXPECT_EQ(race->widokY(), 127);
  // 127 pixels are 127 x 29 / 6, about 613.8 world units.
  EXPECT_NEAR(nth(0)->z - z[0], 127 * 290.0f / 60, 0.01f);
}

TEST_F(RaceRunTest, EachRunnerGetsItsLap) {
  lineUp();
  race->trasaKucykow();
  for (int i = 0; i < 4; ++i) {
    const auto k = nth(i);
    const int B = k->screeny + race->widokY();
    // The outer lanes take wider turns. For i = 2 with B = 323 the second point is (3400 + 120,
    // 323 + 420 + 30) = (3520, 773).
    const int expected[9][2] = {{2700 + 30 * i, B},          {3400 + 60 * i, B + 420 + 15 * i},
                                {3365 + 60 * i, B + 1280 + 90 * i},
                                {2670 + 50 * i, B + 1650 + 110 * i},
                                {1120 - 30 * i, B + 1640 + 110 * i},
                                {580 - 60 * i, B + 1280 + 90 * i},
                                {600 - 60 * i, B + 420 + 20 * i}, {1330 - 30 * i, B - 10},
                                {2600, B}};
    EXPECT_EQ(k->aktx, expected[0][0]);
    EXPECT_EQ(k->akty, expected[0][1]);
    // The first of the nine points is already the current destination, so the path holds the other
    // eight.
    ASSERT_EQ(k->path.size(), 8u);
    int n = 1;
    for (const auto& node : k->path) {
      EXPECT_EQ(node->x, expected[n][0]) << i << " node " << n;
      EXPECT_EQ(node->y, expected[n][1]) << i << " node " << n;
      ++n;
    }
    EXPECT_EQ(k->akcja, "wyscig");
    // The cosine accepts any full turn: the runner faces along the first straight whether yr is 0
    // or 360.
    EXPECT_GT(std::cos(k->yr * 3.14159265 / 180), 0.999) << k->yr;
  }
  EXPECT_EQ(race->stoper->licz, 1);
}

TEST_F(RaceRunTest, FinishBoxCountsOnlyAfterTheTurnMark) {
  lineUp();
  struct Case {
    int x, y;
    bool places;
  };
  // The borders themselves do not count: x must be above 2035 and below 2200, y above 260 and
  // below 480.
  const Case cases[] = {{2036, 261, true},  {2199, 479, true},  {2035, 300, false},
                        {2200, 300, false}, {2100, 260, false}, {2100, 480, false}};
  for (const auto& c : cases) {
    // Emptied for each case, so a place won in the case before cannot answer for this one.
    race->pierwszeMiejsce.reset();
    auto k = nth(1);
    k->akcja2 = "noaction";
    k->minal = 0;
    placeAt(k, c.x, c.y);
    // The runners start at x 2000 and cross the box within the first steps of the race, so without
    // the mark they would finish before running the lap.
    race->sprawdzPozycje(k);
    EXPECT_EQ(race->pierwszeMiejsce, nullptr) << "before the mark " << c.x << "," << c.y;
    // Passing x 2300 on the way out sets the mark, and from then on the box counts as the finish.
    placeAt(k, 2301, 300);
    race->sprawdzPozycje(k);
    EXPECT_EQ(k->minal, 1);
    placeAt(k, c.x, c.y);
    race->sprawdzPozycje(k);
    EXPECT_EQ(race->pierwszeMiejsce == k, c.places) << c.x << "," << c.y;
  }
}

TEST_F(RaceRunTest, RunnersInTheBoxTogetherArePlacedInListOrder) {
  lineUp();
  for (const auto& k : race->listaUczestnikow) {
    k->minal = 1;
    placeAt(k, 2100, 300);
  }
  // All four arrive in one update, so nothing but their order in the list can separate them.
  race->UpdateWorld(0);
  EXPECT_EQ(race->pierwszeMiejsce, nth(0));
  EXPECT_EQ(race->drugieMiejsce, nth(1));
  EXPECT_EQ(race->trzecieMiejsce, nth(2));
  EXPECT_EQ(race->czwarteMiejsce, nth(3));
  EXPECT_EQ(nth(0)->akcja2, "ukonczylWyscig");
  EXPECT_EQ(race->stoper->zatrzymany, 1);
  EXPECT_EQ(race->kucykGraczaDobiegl(), 1);
  // Asked twice on purpose: the answer must not be used up by the first question.
  EXPECT_EQ(race->kucykGraczaDobiegl(), 1);
}

TEST_F(RaceRunTest, PlaceDecidesPrizeAndNewspaperEntry) {
  struct Case {
    int place;
    int prize;
    std::array<std::string, 4> names;
  };
  // A name is drawn for each of the four places and the player's pony then replaces the one at its
  // own place, which is why Name1 is missing after a win. In fourth place the pony is not printed
  // at all.
  const Case cases[] = {{1, 600, {"Clover", "Name2", "Name3", "Name4"}},
                        {2, 300, {"Name1", "Clover", "Name3", "Name4"}},
                        {4, 0, {"Name1", "Name2", "Name3", "Name4"}}};
  for (const auto& c : cases) {
    lineUp();
    race->pierwszeMiejsce = race->drugieMiejsce = race->trzecieMiejsce = race->czwarteMiejsce = nullptr;
    quiet->results.clear();
    paper->drawn = 0;
    clover->zarobionePieniadze = 0;
    // Picks the race's field for the place under test, place 2 giving index 1, so that a single
    // assignment can fill it.
    auto* places = std::array<std::shared_ptr<TKucyk>*, 4>{&race->pierwszeMiejsce, &race->drugieMiejsce,
                                                          &race->trzecieMiejsce,
                                                          &race->czwarteMiejsce}[c.place - 1];
    *places = clover;
    race->rezultatWyscigu();
    ASSERT_EQ(quiet->results.size(), 1u);
    EXPECT_EQ(quiet->results[0], std::make_pair(c.place, c.prize));
    // The earnings were set to 0 above, so this is what the one race added.
    EXPECT_EQ(clover->zarobionePieniadze, c.prize);
    EXPECT_EQ(race->koniecWyscigu, 1);
    ASSERT_NE(gazeta->wyniki, nullptr);
    EXPECT_EQ(gazeta->wyniki->rodzaj, 1);
    EXPECT_EQ(gazeta->wyniki->miejsce, c.names) << c.place;
  }
  // One refill for each of the three races.
  EXPECT_EQ(paper->refills, 3);
}

TEST_F(RaceRunTest, InjuryEndsTheRaceWithoutAResult) {
  lineUp();
  // Taken before the injury, as the day of return is counted from that moment.
  const int stamp = WorldTime->liczbaMinut();
  race->zlamanie();
  EXPECT_EQ(quiet->notices, 1);
  EXPECT_EQ(race->nastapiloZlamanie, 1);
  EXPECT_EQ(race->koniecWyscigu, 1);
  EXPECT_EQ(clover->czasPowrotu, stamp + 4320);
  // Even placed now, the race that is over shows no result.
  race->pierwszeMiejsce = clover;
  race->update();
  EXPECT_TRUE(quiet->results.empty());
}

// A whole race on the shipped track, frame by frame at 60 frames a second. The player's
// pony jumps each standing hurdle of its lane when `jumps` (once on the ground and near
// enough that the top of its jump is over the beam) and never otherwise. With `steady` every
// runner's speed bonus is held at 0.2, the middle of its range, so that only the lap and
// the runner's own speed decide. Returns the frame, counted from the start signal, at which
// each runner (player's pony, rivals 0 to 2) took its place.
class WholeRaceTest : public RaceRunTest {
 protected:
  // May be called again on the same race, so everything the last race left is cleared first: the
  // places, the end mark, and the pony's actions, height and bonus.
  std::array<int, 4> run(bool jumps, bool steady) {
    // A knocked hurdle can injure the pony, which would end the race before the places are
    // decided.
    quiet->unhurt = true;
    race->pierwszeMiejsce = race->drugieMiejsce = race->trzecieMiejsce = race->czwarteMiejsce = nullptr;
    race->koniecWyscigu = 0;
    clover->akcja = clover->akcja2 = "noaction";
    clover->h = clover->adh = 0;
    clover->turbo = clover->doceloweTurbo = 0;
    lineUp();
    std::array<int, 4> finished{-1, -1, -1, -1};
    // A copy in starting order, so that index i means the same runner through the whole race.
    const std::vector<std::shared_ptr<TKucyk>> runners(race->listaUczestnikow.begin(),
                                                       race->listaUczestnikow.end());
    int started = -1, lastX = 0, lastY = 0;
    // The limit ends a race that gets stuck; a runner without a place then keeps -1.
    for (int frame = 0; frame < 8000; ++frame) {
      now += 17;
      const int x = clover->screenx + race->widokX(), y = clover->screeny + race->widokY();
      // The pony's own movement since the last frame, in track pixels. Adding the view leaves out
      // the scrolling. The first value is meaningless, but nothing uses it before the start.
      const double step = std::hypot(x - lastX, y - lastY);
      lastX = x;
      lastY = y;
      mouse->leftPressed = 0;
      if (jumps && race->wystartowali && clover->akcja2 != "skok" && clover->h <= 0) {
        for (const auto& p : race->belki) {
          // Hurdle lanes count from 1, so 1 is the player's lane. A beam already knocked needs no
          // jump.
          if (p->nrKuca != 1 || p->udezony) continue;
          // A jump takes 46 frames with its top near the 23rd, so it begins about 22 frames before
          // the beam. At a bonus of 0.2 the pony makes 5 x 1.9 / 2.5 = 3.8 pixels a frame, about
          // 84 pixels ahead. It lands some 24 frames past the beam, out of reach of a second jump.
          if (std::hypot(clover->screenx - p->srx, clover->screeny - p->sry) < 22 * step)
            mouse->leftPressed = 1;
        }
      }
      if (steady)
        for (const auto& k : runners) k->turbo = k->doceloweTurbo = 0.2f;
      race->update();
      if (started < 0 && race->wystartowali) started = frame;
      const std::shared_ptr<TKucyk> places[4] = {race->pierwszeMiejsce, race->drugieMiejsce,
                                                 race->trzecieMiejsce, race->czwarteMiejsce};
      for (int i = 0; i < 4; ++i)
        if (finished[i] < 0 && std::find(places, places + 4, runners[i]) != places + 4)
          finished[i] = frame - started;
      if (race->czwarteMiejsce) break;
    }
    mouse->leftPressed = 0;
    return finished;
  }
  int knockedInLane(int lane) const {
    int n = 0;
    // The comparison is made before the `and`, so each hurdle adds 0 or 1.
    for (const auto& p : race->belki) n += p->nrKuca == lane && p->udezony;
    return n;
  }
  static int placeOf(const std::array<int, 4>& finished, int runner) {
    // One more than the number of runners that came in earlier, so equal frames share a place. It
    // needs a race that all four finished, since -1 would count as the earliest.
    int place = 1;
    for (int i = 0; i < 4; ++i)
      if (i != runner && finished[i] < finished[runner]) ++place;
    return place;
  }
  // Frames a runner of this lane takes from the start signal to the finish at a steady
  // bonus: its lap (from the start through eight route nodes and along the last leg to the
  // finish line at track x 2036) in world units (2.5 across and 29/6 down a track pixel),
  // at 5 x (speed + bonus) a frame, plus the 49.5 frames lost while it speeds up from
  // standing by 0.01 a frame.
  static double modelFrames(int lane, double bonus) {
    const int B[4] = {427, 375, 323, 272};
    const double speed = lane == 0 ? 1.7 : 1.8 + 0.08 * (lane - 1);
    const int i = lane;
    const double b = B[lane];
    // Points 0 to 8 are the start and the route. Entry 9 gives only the x of the finish line, and
    // entry 10 is the last destination, which lies beyond it.
    const double nodes[11][2] = {{2000, b},
                                 {2700.0 + 30 * i, b},
                                 {3400.0 + 60 * i, b + 420.0 + 15 * i},
                                 {3365.0 + 60 * i, b + 1280.0 + 90 * i},
                                 {2670.0 + 50 * i, b + 1650.0 + 110 * i},
                                 {1120.0 - 30 * i, b + 1640.0 + 110 * i},
                                 {580.0 - 60 * i, b + 1280.0 + 90 * i},
                                 {600.0 - 60 * i, b + 420.0 + 20 * i},
                                 {1330.0 - 30 * i, b - 10.0},
                                 {2036, 0},
                                 {2600, b}};
    double length = 0;
    for (int n = 0; n < 9; ++n) {
      const double* from = nodes[n];
      double to[2] = {nodes[n + 1][0], nodes[n + 1][1]};
      // The finish lies on the way to the last destination, so its y is found along that leg. For
      // lane 0 it goes from (1330, 417) towards (2600, 427), and at x 2036 y is about 422.6.
      if (n == 8) to[1] = from[1] + (nodes[10][1] - from[1]) * (2036 - from[0]) / (2600 - from[0]);
      length += std::hypot(2.5 * (to[0] - from[0]), 29.0 / 6 * (to[1] - from[1]));
    }
    // While speeding up, the frames lose 0.99, 0.98 and so on down to 0.01 of a full step, which
    // adds up to 49.5.
    return length / (5 * (speed + bonus)) + 49.5;
  }
};

TEST_F(WholeRaceTest, AtASteadyBonusTheLapsAndSpeedsSetTheOrderAndEachKnockCostsPlaces) {
  // Model, in frames: the player's pony 2770, rivals 2783, 2821 and 2856. The view follows
  // the player's pony and keeps each destination in whole world units, which gains every
  // runner a little on each leg; lane against lane the model holds within a few frames.
  const auto clean = run(true, true);
  // Rivals jump their own hurdles, so with the player's pony jumping too no beam may fall in any
  // lane.
  for (int lane = 1; lane <= 4; ++lane) EXPECT_EQ(knockedInLane(lane), 0) << lane;
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(clean[i], modelFrames(i, 0.2), 0.015 * modelFrames(i, 0.2));
    if (i > 0) {
      // Differences are held tighter than the times themselves, because what the model leaves out
      // favours all runners nearly alike.
      EXPECT_NEAR(clean[i] - clean[0], modelFrames(i, 0.2) - modelFrames(0, 0.2), 8);
    }
    EXPECT_EQ(placeOf(clean, i), i + 1);
  }
  EXPECT_EQ(quiet->results, (std::vector<std::pair<int, int>>{{1, 600}}));

  // Each knock drops the runner to 0.2 of its speed, which comes back by 0.01 a frame:
  // 0.8 x 80 / 2 - 0.4 = 31.6 frames lost.
  quiet->results.clear();
  const auto knocked = run(false, true);
  // The player's lane has five hurdles, and without jumps each of them is knocked.
  EXPECT_EQ(knockedInLane(1), 5);
  // Five knocks cost about 158 frames, more than the 86 that separate the pony from the slowest
  // rival in the model, so it must come last.
  EXPECT_NEAR(knocked[0] - clean[0], 5 * 31.6, 8);
  // The rivals run as before: a knock slows only the runner that made it.
  for (int i = 1; i < 4; ++i) EXPECT_NEAR(knocked[i], clean[i], 8) << i;
  EXPECT_EQ(placeOf(knocked, 0), 4);
  EXPECT_EQ(quiet->results, (std::vector<std::pair<int, int>>{{4, 0}}));
}

TEST_F(WholeRaceTest, SeededRacesClearingEveryHurdleEndAheadOfTheOuterLanesAndKnockingEndLast) {
  for (const int seed : {3, 17, 2024}) {
    SCOPED_TRACE(seed);
    plat::seedRandom(seed);
    const auto clean = run(true, false);
    EXPECT_EQ(knockedInLane(1), 0);
    // The bonus drawn between 0 and 0.4 averages 0.2 over a lap.
    for (int i = 0; i < 4; ++i)
      EXPECT_NEAR(clean[i], modelFrames(i, 0.2), 0.02 * modelFrames(i, 0.2)) << i;
    // Rivals 1 and 2 are a lap 2 and 3 % longer in time: the player's pony is first or second.
    EXPECT_LE(placeOf(clean, 0), 2);

    // Seeded anew, so the second race begins from the same random numbers as the first.
    plat::seedRandom(seed);
    const auto knocked = run(false, false);
    EXPECT_EQ(knockedInLane(1), 5);
    EXPECT_EQ(placeOf(knocked, 0), 4);
  }
}

TEST_F(RaceRunTest, JumpLastsFortySixFramesAndClearsFromTheFifthToTheFortyFirst) {
  lineUp();
  // The field holds the earliest time of the next jump, here 10 ms ahead, so the first call has to
  // be refused.
  clover->czasSkoku = static_cast<float>(now + 10);
  race->skacz(clover);
  EXPECT_NE(clover->akcja2, "skok");  // not before it reached its node
  clover->czasSkoku = 0;
  race->skacz(clover);
  ASSERT_EQ(clover->akcja2, "skok");
  EXPECT_FLOAT_EQ(clover->anim_time, 105);
  int frames = 0, firstHigh = 0, lastHigh = 0;
  // The limit keeps the loop finite should the jump never end.
  while (clover->akcja2 == "skok" && frames < 100) {
    clover->AKCJA_2_skok();
    ++frames;
    // Notes the first and the last frame at a height of 20 or more. Their middle, frame 23, is
    // what the whole races aim at the beam.
    if (clover->h >= 20) {
      if (firstHigh == 0) firstHigh = frames;
      lastHigh = frames;
    }
  }
  EXPECT_EQ(frames, 46);
  EXPECT_EQ(firstHigh, 5);
  EXPECT_EQ(lastHigh, 41);
}

TEST_F(RaceRunTest, RivalsJumpIsHeardWithinFourHundredPixels) {
  lineUp();
  const auto rival = nth(3);
  // The distance is measured from the player's pony and the limit is strict: at 399 the jump is
  // heard, at 400 it is silent.
  for (const int dx : {399, 400}) {
    effects.clear();
    // The rival must be back on its feet, as a runner already in a jump does not start another.
    rival->akcja2 = "noaction";
    rival->screenx = clover->screenx + dx;
    rival->screeny = clover->screeny;
    race->skacz(rival);
    EXPECT_EQ(played(14), dx < 400 ? 1 : 0) << dx;
  }
}

// A hurdle's lane comes from the track file as a whole-number piece, so it may be any int:
// only the rival of that lane jumps it, and a lane no runner has is jumped by none.
TEST_F(RaceRunTest, OnlyTheRivalOfAHurdlesLaneJumpsIt) {
  lineUp();
  ASSERT_FALSE(race->belki.empty());
  auto& hurdle = *race->belki.front();
  hurdle.typ = 1;
  const auto rival = nth(2);
  // The rival at index 2 runs in lane 3. The two extremes are there because taking 1 from INT_MIN
  // to get a list index would overflow.
  for (const int lane : {3, 2, 0, INT_MIN, INT_MAX}) {
    SCOPED_TRACE(lane);
    hurdle.nrKuca = lane;
    hurdle.udezony = 0;
    rival->akcja2 = "noaction";
    rival->czasSkoku = -1;
    rival->h = 100;
    // The first update gives the hurdle its screen point, which is needed to stand the rival 10
    // pixels from it; the second one meets the rival there and decides.
    hurdle.update();
    rival->screenx = hurdle.srx + 10;
    rival->screeny = hurdle.sry;
    hurdle.update();
    EXPECT_EQ(rival->akcja2 == "skok", lane == 3);
  }
}

TEST_F(RaceRunTest, ViewStopsAtTheTrackEdgesAndCarriesTheRunners) {
  lineUp();
  race->ox = 1;
  // The view is kept as whole tiles of 128 plus a rest, so 1 and 72 make 200.
  race->osx = 72;  // 200
  const auto k = nth(1);
  k->x = 0;
  k->dX = 100;
  k->z = 0;
  k->dZ = 0;
  race->moveFarm(-130, 0);
  // 200 - 130 = 70 crosses a tile border: the tile count drops to 0 and the rest becomes 70.
  EXPECT_EQ(race->widokX(), 70);
  EXPECT_EQ(race->ox, 0);
  EXPECT_EQ(race->osx, 70);
  // The runners are carried the other way by 2.5 units a pixel: 130 x 2.5 = 325.
  EXPECT_FLOAT_EQ(k->x, 325);
  race->moveFarm(-500, -5000);
  EXPECT_EQ(race->widokX(), 0);
  EXPECT_EQ(race->widokY(), 0);
  race->moveFarm(100000, 100000);
  // The track is 30 by 20 tiles and the view 800 by 600, so the furthest corner is 3040 across and
  // 1960 down.
  EXPECT_EQ(race->widokX(), 30 * 128 - 800);
  EXPECT_EQ(race->widokY(), 20 * 128 - 600);
  k->x = 0;
  k->dX = 100;
  k->z = 0;
  k->dZ = 0;
  // 10 pixels across take 25 units from x, and 6 down add 6 x 29 / 6 = 29 to z. The destination
  // moves by the same amounts, so the runner keeps its course.
  race->_przesunKucyki(10, 6);
  EXPECT_FLOAT_EQ(k->x, -25);
  EXPECT_EQ(k->dX, 75);
  EXPECT_FLOAT_EQ(k->z, 29);
  EXPECT_EQ(k->dZ, 29);
}

// ---- the picture queue ----

TEST_F(RaceRunTest, FlowersAndFallenBeamsLieUnderTheRunners) {
  lineUp();
  const auto& p = race->belki.front();
  p->spadl = 1;
  p->bx = 2450.7f;
  p->by = 400.2f;
  p->h = 12.6f;
  race->rysujFarme();
  const auto kind = TPlotekZbelka::getByID(p->id);
  bool beamOnGround = false;
  for (const auto& it : *zBuffer->layers[1])
    if (it.img == kind->belka && it.x == 2450 - race->widokX() && it.y == 412 - race->widokY())
      beamOnGround = true;
  EXPECT_TRUE(beamOnGround);
  int flowers = 0, trees = 0;
  for (const auto& o : race->rosliny) {
    const auto rec = TRoslina::getByID(o->id);
    const auto img = TRoslina::getImageByID(o->id, o->frame);
    const auto inLayer = [&](int layer) {
      for (const auto& it : *zBuffer->layers[layer])
        if (it.img == img && it.x == o->x - race->widokX() && it.y == o->y - race->widokY()) return true;
      return false;
    };
    // Flowers go to the lower layer so that runners pass over them; every other plant shares the
    // upper layer and can stand in front of a runner.
    if (rec->typ == "kwiat") {
      ++flowers;
      EXPECT_TRUE(inLayer(1));
    } else {
      ++trees;
      EXPECT_TRUE(inLayer(2));
    }
  }
  // Without at least one of each kind the loop above would prove nothing.
  EXPECT_GT(flowers, 0);
  EXPECT_GT(trees, 0);
  // The picture queue is global, so it is left empty for whatever draws next.
  zBuffer->clearAllLayers();
}

TEST_F(RaceRunTest, ConstructionTurnsSeeThroughOnlyWithARunnerStrictlyInside) {
  lineUp();
  auto img = plat::loadImage(*plat::createPixmap(40, 30));
  const auto k = nth(1);
  struct Case {
    int sx, sy;
    bool seeThrough;
  };
  // The picture covers screen x 100..140, y 70..100 (its point at 100, 100).
  const Case cases[] = {{120, 90, true}, {100, 90, false}, {140, 90, false}, {120, 100, false},
                        {120, 70, false}};
  for (const auto& c : cases) {
    // All runners are moved far away first, so that only the one under test can change the
    // picture.
    for (const auto& r : race->listaUczestnikow) r->screenx = r->screeny = -500;
    k->screenx = c.sx;
    k->screeny = c.sy;
    zBuffer->clearAllLayers();
    // The call takes track coordinates, so the view is added to reach screen point (100, 100).
    race->_dodajObrazek(2, img, 100 + race->widokX(), 100 + race->widokY(), 1, 1, 1, 1, 1);
    ASSERT_EQ(zBuffer->layers[2]->size(), 1u);
    const auto& it = zBuffer->layers[2]->front();
    EXPECT_FLOAT_EQ(it.a, c.seeThrough ? 0.5f : 1.0f) << c.sx << "," << c.sy;
    // A half transparent picture also loses its `simple` mark.
    EXPECT_EQ(it.simple, c.seeThrough ? 0 : 1);
  }
  zBuffer->clearAllLayers();
}

TEST_F(RaceRunTest, ShadowsBySizeAndTheRingOnlyUnderThePlayersPony) {
  lineUp();
  TKucykManager::cien = plat::loadImage(*plat::createPixmap(64, 32));
  TKucykManager::kolko = plat::loadImage(*plat::createPixmap(72, 36));
  const int ages[4] = {30, 5, 15, 30};
  const float scales[4] = {1, 0.4f, 0.7f, 1};
  const float below[4] = {15, 10.5f, 14.7f, 15};
  int i = 0;
  for (const auto& k : race->listaUczestnikow) {
    k->wiek = ages[i];
    // The runners stand 100 pixels apart, so the index can be read back from a drawn shadow: x 300
    // gives 300 / 100 - 1 = 2.
    k->screenx = 100 * (i + 1);
    k->screeny = 200;
    ++i;
  }
  race->alfaRamki = 0.17f;
  draws.clear();
  race->RysujCieniePodKucykami();
  int rings = 0;
  for (const auto& d : draws) {
    if (d.img == TKucykManager::kolko.get()) {
      ++rings;
      EXPECT_FLOAT_EQ(d.alpha, 0.17f);
      // x 100 is where the player's pony stands, so the single ring is its own. It follows
      // alfaRamki, while the shadows stay at 0.5.
      EXPECT_FLOAT_EQ(d.x, 100);
    }
    if (d.img != TKucykManager::cien.get()) continue;
    const int n = static_cast<int>(d.x) / 100 - 1;
    EXPECT_FLOAT_EQ(d.sx, scales[n]);
    EXPECT_NEAR(d.y - 200, below[n], 1e-4);
    EXPECT_FLOAT_EQ(d.alpha, 0.5f);
  }
  EXPECT_EQ(rings, 1);
  // Both pictures are static members, so they are released here and do not reach later tests.
  TKucykManager::cien.reset();
  TKucykManager::kolko.reset();
}

TEST_F(RaceRunTest, PanelNamesAMareInMagentaAndAnyOtherInBlack) {
  lineUp();
  // Only "K" gives magenta; "M" and an empty value both fall to black.
  for (const auto& [sex, r, g, b] : {std::tuple{"K", 255, 0, 255}, std::tuple{"M", 0, 0, 0},
                                     std::tuple{"", 0, 0, 0}}) {
    clover->plec = sex;
    draws.clear();
    race->panelKucyka();
    const auto name = texts("Clover");
    ASSERT_EQ(name.size(), 1u) << sex;
    EXPECT_EQ(std::tie(name[0].r, name[0].g, name[0].b), std::tie(r, g, b)) << sex;
    EXPECT_FLOAT_EQ(name[0].alpha, 0.75f);
    EXPECT_FLOAT_EQ(name[0].y, 560);
  }
}

// ---- the player's click and the way out ----

TEST_F(RaceRunTest, BothButtonsInOneFrameMakeOneJumpAndNoneInTheAir) {
  lineUp();
  // The flags stay set through both calls, so the second call meets pressed buttons as well and
  // must ignore them in mid-air.
  mouse->leftPressed = 1;
  mouse->rightPressed = 1;
  race->pointAndClick();
  EXPECT_EQ(clover->akcja2, "skok");
  EXPECT_EQ(played(14), 1);
  // One frame of the jump is played so that the pony is under way; a jump begun anew would then
  // show in its speed or in a second sound.
  clover->AKCJA_2_skok();
  const float adh = clover->adh;
  race->pointAndClick();
  EXPECT_FLOAT_EQ(clover->adh, adh);
  EXPECT_EQ(played(14), 1);
}

// Counts the after-race injuries instead of showing their notice.
class CountedPony : public TKucyk {
 public:
  int kontuzja() override {
    ++injuries;
    return 0;
  }
  int injuries = 0;
};

TEST_F(RaceRunTest, LeavingCountsTheRaceAndTakesEnergy) {
  auto pony = std::make_shared<CountedPony>();
  pony->imie = "Clover";
  pony->Cechy = {80, 80, 30, 80, 50, 80};
  pony->x = 12;
  pony->z = -34;
  pony->yr = 90;
  race->kucyk = pony;
  // The race keeps the pony's place and turn from before the start in these fields, and leaving
  // puts them back.
  race->xxx = 12;
  race->zzz = -34;
  race->yyr = 90;
  int rounds = 0;
  // Each round sets the pony racing again at a wrong place, so each leaving has something to
  // restore. Entry 2 starts at 30 and must stop at 0 over all these rounds.
  for (int i = 0; i < 150; ++i) {
    pony->x = 500;
    pony->akcja = "wyscig";
    race->nastapiloZlamanie = 0;
    race->daneWychodzace();
    ++rounds;
  }
  EXPECT_FLOAT_EQ(pony->x, 12);
  EXPECT_FLOAT_EQ(pony->z, -34);
  EXPECT_FLOAT_EQ(pony->yr, 90);
  EXPECT_EQ(pony->akcja, "noaction");
  EXPECT_EQ(pony->lokalizacja, "FARMA");
  EXPECT_FLOAT_EQ(pony->Cechy[2], 0);
  EXPECT_EQ(pony->udzialWyscigi, rounds);
  EXPECT_EQ(pony->WygraneWyscigi, 0);
  // One race in fifteen ends with a strained leg.
  EXPECT_GE(pony->injuries, 3);
  EXPECT_LE(pony->injuries, 25);

  // Winning and breaking a leg in one race: the win is counted, the pony goes to the hospital, and
  // no strained leg is drawn on top.
  race->pierwszeMiejsce = pony;
  race->nastapiloZlamanie = 1;
  const int before = pony->injuries;
  race->daneWychodzace();
  EXPECT_EQ(pony->lokalizacja, "SZPITAL");
  EXPECT_EQ(pony->akcja2, "szpital");
  EXPECT_EQ(pony->WygraneWyscigi, 1);
  EXPECT_EQ(pony->injuries, before);
}

TEST_F(RaceRunTest, NoPonyNoRace) {
  race->start(nullptr);
  // Returns before the first frame and before any runner is made.
  EXPECT_EQ(frames, 0);
  EXPECT_TRUE(race->listaUczestnikow.empty());
}

// The rules stay open three seconds; the countdown then steps at once and every second.
TEST_F(RaceRunTest, CountdownStartsWhenTheRulesCloseAndStepsEachSecond) {
  std::vector<std::pair<int, int>> steps;  // (clock, countdown)
  // A value the countdown does not take, so its first value is recorded too.
  int last = 99;
  everyFrame = [&] {
    // Counted only once the four runners stand at the line, since the counter's value before that
    // belongs to no countdown.
    if (race->odliczanie != last && race->listaUczestnikow.size() == 4) {
      last = race->odliczanie;
      steps.emplace_back(now, last);
    }
  };
  int closed = 0;
  // Frames here are 20 ms long, so frame 150 is three seconds after the start.
  clickWhen(atFrame(150), 210, 390);
  then([&] { return race->wystartowali == 1; },
       [&] {
         closed = now;
         // Once the runners are off, Escape opens the question whether to leave, and the next
         // click answers yes.
         plat::test::keyEvent(27, true);
         plat::test::keyEvent(27, false);
       });
  clickWhen(windowsOpened(1), 560, 365);
  race->start(clover);
  ASSERT_TRUE(scriptDone());
  // 4 at the line-up, then 3, 2, 1 and the start (0, at once -1).
  ASSERT_GE(steps.size(), 5u);
  EXPECT_EQ(steps[0].second, 4);
  EXPECT_EQ(steps[1].second, 3);
  EXPECT_LE(steps[1].first - steps[0].first, 3000 + 40 * 20);
  EXPECT_GE(steps[1].first - steps[0].first, 3000);
  for (int i = 2; i <= 4; ++i) {
    EXPECT_EQ(steps[static_cast<std::size_t>(i)].second, i < 4 ? 4 - i : -1);
    // A step needs more than 1000 ms, and the first whole number of 20 ms frames beyond that is
    // 1020.
    EXPECT_EQ(steps[static_cast<std::size_t>(i)].first - steps[static_cast<std::size_t>(i) - 1].first, 1020);
  }
  EXPECT_GT(closed, 0);
  EXPECT_EQ(clover->akcja, "noaction");
  EXPECT_EQ(clover->lokalizacja, "FARMA");
  EXPECT_EQ(clover->udzialWyscigi, 1);
  // The race has taken 50 from the 80 it began with; the tolerance allows for small changes while
  // it ran.
  EXPECT_NEAR(clover->Cechy[2], 30, 0.5);
  EXPECT_EQ(muzykaLokalizacja, "");
}

// Each second's step: the picture it floats up, and whether the runners are off.
TEST_F(RaceRunTest, CountdownShowsOneTwoThreeThenTheStartAsTheRunnersSetOff) {
  lineUp();
  struct Step {
    int count;  // the counter after the step
    const char* picture;
    bool off;
  };
  // After the start the counter rests at -1 and shows nothing more.
  const Step steps[] = {{3, "1", false},     {2, "2", false},    {1, "3", false},
                        {-1, "start", true}, {-1, nullptr, true}, {-1, nullptr, true}};
  const std::map<std::string, const plat::Image*> pictures = {{"1", race->jeden.get()},
                                                              {"2", race->dwa.get()},
                                                              {"3", race->trzy.get()},
                                                              {"start", race->cztery.get()}};
  // Pictures are told apart by their addresses, so they must be four different ones and none of
  // them null; otherwise a wrong picture could pass.
  const std::set<const plat::Image*> distinct = {race->jeden.get(), race->dwa.get(),
                                                 race->trzy.get(), race->cztery.get()};
  ASSERT_EQ(distinct.size(), 4u);
  ASSERT_EQ(distinct.count(nullptr), 0u);
  // Before the first second nothing steps.
  now += 1000;
  race->update();
  EXPECT_EQ(race->odliczanie, 4);
  EXPECT_TRUE(listaLTekstow.empty());
  for (const auto& s : steps) {
    SCOPED_TRACE(s.count);
    const std::size_t before = listaLTekstow.size();
    now += 1001;
    race->update();
    EXPECT_EQ(race->odliczanie, s.count);
    if (s.picture) {
      ASSERT_EQ(listaLTekstow.size(), before + 1);
      const auto& t = *listaLTekstow.back();
      EXPECT_EQ(t.img.get(), pictures.at(s.picture)) << s.picture;
      EXPECT_EQ(t.wysc, 1);
      // The text is placed on the track, so the middle of the screen is the view's x plus 400.
      EXPECT_FLOAT_EQ(t.x, static_cast<float>(race->widokX() + 400));
    } else {
      EXPECT_EQ(listaLTekstow.size(), before);
    }
    EXPECT_EQ(race->wystartowali, s.off ? 1 : 0);
    EXPECT_EQ(race->stoper->licz, s.off ? 1 : 0);
    for (int i = 0; i < 4; ++i) {
      // The action and the route both appear in the very step that starts the race, and not
      // before.
      EXPECT_EQ(nth(i)->akcja == "wyscig", s.off) << i;
      EXPECT_EQ(nth(i)->path.empty(), !s.off) << i;
    }
  }
}

TEST_F(RaceRunTest, AnsweringNoGoesOnWithTheRunnersStandingMeanwhile) {
  float xFirst = 0, xLater = 0;
  int answered = 0;
  clickWhen(atFrame(5), 210, 390);
  keyWhen([&] { return race->wystartowali == 1 && frames > 80; }, 27);
  // The same rival's x is read when the window opens and again on a later turn of the script,
  // while the question is still unanswered.
  then(windowsOpened(1), [&] { xFirst = nth(2)->x; });
  then(atFrame(0), [&] { xLater = nth(2)->x; });
  clickWhen(atFrame(0), 500, 365);  // no
  then(atFrame(0), [&] { answered = frames; });
  // The race runs on for another 30 frames after the answer before Escape is pressed again.
  keyWhen([&] { return frames > answered + 30; }, 27);
  then(windowsOpened(2), [] {});
  clickWhen(atFrame(0), 560, 365);  // yes
  const float startX = clover->x;
  race->start(clover);
  ASSERT_TRUE(scriptDone());
  // Both values start at 0, so this makes sure that the reading took place; two untouched zeros
  // would also be equal.
  EXPECT_NE(xFirst, 0);
  EXPECT_FLOAT_EQ(xLater, xFirst);
  // Leaving puts the pony back where it stood before the race, however far it had run.
  EXPECT_FLOAT_EQ(clover->x, startX);
  EXPECT_EQ(clover->WygraneWyscigi, 0);
}

// ---- the result window ----

class RaceResultTest : public RaceRunTest {
 protected:
  // Compares with the window's own picture, so a test has to set `cup` from the window before the
  // frames are counted.
  int cupsDrawn() const {
    int n = 0;
    for (const auto& d : draws)
      if (d.kind == plat::DrawRecord::kImage && d.img == cup) ++n;
    return n;
  }
  const plat::Image* cup = nullptr;
};

TEST_F(RaceResultTest, FourthPlacePaysNothingAndShowsNoCup) {
  lineUp();
  const float happy = clover->Cechy[4];
  // The click is scripted before the window starts, because start() returns only when the window
  // has closed.
  clickWhen(atFrame(30), 210, 390);
  TRezultatWyscigu window;
  cup = window.puchar.get();
  ASSERT_NE(cup, nullptr);
  window.start(4, 0, clover);
  EXPECT_EQ(KasaGracza->cash, 1000);
  EXPECT_TRUE(cashSounds.empty());
  EXPECT_EQ(cupsDrawn(), 0);
  EXPECT_TRUE(drawnLine(tekst("Teksty::Konkursy::pieknosci", "nagroda") + " 0 $"));
  EXPECT_TRUE(drawnLine(tekst("Teksty::Konkursy::wyscigi", "wyniki")));
  // Fourth place costs 10. The lower bound leaves room for what the pony loses by itself during
  // the frames shown.
  EXPECT_LE(clover->Cechy[4], happy - 10);
  EXPECT_GE(clover->Cechy[4], happy - 21);  // the pony lives on behind the window
  EXPECT_TRUE(award->calls.empty());
}

TEST_F(RaceResultTest, WinnerIsPaidFirstThenCupsThenTheEffectAndTrophy) {
  lineUp();
  const int status = clover->stopienStatusu;
  const float happy = clover->Cechy[4];
  int cashAtFirstFrame = 0, statusAtFirstFrame = 0;
  everyFrame = [&] {
    // Looks at the first frame: the money and the status must already be in, while happiness and
    // the trophy are checked only after the window has closed.
    if (frames == 1) {
      cashAtFirstFrame = KasaGracza->cash;
      statusAtFirstFrame = clover->stopienStatusu;
    }
  };
  clickWhen(atFrame(30), 210, 390);
  TRezultatWyscigu window;
  cup = window.puchar.get();
  window.start(1, 600, clover);
  EXPECT_EQ(cashAtFirstFrame, 1600);
  EXPECT_GE(statusAtFirstFrame - status, 3);
  EXPECT_LE(statusAtFirstFrame - status, 6);
  // The status rises by 3 to 6 and only once; closing the window adds nothing more.
  EXPECT_EQ(clover->stopienStatusu, statusAtFirstFrame);
  EXPECT_GT(cupsDrawn(), 0);
  // The cups are drawn in pairs, so whatever the number of frames the total is even.
  EXPECT_EQ(cupsDrawn() % 2, 0);
  // Winning adds 30, and the value is capped at 100.
  EXPECT_GE(clover->Cechy[4], std::min(100.0f, happy + 30));
  ASSERT_EQ(award->calls.size(), 1u);
  EXPECT_EQ(award->calls[0].id, 1);
  EXPECT_EQ(award->calls[0].place, "WYSCIG");
  EXPECT_EQ(award->calls[0].pony, clover);
  EXPECT_TRUE(drawnLine(clover->imie + " " + tekst("Teksty::Konkursy::pieknosci", "zajela")));
}

TEST_F(RaceResultTest, EscapeOnTheFirstFrameClosesLikeOk) {
  lineUp();
  const float happy = clover->Cechy[4];
  keyWhen(atFrame(0), 27);
  TRezultatWyscigu window;
  window.start(2, 300, clover);
  EXPECT_LT(frames, 10);
  EXPECT_EQ(KasaGracza->cash, 1300);
  // Second place gives 20 and no trophy. Closing on the first frame must not lose the prize or
  // this gain.
  EXPECT_GE(clover->Cechy[4], happy + 20);
  EXPECT_TRUE(award->calls.empty());
}

// ---- the entities a race leaves ----

TEST_F(RaceRunTest, EachRaceFreesTheRivalsAndTheAvatarOfTheRaceBefore) {
  const auto oldC3d = c3d;
  // A model made of empty meshes is enough here: the test counts entities and draws nothing. The
  // old manager is kept and put back at the end.
  c3d = std::make_shared<T3DManager>();
  c3d->kucyk = CreateMesh();
  for (auto& t : c3d->ogony) t = CreateMesh();
  for (auto& m : c3d->wlosy) m = CreateMesh();
  clover->mesh = CreateMesh();
  // Mane and tail hang on the pony's own mesh as its children, as parts to be copied with it.
  clover->grzywa = CreateMesh(clover->mesh);
  clover->ogon = CreateMesh(clover->mesh);
  const auto race1 = [&] {
    race->kucyk = clover;
    race->updateAvatar();
    race->przygotujZawodnikow();
  };
  race1();
  ASSERT_NE(race->mesh, nullptr);
  ASSERT_NE(nth(1)->mesh, nullptr);
  // The count after the first race includes one avatar and one set of rivals. Preparing further
  // races must free those before making new ones, or the number would grow each time.
  const std::size_t after1 = TEntity::entity_list.size();
  race1();
  EXPECT_EQ(TEntity::entity_list.size(), after1);
  race1();
  EXPECT_EQ(TEntity::entity_list.size(), after1);
  c3d = oldC3d;
}

}  // namespace
}  // namespace wyscigi_test
}  // namespace contests
