// The farm screen. So far: its music, its selected pony, its view and its frame drawing.
#pragma once
#include <memory>

class TAudioStream;
class TKucyk;

class TFarma {
 public:
  virtual ~TFarma() = default;

  std::shared_ptr<TAudioStream> muzyka;
  int muzykaGra = 0;
  // The selected pony, or null.
  std::shared_ptr<TKucyk> kucyk;

  // View origin: whole 128-pixel tiles plus pixels.
  int ox = 0, oy = 0;
  int osx = 0, osy = 0;
  // Fade-to-black level; 0 draws no veil.
  float fade = 0;

  int playMusic();
  int stopMusic();
  // One whole farm frame; flag 1 lets the wish icons react to the mouse.
  virtual int rysuj(int flag);
};

extern std::shared_ptr<TFarma> farma;
