// Rain: the spell and its drops and splashes. So far: the spell's state and the lists.
#pragma once
#include <list>
#include <memory>

class TDeszcz {
 public:
  virtual ~TDeszcz() = default;
  // Drops kept falling; 0 means no rain.
  int gestosc = 0;
  int lifeTime = 0;
  int maxLifeTime = 0;
  int zanika = 0;
};

class TKropla {
 public:
  virtual ~TKropla() = default;
  int rozprysk = 0;
};

extern std::shared_ptr<TDeszcz> Deszcz;
extern std::list<std::shared_ptr<TKropla>> listaKropli;
extern std::list<std::shared_ptr<TKropla>> listaRozpryskow;
