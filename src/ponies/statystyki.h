// The pony statistics window. So far: an empty set-up.
#pragma once
#include <memory>

class TStatystyki {
 public:
  virtual ~TStatystyki() = default;
  virtual int setup();
};

extern std::shared_ptr<TStatystyki> statystyki;
