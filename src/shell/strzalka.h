// Tutorial arrows: pictures that fade in, bob along their angle toward what to click and
// fade out once expired. One list holds them all; a spot off the screen is shown on a
// circle around the screen centre, turned toward it.
#pragma once
#include <list>
#include <memory>

namespace plat {
class Image;
}
class TKucyk;

class TStrzalka {
 public:
  virtual ~TStrzalka() = default;
  int x = 0;
  int y = 0;
  // Bob direction in degrees (0 right, 90 down).
  int kat = 0;
  // Bob distance, 0 to 15.
  float aktOd = 0;
  float kier = 0;
  // Millisecond clock value after which the arrow fades out; negative: never.
  int czas = 0;
  float fade = 0;
  std::shared_ptr<TKucyk> kuc;
  // 0 a screen spot, 1 a farm place, 2 a park place, 3 a pony.
  int doCzego = 0;
  // The angle given: the picture's rotation on screen.
  int pomKat = 0;

  // Arrow picture, handle (21, 42); it points right.
  static std::shared_ptr<plat::Image> img;

  virtual int draw();
  // One step: bob, the off-screen direction and the fade.
  virtual int update();
  virtual int setTime(int ms);
  virtual int doFarmy();
  virtual int doParku();
  virtual int doKucyka(const std::shared_ptr<TKucyk>& pony);
  // Lets the arrow fade out from now on; it stays in the list.
  virtual int usun();

  // A new arrow at (x, y) with the angle, appended to the list.
  static std::shared_ptr<TStrzalka> dodaj(int x, int y, int kat);
  static int setup();
  static int updateAll();
  // Steps and draws every arrow, then leaves the rotation at 0.
  static int drawAll();
  // Every arrow fades out; they stay in the list.
  static int oczysc();
  // Moves the arrows of the kind with a scroll of its view by (dx, dy), in the tutorial only.
  static int przesun(int kind, int dx, int dy);
};

extern std::list<std::shared_ptr<TStrzalka>> listaStrzalek;
