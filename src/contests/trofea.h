// Trophies: the catalogue of trophy kinds (the language's trofea.tsc), the trophy room that
// shows a pony's trophies grouped by kind, and the award window through which every trophy
// of the game is given to a pony or to the farm.
#pragma once
#include <list>
#include <memory>
#include <string>

namespace plat {
class Image;
}
class TKucyk;
class TMenu;
class TPanel;

class TTrofeum {
 public:
  virtual ~TTrofeum() = default;
  int id = 0;
  // Handle at its centre.
  std::shared_ptr<plat::Image> gfx;
  // Centre of the picture in the room and the width of its hover box.
  int x = 0, y = 0;
  int w = 0;
  // The caption is centred on xt, its top at yt.
  int xt = 0, yt = 0;
  // Inner height of the description panel and its anchor.
  int wh = 0;
  int xP = 0, yP = 0;
  std::string title;
  std::string opis;

  // Picture, description panel (while alpha is not 0) and caption with the count.
  virtual int draw(int count, float alpha);
  virtual int drawInfo(float alpha);
  // The title, with " (n)" for a count above 1.
  std::string caption(int count) const;

  // Reads the catalogue into a new listaTrofeow.
  static int setup();
  // The first record with that id; null when none.
  static std::shared_ptr<TTrofeum> getById(int id);
};

// One kind shown in the room.
class TObiektTrofeum {
 public:
  virtual ~TObiektTrofeum() = default;
  std::shared_ptr<TTrofeum> trofeum;
  int ilosc = 0;
  // The description panel's opacity.
  float alpha = 0;
  // Fades the panel in while the pointer is inside the picture's box, out otherwise.
  virtual int update();
};

class TTrofea {
 public:
  // The room has one slot for each trophy id 1 to 7.
  static constexpr int kKinds = 7;

  virtual ~TTrofea() = default;
  std::shared_ptr<plat::Image> tlo;
  int wyjdz = 0;
  std::list<std::shared_ptr<TObiektTrofeum>> trofea;
  float fade = 0, dFade = 0;
  std::string tytul;

  virtual int setup();
  // The kinds of the list in id order with their counts. Ids outside 1..7, entries that are
  // not records and ids the catalogue lacks are left out.
  virtual std::list<std::shared_ptr<TObiektTrofeum>> przetworz(
      const std::list<std::shared_ptr<TTrofeum>>& list);
  // The room showing `list`; a left click anywhere closes it, Space reloads the catalogue.
  virtual int start(const std::list<std::shared_ptr<TTrofeum>>& list);
  // Reloads the catalogue and takes each kind's record from it anew.
  virtual int odswierz();
  virtual int draw();
  virtual int update();
};

class TDajTrofeum {
 public:
  virtual ~TDajTrofeum() = default;
  std::shared_ptr<TPanel> panelix;
  std::shared_ptr<TMenu> butt;
  // Title strip, handle at its centre.
  std::shared_ptr<plat::Image> img;
  std::shared_ptr<TTrofeum> obj;
  // The line that names the winner.
  std::string txt;
  std::string tytul;
  int numer = 0;
  // Whose scene is drawn behind the window: "WYSCIG", "KONKURS", "QUIZ", "KRZYZOWKA", "FARMA".
  std::string miejsce;
  std::shared_ptr<TKucyk> kucyk;

  virtual int setup();
  virtual int draw();
  virtual int update();
  // Stores the award (the pony's list, or the farm's without a pony) and the window's texts.
  virtual int getReady(int id, const std::string& place, const std::shared_ptr<TKucyk>& pony);
  virtual int ofiarujTrofeumKucykowi();
  virtual int ofiarujTrofeumFarmie();
  // Awards trophy `id` and shows the window over the place's scene until OK or Escape.
  virtual int start(int id, const std::string& place, const std::shared_ptr<TKucyk>& pony);
};

extern std::list<std::shared_ptr<TTrofeum>> listaTrofeow;
extern std::shared_ptr<TTrofea> trofea;
extern std::shared_ptr<TDajTrofeum> dajTrofeum;
