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
  // Millisecond-clock time at which the arrow fades out; -1 never.
  int czas = -1;
  static int setup();
  // A new arrow at (x, y) pointing at angle kat, added to the list.
  static std::shared_ptr<TStrzalka> dodaj(int x, int y, int kat);
  // Lets the arrow fade out.
  virtual int usun();
  static int drawAll();
  // Every arrow of the list starts fading out.
  static int oczysc();
  // Ties the arrow to the farm view.
  virtual int doFarmy();
};

extern std::list<std::shared_ptr<TStrzalka>> listaStrzalek;
