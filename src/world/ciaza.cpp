/*
 * Tests ponies for a due birth and draws the pregnancy indicator with its sliding stage track. The
 * two free functions work on pony records alone, while the TCiaza object keeps the pictures and
 * the hover state. Once setup has loaded the pictures, each draw first runs update, then paints
 * the icon and, as far as it has faded in, the panel.
 */
#include "world/ciaza.h"

#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/text/fonts.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/image.h"
#include "ponies/kucyk.h"

std::shared_ptr<TCiaza> ciaza;

namespace {

// The icon rests centred here; the hover rectangle starts here.
constexpr int kIconX = 700;
constexpr int kIconY = 40;
// The stage track on the panel: first marker 35 px from its left, 25 px a stage, y 135.
constexpr int kTrackLeft = 35;
constexpr int kTrackStep = 25;
constexpr int kTrackY = 135;

}  // namespace

bool isDue(const TKucyk& pony, int hour) {
  return pony.obcy == 0 && pony.ciaza >= 9 && hour >= pony.godzinaCiazy;
}

std::shared_ptr<TKucyk> firstDue(int hour) {
  // List order decides between several due ponies; the others are found by later calls, once the
  // first no longer passes isDue.
  for (const auto& k : listaKucykow)
    if (k && isDue(*k, hour)) return k;
  return nullptr;
}

int TCiaza::setup() {
  panel = plat::loadImage("gfx/gui/ciaza/ciaza.png");
  kuc = plat::loadImage("gfx/gui/ciaza/ciaza-kuc.png");
  if (kuc) kuc->midHandle();
  return 0;
}

int TCiaza::update() {
  // The fade steps toward the target set on the previous call, so a change of hover shows one
  // frame later.
  moveToward(alpha, dalpha, 0.04f * delta);
  // Without a picture both sizes are 0 and the strict comparisons below cannot hold, so nothing is
  // hovered.
  const int w = kuc ? kuc->width() : 0;
  const int h = kuc ? kuc->height() : 0;
  zaznaczony = mouse && mouse->x > kIconX && mouse->x < kIconX + w && mouse->y > kIconY &&
                       mouse->y < kIconY + h
                   ? 1
                   : 0;
  dalpha = zaznaczony != 0 ? 1.0f : 0.0f;
  return 0;
}

int TCiaza::draw(int stage, float y) {
  update();
  // update has already run, so the panel's fade goes on even while there is no stage to show.
  if (stage <= 0) return 0;
  plat::setBlend(plat::kBlendAlpha);
  plat::setAlpha(1);
  if (zaznaczony != 0)
    plat::setColor(150, 150, 150);
  else
    plat::setColor(255, 255, 255);
  plat::drawImage(kuc, kIconX, kIconY + y);
  if (alpha <= 0) return 0;
  plat::setAlpha(alpha);
  plat::setColor(255, 255, 255);
  const int w = panel ? panel->width() : 0;
  plat::drawImage(panel, static_cast<float>(kIconX - w), kIconY);
  plat::setImageFont(font);
  const std::string caption = GetTSCStringKey(Teksty, "teksty", "ciaza", 0);
  plat::drawText(caption, static_cast<float>(kIconX - w / 2 - plat::textWidth(caption) / 2), 60);
  // Stage 1 sits at the track's start: with a panel 300 wide, stage 3 gives 700 - 300 + 35 + 25 *
  // 2 = 485.
  plat::drawImage(kuc, static_cast<float>(kIconX - w + kTrackLeft + kTrackStep * (stage - 1)),
                  kTrackY);
  return 0;
}
