// A park made in code for headless tests: three empty maps of a chosen size, the catalogue
// records a test asks for, ponies placed at screen points of a map, a recorder of every 2D
// draw, an injectable clock and the closing notice answered at once.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "economy/katalog.h"
#include "economy/obiekt.h"
#include "farm/efekty.h"
#include "farm/farm_fixture.h"
#include "farm/farm_records.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/zbuffer/zbuffer.h"
#include "park/gui_park.h"
#include "park/park.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "ponies/kucyk.h"
#include "profiles/profile_manager.h"
#include "world/world_time.h"

namespace parktest {

using farmtest::Cell;

// A blank picture of the given size whose handle is (hx, hy). Each call makes a separate object,
// and that identity is what imagesOf matches on, so a test should give every thing it wants to
// tell apart its own image.
inline std::shared_ptr<plat::Image> image(int w, int h, float hx = 0, float hy = 0) {
  auto img = plat::loadImage(plat::Pixmap(w, h, plat::PixFormat::RGBA8888), 0);
  img->setHandle(hx, hy);
  return img;
}

// Puts the record in the global list as well as returning it, so the park finds it by id. TearDown
// empties that list.
inline std::shared_ptr<TDekor> scenery(int id, std::initializer_list<Cell> cells = {}) {
  auto r = farmtest::withMask(std::make_shared<TDekor>(), cells);
  r->id = id;
  listaScenerii.push_back(r);
  return r;
}

// hx and hy also set how far from the item's point a click still counts: with 12 and 8 a pointer
// 11 right and 7 down hits, while 12 right misses.
inline std::shared_ptr<TPrzedmiotZbierania> collectable(int id, int hx = 10, int hy = 10) {
  auto r = std::make_shared<TPrzedmiotZbierania>();
  r->id = id;
  r->hx = hx;
  r->hy = hy;
  listaZbieractwa.push_back(r);
  return r;
}

// Works on the game's own globals, replaced with fresh objects for each test. A derived fixture
// calls this SetUp before its own steps and this TearDown after them, since its additions rely on
// the park and the mouse.
class ParkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zBuffer = std::make_shared<TZBuffer>();
    zBuffer->setup(7);
    p = std::make_shared<TPark>();
    park = p;
    for (int i = 0; i < TPark::kLiczbaMap; ++i) {
      auto m = std::make_shared<TMapaParku>();
      m->szerokosc = 20;
      m->wysokosc = 15;
      // The size has to be in place before this call prepares the cell grid. Cells are 15 pixels
      // wide and far more numerous than 20 by 15: tests write to VA[44][24] of this map.
      m->sprawdzVA();
      p->mapa.push_back(m);
    }
    farma = std::make_shared<TFarma>();
    mouse = std::make_shared<TKucykiMouse>();
    WorldTime = std::make_shared<TWorldTime>();
    WorldTime->g = 12;
    WorldTime->licznikCzasu = 1;
    profileManager = std::make_shared<TProfileManager>();
    delta = 1;
    wyczyscKucyki();
    // The recorder and the notice handler both capture this fixture, so TearDown must take them
    // out before the object goes away.
    plat::setDrawRecorder([this](const plat::DrawRecord& d) { draws.push_back(d); });
    oldInfo = parkwin::info;
    parkwin::info = [this](const std::string& text) { notices.push_back(text); };
  }
  void TearDown() override {
    parkwin::info = oldInfo;
    plat::setDrawRecorder(nullptr);
    // A test's clock may refer to its own locals or to fixture fields, so it must not outlive the
    // test.
    plat::setClockSource({});
    wyczyscEfekty();
    wyczyscKucyki();
    farmtest::clearRecords();
    listaScenerii.clear();
    listaZbieractwa.clear();
    listaTraw.clear();
    park.reset();
    parkGui.reset();
    farma.reset();
    mouse.reset();
    WorldTime.reset();
    profileManager.reset();
    zBuffer.reset();
  }

  TMapaParku& map(int i = 0) { return *p->mapa[static_cast<std::size_t>(i)]; }
  // Takes cell indices, column first, not pixels, and does no range check.
  int va(int x, int y, int i = 0) {
    return map(i).VA[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
  }

  // A pony in park map `mapNo` whose screen point is (sx, sy) under that map's view.
  std::shared_ptr<TKucyk> pony(int sx, int sy, int mapNo = 0, int obcy = 0,
                               const std::string& place = "PARK") {
    auto k = std::make_shared<TKucyk>();
    k->lokalizacja = place;
    k->numerMiejsca = mapNo;
    k->obcy = obcy;
    k->akcja = "noaction";
    k->akcja2 = "noaction";
    k->wiek = 30;
    for (auto& c : k->Cechy) c = 100;
    // The order matters: this call works out the world position for the wanted screen point, the
    // walking target is then set to that same position so the pony stands still, and the screen
    // coordinates are computed last.
    farmdraw::naEkranie(*k, sx, sy);
    k->dX = static_cast<int>(k->x);
    k->dZ = static_cast<int>(k->z);
    k->makeScreenCoords();
    listaKucykow.push_back(k);
    return k;
  }

  // Writes the mouse state directly. Buttons left out are released, so a plain move also ends a
  // press from an earlier call.
  void pointer(int x, int y, int left = 0, int right = 0) {
    mouse->x = x;
    mouse->y = y;
    mouse->leftPressed = left;
    mouse->rightPressed = right;
  }

  // Compares the address of the picture, not its contents, and keeps the order of drawing.
  std::vector<plat::DrawRecord> imagesOf(const std::shared_ptr<plat::Image>& img) const {
    std::vector<plat::DrawRecord> out;
    for (const auto& d : draws)
      if (d.kind == plat::DrawRecord::kImage && d.img == img.get()) out.push_back(d);
    return out;
  }

  std::shared_ptr<TPark> p;
  std::vector<plat::DrawRecord> draws;
  std::vector<std::string> notices;
  std::function<void(const std::string&)> oldInfo;
};

}  // namespace parktest
