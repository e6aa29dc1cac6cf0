// The contest announcement panel. So far: its origin and an empty set-up.
#pragma once
#include <memory>

class TKonkursStart {
 public:
  virtual ~TKonkursStart() = default;
  int xp = 100;
  int yp = 100;
  virtual int setup();
};

extern std::shared_ptr<TKonkursStart> PanelKonkursu;
