// The pharmacy: its medicines three rows at a time over the town map. A medicine that
// fits the selected pony's illness cures it when its window's OK is pressed, charges and
// sends the pony away for an hour; one that does not fit changes nothing.
#pragma once
#include <list>
#include <memory>
#include <string>

#include "town/venue.h"

class TKucyk;

class TLekarstwo : public TUsluga {
 public:
  // "ZATRUCIE", "KONTUZJA", "PRZEZIEBIENIE", "ZAB" or "SKORA".
  std::string typ;
  int rodzaj = 0;

  // The medicine with that 1-based number in listaLekarstw; null outside the list.
  static std::shared_ptr<TLekarstwo> getByNr(int n);
};

// The illness (1 to 5) a medicine of that type cures; 0 for any other type.
int leczonaChoroba(const std::string& typ);

class TApteka : public venue::ListWindow {
 public:
  // Number of the medicine in the top row; set from the slider every frame.
  static int nr;

  virtual int setup();
  // The window for the farm's selected pony, over the town map.
  virtual int start();
  int update() override;
  // i 1: drawn behind the purchase window, its rows deaf to the pointer.
  virtual int draw(int i);

 protected:
  void drawOwn() override { draw(0); }
  void buy() override;
};

// The purchase: OK completes it once, when the medicine fits the pony's illness.
class TInfoLekarstw : public venue::MeetingWindow {
 public:
  TInfoLekarstw();
  std::shared_ptr<TLekarstwo> u;
  // 1 when the medicine fits the pony's illness.
  int wyjsc = 0;

  virtual int sprawdzUsluge();
  virtual int start(int i);
  int update() override;

 protected:
  void drawBehind() override;
  void ok() override;
};

extern std::list<std::shared_ptr<TLekarstwo>> listaLekarstw;
extern std::shared_ptr<TApteka> apteka;
