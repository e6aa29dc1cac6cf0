// Small helpers the pony's source files share: the clock's speed and minute stamp, a
// truncation that saturates, and the view origin of a place.
#pragma once
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>

#include "farm/farma.h"
#include "park/park.h"
#include "park/wesele.h"
#include "platform/convert.h"
#include "world/world_time.h"

class TKucyk;

namespace ponydetail {

using plat::trunc32;

inline float clockSpeed() { return WorldTime ? WorldTime->licznikCzasu : 0.0f; }
inline int minuteStamp() { return WorldTime ? WorldTime->liczbaMinut() : 0; }

// The view origin of a place in map pixels; false when the place has none.
inline bool viewOrigin(const std::string& place, int numerMiejsca, int& ox, int& oy) {
  if (place == "FARMA") {
    if (!farma) return false;
    ox = farma->ox * 128 + farma->osx;
    oy = farma->oy * 128 + farma->osy;
    return true;
  }
  if (place == "PARK") {
    if (!park || numerMiejsca < 0 || std::size_t(numerMiejsca) >= park->mapa.size() ||
        !park->mapa[std::size_t(numerMiejsca)])
      return false;
    const TMapaParku& m = *park->mapa[std::size_t(numerMiejsca)];
    ox = m.ox * 128 + m.osx;
    oy = m.oy * 128 + m.osy;
    return true;
  }
  if (place == "WESELE") {
    if (!wesele) return false;
    ox = wesele->ox * 128 + wesele->osx;
    oy = wesele->oy * 128 + wesele->osy;
    return true;
  }
  return false;
}

// Makes the pony ill with the code and tells the player.
void illnessNotice(int code, TKucyk& pony);

}  // namespace ponydetail
