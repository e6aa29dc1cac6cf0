// The birth scene. So far: empty set-up steps, its drawing hook, which draws nothing yet,
// and what the scene leaves behind once it closes.
#pragma once
#include <memory>

class TKucyk;

class TNarodziny {
 public:
  virtual ~TNarodziny() = default;
  virtual int setup();
  virtual int pobierzObiekty3d();
  virtual int rysuj();
  // The scene with the parents and the foal (the father may be missing); the farm then
  // fades back in centred on the foal.
  virtual int start(const std::shared_ptr<TKucyk>& father, const std::shared_ptr<TKucyk>& mother,
                    const std::shared_ptr<TKucyk>& foal);
};

extern std::shared_ptr<TNarodziny> narodzinyKucyka;
