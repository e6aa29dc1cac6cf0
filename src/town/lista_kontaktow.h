// The contacts window: a pony's acquaintances from other farms sorted by name, seven rows at
// a time; a row's card with a small 3D figure, the relationship both ways and the picture
// of the farm where it lives, which sends the pony on a visit.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "foundation/slider/list_scroll.h"

namespace plat {
class Image;
}
class TButton;
class TEntity;
class TKucyk;
class TMenu;
class TPanel;
class TSuwak;
class TZnajomosc;

class TListaKontaktow {
 public:
  virtual ~TListaKontaktow();
  float b = 0;
  float db = 0;
  // First row shown, among the acquaintances.
  int nr = 0;
  // 1 while the window's loop runs.
  int visible = 0;
  std::shared_ptr<TKucyk> wybrany;
  std::shared_ptr<TKucyk> kucyk;
  // The window pony's level toward wybrany, taken at the click.
  int poziom = 0;
  std::shared_ptr<plat::Image> listwa;
  std::shared_ptr<TPanel> panelix;
  std::shared_ptr<TMenu> butt;
  std::shared_ptr<TSuwak> suwaczek;
  std::shared_ptr<TEntity> mesh;
  std::shared_ptr<TEntity> wlosy;
  std::string visit;
  int koniec = 0;
  // Element n - 1 is farm n's picture.
  std::array<std::shared_ptr<TButton>, 5> farmy;

  virtual int setup();
  // Acquaintances from other farms; records toward the player's own ponies do not count.
  virtual int iloscZnajomych() const;
  virtual int sortuj();
  static int _funcSort(const std::shared_ptr<TZnajomosc>& a, const std::shared_ptr<TZnajomosc>& b);
  virtual int start(const std::shared_ptr<TKucyk>& pony);
  virtual int odwiedz();
  virtual int przygotujAvatar();
  virtual int draw(int interactive);
  virtual int czyMaZnajomych() const;
  virtual int pokazKuca();
  virtual int wyswietlTloDlaPanelikow();
  virtual int wyswietlListeKucykow(int interactive);
  virtual int PanelikKucyka(int x, int y, const std::shared_ptr<TKucyk>& pony, int interactive);
  virtual int update();

 private:
  void dropFigure();
  // The first row against the bar's thumb.
  ListScroll scroll_;
};

extern std::shared_ptr<TListaKontaktow> listaKontaktow;
