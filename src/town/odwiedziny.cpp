/*
 * Loads the town's places from the current language's file into listaOdwiedzin and tells whether
 * one is closed to the player right now. wczytaj has to run before getObjectByID can find
 * anything, and again after lang changes, since the texts are kept in the records. Availability is
 * not stored: NieMoznaPokazac works it out at each call from the clock, the wallet and the day's
 * record.
 */
#include "town/odwiedziny.h"

#include "economy/katalog.h"
#include "economy/list_length.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/tsc/tsc_missing.h"
#include "foundation/wallet/kasa.h"
#include "platform/convert.h"
#include "platform/draw2d.h"
#include "platform/image.h"
#include "shell/user_folders.h"
#include "world/world_time.h"

std::shared_ptr<TTSCFile> TOdwiedziny::file;
std::list<std::shared_ptr<TOdwiedziny>> listaOdwiedzin;
std::shared_ptr<TOdwiedziny> odwiedziny;

bool dzisGrano() {
  // Days count from 1, so day 1 reads dzien[0]. A missing clock or a day out of range counts as
  // not played.
  if (!WorldTime || WorldTime->day < 1 || WorldTime->day > TWorldTime::kDays) return false;
  const auto& today = WorldTime->dzien[WorldTime->day - 1];
  return today && today->odbyloSie != 0;
}

int TOdwiedziny::drawnext() {
  plat::drawImage(img2, static_cast<float>(x), static_cast<float>(y));
  return 0;
}

int TOdwiedziny::NieMoznaPokazac() const {
  // Equal hours mean open all day, and this return skips the wallet tests too.
  if (minH == maxH) return 0;
  const int h = WorldTime ? WorldTime->g : 0;
  if (minH < maxH && (h < minH || h >= maxH)) return 1;
  // Hours running past midnight: with 20 to 4, hour 12 is closed while 23 and 2 are open.
  if (minH > maxH && h < minH && h >= maxH) return 1;
  const int cash = KasaGracza ? KasaGracza->cash : 0;
  if (typ == "GAME" && (dzisGrano() || cash < 25)) return 1;
  return koszt > cash ? 1 : 0;
}

std::shared_ptr<TOdwiedziny> TOdwiedziny::getObjectByID(int id) {
  // If an id repeats, the first in file order wins.
  for (const auto& o : listaOdwiedzin)
    if (o && o->id == id) return o;
  return nullptr;
}

int TOdwiedziny::wczytaj() {
  listaOdwiedzin = {};
  file = CreateTSCFile();
  const std::string path = "dane/lang/" + lang + "/odwiedziny.tsc";
  LoadTSCFile(file, path);
  const MissingKeyLines capped(file, path);
  auto number = [](const std::string& group, const char* key) {
    return plat::trunc32(GetTSCNumberKey(file, group, key, 0));
  };
  auto text = [](const std::string& group, const char* key) {
    return GetTSCStringKey(file, group, key, 0);
  };
  // A place missing from the file is one of defaults: id 0, always open, free.
  const int n = listCount(file, path, "Odwiedziny", "ilosc");
  for (int i = 1; i <= n; ++i) {
    const std::string g = "Odwiedziny::O" + std::to_string(i);
    auto o = std::make_shared<TOdwiedziny>();
    o->tytul = text(g, "tytul");
    o->typ = text(g, "typ");
    o->plik = text(g, "plik");
    o->opis = text(g, "opis");
    o->kosztTxt = text(g, "koszt");
    if (o->kosztTxt != "0" && o->kosztTxt != "???") o->koszt = number(g, "minKoszt");
    o->czas = number(g, "czas");
    o->minH = number(g, "min");
    o->maxH = number(g, "max");
    o->id = number(g, "id");
    // The map draws the place's picture and its panel from here.
    o->x = withinScreen(number(g, "x"), path, g, "x");
    o->y = withinScreen(number(g, "y"), path, g, "y");
    o->przycisk = text(g, "przycisk");
    o->img2 = plat::loadImage(text(g, "obramowanie"), plat::kDefaultFlags);
    o->img = plat::loadImage(o->plik, plat::kDefaultFlags);
    listaOdwiedzin.push_back(o);
  }
  return 0;
}
