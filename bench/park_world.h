// The world the park benchmarks stand in: the clock at normal speed, a frame of the game
// at 60 frames a second, a farm, the draw queue and the park with its three square maps
// laid with grass 1.
#pragma once
#include <memory>
#include <utility>

#include "economy/katalog.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/zbuffer/zbuffer.h"
#include "park/park.h"
#include "platform/image.h"
#include "ponies/kucyk.h"
#include "world/world_time.h"

namespace bench {

// Maps of `tiles` x `tiles`, the grass drawn with `turf`; `clock` becomes the game's clock.
inline void makeParkWorld(int tiles, std::shared_ptr<TWorldTime> clock,
                          std::shared_ptr<plat::Image> turf) {
  WorldTime = std::move(clock);
  WorldTime->licznikCzasu = 1;
  delta = 1;
  farma = std::make_shared<TFarma>();
  zBuffer = std::make_shared<TZBuffer>();
  zBuffer->setup(7);
  park = std::make_shared<TPark>();
  listaKucykow.clear();
  auto grass = std::make_shared<TObrazek>();
  grass->id = 1;
  grass->img = std::move(turf);
  listaTraw = {grass};
  for (int i = 0; i < TPark::kLiczbaMap; ++i) {
    auto m = std::make_shared<TMapaParku>();
    m->szerokosc = m->wysokosc = tiles;
    for (int c = 1; c <= tiles; ++c)
      for (int r = 1; r <= tiles; ++r) m->trawa[c][r] = 1;
    park->mapa.push_back(m);
  }
}

inline void clearParkWorld() {
  listaKucykow.clear();
  park.reset();
  zBuffer.reset();
  farma.reset();
  WorldTime.reset();
  listaTraw.clear();
}

}  // namespace bench
