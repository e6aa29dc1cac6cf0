// The walk-target marker: six pictures played once at the clicked map point, one per
// drawn frame. It only advances while a screen draws it.
#pragma once
#include <memory>
#include <string>

class TCelTrasy {
 public:
  // Target point, in map pixels.
  int x = 0;
  int y = 0;
  // Picture shown, 0 to 5; -1 while hidden.
  int frame = 0;
  float t = 0;

  TCelTrasy();
  virtual ~TCelTrasy() = default;

  // A place registered as a walk target ("FARMA", "PARK", "WESELE") picks its view; any
  // other place draws at (0, 0).
  virtual int draw(const std::string& place);
  virtual int update();
  virtual int clear();
  // Restarts at picture 0 on the new point.
  virtual int start(int x, int y);
};

extern std::shared_ptr<TCelTrasy> cel;
