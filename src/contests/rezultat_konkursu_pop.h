// The beauty contest's result window: it pays the prize as it opens, shows the score's
// terms, the place and the prize over the contest screen, and once faded out applies the
// contest's effect on the pony and, for first place, awards trophy 2.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "contests/contest_window.h"

class TKucyk;

class TRezultatKonkursuPop : public ContestWindow {
 public:
  std::shared_ptr<TKucyk> kucyk;
  // 1 to 6; the prize is 0 from place 4 on.
  int miejsce = 0;
  int nagroda = 0;
  std::array<std::string, 5> tresc;
  std::string atrakcyjnosc;

  // Pays the prize, builds the frame, the button and the texts; place 1 gains 3 to 6 status
  // points.
  virtual int setup(int points);
  virtual int start(int place, int prize, const std::shared_ptr<TKucyk>& pony, int points);
  int draw() override;
};
