// Route nodes, and a finder that goes around the collision boxes by way of points just
// outside their corners, keeping the shortest route to the goal it finds.
#pragma once
#include <list>
#include <memory>

class TPathNode {
 public:
  int x = 0;
  int y = 0;
  // Length of the route from the root to here.
  int costToNode = 0;
  // Straight distance to the goal (set on corner nodes only).
  int costToGoal = 0;
  // A back reference: the children and the routes hold the nodes.
  std::weak_ptr<TPathNode> parent;
  std::list<std::shared_ptr<TPathNode>> childs;

  virtual ~TPathNode() = default;

  virtual int setCostToGoal(int gx, int gy);
  // Needs a parent.
  virtual int setCostToNode();
  // Euclidean distance truncated toward zero.
  virtual int calcDistance(int x1, int y1, int x2, int y2);
};

using PathNodePtr = std::shared_ptr<TPathNode>;

class TPathFinder {
 public:
  // Start to goal; empty when no route was found.
  std::list<PathNodePtr> newPath;
  // One node per point visited in the current search.
  std::list<PathNodePtr> closedList;
  int ex = 0;
  int ey = 0;
  int bestCost = 0;
  PathNodePtr bestNode;
  // Searches started.
  int steps = 0;

  virtual ~TPathFinder() = default;

  virtual int findPath(int sx, int sy, int gx, int gy);
  virtual int znajdzPrzeszkodyWObszarze(const PathNodePtr& node);
  virtual int addToClosed(const PathNodePtr& node);
  virtual int inClosed(int x, int y);
  // Rectangles as left, top, width, height; touching ones do not overlap.
  virtual int overlap(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2);
  virtual int backtracePath(const PathNodePtr& node);
  // 1 when a box blocks the straight walk from a to b.
  virtual int czyPrzecinaColbox(int ax, int ay, int bx, int by);
  // The line y = a x + b against the left (side 1) or right walls.
  virtual int czyPrzecinaPionowaSciane(float a, float b, int side);
  // The line against the top (side 1) or bottom walls.
  virtual int czyPrzecinaPoziomaSciane(float a, float b, int side);
  virtual int addChild(const PathNodePtr& parent, int x, int y);
  // Needs x1 != x2.
  virtual float _wyznaczA(int x1, int y1, int x2, int y2);
  virtual float _wyznaczB(float x, float y, float a);
};

extern std::shared_ptr<TPathFinder> pathFinder;
