// The food choice window a pony opens at its trough: the player picks units from the
// farm's food storage (a 4 x 3 grid of fields) and confirms; the chosen units leave the
// storage and become the pony's meal. In the tutorial arrows and a tip lead the player.
#pragma once
#include <array>
#include <list>
#include <memory>
#include <string>

namespace plat {
class Image;
}
class TArt;
class TKucyk;
class TMenu;
class TStrzalka;

class TWybieranieJedzenia {
 public:
  static constexpr int kColumns = 4;
  static constexpr int kRows = 3;

  virtual ~TWybieranieJedzenia() = default;
  std::shared_ptr<plat::Image> okno;
  // 1 cancel, 2 OK.
  std::shared_ptr<TMenu> butt;
  std::array<std::shared_ptr<plat::Image>, 2> pole;
  // Storage entry shown in the first field.
  int nr = 0;
  std::string tytul;
  // One reference to the storage entry per chosen unit, in the order of choice.
  std::list<std::shared_ptr<TArt>> listaWybranych;
  // The entry whose article is described below the grid.
  std::shared_ptr<TArt> wybranyArt;
  std::shared_ptr<TKucyk> kucyk;
  float fade = 0;
  float dFade = 0;
  int czas = 0;
  int krok = 0;
  std::shared_ptr<TStrzalka> strzalkaJedzenia;
  std::shared_ptr<TStrzalka> strzalkaPotwierdzenia;

  virtual int setup();
  virtual int makeLists();
  virtual int sprawdzTutorial();
  virtual int updateTutorial();
  // 1 when the pony was given a meal; 0 cancelled or refused.
  virtual int start(const std::shared_ptr<TKucyk>& pony);
  virtual int draw();
  virtual int iloscWybranych(int id);
  virtual int pokazArt();
  virtual int cokolwiekJestWybrane();
  virtual int update();
  // The chosen units become the pony's meal; 1 when it holds any food.
  virtual int zjedz();

  // One left (choose) or right (give back) press on field k of the grid.
  void wybierz(int k, bool left, bool right);
};

// Top-left of field k (0 to 11) for fields of w x h.
struct FieldPlace {
  int x, y;
};
FieldPlace foodField(int k, int w, int h);
// Scale that fits a food picture of w x h into a field of fw x fh.
float foodFit(int w, int h, int fw, int fh);

// Made at start-up.
extern std::shared_ptr<TWybieranieJedzenia> wybierzJedzenie;
