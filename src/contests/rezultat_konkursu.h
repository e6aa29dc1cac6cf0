// The 3D results scene of the beauty contest. So far: an empty set-up.
#pragma once
#include <memory>

class TRezultatKonkursu {
 public:
  virtual ~TRezultatKonkursu() = default;
  virtual int setup();
};

extern std::shared_ptr<TRezultatKonkursu> wynikiKonkursu;
