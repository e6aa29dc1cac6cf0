// The wardrobe screen. So far: its music.
#pragma once
#include <memory>

class TAudioStream;

class TGarderoba {
 public:
  virtual ~TGarderoba() = default;

  std::shared_ptr<TAudioStream> music;
  int muzykaGra = 0;

  int playMusic();
  int stopMusic();
};

extern std::shared_ptr<TGarderoba> garderoba;
