#include "foundation/route/path_finder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "foundation/route/colbox.h"
#include "platform/app.h"

namespace {

class PathFinderTest : public ::testing::Test {
 protected:
  void SetUp() override { listaColboxow.clear(); }
  void TearDown() override {
    listaColboxow.clear();
    plat::setDebugLogSink(nullptr);
  }
  static void box(int x1, int y1, int x2, int y2) {
    auto b = std::make_shared<TColbox>();
    b->x1 = x1;
    b->y1 = y1;
    b->x2 = x2;
    b->y2 = y2;
    listaColboxow.push_back(b);
  }
  std::vector<std::pair<int, int>> route() const {
    std::vector<std::pair<int, int>> out;
    for (const auto& n : f.newPath) out.emplace_back(n->x, n->y);
    return out;
  }
  using Route = std::vector<std::pair<int, int>>;
  TPathFinder f;
};

TEST_F(PathFinderTest, NoBoxesGoesStraight) {
  std::vector<std::string> trace;
  plat::setDebugLogSink([&](const std::string& l) { trace.push_back(l); });
  f.findPath(10, 10, 110, 10);
  EXPECT_EQ(route(), (Route{{10, 10}, {110, 10}}));
  EXPECT_EQ(f.newPath.back()->costToNode, 100);
  EXPECT_EQ(f.newPath.front()->costToNode, 0);
  EXPECT_EQ(f.newPath.back()->parent.lock(), f.newPath.front());
  EXPECT_EQ(f.steps, 1);
  EXPECT_EQ(trace, (std::vector<std::string>{"+CLOSED: 10, 10", "ANALIZA punktu: 10, 10", "110"}));
}

TEST_F(PathFinderTest, StartOnTheGoal) {
  f.findPath(5, 7, 5, 7);
  EXPECT_EQ(route(), (Route{{5, 7}, {5, 7}}));
  EXPECT_EQ(f.newPath.back()->costToNode, 0);
}

TEST_F(PathFinderTest, DistancesTruncateAndAddUpLegByLeg) {
  TPathNode n;
  EXPECT_EQ(n.calcDistance(0, 0, 1, 1), 1);
  EXPECT_EQ(n.calcDistance(0, 0, 3, 4), 5);
  EXPECT_EQ(n.calcDistance(-3, -4, 0, 0), 5);
  EXPECT_EQ(n.calcDistance(0, 0, 70, 40), 80);  // 80.62
}

TEST_F(PathFinderTest, OneBoxAcrossTheWalkTakesTheFirstOfEqualDetours) {
  box(90, 0, 110, 40);
  f.findPath(0, 20, 200, 20);
  // All four corners give 80 + 136; the top-left one is found first.
  EXPECT_EQ(route(), (Route{{0, 20}, {70, -20}, {200, 20}}));
  EXPECT_EQ(f.bestCost, 216);
  auto it = f.newPath.begin();
  ++it;
  EXPECT_EQ((*it)->costToNode, 80);
  EXPECT_EQ((*it)->costToGoal, 136);
  EXPECT_EQ(f.newPath.back()->costToGoal, 0);
}

TEST_F(PathFinderTest, WideBoxNeedsTwoCorners) {
  box(50, 0, 250, 40);
  f.findPath(0, 20, 300, 20);
  EXPECT_EQ(route(), (Route{{0, 20}, {30, -20}, {270, -20}, {300, 20}}));
  EXPECT_EQ(f.bestCost, 340);
  // Every point enters the closed list once.
  std::set<std::pair<int, int>> seen;
  for (const auto& n : f.closedList) EXPECT_TRUE(seen.insert({n->x, n->y}).second);
  EXPECT_EQ(f.inClosed(270, 60), 1);
  EXPECT_EQ(f.inClosed(300, 20), 0);
}

TEST_F(PathFinderTest, EnclosedStartFindsNoRoute) {
  box(0, 0, 100, 100);
  f.findPath(50, 50, 300, 50);
  EXPECT_TRUE(f.newPath.empty());
  EXPECT_EQ(f.bestNode, nullptr);
  // A later search starts afresh.
  listaColboxow.clear();
  f.findPath(50, 50, 300, 50);
  EXPECT_EQ(route(), (Route{{50, 50}, {300, 50}}));
  EXPECT_EQ(f.steps, 2);
}

TEST_F(PathFinderTest, BoxFarBeyondTheWalkIsIgnoredOnlyForTheGoal) {
  box(100, -10, 120, 10);
  // The line through the walk meets the box, so the walk counts as blocked...
  EXPECT_EQ(f.czyPrzecinaColbox(0, 0, 10, 0), 1);
  // ...but no box lies between the start and the goal, so the start reaches it.
  f.findPath(0, 0, 10, 0);
  EXPECT_EQ(route(), (Route{{0, 0}, {10, 0}}));
}

TEST_F(PathFinderTest, VerticalWalksAreBlockedByAnySharedRow) {
  struct Case {
    const char* name;
    int x1, y1, x2, y2;
    int want;
  } cases[] = {
      {"box within the walk", 0, 20, 20, 80, 1},
      {"walk ends inside the box", 0, 50, 20, 150, 1},
      {"walk starts inside the box", 0, -50, 20, 10, 1},
      {"walk wholly inside the box", 0, -10, 20, 110, 1},
      {"rows touch", 0, 100, 20, 130, 1},
      {"box below the walk", 0, 101, 20, 130, 0},
      {"box beside the walk", 11, 20, 30, 80, 0},
      {"column on the box edge", 10, 20, 30, 80, 1},
  };
  for (const auto& c : cases) {
    listaColboxow.clear();
    box(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(f.czyPrzecinaColbox(10, 0, 10, 100), c.want) << c.name;
    EXPECT_EQ(f.czyPrzecinaColbox(10, 100, 10, 0), c.want) << c.name << ", upward";
  }
  // The second box of the column blocks although the first does not.
  listaColboxow.clear();
  box(0, 200, 20, 300);
  box(0, 20, 20, 80);
  EXPECT_EQ(f.czyPrzecinaColbox(10, 0, 10, 100), 1);
}

TEST_F(PathFinderTest, SlopedWalksAgainstTheWalls) {
  box(90, 0, 110, 40);
  struct Case {
    int ax, ay, bx, by, want;
  } cases[] = {
      {0, 20, 200, 20, 1},   // straight through
      {0, 20, 70, -20, 0},   // to the pushed-out top-left corner
      {0, 20, 130, -20, 0},  // passes over the top
      {0, -5, 200, -5, 0},   // a horizontal line above meets no wall
      {0, 0, 200, 60, 1},    // diagonal through the left wall
      {0, 100, 10, 90, 1},   // the line meets the box only beyond the walk's end
  };
  for (const auto& c : cases)
    EXPECT_EQ(f.czyPrzecinaColbox(c.ax, c.ay, c.bx, c.by), c.want)
        << c.ax << "," << c.ay << " -> " << c.bx << "," << c.by;
  EXPECT_FLOAT_EQ(f._wyznaczA(0, 0, 3, 1), 1.0f / 3);
  EXPECT_FLOAT_EQ(f._wyznaczB(3, 4, 2), -2);
}

TEST_F(PathFinderTest, RectanglesThatOnlyTouchDoNotOverlap) {
  struct Case {
    int x1, y1, w1, h1, x2, y2, w2, h2, want;
  } cases[] = {
      {0, 0, 10, 10, 10, 0, 10, 10, 0},  // share an edge
      {0, 0, 10, 10, 0, 10, 10, 10, 0},
      {0, 0, 10, 10, 9, 9, 10, 10, 1},
      {9, 9, 10, 10, 0, 0, 10, 10, 1},
      {0, 0, 100, 100, 10, 10, 5, 5, 1},  // one inside the other
      {0, 0, 10, 10, 20, 0, 5, 5, 0},
      {0, 5, 200, 0, 90, 0, 20, 40, 1},  // a flat walk area across a box
  };
  for (const auto& c : cases)
    EXPECT_EQ(f.overlap(c.x1, c.y1, c.w1, c.h1, c.x2, c.y2, c.w2, c.h2), c.want)
        << c.x1 << "," << c.y1 << "," << c.w1 << "," << c.h1 << " / " << c.x2 << "," << c.y2;
}

TEST_F(PathFinderTest, RouteOutlivesTheSearchTree) {
  box(90, 0, 110, 40);
  f.findPath(0, 20, 200, 20);
  std::list<PathNodePtr> kept = f.newPath;
  f.findPath(0, 0, 1, 1);
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(kept.back()->parent.lock(), *std::next(kept.begin()));
  EXPECT_EQ(kept.back()->x, 200);
}

}  // namespace
