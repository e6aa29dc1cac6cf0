// The wardrobe screen. So far: its music and its drawing hooks, which draw nothing yet.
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
  // Poses the 3D pony preview.
  virtual int updateWorld();
  virtual int rysuj();
};

extern std::shared_ptr<TGarderoba> garderoba;
