// The playground, a venue for very young ponies that no place of the town map opens yet:
// the window its constructor builds and the result window of a visit.
#pragma once
#include <memory>

#include "town/venue.h"

class TPlacZabaw : public venue::PictureWindow {
 public:
  TPlacZabaw();
  // The venue's window for the farm's selected pony, over the town map.
  virtual int start();
  int update() override;

 protected:
  void visit() override;
};

class TInfoPlacuZabaw : public venue::ResultWindow {
 public:
  TInfoPlacuZabaw() : venue::ResultWindow(310) {}
  // Happiness +25 and an hour away.
  virtual int sprawdz();
  virtual int start();
  int update() override;

 protected:
  void drawBehind() override;
  void ok() override;
};

extern std::shared_ptr<TPlacZabaw> placZabaw;
