// The shop, its articles and their lists. So far: the article classes, the empty lists
// and an empty set-up.
#pragma once
#include <array>
#include <list>
#include <memory>
#include <string>

namespace plat {
class Image;
}

class TObjectSprzedazy {
 public:
  virtual ~TObjectSprzedazy() = default;
  int id = 0;
  std::string nazwa;
  int cena = 0;
};

class TZywnosc : public TObjectSprzedazy {
 public:
  virtual ~TZywnosc() = default;
};

class TOsobisty : public TObjectSprzedazy {
 public:
  virtual ~TOsobisty() = default;
};

class TZabawka : public TObjectSprzedazy {
 public:
  virtual ~TZabawka() = default;
};

class TUpominek : public TObjectSprzedazy {
 public:
  virtual ~TUpominek() = default;
};

class TSklep {
 public:
  virtual ~TSklep() = default;
  std::array<std::shared_ptr<plat::Image>, 2> pole;
  int czas = 0;
  int krok = 0;
  virtual int setup();
};

extern std::list<std::shared_ptr<TZywnosc>> listaZywnosci;
extern std::list<std::shared_ptr<TOsobisty>> listaRzeczyOsobistych;
extern std::list<std::shared_ptr<TZabawka>> listaZabawek;
extern std::list<std::shared_ptr<TObjectSprzedazy>> listaInnychArtykulow;
extern std::list<std::shared_ptr<TUpominek>> listaUpominkow;
extern int wSklepie;
extern std::shared_ptr<TSklep> Sklep;
