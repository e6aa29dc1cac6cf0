// The birth scene. So far: empty set-up steps and its drawing hook, which draws nothing yet.
#pragma once
#include <memory>

class TNarodziny {
 public:
  virtual ~TNarodziny() = default;
  virtual int setup();
  virtual int pobierzObiekty3d();
  virtual int rysuj();
};

extern std::shared_ptr<TNarodziny> narodzinyKucyka;
