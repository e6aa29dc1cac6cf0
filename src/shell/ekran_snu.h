// The sleep screen: while the player's ponies sleep, the clock runs two game minutes a
// frame (a game hour a frame while every own pony is in hospital) over the sleep picture
// with circling lights, until a pony on the farm wakes or a foal is due.
#pragma once
#include <memory>

namespace plat {
class Image;
}

class TEkranSnu {
 public:
  virtual ~TEkranSnu() = default;
  std::shared_ptr<plat::Image> img;
  // Where the lights are born: angle in degrees and radius around the screen centre.
  float kat = 0;
  int odl = 0;
  // Colour kind of new lights, 1 to 6.
  float aktK = 0;
  // 1 from the end of the fade-in to the end of the fade-out.
  int aktywny = 0;
  // 1 while the clock text shows.
  int wyswietlaj = 0;
  // The black veil of the fades.
  float fade = 0;

  virtual int setup();
  // One whole time skip.
  virtual int start();
  // Clears the screen and draws the sleep picture.
  virtual int drawOne();
  // Two game minutes and the birth check; non-zero when a foal is due.
  virtual int updateWorld();
  // The clock text.
  virtual int draw();
  virtual int drawFires();
  // Wakes the player's sleeping ponies.
  virtual int obudz();
  virtual int update();
};

extern std::shared_ptr<TEkranSnu> ekranSnu;
