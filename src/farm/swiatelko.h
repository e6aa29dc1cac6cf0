// Light sparks of the fireworks and fires. So far: their list and removing them all.
#pragma once
#include <list>
#include <memory>
#include <string>

class TSwiatelko {
 public:
  virtual ~TSwiatelko() = default;
  static int destroyAll();
  // A new light at a screen or map point of the place, with its colour kind.
  static int dodaj(int x, int y, int kind, const std::string& place);
  // Moves, fades and retires the lights; draws them.
  static int updateAll();
  static int drawAll();
};

extern std::list<std::shared_ptr<TSwiatelko>> listaSwiatelek;
