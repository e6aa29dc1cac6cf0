// One busy farm frame: a 30 x 30 tile farm with 40 ponies, 300 objects (20 of them
// see-through), 10 balls, 20 crop fields of 30 crops, 6 ponds and 10 lamps at 22:00.
// The queue pass with its sort and the world step run headless; the whole frame with the
// pony meshes needs a display (run under Xvfb, LP_NUM_THREADS=8 for llvmpipe).
#include <benchmark/benchmark.h>

#include "economy/artykuly.h"
#include "economy/katalog.h"
#include "economy/obiekt.h"
#include "economy/stajnia.h"
#include "engine3d/b3d_loader.h"
#include "engine3d/global.h"
#include "engine3d/mesh.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/zbuffer/zbuffer.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/random.h"
#include "platform/stream.h"
#include "pony_meshes.h"
#include "ponies/kucyk.h"
#include "ponies/manager_3d.h"
#include "ponies/pilka.h"
#include "world/world_time.h"

namespace {

// Fills a pixmap with one colour and loads it as an image whose handle is (hx, hy). The top byte
// of argb is the alpha: 0x80000000 is half-transparent black, 0xFF4A8A3A opaque green.
std::shared_ptr<plat::Image> picture(int w, int h, std::uint32_t argb, float hx, float hy) {
  plat::Pixmap pm(w, h, plat::PixFormat::RGBA8888);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pm.writePixel(x, y, argb);
  auto img = plat::loadImage(pm, 0);
  img->setHandle(hx, hy);
  return img;
}

// The farm, its catalogues and ponies; meshes only when a window is open.
void buildFarm(bool meshes) {
  // The fixed seed comes before the first random draw, so repeated builds draw the same sequence.
  // An extra draw anywhere below shifts all the later positions.
  plat::seedRandom(7);
  zBuffer = std::make_shared<TZBuffer>();
  zBuffer->setup(7);
  farma = std::make_shared<TFarma>();
  mouse = std::make_shared<TKucykiMouse>();
  WorldTime = std::make_shared<TWorldTime>();
  WorldTime->licznikCzasu = 1;
  WorldTime->g = 22;
  WorldTime->choroba = -1;
  delta = 1;
  TFarma& f = *farma;
  f.szerokosc = f.wysokosc = 30;
  // Goes with the 1280 in near(): 10 tiles of 128 pixels. Change one without the other and the
  // crowd no longer gathers where the view is.
  f.ox = f.oy = 10;
  auto grass = std::make_shared<TObrazek>();
  grass->id = 1;
  grass->img = picture(128, 128, 0xFF4A8A3A, 0, 0);
  listaTraw = {grass};
  // Tile indexes run from 1 to 30, not from 0, and the value stored is the id of the grass picture
  // above.
  for (int c = 1; c <= 30; ++c)
    for (int r = 1; r <= 30; ++r) f.trawa[c][r] = 1;
  // 30 tiles of 128 pixels make 3840, so this covers the whole side of the farm, while near()
  // gives 980 to 2380.
  auto rnd = [] { return plat::randInt(0, 3839); };
  // Objects gather around the view, as a player builds near the start.
  auto near = [] { return 1280 + plat::randInt(-300, 1100); };
  for (int i = 0; i < 10; ++i) {
    auto d = std::make_shared<TDekor>();
    d->id = i + 1;
    d->img = picture(64, 96, 0xFF806040, 32, 90);
    d->dodSzczescie = 3;
    listaDekorow.push_back(d);
  }
  auto lamp = std::make_shared<TDekor>();
  // An id outside 1 to 10, so the loop of plain objects below never picks the lamp.
  lamp->id = 50;
  lamp->akcja = "lampa";
  lamp->cy = 84;
  lamp->img = picture(32, 96, 0xFF303030, 16, 92);
  listaDekorow.push_back(lamp);
  for (int i = 0; i < 280; ++i) {
    // Ids cycle through the ten decorations: i = 13 gives id 4. The first 140 objects land near
    // the view, the other 140 anywhere on the farm.
    auto o =
        std::make_shared<TObiekt>(1 + i % 10, i < 140 ? near() : rnd(), i < 140 ? near() : rnd());
    // The lookup needs the catalogue filled, so the decorations are made first.
    o->OBJ = TDekor::getByID(o->id);
    f.dekory.push_back(o);
  }
  auto wall = std::make_shared<TKonstrukcja>();
  wall->id = 1;
  wall->opBlend = 1;
  wall->img = picture(128, 96, 0xFFA08060, 64, 90);
  listaKonstrukcji = {wall};
  // These twenty see-through walls bring the 280 objects above to 300.
  for (int i = 0; i < 20; ++i)
    f.konstrukcje.push_back(std::make_shared<TObiekt>(1, near(), near()));
  for (int i = 0; i < 10; ++i) {
    auto o = std::make_shared<TObiekt>(50, near(), near());
    o->fl = 0.02f;
    f.dekory.push_back(o);
  }
  auto toy = std::make_shared<TZabawka>();
  toy->id = 1;
  for (auto& fr : toy->frame) fr = picture(24, 24, 0xFFE04040, 12, 12);
  listaZabawek = {toy};
  TPilka::cien = picture(24, 12, 0x80000000, 12, 6);
  for (int i = 0; i < 10; ++i) {
    auto b = std::make_shared<TPilka>();
    b->id = 1;
    b->x = static_cast<float>(near());
    b->y = static_cast<float>(near());
    b->h = 20;
    f.pilki.push_back(b);
  }
  auto field = std::make_shared<TSpecjalny>();
  field->id = 5;
  field->typ = "POLETKO-M";
  field->podlogi.push_back(std::make_shared<TObiekt>(1, 0, 0));
  listaSpecjalnych = {field};
  auto soil = std::make_shared<TObrazek>();
  soil->id = 1;
  soil->img = picture(150, 100, 0xFF6A4A2A, 0, 0);
  listaPodlog = {soil};
  auto crop = std::make_shared<TPrzedmiotZbierania>();
  crop->id = 6;
  for (auto& fr : crop->frame) fr = picture(16, 24, 0xFF40C040, 8, 22);
  listaZbieractwa = {crop};
  TFarma::kropla = picture(16, 24, 0xFF3A90E0, 8, 12);
  for (int i = 0; i < 20; ++i) {
    auto o = std::make_shared<TObiekt>(5, near(), near());
    // The three lists share one object, so a change made through one of them shows in the others.
    f.specjale.push_back(o);
    f.poletka.push_back(o);
    f.poletkaSuche.push_back(o);
    for (int c = 0; c < 30; ++c) {
      // Six columns by five rows, 25 and 20 pixels apart: c = 13 is column 1, row 2, so +25 and
      // +40. The largest offsets, 125 and 80, stay within the 150 x 100 soil picture.
      auto k = std::make_shared<TObiekt>(6, o->x + (c % 6) * 25, o->y + (c / 6) * 20);
      // Staggered from 0 to 2900, so the crops of a field don't all share one time.
      k->czas = static_cast<float>(c * 100);
      f.listaChodowlanych.push_back(k);
    }
  }
  auto pond = std::make_shared<TObrazek>();
  pond->id = 13;
  pond->img = picture(256, 128, 0xFF3060C0, 128, 64);
  listaPlam = {pond};
  TFarma::woda1 = picture(256, 128, 0x803090E0, 0, 0);
  for (int i = 0; i < 6; ++i) f.plamy.push_back(std::make_shared<TObiekt>(13, near(), near()));
  swiatlo = picture(128, 128, 0x60FFF4B0, 64, 64);

  listaKucykow.clear();
  for (int i = 0; i < 40; ++i) {
    auto k = std::make_shared<TKucyk>();
    k->lokalizacja = "FARMA";
    k->akcja = k->akcja2 = "noaction";
    k->wiek = 30;
    // Content and clean: no wish or illness notice opens a window.
    for (auto& c : k->Cechy) c = 100;
    k->x = static_cast<float>(plat::randInt(-950, 950));
    k->z = static_cast<float>(plat::randInt(-1300, 1300));
    // The three choices repeat together every 20 ponies, so 40 ponies show each combination twice;
    // i = 7 gives 2, 2, 3.
    if (meshes) k->zmienModele(i % 5, i % 5, i % 4);
    listaKucykow.push_back(k);
  }
}

// Models are removed while the list still holds the ponies. Headless runs come here too, with
// ponies that were never given a model.
void freeFarm() {
  for (const auto& k : listaKucykow) k->usunModel();
  listaKucykow.clear();
  farma.reset();
  zBuffer.reset();
  WorldTime.reset();
  mouse.reset();
}

void BM_QueuePassAndSort(benchmark::State& state) {
  buildFarm(false);
  for (auto _ : state) {
    farma->rysujFarme(1);
    zBuffer->sortLayer(1);
    zBuffer->sortLayer(2);
    benchmark::DoNotOptimize(zBuffer->layers[2]->size());
    // Empties the queue so that each pass sorts one frame's objects; otherwise the layers would
    // grow with every iteration.
    zBuffer->clearAllLayers();
  }
  freeFarm();
}
BENCHMARK(BM_QueuePassAndSort)->Unit(benchmark::kMillisecond);

void BM_UpdateWorld(benchmark::State& state) {
  buildFarm(false);
  for (auto _ : state) {
    // The farm is built once outside the loop, so each step continues from the world the last one
    // left.
    farma->UpdateWorld();
    zBuffer->clearAllLayers();
  }
  freeFarm();
}
BENCHMARK(BM_UpdateWorld)->Unit(benchmark::kMillisecond);

// The whole frame as the farm loop runs it, waited for until the picture is done.
void BM_WholeFrame(benchmark::State& state) {
  // The window must be open before the farm is built with meshes.
  if (!openPonyWindow()) {
    state.SkipWithError("no display");
    return;
  }
  buildFarm(true);
  farma->setup3d();
  for (auto _ : state) {
    farma->UpdateWorld();
    farma->rysuj(1);
    // Reading back one pixel makes the renderer finish the frame, so its drawing counts in the
    // time.
    benchmark::DoNotOptimize(plat::grabPixmap(0, 0, 1, 1));
  }
  freeFarm();
  // Released after freeFarm, which still has pony models to remove.
  c3d.reset();
}
// Wall time, because the software renderer draws on threads of its own, which the main thread's
// processor time would miss.
BENCHMARK(BM_WholeFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
