// The park screen. So far: its music, its maps' views, an empty 3D set-up and its frame
// drawing.
#pragma once
#include <memory>
#include <vector>

class TAudioStream;
class TKucyk;

// One park map. So far: its view origin (whole 128-pixel tiles plus pixels).
class TMapaParku {
 public:
  virtual ~TMapaParku() = default;
  int ox = 0, oy = 0;
  int osx = 0, osy = 0;
};

class TPark {
 public:
  virtual ~TPark() = default;

  std::shared_ptr<TAudioStream> muzyka;
  int muzykaGra = 0;

  // Fade-to-black level; 0 draws no veil.
  float fade = 0;
  // The fade's target and what it leads to (514: back to the main menu).
  float dFade = 0;
  int celPoFade = 0;
  std::vector<std::shared_ptr<TMapaParku>> mapa;
  // The map being shown.
  int numer = 0;

  // The pony the park's panel shows; null when none.
  std::shared_ptr<TKucyk> kucyk;
  int numerCentrKucyka = 0;

  virtual int setup3d();
  // Centre the view on the next or previous own pony of the map shown.
  virtual int nastepnyKucyk();
  virtual int poprzedniKucyk();
  int playMusic();
  int stopMusic();
  // One whole park frame; windows pass 1.
  virtual int rysuj(int flag);
  // Covers the park map being shown with the forecast's clouds.
  virtual int zachmurzenie();
  // Once per frame: starts the music when it is not playing, else follows the settings.
  int updateMusic();
};

extern std::shared_ptr<TPark> park;
// Scrolls the park view to put the pony at the screen centre.
void parkCentrujNaKucyka(const std::shared_ptr<TKucyk>& pony);
