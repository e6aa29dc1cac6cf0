// The beauty contest screen. So far: its music.
#pragma once
#include <memory>

class TAudioStream;

class TBeautyContest {
 public:
  virtual ~TBeautyContest() = default;

  std::shared_ptr<TAudioStream> muzyka;
  int muzykaGra = 0;

  int playMusic();
  int stopMusic();
};

extern std::shared_ptr<TBeautyContest> konkursPieknosci;
