// The park screen. So far: its music.
#pragma once
#include <memory>

class TAudioStream;

class TPark {
 public:
  virtual ~TPark() = default;

  std::shared_ptr<TAudioStream> muzyka;
  int muzykaGra = 0;

  int playMusic();
  int stopMusic();
  // Once per frame: starts the music when it is not playing, else follows the settings.
  int updateMusic();
};

extern std::shared_ptr<TPark> park;
