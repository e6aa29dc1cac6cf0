// A pony's items window (with selling) and the item chooser for gifts. So far: empty
// set-ups.
#pragma once
#include <memory>

class TPrzedmioty {
 public:
  virtual ~TPrzedmioty() = default;
  virtual int setup();
};

class TOfiarowanie {
 public:
  virtual ~TOfiarowanie() = default;
  virtual int setup();
};

extern std::shared_ptr<TPrzedmioty> przedmioty;
extern std::shared_ptr<TOfiarowanie> ofiarowanie;
