// The restaurant venue and its dishes. So far: the dish list and an empty set-up.
#pragma once
#include <list>
#include <memory>

class TDanie {
 public:
  virtual ~TDanie() = default;
  int nr = 0;
};

class TRestauracja {
 public:
  virtual ~TRestauracja() = default;
  virtual int setup();
  // The venue's window for the farm's selected pony, over the town map.
  virtual int start();
};

extern std::list<std::shared_ptr<TDanie>> listaDan;
extern std::shared_ptr<TRestauracja> restauracja;
