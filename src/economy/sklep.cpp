#include "economy/sklep.h"

std::list<std::shared_ptr<TZywnosc>> listaZywnosci;
std::list<std::shared_ptr<TOsobisty>> listaRzeczyOsobistych;
std::list<std::shared_ptr<TZabawka>> listaZabawek;
std::list<std::shared_ptr<TObjectSprzedazy>> listaInnychArtykulow;
std::list<std::shared_ptr<TUpominek>> listaUpominkow;
int wSklepie = 0;
std::shared_ptr<TSklep> Sklep;

int TSklep::setup() {
  // stand-in: the shop's pictures, buttons and article catalogues are not loaded
  return 0;
}
