// The cafe venue and its items. So far: the item list and an empty set-up.
#pragma once
#include <list>
#include <memory>

class TKawa {
 public:
  virtual ~TKawa() = default;
  int nr = 0;
};

class TKawiarnia {
 public:
  virtual ~TKawiarnia() = default;
  virtual int setup();
  // The venue's window for the farm's selected pony, over the town map.
  virtual int start();
};

extern std::list<std::shared_ptr<TKawa>> listaKaw;
extern std::shared_ptr<TKawiarnia> kawiarnia;
