/*
 * Searches for a route by recursion. findPath resets the shared search state and analyses the
 * start; a node with a clear line is joined to the goal, otherwise it gets children at the corners
 * of the boxes in between, and each child is analysed in turn. The cheapest goal node found ends
 * up in bestNode, and backtracePath follows its parents to fill newPath. Parent links are weak, so
 * closedList has to keep the nodes alive until then.
 */
#include "foundation/route/path_finder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/route/colbox.h"
#include "platform/app.h"

std::shared_ptr<TPathFinder> pathFinder;

namespace {

std::string point(int x, int y) { return std::to_string(x) + ", " + std::to_string(y); }

}  // namespace

int TPathNode::setCostToGoal(int gx, int gy) {
  costToGoal = calcDistance(x, y, gx, gy);
  return 0;
}

int TPathNode::setCostToNode() {
  auto p = parent.lock();
  // The parent's own cost must be set first; a root has no parent and keeps 0.
  if (p) costToNode = p->costToNode + calcDistance(x, y, p->x, p->y);
  return 0;
}

int TPathNode::calcDistance(int x1, int y1, int x2, int y2) {
  // Squares are taken in 64 bits because a difference above 46340 would overflow an int when
  // squared.
  const std::int64_t dx = x1 - x2, dy = y1 - y2;
  return static_cast<int>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
}

int TPathFinder::findPath(int sx, int sy, int gx, int gy) {
  newPath.clear();
  closedList.clear();
  bestNode.reset();
  // Starts above any expected route length, so the first route that reaches the goal replaces it.
  bestCost = 9999999;
  ++steps;
  ex = gx;
  ey = gy;
  auto root = std::make_shared<TPathNode>();
  root->x = sx;
  root->y = sy;
  znajdzPrzeszkodyWObszarze(root);
  backtracePath(bestNode);
  return 0;
}

int TPathFinder::znajdzPrzeszkodyWObszarze(const PathNodePtr& node) {
  addToClosed(node);
  plat::debugLog("ANALIZA punktu: " + point(node->x, node->y));
  bool reaches = czyPrzecinaColbox(node->x, node->y, ex, ey) == 0;
  if (!reaches) {
    const int left = std::min(node->x, ex), top = std::min(node->y, ey);
    const int w = std::abs(node->x - ex), h = std::abs(node->y - ey);
    bool anyBox = false;
    for (const auto& box : listaColboxow) {
      // Only boxes overlapping the rectangle spanned by the node and the goal offer detours.
      if (overlap(left, top, w, h, box->x1, box->y1, box->x2 - box->x1, box->y2 - box->y1) == 0)
        continue;
      anyBox = true;
      // Corner points stand 20 pixels clear of the box: one from (100, 100) to (200, 150) gives
      // (80, 80), (220, 80), (80, 170) and (220, 170).
      const int corners[4][2] = {{box->x1 - 20, box->y1 - 20},
                                 {box->x2 + 20, box->y1 - 20},
                                 {box->x1 - 20, box->y2 + 20},
                                 {box->x2 + 20, box->y2 + 20}};
      for (const auto& c : corners)
        if (inClosed(c[0], c[1]) == 0 && czyPrzecinaColbox(node->x, node->y, c[0], c[1]) == 0)
          addChild(node, c[0], c[1]);
    }
    if (anyBox) {
      // Depth first: each child's whole subtree before the next child.
      const std::vector<PathNodePtr> children(node->childs.begin(), node->childs.end());
      // Points already in closedList are not added as children, so no chain of nodes loops back on
      // itself. A node left without children is a dead end and adds no route.
      for (const auto& child : children) znajdzPrzeszkodyWObszarze(child);
      return 0;
    }
    // No box lies between the node and the goal: the blocking box is beyond them.
  }
  auto goal = std::make_shared<TPathNode>();
  goal->x = ex;
  goal->y = ey;
  goal->parent = node;
  goal->setCostToNode();
  // Strictly less, so of two equally long routes the one found first stays.
  if (goal->costToNode < bestCost) {
    bestNode = goal;
    bestCost = goal->costToNode;
  }
  return 0;
}

int TPathFinder::addToClosed(const PathNodePtr& node) {
  if (inClosed(node->x, node->y) == 0) {
    plat::debugLog("+CLOSED: " + point(node->x, node->y));
    closedList.push_back(node);
  }
  return 0;
}

int TPathFinder::inClosed(int x, int y) {
  for (const auto& n : closedList)
    if (n->x == x && n->y == y) return 1;
  return 0;
}

int TPathFinder::overlap(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2) {
  if (y1 < y2) {
    if (y1 + h1 > y2 && (x1 < x2 ? x1 + w1 > x2 : x1 < x2 + w2)) return 1;
  } else {
    if (y2 + h2 > y1 && (x2 < x1 ? x2 + w2 > x1 : x2 < x1 + w1)) return 1;
  }
  return 0;
}

int TPathFinder::backtracePath(const PathNodePtr& node) {
  for (PathNodePtr n = node; n; n = n->parent.lock()) {
    // The walk goes from goal to start, so pushing at the front leaves the start first.
    newPath.push_front(n);
    if (!n->parent.expired()) plat::debugLog(std::to_string(n->x));
  }
  return 0;
}

int TPathFinder::czyPrzecinaColbox(int ax, int ay, int bx, int by) {
  // A vertical walk has no slope, and _wyznaczA would divide by zero.
  if (ax == bx) {
    // Any shared row blocks, a box only partly across the walk included.
    const int top = std::min(ay, by), bottom = std::max(ay, by);
    for (const auto& box : listaColboxow)
      if (box->x1 <= ax && ax <= box->x2 && box->y1 <= bottom && box->y2 >= top) return 1;
    return 0;
  }
  const float a = _wyznaczA(ax, ay, bx, by);
  const float b = _wyznaczB(static_cast<float>(ax), static_cast<float>(ay), a);
  // These test the whole line, not just the stretch from a to b, so a box beyond either point also
  // counts. For the goal, the overlap test in znajdzPrzeszkodyWObszarze sorts such boxes out.
  if (czyPrzecinaPionowaSciane(a, b, 1) || czyPrzecinaPoziomaSciane(a, b, 1) ||
      czyPrzecinaPoziomaSciane(a, b, 2) || czyPrzecinaPionowaSciane(a, b, 2))
    return 1;
  return 0;
}

int TPathFinder::czyPrzecinaPionowaSciane(float a, float b, int side) {
  for (const auto& box : listaColboxow) {
    const float wx = static_cast<float>(side == 1 ? box->x1 : box->x2);
    // Cut to a whole pixel: slope 0.5 with b 0 meets a wall at x = 199 in row 99, which misses a
    // box whose top is 100.
    const float y = std::trunc(a * wx + b);
    if (static_cast<float>(box->y1) <= y && y <= static_cast<float>(box->y2)) return 1;
  }
  return 0;
}

int TPathFinder::czyPrzecinaPoziomaSciane(float a, float b, int side) {
  // A level line would divide by zero below; the vertical wall test already catches any box whose
  // rows contain it.
  if (a == 0) return 0;
  for (const auto& box : listaColboxow) {
    const float wy = static_cast<float>(side == 1 ? box->y1 : box->y2);
    const float x = std::trunc((wy - b) / a);
    if (static_cast<float>(box->x1) <= x && x <= static_cast<float>(box->x2)) return 1;
  }
  return 0;
}

int TPathFinder::addChild(const PathNodePtr& parent, int x, int y) {
  auto child = std::make_shared<TPathNode>();
  child->x = x;
  child->y = y;
  child->parent = parent;
  child->setCostToNode();
  child->setCostToGoal(ex, ey);
  parent->childs.push_back(child);
  plat::debugLog("D: z " + point(parent->x, parent->y) + " do " + point(x, y));
  return 0;
}

float TPathFinder::_wyznaczA(int x1, int y1, int x2, int y2) {
  return static_cast<float>((y2 - y1) * 1.0 / (x2 - x1));
}

float TPathFinder::_wyznaczB(float x, float y, float a) { return y - a * x; }
