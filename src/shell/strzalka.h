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
  static int setup();
  // Moves and draws every arrow of the list.
  static int drawAll();
};

extern std::list<std::shared_ptr<TStrzalka>> listaStrzalek;
