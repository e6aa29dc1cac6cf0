/*
 * Sprays water drops and fertiliser grains in straight lines until they have covered their
 * distance. Both kinds share spawn(), step() and drawWith() and differ in the numbers and the
 * colour table they pass; each has its own pool. Distance ends a particle, not opacity or time.
 * Positions go to the screen as given, with no view origin subtracted.
 */
#include "farm/effects/woda.h"

#include <cmath>

#include "farm/effects/dym.h"
#include "foundation/gfx/lista_efektow.h"
#include "foundation/gfx/deltatime.h"
#include "platform/draw2d.h"
#include "platform/image.h"
#include "platform/mathdeg.h"
#include "platform/random.h"

std::shared_ptr<plat::Image> TWoda::img;
std::shared_ptr<plat::Image> TNawoz::img;
std::list<std::shared_ptr<TWoda>> listaWody;
std::list<std::shared_ptr<TNawoz>> listaNawozu;

namespace {

efekty::Pula<TWoda>& drops() {
  static efekty::Pula<TWoda> p(listaWody);
  return p;
}

efekty::Pula<TNawoz>& grains() {
  static efekty::Pula<TNawoz> p(listaNawozu);
  return p;
}

// With a positive step v never passes the target: from 0.15 towards 0.1 by 0.01, the last step
// stops at 0.1. After the first line v is at most the target, so the second cannot undo a rise.
void toward(float& v, float target, float step) {
  if (v < target) v = std::min(v + step, target);
  if (v > target) v = std::max(v - step, target);
}

template <class T>
void spawn(T& p, int x, int y, float kierunek, float maxOdleglosc, float scale, float alpha,
           float targetAlpha, double minSpeed, double maxSpeed) {
  // Scale and its target start equal, so only the opacity changes in flight.
  p.s = p.ds = scale;
  p.a = alpha;
  p.da = targetAlpha;
  p.speed = static_cast<float>(plat::randFloat(minSpeed, maxSpeed));
  p.k = plat::randInt(1, 9);
  p.przebytaDroga = 0;
  p.x = static_cast<float>(x);
  p.y = static_cast<float>(y);
  p.kierunek = kierunek;
  p.maxOdleglosc = static_cast<int>(maxOdleglosc);
}

void drawWith(const TWoda& p, const int (&colours)[9][3]) {
  // Colour numbers run from 1 to 9; any other falls back to the first row.
  const int k = p.k >= 1 && p.k <= 9 ? p.k - 1 : 0;
  plat::setColor(colours[k][0], colours[k][1], colours[k][2]);
  plat::setAlpha(p.a);
  plat::setScale(p.s, p.s);
  // Grains are drawn with TWoda::img as well, so it has to be set for both kinds.
  if (TWoda::img) plat::drawImage(TWoda::img.get(), p.x, p.y);
}

constexpr int kWodaWater[9][3] = {{130, 130, 255}, {0, 255, 255},   {255, 255, 255},
                                  {180, 180, 255}, {255, 255, 255}, {255, 255, 255},
                                  {235, 255, 255}, {235, 235, 235}, {235, 235, 235}};
constexpr int kGrain[9][3] = {{130, 130, 0}, {100, 100, 0}, {70, 70, 0}, {0, 0, 0},  {30, 55, 0},
                              {60, 30, 0},   {85, 30, 0},   {60, 60, 0}, {11, 11, 0}};

}  // namespace

void TWoda::step() {
  toward(s, ds, 0.01f * delta);
  toward(a, da, 0.01f * delta);
  const double dx = plat::cosDeg(kierunek) * speed, dy = plat::sinDeg(kierunek) * speed;
  // The sum is cut to a whole number at each step: at speed 12.7 it goes 12, 24, 36, so with a
  // limit of 100 the particle ends on the ninth update, after about 114 pixels.
  przebytaDroga = static_cast<int>(przebytaDroga + std::sqrt(dx * dx + dy * dy));
  x += static_cast<float>(dx);
  y += static_cast<float>(dy);
}

int TWoda::setup() {
  // Shares the picture TDym holds at this moment, so that one has to be loaded before; without it
  // no drops are drawn.
  img = TDym::img;
  return 0;
}

int TWoda::dodaj(int x, int y, float kierunek, float maxOdleglosc) {
  spawn(drops().dodaj(), x, y, kierunek, maxOdleglosc, 0.35f, 0.15f, 0.1f, 12, 17);
  return 0;
}

int TWoda::update() {
  step();
  if (przebytaDroga > maxOdleglosc) destroy();
  return 0;
}

int TWoda::destroy() {
  drops().usun(this);
  return 0;
}

int TWoda::draw() {
  drawWith(*this, kWodaWater);
  return 0;
}

int TWoda::destroyAll() {
  drops().usunWszystkie();
  return 0;
}

int TWoda::updateAll() {
  drops().walk([](TWoda& p) { p.update(); });
  return 0;
}

int TWoda::drawAll() {
  drops().walk([](TWoda& p) { p.draw(); });
  return 0;
}

int TNawoz::setup() {
  img = TDym::img;
  return 0;
}

int TNawoz::dodaj(int x, int y, float kierunek, float maxOdleglosc) {
  spawn(grains().dodaj(), x, y, kierunek, maxOdleglosc, 3.0f, 0.5f, 0.7f, 5, 7);
  return 0;
}

int TNawoz::update() {
  step();
  if (przebytaDroga > maxOdleglosc) destroy();
  return 0;
}

int TNawoz::destroy() {
  grains().usun(this);
  return 0;
}

int TNawoz::draw() {
  drawWith(*this, kGrain);
  return 0;
}

int TNawoz::destroyAll() {
  grains().usunWszystkie();
  return 0;
}

int TNawoz::updateAll() {
  grains().walk([](TNawoz& p) { p.update(); });
  return 0;
}

int TNawoz::drawAll() {
  grains().walk([](TNawoz& p) { p.draw(); });
  return 0;
}
