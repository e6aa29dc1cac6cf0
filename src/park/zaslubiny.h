// The marriage ceremony cut-scene. So far: empty set-up steps.
#pragma once
#include <memory>

class TKucyk;

class TZaslubiny {
 public:
  virtual ~TZaslubiny() = default;
  virtual int setup();
  virtual int pobierzObiekty3d();
  // The ceremony's loop for the couple.
  virtual int start(const std::shared_ptr<TKucyk>& kuc1, const std::shared_ptr<TKucyk>& kuc2);
};

extern std::shared_ptr<TZaslubiny> zaslubiny;
