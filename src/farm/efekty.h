// Effect particles of the farm and the wedding party: hearts, confetti, rockets and
// their launchers, smoke, firework bursts, music notes, collected items, sleep Zs,
// water drops and fertiliser. So far: their lists, shared pictures and class set-ups.
#pragma once
#include <array>
#include <list>
#include <memory>
#include <string>

namespace plat {
class Image;
}

class TSerduszko {
 public:
  virtual ~TSerduszko() = default;
  int typ = 0;
  static int updateAll();
  static int drawAll();
};

class TKonfetti {
 public:
  virtual ~TKonfetti() = default;
  int nr = 0;
  static std::array<std::shared_ptr<plat::Image>, 2> img;
  // Loads the two confetti pictures, centred.
  static int setup();
};

class TWyrzutnia {
 public:
  virtual ~TWyrzutnia() = default;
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
  static std::shared_ptr<plat::Image> img;
  // Launchers of the wedding ground.
  static std::list<std::shared_ptr<TWyrzutnia>> listaWyrzutni;
  // View origin of the scene whose launchers are drawn.
  static int ox, oy, osx, osy;
  // Loads the rocket picture, centred.
  static int setup();
  // Rockets, launchers and their smoke of the place.
  static int drawAll(const std::string& place);
  // Launches a rocket from map point (x, y) of the place after `delay` ms.
  static int dodaj(int x, int y, int delay, const std::string& place);
};

class TDym {
 public:
  virtual ~TDym() = default;
  static std::shared_ptr<plat::Image> img;
  static int setup();
  static int drawAll();
};

class TFireWork {
 public:
  virtual ~TFireWork() = default;
  static int drawAll();
  // A burst at (x, y) of the place ("NIGDZIE": screen coordinates).
  static int wygeneruj(int x, int y, int depth, const std::string& place);
  static int updateAll();
};

class TNutka {
 public:
  virtual ~TNutka() = default;
  static std::shared_ptr<plat::Image> img;
  // Clock value after which the next note may be added.
  static float czas;
};

class TZebrany {
 public:
  virtual ~TZebrany() = default;
  // From (x, y) to (bx, by) in picture pixels, bent toward (mx, my).
  int x = 0, y = 0, bx = 0, by = 0, mx = 0, my = 0;
  float dt = 0;
  std::shared_ptr<plat::Image> img;
  int minxr = 0, maxxr = 0, minyr = 0, maxyr = 0;
  float scale = 0;
  // Millisecond clock value at which the flight leaves.
  int start_time = 0;
  // A collected item's picture flying to the storage after delay milliseconds.
  static int start(int x, int y, int bx, int by, int mx, int my, float dt,
                   const std::shared_ptr<plat::Image>& img, int minxr, int maxxr, int minyr,
                   int maxyr, float scale, int delay);
  static int updateAll();
  static int drawAll();
};

class TZzz {
 public:
  virtual ~TZzz() = default;
  static std::shared_ptr<plat::Image> img;
  static int updateAll();
  static int drawAll();
  // A sleep particle rising from picture point (x, y); doMapy 1 ties it to the farm map.
  static int dodaj(int x, int y, int doMapy);
};

// A water drop flying over the farm in screen pixels; gone once it has flown its range.
class TWoda {
 public:
  virtual ~TWoda() = default;
  float x = 0, y = 0;
  // Degrees on screen axes, 90 straight down.
  float kierunek = 0;
  float zasieg = 0;
  float przebyte = 0;
  // Pixels per frame.
  float szybkosc = 0;
  static int setup();
  static int dodaj(int x, int y, float kierunek, float zasieg);
  static int updateAll();
  static int drawAll();
};

// A fertiliser grain, flying the same way as a water drop.
class TNawoz : public TWoda {
 public:
  static int dodaj(int x, int y, float kierunek, float zasieg);
  static int updateAll();
  static int drawAll();
};

extern std::list<std::shared_ptr<TSerduszko>> listaSerduszek;
extern std::list<std::shared_ptr<TKonfetti>> listaKonfetti;
extern std::list<std::shared_ptr<TRakieta>> listaRakiet;
extern std::list<std::shared_ptr<TDym>> listaDymkow;
extern std::list<std::shared_ptr<TFireWork>> listaFirekow;
extern std::list<std::shared_ptr<TNutka>> listaNutek;
extern std::list<std::shared_ptr<TZebrany>> listaZebranych;
extern std::list<std::shared_ptr<TZzz>> listaZzz;
extern std::list<std::shared_ptr<TWoda>> listaWody;
extern std::list<std::shared_ptr<TNawoz>> listaNawozu;
