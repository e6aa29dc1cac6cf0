// The six trait bars of a pony: a label and a bar per trait, in two columns of three
// rows, drawn for any pony at any place (bottom panel, park and party HUDs, pop-up, pony
// list, statistics). The labels are the bottom panel's pictures.
#pragma once
#include <array>
#include <memory>

namespace plat {
class Image;
}
class TKucyk;

class TPasek {
 public:
  // Track end pieces, track, and the one-pixel fill stretched over the track.
  static constexpr int kFillWidth = 96;

  std::array<std::shared_ptr<plat::Image>, 4> img;

  virtual ~TPasek() = default;
  virtual int loadGfx();
  // One bar at (x, y) filled w times the fill picture's width (w cut to 0..96). Leaves the
  // scale at (w, 1).
  virtual int draw(int x, int y, float w);
  // The six labels and bars; leaves scale 1, alpha 1 and white.
  virtual int drawAll(const TKucyk& kucyk, int x1, int x2, int y);
  virtual int drawLabels(int x1, int x2, int y);
};

// A trait as the fill factor of its bar: 96 at 100, cut to 0..96 (a trait outside 0..100
// draws as the nearest end, never mirrored).
float barFill(float trait);

struct BarPlace {
  int trait;
  int x, y;
};
// Where drawAll puts the bar of each trait, in drawing order.
std::array<BarPlace, 6> barPlaces(int x1, int x2, int y);

extern std::shared_ptr<TPasek> pasek;
