/*
 * Basic pointer: fetchState copies position and buttons into the object, and Draw paints the
 * cursor at that stored position without reading the input again.
 */
#include "foundation/gfx/mouse.h"

#include "platform/draw2d.h"
#include "platform/image.h"
#include "platform/input.h"

int TMouse::loadCursor(const std::string& path, int hx, int hy) {
  cursor = plat::loadImage(path);
  if (cursor) cursor->setHandle(static_cast<float>(hx), static_cast<float>(hy));
  return 0;
}

int TMouse::Draw() {
  plat::setBlend(plat::kBlendAlpha);
  plat::setColor(255, 255, 255);
  plat::setRotation(0);
  plat::setScale(1, 1);
  plat::setAlpha(1);
  if (cursor) plat::drawImage(cursor, static_cast<float>(x), static_cast<float>(y), 0);
  return 0;
}

int TMouse::fetchState() {
  // Saved before x and y are overwritten; a move from 100 to 110 gives vx = -10.
  xa = x;
  ya = y;
  x = plat::mouseX();
  y = plat::mouseY();
  vx = xa - x;
  vy = ya - y;
  leftHolded = plat::mouseDown(1) ? 1 : 0;
  rightHolded = plat::mouseDown(2) ? 1 : 0;
  leftPressed = plat::mouseHit(1);
  rightPressed = plat::mouseHit(2);
  return 0;
}

// Held flags and the previous position keep their values.
int TMouse::Clear() {
  x = 0;
  y = 0;
  leftPressed = 0;
  rightPressed = 0;
  return 0;
}
