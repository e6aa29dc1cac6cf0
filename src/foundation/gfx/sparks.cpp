#include "foundation/gfx/sparks.h"

#include "platform/draw2d.h"
#include "platform/image.h"

std::array<std::shared_ptr<plat::Image>, kSparkImageSlots> sparkImages;
std::list<std::shared_ptr<TSpark>> SparkList;

int loadSparkImage(int slot, const std::string& path) {
  if (slot < 0 || slot >= kSparkImageSlots) return 0;
  sparkImages[slot] = plat::loadImage(path, plat::kFiltered | plat::kMipmapped);
  return 0;
}

std::shared_ptr<TSpark> TSpark::Create(const std::shared_ptr<plat::Image>& image, int x, int y,
                                       float scale, int life, int r, int g, int b, int blending,
                                       int mapa) {
  auto s = std::make_shared<TSpark>();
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
  SparkList.push_front(s);
  return s;
}

int TSpark::setVelocity(float nvx, float nvy) {
  vx = nvx;
  vy = nvy;
  return 0;
}

int TSpark::Destroy() {
  SparkList.remove_if([this](const std::shared_ptr<TSpark>& s) { return s.get() == this; });
  return 0;
}

int TSpark::allDestroyed() { return SparkList.empty() ? 1 : 0; }

int TSpark::destroyAll() {
  SparkList.clear();
  return 0;
}

int TSpark::UpdateAll() {
  for (auto it = SparkList.begin(); it != SparkList.end();) {
    std::shared_ptr<TSpark> s = *it;
    ++it;
    s->x += s->vx;
    s->y += s->vy;
    if (s->blending == 1) plat::setBlend(plat::kBlendLight);
    if (s->blending == 2) plat::setBlend(plat::kBlendAlpha);
    // A life below 1 has no meaningful fade; draw it clear.
    plat::setAlpha(s->lifetime > 0 ? s->life / s->lifetime - 0.2f : 0.0f);
    plat::setColor(s->r, s->g, s->b);
    plat::setScale(s->scale, s->scale);
    if (s->img) plat::drawImage(s->img, s->x, s->y, 0);
    s->life -= 1;
    if (s->life < 1) s->Destroy();
  }
  return 0;
}
