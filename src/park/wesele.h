// The wedding-party screen. So far: its music.
#pragma once
#include <memory>

class TAudioStream;

class TWesele {
 public:
  virtual ~TWesele() = default;

  std::shared_ptr<TAudioStream> muzyka;
  int muzykaGra = 0;

  int playMusic();
  int stopMusic();
};

extern std::shared_ptr<TWesele> wesele;
