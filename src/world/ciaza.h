// Pregnancy: the test of a mare due to give birth, and the indicator at the top right of
// the farm view, whose hover panel shows the stage on a track.
#pragma once
#include <memory>

namespace plat {
class Image;
}
class TKucyk;

// An own pony at the last stage (9 or more) whose due hour has come.
bool isDue(const TKucyk& pony, int hour);
// The first pony of listaKucykow due at that hour, or null.
std::shared_ptr<TKucyk> firstDue(int hour);

class TCiaza {
 public:
  virtual ~TCiaza() = default;
  // The hover panel (handle top-left) and the pony marker (handle centred).
  std::shared_ptr<plat::Image> panel;
  std::shared_ptr<plat::Image> kuc;
  // 1 while the pointer is over the icon's resting place.
  int zaznaczony = 0;
  // The hover panel's opacity and its target.
  float alpha = 0;
  float dalpha = 0;

  virtual int setup();
  // The icon, moved down by y, and while hovered the panel with the stage's marker.
  virtual int draw(int stage, float y);
  // The panel's fade and the hover test; draw runs it first.
  virtual int update();
};

extern std::shared_ptr<TCiaza> ciaza;
