/*
 * Takes clouds through waiting, fading in, drifting and fading out: game minutes decide the
 * changes of state, frame time the motion. dodaj puts a waiting cloud into a list; updateAll steps
 * the list, swaps a cloud that left a known map for a new waiting one at the opposite edge, and
 * erases the finished ones. The pictures in img are shared by the clouds and filled by setup; an
 * empty slot counts as size 0 and draws nothing.
 */
#include "farm/chmura.h"

#include <string>

#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "park/park.h"
#include "platform/convert.h"
#include "platform/draw2d.h"
#include "platform/image.h"
#include "platform/mathdeg.h"
#include "platform/random.h"
#include "world/world_time.h"

std::array<std::shared_ptr<plat::Image>, 5> TChmura::img;

namespace {

int minutes() { return WorldTime ? WorldTime->liczbaMinut() : 0; }

// Motion and fading divide by this, so a caller must stop at 0, which is also the answer without a
// clock.
float clockFactor() { return WorldTime ? WorldTime->licznikCzasu : 0; }

// A missing picture is size 0.
int imgW(int n) { return n >= 0 && n < 5 && TChmura::img[n] ? TChmura::img[n]->width() : 0; }
int imgH(int n) { return n >= 0 && n < 5 && TChmura::img[n] ? TChmura::img[n]->height() : 0; }

// The map size of the screen that owns the list; false for a list of no screen.
bool mapOf(const TChmura::Lista& list, int& w, int& h) {
  // The screen is recognised by the address of its list, so a copy of the list would get no edges.
  if (farma && &list == &farma->listaChmur) {
    w = farma->szerokosc * 128;
    h = farma->wysokosc * 128;
    return true;
  }
  if (park && &list == &park->listaChmur) {
    if (park->numer < 0 || park->numer >= static_cast<int>(park->mapa.size())) return false;
    const auto& m = park->mapa[static_cast<std::size_t>(park->numer)];
    if (!m) return false;
    w = m->szerokosc * 128;
    h = m->wysokosc * 128;
    return true;
  }
  return false;
}

}  // namespace

int TChmura::setup() {
  for (int i = 0; i < 5; ++i)
    img[i] =
        plat::loadImage("gfx/chmury/chmura" + std::to_string(i + 1) + ".png", plat::kDefaultFlags);
  return 0;
}

int TChmura::dodaj(Lista& list, int x, int y, int r, int delay, int life) {
  auto c = std::make_shared<TChmura>();
  c->x = static_cast<float>(x);
  c->y = static_cast<float>(y);
  c->r = r;
  c->nrImg = plat::randInt(0, 4);
  c->speed = static_cast<float>(plat::randFloat(0.5, 1.0));
  c->stan = st_czeka;
  c->a = 0;
  const int now = minutes();
  // A saved life near the int's end comes back through the same wrap it left by.
  c->opoznienie = plat::add32(now, delay);
  // At minute 1000 with delay 30 and life 200 the cloud waits until 1030 is past and flies until
  // 1230 is past.
  c->lifeTime = plat::add32(plat::add32(now, delay), life);

  list.push_back(c);
  return 0;
}

int TChmura::dropEnded(Lista& list) {
  const int now = minutes();
  const auto n = list.remove_if([now](const auto& c) { return !c || now > c->lifeTime; });
  return static_cast<int>(n);
}

int TChmura::move() {
  const float f = clockFactor();
  if (f <= 0) return 0;
  x += static_cast<float>(plat::cosDeg(r)) * speed * delta / f;
  y += static_cast<float>(plat::sinDeg(r)) * speed * delta / f;
  return 0;
}

int TChmura::update() {
  const int now = minutes();
  const float f = clockFactor();
  if (f <= 0) return 0;
  switch (stan) {
    case st_czeka:
      if (now > opoznienie) stan = st_pojawiaSie;
      break;
    case st_pojawiaSie:
      move();
      a += 0.002f * delta / f;
      if (a > 0.5f) {
        a = 0.5f;
        stan = st_leci;
      }
      break;
    case st_leci:
      move();
      // The end minute is looked at only in this state: a cloud whose time ran out while it waited
      // still fades in before it fades out.
      if (now > lifeTime) stan = st_zanika;
      break;
    case st_zanika:
      move();
      a -= 0.002f * delta / f;
      if (a < 0) {
        a = 0;
        stan = st_usun;
      }
      break;
    default:
      break;
  }
  return 0;
}

int TChmura::updateAll(Lista& list) {
  if (clockFactor() <= 0) return 0;
  int W = 0, H = 0;
  const bool edges = mapOf(list, W, H);
  for (auto it = list.begin(); it != list.end();) {
    // This copy of the pointer keeps the cloud alive after its erase, as its heading and end
    // minute are still read for the new one.
    auto c = *it;
    if (!c) {
      it = list.erase(it);
      continue;
    }
    c->update();
    if (edges) {
      const int cx = plat::trunc32(c->x), cy = plat::trunc32(c->y);
      // A cloud past two edges at once comes back once, at the opposite corner.
      int nx = cx, ny = cy;
      bool out = false;
      if (c->x > static_cast<float>(W)) nx = 10, out = true;
      if (c->y > static_cast<float>(H)) ny = 10, out = true;
      // Clouds are drawn three times their size, so one with a picture 100 wide is gone only below
      // x = -300.
      if (c->x < static_cast<float>(-3 * imgW(c->nrImg))) nx = W - 10, out = true;
      if (c->y < static_cast<float>(-3 * imgH(c->nrImg))) ny = H - 10, out = true;
      if (out) {
        it = list.erase(it);
        // Passing the remaining life keeps the end minute: 1230 seen at minute 1100 gives 130, and
        // 1100 + 130 is 1230 again. Picture and speed are drawn anew.
        dodaj(list, nx, ny, c->r, 0, plat::sub32(c->lifeTime, minutes()));

        continue;
      }
    }
    if (c->stan == st_usun) {
      it = list.erase(it);
      continue;
    }
    ++it;
  }
  return 0;
}

int TChmura::draw(int ox, int oy, int osx, int osy) {
  plat::setColor(255, 255, 255);
  plat::setScale(3, 3);
  plat::setAlpha(a);
  if (nrImg >= 0 && nrImg < 5 && img[nrImg])
    plat::drawImage(img[nrImg].get(), x - static_cast<float>(ox * 128 + osx),
                    y - static_cast<float>(oy * 128 + osy));
  return 0;
}

int TChmura::drawAll(const Lista& list, int ox, int oy, int osx, int osy) {
  for (const auto& c : list)
    if (c) c->draw(ox, oy, osx, osy);
  return 0;
}
