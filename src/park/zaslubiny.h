// The marriage ceremony cut-scene. So far: empty set-up steps.
#pragma once
#include <memory>

class TZaslubiny {
 public:
  virtual ~TZaslubiny() = default;
  virtual int setup();
  virtual int pobierzObiekty3d();
};

extern std::shared_ptr<TZaslubiny> zaslubiny;
