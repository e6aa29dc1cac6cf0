/*
 * Moves the ball toys about the farm, one step per update. A step drops a worn-out ball, keeps the
 * rest inside the map, bounces them off blocked cells, takes kicks from ponies and passes knocks
 * to other balls, and then applies the resulting speeds before slowing them. A kick changes speeds
 * and leaves the position alone. Positions are map pixels, turned into grid cells by dividing by
 * the farm's rz.
 */
#include "ponies/pilka.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "economy/artykuly.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "platform/clock.h"
#include "platform/mathdeg.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_detail.h"
#include "ponies/trasa.h"

using namespace ponydetail;

std::shared_ptr<plat::Image> TPilka::cien;

namespace {

// The farm grid's code of a cell; cells off the grid count as blocked.
int cellAt(int cx, int cy) {
  if (!farma || cx < 0 || cy < 0 || std::size_t(cx) >= farma->VA.size()) return -1;
  const auto& col = farma->VA[std::size_t(cx)];
  return std::size_t(cy) < col.size() ? col[std::size_t(cy)] : -1;
}

// Cuts toward zero, so a point slightly off the map, such as -7 with rz 15, still counts as cell
// 0.
int cellOf(float v, int rz) { return trunc32(double(v) / rz); }

void towardZero(float& v, float step, float floor) {
  // The floor must stay larger than the step, or a small value would jump back and forth across
  // zero and never rest.
  if (std::fabs(v) > floor)
    v += v > 0 ? -step : step;
  else
    v = 0;
}

}  // namespace

int TPilka::makeTabCoords() {
  const int rz = farma && farma->rz > 0 ? farma->rz : 15;
  tabX = cellOf(x, rz);
  tabY = cellOf(y, rz);
  return 0;
}

// Compares with the cell stored by makeTabCoords, which update calls before it moves the ball.
int TPilka::wObszarze(int cx, int cy) const { return cx == tabX && cy == tabY ? 1 : 0; }

int TPilka::udezenie(int a, int b, int c) {
  ah = float(a);
  fa = float(a);
  ax = float(b);
  ay = float(c);
  docelowyCzas = float(plat::millis() + 1000);
  return 0;
}

int TPilka::udezenieLekkie(int a, int px, int py) {
  float k = float(plat::atan2Deg(double(y) - py, double(x) - px));
  if (k < 0) k += 360;
  k += 180;
  docelowyCzas = float(plat::millis() + 1000);
  ay = float(plat::cosDeg(k)) * float(plat::randInt(4, 6));
  ax = float(plat::sinDeg(k)) * float(plat::randInt(4, 6));
  ah = float(a);
  fa = float(a);
  return 0;
}

// Shifts the ball 5 pixels in a random direction at once, leaves it moving that way, and starts
// the ileRazy count again.
int TPilka::zapobieganie() {
  const int k = plat::randInt(1, 360);
  ax = float(plat::cosDeg(k)) * 5;
  ay = float(plat::sinDeg(k)) * 5;
  x += ax;
  y += ay;
  ileRazy = 0;
  return 0;
}

int TPilka::odbij() {
  const float L = clockSpeed();
  if (!farma || farma->rz <= 0 || L <= 0) return 0;
  const int rz = farma->rz;
  const int cx = cellOf(x, rz), cy = cellOf(y, rz);
  const int nx = cellOf(x + ax * delta * 0.5f + float(rz), rz);
  const int ny = cellOf(y + ay * delta * 0.5f + float(rz), rz);
  // A reversed axis keeps two thirds of its speed: 6 becomes -4.
  if (nx != cx) ax = -ax * 2 / 3;
  if (ny != cy) ay = -ay * 2 / 3;
  x += ax * 2 / L;
  y += ay * 2 / L;
  h += float(plat::randInt(6, 8));
  return 0;
}

int TPilka::update() {
  const float L = clockSpeed();
  // The speed L is a divisor further on, so 0 must not get past here.
  if (!farma || farma->rz <= 0 || L <= 0) return 0;
  auto& balls = farma->pilki;
  const auto self =
      std::find_if(balls.begin(), balls.end(), [this](const auto& b) { return b.get() == this; });
  const auto toy = TZabawka::getZabawkabyID(id);
  // Worn out, or a toy the catalogue does not know: the ball leaves the farm.
  if (!(stan > 0) || !toy) {
    // The list may hold the last reference to this ball, so nothing of it may be touched after the
    // erase.
    if (self != balls.end()) balls.erase(self);
    return 0;
  }
  const int rz = farma->rz;
  const float W = float(farma->szerokosc * 128), H = float(farma->wysokosc * 128);
  // A ball over an edge is set a little inside the limit, so the next step does not find it
  // outside again. With rz 15 the low side puts it at 45; on a map 1280 wide the high side puts it
  // at 1225. Crossing one edge turns both speeds round.
  if (x < float(rz) || y < float(rz) || x > W - 50 || y > H - 50) {
    if (x < float(rz)) x = float(3 * rz);
    if (y < float(rz)) y = float(3 * rz);
    if (x > W - 50) x = W - 55;
    if (y > H - 50) y = H - 55;
    ax = -ax;
    ay = -ay;
  }
  makeTabCoords();

  // These read the members at each call, so after a bounce they give the new point ahead.
  const auto aheadX = [&] { return x + ax * delta * 0.5f / L; };
  const auto aheadY = [&] { return y + ay * delta * 0.5f / L; };
  const int fx = cellOf(aheadX() + float(rz / 2), rz), fy = cellOf(aheadY() + float(rz / 2), rz);
  // Cells are looked up only when the step would enter another one. Water does not bounce the
  // ball; it rolls in.
  if (fx != cellOf(x, rz) || fy != cellOf(y, rz)) {
    const int v = cellAt(fx, fy);
    if (!wolnyWezelPilki(v) && !wezelWody(v)) odbij();
  }
  // Caps the upward speed, and counts how often the cap was needed.
  if (ah > 20) {
    ah = 20;
    ++ileRazy;
  }

  // Ponies are kept in screen pixels; adding the farm's scroll offset gives map pixels like the
  // ball's.
  const int offX = farma->ox * 128 + farma->osx, offY = farma->oy * 128 + farma->osy;
  for (const auto& k : listaKucykow) {
    if (!k || k->lokalizacja != "FARMA") continue;
    const int px = k->screenx + offX, py = k->screeny + offY;
    const float qx = x + ax * delta * 0.5f, qy = y + ay * delta * 0.5f;
    // A ball 15 or more above the ground passes over the pony.
    if (std::fabs(float(px) - qx) < 30 && std::fabs(float(py) - qy) < 30 && h < 15) {
      const int r1 = plat::randInt(-1, 1), r2 = plat::randInt(-1, 1);
      const int kx = trunc32(double(aheadX()) - px - r1), ky = trunc32(double(aheadY()) - py - r2);
      if (k->akcja2 == "pilka")
        udezenie(plat::randInt(6, 8), kx / 3, ky / 4);
      else
        udezenieLekkie(plat::randInt(1, 2), px, py);
    }
  }
  // Only the other ball is pushed; this one keeps its speed.
  for (const auto& b : balls) {
    if (!b || b.get() == this) continue;
    if (std::fabs(b->x - aheadX()) < 15 && std::fabs(b->y - aheadY()) < 15 &&
        std::fabs(b->h - h) < 15)
      b->udezenie(plat::randInt(1, 2), plat::randInt(-5, 5), plat::randInt(-5, 5));
  }

  h += ah * delta * 0.5f;
  y += ay * delta * 0.5f;
  x += ax * delta * 0.5f;
  if (h < 0) {
    h = 0;
    // Water swallows the landing, so the ball does not hop up again.
    if (wezelWody(cellAt(cellOf(x, rz), cellOf(y, rz)))) ah = 0;
  }
  // Friction: a speed of 5 takes roughly ninety calls to reach the 0.6 floor and stop.
  towardZero(ax, 0.05f, 0.6f);
  towardZero(ay, 0.05f, 0.6f);
  if (ah > 0) {
    ah -= 0.5f;
    if (std::fabs(ah) < 0.6f) ah = 0;
  }
  // The pull on the way down is weaker than the 0.5 taken on the way up, so each hop is lower: at
  // a steady delta, a start at 6 lands at about 5.
  if (h > 0 && ah <= 0) ah -= 1.0f / 3;
  if (ah < 0 && h <= 0) {
    ah = -ah;
    // Landings slower than 2 end the hopping.
    if (std::fabs(ah) < 2) ah = 0;
    h = 0;
  }
  // The height test keeps a ball at the top of a high hop, where its speed is also small, from
  // being dropped to the ground.
  if (ah < 0 && std::fabs(ah) < 0.6f && std::fabs(h) < 1) {
    h = 0;
    ah = 0;
  }
  if (ax != 0 || ay != 0) {
    f += fa * delta * 0.05f;
    // Falls a little each call and may go below 0, which plays the frames backwards.
    fa -= 0.01f;
    // The drawn frame stays within the toy's frames, also while fa runs backwards.
    if (f > float(toy->frames) - 1 || f < 0) f = 0;
  }
  if (h < 180) {
    // The scale shrinks with height: 1 on the ground, 0.5 at 120. At 180 the cosine would reach 0,
    // so from there it is held at 0.1 and the height is capped.
    skcx = skcy = float(plat::cosDeg(h / 2));
  } else {
    skcx = skcy = 0.1f;
    h = 180;
  }
  return 0;
}
