// Collision boxes that routes go around: the record the catalogues build and the global
// list the route finder reads.
#pragma once
#include <list>
#include <memory>

class TColbox {
 public:
  virtual ~TColbox() = default;
  // Top-left and bottom-right corners, in map pixels.
  int x1 = 0, y1 = 0;
  int x2 = 0, y2 = 0;
};

extern std::list<std::shared_ptr<TColbox>> listaColboxow;
