// Firework rockets and their launchers: a rocket waits for its start time, rises
// accelerating and curving with a smoke trail, and bursts 250 pixels above its start.
// Launchers are drawn in two layers, the back under the rockets and the front over them.
#pragma once
#include <list>
#include <memory>
#include <string>

namespace plat {
class Image;
}

class TWyrzutnia {
 public:
  virtual ~TWyrzutnia() = default;
  // Map point of the pictures' top-left.
  int x = 0;
  int y = 0;
  int hx = 0, hy = 0;
  // Rockets left.
  int ilosc = 0;
  // "FARMA" on the farm, "WESELE" at the wedding party.
  std::string gdzie = "WESELE";
  // Back and front of the launcher.
  static std::shared_ptr<plat::Image> img1;
  static std::shared_ptr<plat::Image> img2;
};

class TRakieta {
 public:
  virtual ~TRakieta() = default;
  // "FARMA", "WESELE" or "NIGDZIE" (screen pixels).
  std::string gdzie = "WESELE";
  float x = 0, y = 0;
  // Degrees; 270 straight up.
  float kierunek = 270;
  float ac = 0;
  float h = 0;
  // It bursts once y is at or above this line.
  float yd = 0;
  float adK = 0;
  // Clock value before which it neither moves, shows nor smokes.
  float opoznienie = 0;
  bool usuniety = false;

  static std::shared_ptr<plat::Image> img;
  // Launchers of the wedding ground.
  static std::list<std::shared_ptr<TWyrzutnia>> listaWyrzutni;
  // View origin the launchers are drawn against.
  static int ox, oy, osx, osy;

  // Loads the rocket picture, centred.
  static int setup();
  virtual int draw();
  // Flies one frame, leaving its smoke; bursts at the line.
  virtual int update();
  virtual int destroy();
  // A rocket from map point (x, y) of the place after `delay` ms; plays the launch sound.
  static int dodaj(int x, int y, float delay, const std::string& place);
  // Launcher backs, smoke, every rocket and the launcher fronts.
  static int drawAll(const std::string& place);
  static int drawAllWyrzutnie1(const std::string& place);
  static int drawAllWyrzutnie2(const std::string& place);
  // Takes the place's view origin for the launchers, moves the smoke and every rocket.
  static int updateAll(const std::string& place);
  // Ends every particle of the kind at once; they are kept for reuse.
  static int destroyAll();
};

extern std::list<std::shared_ptr<TRakieta>> listaRakiet;
