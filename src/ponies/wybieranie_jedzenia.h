// The food choice window a pony opens at its trough. So far: its fields and an empty set-up.
#pragma once
#include <array>
#include <list>
#include <memory>
#include <string>

namespace plat {
class Image;
}
class TKucyk;
class TMenu;
class TStrzalka;

class TWybieranieJedzenia {
 public:
  virtual ~TWybieranieJedzenia() = default;
  std::array<std::shared_ptr<plat::Image>, 2> pole;
  std::shared_ptr<plat::Image> okno;
  std::shared_ptr<TMenu> butt;
  std::shared_ptr<TKucyk> kucyk;
  int nr = 0;
  float fade = 0;
  float dFade = 0;
  int czas = 0;
  int krok = 0;
  std::string tytul;
  std::shared_ptr<TStrzalka> strzalka1;
  std::shared_ptr<TStrzalka> strzalka2;
  virtual int setup();
};

extern std::shared_ptr<TWybieranieJedzenia> wybierzJedzenie;
