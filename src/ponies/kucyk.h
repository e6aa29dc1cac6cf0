// A pony. Only what the mouse pointer reads so far: its place on screen.
#pragma once

class TKucyk {
 public:
  virtual ~TKucyk() = default;

  // Screen position relative to the current view of the pony's place.
  int screenx = 0;
  int screeny = 0;
};
