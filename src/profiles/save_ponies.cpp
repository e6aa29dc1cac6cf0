// The pony block of a saved game.
#include "platform/app.h"
#include "profiles/save_blocks.h"

void zapiszKucyki(SaveState&) {
  // stand-in: the ponies are not saved
  plat::print("zapiszKucyki: the ponies are not saved");
}

void wczytajKucyki(LoadState&) {
  // stand-in: the ponies are not read
  plat::print("wczytajKucyki: the ponies are not read");
}

void wczytajRelacje(LoadState&) {
  // stand-in: the ponies' acquaintances and targets are not read
  plat::print("wczytajRelacje: the ponies' acquaintances and targets are not read");
}
