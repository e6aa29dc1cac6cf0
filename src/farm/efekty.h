// Effect particles of the farm and the wedding party. Each kind has a header of its own
// under farm/effects; confetti so far has its list and set-up only.
#pragma once
#include <array>
#include <list>
#include <memory>
#include <string>

#include "farm/effects/dym.h"
#include "farm/effects/fajerwerki.h"
#include "farm/effects/nutka.h"
#include "farm/effects/rakieta.h"
#include "farm/effects/serduszko.h"
#include "farm/effects/woda.h"

namespace plat {
class Image;
}

class TKonfetti {
 public:
  virtual ~TKonfetti() = default;
  int nr = 0;
  static std::array<std::shared_ptr<plat::Image>, 2> img;
  // Loads the two confetti pictures, centred.
  static int setup();
};

extern std::list<std::shared_ptr<TKonfetti>> listaKonfetti;
