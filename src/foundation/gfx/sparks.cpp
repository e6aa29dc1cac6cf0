/*
 * Keeps the live sparks in SparkList and runs them through a shared pool. Create puts a spark at
 * the head, UpdateAll moves, draws and ages it, and a spark whose life runs out is handed back to
 * the pool for reuse.
 */
#include "foundation/gfx/sparks.h"

#include "foundation/gfx/lista_efektow.h"
#include "platform/draw2d.h"
#include "platform/image.h"

std::array<std::shared_ptr<plat::Image>, kSparkImageSlots> sparkImages;
std::list<std::shared_ptr<TSpark>> SparkList;

namespace {

efekty::Pula<TSpark>& pool() {
  // One pool for all calls: its walk count is what tells a removal that the list is being walked.
  static efekty::Pula<TSpark> p(SparkList);
  return p;
}

}  // namespace

int loadSparkImage(int slot, const std::string& path) {
  if (slot < 0 || slot >= kSparkImageSlots) return 0;
  sparkImages[slot] = plat::loadImage(path, plat::kFiltered | plat::kMipmapped);
  return 0;
}

std::shared_ptr<TSpark> TSpark::Create(const std::shared_ptr<plat::Image>& image, int x, int y,
                                       float scale, int life, int r, int g, int b, int blending,
                                       int mapa) {
  // The pool hands out a reset spark, so velocity is zero until setVelocity is called.
  const auto& s = pool().dodajNaPoczatek();
  s->img = image;
  s->x = static_cast<float>(x);
  s->y = static_cast<float>(y);
  s->scale = scale;
  s->life = static_cast<float>(life);
  s->lifetime = static_cast<float>(life);
  s->r = r;
  s->g = g;
  s->b = b;
  s->blending = blending;
  s->mapa = mapa;
  s->gdzie = 0;
  return s;
}

int TSpark::setVelocity(float nvx, float nvy) {
  vx = nvx;
  vy = nvy;
  return 0;
}

int TSpark::Destroy() {
  pool().usun(this);
  return 0;
}

int TSpark::allDestroyed() { return SparkList.empty() ? 1 : 0; }

int TSpark::destroyAll() {
  pool().usunWszystkie();
  return 0;
}

// Opacity is the share of life left minus 0.2: a life of 10 starts at 0.8, then 0.7, and the spark
// is drawn ten times in all.
int TSpark::UpdateAll() {
  pool().walk([](TSpark& s) {
    s.x += s.vx;
    s.y += s.vy;
    if (s.blending == 1) plat::setBlend(plat::kBlendLight);
    if (s.blending == 2) plat::setBlend(plat::kBlendAlpha);
    // A life below 1 has no meaningful fade; draw it clear.
    plat::setAlpha(s.lifetime > 0 ? s.life / s.lifetime - 0.2f : 0.0f);
    plat::setColor(s.r, s.g, s.b);
    plat::setScale(s.scale, s.scale);
    if (s.img) plat::drawImage(s.img, s.x, s.y, 0);
    s.life -= 1;
    // Only marks the spark here; the pool unlinks it when the walk ends.
    if (s.life < 1) s.Destroy();
  });
  return 0;
}
