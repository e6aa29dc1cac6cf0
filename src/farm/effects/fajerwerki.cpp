#include "farm/effects/fajerwerki.h"

#include "foundation/gfx/lista_efektow.h"
#include "farm/swiatelko.h"
#include "foundation/gfx/deltatime.h"
#include "platform/draw2d.h"
#include "platform/mathdeg.h"
#include "platform/random.h"

std::list<std::shared_ptr<TFireWork>> listaFirekow;

namespace {

efekty::Pula<TFireWork>& fajerwerkiPula() {
  static efekty::Pula<TFireWork> p(listaFirekow);
  return p;
}

}  // namespace

int TFireWork::wygeneruj(int x, int y, int glebokosc, const std::string& gdzie) {
  const int n = plat::randInt(8, 12);
  const int step = 360 / n;
  for (int i = 1; i <= n; ++i) {
    TFireWork& f = fajerwerkiPula().dodaj();
    f.kolor = plat::randInt(1, 6);
    f.x = static_cast<float>(x);
    f.y = static_cast<float>(y);
    f.gdzie = gdzie;
    f.glebokosc = glebokosc;
    f.kierunek = i * step;
    f.tendencja = (f.kierunek > 0 && f.kierunek < 90) || (f.kierunek >= 270 && f.kierunek <= 360)
                      ? 1.0f
                      : -1.0f;
  }
  return 0;
}

int TFireWork::update() {
  x += static_cast<float>(plat::cosDeg(kierunek)) * speed * delta;
  y += static_cast<float>(plat::sinDeg(kierunek)) * speed * delta;
  speed -= 0.03f * delta;
  kierunek = static_cast<int>(static_cast<float>(kierunek) + tendencja * delta);
  if (!(speed >= 3)) {
    destroy();
    return 0;
  }
  // The trail is laid once per update of a particle that flies on, where a drawing after
  // the update would lay it: a burst frozen under a window adds nothing.
  for (int i = 0; i < 7; ++i)
    TSwiatelko::dodaj(static_cast<int>(x), static_cast<int>(y), kolor, gdzie);
  return 0;
}

int TFireWork::destroy() {
  glebokosc -= 1;
  if (glebokosc > 0) wygeneruj(static_cast<int>(x), static_cast<int>(y), glebokosc, gdzie);
  fajerwerkiPula().usun(this);
  return 0;
}

// The particle itself shows nothing: its sparks are the picture.
int TFireWork::draw() { return 0; }

int TFireWork::destroyAll() {
  fajerwerkiPula().usunWszystkie();
  return 0;
}

int TFireWork::updateAll() {
  TSwiatelko::updateAll();
  fajerwerkiPula().walk([](TFireWork& f) { f.update(); });
  return 0;
}

int TFireWork::drawAll() {
  TSwiatelko::drawAll();
  fajerwerkiPula().walk([](TFireWork& f) { f.draw(); });
  plat::setColor(255, 255, 255);
  plat::setAlpha(1);
  return 0;
}
