// The farm storage window. So far: its own tutorial step and timer and an empty set-up.
#pragma once
#include <memory>

class TMagazyn {
 public:
  virtual ~TMagazyn() = default;
  int krok = 0;
  int czas = 0;
  virtual int setup();
  // The storage window's own loop over the farm.
  virtual int start();
};

extern std::shared_ptr<TMagazyn> magazyn;
