/*
 * Makes puffs of a hundred smoke particles that drift, grow and fade within about a second of real
 * time. dodaj takes them from a pool over listaDymkow; updateAll steps them through krok, which
 * gives an ended one back by destroy, and drawAll paints those already visible. Positions are map
 * pixels, so efekty::originOf supplies the view origin of the screen named in gdzie.
 */
#include "farm/effects/dym.h"

#include <array>

#include "foundation/gfx/lista_efektow.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "park/wesele.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/image.h"
#include "platform/mathdeg.h"
#include "platform/random.h"

std::shared_ptr<plat::Image> TDym::img;
std::list<std::shared_ptr<TDym>> listaDymkow;

namespace {

// The pool is built at its first use and bound to listaDymkow; adding, ending and walking
// particles go through it.
efekty::Pula<TDym>& pula() {
  static efekty::Pula<TDym> p(listaDymkow);
  return p;
}

// Headings are whole degrees from 0 to 180: their sines and cosines once.
struct Kierunki {
  std::array<double, 181> cos{}, sin{};
  Kierunki() {
    for (int d = 0; d <= 180; ++d) {
      cos[std::size_t(d)] = plat::cosDeg(d);
      sin[std::size_t(d)] = plat::sinDeg(d);
    }
  }
};

void heading(int deg, double& c, double& s) {
  // Filled once, at the first call; a heading outside the table is computed directly.
  static const Kierunki k;
  if (deg >= 0 && deg <= 180) {
    c = k.cos[std::size_t(deg)];
    s = k.sin[std::size_t(deg)];
  } else {
    c = plat::cosDeg(deg);
    s = plat::sinDeg(deg);
  }
}

}  // namespace

namespace efekty {

// On false x and y are left untouched, so a caller must not draw with them.
bool originOf(const std::string& place, int& x, int& y) {
  if (place == "FARMA" && farma) {
    x = farma->ox * 128 + farma->osx;
    y = farma->oy * 128 + farma->osy;
    return true;
  }
  if (place == "WESELE" && wesele) {
    x = wesele->ox * 128 + wesele->osx;
    y = wesele->oy * 128 + wesele->osy;
    return true;
  }
  return false;
}

}  // namespace efekty

int TDym::setup() {
  // Puffs, sparks, drops and grains draw it from a third of its size up.
  img = plat::loadImage("gfx/particle/4.png", plat::kFiltered | plat::kMipmapped);
  if (img) img->midHandle();
  return 0;
}

int TDym::dodaj(float x, float y, const std::string& gdzie) {
  const float now = static_cast<float>(plat::millis());
  for (int i = 1; i <= 100; ++i) {
    TDym& d = pula().dodaj();
    d.kierunek = plat::randInt(0, 180);
    d.speed = static_cast<float>(plat::randFloat(0.005, 0.3));
    d.lifeTime = now + 1000;
    d.x = x;
    d.y = y + static_cast<float>(plat::randInt(1, 5));
    d.gdzie = gdzie;
    // The starts are spread while the end is shared: particle 100 appears 100 to 500 ms after the
    // call and so lives 500 to 900 ms.
    d.opoznienie = now + static_cast<float>(i * plat::randInt(1, 5));
  }
  return 0;
}

int TDym::update() { return krok(static_cast<float>(plat::millis())); }

int TDym::krok(float now) {
  if (now <= opoznienie) return 0;
  widoczny = 1;
  a -= 0.01f * delta;
  s += 0.01f * delta;
  double c = 0, sn = 0;
  heading(kierunek, c, sn);
  x += static_cast<float>(c) * speed * delta;
  y += static_cast<float>(sn) * speed * delta;
  // Stays the last step, since the particle goes back to the pool here.
  if (now > lifeTime) destroy();
  return 0;
}

int TDym::destroy() {
  pula().usun(this);
  return 0;
}

int TDym::draw() {
  if (widoczny != 1) return 0;
  const int grey = plat::randInt(150, 255);
  plat::setColor(grey, grey, grey);
  plat::setAlpha(a);
  plat::setScale(s, s);
  int ox = 0, oy = 0;
  if (!efekty::originOf(gdzie, ox, oy)) return 0;
  // No picture loaded: nothing to show.
  if (img) plat::drawImage(img.get(), x - static_cast<float>(ox), y - static_cast<float>(oy));
  return 0;
}

int TDym::destroyAll() {
  pula().usunWszystkie();
  return 0;
}

int TDym::updateAll() {
  // One clock reading serves the whole pass, so the particles are judged at the same moment.
  const float now = static_cast<float>(plat::millis());
  pula().walk([now](TDym& d) { d.krok(now); });
  return 0;
}

int TDym::drawAll() {
  pula().walk([](TDym& d) { d.draw(); });
  return 0;
}
