// Purchases flying to the farm. So far: the record and its list.
#pragma once
#include <list>
#include <memory>

class Tkupowanie {
 public:
  virtual ~Tkupowanie() = default;
  // Every purchase flying to the farm.
  static int drawAll();
  // Moves every flying purchase one frame.
  static int updateAll();
};

extern std::list<std::shared_ptr<Tkupowanie>> listaLecacychZakupow;
