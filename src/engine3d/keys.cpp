#include "engine3d/keys.h"

TKeys::TKeys(int n) : frames(n) {
  const size_t len = n < 0 ? 0 : size_t(n) + 1;
  flags.assign(len, 0);
  for (auto* t : {&px, &py, &pz, &sx, &sy, &sz, &qw, &qx, &qy, &qz}) t->assign(len, 0.0f);
}

std::shared_ptr<TKeys> TKeys::Copy() const { return std::make_shared<TKeys>(*this); }

void TKeys::Resize(int n) {
  frames = n;
  const size_t len = n < 0 ? 0 : size_t(n) + 1;
  flags.resize(len);
  for (auto* t : {&px, &py, &pz, &sx, &sy, &sz, &qw, &qx, &qy, &qz}) t->resize(len);
}

