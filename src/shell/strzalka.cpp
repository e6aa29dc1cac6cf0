/*
 * Keeps a list of arrows that swing to and fro along the direction they point in while they fade
 * in or out. drawAll steps and draws each one: update moves the swing aktOd and the opacity fade,
 * and draw turns them into a screen position. usun and oczysc only start the fade; nothing here
 * takes an arrow off the list.
 */
#include "shell/strzalka.h"

#include <cmath>

#include "foundation/gfx/deltatime.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/image.h"
#include "world/world_time.h"

std::list<std::shared_ptr<TStrzalka>> listaStrzalek;
std::shared_ptr<plat::Image> TStrzalka::img;

namespace {

constexpr double kDeg = 3.14159265358979323846 / 180.0;

// Shifts the base point by aktOd along kat, given in degrees: x 100, kat 0 and aktOd 15 give px
// 115 with y unchanged.
void strzalkaPoint(const TStrzalka& s, int& px, int& py) {
  px = static_cast<int>(s.x + std::cos(s.kat * kDeg) * s.aktOd);
  py = static_cast<int>(s.y + std::sin(s.kat * kDeg) * s.aktOd);
}

}  // namespace

int TStrzalka::setup() {
  img = plat::loadImage("gfx/tutorial/strzalka.png");
  if (img) img->setHandle(21, 42);
  return 0;
}

std::shared_ptr<TStrzalka> TStrzalka::dodaj(int x, int y, int kat) {
  auto s = std::make_shared<TStrzalka>();
  s->x = x;
  s->y = y;
  // pomKat keeps the requested angle, because update overwrites kat while the point is off screen.
  s->kat = s->pomKat = kat;
  s->kier = 1;
  s->czas = -1;
  listaStrzalek.push_back(s);
  return s;
}

int TStrzalka::update() {
  int px = 0, py = 0;
  strzalkaPoint(*this, px, py);
  if (px > 0 && px < 800 && py > 0 && py < 560)
    kat = pomKat;
  else
    kat = static_cast<int>(std::atan2(py - 300.0, px - 400.0) / kDeg);
  // Half a pixel per unit of delta, so one way of the swing, 0 to 15, takes 30 units.
  aktOd += kier * 0.5f * delta;
  if (kier == 1) {
    if (aktOd > 15) {
      kier = -1;
      aktOd = 15;
    }
  } else if (aktOd < 0) {
    kier = 1;
    aktOd = 0;
  }
  if (czas >= 0) {
    if (plat::millis() > czas) {
      fade -= 0.05f * delta;
      if (fade < 0) fade = 0;
    }
  } else if (fade < 1) {
    fade += 0.05f * delta;
    if (fade > 1) fade = 1;
  }
  return 0;
}

int TStrzalka::draw() {
  plat::setBlend(plat::kBlendAlpha);
  plat::setAlpha(fade);
  plat::setScale(1, 1);
  plat::setRotation(static_cast<float>(pomKat));
  plat::setColor(255, 255, 255);
  int px = 0, py = 0;
  strzalkaPoint(*this, px, py);
  if (!(px > 0 && px < 790 && py > 0 && py < 600)) {
    const double a = std::atan2(py - 300.0, px - 400.0);
    plat::setRotation(static_cast<float>(a / kDeg));
    // An off-screen target is shown 200 pixels from the centre in its direction: a point at (1000,
    // 300) puts the arrow at x 600 plus aktOd.
    px = static_cast<int>(400 + 200 * std::cos(a) + aktOd * std::cos(a));
    py = static_cast<int>(300 + 200 * std::sin(a) + aktOd * std::sin(a));
  }
  if (img) plat::drawImage(img, static_cast<float>(px), static_cast<float>(py), 0);
  return 0;
}

int TStrzalka::setTime(int ms) {
  czas = plat::millis() + ms;
  return 0;
}

int TStrzalka::doFarmy() {
  doCzego = 1;
  return 0;
}

int TStrzalka::doParku() {
  doCzego = 2;
  return 0;
}

int TStrzalka::doKucyka(const std::shared_ptr<TKucyk>& pony) {
  doCzego = 3;
  kuc = pony;
  return 0;
}

int TStrzalka::usun() {
  // A deadline already past makes the next update start the fade.
  czas = plat::millis() - 1;
  return 0;
}

// drawAll also updates, so calling both in one frame moves the arrows twice.
int TStrzalka::updateAll() {
  for (const auto& s : listaStrzalek)
    if (s) s->update();
  return 0;
}

int TStrzalka::drawAll() {
  // A copy: a caller may replace the list while its arrows are stepped.
  const auto arrows = listaStrzalek;
  for (const auto& s : arrows)
    if (s) {
      s->update();
      s->draw();
    }
  plat::setRotation(0);
  return 0;
}

int TStrzalka::oczysc() {
  for (const auto& s : listaStrzalek)
    if (s) s->usun();
  return 0;
}

int TStrzalka::przesun(int kind, int dx, int dy) {
  if (!WorldTime || WorldTime->warunek != 4) return 0;
  for (const auto& s : listaStrzalek)
    if (s && s->doCzego == kind) {
      s->x -= dx;
      s->y -= dy;
    }
  return 0;
}
