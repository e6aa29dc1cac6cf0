// Route search and planning on walk grids. The search is checked against a plain
// whole-list version of the wave that walks the open list again and again.
#include "ponies/trasa.h"

#include <gtest/gtest.h>

#include <climits>
#include <list>
#include <utility>
#include <vector>

#include "economy/budowa_siatka.h"
#include "farm/maski.h"
#include "foundation/route/path_finder.h"
#include "foundation/sound/global_snd.h"
#include "park/park.h"
#include "park/wesele.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "pony_fixture.h"

namespace {

using Points = std::vector<std::pair<int, int>>;

Points pointsOf(const TKucyk& k) {
  Points p;
  for (const auto& n : k.path) p.emplace_back(n->x, n->y);
  return p;
}

std::pair<int, int> centre(int cx, int cy) { return {cx * 15 + 7, cy * 15 + 7}; }

Grid blockedGrid() { return Grid(301, std::vector<int>(301, -1)); }

void openRect(Grid& g, int x0, int y0, int x1, int y1) {
  for (int x = x0; x <= x1; ++x)
    for (int y = y0; y <= y1; ++y) g[x][y] = 0;
}

// The wave as first written: walks over the whole list, each from its first node.
struct Reference {
  std::vector<std::vector<int>> va = std::vector<std::vector<int>>(301, std::vector<int>(301, 0));
  std::vector<std::vector<char>> reached =
      std::vector<std::vector<char>>(301, std::vector<char>(301, 0));

  int run(const Grid& grid, int sx, int sy, int gx, int gy, Points& route) {
    for (int x = 1; x <= 299; ++x)
      for (int y = 1; y <= 299; ++y) va[x][y] = grid[x][y];
    va[sx][sy] = 1;
    va[gx][gy] = -2;
    std::list<std::pair<int, int>> open{{sx, sy}};
    reached[sx][sy] = 1;
    static const int nb[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                 {1, 0},   {-1, 1}, {0, 1},  {1, 1}};
    int walks = 0, v = 0;
    bool found = false;
    while (!found) {
      for (auto it = open.begin(); it != open.end();) {
        auto next = std::next(it);
        const int x = it->first, y = it->second;
        v = va[x][y];
        if (validXY(x, y)) {
          for (const auto& d : nb) {
            const int nx = x + d[0], ny = y + d[1];
            if (validXY(nx, ny) && wolnyWezel(va[nx][ny]) && !reached[nx][ny]) {
              open.emplace_back(nx, ny);
              reached[nx][ny] = 1;
              va[nx][ny] = v + 1;
            }
          }
          for (const auto& d : nb)
            if (validXY(x + d[0], y + d[1]) && va[x + d[0]][y + d[1]] == -2) found = true;
        }
        if (found) break;
        it = next;
        if (next == open.end()) break;
      }
      if (found) break;
      ++walks;
      if (walks >= int(open.size())) return 0;
    }
    route.insert(route.begin(), centre(gx, gy));
    int counter = v, cx = gx, cy = gy;
    while (counter > 1) {
      static const int orders[3][3][8] = {
          {{0, 3, 1, 5, 2, 6, 4, 7}, {1, 0, 2, 3, 4, 5, 7, 6}, {2, 1, 4, 7, 0, 6, 3, 5}},
          {{3, 0, 5, 1, 6, 2, 7, 4}, {0, 1, 2, 3, 4, 5, 6, 7}, {4, 2, 7, 1, 6, 0, 5, 3}},
          {{5, 3, 6, 0, 1, 4, 7, 2}, {6, 5, 7, 3, 4, 0, 2, 1}, {7, 6, 4, 2, 1, 5, 3, 0}}};
      const auto side = [](int from, int to) { return to < from ? 0 : (to == from ? 1 : 2); };
      const int* order = orders[side(cy, sy)][side(cx, sx)];
      bool stepped = false;
      for (int k = 0; k < 8 && !stepped; ++k) {
        const int nx = cx + nb[order[k]][0], ny = cy + nb[order[k]][1];
        if (validXY(nx, ny) && reached[nx][ny] && va[nx][ny] >= 1 && va[nx][ny] <= counter) {
          route.insert(route.begin(), centre(nx, ny));
          counter = va[nx][ny] - 1;
          cx = nx;
          cy = ny;
          stepped = true;
        }
      }
      if (!stepped) return 0;
    }
    return 1;
  }
};

// The planner as first written: the marked copy, the search above and the list-based
// shortening pass. Gives the whole route, first waypoint included.
int literalPlan(const TKucyk& pony, int x, int y, Points& route) {
  const Grid* grid = nullptr;
  int ox = 0, oy = 0, osx = 0, osy = 0, mark = -1;
  if (pony.lokalizacja == "FARMA") {
    grid = &farma->VA;
    ox = farma->ox, oy = farma->oy, osx = farma->osx, osy = farma->osy;
  } else if (pony.lokalizacja == "PARK") {
    const auto& m = park->mapa[std::size_t(pony.numerMiejsca)];
    grid = &m->VA;
    ox = m->ox, oy = m->oy, osx = m->osx, osy = m->osy;
  } else if (pony.lokalizacja == "WESELE") {
    grid = &wesele->VA;
    ox = wesele->ox, oy = wesele->oy, osx = wesele->osx, osy = wesele->osy, mark = -5;
  }
  route.clear();
  if (!grid) return 0;
  TKopiaTablicy copy = kopiujTablice(*grid);
  const int offX = 128 * ox + osx, offY = 128 * oy + osy;
  for (const auto& o : listaKucykow) {
    if (o.get() == &pony || o->lokalizacja != pony.lokalizacja) continue;
    if (o->lokalizacja == "PARK" && o->numerMiejsca != pony.numerMiejsca) continue;
    const int cx = (o->screenx + offX) / 15, cy = (o->screeny + offY) / 15;
    if (cx < 3 || cx > 199 || cy < 3 || cy > 199) continue;
    for (int i = cx - 1; i <= cx + 1; ++i)
      for (int j = cy - 1; j <= cy + 2; ++j) copy.set(i, j, mark);
  }
  const int sx = pony.screenx + offX, sy = pony.screeny + offY;
  if (sx < 0 || sy < 0 || x < 0 || y < 0) return 0;
  const int scx = sx / 15, scy = sy / 15, gcx = x / 15, gcy = y / 15;
  for (int c : {scx, scy, gcx, gcy})
    if (c < 1 || c > 299) return 0;
  if (!wolnyWezel(copy.at(gcx, gcy))) return 0;
  TKucyk scratch;
  if (!znajdzTrase(scratch, scx, scy, gcx, gcy, 15, copy)) return 0;
  struct Node {
    int x, y;
    bool removed = false;
  };
  std::list<Node> path;
  for (const auto& n : scratch.path) path.push_back({n->x, n->y});
  const auto last = std::prev(path.end());
  if (sprawdzOdcinek(sx, sy, last->x, last->y, copy)) {
    route.emplace_back(last->x, last->y);
    return 1;
  }
  // The held node starts as the first; a removed node keeps its point for the anchor.
  int ax = x, ay = y;
  auto held = path.begin();
  for (auto n = path.begin(); n != path.end(); ++n) {
    if (sprawdzOdcinek(ax, ay, n->x, n->y, copy)) {
      if (held != path.end() && held != last) held->removed = true;
      held = n;
    } else {
      ax = held != path.end() ? held->x : x;
      ay = held != path.end() ? held->y : y;
      held = path.end();
    }
  }
  for (const Node& n : path)
    if (!n.removed) route.emplace_back(n.x, n.y);
  return 1;
}

class RouteTest : public PonyTest {
 protected:
  void SetUp() override {
    PonyTest::SetUp();
    plat::setClockSource([] { return 1000; });
  }
  void TearDown() override {
    trasyPorzuc();
    // A flood spent the wedding frame's cells: the next test starts with a frame's worth.
    trasyNowaKlatka();
    plat::setClockSource({});
    globalSnd.reset();
    PonyTest::TearDown();
  }

  std::shared_ptr<TKucyk> farmPony(int mx, int my) {
    auto k = std::make_shared<TKucyk>();
    k->lokalizacja = "FARMA";
    k->screenx = mx;
    k->screeny = my;
    listaKucykow.push_back(k);
    return k;
  }
};

TEST_F(RouteTest, CellTests) {
  EXPECT_EQ(validXY(1, 1), 1);
  EXPECT_EQ(validXY(300, 300), 1);
  EXPECT_EQ(validXY(0, 5), 0);
  EXPECT_EQ(validXY(5, 301), 0);
  for (int v : {0, -8, -9, 156}) EXPECT_EQ(wolnyWezel(v), 1) << v;
  for (int v : {-1, -11, -2, 1, 155, -5}) EXPECT_EQ(wolnyWezel(v), 0) << v;
  EXPECT_EQ(wolnyWezelPilki(0), 1);
  EXPECT_EQ(wolnyWezelPilki(-8), 0);
  EXPECT_EQ(wezelWody(-11), 1);
  EXPECT_EQ(wezelWody(0), 0);
  EXPECT_FLOAT_EQ(odleglosc(0, 0, 3, 4), 5);
  // Points at the int's two ends: 4294967295 apart on each axis, sqrt(2) times that across.
  EXPECT_FLOAT_EQ(odleglosc(INT_MIN, 7, INT_MAX, 7), 4294967295.0f);
  EXPECT_FLOAT_EQ(odleglosc(INT_MAX, INT_MAX, INT_MIN, INT_MIN), 6074000998.5f);
}

TEST_F(RouteTest, SearchMatchesTheWholeListWaveOnRandomGrids) {
  plat::seedRandom(2024);
  int found = 0;
  for (int round = 0; round < 120; ++round) {
    Grid g = blockedGrid();
    const int w = plat::randInt(3, 40), h = plat::randInt(3, 40);
    const int density = plat::randInt(0, 45);
    for (int x = 1; x <= w; ++x)
      for (int y = 1; y <= h; ++y) {
        const int r = plat::randInt(0, 99);
        g[x][y] = r < density ? -1 : (r < density + 3 ? -8 : (r == 99 ? 156 : 0));
      }
    const int sx = plat::randInt(1, w), sy = plat::randInt(1, h);
    const int gx = plat::randInt(1, w), gy = plat::randInt(1, h);
    Reference ref;
    Points want;
    const int wantOk = ref.run(g, sx, sy, gx, gy, want);
    TKucyk k;
    const int ok = znajdzTrase(k, sx, sy, gx, gy, 15, TKopiaTablicy(g));
    ASSERT_EQ(ok, wantOk) << "round " << round;
    if (ok) {
      EXPECT_EQ(pointsOf(k), want) << "round " << round;
      ++found;
    }
  }
  EXPECT_GT(found, 30);
}

TEST_F(RouteTest, LongSnakePassesThroughWaveValue156) {
  // A corridor of 180 cells bending back and forth: wave values pass 156.
  Grid g = blockedGrid();
  openRect(g, 1, 1, 60, 1);
  openRect(g, 60, 1, 60, 3);
  openRect(g, 1, 3, 60, 3);
  openRect(g, 1, 3, 1, 5);
  openRect(g, 1, 5, 60, 5);
  Reference ref;
  Points want;
  ASSERT_EQ(ref.run(g, 1, 1, 60, 5, want), 1);
  TKucyk k;
  ASSERT_EQ(znajdzTrase(k, 1, 1, 60, 5, 15, TKopiaTablicy(g)), 1);
  EXPECT_EQ(pointsOf(k), want);
  EXPECT_GT(want.size(), 156u);
}

TEST_F(RouteTest, SearchEdgeCases) {
  Grid open(301, std::vector<int>(301, 0));
  {  // a neighbouring goal: its centre alone
    TKucyk k;
    ASSERT_EQ(znajdzTrase(k, 10, 10, 11, 11, 15, TKopiaTablicy(open)), 1);
    EXPECT_EQ(pointsOf(k), Points{centre(11, 11)});
  }
  {  // start and goal one cell: found in the second walk through a neighbour
    TKucyk k;
    ASSERT_EQ(znajdzTrase(k, 10, 10, 10, 10, 15, TKopiaTablicy(open)), 1);
    EXPECT_EQ(pointsOf(k), Points{centre(10, 10)});
  }
  Grid g = blockedGrid();
  g[10][10] = 0;
  {  // walled in: one walk, one node
    TKucyk k;
    EXPECT_EQ(znajdzTrase(k, 10, 10, 20, 20, 15, TKopiaTablicy(g)), 0);
    EXPECT_TRUE(k.path.empty());
    EXPECT_EQ(listaWezlow.size(), 1u);
  }
  {  // ... yet a goal beside it is found whatever the goal cell held
    TKucyk k;
    EXPECT_EQ(znajdzTrase(k, 10, 10, 11, 10, 15, TKopiaTablicy(g)), 1);
    EXPECT_EQ(pointsOf(k), Points{centre(11, 10)});
  }
  {  // through a diagonal gap between two blocked cells
    Grid d = blockedGrid();
    openRect(d, 2, 2, 5, 5);
    openRect(d, 6, 6, 9, 9);
    TKucyk k;
    ASSERT_EQ(znajdzTrase(k, 2, 2, 9, 9, 15, TKopiaTablicy(d)), 1);
    const Points p = pointsOf(k);
    EXPECT_NE(std::find(p.begin(), p.end(), centre(6, 6)), p.end());
    EXPECT_EQ(p.back(), centre(9, 9));
  }
  {  // ties: from straight below the start, directly above wins, then above-left
    Grid t = blockedGrid();
    openRect(t, 4, 4, 6, 6);
    TKucyk k;
    ASSERT_EQ(znajdzTrase(k, 5, 4, 5, 7, 15, TKopiaTablicy(t)), 1);
    EXPECT_EQ(pointsOf(k), (Points{centre(5, 5), centre(5, 6), centre(5, 7)}));
  }
  {  // a stray -2 stops the wave; the back-trace from the real goal fails
    Grid s = blockedGrid();
    openRect(s, 2, 2, 6, 2);
    s[4][3] = -2;
    TKucyk k;
    EXPECT_EQ(znajdzTrase(k, 2, 2, 20, 20, 15, TKopiaTablicy(s)), 0);
    EXPECT_EQ(pointsOf(k), Points{centre(20, 20)});
  }
  {  // ends outside the search grid find nothing
    TKucyk k;
    EXPECT_EQ(znajdzTrase(k, -1, 5, 5, 5, 15, TKopiaTablicy(open)), 0);
    EXPECT_EQ(znajdzTrase(k, 5, 5, 301, 5, 15, TKopiaTablicy(open)), 0);
  }
}

TEST_F(RouteTest, TimeBudgetEndsTheSearchBetweenWalks) {
  // A corridor makes a walk end at every cell; each walk's end reads the clock.
  Grid g = blockedGrid();
  openRect(g, 1, 1, 100, 1);
  int now = 0;
  plat::setClockSource([&now] { return now += 30; });
  TKucyk k;
  EXPECT_EQ(znajdzTrase(k, 1, 1, 100, 1, 15, TKopiaTablicy(g)), 0);
  EXPECT_TRUE(k.path.empty());
  EXPECT_LT(listaWezlow.size(), 10u);
  plat::setClockSource([] { return 1000; });
  EXPECT_EQ(znajdzTrase(k, 1, 1, 100, 1, 15, TKopiaTablicy(g)), 1);
}

TEST_F(RouteTest, SegmentTestSamplesEveryFivePixels) {
  Grid g(301, std::vector<int>(301, 0));
  g[3][1] = -1;  // pixels 45..59 across
  const TKopiaTablicy c(g);
  EXPECT_EQ(sprawdzOdcinek(0, 20, 40, 20, c), 1);
  EXPECT_EQ(sprawdzOdcinek(0, 20, 50, 20, c), 0);
  EXPECT_EQ(sprawdzOdcinek(46, 20, 49, 20, c), 1);  // shorter than 5: never sampled
  // 45 is a whole multiple of 15 and lands in the cell before it
  EXPECT_EQ(sprawdzOdcinek(35, 20, 45, 20, c), 1);
  // points left of the grid read as blocked
  EXPECT_EQ(sprawdzOdcinek(10, 20, -20, 20, c), 0);
}

TEST_F(RouteTest, ClearLineWalksStraightToTheGoalCentre) {
  auto k = farmPony(100, 100);
  ASSERT_EQ(trasa(k, 400, 300), 1);
  EXPECT_EQ(k->akcja, "goto");
  EXPECT_TRUE(k->path.empty());
  EXPECT_EQ(k->aktx, 26 * 15 + 7);
  EXPECT_EQ(k->akty, 20 * 15 + 7);
  EXPECT_EQ(k->dX, k->screenX2WorldX(397));
  EXPECT_FLOAT_EQ(k->cdxp, 400);
  EXPECT_FLOAT_EQ(k->cdyp, 300);
}

TEST_F(RouteTest, AFirstWaypointHiddenFromTheGoalStaysAndAnchorsThePass) {
  // A wall down column 20 over rows 0 to 29; the pony in cell (10, 10), the goal in (25, 10).
  for (int y = 0; y < 30; ++y) farma->VA[20][y] = -1;
  auto k = farmPony(157, 157);
  ASSERT_EQ(trasa(k, 382, 157), 1);
  EXPECT_EQ(k->akcja, "goto");
  Points legs{{k->aktx, k->akty}};
  for (const auto& n : k->path) legs.emplace_back(n->x, n->y);
  // The search's 40 cells go down column 10 to row 20, along the diagonal to (20, 30) under
  // the wall's end, up column 21 to row 14 and along the diagonal to the goal. The wall hides
  // (10, 11) from the goal: it stays and anchors the pass, and sees every cell up to (19, 29).
  // (20, 30) is hidden from it and (21, 29) from (19, 29): both stay, and the anchor goes
  // back to the goal, which sees the rest.
  EXPECT_EQ(legs, (Points{centre(10, 11), centre(19, 29), centre(20, 30), centre(21, 29),
                          centre(25, 10)}));
}

TEST_F(RouteTest, WaypointsAllSeenFromTheGoalLeaveOnlyTheGoal) {
  farma->VA[11][10] = -1;  // right beside the pony, on the straight line to the goal
  auto k = farmPony(157, 157);
  ASSERT_EQ(trasa(k, 307, 157), 1);
  EXPECT_TRUE(k->path.empty());
  EXPECT_EQ(k->aktx, 307);
  EXPECT_EQ(k->akty, 157);
}

TEST_F(RouteTest, OtherPoniesBlockTwelveCellsAroundThem) {
  struct Case {
    int ox, oy;  // other pony's map point
    int gx, gy;  // goal cell
    int want;
  } cases[] = {
      {150, 150, 10, 10, 0},    // its own cell
      {150, 150, 9, 9, 0},      // one column left, one row above
      {150, 150, 11, 12, 0},    // one right, two below
      {150, 150, 11, 8, 1},     // two rows above is free
      {150, 150, 10, 13, 1},    // three rows below is free
      {150, 150, 12, 10, 1},    // two columns right is free
      {3000, 150, 200, 10, 1},  // column 200 blocks nothing
      {30, 150, 2, 10, 1},      // column 2 blocks nothing
  };
  for (const Case& c : cases) {
    wyczyscKucyki();
    auto other = farmPony(c.ox, c.oy);
    auto k = farmPony(600, 600);
    EXPECT_EQ(trasa(k, c.gx * 15 + 7, c.gy * 15 + 7), c.want) << c.gx << "," << c.gy;
  }
  // A pony elsewhere, or in another park map, blocks nothing.
  wyczyscKucyki();
  auto away = farmPony(150, 150);
  away->lokalizacja = "PARK";
  auto k = farmPony(600, 600);
  EXPECT_EQ(trasa(k, 157, 157), 1);
}

TEST_F(RouteTest, ParkPoniesBlockOnlyInTheirOwnMap) {
  park = std::make_shared<TPark>();
  for (int i = 0; i < 2; ++i) {
    auto m = std::make_shared<TMapaParku>();
    m->VA.assign(301, std::vector<int>(301, 0));
    park->mapa.push_back(m);
  }
  auto other = farmPony(150, 150);
  other->lokalizacja = "PARK";
  other->numerMiejsca = 1;
  auto k = farmPony(600, 600);
  k->lokalizacja = "PARK";
  EXPECT_EQ(trasa(k, 157, 157), 1);
  k->numerMiejsca = 1;
  EXPECT_EQ(trasa(k, 157, 157), 0);
  park.reset();
}

TEST_F(RouteTest, RefusalSoundOnlyForThePlayersPony) {
  globalSnd = std::make_shared<TGlobalSnd>();
  farma->VA[30][30] = -1;
  for (int obcy : {0, 1}) {
    auto k = farmPony(100, 100);
    k->obcy = obcy;
    k->x = 12.7f;
    k->z = -33.9f;
    const auto before = plat::randState();
    EXPECT_EQ(trasa(k, 457, 457), 0);
    // The refusal picks one of four sounds: it draws once.
    EXPECT_EQ(plat::randState() != before, obcy == 0) << obcy;
    EXPECT_EQ(k->akcja, "noaction");
    EXPECT_EQ(k->dX, 12);
    EXPECT_EQ(k->dZ, -33);
    EXPECT_FLOAT_EQ(k->cdxp, 457);
  }
}

TEST_F(RouteTest, FailedRequestsLeaveNoRoute) {
  // The stray -2 leaves the goal on the route in the search; the request clears it.
  for (int x = 4; x <= 8; ++x)
    for (int y = 4; y <= 6; ++y) farma->VA[x][y] = -1;
  farma->VA[5][5] = 0;
  farma->VA[6][5] = 0;
  farma->VA[7][5] = -2;
  auto k = farmPony(5 * 15 + 7, 5 * 15 + 7);
  EXPECT_EQ(trasa(k, 300, 300), 0);
  EXPECT_TRUE(k->path.empty());
  EXPECT_EQ(k->akcja, "noaction");
}

TEST_F(RouteTest, EndsOutsideTheMapCellsFail) {
  auto k = farmPony(100, 100);
  for (auto goal : {std::pair{-5, 100}, {100, -20}, {4500, 100}, {100, 4500}, {7, 100}})
    EXPECT_EQ(trasa(k, goal.first, goal.second), 0) << goal.first << "," << goal.second;
  auto edge = farmPony(-30, 100);
  EXPECT_EQ(trasa(edge, 300, 300), 0);
  // A place without a grid plans nothing.
  auto lost = farmPony(100, 100);
  lost->lokalizacja = "PRACA";
  EXPECT_EQ(trasa(lost, 300, 300), 0);
  EXPECT_EQ(lost->akcja, "noaction");
}

TEST_F(RouteTest, PlanningTwiceGivesTheSameRoute) {
  for (int y = 0; y < 30; ++y) farma->VA[20][y] = -1;
  auto k = farmPony(150, 150);
  ASSERT_EQ(trasa(k, 450, 150), 1);
  const Points first = pointsOf(*k);
  const int ax = k->aktx, ay = k->akty;
  ASSERT_EQ(trasa(k, 450, 150), 1);
  EXPECT_EQ(pointsOf(*k), first);
  EXPECT_EQ(k->aktx, ax);
  EXPECT_EQ(k->akty, ay);
}

TEST_F(RouteTest, AGridWrittenBetweenRequestsIsPlannedAfresh) {
  // How far down the pony's route goes.
  const auto lowest = [](const TKucyk& k) {
    int y = k.akty;
    for (const auto& n : k.path) y = std::max(y, n->y);
    return y;
  };
  // A bordered farm with a wall across it and one gap at row 20; the first plan goes
  // through the gap.
  maski::obramuj(farma->VA, 60, 60);
  for (int y = 0; y < 60; ++y)
    if (y != 20) farma->VA[20][y] = -1;
  maski::walkGridChanged();
  auto k = farmPony(150, 150);
  ASSERT_EQ(trasa(k, 450, 150), 1);
  EXPECT_LT(lowest(*k), 25 * 15);
  // A plant placed in the gap closes it, and one more elsewhere changes nothing.
  farma->Zabron(20, 20, 1, -1, -1, 0, 0);
  EXPECT_EQ(trasa(k, 450, 150), 0);
  farma->Zabron(5, 35, 1, -1, -1, 0, 0);
  EXPECT_EQ(trasa(k, 450, 150), 0);
  // Opened lower down by the building tool's cell writer, the way goes there.
  for (int y = 37; y <= 38; ++y) budowa::setCell(20, y, 0);
  ASSERT_EQ(trasa(k, 450, 150), 1);
  EXPECT_GE(lowest(*k), 36 * 15);
}

// Random places, grids and ponies; every request is planned by trasa and by the literal
// planner, and between requests the grid changes (often right on the last route) and the
// ponies move.
TEST_F(RouteTest, PlanningMatchesTheLiteralPlannerOnChangingGrids) {
  park = std::make_shared<TPark>();
  for (int i = 0; i < 2; ++i) park->mapa.push_back(std::make_shared<TMapaParku>());
  wesele = std::make_shared<TWesele>();
  plat::seedRandom(5505);
  const auto rnd = [](int a, int b) { return plat::randInt(a, b); };
  int requests = 0, routes = 0, bends = 0, failures = 0, reroutes = 0;
  for (int round = 0; round < 1100; ++round) {
    wyczyscKucyki();
    const int placeKind = rnd(0, 9);  // 0..6 farm, 7..8 park, 9 wedding
    const char* place = placeKind <= 6 ? "FARMA" : (placeKind <= 8 ? "PARK" : "WESELE");
    const int mapNo = rnd(0, 1);
    Grid* grid = nullptr;
    int* view[4] = {};
    if (placeKind <= 6) {
      grid = &farma->VA;
      view[0] = &farma->ox, view[1] = &farma->oy, view[2] = &farma->osx, view[3] = &farma->osy;
    } else if (placeKind <= 8) {
      auto& m = *park->mapa[std::size_t(mapNo)];
      grid = &m.VA;
      view[0] = &m.ox, view[1] = &m.oy, view[2] = &m.osx, view[3] = &m.osy;
    } else {
      grid = &wesele->VA;
      view[0] = &wesele->ox, view[1] = &wesele->oy, view[2] = &wesele->osx, view[3] = &wesele->osy;
    }
    for (auto& col : *grid) std::fill(col.begin(), col.end(), 0);
    *view[0] = rnd(0, 1), *view[1] = rnd(0, 1), *view[2] = rnd(0, 60), *view[3] = rnd(0, 60);
    // Mostly small bordered maps; now and then the largest one, or no border at all.
    const int shape = rnd(0, 19);
    const int w = shape == 0 ? 298 : rnd(8, 50), h = shape == 0 ? 298 : rnd(8, 50);
    if (shape != 1) maski::obramuj(*grid, w, h);
    const auto put = [&](int x, int y, int v) {
      if (x >= 0 && y >= 0 && x < int(grid->size()) && y < int((*grid)[std::size_t(x)].size()))
        (*grid)[std::size_t(x)][std::size_t(y)] = v;
    };
    const int codes[] = {-1, -1, -1, -3, -11, -8, -9, 156, -5};
    const int blocks = rnd(0, w * h / 20);
    for (int b = 0; b < blocks; ++b) {
      const int bx = rnd(0, w), by = rnd(0, h), bw = rnd(1, 4), bh = rnd(1, 4);
      const int code = codes[rnd(0, 8)];
      for (int x = bx; x < bx + bw; ++x)
        for (int y = by; y < by + bh; ++y) put(x, y, code);
    }
    if (rnd(0, 2) == 0) {  // a wall with one gap
      const int wx = rnd(2, w - 2), gap = rnd(1, h - 2);
      for (int y = 0; y < h; ++y)
        if (y != gap) put(wx, y, -1);
    }
    if (rnd(0, 30) == 0) put(rnd(1, w), rnd(1, h), -2);
    maski::walkGridChanged();

    const int offX = 128 * *view[0] + *view[2], offY = 128 * *view[1] + *view[3];
    const auto mapPoint = [&](int span) {
      return std::pair{rnd(-20, span * 15 + 20), rnd(-20, span * 15 + 20)};
    };
    std::vector<std::shared_ptr<TKucyk>> here;
    const int count = rnd(1, 7);
    for (int i = 0; i < count + 2; ++i) {
      auto k = std::make_shared<TKucyk>();
      const bool elsewhere = i >= count;
      k->lokalizacja = elsewhere && rnd(0, 1) ? "FARMA" : place;
      if (elsewhere && k->lokalizacja == place) k->lokalizacja = "PARK";
      k->numerMiejsca = elsewhere ? 1 - mapNo : mapNo;
      const auto [px, py] = mapPoint(std::max(w, h));
      k->screenx = px - offX;
      k->screeny = py - offY;
      k->obcy = rnd(0, 1);
      listaKucykow.push_back(k);
      if (!elsewhere) here.push_back(k);
    }
    Points lastRoute;
    for (int r = 0; r < 4; ++r) {
      if (r > 0) {  // the grid changes: often right on the last route, then a pony moves
        const int changes = rnd(1, 6);
        for (int c = 0; c < changes; ++c) {
          if (!lastRoute.empty() && rnd(0, 2) > 0) {
            const auto& p = lastRoute[std::size_t(rnd(0, int(lastRoute.size()) - 1))];
            put(p.first / 15, p.second / 15, -1);
            ++reroutes;
          } else {
            put(rnd(1, w), rnd(1, h), rnd(0, 3) == 0 ? 0 : -1);
          }
        }
        maski::walkGridChanged();
        auto& moved = *here[std::size_t(rnd(0, int(here.size()) - 1))];
        const auto [px, py] = mapPoint(std::max(w, h));
        moved.screenx = px - offX;
        moved.screeny = py - offY;
      }
      auto& k = *here[std::size_t(rnd(0, int(here.size()) - 1))];
      const auto [gx, gy] = mapPoint(std::max(w, h));
      trasyNowaKlatka();  // each request in a frame of its own
      Points want;
      const int wantOk = literalPlan(k, gx, gy, want);
      const int ok = trasa(k, gx, gy);
      ++requests;
      ASSERT_EQ(ok, wantOk) << "round " << round << " request " << r;
      if (ok) {
        Points got{{k.aktx, k.akty}};
        const Points rest = pointsOf(k);
        got.insert(got.end(), rest.begin(), rest.end());
        ASSERT_EQ(got, want) << "round " << round << " request " << r;
        EXPECT_EQ(k.akcja, "goto");
        ++routes;
        bends += want.size() > 1;
        lastRoute = want;
      } else {
        EXPECT_TRUE(k.path.empty());
        EXPECT_EQ(k.akcja, "noaction");
        ++failures;
      }
    }
  }
  // The table reaches every outcome often enough to mean something.
  EXPECT_GT(routes, 1000);
  EXPECT_GT(bends, 300);
  EXPECT_GT(failures, 500);
  EXPECT_GT(reroutes, 500);
  EXPECT_GE(requests, 4400);
  wesele.reset();
  park.reset();
}

// The wedding's ground: a small map on a grid without a blocked border, where a goal the
// pony cannot reach floods all 300 x 300 cells. Several ponies ask in one frame; waves
// beyond the frame's cells wait and land in later frames with the plan the literal
// planner gives at the moment of the request (or, after the grid changed, at the frame
// that plans it again), while the pony keeps its old route.
TEST_F(RouteTest, WeddingPlansBeyondTheFrameBudgetLandLaterUnchanged) {
  wesele = std::make_shared<TWesele>();
  plat::seedRandom(5506);
  const auto rnd = [](int a, int b) { return plat::randInt(a, b); };
  Grid& grid = wesele->VA;
  const auto put = [&](int x, int y, int v) {
    if (x >= 0 && y >= 0 && x < int(grid.size()) && y < int(grid[std::size_t(x)].size()))
      grid[std::size_t(x)][std::size_t(y)] = v;
  };
  struct Wait {
    TKucyk* pony;
    int gx, gy;
    int ok;
    Points want;
  };
  int landedNow = 0, waited = 0, absorbed = 0, replanned = 0, failures = 0, walks = 0;
  for (int round = 0; round < 150; ++round) {
    wyczyscKucyki();
    for (auto& col : grid) std::fill(col.begin(), col.end(), 0);
    wesele->ox = rnd(0, 1), wesele->oy = rnd(0, 1);
    wesele->osx = rnd(0, 60), wesele->osy = rnd(0, 60);
    const int w = rnd(10, 12) * 128 / 15, h = rnd(8, 10) * 128 / 15;
    // Fences along the ground's edges with gaps, scattered objects, and a pen.
    for (int x = 0; x <= w; ++x)
      if (rnd(0, 5) > 0) put(x, h, -1);
    for (int y = 0; y <= h; ++y)
      if (rnd(0, 5) > 0) put(w, y, -1);
    for (int b = rnd(0, 40); b > 0; --b) {
      const int bx = rnd(1, w), by = rnd(1, h), code = rnd(0, 4) == 0 ? -8 : -1;
      for (int x = bx; x < bx + rnd(1, 4); ++x)
        for (int y = by; y < by + rnd(1, 4); ++y) put(x, y, code);
    }
    const int px = rnd(5, w - 10), py = rnd(5, h - 10), pw = rnd(3, 6), ph = rnd(3, 6);
    for (int x = px; x <= px + pw; ++x)
      for (int y = py; y <= py + ph; ++y)
        put(x, y, x == px || y == py || x == px + pw || y == py + ph ? -1 : 0);
    maski::walkGridChanged();

    const int offX = 128 * wesele->ox + wesele->osx, offY = 128 * wesele->oy + wesele->osy;
    std::vector<std::shared_ptr<TKucyk>> here;
    for (int i = rnd(2, 5); i > 0; --i) {
      auto k = std::make_shared<TKucyk>();
      k->lokalizacja = "WESELE";
      k->screenx = rnd(0, w * 15) - offX;
      k->screeny = rnd(0, h * 15) - offY;
      k->obcy = 1;
      listaKucykow.push_back(k);
      here.push_back(k);
    }
    // Goals: on the ground, in the pen (out of reach), now and then off the ground.
    const auto goal = [&] {
      const int r = rnd(0, 9);
      if (r < 4) return std::pair{rnd(px + 1, px + pw - 1) * 15 + 7, rnd(py + 1, py + ph - 1) * 15 + 7};
      if (r == 9) return std::pair{rnd(0, 4400), rnd(0, 4400)};
      return std::pair{rnd(0, w * 15), rnd(0, h * 15)};
    };
    std::vector<Wait> waiting;
    const auto check = [&](const Wait& e, const char* when) {
      const TKucyk& k = *e.pony;
      ASSERT_NE(k.akcja, "czeka") << when << " round " << round;
      if (e.ok) {
        Points got{{k.aktx, k.akty}};
        const Points rest = pointsOf(k);
        got.insert(got.end(), rest.begin(), rest.end());
        ASSERT_EQ(k.akcja, "goto") << when << " round " << round;
        ASSERT_EQ(got, e.want) << when << " round " << round;
        ++walks;
      } else {
        ASSERT_EQ(k.akcja, "noaction") << when << " round " << round;
        ASSERT_TRUE(k.path.empty()) << when << " round " << round;
      }
    };
    bool gridChanged = false;
    for (int frame = 0; frame < 12; ++frame) {
      if (frame > 0 && rnd(0, 3) == 0) {  // between frames a pony moves
        auto& moved = *here[std::size_t(rnd(0, int(here.size()) - 1))];
        moved.screenx = rnd(0, w * 15) - offX;
        moved.screeny = rnd(0, h * 15) - offY;
      }
      if (frame > 0 && rnd(0, 4) == 0) {  // ... or the grid is written
        put(rnd(1, w), rnd(1, h), -1);
        maski::walkGridChanged();
        gridChanged = true;
      }
      // Waiting plans made before the grid changed are planned again from here.
      if (gridChanged)
        for (auto& e : waiting) {
          e.ok = literalPlan(*e.pony, e.gx, e.gy, e.want);
          ++replanned;
        }
      gridChanged = false;
      trasyNowaKlatka();
      for (auto it = waiting.begin(); it != waiting.end();)
        if (it->pony->akcja != "czeka") {
          check(*it, "landed");
          it = waiting.erase(it);
        } else {
          ++it;
        }
      if (frame >= 8) continue;  // the last frames only let the waiting plans land
      for (int r = rnd(1, 4); r > 0; --r) {
        auto& k = *here[std::size_t(rnd(0, int(here.size()) - 1))];
        auto mine = std::find_if(waiting.begin(), waiting.end(),
                                 [&](const Wait& e) { return e.pony == &k; });
        auto [gx, gy] = goal();
        if (mine != waiting.end() && rnd(0, 1)) {  // asking again for the same point
          gx = mine->gx, gy = mine->gy;
          const int before = trasyOczekujace();
          EXPECT_EQ(trasa(k, gx, gy), 0);
          EXPECT_EQ(trasyOczekujace(), before);
          EXPECT_EQ(k.akcja, "czeka");
          ++absorbed;
          continue;
        }
        if (mine != waiting.end()) waiting.erase(mine);
        Wait e{&k, gx, gy, 0, {}};
        e.ok = literalPlan(k, gx, gy, e.want);
        failures += !e.ok;
        // The old route: one marked waypoint.
        k.akcja = "czeka";
        k.path.clear();
        k.addNodeLast(-77, -77);
        const int ok = trasa(k, gx, gy);
        if (k.akcja == "czeka") {
          EXPECT_EQ(ok, 0);
          ASSERT_EQ(pointsOf(k), (Points{{-77, -77}})) << "round " << round;
          waiting.push_back(e);
          ++waited;
        } else {
          EXPECT_EQ(ok, e.ok);
          check(e, "at once");
          ++landedNow;
        }
      }
      ASSERT_EQ(trasyOczekujace(), int(waiting.size())) << "round " << round;
    }
    ASSERT_TRUE(waiting.empty()) << "round " << round;
  }
  // Every path of the table is taken often enough to mean something.
  EXPECT_GT(landedNow, 300);
  EXPECT_GT(waited, 100);
  EXPECT_GT(absorbed, 20);
  EXPECT_GT(replanned, 20);
  EXPECT_GT(failures, 200);
  EXPECT_GT(walks, 300);
  wesele.reset();
}

// A wave that waits holds its own copy of the grid: a farm request in between, on the
// shared view, neither disturbs it nor is disturbed; a pony that leaves the wedding
// drops its plan.
TEST_F(RouteTest, WaitingWeddingPlansKeepTheirOwnGrid) {
  wesele = std::make_shared<TWesele>();
  // A pen around cell (150, 150): a goal inside floods the whole grid.
  for (int x = 148; x <= 152; ++x)
    for (int y = 148; y <= 152; ++y)
      wesele->VA[x][y] = x == 148 || y == 148 || x == 152 || y == 152 ? -1 : 0;
  maski::walkGridChanged();
  std::vector<std::shared_ptr<TKucyk>> guests;
  for (int i = 0; i < 3; ++i) {
    auto k = farmPony(100 + 60 * i, 100);
    k->lokalizacja = "WESELE";
    k->obcy = 1;
    k->akcja = "goto";
    guests.push_back(k);
  }
  const int penX = 150 * 15 + 7, penY = 150 * 15 + 7;
  Points want;
  ASSERT_EQ(literalPlan(*guests[2], 600, 400, want), 1);
  trasyNowaKlatka();
  EXPECT_EQ(trasa(guests[0], penX, penY), 0);
  EXPECT_EQ(guests[0]->akcja, "noaction");  // one flood fits in a frame
  EXPECT_EQ(trasa(guests[1], penX, penY), 0);
  EXPECT_EQ(trasa(guests[2], 600, 400), 0);
  EXPECT_EQ(trasyOczekujace(), 2);
  EXPECT_EQ(guests[1]->akcja, "goto");  // still on its old way
  EXPECT_EQ(guests[2]->akcja, "goto");

  for (int y = 0; y < 30; ++y) farma->VA[20][y] = -1;
  auto farmer = farmPony(150, 150);
  EXPECT_EQ(trasa(farmer, 450, 150), 1);
  EXPECT_GE(farmer->path.size(), 1u);

  trasyNowaKlatka();
  EXPECT_EQ(trasyOczekujace(), 0);
  EXPECT_EQ(guests[1]->akcja, "noaction");
  EXPECT_TRUE(guests[1]->path.empty());
  EXPECT_EQ(guests[2]->akcja, "goto");
  Points got{{guests[2]->aktx, guests[2]->akty}};
  for (const auto& p : pointsOf(*guests[2])) got.push_back(p);
  EXPECT_EQ(got, want);

  // A pony that has left the wedding by the next frame drops its waiting plan.
  trasyNowaKlatka();
  trasa(guests[0], penX, penY);
  guests[1]->akcja = "goto";
  trasa(guests[1], penX, penY);
  ASSERT_EQ(trasyOczekujace(), 1);
  guests[1]->lokalizacja = "FARMA";
  trasyNowaKlatka();
  EXPECT_EQ(trasyOczekujace(), 0);
  EXPECT_EQ(guests[1]->akcja, "goto");

  // A new ground drops the plans made on the old one.
  guests[1]->lokalizacja = "WESELE";
  trasa(guests[0], penX, penY);
  trasa(guests[1], penX, penY);
  ASSERT_EQ(trasyOczekujace(), 1);
  wesele->oczyscTeren();
  EXPECT_EQ(trasyOczekujace(), 0);
  wesele.reset();
}

// A wedding plan still waiting when the pony asks again on its way, around the other ponies,
// takes up what that request does on a refusal: the way over the grid alone, and only then
// the refusal and `noWay`. A plain request again leaves the plain refusal.
TEST_F(RouteTest, AWaitingWeddingPlanAskedAgainAroundTheOtherPoniesGetsTheFallback) {
  wesele = std::make_shared<TWesele>();
  globalSnd = std::make_shared<TGlobalSnd>();
  const auto keptWatcher = TGlobalSnd::playWatcher;
  int nopes = 0;
  TGlobalSnd::playWatcher = [&nopes](int slot) { nopes += slot >= 18 && slot <= 21; };
  const auto centre = [](int c) { return c * 15 + 7; };
  // A pen with its one gate at (20, 25), a pony standing in the gate, and a closed box that
  // the other plans flood the ground trying to reach.
  for (int i = 20; i <= 30; ++i)
    for (const auto& [x, y] : {std::pair{i, 20}, {i, 30}, {20, i}, {30, i}}) wesele->VA[x][y] = -1;
  wesele->VA[20][25] = 0;
  for (int x = 200; x <= 204; ++x)
    for (int y = 200; y <= 204; ++y)
      wesele->VA[x][y] = x == 200 || y == 200 || x == 204 || y == 204 ? -1 : 0;
  maski::walkGridChanged();
  const auto guest = [&](int cx, int cy, int obcy) {
    auto k = farmPony(centre(cx), centre(cy));
    k->lokalizacja = "WESELE";
    k->obcy = obcy;
    return k;
  };
  guest(20, 25, 1);
  auto eater1 = guest(150, 120, 1), eater2 = guest(160, 120, 1);
  const int goal = centre(25), box = centre(202);
  for (const bool around : {true, false}) {
    SCOPED_TRACE(around ? "asked again around the ponies" : "asked again plainly");
    auto walker = guest(10, 25, 0);
    nopes = 0;
    int lapsed = 0;
    trasyNowaKlatka();
    trasa(eater1, box, box);
    trasa(eater2, box, box);
    EXPECT_EQ(trasa(walker, goal, goal), 0);
    ASSERT_EQ(trasyOczekujace(), 2);
    walker->akcja = "goto";  // still on its old way
    if (around)
      EXPECT_EQ(trasaWokol(*walker, goal, goal, [&lapsed](TKucyk&) { ++lapsed; }), 0);
    else
      EXPECT_EQ(trasa(walker, goal, goal), 0);
    EXPECT_EQ(trasyOczekujace(), 2) << "the waiting plan stands";
    trasyNowaKlatka();
    EXPECT_EQ(trasyOczekujace(), 0);
    EXPECT_EQ(walker->akcja, around ? "goto" : "noaction");
    if (around) {
      Points way{{walker->aktx, walker->akty}};
      for (const auto& p : pointsOf(*walker)) way.push_back(p);
      EXPECT_EQ(way.back(), (std::pair{goal, goal})) << "through the gate, over its pony";
    } else {
      EXPECT_TRUE(walker->path.empty());
    }
    EXPECT_EQ(nopes, around ? 0 : 1);
    EXPECT_EQ(lapsed, 0);
    wyczyscKucyki();
    listaKucykow = {eater1, eater2};
    guest(20, 25, 1);
  }
  TGlobalSnd::playWatcher = keptWatcher;
  trasyPorzuc();
  wesele.reset();
}

}  // namespace
