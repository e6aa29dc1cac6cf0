// Flying purchases: a bought article's picture flies from the top middle of the view to
// where the article went (the trough, a pony), fading and shrinking, with a trail of
// sparks. Purely a picture: the article was delivered before the flight starts.
#pragma once
#include <list>
#include <memory>

namespace plat {
class Image;
}

class Tkupowanie {
 public:
  virtual ~Tkupowanie() = default;

  std::shared_ptr<plat::Image> obr;
  // Alpha and scale, 1 at the start.
  float b = 0;
  float s = 0;
  // Lost per frame unit.
  float adb = 0;
  float ads = 0;
  // Position and target in map pixels of the flight's scene.
  float xob = 0;
  float yob = 0;
  // Millisecond clock up to which the flight neither moves nor shows.
  float opoznienie = 0;
  int xdoc = 0;
  int ydoc = 0;
  // Movement per frame unit.
  float adx = 0;
  float ady = 0;
  // 1: to the trough, drawn against the farm's view whatever `gdzie` says.
  int doStajni = 0;
  // 0 the farm, 1 the park's current map.
  int gdzie = 0;

  virtual void update();
  // Leaves listaLecacychZakupow.
  virtual void destroy();
  virtual void draw();
  // Every flight in list order; a flight that lands leaves the others updated once.
  static int updateAll();
  static int drawAll();

  // A new flight appended to the list: from (x, y) to (tx, ty) in map pixels in 40 frame
  // units, fading and shrinking by 5 / distance a unit, after `delay` ms. With
  // `wholeSteps` the step is the distance / 40 truncated to whole pixels.
  static std::shared_ptr<Tkupowanie> lec(const std::shared_ptr<plat::Image>& img, int x, int y,
                                         int tx, int ty, float delay, bool wholeSteps, int doStajni,
                                         int gdzie);
};

// Flights under way, oldest first.
extern std::list<std::shared_ptr<Tkupowanie>> listaLecacychZakupow;

// The view origin of a flight's scene in map pixels: 0 the farm, else the park's map shown.
void widokSceny(int gdzie, int& x, int& y);
