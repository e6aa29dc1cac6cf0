// The wedding-party screen. So far: its music, its view and an empty set-up.
#pragma once
#include <memory>

class TAudioStream;

class TWesele {
 public:
  virtual ~TWesele() = default;

  std::shared_ptr<TAudioStream> muzyka;
  int muzykaGra = 0;

  // View origin: whole 128-pixel tiles plus pixels.
  int ox = 0, oy = 0;
  int osx = 0, osy = 0;

  virtual int setup();
  // One whole party frame; windows pass 1.
  virtual int rysuj(int flag);
  int playMusic();
  int stopMusic();
};

extern std::shared_ptr<TWesele> wesele;
class TKucyk;
struct TWspolrzedne;
// Scrolls the party view so that the pony stands in the screen's centre.
TWspolrzedne weseleCentrujNaKucyka(const std::shared_ptr<TKucyk>& pony);
