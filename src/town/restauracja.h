// The restaurant: the dishes three at a time over the town map; an ordered dish is served
// by the meal window, which feeds the farm's selected pony (unless it is full), charges,
// may introduce a stranger dining there and sends the pony away for an hour.
#pragma once
#include <list>
#include <memory>

#include "town/venue.h"

class TKucyk;

class TDanie : public TUsluga {
 public:
  // Added to hunger and thirst, and to happiness.
  int sytosc = 0;
  int szczescie = 0;

  // Feeds the pony, charges the price and sends it to the restaurant.
  virtual int wplywNaKucyka(const std::shared_ptr<TKucyk>& pony);
  // The dish with that 1-based number in listaDan; null outside the list.
  static std::shared_ptr<TDanie> getByNr(int nr);
};

class TRestauracja : public venue::ListWindow {
 public:
  // Number of the dish in the top row; set from the slider every frame.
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

// The meal: decided and applied as the window opens; OK closes the restaurant and the town
// map with it.
class TInfoDania : public venue::MeetingWindow {
 public:
  TInfoDania();
  std::shared_ptr<TDanie> u;

  virtual int sprawdzUsluge();
  virtual int start(int nr);
  int update() override;

 protected:
  void drawBehind() override;
  void ok() override;
};

extern std::list<std::shared_ptr<TDanie>> listaDan;
extern std::shared_ptr<TRestauracja> restauracja;
