// The pony creator. So far: an empty set-up, its music, which shares the wardrobe's song and
// location, and its drawing hook, which draws nothing yet.
#pragma once
#include <memory>

class TAudioStream;

class TTworzenieKuca {
 public:
  virtual ~TTworzenieKuca() = default;

  std::shared_ptr<TAudioStream> music;
  int muzykaGra = 0;

  virtual int setup();
  int playMusic();
  virtual int rysuj();
};

extern std::shared_ptr<TTworzenieKuca> tworzenie;
