// Tutorial arrows: the arrow list; drawing is a stand-in until the tutorial is built.
#pragma once
#include <list>
#include <memory>

class TStrzalka {
 public:
  virtual ~TStrzalka() = default;
  int x = 0;
  int y = 0;
  int kat = 0;
  // Millisecond clock value at which the arrow starts to fade; -1 never.
  int czasZycia = -1;
  // What it points at: 1 a farm spot, 2 a park spot, 3 a pony, 0 a fixed screen spot.
  int doCzego = 0;
  static int setup();
  // A new arrow at (x, y) pointing at angle kat, added to the list.
  static std::shared_ptr<TStrzalka> dodaj(int x, int y, int kat);
  // Lets the arrow fade out from now on.
  virtual int usun();
  // Moves and draws every arrow of the list.
  static int drawAll();
  // Every arrow fades out from now on; they stay in the list.
  static int oczysc();
  // Ties the arrow to the farm view.
  virtual int doFarmy();
};

extern std::list<std::shared_ptr<TStrzalka>> listaStrzalek;
