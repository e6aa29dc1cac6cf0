#include "foundation/route/cel_trasy.h"

#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "park/park.h"
#include "park/wesele.h"
#include "platform/draw2d.h"
#include "platform/image.h"
#include "ponies/kucyki_mouse.h"

std::shared_ptr<TCelTrasy> cel;

namespace {

template <class View>
void subtractView(const View& v, int& sx, int& sy) {
  sx -= v.ox * 128 + v.osx;
  sy -= v.oy * 128 + v.osy;
}

}  // namespace

TCelTrasy::TCelTrasy() { clear(); }

int TCelTrasy::draw(const std::string& place) {
  if (frame <= -1) return 0;
  int sx = x, sy = y;
  if (place == "FARMA") {
    if (farma) subtractView(*farma, sx, sy);
  } else if (place == "PARK") {
    if (park && park->numer >= 0 && park->numer < static_cast<int>(park->mapa.size()) &&
        park->mapa[park->numer])
      subtractView(*park->mapa[park->numer], sx, sy);
  } else if (place == "WESELE") {
    if (wesele) subtractView(*wesele, sx, sy);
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
