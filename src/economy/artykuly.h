// Shop articles (food, toys, gifts, personal items) and their lists, filled once at
// start-up from the language's shop catalogue and never changed afterwards.
#pragma once
#include <array>
#include <list>
#include <memory>
#include <string>

#include "economy/lookup.h"

namespace plat {
class Image;
}

class TObjectSprzedazy {
 public:
  // Rows: the six traits in their order; columns: the two values of the trait's key.
  using Cechy = std::array<std::array<int, 2>, 6>;

  virtual ~TObjectSprzedazy() = default;

  int Cena = 0;
  int waga = 0;
  // "ZYWNOSC", "ZYWNOSC-TRUJACA", "ZABAWKA", "UPOMINEK_K", "UPOMINEK_M", "PIERSCIONEK",
  // "OBRACZKA", "SZCZOTKA", "MYCIE", taken from the file unchecked.
  std::string typP;
  std::string efekt;
  std::string opis;
  std::string tytul;
  // Handle at the centre; a ball's is its first frame, with handle (hx, hy).
  std::shared_ptr<plat::Image> img;
  int id = 0;
  Cechy adCecha{};

  template <class List>
  static std::shared_ptr<TObjectSprzedazy> getById(const List& list, int id) {
    return firstWithId<TObjectSprzedazy>(list, id);
  }
};

class TZywnosc : public TObjectSprzedazy {};
class TOsobisty : public TObjectSprzedazy {};
class TUpominek : public TObjectSprzedazy {};

class TZabawka : public TObjectSprzedazy {
 public:
  static constexpr int kFrames = 10;

  // "rakieta" a rocket launcher, "klasy" hopscotch; anything else a ball.
  std::string typ;
  // A ball's frame count (at most 10); a launcher's rockets.
  int frames = 0;
  std::array<std::shared_ptr<plat::Image>, kFrames> frame;
  int hx = 0, hy = 0;

  // Frame n (0 to 9) of the first toy with that id; none otherwise.
  static std::shared_ptr<plat::Image> getImgByID(int id, int n);
  static std::shared_ptr<TZabawka> getZabawkabyID(int id);
};

extern std::list<std::shared_ptr<TZywnosc>> listaZywnosci;
extern std::list<std::shared_ptr<TOsobisty>> listaRzeczyOsobistych;
extern std::list<std::shared_ptr<TZabawka>> listaZabawek;
// Never filled: the shop's fourth category stays empty.
extern std::list<std::shared_ptr<TObjectSprzedazy>> listaInnychArtykulow;
extern std::list<std::shared_ptr<TUpominek>> listaUpominkow;
