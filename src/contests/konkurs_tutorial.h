// The beauty contest's rules panel, shown over the contest screen before the first contest
// of each run of the program.
#pragma once
#include "contests/contest_window.h"

class TKonkursTutorial : public ContestWindow {
 public:
  virtual int setup();
  // Returns once the panel has faded out.
  virtual int start();
  int draw() override;
};
