// Collecting: walking to an item or a crop plot, turning to it, the storage test, the
// pick-up and what is taken: money to the wallet, food to the farm's storage.
#include <algorithm>
#include <cmath>
#include <iostream>
#include <vector>

#include "economy/artykuly.h"
#include "economy/katalog.h"
#include "economy/obiekt.h"
#include "economy/stajnia.h"
#include "economy/zakupy.h"
#include "farm/efekty.h"
#include "farm/farma.h"
#include "farm/windows/popup.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/sound/global_snd.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/wallet/kasa.h"
#include "park/park.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_detail.h"
#include "shell/strzalka.h"
#include "world/tutorial_kroki.h"
#include "world/world_time.h"

using namespace ponydetail;

namespace {

constexpr int kCollectSound = 26;

// The view origin of the farm or of the pony's park map; (0, 0) elsewhere.
void placeOrigin(const TKucyk& k, int& ox, int& oy) {
  ox = oy = 0;
  if (k.lokalizacja == "FARMA" || k.lokalizacja == "PARK")
    if (!viewOrigin(k.lokalizacja, k.numerMiejsca, ox, oy)) ox = oy = 0;
}

double pictureDistance(const TKucyk& k, int px, int py) {
  const double dx = k.screenx - px, dy = k.screeny - py;
  return std::sqrt(dx * dx + dy * dy);
}

// The walk is over: no route left and the pony stands on its target.
bool walkEnded(const TKucyk& k) {
  return k.path.empty() && k.x == float(k.dX) && k.z == float(k.dZ);
}

// The park map the pony stands on; null when it has none.
std::shared_ptr<TMapaParku> ponysParkMap(const TKucyk& k) {
  if (!park || k.numerMiejsca < 0 || std::size_t(k.numerMiejsca) >= park->mapa.size())
    return nullptr;
  return park->mapa[std::size_t(k.numerMiejsca)];
}

// The selected pony of the pony's place is shown in the middle of the view.
void centreIfSelected(TKucyk& k) {
  const auto self = k.weak_from_this().lock();
  if (!self) return;
  if (k.lokalizacja == "FARMA" && farma && farma->kucyk == self) centrujNaKucyka(self);
  if (k.lokalizacja == "PARK" && park && park->kucyk == self) parkCentrujNaKucyka(self);
}

bool isSelected(const TKucyk& k) {
  const auto self = k.weak_from_this().lock();
  if (!self) return false;
  return (k.lokalizacja == "FARMA" && farma && farma->kucyk == self) ||
         (k.lokalizacja == "PARK" && park && park->kucyk == self);
}

// Arrived in reach of the target: stop and turn to it next.
void arrive(TKucyk& k, const char* next) {
  centreIfSelected(k);
  if (globalSnd) globalSnd->decrease(0);
  k.akcja = "noaction";
  k.dX = trunc32(k.x);
  k.dZ = trunc32(k.z);
  k.akcja2 = next;
}

std::string hodowla(const char* key) {
  return Teksty ? GetTSCStringKey(Teksty, "Teksty::hodowla", key, 0) : std::string();
}

// The storage pop-up over a place; returns once it is closed.
void storageMessage(const char* textKey, const char* titleKey, const std::string& place) {
  const std::string text = hodowla(textKey), title = hodowla(titleKey);
  if (place == "FARMA") {
    if (farmwin::popUp) farmwin::popUp(text, title);
    return;
  }
  std::make_shared<TPopUpWindow>()->start(place, text, title);
}

bool roomInStorage() { return farma && farma->iloscZywnosci() < farma->pojemnosc; }

// One unit of the food that record yields goes into the farm's storage; false when the
// record names no known food.
bool kucykZbieractwoStore(const TPrzedmiotZbierania& rec) {
  const auto food = TObjectSprzedazy::getById(listaZywnosci, rec.nrPrzedmiotu);
  if (!food || !farma) return false;
  bool found = false;
  for (const auto& art : farma->listaKupionejZywnosci)
    if (art && art->id == food->id) {
      ++art->liczba;
      found = true;
    }
  if (!found) {
    auto art = std::make_shared<TArt>();
    art->img = food->img;
    art->liczba = 1;
    art->id = food->id;
    farma->listaKupionejZywnosci.push_back(art);
  }
  return true;
}

// The farm's ripe test: due within one game day, or overdue.
bool ripe(const TObiekt& crop) { return crop.czas - float(minuteStamp()) <= 1440; }

}  // namespace

int TKucyk::AKCJA_2_idzieZbierac() {
  if (!walkEnded(*this)) return 0;
  const auto item = dPrzedmiot.as<TObiekt>();
  int ox = 0, oy = 0;
  placeOrigin(*this, ox, oy);
  if (!item || pictureDistance(*this, item->x - ox, item->y - oy) >= 50) {
    akcja2 = "noaction";
    return 0;
  }
  arrive(*this, "obracaDoZbierania");
  return 0;
}

int TKucyk::AKCJA_2_idzieZbieracPoletko() {
  if (!walkEnded(*this)) return 0;
  const auto plot = dPrzedmiot.as<TObiekt>();
  const auto rec = plot ? TSpecjalny::getById(plot->id) : nullptr;
  int ox = 0, oy = 0;
  if (!viewOrigin("FARMA", 0, ox, oy)) ox = oy = 0;
  // Short of the plot, or a plot nobody knows: the pony gives up.
  if (!rec || pictureDistance(*this, plot->x + rec->cx - ox, plot->y + rec->cy - oy) >= 30) {
    akcja = "noaction";
    akcja2 = "noaction";
    return 0;
  }
  arrive(*this, "obracaDoZbieraniaPoletka");
  return 0;
}

namespace {

// Turning to the target; once facing it, the pick-up when storage has room.
void turnThenTake(TKucyk& k, const char* take) {
  if (!k.obrocDoObiektu()) return;
  if (roomInStorage()) {
    k.akcja2 = take;
    return;
  }
  storageMessage("maloMiejsca", "maloMTytul", k.lokalizacja);
  k.akcja2 = "noaction";
}

}  // namespace

int TKucyk::AKCJA_2_obracaDoZbierania() {
  turnThenTake(*this, "zabiera");
  return 0;
}

int TKucyk::AKCJA_2_obracaDoZbieraniaPoletka() {
  turnThenTake(*this, "zabieraPoletko");
  return 0;
}

int TKucyk::AKCJA_2_zbiera() {
  const float clock = clockSpeed();
  if (clock <= 0) return 0;
  if (animuj(7, 0.8f * delta / clock) != 1) return 0;
  zabierz();
  akcja2 = obcy == 0 && WorldTime && WorldTime->warunek == 4 ? "zebralem" : "noaction";
  return 0;
}

int TKucyk::AKCJA_2_zbieraPoletko() {
  const float clock = clockSpeed();
  if (clock <= 0) return 0;
  if (animuj(7, 0.2f * delta / clock) != 1) return 0;
  zabierzPoletko();
  akcja2 = "noaction";
  return 0;
}

int TKucyk::zabierz() {
  if (globalSnd) globalSnd->play(kCollectSound, nullptr, 0);
  const auto item = dPrzedmiot.as<TObiekt>();
  dPrzedmiot.reset();
  if (!item) return 0;
  // The map's list of items; an item another pony took already is no longer on it.
  std::list<std::shared_ptr<TObiekt>>* onMap = nullptr;
  std::shared_ptr<TMapaParku> parkMap;
  if (lokalizacja == "FARMA" && farma) {
    onMap = &farma->listaKolektorow;
  } else if (lokalizacja == "PARK" && (parkMap = ponysParkMap(*this))) {
    onMap = &parkMap->listaKolektorow;
  }
  if (!onMap || std::find(onMap->begin(), onMap->end(), item) == onMap->end()) return 0;

  const auto rec = TPrzedmiotZbierania::getByID(listaZbieractwa, item->id);
  if (rec && rec->typPrzedmiotu == "KASA") {
    if (KasaGracza) KasaGracza->dodajKase(plat::randInt(5, 50));
  } else if (rec) {
    kucykZbieractwoStore(*rec);
  }
  if (isSelected(*this)) {
    int ox = 0, oy = 0;
    placeOrigin(*this, ox, oy);
    TZebrany::start(item->x - ox, item->y - oy, 480, 530, 700, 300, 1,
                    TObrazek::getImgByID(listaZbieractwa, item->id), -6, 6, -6, 6, 0.8f, 0);
  }
  onMap->remove(item);
  if (parkMap)
    parkMap->sprawdzVA();
  else if (farma)
    farma->sprawdzVA();

  std::cout << "WORLDTIme:" << (WorldTime ? WorldTime->krokTutoriala : 0) << '\n';
  tutkroki::zebrano();
  return 0;
}

int TKucyk::zabierzPoletko() {
  if (globalSnd) globalSnd->play(kCollectSound, nullptr, 0);
  const auto plot = dPrzedmiot.as<TObiekt>();
  if (!plot || !farma) return 0;
  int ox = 0, oy = 0;
  if (lokalizacja != "FARMA" || !viewOrigin("FARMA", 0, ox, oy)) ox = oy = 0;
  const auto rec = TSpecjalny::getById(plot->id);

  std::vector<std::shared_ptr<TObiekt>> ripeCrops;
  for (const auto& crop : farma->listaChodowlanych)
    if (crop && crop->wskaznik == plot && ripe(*crop)) ripeCrops.push_back(crop);
  int take = int(ripeCrops.size());
  const long long room = static_cast<long long>(farma->pojemnosc) - farma->iloscZywnosci();
  if (take > room) {
    take = static_cast<int>(std::max(room, 0LL));
    storageMessage("maloMiejsca1", "zapelniony", "FARMA");
  }
  const int px = plot->x + (rec ? rec->cx : 0) - ox;
  const int py = plot->y + (rec ? rec->cy : 0) - oy;
  for (int i = 0; i < take; ++i) {
    const auto& crop = ripeCrops[std::size_t(i)];
    const auto item = TPrzedmiotZbierania::getByID(listaZbieractwa, crop->id);
    // A crop nobody knows gives nothing but still leaves the plot.
    if (item) {
      kucykZbieractwoStore(*item);
      TZebrany::start(px, py, 480, 530, 700, 300, 1, item->img, -6, 6, -6, 6, 0.8f, 250 * (i + 1));
    }
    farma->listaChodowlanych.remove(crop);
  }
  if (WorldTime && WorldTime->warunek == 4 && WorldTime->krokTutoriala == 26 &&
      WorldTime->lekcja == 1) {
    WorldTime->krokTutoriala = 27;
    WorldTime->czasTutoriala = plat::millis() + 1000;
  }
  return 0;
}
