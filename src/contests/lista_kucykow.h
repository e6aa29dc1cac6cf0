// The pony chooser: lists the player's ponies at a place, shows the card and still 3D
// portrait of the one clicked and returns the chosen pony. In contest mode ("naKonkurs")
// it lists the ponies on the farm, refuses ill or tired ones and confirms with OK; in
// place mode (the top bar's "FARMA", "PARK", "WESELE") it confirms with the locate button.
// Four rows show at a time; with more ponies at the place a scroll bar beside the list
// brings each into view. Its constructor builds the whole window; its set-up does nothing.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "foundation/slider/list_scroll.h"

namespace plat {
class Image;
}
class TEntity;
class TKucyk;
class TMenu;
class TPanel;
class TSuwak;

class TListaKucykow {
 public:
  TListaKucykow();
  virtual ~TListaKucykow() = default;

  int xp = 100;
  int yp = 100;
  // 1 while the chooser's loop runs.
  int visible = 0;
  // First listed pony shown in the top row: 0 at each opening, then set by the scroll bar
  // each frame while there is one.
  int nr = 0;
  std::shared_ptr<TKucyk> wybrany;
  // The portrait: body copy, and as its children the mane and glasses copies.
  std::shared_ptr<TEntity> mesh;
  std::shared_ptr<TEntity> wlosy;
  std::shared_ptr<TEntity> okulary;
  // This frame's outcome: the button clicked, or 2 after a second click on the selection.
  int wybor = 0;
  std::string miejsce;
  std::string dokad;
  // Cancel (1), locate (2) and OK (3); locate and OK share a place.
  std::shared_ptr<TMenu> but;
  std::shared_ptr<plat::Image> przycisk;
  std::shared_ptr<TPanel> panelix;
  // Title strip, handle at its centre; other windows draw it as theirs.
  std::shared_ptr<plat::Image> listwa;
  std::array<std::shared_ptr<plat::Image>, 2> pole;
  // Left of the list box; made at an opening with more than kRows ponies at the place,
  // none otherwise.
  std::shared_ptr<TSuwak> suwak;

  static constexpr int kRows = 4;
  // The bar's top-left; it runs down the box's left side, its down arrow ending at the
  // box's bottom edge.
  static constexpr int kSuwakX = 86;
  static constexpr int kSuwakY = 115;
  static constexpr int kDolListy = 421;

  virtual int setup();
  // Buttons 2 and 3 for the current selection.
  virtual int update();
  virtual int draw();
  // The selected pony's portrait and card.
  virtual int pokazKuca();
  // The chooser closes at the end of the frame and returns the selection.
  virtual int wybrano();
  // The chosen pony, or null when left without a choice (or at once in the tutorial).
  virtual std::shared_ptr<TKucyk> start(const std::string& mode);
  // Builds the portrait of the selected pony, dropping the one before.
  virtual int przygotujAvatar();
  virtual int wyswietlListeKucykow();
  // One row with its top-left at (x, y): answers a click and draws the pony's line.
  virtual int PanelikKucyka(int x, int y, const std::shared_ptr<TKucyk>& pony);

  // Why a pony may not enter a contest: 1 ill, 2 tired (energy below 50), 0 eligible.
  static int powodOdmowy(const TKucyk& pony);
  // The happiness word's key and colour; an empty key for a value outside 0..100.
  static std::string kluczSzczescia(const TKucyk& pony, int& r, int& g, int& b);
  // The card's value lines: sex, age, aspiration, status, job.
  static std::array<std::string, 5> wartosciKarty(const TKucyk& pony);

 private:
  // The player's ponies at the chooser's place are listed.
  bool listed(const TKucyk& pony) const;
  int liczbaKucykow() const;
  void dropPortrait();

  ListScroll scroll_;
};

extern std::shared_ptr<TListaKucykow> panelKucykow;
