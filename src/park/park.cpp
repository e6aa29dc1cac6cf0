#include "park/park.h"

#include "farm/farma.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/sound/music.h"
#include "foundation/zbuffer/zbuffer.h"
#include "park/park_places.h"
#include "economy/obiekt.h"
#include "economy/zakupy.h"
#include "platform/draw2d.h"
#include "platform/graphics.h"
#include "shell/gorne_gui.h"
#include "world/world_time.h"
#include "ponies/kucyk.h"

std::shared_ptr<TPark> park;

int TPark::setup3d() {
  // stand-in: the park's camera, light and maps are not made yet
  registerParkPlaces();
  if (farma) camera = farma->camera;
  return 0;
}

int TPark::start(const std::shared_ptr<TKucyk>& pony) {
  // stand-in: the park is not built: it returns at once with the farm fading back in
  if (pony) kucyk = pony;
  if (farma) {
    farma->dFade = 0;
    farma->fade = 0.96f;
    farma->celPoFade = 0;
  }
  return 0;
}

int TPark::playMusic() {
  if (muzykaGra == 0) {
    muzyka = playMusicStream(nextRotationSong(), 1, 1.0f);
    muzykaGra = 1;
    muzykaLokalizacja = "PARK";
  }
  return 0;
}

int TPark::stopMusic() {
  if (muzyka) {
    muzyka->stop();
    muzyka->free();
  }
  muzykaGra = 0;
  return 0;
}

int TPark::updateMusic() {
  if (muzykaGra == 0)
    playMusic();
  else
    globalMusicUpdate2();
  return 0;
}

int TPark::rysuj(int) {
  // stand-in: only the queued layers are drawn: no ground, ponies' meshes, effects or bars
  // The queued layers; the ponies of layer 2 are the park's own walk (no meshes yet).
  if (!zBuffer || zBuffer->ileWarstw < 7) return 0;
  zBuffer->sortLayer(1);
  zBuffer->sortLayer(2);
  for (int layer : {0, 5, 3, 1, 4}) zBuffer->drawLayer(layer, 1);
  zBuffer->layers[2]->clear();
  zBuffer->drawLayer(6, 1);
  return 0;
}

int TPark::draw(int flag) {
  rysuj(flag);
  if (plat::graphicsOpen()) Use2D();
  if (fade > 0) {
    plat::setColor(0, 0, 0);
    plat::setAlpha(fade);
    plat::drawRect(0, 0, 800, 600);
    plat::setColor(255, 255, 255);
    plat::setAlpha(1);
  }
  if (gornegui) gornegui->rysuj("PARK");
  return 0;
}

int TPark::zachmurzenie() {
  // stand-in: no clouds are made yet
  return 0;
}

TWspolrzedne parkCentrujNaKucyka(const std::shared_ptr<TKucyk>& pony) {
  // stand-in: the park view does not scroll yet
  return pony ? TWspolrzedne{pony->screenx, pony->screeny} : TWspolrzedne{};
}

int TMapaParku::sprawdzVA() {
  // stand-in: the park map's objects are not read, so its grid is not rebuilt
  return 0;
}

int TPark::jestMiejsce(int i) {
  int n = 0;
  for (const auto& k : listaKucykow)
    if (k && k->lokalizacja == "PARK" && k->numerMiejsca == i) ++n;
  return n < 4 ? 1 : 0;
}

int TPark::nastepnyKucyk() {
  // stand-in: the park view does not follow its ponies yet
  return 0;
}

int TPark::poprzedniKucyk() {
  // stand-in: the park view does not follow its ponies yet
  return 0;
}

std::shared_ptr<TWspolrzedne> TMapaParku::znajdzWolnyWezel(int x, int y,
                                                           const std::shared_ptr<TKucyk>& pony) {
  const int w = szerokosc * 128 / 15, h = wysokosc * 128 / 15;
  return wolnyWezelSiatki(VA, w, h, x, y, [&](std::vector<int>& kopia) {
    for (const auto& k : listaKucykow) {
      if (!k || k == pony || k->lokalizacja != "PARK") continue;
      const int cx = k->mapx / 15, cy = k->mapy / 15;
      for (int i = cx - 1; i <= cx + 1; ++i)
        for (int j = cy - 1; j <= cy + 2; ++j)
          if (i >= 0 && j >= 0 && i < 300 && j < 300) kopia[std::size_t(i * 300 + j)] = -1;
    }
  });
}

int TMapaParku::dodajSamorodne(int id, int x, int y, int minutes) {
  const int cx = x / 15, cy = y / 15;
  if (listaKolektorow.size() >= 60 || cx < 0 || cy < 0 || std::size_t(cx) >= VA.size() ||
      std::size_t(cy) >= VA[std::size_t(cx)].size() || VA[std::size_t(cx)][std::size_t(cy)] != 0)
    return 0;
  auto o = std::make_shared<TObiekt>(id, cx * 15, cy * 15);
  o->czas = static_cast<float>((WorldTime ? WorldTime->liczbaMinut() : 0) + minutes);
  // The same footprint as a collectable on the farm.
  for (int i = cx - 2; i <= cx; ++i)
    for (int j = cy - 2; j <= cy - 1; ++j)
      if (i >= 0 && j >= 0 && std::size_t(i) < VA.size() && std::size_t(j) < VA[std::size_t(i)].size())
        VA[std::size_t(i)][std::size_t(j)] = -1;
  listaKolektorow.push_back(o);
  return 0;
}
