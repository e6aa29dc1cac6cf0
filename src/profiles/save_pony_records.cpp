// Identity, history, relations, belongings and food of each pony in a saved game.
#include "profiles/save_pony_records.h"

#include "platform/app.h"
#include "profiles/save_blocks.h"

void zapiszKucykaHistorie(saveio::Writer&, const std::string&, TKucyk&) {
  // stand-in: a pony's identity, history, relations, belongings and food are not saved
}

void wczytajKucykaCzasy(saveio::Reader&, const std::string&, TKucyk&) {
  // stand-in: a pony's times and services are not read
}

void wczytajKucykaHistorie(saveio::Reader&, const std::string&, TKucyk&) {
  // stand-in: a pony's identity, history, belongings and food are not read
}

void wczytajKucykaZnajomych(saveio::Reader&, const std::string&, TKucyk&) {
  // stand-in: a pony's acquaintances are not read
}

void wczytajKucScenario(LoadState&) {
  // stand-in: the scenario's pony is not read
  plat::print("wczytajKucScenario: the scenario's pony is not read");
}
