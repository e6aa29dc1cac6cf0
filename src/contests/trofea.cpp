#include "contests/trofea.h"

#include "platform/app.h"

std::list<std::shared_ptr<TTrofeum>> listaTrofeow;
std::shared_ptr<TTrofea> trofea;
std::shared_ptr<TDajTrofeum> dajTrofeum;

int TTrofeum::setup() {
  // stand-in: the trophy catalogue is not read
  return 0;
}

int TTrofea::setup() {
  // stand-in: the trophy window's pictures and buttons are not loaded
  return 0;
}

int TDajTrofeum::setup() {
  // stand-in: the trophy award window's pictures and buttons are not loaded
  return 0;
}

int TTrofea::start(const std::list<std::shared_ptr<TTrofeum>>&) {
  // stand-in: the trophy room is not built yet
  return 0;
}

int TDajTrofeum::start(int id, const std::string&, const std::shared_ptr<TKucyk>&) {
  // stand-in: the award window is not built; the trophy is only announced
  plat::print("TROFEUM " + std::to_string(id));
  return 0;
}
