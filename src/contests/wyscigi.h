// The race screen. So far: its music, its view and its frame hooks.
#pragma once
#include <memory>

class TAudioStream;

class TWyscigi {
 public:
  virtual ~TWyscigi() = default;

  std::shared_ptr<TAudioStream> muzyka;
  int muzykaGra = 0;

  // View origin: whole 128-pixel tiles plus pixels.
  int ox = 0, oy = 0;
  int osx = 0, osy = 0;

  int playMusic();
  int stopMusic();
  virtual int draw();
  // flag 0 moves no runner, only queues them for drawing.
  virtual int UpdateWorld(int flag);
};

extern std::shared_ptr<TWyscigi> wyscigi;
