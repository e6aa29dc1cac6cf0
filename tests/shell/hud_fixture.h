// The bars over the farm without a window: pictures of the sizes the tests need in a
// temporary application folder, an injected millisecond clock, the frame factor 1, a
// fresh clock, farm, mouse and pony list, and an empty scene afterwards.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine3d/entity.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/sound/global_snd.h"
#include "foundation/wallet/kasa.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/fs.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "ponies/kucyk.h"
#include "shell/user_folders.h"
#include "support/temp_dir.h"
#include "world/world_time.h"

namespace hudtest {

class HudTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldDir = plat::currentDir();
    ASSERT_TRUE(plat::changeDir(dir.path()));
    now = 1000;
    plat::setClockSource([this] { return now; });
    delta = 1;
    lang = "eng";
    mouse = std::make_shared<TKucykiMouse>();
    globalSnd = std::make_shared<TGlobalSnd>();
    KasaGracza = std::make_shared<TKasa>();
    WorldTime = std::make_shared<TWorldTime>();
    farma = std::make_shared<TFarma>();
    wyczyscKucyki();
    plat::setMessageBoxHandler([](const std::string&, bool) {});
  }
  void TearDown() override {
    wyczyscKucyki();
    farma.reset();
    WorldTime.reset();
    KasaGracza.reset();
    globalSnd.reset();
    mouse.reset();
    plat::setMessageBoxHandler(nullptr);
    plat::setClockSource({});
    plat::changeDir(oldDir);
    while (!TEntity::entity_list.empty()) TEntity::entity_list.front()->FreeEntity();
  }

  // A one-colour w x h picture file.
  void picture(const std::string& rel, int w, int h, std::uint32_t colour = 0xFFFFFFFFu) {
    auto pm = plat::createPixmap(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) pm->writePixel(x, y, colour);
    ASSERT_TRUE(plat::createDirs(plat::parentDir(dir.file(rel))));
    ASSERT_TRUE(plat::savePixmapPNG(*pm, dir.file(rel)));
  }
  // The same as an image in memory.
  static std::shared_ptr<plat::Image> image(int w, int h, std::uint32_t colour = 0xFFFFFFFFu) {
    auto pm = plat::createPixmap(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) pm->writePixel(x, y, colour);
    return plat::loadImage(*pm, plat::kDefaultFlags);
  }

  std::shared_ptr<TKucyk> pony(const std::string& place, int obcy = 0) {
    auto k = std::make_shared<TKucyk>();
    k->lokalizacja = place;
    k->obcy = obcy;
    listaKucykow.push_back(k);
    return k;
  }

  // The pointer of this frame's snapshot.
  void pointer(int x, int y, int pressed = 0) {
    mouse->x = x;
    mouse->y = y;
    mouse->leftPressed = pressed;
  }

  testutil::TempDir dir;
  std::string oldDir;
  int now = 0;
};

}  // namespace hudtest
