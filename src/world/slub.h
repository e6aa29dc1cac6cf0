// Planned weddings. So far: the record and the list.
#pragma once
#include <list>
#include <memory>

class TKucyk;

class TSlub {
 public:
  virtual ~TSlub() = default;
  std::shared_ptr<TKucyk> kuc1;
  std::shared_ptr<TKucyk> kuc2;
};

extern std::list<std::shared_ptr<TSlub>> listaSlubow;
