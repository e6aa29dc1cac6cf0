#include "engine3d/keys.h"

std::shared_ptr<TKeys> TKeys::Copy() const { return std::make_shared<TKeys>(*this); }

void TKeys::Resize(int n) {
  frames = n;
  const size_t len = n < 0 ? 0 : size_t(n) + 1;
  flags.resize(len);
  for (auto* t : {&px, &py, &pz, &sx, &sy, &sz, &qw, &qx, &qy, &qz}) t->resize(len);
}

bool TKeys::AddKey(int frame, int kind, const TKeyValues& v) {
  if (frame < 0 || frame >= Length()) return false;
  flags[frame] += kind;
  if (kind & 1) {
    px[frame] = v.px;
    py[frame] = v.py;
    pz[frame] = v.pz;
  }
  if (kind & 2) {
    sx[frame] = v.sx;
    sy[frame] = v.sy;
    sz[frame] = v.sz;
  }
  if (kind & 4) {
    qw[frame] = v.qw;
    qx[frame] = v.qx;
    qy[frame] = v.qy;
    qz[frame] = v.qz;
  }
  return true;
}
