/*
 * Plays the walk-target marker picture by picture: start shows picture 0, draw paints the current
 * one and then calls update, and going past picture 5 hides the marker through clear.
 */
#include "foundation/route/cel_trasy.h"

#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/places/places.h"
#include "platform/draw2d.h"
#include "platform/image.h"

std::shared_ptr<TCelTrasy> cel;

TCelTrasy::TCelTrasy() { clear(); }

int TCelTrasy::draw(const std::string& place) {
  if (frame <= -1) return 0;
  int sx = x, sy = y;
  // Places whose ponies walk on a view draw on it; any other place at (0, 0).
  const places::Scene* scene = places::find(place);
  if (scene && scene->walkTarget && scene->origin) {
    int ox = 0, oy = 0;
    scene->origin(ox, oy);
    sx -= ox;
    sy -= oy;
  } else {
    sx = 0;
    sy = 0;
  }
  if (mouse && frame < 6) {
    const auto& img = mouse->anim[1][frame];
    if (img) plat::drawImage(img, static_cast<float>(sx), static_cast<float>(sy), 0);
  }
  update();
  return 0;
}

int TCelTrasy::update() {
  // clear leaves t at 1 and start does not lower it, so the first positive delta takes it past 1
  // and each later update moves on a picture.
  t += 0.05f * delta;
  if (t > 1) {
    ++frame;
    if (frame > 5) clear();
  }
  return 0;
}

int TCelTrasy::clear() {
  frame = -1;
  t = 1;
  return 0;
}

int TCelTrasy::start(int nx, int ny) {
  frame = 0;
  x = nx;
  y = ny;
  return 0;
}
