// The starter pony built in memory for the benchmarks that draw ponies: a window for the
// whole-frame runs, and the body with every tail, mane and glasses style in the 3D manager.
#pragma once
#include <memory>

#include "b3d/pony_model.h"
#include "engine3d/b3d_loader.h"
#include "engine3d/global.h"
#include "engine3d/mesh.h"
#include "platform/graphics.h"
#include "platform/stream.h"
#include "ponies/manager_3d.h"
#include "window_3d.h"

inline std::shared_ptr<TEntity> loadPonyPart(b3d::PonyPart part, int variant) {
  const b3d::Bytes bytes = b3d::write(b3d::ponyModel(part, variant));
  auto in = plat::ReadStream::fromBytes(bytes);
  return LoadAnimB3D(*in);
}

// An 800 x 600 window with the 3D state set and `c3d` holding every style; false with no
// display.
inline bool openPonyWindow() {
  if (!open3DWindow()) return false;
  c3d = std::make_shared<T3DManager>();
  c3d->kucyk = loadPonyPart(b3d::PonyPart::Body, 0);
  for (int i = 0; i < 5; ++i) {
    c3d->ogony[i] = loadPonyPart(b3d::PonyPart::Tail, i);
    c3d->wlosy[i] = loadPonyPart(b3d::PonyPart::Mane, i);
  }
  for (int i = 0; i < 3; ++i) c3d->okulary[i] = loadPonyPart(b3d::PonyPart::Glasses, i);
  return true;
}
