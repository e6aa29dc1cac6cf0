// The cafe: its menu three rows at a time over the town map; a bought item raises the
// selected pony's company and happiness, charges, may introduce a stranger at the cafe and
// sends the pony away for an hour.
#pragma once
#include <list>
#include <memory>

#include "town/venue.h"

class TKucyk;

class TKawa : public TUsluga {
 public:
  // Added to happiness and to company.
  int szczescie = 0;
  int towazystwo = 0;

  virtual int wplywNaKucyka(const std::shared_ptr<TKucyk>& pony);
  // The item with that 1-based number in listaKaw; null outside the list.
  static std::shared_ptr<TKawa> getByNr(int n);
};

class TKawiarnia : public venue::ListWindow {
 public:
  // Number of the item in the top row; set from the slider every frame.
  static int nr;

  virtual int setup();
  // The window for the farm's selected pony, over the town map.
  virtual int start();
  int update() override;
  virtual int draw();

 protected:
  void drawOwn() override { draw(); }
  void buy() override;
};

// The visit, applied as the window opens; OK closes the cafe and the town map with it.
class TInfoKawiarnii : public venue::MeetingWindow {
 public:
  TInfoKawiarnii();
  std::shared_ptr<TKawa> u;

  virtual int sprawdzUsluge();
  virtual int start(int n);
  int update() override;

 protected:
  void drawBehind() override;
  void ok() override;
};

extern std::list<std::shared_ptr<TKawa>> listaKaw;
extern std::shared_ptr<TKawiarnia> kawiarnia;
