// Orders for the park's selected pony: walking and selecting, talking near and far, in the
// tutorial and with a busy partner, collecting, the kiosk; and the searches for a cell to
// stand on near a target.
#include <climits>
#include <set>
#include <utility>

#include "economy/zakupy.h"
#include "farm/maski.h"
#include "foundation/sound/global_snd.h"
#include "park_fixture.h"
#include "ponies/trasa.h"

namespace parktest {
namespace {

// The sound slot played when a walk is accepted. A refusal plays one from 18 to 21 instead, so the
// two counters below tell the outcomes apart.
constexpr int kClick = 0;

// Gives each test one own pony, already selected, at screen (100, 100) on map 0, and logs every
// sound slot played. The watcher captures this fixture and so is removed before the base TearDown.
class ParkOrderTest : public ParkTest {
 protected:
  void SetUp() override {
    ParkTest::SetUp();
    globalSnd = std::make_shared<TGlobalSnd>();
    TGlobalSnd::playWatcher = [this](int slot) { sounds.push_back(slot); };
    k = pony(100, 100);
    k->imie = "walker";
    p->kucyk = k;
  }
  void TearDown() override {
    TGlobalSnd::playWatcher = nullptr;
    globalSnd.reset();
    ParkTest::TearDown();
  }
  // Slots 18 to 21 all mean a refusal, so whichever is played counts the same.
  int nopes() const {
    return static_cast<int>(std::count_if(sounds.begin(), sounds.end(),
                                          [](int s) { return s >= 18 && s <= 21; }));
  }
  int clicks() const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), kClick)); }
  // The clock runs `n` reads at one time and then jumps past any search's 16 ms.
  void clockFor(int n) {
    // Time depends on the number of reads and not on the machine: with n = 200, reads 1 to 200
    // return 1000 and read 201 returns 5000. The counter stays available afterwards to show how
    // long a search kept trying.
    reads = 0;
    plat::setClockSource([this, n] { return ++reads <= n ? 1000 : 5000; });
  }

  std::shared_ptr<TKucyk> k;
  std::vector<int> sounds;
  int reads = 0;
};

TEST_F(ParkOrderTest, WalkOnlyBetweenTheBarsAndNotWhileEating) {
  // The limits are exclusive: y 33 and 499 walk, 32 and 500 do not. The eating row uses a y well
  // inside them, so only the pony's action can stop it.
  struct Case {
    int y;
    std::string a2;
    bool walks;
  } cases[] = {{32, "noaction", false}, {500, "noaction", false}, {33, "noaction", true},
               {499, "noaction", true}, {300, "wpieprza", false}};
  for (const auto& c : cases) {
    k->akcja = "noaction";
    k->akcja2 = c.a2;
    // A value no accepted walk produces, so any change shows that a target was set.
    k->cdx = -1;
    sounds.clear();
    pointer(400, c.y, 1);
    p->chodzenieKucykiem();
    EXPECT_EQ(k->akcja == "goto", c.walks) << c.y << " " << c.a2;
    EXPECT_EQ(k->cdx != -1, c.walks);
    EXPECT_EQ(clicks(), c.walks ? 1 : 0);
    if (c.walks) {
      // 400 / 15 is cell 26, which starts at pixel 390, so the target is 397.
      EXPECT_FLOAT_EQ(k->cdx, (400 / 15) * 15 + 7) << "the cell's centre";
    }
  }
}

TEST_F(ParkOrderTest, CellsRoutesOnlyCrossAreRefusedAndARunningWalkGoesOn) {
  pointer(400, 300, 1);
  p->chodzenieKucykiem();
  ASSERT_EQ(k->akcja, "goto");
  // Kept to prove that a refused click replaces neither the route nor the walk. What the pony
  // meant to do on arrival is given up all the same: akcja2 and dPrzedmiot are cleared.
  const auto path = k->path;
  k->akcja2 = "idzieZbierac";
  k->dPrzedmiot = std::make_shared<TObiekt>(1, 5, 5);
  // None of these values can be the end of a walk ordered by click. The rule is stricter than the
  // searches further down, which accept -8 or -9 as a place to stand.
  for (int v : {-8, -9, 156, -1}) {
    map().VA[500 / 15][200 / 15] = v;
    sounds.clear();
    pointer(500, 200, 1);
    p->chodzenieKucykiem();
    EXPECT_EQ(nopes(), 1) << v;
    EXPECT_EQ(clicks(), 0) << v;
    EXPECT_EQ(k->akcja, "goto") << "the earlier walk goes on";
    EXPECT_EQ(k->path, path);
    EXPECT_EQ(k->akcja2, "noaction");
    EXPECT_FALSE(k->dPrzedmiot);
  }
}

TEST_F(ParkOrderTest, AClickOnAnOwnPonySelectsItAndOnEmptyGroundWithoutSelectionNothing) {
  auto other = pony(300, 300);
  auto stranger = pony(500, 300, 0, 1);
  // One pixel off the other pony's point, inside its box: the click changes the selection and the
  // walker is not sent there.
  pointer(301, 301, 1);
  p->chodzenieKucykiem();
  EXPECT_EQ(p->kucyk, other);
  EXPECT_NE(k->akcja, "goto");
  p->kucyk = nullptr;
  pointer(500, 300, 1);
  p->chodzenieKucykiem();
  EXPECT_FALSE(p->kucyk) << "strangers are not selected";
  pointer(650, 400, 1);
  p->chodzenieKucykiem();
  EXPECT_FALSE(p->kucyk);
  EXPECT_TRUE(sounds.empty());
}

TEST_F(ParkOrderTest, AWalkEndsAConversationWhetherOrNotItsRouteExists) {
  k->akcja2 = "rozmawia";
  // The clicked cell is blocked, so no walk can come of it, yet the conversation must still end.
  map().VA[400 / 15][300 / 15] = -1;
  pointer(400, 300, 1);
  testing::internal::CaptureStdout();
  p->chodzenieKucykiem();
  EXPECT_NE(testing::internal::GetCapturedStdout().find("KONCZENIE ROZMOWY: walker"),
            std::string::npos);
  EXPECT_EQ(k->akcja2, "noaction");
}

// ---------------------------------------------------------------- talking

class ParkTalkTest : public ParkOrderTest {
 protected:
  // The partner `d` world units to the right of the walker.
  std::shared_ptr<TKucyk> partner(int d) {
    // The distance is in world units, not pixels, so the pony is created anywhere and then moved
    // along x. The screen point is recomputed because the search for a talk cell starts from it.
    auto o = pony(0, 0, 0, 1);
    o->imie = "partner";
    o->x = k->x + static_cast<float>(d);
    o->z = k->z;
    o->makeScreenCoords();
    return o;
  }
  // Counts the cells marked -8 over the whole grid of map 0, where both ponies stand, so a second
  // mark left anywhere would show.
  int talkCells() const {
    int n = 0;
    for (const auto& col : p->mapa[0]->VA)
      for (int v : col) n += v == -8;
    return n;
  }
};

TEST_F(ParkTalkTest, WithinTwoHundredTheTalkStartsAtOnceFurtherTheWalkerGoesToACell) {
  // At the world origin the partner's x is the distance itself, so 200 and 201 fall exactly on
  // either side of the limit.
  k->x = 0;
  k->z = 0;
  k->makeScreenCoords();
  auto near = partner(200);
  // Gives the walker a walk to break off: talking at once sets its target to its own position,
  // hence dX 0 below.
  k->akcja = "goto";
  p->kucykRozmawiaj(near);
  EXPECT_EQ(k->akcja2, "noaction");
  EXPECT_EQ(k->dPrzedmiot.as<TKucyk>(), near);
  EXPECT_EQ(near->dPrzedmiot.as<TKucyk>(), k);
  EXPECT_EQ(k->dX, 0);
  EXPECT_EQ(talkCells(), 0);

  auto far = partner(201);
  p->kucykRozmawiaj(far);
  EXPECT_EQ(k->akcja2, "idzieRozmawiac");
  EXPECT_EQ(far->akcja2, "czekaNaRozmowe");
  EXPECT_EQ(far->dPrzedmiot.as<TKucyk>(), k);
  EXPECT_EQ(talkCells(), 1) << "the chosen cell is kept -8";
  // Undoes the centring of a target: cell 26 gives 26 * 15 + 7 = 397, and (397 - 7) / 15 is 26
  // again.
  const int cx = (static_cast<int>(k->cdx) - 7) / 15, cy = (static_cast<int>(k->cdy) - 7) / 15;
  EXPECT_EQ(va(cx, cy), -8);
  // Screen point plus view offset gives map pixels, and dividing by 15 gives the partner's cell.
  // The chosen cell may lie at most two cells from it on each axis.
  const int fx = (far->screenx + map().widokX()) / 15, fy = (far->screeny + map().widokY()) / 15;
  EXPECT_LE(std::abs(cx - fx), 2);
  EXPECT_LE(std::abs(cy - fy), 2);
  // A walk there is refused now.
  sounds.clear();
  k->akcja2 = "noaction";
  // The way back from cell to pointer: the cell's top left corner in map pixels less the view
  // offset. The waiting order is cleared first, so the refusal is due to the -8 alone.
  pointer(cx * 15 - map().widokX(), cy * 15 - map().widokY(), 1);
  p->chodzenieKucykiem();
  EXPECT_EQ(nopes(), 1);
}

// A walker beyond one end of the int range and a partner beyond the other stand far apart: the
// walker stops at its own held coordinates and no talk starts at once; one beyond the same end as
// its partner talks at once.
TEST_F(ParkTalkTest, PoniesPastTheIntRangeAreMeasuredAtItsEnds) {
  // Coordinates are held to the int range before measuring. In the first two rows the ends lie
  // 4294967295 apart, more than an int can hold, and must still count as far. In the third both
  // ponies are held at INT_MAX, so the distance is 0 and the talk starts, although the float
  // positions differ hugely.
  struct Case {
    float kx, ox;
    bool atOnce;
    int dX;
  } cases[] = {{1e32f, -1e32f, false, INT_MAX},
               {-1e32f, 1e32f, false, INT_MIN},
               {1e32f, 3e38f, true, INT_MAX}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kx << " and " << c.ox);
    k->akcja = k->akcja2 = "noaction";
    k->x = c.kx;
    k->z = 0;
    k->makeScreenCoords();
    auto o = partner(0);
    o->x = c.ox;
    o->makeScreenCoords();
    p->kucykRozmawiaj(o);
    EXPECT_EQ(k->akcja2, c.atOnce ? "noaction" : "idzieRozmawiac");
    EXPECT_EQ(k->dX, c.dX);
    EXPECT_EQ(k->dZ, 0);
  }
}

TEST_F(ParkTalkTest, BusyPartnersAndTheTutorialRefuseSilently) {
  // At 500 units the partner is too far for an immediate talk, so an accepted order always shows
  // up as idzieRozmawiac.
  auto o = partner(500);
  // With warunek 4, lekcja 1 accepts only the pony set as kucykPomocnik. In lekcja 2 even that
  // pony is refused at krokTutoriala 4 and accepted at 5.
  struct Case {
    std::string a2;
    int warunek, lekcja, krok;
    bool guide, talks;
  } cases[] = {{"rozmawia", 0, 0, 0, false, false}, {"wpieprza", 0, 0, 0, false, false},
               {"noaction", 4, 1, 0, false, false}, {"noaction", 4, 1, 0, true, true},
               {"noaction", 4, 2, 4, true, false},  {"noaction", 4, 2, 5, true, true}};
  for (const auto& c : cases) {
    // The walker gets a running order in each row, so a refusal can be seen to leave it alone. The
    // partner's action is set again too, because an accepted talk changes it.
    k->akcja = "goto";
    k->akcja2 = "idzieZbierac";
    o->akcja2 = c.a2;
    WorldTime->warunek = c.warunek;
    WorldTime->lekcja = c.lekcja;
    WorldTime->krokTutoriala = c.krok;
    WorldTime->kucykPomocnik = c.guide ? o : nullptr;
    p->kucykRozmawiaj(o);
    EXPECT_EQ(k->akcja2 == "idzieRozmawiac", c.talks) << c.a2 << " " << c.lekcja << " " << c.krok;
    if (!c.talks) {
      EXPECT_EQ(k->akcja, "goto") << "the walker keeps its order";
    }
  }
}

// ---------------------------------------------------------------- collecting and the kiosk

TEST_F(ParkOrderTest, CollectAimsAtTheCornerOfACellNearTheItem) {
  collectable(1);
  auto item = std::make_shared<TObiekt>(1, 600, 450);
  testing::internal::CaptureStdout();
  p->kucykZbieraj(item);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("KUCYK MA ZBIERAC\nZNALEZIONO MIEJSCE\n"), std::string::npos);
  EXPECT_EQ(k->akcja2, "idzieZbierac");
  EXPECT_EQ(k->dPrzedmiot.as<TObiekt>(), item);
  // The item at (600, 450) lies in cell (40, 30). Unlike a clicked walk, which aims 7 pixels into
  // the cell, collecting aims at the corner, so both coordinates divide evenly by 15.
  const int cx = static_cast<int>(k->cdx), cy = static_cast<int>(k->cdy);
  EXPECT_EQ(cx % 15, 0);
  EXPECT_EQ(cy % 15, 0);
  EXPECT_LE(std::abs(cx / 15 - 40), 3);
  EXPECT_LE(std::abs(cy / 15 - 30), 3);
}

TEST_F(ParkOrderTest, CollectWithNoCellAroundIsRefusedAfterTheSearchGivesUp) {
  // Blocks ten cells on every side of the item's cell (40, 30), well past the three within which a
  // place is sought.
  for (int x = 30; x <= 50; ++x)
    for (int y = 20; y <= 40; ++y) map().VA[x][y] = -1;
  auto item = std::make_shared<TObiekt>(1, 600, 450);
  // An order given earlier, which the refused one must not overwrite.
  k->akcja2 = "idzieDoKiosku";
  clockFor(200);
  testing::internal::CaptureStdout();
  p->kucykZbieraj(item);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("ZNALEZIONO MIEJSCE"), std::string::npos);
  EXPECT_EQ(nopes(), 1);
  EXPECT_EQ(k->akcja2, "idzieDoKiosku");
}

TEST_F(ParkOrderTest, KioskIsApproachedBelowRightAndAnOrderWithoutRouteLapses) {
  auto kiosk = std::make_shared<TObiekt>(13, 600, 300);
  p->kucykKupuj(kiosk);
  // The target is the kiosk's point plus 60 on both axes.
  EXPECT_FLOAT_EQ(k->cdxp, 660);
  EXPECT_FLOAT_EQ(k->cdyp, 360);
  EXPECT_EQ(k->akcja2, "idzieDoKiosku");
  EXPECT_EQ(k->dPrzedmiot.as<TObiekt>(), kiosk);
  // No way there: a pathDone left from an earlier walk must not open the kiosk here.
  map().VA[660 / 15][360 / 15] = -1;
  // A route to this very cell has just been found and VA was written directly, so the change to
  // the grid has to be announced before the next order.
  maski::walkGridChanged();
  k->pathDone = 1;
  p->kucykKupuj(kiosk);
  EXPECT_EQ(k->akcja2, "noaction");
  EXPECT_FALSE(k->dPrzedmiot);
}

// ---------------------------------------------------------------- cells near a target

using Offsets = std::set<std::pair<int, int>>;

// Every candidate the ring search offers around (x, y), the first at r1, until the clock
// runs out; none is taken.
Offsets candidates(int x, int y, int r1, int r2, bool retriesOnly, int& reads) {
  Offsets seen;
  bool first = true;
  reads = 0;
  // The test function below refuses every cell, so only the clock ends the search. The read count
  // must be large enough for every possible offset to turn up, since the callers compare whole
  // sets.
  plat::setClockSource([&reads] { return ++reads <= 40000 ? 1000 : 5000; });
  const auto found = TFarma::najblizszyMozliwy(x, y, r1, r2, [&](int cx, int cy) {
    // The first offer is made at r1 and later ones at r2, so leaving it out keeps the set to the
    // r2 ring. Offsets are relative to the centre and repeats merge in the set.
    if (!(first && retriesOnly)) seen.insert({cx - x, cy - y});
    first = false;
    return false;
  });
  EXPECT_FALSE(found);
  return seen;
}

TEST_F(ParkOrderTest, RingsOfTwoAndThreeCellsAreLopsidedAsTheirAnglesFall) {
  // The sets fit ring points rounded down to whole cells: 20 + 1.9 gives 21, offset 1, but 20 -
  // 1.9 gives 18, offset -2. An offset of +2 therefore appears only at the exact points (2, 0) and
  // (0, 2), and in the wider ring +3 only at (3, 0) and (0, 3).
  const Offsets two = {{-2, -2}, {-2, -1}, {-2, 0}, {-2, 1}, {-1, -2}, {-1, 1}, {0, -2},
                       {0, 1},   {0, 2},   {1, -2}, {1, -1}, {1, 0},  {1, 1},  {2, 0}};
  EXPECT_EQ(candidates(20, 20, 2, 2, false, reads), two);
  const Offsets three = {{-3, -3}, {-3, -2}, {-3, -1}, {-3, 0}, {-3, 1}, {-3, 2}, {-2, -3}, {-2, 2},
                         {-1, -3}, {-1, 2},  {0, -3},  {0, 2},  {0, 3},  {1, -3}, {1, 2},   {2, -3},
                         {2, -2},  {2, -1},  {2, 0},   {2, 1},  {2, 2},  {3, 0}};
  EXPECT_EQ(candidates(20, 20, 2, 3, true, reads), three);
  // Rows 3 to 8: the sine of 360 degrees falls just short of the row.
  Offsets low = two;
  // Twice the sine of 360 degrees is about -5e-16 in double arithmetic. Added to 20 it is lost,
  // but added to 5 it leaves a value just under 5, which rounds down to row 4.
  low.insert({2, -1});
  EXPECT_EQ(candidates(20, 5, 2, 2, false, reads), low);
}

TEST_F(ParkOrderTest, UsableCellsKeepClearOfEveryParkPonysBlock) {
  // The walker stands at screen (100, 100): cell (6, 6) under the view at the origin.
  auto elsewhere = pony(300, 300, 2);
  pony(30, 30);   // cell 2: blocks nothing
  pony(3000, 100);  // cell 200: blocks nothing
  // A pony takes a block and not just its own cell. Around (6, 6), one column to either side, one
  // row up and two rows down are taken, while two columns right or two rows up are free. Cell (20,
  // 20) is taken by the pony on map 2, so ponies of other park maps count here too.
  struct Case {
    int x, y;
    int usable;
  } cases[] = {{5, 5, 0}, {7, 8, 0}, {8, 6, 1},  {6, 4, 1},  {20, 20, 0},
               {21, 22, 0}, {22, 20, 1}, {2, 2, 1}, {200, 7, 1}};
  for (const auto& c : cases) EXPECT_EQ(p->superWolnyWezel(c.x, c.y), c.usable) << c.x << "," << c.y;
  map().VA[8][6] = -8;
  EXPECT_EQ(p->superWolnyWezel(8, 6), 1) << "a talk cell stays usable";
  map().VA[8][6] = -1;
  EXPECT_EQ(p->superWolnyWezel(8, 6), 0);
  // Cells outside the grid are reported as unusable, so a search near an edge can offer them
  // without harm.
  EXPECT_EQ(p->superWolnyWezel(-1, 6), 0);
  EXPECT_EQ(p->superWolnyWezel(301, 6), 0);
  (void)elsewhere;
}

TEST_F(ParkOrderTest, SearchesAroundAPonyWithNoRoomGiveUpAfterSixteenMilliseconds) {
  // Covers every cell a search around (20, 20) could offer, so both searches have to run until the
  // time is up.
  for (int x = 0; x <= 60; ++x)
    for (int y = 0; y <= 60; ++y) map().VA[x][y] = -1;
  clockFor(500);
  EXPECT_FALSE(p->SuperNajblizszyMozliwy(20, 20));
  // The search kept asking up to the jump of the clock; it did not stop after some fixed number of
  // tries.
  EXPECT_GT(reads, 500);
  clockFor(500);
  EXPECT_FALSE(p->najblizszyMozliwy(20, 20));
  map().VA[22][20] = -9;
  // Only one cell is open now, so the search gets many more reads to come upon it before the time
  // jumps.
  clockFor(100000);
  const auto c = p->najblizszyMozliwy(20, 20);
  ASSERT_TRUE(c) << "-9 is walkable";
  EXPECT_EQ(c->x, 22);
  EXPECT_EQ(c->y, 20);
}

}  // namespace
}  // namespace parktest
