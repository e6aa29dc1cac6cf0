// Purchases flying to the farm. So far: the record and its list.
#pragma once
#include <list>
#include <memory>

class Tkupowanie {
 public:
  virtual ~Tkupowanie() = default;
};

extern std::list<std::shared_ptr<Tkupowanie>> listaLecacychZakupow;
