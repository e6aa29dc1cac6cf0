// The notice that a pony has fallen ill (or is back from hospital): records the illness and
// shows the text over the scene of the pony's place until OK.
#pragma once
#include <memory>
#include <string>

#include "town/venue.h"

class TKucyk;

class TInfoChoroby : public venue::ResultWindow {
 public:
  TInfoChoroby();
  std::shared_ptr<TKucyk> kucyk;

  // Gives the pony illness n and builds the text.
  virtual int sprawdz(int n);
  // Makes the pony ill with the kind and shows the notice over the pony's place.
  virtual int start(int kind, const std::shared_ptr<TKucyk>& pony);
  int update() override;
  int draw() override;

 protected:
  void drawBehind() override {}
  void ok() override;
};

// Draws the scene of a place behind a notice and queues its ponies for the next frame;
// false, with nothing queued, at a place that has no scene.
bool scenaChoroby(const std::string& place);

// Stands in for the notice the ponies raise when set; otherwise each raises its own.
extern std::shared_ptr<TInfoChoroby> infoChoroby;
