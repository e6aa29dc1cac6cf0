// The town map: the city picture with the town places as hot spots, the neighbours' farm
// buttons, the work and return buttons, their panels; its loop sends the farm's selected
// pony to a place, to work or to friends on a neighbour farm.
#pragma once
#include <list>
#include <memory>
#include <string>

namespace plat {
class Image;
}
class TButton;
class TKucyk;
class TMenu;
class TOdwiedziny;
class TPanel;
class TStrzalka;

class TListaWyjsc {
 public:
  virtual ~TListaWyjsc() = default;
  int xp = 100;
  int yp = 100;
  std::shared_ptr<TPanel> panelix;
  int nrr = 0;
  // Return (500), one hot spot per town place (its id), work (514).
  std::shared_ptr<TMenu> but;
  std::shared_ptr<plat::Image> przycisk;
  std::shared_ptr<plat::Image> listwa;
  // Background of the place and work panels; the venues' lists use it too.
  std::shared_ptr<plat::Image> panelik;
  // Farm button clicked this frame; 0 none.
  int wybr = 0;
  // 1 ends the loop at the end of the frame.
  int wyjdz = 0;
  // Place button clicked this frame; 0 none.
  int wybor = 0;
  std::shared_ptr<plat::Image> tlo;
  // Written by the farm in tutorial lessons 2 and 3.
  int krok = 0;
  int czas = 0;
  // The neighbours' farm buttons, in file order.
  std::shared_ptr<TMenu> but2;
  // Black veil over the map and its target; celPoFade 1 leads to the park once it is full.
  float fade = 0;
  float dfade = 0;
  int celPoFade = 0;
  // The map's fade-in; nothing draws by it.
  float alpha = 0;
  float dAlpha = 0;
  std::string pracaOpis;
  std::string pracaTytul;
  std::shared_ptr<plat::Image> pracaGfx;
  std::shared_ptr<TStrzalka> strzalkaParku;
  float workFade = 0;
  float dWorkFade = 0;

  virtual int setup();
  virtual int updateTutorial();
  virtual int update();
  virtual int updatePanelPracy();
  virtual int draw(int flag);
  virtual int rysujPanelFarmy(int id, int x, int y);
  virtual int rysujPanelPracy();
  virtual int rysujPaneliki();
  virtual int wybrano();
  // The map's loop for the farm's selected pony.
  virtual int start();
  virtual int doPracy();
  virtual int sprawdzFarmy();
  // 1 when a pony the selected one knows lives on farm n.
  virtual int czyZnajomiMieszkaja(int n);
  // 1 when such a friend of farm wybr is at home.
  virtual int czySaObecni();
  virtual int sprawdzZnajomych();
  virtual int odwiedz();
  virtual int oczyscWybor();
  virtual int sprawdzWybor();

  // The farm panel's text for farm n.
  std::string opisFarmy(int n);
  // The place panel's top-left for a place.
  static void miejscePanelu(const TOdwiedziny& place, int panelW, int panelH, int& px,
                            int& py);
  // Whether the place is drawn red on its panel.
  static bool poza(const TOdwiedziny& place);
};

// The strangers living on farm n whom the pony knows, at home only when asked.
std::list<std::shared_ptr<TKucyk>> przyjacieleZFarmy(const TKucyk& pony, int n, bool atHome);

// Buttons of the neighbours' farms on the town map.
extern std::list<std::shared_ptr<TButton>> listaFarm;
extern std::shared_ptr<TListaWyjsc> Wyjscie;
