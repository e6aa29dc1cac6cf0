// Effect particles of the farm and the wedding party: hearts, confetti, rockets and
// their launchers, smoke, firework bursts, music notes, collected items, sleep Zs,
// water drops and fertiliser. So far: their lists, shared pictures and class set-ups.
#pragma once
#include <array>
#include <list>
#include <memory>

namespace plat {
class Image;
}

class TSerduszko {
 public:
  virtual ~TSerduszko() = default;
  int typ = 0;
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
};

class TDym {
 public:
  virtual ~TDym() = default;
  static std::shared_ptr<plat::Image> img;
  static int setup();
};

class TFireWork {
 public:
  virtual ~TFireWork() = default;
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
};

class TZzz {
 public:
  virtual ~TZzz() = default;
  static std::shared_ptr<plat::Image> img;
  // A sleep particle rising from picture point (x, y); doMapy 1 ties it to the farm map.
  static int dodaj(int x, int y, int doMapy);
};

class TWoda {
 public:
  virtual ~TWoda() = default;
  static int setup();
};

class TNawoz {
 public:
  virtual ~TNawoz() = default;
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
