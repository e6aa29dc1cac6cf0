#include "economy/kupowanie.h"

std::list<std::shared_ptr<Tkupowanie>> listaLecacychZakupow;

int Tkupowanie::drawAll() {
  // stand-in: purchases do not fly yet
  return 0;
}

int Tkupowanie::updateAll() {
  // stand-in: purchases do not fly yet
  return 0;
}
