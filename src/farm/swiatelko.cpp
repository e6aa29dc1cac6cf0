/*
 * Runs the light sparks through one pool tied to listaSwiatelek. dodaj fills a record and gives it
 * a random direction; updateAll then moves, tints and fades it, and drawAll paints it with the
 * smoke picture TDym::img in light blending. Both skip a spark until its delay has passed. A spark
 * ends itself when its alpha runs out.
 */
#include "farm/swiatelko.h"

#include <algorithm>

#include "farm/effects/dym.h"
#include "foundation/gfx/lista_efektow.h"
#include "foundation/gfx/deltatime.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/image.h"
#include "platform/mathdeg.h"
#include "platform/random.h"

std::list<std::shared_ptr<TSwiatelko>> listaSwiatelek;

namespace {

efekty::Pula<TSwiatelko>& swiatelkoPula() {
  // Built on first use and then shared by all the static methods.
  static efekty::Pula<TSwiatelko> p(listaSwiatelek);
  return p;
}

}  // namespace

int TSwiatelko::ustawKolor(int kolor) {
  static constexpr float kFade[6][3] = {{0, -8, -8}, {-8, 0, -8}, {-8, -8, 0},
                                        {-8, 0, 0},  {0, 0, -8},  {0, -8, 0}};
  // Another colour number leaves the channels and their changes as they were.
  if (kolor < 1 || kolor > 6) return 0;
  r = g = b = 255;
  adR = kFade[kolor - 1][0];
  adG = kFade[kolor - 1][1];
  adB = kFade[kolor - 1][2];
  return 0;
}

int TSwiatelko::dodaj(int x, int y, int kolor, const std::string& gdzie) {
  TSwiatelko& s = swiatelkoPula().dodaj();
  s.kierunek = plat::randInt(1, 360);
  s.opoznienie = static_cast<float>(plat::millis() + 50);
  s.x = static_cast<float>(x);
  s.y = static_cast<float>(y);
  s.gdzie = gdzie;
  s.ustawKolor(kolor);
  return 0;
}

int TSwiatelko::update() {
  if (static_cast<float>(plat::millis()) <= opoznienie) return 0;
  x += static_cast<float>(plat::cosDeg(kierunek)) * speed * delta;
  y += static_cast<float>(plat::sinDeg(kierunek)) * speed * delta;
  // This fade goes by update count, not by delta: a change of -8 takes 16 off each time, so 255
  // reaches 0 on the 16th update, where the clamp stops it.
  r = std::clamp(r + 2 * adR, 0.0f, 255.0f);
  g = std::clamp(g + 2 * adG, 0.0f, 255.0f);
  b = std::clamp(b + 2 * adB, 0.0f, 255.0f);
  s += 0.006f * delta;
  // From 0.3 the alpha lasts about 50 updates at delta 1, while the scale grows to about 1.3.
  a -= 0.006f * delta;
  // This runs inside updateAll's walk, so the pool must allow the current record to be removed
  // while walking.
  if (a <= 0) destroy();
  return 0;
}

int TSwiatelko::destroy() {
  swiatelkoPula().usun(this);
  return 0;
}

int TSwiatelko::draw() {
  if (static_cast<float>(plat::millis()) <= opoznienie) return 0;
  plat::setBlend(plat::kBlendLight);
  plat::setAlpha(a);
  plat::setScale(s, s);
  plat::setColor(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b));
  float px = x, py = y;
  int ox = 0, oy = 0;
  const bool screen = gdzie == "SEN" || gdzie == "NIGDZIE";
  // Screen sparks keep a zero origin. If originOf finds none for the place, the spark is not drawn
  // but still ages and ends.
  const bool map = !screen && efekty::originOf(gdzie, ox, oy);
  if ((screen || map) && TDym::img)
    plat::drawImage(TDym::img.get(), px - static_cast<float>(ox), py - static_cast<float>(oy));
  // Only the blend mode is put back; alpha, scale and colour stay as this spark set them.
  plat::setBlend(plat::kBlendAlpha);
  return 0;
}

int TSwiatelko::updateAll() {
  swiatelkoPula().walk([](TSwiatelko& s) { s.update(); });
  return 0;
}

int TSwiatelko::drawAll() {
  swiatelkoPula().walk([](TSwiatelko& s) { s.draw(); });
  return 0;
}

int TSwiatelko::destroyAll() {
  swiatelkoPula().walk([](TSwiatelko& s) { s.destroy(); });
  return 0;
}
