// The contest announcement panel. So far: its origin and an empty set-up.
#pragma once
#include <memory>

class TKonkursStart {
 public:
  virtual ~TKonkursStart() = default;
  int xp = 100;
  int yp = 100;
  virtual int setup();
  // The contest entry window for kind 1 (beauty), 2 (race) or 4 (memory cards); returns
  // once it has closed.
  virtual int start(int kind);
};

extern std::shared_ptr<TKonkursStart> PanelKonkursu;
