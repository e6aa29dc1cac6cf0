/*
 * Flies a picture across the farm or park map while it shrinks, fades and trails sparks. lec()
 * works out the steps and puts the flight in the shared list, which keeps it alive; updateAll()
 * and drawAll() walk that list each time they are called. Positions are map pixels, and
 * widokSceny() supplies the scroll offset to subtract for the screen. A flight leaves the list
 * when it lands or has faded out.
 */
#include "economy/kupowanie.h"

#include <algorithm>
#include <cmath>

#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/sparks.h"
#include "park/park.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/image.h"
#include "platform/random.h"

std::list<std::shared_ptr<Tkupowanie>> listaLecacychZakupow;

// Tiles are 128 pixels: ox 3 and osx 10 give 394. A scene that is not loaded yields 0, 0.
void widokSceny(int gdzie, int& x, int& y) {
  x = y = 0;
  if (gdzie == 0) {
    if (!farma) return;
    x = farma->ox * 128 + farma->osx;
    y = farma->oy * 128 + farma->osy;
    return;
  }
  if (!park || park->numer < 0 || static_cast<std::size_t>(park->numer) >= park->mapa.size())
    return;
  const auto& m = park->mapa[static_cast<std::size_t>(park->numer)];
  if (!m) return;
  x = m->ox * 128 + m->osx;
  y = m->oy * 128 + m->osy;
}

namespace {

bool waiting(float until) { return static_cast<double>(plat::millis()) <= until; }

}  // namespace

std::shared_ptr<Tkupowanie> Tkupowanie::lec(const std::shared_ptr<plat::Image>& img, int x, int y,
                                            int tx, int ty, float delay, bool wholeSteps,
                                            int toTrough, int scene) {
  auto k = std::make_shared<Tkupowanie>();
  k->obr = img;
  k->xob = static_cast<float>(x);
  k->yob = static_cast<float>(y);
  k->xdoc = tx;
  k->ydoc = ty;
  const int dx = tx - x, dy = ty - y;
  const double d = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
  // A flight onto its own start ends in its first active frame.
  const float step = d > 0 ? static_cast<float>(5.0 / d) : HUGE_VALF;
  // Fading depends on distance, travel does not: it takes 40 units of `delta`. Over 400 pixels the
  // flight lands after about 39 units with b near 0.51; over 100 it vanishes after 20, halfway.
  k->adb = step;
  k->ads = step;
  // Whole steps drop the fraction: a dx of 100 moves 2 per unit instead of 2.5, and a dx below 40
  // does not move at all.
  k->adx = wholeSteps ? static_cast<float>(dx / 40) : static_cast<float>(dx) / 40.0f;
  k->ady = wholeSteps ? static_cast<float>(dy / 40) : static_cast<float>(dy) / 40.0f;
  k->b = 1;
  k->s = 1;
  k->opoznienie = static_cast<float>(plat::millis()) + delay;
  k->doStajni = toTrough;
  k->gdzie = scene;
  listaLecacychZakupow.push_back(k);
  return k;
}

void Tkupowanie::update() {
  if (waiting(opoznienie)) return;
  xob += adx * delta;
  yob += ady * delta;
  // Clamping at 0 makes the exact comparison with 0 below reliable.
  b = std::max(0.0f, b - adb * delta);
  s = std::max(0.0f, s - ads * delta);
  const bool landed = std::fabs(xob - static_cast<float>(xdoc)) < 15 &&
                      std::fabs(yob - static_cast<float>(ydoc)) < 15;
  // This takes the flight off the list, yet the lines below still use its members. The caller must
  // hold its own reference, as updateAll() does.
  if (landed || b == 0 || s == 0) destroy();
  int vx = 0, vy = 0;
  widokSceny(gdzie, vx, vy);
  const int img = plat::randInt(0, 2);
  const int x =
      static_cast<int>(xob - static_cast<float>(vx) + static_cast<float>(plat::randInt(-50, 50)));
  const int y =
      static_cast<int>(yob - static_cast<float>(vy) + static_cast<float>(plat::randInt(-10, 10)));
  const int life = plat::randInt(20, 120);
  const int g = plat::randInt(50, 100), bl = plat::randInt(50, 100);
  auto spark = TSpark::Create(sparkImages[static_cast<std::size_t>(img)], x, y, 0.75f, life, 100, g,
                              bl, 1, 1);
  const float svx = static_cast<float>(plat::randFloat(-0.1, 0.1));
  const float svy = static_cast<float>(plat::randFloat(0.1, 1.0));
  spark->setVelocity(svx, svy);
}

void Tkupowanie::destroy() {
  listaLecacychZakupow.remove_if([this](const auto& k) { return k.get() == this; });
}

void Tkupowanie::draw() {
  if (waiting(opoznienie)) return;
  plat::setAlpha(b);
  plat::setColor(255, 255, 255);
  plat::setScale(s, s);
  int vx = 0, vy = 0;
  // A flight with doStajni 1 uses the farm's scroll whatever its scene; other scenes than 0 and 1
  // are not drawn.
  if (doStajni == 1 || gdzie == 0)
    widokSceny(0, vx, vy);
  else if (gdzie == 1)
    widokSceny(1, vx, vy);
  else
    return;
  if (obr) plat::drawImage(obr, xob - static_cast<float>(vx), yob - static_cast<float>(vy), 0);
}

int Tkupowanie::updateAll() {
  // The next flight is taken before this one updates, since a landing one leaves the list.
  for (auto it = listaLecacychZakupow.begin(); it != listaLecacychZakupow.end();) {
    // The copied pointer keeps the flight alive until its update() returns.
    const auto flight = *it++;
    flight->update();
  }
  return 0;
}

int Tkupowanie::drawAll() {
  for (auto it = listaLecacychZakupow.begin(); it != listaLecacychZakupow.end();) {
    const auto flight = *it++;
    flight->draw();
  }
  return 0;
}
