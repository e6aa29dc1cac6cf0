// The race screen. So far: its music.
#pragma once
#include <memory>

class TAudioStream;

class TWyscigi {
 public:
  virtual ~TWyscigi() = default;

  std::shared_ptr<TAudioStream> muzyka;
  int muzykaGra = 0;

  int playMusic();
  int stopMusic();
};

extern std::shared_ptr<TWyscigi> wyscigi;
