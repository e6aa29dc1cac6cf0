// Nodes of the route search on the walk grid. So far: the node and its list.
#pragma once
#include <list>
#include <memory>

class TPFNode {
 public:
  virtual ~TPFNode() = default;
  int x = 0;
  int y = 0;
  int fala = 0;
};

extern std::list<std::shared_ptr<TPFNode>> listaWezlow;
