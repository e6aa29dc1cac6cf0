// The wedding-party screen. So far: its music, its view and an empty set-up.
#pragma once
#include <memory>

class TAudioStream;
class TKucyk;

class TWesele {
 public:
  virtual ~TWesele() = default;

  std::shared_ptr<TAudioStream> muzyka;
  int muzykaGra = 0;

  // View origin: whole 128-pixel tiles plus pixels.
  int ox = 0, oy = 0;
  int osx = 0, osy = 0;

  // Fade-to-black level, its target and what it leads to (514: back to the main menu).
  float fade = 0;
  float dFade = 0;
  int celPoFade = 0;
  // The pony selected at the party; null when none.
  std::shared_ptr<TKucyk> kucyk;

  virtual int setup();
  int playMusic();
  int stopMusic();
};

extern std::shared_ptr<TWesele> wesele;
