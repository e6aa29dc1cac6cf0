// The wedding-party screen. So far: its music, its view and an empty set-up.
#pragma once
#include <memory>
#include <vector>

class TAudioStream;

class TWesele {
 public:
  virtual ~TWesele() = default;

  std::shared_ptr<TAudioStream> muzyka;
  int muzykaGra = 0;

  // View origin: whole 128-pixel tiles plus pixels.
  int ox = 0, oy = 0;
  int osx = 0, osy = 0;
  // Walk grid, [column][row], 306 x 306 once the party is set up.
  std::vector<std::vector<int>> VA;

  virtual int setup();
  int playMusic();
  int stopMusic();
};

extern std::shared_ptr<TWesele> wesele;
