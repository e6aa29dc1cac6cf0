// One pony's acquaintance record of another pony. So far: the other pony and the level.
#pragma once
#include <memory>

class TKucyk;

class TZnajomosc {
 public:
  virtual ~TZnajomosc() = default;
  std::shared_ptr<TKucyk> kucyk;
  // 0 to 10; 10 is love.
  int stan = 5;
  // Progress toward the next level, -50 to 50.
  float wskaznikStanu = 0;
};
