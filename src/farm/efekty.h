// Effect particles of the farm and the wedding party: hearts, confetti, rockets and
// their launchers, smoke, firework bursts, music notes, collected items, sleep Zs,
// water drops and fertiliser. So far: their lists, shared pictures and class set-ups.
#pragma once
#include <array>
#include <list>
#include <memory>
#include <string>

#include "farm/effects/dym.h"
#include "farm/effects/fajerwerki.h"
#include "farm/effects/rakieta.h"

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
extern std::list<std::shared_ptr<TNutka>> listaNutek;
extern std::list<std::shared_ptr<TZebrany>> listaZebranych;
extern std::list<std::shared_ptr<TZzz>> listaZzz;
extern std::list<std::shared_ptr<TWoda>> listaWody;
extern std::list<std::shared_ptr<TNawoz>> listaNawozu;
