/*
 * Runs a rain spell and the particles that show it. TDeszcz keeps the spell's density and its end
 * in game minutes; its update ends the spell, thins it, tops up the drops and then steps every
 * particle. A drop flies for a fixed time on the millisecond clock and bursts into splash
 * particles, which fade from the scene without bursting again. The two global lists hold the
 * particles, and a particle ends by taking itself out of its list.
 */
#include "world/deszcz.h"

#include <algorithm>
#include <limits>

#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "world/world_time.h"

std::shared_ptr<TDeszcz> Deszcz;
std::list<std::shared_ptr<TKropla>> listaKropli;
std::list<std::shared_ptr<TKropla>> listaRozpryskow;

namespace {

constexpr int kDropsPerFrame = 7;
constexpr float kDropLife = 600;
constexpr float kSplashLife = 100;

// Zero gives 0, so a component that is exactly 0 gets no random gain in Create and stays still.
float deszczSign(float v) { return v > 0 ? 1.0f : v < 0 ? -1.0f : 0.0f; }

float rnd(double a, double b) { return static_cast<float>(plat::randFloat(a, b)); }

// The farm view's top-left in farm-world pixels; the park draws the rain on it too.
void rainViewOrigin(int& x, int& y) {
  x = y = 0;
  if (!farma) return;
  x = farma->ox * 128 + farma->osx;
  y = farma->oy * 128 + farma->osy;
}

// Steps every object of the list; the one being stepped may remove itself.
void stepAll(std::list<std::shared_ptr<TKropla>>& list) {
  for (auto it = list.begin(); it != list.end();) {
    // The copy keeps the particle alive while its own update removes it from the list, and
    // stepping the iterator first keeps it valid after that removal. Bursting drops append to the
    // splash list, not to the list of drops being walked.
    auto self = *it++;
    if (self) self->update();
  }
}

}  // namespace

int TKropla::Create(int x, int y, float vx, float vy, float duration, float alpha, float dAlpha,
                    int splash) {
  auto k = std::make_shared<TKropla>();
  k->x = static_cast<float>(x);
  k->y = static_cast<float>(y);
  // The gain keeps the sign: the rain's 4 across becomes 4.3 to 4.7, and a splash's -0.5 becomes
  // -0.8 to -1.2.
  k->vx = vx + deszczSign(vx) * rnd(0.3, 0.7);
  k->vy = vy + deszczSign(vy) * rnd(0.3, 0.7);
  k->b = alpha;
  k->rozprysk = splash;
  k->db = dAlpha;
  k->kr = 150;
  k->kg = 150;
  k->kb = plat::randInt(200, 255);
  k->rozprysnieto = 0;
  const int now = plat::millis();
  k->lifeTime = now;
  k->maxLifeTime = now + static_cast<int>(duration);
  k->minLifeTime = now + static_cast<int>(duration * 0.5f);
  (splash != 0 ? listaRozpryskow : listaKropli).push_back(k);
  return 0;
}

int TKropla::update() {
  // The step is per update, not scaled by delta: a drop starting at 0.1 needs about 20 updates to
  // reach 0.7. An opacity of 0 is not raised again.
  if (b > 0 && b < db) b += 0.03f;
  x += vx * delta;
  y += vy * delta;
  lifeTime = plat::millis();
  if (lifeTime > maxLifeTime) destroy();
  return 0;
}

int TKropla::rozprysnij() {
  const int px = static_cast<int>(x), py = static_cast<int>(y);
  auto splash = [&](float svx, float svy) {
    Create(px, py, svx, svy, kSplashLife, 1, 1, 1);
  };
  // Up-left, up, up-right, left, right, down-left, down, down-right; each pair drawn in
  // order, x first.
  float a, c;
  a = -rnd(0.3, 0.6), c = -rnd(0.3, 0.6), splash(a, c);
  a = rnd(-0.1, 0.1), c = -rnd(0.3, 0.6), splash(a, c);
  a = rnd(0.3, 0.6), c = -rnd(0.3, 0.6), splash(a, c);
  a = -rnd(0.3, 0.6), c = rnd(-0.1, 0.1), splash(a, c);
  a = rnd(0.3, 0.6), c = rnd(-0.1, 0.1), splash(a, c);
  a = -rnd(0.3, 0.6), c = rnd(0.3, 0.6), splash(a, c);
  a = rnd(-0.1, 0.2), c = rnd(0.3, 0.6), splash(a, c);
  a = rnd(0.3, 0.6), c = rnd(0.3, 0.6), splash(a, c);
  // Marks the drop as spent and hides it; destroy then takes it off the list.
  rozprysnieto = 1;
  b = 0;
  return 0;
}

int TKropla::destroy() {
  auto& list = rozprysk != 0 ? listaRozpryskow : listaKropli;
  // Particles skip the burst, which is what stops splashes from creating further splashes.
  if (rozprysk == 0) rozprysnij();
  // Compares addresses, so exactly this object goes. The list may hold the last owner, so a caller
  // needs its own shared pointer across the call, as stepAll has.
  list.remove_if([this](const std::shared_ptr<TKropla>& k) { return k.get() == this; });
  return 0;
}

int TKropla::draw() {
  int ox = 0, oy = 0;
  rainViewOrigin(ox, oy);
  plat::setAlpha(b);
  plat::setColor(kr, kg, kb);
  // The line reaches one frame's movement ahead of the position, so faster particles look longer.
  plat::drawLine(x - ox, y - oy, x + vx - ox, y + vy - oy);
  return 0;
}

int TKropla::updateAll() {
  // Drops go first, so particles born from a burst already move in the same frame.
  stepAll(listaKropli);
  stepAll(listaRozpryskow);
  return 0;
}

int TKropla::drawAll() {
  for (const auto& k : listaKropli)
    if (k) k->draw();
  for (const auto& k : listaRozpryskow)
    if (k) k->draw();
  plat::setAlpha(1);
  plat::setColor(255, 255, 255);
  return 0;
}

int TDeszcz::Create(int minutes, int density) {
  gestosc = density;
  lifeTime = WorldTime ? WorldTime->liczbaMinut() : 0;
  // Summed in 64 bits and capped below, so a start stamp near the largest int cannot wrap into an
  // end that has already passed.
  const long long end = static_cast<long long>(lifeTime) + std::clamp(minutes, 0, kMaxMinutes);
  maxLifeTime = static_cast<int>(std::min<long long>(end, std::numeric_limits<int>::max()));
  zanika = 0;
  // Happiness stops at 0: a pony with 10 drops to 0, one with 60 to 35.
  for (const auto& k : listaKucykow)
    if (k && k->obcy == 0) k->Cechy[4] = std::max(0.0f, k->Cechy[4] - 25);
  return 0;
}

int TDeszcz::update() {
  const int now = WorldTime ? WorldTime->liczbaMinut() : 0;
  // zanika stays 1 until the next Create, so the end is handled once even though the stamps are
  // reset to 0.
  if (zanika == 0 && now > maxLifeTime) {
    zanika = 1;
    lifeTime = 0;
    maxLifeTime = 0;
  }
  // Truncation takes at least 1 off a positive density each frame: 100 becomes 99, then 98, and so
  // on. The cut-off below turns the 9 reached after 91 frames into 0.
  if (zanika == 1) gestosc = static_cast<int>(gestosc * 0.999);
  if (gestosc < 10) gestosc = 0;
  // The count is tested before the whole batch, so the drops can pass the density by up to 6.
  if (static_cast<int>(listaKropli.size()) < gestosc) {
    int ox = 0, oy = 0;
    rainViewOrigin(ox, oy);
    for (int i = 0; i < kDropsPerFrame; ++i) {
      // Spawning starts 150 pixels left of and above the view because drops drift right and down,
      // by roughly 160 and 125 pixels in their 600 ms.
      const int x = plat::randInt(-150, 800) + ox;
      const int y = plat::randInt(-150, 600) + oy;
      TKropla::Create(x, y, 4, 3, kDropLife, 0.1f, 0.7f, 0);
    }
  }
  // Runs at density 0 too, so drops still in the air finish their fall and burst.
  TKropla::updateAll();
  return 0;
}

int TDeszcz::draw() { return TKropla::drawAll(); }
