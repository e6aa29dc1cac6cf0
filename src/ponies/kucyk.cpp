#include "ponies/kucyk.h"

std::list<std::shared_ptr<TKucyk>> listaKucykow;

std::array<int, 10> TKucyk::czas{};
int TKucyk::nastepnyKucDoParku = 0;

int TKucyk::akcjaZwiazanaZJedzeniem() const {
  std::string a = akcja2;
  for (char& c : a)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return a == "WPIEPRZA" || a == "OBRACADOJEDZENIA" || a == "IDZIEZARCIE" ? 1 : 0;
}

int TKucyk::skalujKucykaZgodnieZWiekiem() {
  // stand-in: ponies have no 3D model to scale yet
  return 0;
}

int TKucyk::zachcianka(int) {
  // stand-in: no wish list or bubble yet
  return 0;
}
