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
  // A new arrow at picture point (x, y) pointing at angle kat, appended to listaStrzalek.
  static std::shared_ptr<TStrzalka> dodaj(int x, int y, int kat);
  // Ties the arrow to the farm view.
  virtual int doFarmy();
};

extern std::list<std::shared_ptr<TStrzalka>> listaStrzalek;
