// Confetti of the wedding party: pieces thrown from a ground point that fly out, rise and
// fall back spinning, and vanish when they land.
#pragma once
#include <array>
#include <list>
#include <memory>

namespace plat {
class Image;
}

class TKonfetti {
 public:
  virtual ~TKonfetti() = default;
  int nr = 0;
  // Wedding-map ground point.
  float x = 0, y = 0;
  int r = 0, g = 0, b = 0;
  float adx = 0, ady = 0;
  // Height above the ground point and its speed.
  float h = 0;
  float adh = 2.5f;
  float wzrX = 0, wzrY = 0;
  // Clock value before which it neither moves nor shows.
  float opoznienie = 0;
  int widoczny = 0;
  int kierunek = 0;
  float alpha = 0.5f;
  int sx = 0, sy = 0;
  float rot = 0;
  // Ground speed, dying away.
  float ac = 0;
  bool usuniety = false;

  virtual int update();
  virtual int destroy();
  virtual int draw();
  virtual int drawCien();
  // Loads the two confetti pictures, centred.
  static int setup();
  static int updateAll();
  // Ends every particle of the kind at once; they are kept for reuse.
  static int destroyAll();
  static int drawAll();
  // A burst of 2000 pieces from the wedding-map point, one a millisecond.
  static int wybuch(int x, int y);

  static std::array<std::shared_ptr<plat::Image>, 2> img;
};

extern std::list<std::shared_ptr<TKonfetti>> listaKonfetti;
