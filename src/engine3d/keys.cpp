#include "engine3d/keys.h"

namespace {

size_t trackLength(int frames) { return frames < 0 ? 0 : size_t(frames) + 1; }

}  // namespace

// Every track named here, so none is first made with its one default entry.
TKeys::TKeys(int n)
    : frames(n),
      flags(trackLength(n)),
      px(trackLength(n)),
      py(trackLength(n)),
      pz(trackLength(n)),
      sx(trackLength(n)),
      sy(trackLength(n)),
      sz(trackLength(n)),
      qw(trackLength(n)),
      qx(trackLength(n)),
      qy(trackLength(n)),
      qz(trackLength(n)) {}

std::shared_ptr<TKeys> TKeys::Copy() const { return std::make_shared<TKeys>(*this); }

void TKeys::Resize(int n) {
  frames = n;
  const size_t len = trackLength(n);
  flags.resize(len);
  for (auto* t : {&px, &py, &pz, &sx, &sy, &sz, &qw, &qx, &qy, &qz}) t->resize(len);
}
