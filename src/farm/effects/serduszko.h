// Hearts and gift flowers swirling out of a pony, and collected items flying on a curve
// to the bottom bar's bag button.
#pragma once
#include <list>
#include <memory>

namespace plat {
class Image;
}
class TKucyk;

class TSerduszko {
 public:
  virtual ~TSerduszko() = default;
  std::shared_ptr<TKucyk> kuc;
  // Offset from the pony's screen point.
  float x = 0, y = 0;
  float speed = 0;
  float a = 1;
  float s = 1;
  int kierunek = 0;
  // Clock value before which it neither moves nor shows.
  float opoznienie = 0;
  // Degrees a frame: -2 or +2.
  int tendencja = 0;
  // Wish picture shown.
  int typ = 0;
  bool usuniety = false;

  virtual int draw();
  virtual int update();
  virtual int destroy();
  static int dodaj(const std::shared_ptr<TKucyk>& pony, int delay, int image);
  // 21 hearts, 25 ms apart.
  static int wyemituj(const std::shared_ptr<TKucyk>& pony);
  // 21 gift flowers from 500 ms on.
  static int wyemituj2(const std::shared_ptr<TKucyk>& pony);
  static int updateAll();
  // Ends every particle of the kind at once; they are kept for reuse.
  static int destroyAll();
  static int drawAll();
};

class TZebrany {
 public:
  virtual ~TZebrany() = default;
  float px = 0, py = 0;
  // Start, end and control points of the curve.
  float ax = 0, ay = 0, bx = 0, by = 0, mx = 0, my = 0;
  // 0 at the start point, 1 at the end.
  float t = 0;
  float dt = 0;
  float x = 0, y = 0;
  int minxr = 0, maxxr = 0, minyr = 0, maxyr = 0;
  float scale = 0;
  std::shared_ptr<plat::Image> img;
  int rot = 0;
  // Clock value before which it neither moves nor shows.
  int opozn = 0;
  bool usuniety = false;

  virtual int draw();
  virtual int update();
  virtual int destroy();
  static int start(int ax, int ay, int bx, int by, int mx, int my, float step,
                   const std::shared_ptr<plat::Image>& image, int minxr, int maxxr, int minyr,
                   int maxyr, float unused, int delay);
  static int updateAll();
  static int drawAll();
  static int destroyAll();
};

extern std::list<std::shared_ptr<TSerduszko>> listaSerduszek;
extern std::list<std::shared_ptr<TZebrany>> listaZebranych;
