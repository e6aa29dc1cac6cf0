/*
 * Animates and draws two families of short-lived texts, each kept in a global list. The dodajTekst
 * functions append a text, and a text takes itself off the list when its travel or its fade is
 * over. TLecacyTekst has separate update and draw passes, whereas TTekscior::drawAll does both, so
 * its texts advance once for each drawing pass. Steps are multiplied by delta, which ties the
 * speed to elapsed time and not to the number of frames.
 */
#include "foundation/text/floating_text.h"

#include <vector>

#include "foundation/gfx/deltatime.h"
#include "foundation/places/places.h"
#include "foundation/text/fonts.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/image.h"

std::list<std::shared_ptr<TLecacyTekst>> listaLTekstow;
std::list<std::shared_ptr<TTekscior>> listaTeksciorow;

namespace {

// Texts remove themselves while the list is walked: walk a copy, so that every text
// present at the start is visited once and stays alive until its visit is over.
template <class T, class F>
void walk(const std::list<std::shared_ptr<T>>& list, F visit) {
  const std::vector<std::shared_ptr<T>> snapshot(list.begin(), list.end());
  for (const auto& item : snapshot) visit(*item);
}

template <class T>
void removeFrom(std::list<std::shared_ptr<T>>& list, const T* item) {
  list.remove_if([item](const std::shared_ptr<T>& p) { return p.get() == item; });
}

// Moves v toward target by step, landing on the target instead of passing it.
void approach(float& v, float target, float step) {
  if (v < target) {
    // Clamping here also keeps an overshoot out of the second branch: 0.98 plus 0.05 becomes 1.03,
    // then exactly 1.
    v += step;
    if (v > target) v = target;
  }
  if (v > target) {
    v -= step;
    if (v < target) v = target;
  }
}

}  // namespace

int TLecacyTekst::dodajTekst(const std::string& text, int x, int y, int alpha, int scale, int r,
                             int g, int b, int travel, const std::shared_ptr<plat::ImageFont>& font,
                             const std::shared_ptr<plat::Image>& image, int mode) {
  auto t = std::make_shared<TLecacyTekst>();
  t->xz = x;
  t->yz = y;
  t->x = static_cast<float>(x);
  t->y = static_cast<float>(y);
  t->b = static_cast<float>(alpha);
  t->s = static_cast<float>(scale);
  t->rgbR = r;
  t->rgbG = g;
  t->rgbB = b;
  t->wysc = mode;
  t->img = image;
  t->fontt = font ? font : fontTytul;
  // The sign of travel picks the direction: y 100 with travel -40 rises to 60. A travel of 0
  // counts as sinking and ends with the first step.
  t->docy = y + travel;
  t->ad = travel < 0 ? -1 : 1;
  t->t = text;
  listaLTekstow.push_back(t);
  return 0;
}

int TLecacyTekst::update() {
  // Holds a reference of its own, since destroy drops the one in the list while this method is
  // still running.
  const auto keep = weak_from_this().lock();
  y += static_cast<float>(ad) * 1.0f * delta;
  b -= 0.02f * delta;
  s += 0.04f * delta;
  const float end = static_cast<float>(docy);
  // Only the position ends the text, not its alpha. With a delta of 1, a rise from 100 to 60 ends
  // at the 41st update, when y is 59; an alpha that began at 1 is then about 0.18.
  if ((ad == -1 && y < end) || (ad == 1 && y > end)) destroy();
  return 0;
}

int TLecacyTekst::destroy() {
  removeFrom(listaLTekstow, this);
  return 0;
}

int TLecacyTekst::draw() {
  // Mode 1 lies on the race track's view, mode 2 on the screen, any other on the farm's.
  int vx = 0, vy = 0;
  if (wysc == 1)
    places::origin("WYSCIG", vx, vy);
  else if (wysc != 2)
    places::origin("FARMA", vx, vy);
  // Subtracting the view's origin turns map pixels into screen pixels; in mode 2 the origin stays
  // 0.
  const float ox = static_cast<float>(vx), oy = static_cast<float>(vy);
  plat::setAlpha(b);
  plat::setScale(s, s);
  plat::setColor(rgbR, rgbG, rgbB);
  plat::setImageFont(fontt);
  if (img) {
    plat::drawImage(img, x - ox, y - oy, 0);
  } else {
    const float w = static_cast<float>(plat::textWidth(t));
    // The width is multiplied by the scale, so the growing text stays centred on x; y remains its
    // top edge.
    plat::drawText(t, x - ox - w * s / 2.0f, y - oy);
  }
  plat::setAlpha(1);
  plat::setScale(1, 1);
  plat::setColor(255, 255, 255);
  return 0;
}

int TLecacyTekst::updateAll() {
  walk(listaLTekstow, [](TLecacyTekst& t) { t.update(); });
  return 0;
}

int TLecacyTekst::drawAll() {
  walk(listaLTekstow, [](TLecacyTekst& t) { t.draw(); });
  return 0;
}

int TTekscior::destroy() {
  removeFrom(listaTeksciorow, this);
  return 0;
}

int TTekscior::update() {
  // The list may hold the last reference; the rest of the update still runs on this text.
  const auto keep = weak_from_this().lock();
  // The exact comparison works because approach lands on the target itself. It is tested before
  // the step, so a text that has just reached 0 stays listed until its next update.
  if (a == 0.0f) destroy();
  approach(a, da, 0.005f * delta);
  approach(s, ds, 0.01f * delta);
  return 0;
}

int TTekscior::draw() {
  plat::setAlpha(a);
  plat::setScale(s, s);
  plat::setImageFont(fontex);
  plat::setColor(r, g, b);
  const int w = plat::textWidth(txt);
  const int h = plat::textHeight(txt);
  plat::drawText(txt, x - static_cast<float>(w / 2) * s, y - static_cast<float>(h / 2) * s);
  return 0;
}

int TTekscior::destroyAll() {
  listaTeksciorow.clear();
  return 0;
}

int TTekscior::dodajTekst(const std::string& text, int x, int y, int r, int g, int b,
                          const std::shared_ptr<plat::ImageFont>& font) {
  auto t = std::make_shared<TTekscior>();
  t->x = static_cast<float>(x);
  t->y = static_cast<float>(y);
  t->a = 1.0f;
  t->s = 1.0f;
  // At a delta of 1 the fade from 1 to 0 takes about 200 updates, in which the scale grows by
  // about 2; the text is gone near scale 3, well before 6.
  t->da = 0.0f;
  t->ds = 6.0f;
  t->r = r;
  t->g = g;
  t->b = b;
  t->txt = text;
  t->fontex = font;
  listaTeksciorow.push_back(t);
  return 0;
}

int TTekscior::drawAll() {
  walk(listaTeksciorow, [](TTekscior& t) {
    t.update();
    t.draw();
  });
  return 0;
}
