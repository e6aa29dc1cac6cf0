// The window that closes a race over the track, its runners moving on behind it: the
// pony's name, its place and its prize, two cups for a winner. The prize is paid as it
// opens; the race's effect on the pony comes after it closes, and a winner's trophy then.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "contests/contest_window.h"

class TKucyk;
namespace plat {
class Image;
}

class TRezultatWyscigu : public ContestWindow {
 public:
  TRezultatWyscigu();

  std::shared_ptr<plat::Image> puchar;
  std::shared_ptr<TKucyk> kucyk;
  int miejsce = 0;
  int nagroda = 0;
  std::array<std::string, 3> tresc;

  virtual int setup();
  virtual int start(int place, int prize, const std::shared_ptr<TKucyk>& pony);
  int draw() override;
};
