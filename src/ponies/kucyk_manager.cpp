/*
 * Creates ponies and runs the sweeps over listaKucykow, the shared list the other methods read.
 * dodajKucyka fills in a new pony, has init3d build a body only for FARMA, works out its screen
 * position and farm cell, and appends it last. The sweeps skip null entries, and hiding and
 * showing also pass over ponies without a mesh. An obcy of 1 marks a stranger and 0 a player's
 * pony.
 */
#include "ponies/kucyk_manager.h"

#include <vector>

#include "engine3d/procedural.h"
#include "farm/farma.h"
#include "platform/image.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "profiles/profile_manager.h"
#include "world/world_time.h"

std::shared_ptr<plat::Image> TKucykManager::cien;
std::shared_ptr<plat::Image> TKucykManager::kolko;
std::shared_ptr<TKucykManager> kucykManager;

int TKucykManager::ustawObrazki() {
  if (cien) cien->midHandle();
  if (kolko) kolko->midHandle();
  return 0;
}

std::shared_ptr<TKucyk> TKucykManager::dajLosowegoKuca() {
  std::vector<std::shared_ptr<TKucyk>> strangers;
  for (const auto& k : listaKucykow)
    if (k && k->obcy == 1) strangers.push_back(k);
  if (strangers.empty()) return nullptr;
  // The draw runs from 1 to the size, so one is taken off for the index: with three strangers a
  // draw of 3 gives index 2. The empty check above keeps the range valid.
  return strangers[std::size_t(plat::randInt(1, int(strangers.size())) - 1)];
}

int TKucykManager::liczbaKucykowGracza() {
  int n = 0;
  for (const auto& k : listaKucykow)
    if (k && k->obcy == 0) ++n;
  return n;
}

int TKucykManager::init3d(const std::shared_ptr<TKucyk>& pony, float scale) {
  if (!pony) return 0;
  wypisz("Inicjacja modelu kucyka nr " + std::to_string(listaKucykow.size()));
  // Three glasses models: a number more than one past them is taken back to the second.
  if (pony->aktywneOkulary > 3 + 1) pony->aktywneOkulary = 3 - 1;
  pony->zmienModeleITekstury();
  if (pony->mesh) ScaleEntity(pony->mesh, scale, scale, scale, 0);
  // Runs after ScaleEntity, so the age scaling has the last word over the passed scale.
  pony->skalujKucykaZgodnieZWiekiem();
  wypisz("Inicjacja zakonczona.");
  return 0;
}

std::shared_ptr<TKucyk> TKucykManager::dodajKucyka(float scale, int x, int z,
                                                   const std::string& place) {
  auto k = std::make_shared<TKucyk>();
  k->lokalizacja = place;
  k->imie = TKucyk::kPlaceholderName;
  k->aktywnyOgon = 4;
  k->aktywneWlosy = 2;
  if (place == "FARMA") init3d(k, scale);
  k->x = float(x);
  k->y = 0;
  k->z = float(z);
  k->xr = k->yr = k->zr = 0;
  k->dX = x;
  k->dZ = z;
  k->xPom = k->yPom = k->zPom = 0;
  k->szybkosc = 1;
  // Needs x and z already set, and must come before the cell below, which is computed from screenx
  // and screeny.
  k->makeScreenCoords();
  if (farma && farma->rz > 0) {
    // Adding the view origin turns a screen position into a map position, then rz turns that into
    // a cell: screenx 300, ox 2, osx 44 and rz 15 give 600 / 15 = 40.
    k->xva = (k->screenx + 128 * farma->ox + farma->osx) / farma->rz;
    k->yva = (k->screeny + 128 * farma->oy + farma->osy) / farma->rz;
  }
  k->dataSlubu = 0;
  k->obcy = 0;
  k->listaRzeczy.clear();
  k->listaZnajomych.clear();
  k->path.clear();
  k->listaZachcianek.clear();
  k->czasKucyka = (WorldTime ? WorldTime->liczbaMinut() : 0) + 1;
  listaKucykow.push_back(k);
  return k;
}

int TKucykManager::ukryjWszystkie() {
  for (const auto& k : listaKucykow)
    if (k && k->mesh) HideEntity(k->mesh);
  return 0;
}

int TKucykManager::pokazWszystkie() {
  for (const auto& k : listaKucykow)
    if (k && k->mesh) ShowEntity(k->mesh);
  return 0;
}
