/*
 * Flies rockets from launch to burst and draws them between the two layers of their launchers.
 * updateAll() copies the view origin of the place, steps the smoke and then the rockets; a rocket
 * reaching its line hands over to TFireWork. Launchers are drawn against the copied origin, so
 * updateAll() has to run for the same place before drawAll(), while a rocket asks
 * efekty::originOf() when it is drawn. The firework particles are not stepped or drawn here and
 * need TFireWork's own calls.
 */
#include "farm/effects/rakieta.h"

#include "farm/effects/dym.h"
#include "farm/effects/fajerwerki.h"
#include "foundation/gfx/lista_efektow.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/sound/global_snd.h"
#include "park/wesele.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/image.h"
#include "platform/mathdeg.h"
#include "platform/random.h"

std::shared_ptr<plat::Image> TWyrzutnia::img1;
std::shared_ptr<plat::Image> TWyrzutnia::img2;
std::shared_ptr<plat::Image> TRakieta::img;
std::list<std::shared_ptr<TWyrzutnia>> TRakieta::listaWyrzutni;
int TRakieta::ox = 0;
int TRakieta::oy = 0;
int TRakieta::osx = 0;
int TRakieta::osy = 0;
std::list<std::shared_ptr<TRakieta>> listaRakiet;

namespace {

constexpr int kLaunchSound = 24, kBurstSound = 23;

efekty::Pula<TRakieta>& rakietaPula() {
  static efekty::Pula<TRakieta> p(listaRakiet);
  return p;
}

// The bound is inclusive: a rocket added at clock 10000 with a delay of 500 first moves in an
// update at 10501 or later.
bool rakietaWaiting(float opoznienie) { return static_cast<float>(plat::millis()) <= opoznienie; }

void whiteUnscaled() {
  plat::setScale(1, 1);
  plat::setAlpha(1);
  plat::setColor(255, 255, 255);
}

// The farm's launchers belong to the farm object, so asking for them without a farm gives null, as
// does any place other than these two.
const std::list<std::shared_ptr<TWyrzutnia>>* launchersOf(const std::string& place) {
  if (place == "WESELE") return &TRakieta::listaWyrzutni;
  if (place == "FARMA" && farma) return &farma->wyrzutnie;
  return nullptr;
}

void drawLaunchers(const std::string& place, const std::shared_ptr<plat::Image>& image) {
  whiteUnscaled();
  const auto* list = launchersOf(place);
  if (!list || !image) return;
  const int vx = TRakieta::ox * 128 + TRakieta::osx, vy = TRakieta::oy * 128 + TRakieta::osy;
  for (const auto& w : *list)
    if (w && w->gdzie == place)
      plat::drawImage(image.get(), static_cast<float>(w->x - vx), static_cast<float>(w->y - vy));
}

}  // namespace

int TRakieta::setup() {
  img = plat::loadImage("gfx/elements/slub/bullet.png", plat::kDefaultFlags);
  if (img) img->midHandle();
  return 0;
}

int TRakieta::dodaj(int x, int y, float delay, const std::string& place) {
  TRakieta& r = rakietaPula().dodaj();
  r.x = static_cast<float>(x);
  r.y = static_cast<float>(y);
  r.gdzie = place;
  r.yd = static_cast<float>(y) - 250;
  r.opoznienie = static_cast<float>(plat::millis()) + delay;
  r.adK = plat::randInt(1, 2) == 1 ? -0.3f : 0.3f;
  // The sound comes at once, not when the delay is over.
  if (globalSnd) globalSnd->play(kLaunchSound);
  return 0;
}

int TRakieta::update() {
  if (rakietaWaiting(opoznienie)) return 0;
  x += static_cast<float>(plat::cosDeg(kierunek)) * ac * delta;
  y += static_cast<float>(plat::sinDeg(kierunek)) * ac * delta;
  // Speed is raised after the move, so the first step covers nothing. Straight up at delta 1, the
  // 250 pixels would take 101 updates (0.025 * 101 * 100 = 252.5); the curve makes it somewhat
  // longer.
  ac += 0.05f * delta;
  kierunek += adK * delta;
  // The smoke is laid once per update, so a rocket under a window that only draws adds none.
  TDym::dodaj(x, y - h, gdzie);
  if (y <= yd) destroy();
  return 0;
}

int TRakieta::destroy() {
  if (globalSnd) globalSnd->play(kBurstSound);
  // A depth of 1 gives a single burst: TFireWork::destroy() lowers it to 0 and starts no further
  // one.
  TFireWork::wygeneruj(static_cast<int>(x), static_cast<int>(y), 1, gdzie);
  rakietaPula().usun(this);
  return 0;
}

int TRakieta::draw() {
  if (rakietaWaiting(opoznienie)) return 0;
  plat::setScale(1, 1);
  plat::setAlpha(1);
  plat::setRotation(kierunek + 90);
  int vx = 0, vy = 0;
  const bool screen = gdzie == "NIGDZIE";
  // The screen test comes first because originOf() returns false for a place in screen pixels; the
  // zero origin then applies.
  if ((screen || efekty::originOf(gdzie, vx, vy)) && img)
    plat::drawImage(img.get(), x - static_cast<float>(vx), y - h - static_cast<float>(vy));
  plat::setRotation(0);
  return 0;
}

int TRakieta::drawAllWyrzutnie1(const std::string& place) {
  drawLaunchers(place, TWyrzutnia::img1);
  return 0;
}

int TRakieta::drawAllWyrzutnie2(const std::string& place) {
  drawLaunchers(place, TWyrzutnia::img2);
  return 0;
}

int TRakieta::drawAll(const std::string& place) {
  drawAllWyrzutnie1(place);
  TDym::drawAll();
  rakietaPula().walk([](TRakieta& r) { r.draw(); });
  drawAllWyrzutnie2(place);
  whiteUnscaled();
  return 0;
}

int TRakieta::destroyAll() {
  rakietaPula().usunWszystkie();
  return 0;
}

int TRakieta::updateAll(const std::string& place) {
  if (place == "WESELE" && wesele) {
    ox = wesele->ox;
    osx = wesele->osx;
    oy = wesele->oy;
    osy = wesele->osy;
  }
  if (place == "FARMA" && farma) {
    ox = farma->ox;
    osx = farma->osx;
    oy = farma->oy;
    osy = farma->osy;
  }
  // Smoke goes first, so puffs laid by the rockets in this update take their first step in the
  // next one.
  TDym::updateAll();
  rakietaPula().walk([](TRakieta& r) { r.update(); });
  return 0;
}
