// Header keys, the decision-quest queue and the wedding party of a saved game.
#include "platform/app.h"
#include "profiles/save_blocks.h"

void zapiszNaglowek(SaveState&) {
  // stand-in: the header keys (goal, money, pony count, date, weekday) are not saved
  plat::print("zapiszNaglowek: the header keys (goal, money, pony count, date, weekday) are not saved");
}

void zapiszQuestyD(SaveState&) {
  // stand-in: the decision-quest queue is not saved
  plat::print("zapiszQuestyD: the decision-quest queue is not saved");
}

void zapiszWesele(SaveState&) {
  // stand-in: the wedding party is not saved
  plat::print("zapiszWesele: the wedding party is not saved");
}

void wczytajPodstawy(LoadState&) {
  // stand-in: the header keys (money, pony count, goal, date, weekday) are not read
  plat::print("wczytajPodstawy: the header keys (money, pony count, goal, date, weekday) are not read");
}

void wczytajQuestyD(LoadState&) {
  // stand-in: the decision-quest queue is not read
  plat::print("wczytajQuestyD: the decision-quest queue is not read");
}

void wczytajWesele(LoadState&) {
  // stand-in: the wedding party is not read
  plat::print("wczytajWesele: the wedding party is not read");
}
