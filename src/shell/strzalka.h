// Tutorial arrows. So far: the arrow list and an empty class set-up.
#pragma once
#include <list>
#include <memory>

class TStrzalka {
 public:
  virtual ~TStrzalka() = default;
  int x = 0;
  int y = 0;
  int kat = 0;
  // Arrows fade out from now on; they stay in the list.
  static int oczysc();
  // Millisecond clock value at which the arrow starts to fade.
  int czasZycia = 0;
  static int setup();
};

extern std::list<std::shared_ptr<TStrzalka>> listaStrzalek;
