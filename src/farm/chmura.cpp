#include "farm/chmura.h"

#include <string>

#include "platform/image.h"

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
