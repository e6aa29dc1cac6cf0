// The map window of the current place (the farm, a park map or the wedding ground): the
// whole map scaled to the screen with the ponies marked and the view outlined; holding
// the button on it moves the place's view there.
#pragma once
#include <list>
#include <memory>
#include <string>
#include <vector>

class TMenu;
class TObiekt;

class TMiniMap {
 public:
  using ObjList = std::list<std::shared_ptr<TObiekt>>;

  virtual ~TMiniMap() = default;

  // The shown place's view origin.
  int ox = 0, oy = 0;
  int osx = 0, osy = 0;
  // The map's top-left on the screen and half its size there.
  int xm = 0, ym = 0;
  int xSz = 0, ySz = 0;
  // The park map shown; 0 elsewhere.
  int numerMiejsca = 0;
  std::string Miejsce;
  int wysokosc = 0;
  int szerokosc = 0;
  // The place's objects as the window opened.
  ObjList podlogi, chodniki, plamy, rosliny, specjale, dekory, konstrukcje, plotki,
      listaKolektorow;
  // Grass ids [column][row], both from 1.
  std::vector<std::vector<int>> trawa;
  // Map pixels to screen pixels.
  float sc = 0;
  std::string tytul;
  std::shared_ptr<TMenu> butt;

  virtual int setup();
  // Map point under the pointer less half the map's screen size.
  virtual int pozycjaX();
  virtual int pozycjaY();
  virtual int update();
  virtual int rysujFarme2();
  virtual int drawMiniMap();
  // Takes the place's map and fits it into 720 x 460 pixels from y 70.
  virtual int przygotuj(const std::string& place, int number);
  virtual int skopiujFarme();
  virtual int skopiujPark();
  virtual int skopiujWesele();
  // The map window over the place; n is the park map shown.
  virtual int start(const std::string& place, int n);
  virtual int draw();
  virtual int drawTytul();
  virtual int obramowanie();
  virtual int drawRamka();

 private:
  int right() const;
  int bottom() const;
};

extern std::shared_ptr<TMiniMap> miniMap;
