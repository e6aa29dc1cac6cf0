// The beauty contest screen. So far: an empty set-up, its music and its drawing hook, which draws
// nothing yet.
#pragma once
#include <memory>

class TAudioStream;

class TBeautyContest {
 public:
  virtual ~TBeautyContest() = default;

  std::shared_ptr<TAudioStream> muzyka;
  int muzykaGra = 0;

  virtual int setup();
  int playMusic();
  int stopMusic();
  virtual int draw();
};

extern std::shared_ptr<TBeautyContest> konkursPieknosci;
