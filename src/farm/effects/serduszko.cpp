/*
 * Moves two separate kinds of particle: pictures that drift around a pony and items that travel
 * along a curve. A heart stores only an offset and adds the pony's current screen point when
 * drawn, so it goes along with the pony; an item is drawn at the point its last update() worked
 * out. Both check their start time in update() and in draw(). Both let go of the object they share
 * in destroy(), because an ended particle may stay in the pool until it is reused.
 */
#include "farm/effects/serduszko.h"

#include "foundation/gfx/lista_efektow.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/sparks.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/image.h"
#include "platform/mathdeg.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "shell/zachcianka.h"

std::list<std::shared_ptr<TSerduszko>> listaSerduszek;
std::list<std::shared_ptr<TZebrany>> listaZebranych;

namespace {

efekty::Pula<TSerduszko>& hearts() {
  static efekty::Pula<TSerduszko> p(listaSerduszek);
  return p;
}

efekty::Pula<TZebrany>& flights() {
  static efekty::Pula<TZebrany> p(listaZebranych);
  return p;
}

bool serduszkoWaiting(float until) { return static_cast<float>(plat::millis()) <= until; }

}  // namespace

int TSerduszko::dodaj(const std::shared_ptr<TKucyk>& pony, int delay, int image) {
  TSerduszko& h = hearts().dodaj();
  h.kierunek = plat::randInt(1, 360);
  h.x = static_cast<float>(plat::randInt(-10, 10));
  h.y = static_cast<float>(plat::randInt(-10, 10));
  h.speed = static_cast<float>(plat::randFloat(0.5, 1));
  h.kuc = pony;
  h.opoznienie = static_cast<float>(plat::millis() + delay);
  h.typ = image;
  h.tendencja = plat::randInt(1, 2) == 1 ? -2 : 2;
  return 0;
}

int TSerduszko::wyemituj(const std::shared_ptr<TKucyk>& pony) {
  // The index runs from 0 to 20 inclusive, so the last heart starts 500 ms after the first.
  for (int i = 0; i <= 20; ++i) dodaj(pony, 25 * i, 10);
  return 0;
}

int TSerduszko::wyemituj2(const std::shared_ptr<TKucyk>& pony) {
  for (int i = 0; i <= 20; ++i) dodaj(pony, 500 + 25 * i, 21);
  return 0;
}

int TSerduszko::update() {
  if (serduszkoWaiting(opoznienie)) return 0;
  x += static_cast<float>(plat::cosDeg(kierunek)) * speed * delta;
  y += static_cast<float>(plat::sinDeg(kierunek)) * speed * delta;
  // Opacity is the lifetime: about 100 updates at delta 1, in which the heading turns some 200
  // degrees to one side.
  a -= 0.01f * delta;
  kierunek += tendencja;
  if (a <= 0) destroy();
  return 0;
}

int TSerduszko::destroy() {
  // The pony is released here, since a spare particle would otherwise keep it alive until the next
  // reuse.
  kuc.reset();
  hearts().usun(this);
  return 0;
}

int TSerduszko::draw() {
  if (serduszkoWaiting(opoznienie) || !kuc) return 0;
  plat::setAlpha(a);
  plat::setScale(s, s);
  // The index is checked before the lookup. The conditional yields a shared_ptr by value, and
  // binding it to a const reference keeps it alive to the end of draw().
  const auto& img = typ >= 0 && typ < static_cast<int>(TZachcianka::images.size())
                        ? TZachcianka::images[static_cast<std::size_t>(typ)]
                        : nullptr;
  if (img)
    plat::drawImage(img.get(), static_cast<float>(kuc->screenx) + x,
                    static_cast<float>(kuc->screeny) + y);
  return 0;
}

int TSerduszko::destroyAll() {
  hearts().usunWszystkie();
  return 0;
}

int TSerduszko::updateAll() {
  hearts().walk([](TSerduszko& h) { h.update(); });
  return 0;
}

int TSerduszko::drawAll() {
  hearts().walk([](TSerduszko& h) { h.draw(); });
  return 0;
}

int TZebrany::start(int ax, int ay, int bx, int by, int mx, int my, float step,
                    const std::shared_ptr<plat::Image>& image, int minxr, int maxxr, int minyr,
                    int maxyr, float, int delay) {
  TZebrany& f = flights().dodaj();
  f.ax = f.x = static_cast<float>(ax);
  f.ay = f.y = static_cast<float>(ay);
  f.bx = static_cast<float>(bx);
  f.by = static_cast<float>(by);
  f.mx = static_cast<float>(mx);
  f.my = static_cast<float>(my);
  f.dt = step;
  f.img = image;
  f.minxr = minxr;
  f.maxxr = maxxr;
  f.minyr = minyr;
  f.maxyr = maxyr;
  f.opozn = plat::millis() + delay;
  return 0;
}

int TZebrany::update() {
  if (plat::millis() <= opozn) return 0;
  // Quadratic Bezier curve, the expanded form of (1-t)^2*a + 2t(1-t)*m + t^2*b. With a 0, m 100
  // and b 40, t 0.5 gives 0 + 100 + 0.25 * -160 = 60.
  px = ax + 2 * t * (mx - ax) + t * t * (bx - 2 * mx + ax);
  py = ay + 2 * t * (my - ay) + t * t * (by - 2 * my + ay);
  rot = static_cast<int>(static_cast<float>(rot) + 5 * delta);
  if (t > 1) {
    t = 1;
    destroy();
    return 0;
  }
  t += 0.01f * delta;
  // Held just above 1, so the next update takes the ending branch and a large delta cannot throw
  // the position far past the end: 0.99 with delta 5 would be 1.04.
  if (t > 1) t = 1.001f;
  return 0;
}

int TZebrany::destroy() {
  img.reset();
  flights().usun(this);
  return 0;
}

int TZebrany::draw() {
  if (plat::millis() <= opozn) return 0;
  plat::setRotation(static_cast<float>(rot));
  plat::setColor(255, 255, 255);
  plat::setBlend(plat::kBlendAlpha);
  plat::setAlpha(1);
  plat::setScale(1, 1);
  if (img) plat::drawImage(img.get(), px, py);
  // One spark is made per draw, so their number follows the frames drawn and not the item's
  // progress.
  auto spark = TSpark::Create(sparkImages[static_cast<std::size_t>(plat::randInt(0, 2))],
                              static_cast<int>(px + static_cast<float>(plat::randInt(-25, 25))),
                              static_cast<int>(py + static_cast<float>(plat::randInt(-10, 10))),
                              0.75f, plat::randInt(20, 120), 100, plat::randInt(50, 100),
                              plat::randInt(50, 100), 1, 1);
  if (spark)
    spark->setVelocity(static_cast<float>(plat::randFloat(-0.1, 0.1)),
                       static_cast<float>(plat::randFloat(0.1, 1)));
  return 0;
}

int TZebrany::updateAll() {
  flights().walk([](TZebrany& f) { f.update(); });
  return 0;
}

int TZebrany::drawAll() {
  flights().walk([](TZebrany& f) { f.draw(); });
  plat::setRotation(0);
  return 0;
}

int TZebrany::destroyAll() {
  // Each item goes through destroy() so that its picture is released too; the pool puts off the
  // removal until the walk ends.
  flights().walk([](TZebrany& f) { f.destroy(); });
  return 0;
}
