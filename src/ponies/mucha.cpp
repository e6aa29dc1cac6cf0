/*
 * Runs the flies that circle a pony. A new fly is put on the pony's own list, drifts across the
 * pony while it turns, and on running out of time adds its successor and removes itself. The list
 * holds the flies and each fly refers back weakly, so neither keeps the other alive in a ring.
 * Updating sets the point and opacity that drawing then uses.
 */
#include "ponies/mucha.h"

#include <algorithm>
#include <vector>

#include "foundation/gfx/deltatime.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/image.h"
#include "platform/mathdeg.h"
#include "platform/random.h"
#include "ponies/kucyk.h"

std::shared_ptr<plat::Image> TMucha::img;

int TMucha::setup() {
  img = plat::loadImage("gfx/mucha.png", plat::kDefaultFlags);
  // The handle is the picture's middle, so a fly is drawn centred on its point.
  if (img) img->setHandle(float(img->width() / 2), float(img->height() / 2));
  return 0;
}

int TMucha::dodaj(const std::shared_ptr<TKucyk>& kucyk) {
  if (!kucyk) return 0;
  auto f = std::make_shared<TMucha>();
  f->kuc = kucyk;
  f->k = float(plat::randInt(1, 360));
  f->x = float(plat::cosDeg(f->k)) * 40;
  f->y = float(plat::sinDeg(f->k)) * 40;
  // Turning by 180 points the fly back at the pony, give or take 20 degrees. A start angle of 90
  // puts it at (0, 40), and a heading near 270 takes it toward (0, 0).
  f->k = f->k + 180 + float(plat::randInt(-20, 20));
  f->sp = float(plat::randFloat(1.5, 2.5));
  f->adk = float(plat::randInt(-1, 1));
  // A fly lives 800 to 1100 milliseconds.
  f->life = float(plat::millis() + 800 + plat::randInt(0, 300));
  kucyk->listaMuch.push_back(std::move(f));
  return 0;
}

int TMucha::update() {
  const auto pony = kuc.lock();
  if (!pony) return 0;
  odx += float(plat::cosDeg(k)) * sp;
  ody += float(plat::sinDeg(k)) * sp;
  xr = float(pony->screenx) + x + odx;
  yr = float(pony->screeny) + y + ody;
  b = 0.8f;
  bool gone = false;
  if (float(plat::millis()) > life) {
    // The successor joins the end of the list, so updateAll reaches it in the same pass.
    dodaj(pony);
    destroy();
    gone = true;
  }
  k += adk * 2 * delta;
  // Above 25 the fly leaves with no successor. One that was just replaced is already off the list,
  // and its successor makes this test in its own update.
  if (!gone && pony->Cechy[5] > 25) destroy();
  return 0;
}

int TMucha::draw() {
  if (!img) return 0;
  plat::setColor(255, 255, 255);
  plat::setBlend(plat::kBlendAlpha);
  plat::setScale(1, 1);
  plat::setAlpha(b);
  plat::drawImage(img, xr, yr, 0);
  return 0;
}

int TMucha::destroy() {
  const auto pony = kuc.lock();
  if (!pony) return 0;
  auto& list = pony->listaMuch;
  const auto it =
      std::find_if(list.begin(), list.end(), [this](const auto& f) { return f.get() == this; });
  // This may drop the list's last hold on the fly; update goes on using its members afterwards,
  // which the copy in updateAll allows.
  if (it != list.end()) list.erase(it);
  return 0;
}

int TMucha::updateAll(std::list<std::shared_ptr<TMucha>>& flies) {
  // Only the fly being updated can leave the list, and replacements go to its end, so the
  // walk goes on from the element before the current one.
  auto it = flies.begin();
  while (it != flies.end()) {
    const auto f = *it;
    const bool first = it == flies.begin();
    // The element before the current one is remembered because erasing the current one would
    // invalidate its iterator. With A, B, C and B replaced by D, the list becomes A, C, D and the
    // walk goes on from A to C. If B stays, the step below skips it.
    const auto before = first ? flies.end() : std::prev(it);
    if (f) f->update();
    auto next = first ? flies.begin() : std::next(before);
    if (next != flies.end() && *next == f) ++next;
    it = next;
  }
  return 0;
}

int TMucha::drawAll(const std::list<std::shared_ptr<TMucha>>& flies) {
  for (const auto& f : flies)
    if (f) f->draw();
  return 0;
}

