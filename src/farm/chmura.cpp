#include "farm/chmura.h"

#include <string>

#include "platform/image.h"
#include "platform/random.h"
#include "world/world_time.h"

std::array<std::shared_ptr<plat::Image>, 5> TChmura::img;

int TChmura::setup() {
  for (int i = 0; i < 5; ++i)
    img[i] =
        plat::loadImage("gfx/chmury/chmura" + std::to_string(i + 1) + ".png", plat::kDefaultFlags);
  return 0;
}

int TChmura::updateAll(std::list<std::shared_ptr<TChmura>>&) {
  // stand-in: clouds do not drift yet
  return 0;
}

int TChmura::drawAll(const std::list<std::shared_ptr<TChmura>>&, int, int, int, int) {
  // stand-in: clouds are not drawn yet
  return 0;
}

int TChmura::dodaj(std::list<std::shared_ptr<TChmura>>& list, int x, int y, int heading,
                   int delay, int life) {
  auto c = std::make_shared<TChmura>();
  c->x = static_cast<float>(x);
  c->y = static_cast<float>(y);
  c->r = heading;
  c->nrImg = plat::randInt(0, 4);
  c->speed = static_cast<float>(plat::randFloat(0.5, 1.0));
  c->a = 0;
  c->stan = st_czeka;
  const int now = WorldTime ? WorldTime->liczbaMinut() : 0;
  c->opoznienie = now + delay;
  c->lifeTime = now + delay + life;
  list.push_back(c);
  return 0;
}
