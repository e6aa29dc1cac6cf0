// Water drops of the shower and the watering can, and fertiliser grains: short flights in
// screen pixels from the pointer, drawn with the shared puff picture.
#pragma once
#include <list>
#include <memory>

namespace plat {
class Image;
}

class TWoda {
 public:
  virtual ~TWoda() = default;
  // Scale and alpha, each moving toward its target.
  float s = 0, ds = 0;
  float a = 0, da = 0;
  // Colour, 1 to 9.
  int k = 0;
  // Screen pixels of the picture's centre.
  float x = 0, y = 0;
  // Degrees, 90 straight down.
  float kierunek = 0;
  // Pixels a step, whatever the frame rate.
  float speed = 0;
  int przebytaDroga = 0;
  int maxOdleglosc = 0;
  bool usuniety = false;

  virtual int draw();
  // One step; gone once past its distance.
  virtual int update();
  virtual int destroy();
  static int dodaj(int x, int y, float kierunek, float maxOdleglosc);
  static int updateAll();
  // Ends every particle of the kind at once; they are kept for reuse.
  static int destroyAll();
  static int drawAll();
  // Takes the shared puff picture: the smoke's must be loaded first.
  static int setup();

  // The picture both kinds draw.
  static std::shared_ptr<plat::Image> img;

 protected:
  // Scale and alpha toward their targets, the step and the distance count.
  void step();
};

// A fertiliser grain: the water drop's twin with its own start values and colours.
class TNawoz : public TWoda {
 public:
  int draw() override;
  int update() override;
  int destroy() override;
  static int dodaj(int x, int y, float kierunek, float maxOdleglosc);
  static int updateAll();
  // Ends every particle of the kind at once; they are kept for reuse.
  static int destroyAll();
  static int drawAll();
  static int setup();

  static std::shared_ptr<plat::Image> img;
};

extern std::list<std::shared_ptr<TWoda>> listaWody;
extern std::list<std::shared_ptr<TNawoz>> listaNawozu;
