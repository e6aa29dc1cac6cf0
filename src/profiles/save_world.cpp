// Clouds, newspaper, calendar and planned weddings of a saved game.
#include "platform/app.h"
#include "profiles/save_blocks.h"

void zapiszChmury(SaveState&) {
  // stand-in: the clouds are not saved
  plat::print("zapiszChmury: the clouds are not saved");
}

void zapiszGazete(SaveState&) {
  // stand-in: the newspaper and forecast are not saved
  plat::print("zapiszGazete: the newspaper and forecast are not saved");
}

void zapiszKalendarz(SaveState&) {
  // stand-in: the calendar is not saved
  plat::print("zapiszKalendarz: the calendar is not saved");
}

void zapiszSluby(SaveState&) {
  // stand-in: the planned weddings are not saved
  plat::print("zapiszSluby: the planned weddings are not saved");
}

void wczytajChmury(LoadState&) {
  // stand-in: the clouds are not read
  plat::print("wczytajChmury: the clouds are not read");
}

void wczytajGazete(LoadState&) {
  // stand-in: the newspaper and forecast are not read
  plat::print("wczytajGazete: the newspaper and forecast are not read");
}

void wczytajKalendarz(LoadState&) {
  // stand-in: the calendar is not read
  plat::print("wczytajKalendarz: the calendar is not read");
}

void odtworzGazete(LoadState&) {
  // stand-in: the newspaper, forecast and rain are not restored
  plat::print("odtworzGazete: the newspaper, forecast and rain are not restored");
}

void wczytajSluby(LoadState&) {
  // stand-in: the planned weddings are not read
  plat::print("wczytajSluby: the planned weddings are not read");
}
