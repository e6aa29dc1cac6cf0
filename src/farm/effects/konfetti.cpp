/*
 * Throws a burst of confetti over the wedding map. wybuch() fills the pool behind listaKonfetti
 * with pieces that each carry a start time, updateAll() steps them and drawAll() paints them
 * relative to the scrolled view. A piece keeps its ground point and its height apart, so picture
 * and shadow can be placed separately. setup() has to load the pictures first, since a piece
 * without one draws nothing.
 */
#include "farm/effects/konfetti.h"

#include <algorithm>

#include "foundation/gfx/lista_efektow.h"
#include "foundation/gfx/deltatime.h"
#include "park/wesele.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/image.h"
#include "platform/mathdeg.h"
#include "platform/random.h"

std::array<std::shared_ptr<plat::Image>, 2> TKonfetti::img;
std::list<std::shared_ptr<TKonfetti>> listaKonfetti;

namespace {

efekty::Pula<TKonfetti>& pieces() {
  static efekty::Pula<TKonfetti> p(listaKonfetti);
  return p;
}

// Tiles of 128 pixels plus a pixel offset: ox 3 and osx 20 give 404. With no wedding the origin is
// 0, so map points serve as screen points.
void weddingOrigin(float& x, float& y) {
  x = wesele ? static_cast<float>(wesele->ox * 128 + wesele->osx) : 0;
  y = wesele ? static_cast<float>(wesele->oy * 128 + wesele->osy) : 0;
}

}  // namespace

int TKonfetti::setup() {
  img[0] = plat::loadImage("gfx/particle/konf1.png", plat::kDefaultFlags);
  img[1] = plat::loadImage("gfx/particle/konf2.png", plat::kDefaultFlags);
  for (auto& i : img)
    if (i) i->midHandle();
  // Pieces of both kinds follow one another: from one texture they draw together.
  plat::packImages({img[0], img[1]});
  return 0;
}

int TKonfetti::wybuch(int x, int y) {
  const float now = static_cast<float>(plat::millis());
  for (int i = 1; i <= 2000; ++i) {
    TKonfetti& k = pieces().dodaj();
    k.nr = plat::randInt(0, 1);
    k.ac = static_cast<float>(plat::randFloat(3, 4));
    k.kierunek = plat::randInt(1, 360);
    k.r = plat::randInt(100, 255);
    k.g = plat::randInt(100, 255);
    k.b = plat::randInt(100, 255);
    k.x = static_cast<float>(x);
    k.y = static_cast<float>(y);
    k.opoznienie = now + static_cast<float>(i);
  }
  return 0;
}

int TKonfetti::update() {
  if (static_cast<float>(plat::millis()) <= opoznienie) return 0;
  widoczny = 1;
  x += static_cast<float>(plat::cosDeg(kierunek)) * ac;
  y += static_cast<float>(plat::sinDeg(kierunek)) * ac;
  ac = std::max(0.0f, ac - 0.01f * delta);
  // Height changes before its speed does, so the first step lifts a piece to 2.5 and the landing
  // test below does not end it at once. At delta 1 it peaks at 63.75 and is back on the ground
  // after about 101 updates.
  h += adh;
  adh -= 0.05f * delta;
  alpha = std::min(0.9f, alpha + 0.005f * delta);
  if (h <= 0) destroy();
  rot += 10 * delta;
  return 0;
}

int TKonfetti::destroy() {
  pieces().usun(this);
  return 0;
}

int TKonfetti::draw() {
  if (widoczny == 0) return 0;
  plat::setScale(1, 1);
  plat::setRotation(rot);
  plat::setAlpha(alpha);
  plat::setColor(r, g, b);
  float ox = 0, oy = 0;
  weddingOrigin(ox, oy);
  if (nr >= 0 && nr < 2 && img[nr]) plat::drawImage(img[nr].get(), x - ox, y - h - oy);
  return 0;
}

int TKonfetti::drawCien() {
  if (widoczny == 0 || !(alpha > 0.1f)) return 0;
  plat::setAlpha(0.2f);
  plat::setColor(0, 0, 0);
  plat::setScale(1, 1);
  float ox = 0, oy = 0;
  weddingOrigin(ox, oy);
  // The height is left out, so the shadow stays on the ground below the piece.
  if (nr >= 0 && nr < 2 && img[nr]) plat::drawImage(img[nr].get(), x - ox, y - oy);
  return 0;
}

int TKonfetti::destroyAll() {
  pieces().usunWszystkie();
  return 0;
}

int TKonfetti::updateAll() {
  pieces().walk([](TKonfetti& k) { k.update(); });
  return 0;
}

int TKonfetti::drawAll() {
  pieces().walk([](TKonfetti& k) { k.draw(); });
  plat::setColor(255, 255, 255);
  plat::setAlpha(1);
  plat::setScale(1, 1);
  plat::setRotation(0);
  return 0;
}
