/*
 * Holds the shop's article lists and finds toys and their pictures by id.
 */
#include "economy/artykuly.h"

std::list<std::shared_ptr<TZywnosc>> listaZywnosci;
std::list<std::shared_ptr<TOsobisty>> listaRzeczyOsobistych;
std::list<std::shared_ptr<TZabawka>> listaZabawek;
std::list<std::shared_ptr<TObjectSprzedazy>> listaInnychArtykulow;
std::list<std::shared_ptr<TUpominek>> listaUpominkow;

// An unknown toy or a frame outside 0 to 9 gives null, as does an empty frame slot.
std::shared_ptr<plat::Image> TZabawka::getImgByID(int id, int n) {
  auto t = getZabawkabyID(id);
  if (!t || n < 0 || n >= kFrames) return nullptr;
  return t->frame[static_cast<std::size_t>(n)];
}

std::shared_ptr<TZabawka> TZabawka::getZabawkabyID(int id) {
  return firstWithId<TZabawka>(listaZabawek, id);
}
