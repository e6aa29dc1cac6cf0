#include "town/odwiedziny.h"

std::shared_ptr<TTSCFile> TOdwiedziny::file;
std::list<std::shared_ptr<TOdwiedziny>> listaOdwiedzin;
std::shared_ptr<TOdwiedziny> odwiedziny;

int TOdwiedziny::wczytaj() {
  // stand-in: the town places are not read: the place list stays empty
  return 0;
}
