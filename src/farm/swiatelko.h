// Light sparks of the fireworks and fires. So far: their list and removing them all.
#pragma once
#include <list>
#include <memory>

class TSwiatelko {
 public:
  virtual ~TSwiatelko() = default;
  static int destroyAll();
};

extern std::list<std::shared_ptr<TSwiatelko>> listaSwiatelek;
