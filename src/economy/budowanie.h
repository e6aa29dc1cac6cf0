// The building window: six tabs of the farm catalogue (decorations, plants, fences,
// equipment, stables, paths) as a grid of articles with the chosen one's card, the
// removal button, and its share of the tutorial's building lesson. Its title strip, list
// fields and frame are borrowed by most other windows.
#pragma once
#include <array>
#include <list>
#include <memory>
#include <string>

namespace plat {
class Image;
}
class TMenu;
class TPanel;
class TSuwak;
class TStrzalka;
class TDekor;
class TRoslina;

class TBudowanie {
 public:
  // Button ids.
  enum {
    kCancel = 1,
    kOk = 2,
    kDecorations = 3,
    kPlants = 4,
    kFences = 5,
    kEquipment = 6,
    kStables = 7,
    kRemoval = 8,
    kPaths = 9,
    kClose = 10,
  };
  // Tabs, as the building tool's categories.
  enum { kTabDecorations, kTabPlants, kTabFences, kTabEquipment, kTabStables, kTabPaths };

  virtual ~TBudowanie() = default;

  // [0] "gfx/sklep/pole.png", one article cell; [1] "gfx/sklep/pole2.png", for others.
  std::array<std::shared_ptr<plat::Image>, 2> pole;
  std::shared_ptr<TPanel> panelix;
  std::shared_ptr<TMenu> butt;
  int aktCat = 0;
  int element = 0;
  // Id of the selected article of the open tab, which is also its place in the list; -1
  // none.
  int wybranyArt = -1;
  int wyjdz = 0;
  // The button pressed this frame; 2 also when an article is chosen by a second press.
  int wybor = 0;
  // "gfx/gui/panel01.png", handle at its centre.
  std::shared_ptr<plat::Image> listwa;
  // "gfx/gui/ramka-pan.png", around the card.
  std::shared_ptr<plat::Image> ramka;
  // The grid's first row, from 1; rows of five.
  int nr = 0;
  std::shared_ptr<TSuwak> suwak;
  // The hint the farm shows in removal mode.
  std::string tekst;
  std::shared_ptr<std::list<std::shared_ptr<TDekor>>> listaMozliwychDekorow;
  std::shared_ptr<std::list<std::shared_ptr<TRoslina>>> listaMozliwychRoslin;
  // The window's lesson step and the millisecond clock it waits for.
  int czas = 0;
  int krok = 0;
  // Tutorial arrows: to the umbrella, a tab or the removal button; above OK; to the
  // equipment to choose.
  std::shared_ptr<TStrzalka> strzalkaParasolki;
  std::shared_ptr<TStrzalka> strzalkaOk;
  std::shared_ptr<TStrzalka> strzalkaPrysznica;

  virtual int setup();
  // 1 while decoration 2 is chosen on the decorations tab.
  virtual int czyJestParasolka();
  // OK in the lesson: moves it on when the article it asks for is chosen.
  virtual int executeTutorial();
  // Shows the arrow that leads to the next choice and hides the others.
  virtual int sprawdzTutorial();
  // The lesson's pending window step, once due.
  virtual int updateTutorial();
  virtual int update();
  // The lists of offerable decorations and plants; nothing reads them.
  virtual int stworzListy();
  // The top bar's building button, hidden while the window is open.
  virtual int wylaczGorneGui();
  virtual int wlaczGorneGui();
  // The window's loop over the farm.
  virtual int start();
  // Hands the selected article to the building tool.
  virtual int wybierzArtykul();
  // The selected article's card.
  virtual int pokazWybranyArt();
  virtual int draw();
  // 1 when article `id` of the open tab is unlocked.
  virtual int dostepny(int id);
  // One article's cell at (x, y); a press selects it, a second one chooses it.
  virtual int wyswietlArt(int x, int y, int id, const std::shared_ptr<plat::Image>& cell);
  virtual int RysujArtykuly();
  // In the lesson OK counts only once its arrow has fully appeared right of x 400.
  bool okAllowed() const;

 private:
  void switchTab(int tab);
};

extern std::shared_ptr<TBudowanie> budowanie;

// Registers the window as the scene behind its tutorial tips.
void registerBuildingPlaces();
