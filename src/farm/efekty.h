// Effect particles of the farm and the wedding party. Smoke, fireworks, rockets, notes,
// sleep marks and the water and fertiliser particles have headers of their own; hearts,
// confetti and collected items so far have their lists and set-ups only.
#pragma once
#include <array>
#include <list>
#include <memory>
#include <string>

#include "farm/effects/dym.h"
#include "farm/effects/fajerwerki.h"
#include "farm/effects/nutka.h"
#include "farm/effects/rakieta.h"
#include "farm/effects/woda.h"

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

class TZebrany {
 public:
  virtual ~TZebrany() = default;
  static int updateAll();
  static int drawAll();
};

extern std::list<std::shared_ptr<TSerduszko>> listaSerduszek;
extern std::list<std::shared_ptr<TKonfetti>> listaKonfetti;
extern std::list<std::shared_ptr<TZebrany>> listaZebranych;
