/*
 * Runs the vertical slider of list windows, with aktY as the state that drawing and updating
 * share. draw moves it for the arrows and the track and notices when the thumb is grabbed; update
 * applies the wheel and the drag, then derives wybor. A move made in draw therefore reaches wybor
 * at the next update. Layout and limits are measured from the images that setup loads.
 */
#include "foundation/slider/suwak.h"

#include <cmath>

#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "platform/draw2d.h"
#include "platform/image.h"
#include "platform/input.h"

std::array<TSuwak::ImagePtr, 2> TSuwak::gornyWskaznikSuwaka;
std::array<TSuwak::ImagePtr, 2> TSuwak::dolnyWskaznikSuwaka;
std::array<TSuwak::ImagePtr, 3> TSuwak::poleSuwaka;
std::array<TSuwak::ImagePtr, 2> TSuwak::suwak;

namespace {

// A missing image measures 0, so the layout closes up instead of failing.
int widthOf(const TSuwak::ImagePtr& img) { return img ? img->width() : 0; }
int heightOf(const TSuwak::ImagePtr& img) { return img ? img->height() : 0; }

void put(const TSuwak::ImagePtr& img, int x, int y) {
  if (img) plat::drawImage(img, static_cast<float>(x), static_cast<float>(y), 0);
}

// Strictly inside: a pointer on the border is outside.
bool within(int mx, int my, int left, int top, int right, int bottom) {
  return left < mx && mx < right && top < my && my < bottom;
}

}  // namespace

int TSuwak::setup() {
  gornyWskaznikSuwaka = {plat::loadImage("gfx/gui/suwak/suwak_03.png"),
                         plat::loadImage("gfx/gui/suwak/suwak_B_03.png")};
  dolnyWskaznikSuwaka = {plat::loadImage("gfx/gui/suwak/suwak_05.png"),
                         plat::loadImage("gfx/gui/suwak/suwak_B_05.png")};
  poleSuwaka = {plat::loadImage("gfx/gui/suwak/suwak_07.png"),
                plat::loadImage("gfx/gui/suwak/suwak_12.png"),
                plat::loadImage("gfx/gui/suwak/suwak_14.png")};
  suwak = {plat::loadImage("gfx/gui/suwak/suwak_09.png"),
           plat::loadImage("gfx/gui/suwak/suwak_B_09.png")};
  return 0;
}

int TSuwak::maxOffset() const {
  // With ySuwaka 200 and both arrows 20 tall the thumb can travel 200 - 20 - 20 - 6 = 154 pixels.
  return ySuwaka - heightOf(gornyWskaznikSuwaka[0]) - heightOf(dolnyWskaznikSuwaka[0]) - 6;
}

int TSuwak::draw() {
  const int wu = widthOf(gornyWskaznikSuwaka[0]), hu = heightOf(gornyWskaznikSuwaka[0]);
  const int wd = widthOf(dolnyWskaznikSuwaka[0]), hd = heightOf(dolnyWskaznikSuwaka[0]);
  const int ws = widthOf(suwak[0]), hs = heightOf(suwak[0]);
  const int ht0 = heightOf(poleSuwaka[0]), ht1 = heightOf(poleSuwaka[1]);
  const int ht2 = heightOf(poleSuwaka[2]);
  const int m = maxOffset();
  const int mx = mouse ? mouse->x : 0, my = mouse ? mouse->y : 0;
  const bool held = aktywny != 0 && mouse && mouse->leftHolded != 0;
  auto up = [&](float step) {
    // Whole pixels only: a thumb 30 tall at delta 1 makes an arrow step of 6, taking aktY from 50
    // to 44.
    aktY = static_cast<int>(std::trunc(static_cast<float>(aktY) - step));
    if (aktY < 0) aktY = 0;
  };
  auto down = [&](float step) {
    aktY = static_cast<int>(std::trunc(static_cast<float>(aktY) + step));
    if (aktY > m) aktY = m;
  };

  plat::setColor(255, 255, 255);
  if (held && within(mx, my, x, y, x + wu, y + hu)) {
    up(static_cast<float>(hs) * 0.2f * delta);
    put(gornyWskaznikSuwaka[1], x, y);
  } else {
    put(gornyWskaznikSuwaka[0], x, y);
  }
  // The area ends at the thumb's top, so a held press brings the thumb up to the pointer and then
  // stops pushing it. The track moves it faster than the arrow, 0.3 of the thumb's height against
  // 0.2.
  if (held && within(mx, my, x, y + hu, x + wu, y + 2 + hu + aktY))
    up(static_cast<float>(hs) * 0.3f * delta);
  if (held && within(mx, my, x, y + ySuwaka, x + wd, y + ySuwaka + hd)) {
    down(static_cast<float>(hs) * 0.2f * delta);
    put(dolnyWskaznikSuwaka[1], x, y + ySuwaka);
  } else {
    put(dolnyWskaznikSuwaka[0], x, y + ySuwaka);
  }
  if (held && within(mx, my, x, y + 2 + hu + aktY + hs, x + wu, y + ySuwaka))
    down(static_cast<float>(hs) * 0.3f * delta);

  put(poleSuwaka[0], x + 1, y + hu);
  put(poleSuwaka[2], x + 1, y + ySuwaka - ht2);
  const float stretch =
      ht1 > 0 ? static_cast<float>(ySuwaka - ht2 - ht0 - hd) / static_cast<float>(ht1) : 0;
  // Only the middle is stretched, to fill what the caps and an arrow leave: ySuwaka 200, caps of
  // 5, an arrow of 20 and a middle of 10 give 170 / 10 = 17.
  plat::setScale(1, stretch);
  put(poleSuwaka[1], x + 1, y + hu + ht0);
  plat::setScale(1, 1);

  // The grab area reaches 2 pixels above the drawn thumb and stops 2 short of its bottom.
  const bool onThumb = within(mx, my, x + 3, y + hu + aktY, x + 3 + ws, y + hu + aktY + hs);
  // Once grabbed, the thumb stays held even when the pointer slides off it; only update lets it
  // go.
  if (aktywny != 0 && ((held && onThumb) || suwakKlikniety == 1)) {
    put(suwak[1], x + 3, y + 2 + hu + aktY);
    suwakKlikniety = 1;
  } else {
    put(suwak[0], x + 3, y + 2 + hu + aktY);
  }
  plat::setColor(255, 255, 255);
  return 0;
}

int TSuwak::update() {
  const int hu = heightOf(gornyWskaznikSuwaka[0]);
  const int hs = heightOf(suwak[0]);
  const int m = maxOffset();
  // A count below 1 (a slider made without stworzSuwak) reads as 1.
  const float pixelsPerStep =
      static_cast<float>(ySuwaka + hs) / static_cast<float>(ilosc > 0 ? ilosc : 1);
  auto clamp = [&] {
    if (aktY < 0) aktY = 0;
    if (aktY > m) aktY = m;
  };

  const int z = plat::mouseZ();
  if (aktywny != 0 && z != 0) {
    // A thumb of 30 and 23 pixels per step give 30 * 0.01 * 23 = 6.9 at delta 1, so a positive
    // wheel takes aktY from 50 to 43.
    const float step = static_cast<float>(hs) * 0.01f * pixelsPerStep * delta;
    const float moved = z > 0 ? static_cast<float>(aktY) - step : static_cast<float>(aktY) + step;
    aktY = static_cast<int>(std::trunc(moved));
    // One wheel frame is one step however far it turned; this also drops pending clicks.
    plat::flushMouse();
    clamp();
  }
  if (suwakKlikniety != 0 && aktywny != 0) {
    // The thumb's top follows 10 pixels above the pointer.
    aktY = plat::mouseY() - y - hu - 12;
    // A pointer dragged past either end of the track leaves the thumb resting at that end.
    clamp();
  }
  // Checked after the drag is applied, so the frame of the release still places the thumb.
  if (!mouse || mouse->leftHolded == 0) suwakKlikniety = 0;
  // With ySuwaka 200, a thumb of 30 and ilosc 10 a step is 23 pixels: aktY 0 reads as 1.0 and aktY
  // 46 as 3.0.
  wybor = pixelsPerStep != 0 ? static_cast<float>(aktY) / pixelsPerStep + 1.0f : 1.0f;
  return 0;
}

std::shared_ptr<TSuwak> stworzSuwak(int x, int y, int ySuwaka, int ilosc) {
  auto s = std::make_shared<TSuwak>();
  s->x = x;
  s->y = y;
  s->ySuwaka = ySuwaka;
  s->ilosc = ilosc;
  // A plain TSuwak starts inactive, so this is what makes it answer the mouse. wybor stays 0 until
  // the first update.
  s->aktywny = 1;
  return s;
}
