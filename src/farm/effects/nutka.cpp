/*
 * Floats two kinds of fading pictures upward, each kind in a pool of its own. Notes, and marks
 * tied to the farm, store map positions and subtract the view origin only when drawn, so they keep
 * their place while the view scrolls. A note works from a copy of the origin that update()
 * refreshes, a mark reads the farm's directly. Opacity is also the lifetime: a particle ends when
 * it reaches zero.
 */
#include "farm/effects/nutka.h"

#include "foundation/gfx/lista_efektow.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "park/wesele.h"
#include "platform/draw2d.h"
#include "platform/image.h"
#include "platform/mathdeg.h"
#include "platform/random.h"

std::shared_ptr<plat::Image> TNutka::img;
float TNutka::czas = 0;
std::shared_ptr<plat::Image> TZzz::img;
std::list<std::shared_ptr<TNutka>> listaNutek;
std::list<std::shared_ptr<TZzz>> listaZzz;

namespace {

efekty::Pula<TNutka>& notes() {
  static efekty::Pula<TNutka> p(listaNutek);
  return p;
}

efekty::Pula<TZzz>& marks() {
  static efekty::Pula<TZzz> p(listaZzz);
  return p;
}

template <class Scene>
bool sameOrigin(const Scene* s, int ox, int oy, int osx, int osy) {
  return s && s->ox == ox && s->oy == oy && s->osx == osx && s->osy == osy;
}

}  // namespace

int TNutka::dodaj(int x, int y, int ox, int oy, int osx, int osy) {
  TNutka& n = notes().dodaj();
  n.x = static_cast<float>(x + plat::randInt(-10, 10));
  n.y = static_cast<float>(y + plat::randInt(-10, 10));
  n.s = 0.5f;
  n.a = 1;
  n.ox = ox;
  n.oy = oy;
  n.osx = osx;
  n.osy = osy;
  // The scene is recognised by comparing the given origin with those of the farm and the wedding.
  // If both match, the wedding wins because it is tested last; if neither does, the note follows
  // the farm.
  n.nrL = 0;
  if (sameOrigin(farma.get(), ox, oy, osx, osy)) n.nrL = 0;
  if (sameOrigin(wesele.get(), ox, oy, osx, osy)) n.nrL = 1;
  // With 270 straight up, this keeps a note within 50 degrees of vertical.
  n.kierunek = plat::randInt(220, 320);
  n.speed = static_cast<float>(plat::randFloat(1.5, 5.0));
  return 0;
}

int TNutka::update() {
  // If the followed scene no longer exists, the note keeps the last origin it copied.
  if (nrL == 0 && farma) {
    ox = farma->ox, oy = farma->oy, osx = farma->osx, osy = farma->osy;
  } else if (nrL == 1 && wesele) {
    ox = wesele->ox, oy = wesele->oy, osx = wesele->osx, osy = wesele->osy;
  }
  x += static_cast<float>(plat::cosDeg(kierunek)) * speed;
  y += static_cast<float>(plat::sinDeg(kierunek)) * speed;
  // From 1 this lasts about 200 updates at delta 1, while the scale grows from 0.5 to about 1.5.
  a -= 0.005f * delta;
  s += 0.005f * delta;
  if (a <= 0) destroy();
  return 0;
}

int TNutka::destroy() {
  notes().usun(this);
  return 0;
}

int TNutka::draw() {
  plat::setScale(s, s);
  plat::setAlpha(a);
  if (img)
    plat::drawImage(img.get(), x - static_cast<float>(ox * 128 + osx),
                    y - static_cast<float>(oy * 128 + osy));
  return 0;
}

int TNutka::destroyAll() {
  notes().usunWszystkie();
  return 0;
}

int TNutka::updateAll() {
  notes().walk([](TNutka& n) { n.update(); });
  return 0;
}

int TNutka::drawAll() {
  notes().walk([](TNutka& n) { n.draw(); });
  return 0;
}

int TZzz::dodaj(int x, int y, int doMapy) {
  TZzz& z = marks().dodaj();
  z.x = static_cast<float>(x);
  z.y = static_cast<float>(y);
  z.doMapy = doMapy;
  // The screen point becomes a farm map point, which draw() turns back with the origin of that
  // moment. With ox 2 and osx 10, x 100 is stored as 366; once osx is 30 it is drawn at 80.
  if (doMapy != 0 && farma) {
    z.x += static_cast<float>(farma->ox * 128 + farma->osx);
    z.y += static_cast<float>(farma->oy * 128 + farma->osy);
  }
  return 0;
}

int TZzz::update() {
  x += static_cast<float>(plat::cosDeg(kierunek)) * speed;
  y += static_cast<float>(plat::sinDeg(kierunek)) * speed;
  a -= 0.005f * delta;
  s += 0.02f * delta;
  if (a <= 0) destroy();
  return 0;
}

int TZzz::destroy() {
  marks().usun(this);
  return 0;
}

int TZzz::draw() {
  plat::setScale(s, s);
  plat::setAlpha(a);
  float px = x, py = y;
  if (doMapy != 0 && farma) {
    px -= static_cast<float>(farma->ox * 128 + farma->osx);
    py -= static_cast<float>(farma->oy * 128 + farma->osy);
  }
  if (img) plat::drawImage(img.get(), px, py);
  return 0;
}

int TZzz::destroyAll() {
  marks().usunWszystkie();
  return 0;
}

int TZzz::updateAll() {
  marks().walk([](TZzz& z) { z.update(); });
  return 0;
}

int TZzz::drawAll() {
  plat::setColor(255, 255, 255);
  marks().walk([](TZzz& z) { z.draw(); });
  return 0;
}
