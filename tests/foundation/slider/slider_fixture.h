// Sliders built on small solid images: arrows 12 x 10, track caps 10 x 4, middle 10 x 2,
// thumb 6 x 20, each picture in its own colour. The slider stands at (100, 100) and is
// 200 long, so its thumb travels 0 to 174.
#pragma once
#include <cstdint>
#include <memory>

#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/slider/suwak.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/pixmap.h"

namespace slidertest {

enum : std::uint32_t {
  kUp = 0x0000C0,
  kUpPressed = 0x0000FF,
  kDown = 0x00C000,
  kDownPressed = 0x00FF00,
  kTopCap = 0xC0C000,
  kMiddle = 0x808080,
  kBottomCap = 0xC000C0,
  kThumb = 0xC00000,
  kThumbHeld = 0xFF0000,
};

inline std::shared_ptr<plat::Image> solid(int w, int h, std::uint32_t rgb) {
  auto pm = plat::createPixmap(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pm->writePixel(x, y, 0xFF000000u | rgb);
  return plat::loadImage(*pm, 0);
}

inline void loadImages() {
  TSuwak::gornyWskaznikSuwaka = {solid(12, 10, kUp), solid(12, 10, kUpPressed)};
  TSuwak::dolnyWskaznikSuwaka = {solid(12, 10, kDown), solid(12, 10, kDownPressed)};
  TSuwak::poleSuwaka = {solid(10, 4, kTopCap), solid(10, 2, kMiddle), solid(10, 4, kBottomCap)};
  TSuwak::suwak = {solid(6, 20, kThumb), solid(6, 20, kThumbHeld)};
}

inline void dropImages() {
  TSuwak::gornyWskaznikSuwaka = {};
  TSuwak::dolnyWskaznikSuwaka = {};
  TSuwak::poleSuwaka = {};
  TSuwak::suwak = {};
}

// The frame's mouse snapshot as the slider reads it.
inline void snapshot(int x, int y, bool held) {
  mouse->x = x;
  mouse->y = y;
  mouse->leftHolded = held ? 1 : 0;
}

inline void setUpGlobals() {
  loadImages();
  mouse = std::make_shared<TKucykiMouse>();
  delta = 1;
  // The platform pointer too: a drag reads it directly.
  plat::test::mouseMove(0, 0);
  plat::flushMouse();
}

inline void tearDownGlobals() {
  dropImages();
  mouse.reset();
  delta = 1;
  plat::test::mouseButton(1, false);
  plat::flushMouse();
}

}  // namespace slidertest
