// The farm screen. So far: its music and its selected pony.
#pragma once
#include <memory>

class TAudioStream;
class TKucyk;

class TFarma {
 public:
  virtual ~TFarma() = default;

  std::shared_ptr<TAudioStream> muzyka;
  int muzykaGra = 0;
  // The selected pony, or null.
  std::shared_ptr<TKucyk> kucyk;

  int playMusic();
  int stopMusic();
};

extern std::shared_ptr<TFarma> farma;
