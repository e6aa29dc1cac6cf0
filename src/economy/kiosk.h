// The park's treat kiosk and its treats. So far: the treat list and an empty set-up.
#pragma once
#include <list>
#include <memory>

class TSmakolyk {
 public:
  virtual ~TSmakolyk() = default;
  int id = 0;
};

class TKucyk;

class TKiosk {
 public:
  virtual ~TKiosk() = default;
  virtual int setup();
  // The kiosk window for the pony, in its own loop.
  virtual int start(const std::shared_ptr<TKucyk>& pony);
};

extern std::list<std::shared_ptr<TSmakolyk>> listaSmakolykow;
extern std::shared_ptr<TKiosk> kupnoKiosk;
