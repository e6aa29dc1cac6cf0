// The farm block of a saved game: size, views, grass, placed objects, stock, trophies.
#include "platform/app.h"
#include "profiles/save_blocks.h"

void zapiszFarme(SaveState&) {
  // stand-in: the farm block is not saved
  plat::print("zapiszFarme: the farm block is not saved");
}

void wczytajWymiaryFarmy(LoadState&) {
  // stand-in: the farm's size and views are not read
  plat::print("wczytajWymiaryFarmy: the farm's size and views are not read");
}

void wczytajFarme(LoadState&) {
  // stand-in: the farm's grass and objects are not read
  plat::print("wczytajFarme: the farm's grass and objects are not read");
}
