// A small farm made in code: fresh globals, catalogue records with labelled test images,
// and a recorder of every 2D draw, so the farm's drawing and world step run headless.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/artykuly.h"
#include "economy/katalog.h"
#include "economy/obiekt.h"
#include "economy/stajnia.h"
#include "farm/efekty.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/zbuffer/zbuffer.h"
#include "park/park.h"
#include "platform/draw2d.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_manager.h"
#include "profiles/profile_manager.h"
#include "world/world_time.h"

namespace farmdraw {

// The pixels are never drawn on, so a test tells such images apart by pointer and size, not by
// content.
inline std::shared_ptr<plat::Image> image(int w, int h, float hx = 0, float hy = 0) {
  plat::Pixmap pm(w, h, plat::PixFormat::RGBA8888);
  auto img = plat::loadImage(pm, 0);
  img->setHandle(hx, hy);
  return img;
}

// World x, z that makeScreenCoords turns into the screen point (sx, sy).
inline void naEkranie(TKucyk& k, int sx, int sy) {
  // Rounds away from zero, so dividing by 2.5 and dropping the fraction gives sx back: 101 gives
  // 252.5, then 253, and 253 / 2.5 = 101.2. Plain truncation to 252 would come back as 100.
  const int X =
      sx >= 0 ? static_cast<int>(std::ceil(sx * 2.5)) : -static_cast<int>(std::ceil(-sx * 2.5));
  // Screen y grows downwards while z grows upwards from row 600. The point (400, 300) gives X =
  // 1000 and Z = 1450, which is world (0, 0) after the offsets below.
  const double up = (600 - sy) * 29.0 / 6.0;
  const int Z = static_cast<int>(up >= 0 ? std::ceil(up) : std::floor(up));
  k.x = static_cast<float>(X - 1000);
  k.z = static_cast<float>(Z - 1450);
}

// A derived fixture calls this SetUp first and this TearDown last, since its own steps rely on the
// globals made here.
class FarmTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zBuffer = std::make_shared<TZBuffer>();
    zBuffer->setup(7);
    farm = std::make_shared<TFarma>();
    // Both pointers share one farm, so what a test changes through farm is what code reading the
    // global farma sees.
    farma = farm;
    mouse = std::make_shared<TKucykiMouse>();
    WorldTime = std::make_shared<TWorldTime>();
    WorldTime->licznikCzasu = 1;
    profileManager = std::make_shared<TProfileManager>();
    kucykManager.reset();
    delta = 1;
    clearCatalogues();
    wyczyscKucyki();
    listaWody.clear();
    listaNawozu.clear();
    // The recorder and the two window hooks below capture this, so TearDown has to take them out
    // before the fixture dies.
    plat::setDrawRecorder([this](const plat::DrawRecord& d) { draws.push_back(d); });
    infos.clear();
    questions.clear();
    oldInfo = farmwin::info;
    oldAsk = farmwin::pytanie;
    farmwin::info = [this](const std::string& t) { infos.push_back(t); };
    // Reads answer when the question is asked, so a test can change it at any time before that.
    farmwin::pytanie = [this](const std::string& t, int, int) {
      questions.push_back(t);
      return answer;
    };
  }
  void TearDown() override {
    wyczyscEfekty();
    plat::setDrawRecorder(nullptr);
    farmwin::info = oldInfo;
    farmwin::pytanie = oldAsk;
    clearCatalogues();
    wyczyscKucyki();
    listaWody.clear();
    listaNawozu.clear();
    // Drops only the global's share; the farm member keeps the object alive until the fixture
    // itself is destroyed.
    farma.reset();
    mouse.reset();
    WorldTime.reset();
    profileManager.reset();
    park.reset();
  }
  static void clearCatalogues() {
    listaTraw.clear();
    listaPlam.clear();
    listaPodlog.clear();
    listaZbieractwa.clear();
    listaKonstrukcji.clear();
    listaDekorow.clear();
    listaScenerii.clear();
    listaSpecjalnych.clear();
  }

  // A pony at a screen point (x, z chosen so that makeScreenCoords lands there).
  std::shared_ptr<TKucyk> pony(int sx, int sy, const std::string& place = "FARMA") {
    auto k = std::make_shared<TKucyk>();
    k->lokalizacja = place;
    k->akcja = "noaction";
    k->akcja2 = "noaction";
    // Content and clean: no illness notice or wish stops a frame.
    for (auto& c : k->Cechy) c = 100;
    naEkranie(*k, sx, sy);
    // Set directly, so the screen point is valid before any makeScreenCoords call.
    k->screenx = sx;
    k->screeny = sy;
    listaKucykow.push_back(k);
    return k;
  }

  std::shared_ptr<TSpecjalny> equipment(int id, const std::string& typ) {
    auto s = std::make_shared<TSpecjalny>();
    s->id = id;
    s->typ = typ;
    listaSpecjalnych.push_back(s);
    return s;
  }

  std::shared_ptr<TObiekt> place(TFarma::ObjList& list, int id, int x, int y) {
    auto o = std::make_shared<TObiekt>(id, x, y);
    list.push_back(o);
    return o;
  }

  // Matches by pointer and keeps the drawing order. Records pile up over frames until the test
  // clears draws, so clear it first to count a single frame.
  std::vector<plat::DrawRecord> imagesOf(const plat::Image* img) const {
    std::vector<plat::DrawRecord> out;
    for (const auto& d : draws)
      if (d.kind == plat::DrawRecord::kImage && d.img == img) out.push_back(d);
    return out;
  }

  std::shared_ptr<TFarma> farm;
  std::vector<plat::DrawRecord> draws;
  std::vector<std::string> infos;
  std::vector<std::string> questions;
  int answer = 1;
  std::function<void(const std::string&)> oldInfo;
  std::function<int(const std::string&, int, int)> oldAsk;
};

}  // namespace farmdraw
