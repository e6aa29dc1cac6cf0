// The game's mouse: the per-frame snapshot with the click rules, the secondary button
// (right button, left button with a left-hand modifier, or Space), and the tool pointers.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "foundation/gfx/mouse.h"

class TObiekt;

class TKucykiMouse : public TMouse {
 public:
  // A release within this many ms of the press, closer than kClickSlop px on each axis,
  // is a click; a longer hold must end on the pixel of the press.
  static constexpr int kClickMs = 400;
  static constexpr int kClickSlop = 5;

  std::shared_ptr<plat::Image> normalCursor;
  std::shared_ptr<plat::Image> buldozer;
  std::array<std::shared_ptr<plat::Image>, 5> jedzenie;
  std::shared_ptr<plat::Image> rozmowa;
  std::shared_ptr<plat::Image> zbieranie;
  std::shared_ptr<plat::Image> prysznic;
  std::shared_ptr<plat::Image> sluchawka;
  std::array<std::shared_ptr<plat::Image>, 3> szczotka;
  std::shared_ptr<plat::Image> spanie;
  std::shared_ptr<plat::Image> chwytak;
  std::shared_ptr<plat::Image> konewka;
  std::shared_ptr<plat::Image> nawoz;
  // Picture of the toy the grabber holds; null while nothing is held.
  std::shared_ptr<plat::Image> obrazek;
  // Crop plot within reach of the can or fertiliser (set by the farm).
  std::shared_ptr<TObiekt> obiektPod;
  float katUse = 0;
  int AktAnim = -1;
  // Row 0: the pointer animation (16 frames); row 1: the walk-target marker (6 frames).
  std::array<std::array<std::shared_ptr<plat::Image>, 16>, 2> anim;
  int klatka = 0;
  int maxklatka = 0;
  int pozaZasiegiem = 0;
  int chwytakAktywny = 0;
  float obrot = 0;
  float skok = 0;
  float adSkok = 0;
  int dodObrot = 0;
  int kier = -1;
  int objID = 0;
  // Trough or sleeping place under the pointer (set by the farm).
  std::shared_ptr<TObiekt> obj;
  int nrWskaznika = 0;
  int nrSzczotki = 0;
  // Per-button click state: slot 0 primary, slot 2 secondary.
  std::array<int, 3> wcisnieto{};
  std::array<int, 3> buttonDownStart{};
  std::array<int, 3> buttonXStart{};
  std::array<int, 3> buttonYStart{};
  int moznaKozystac = 0;
  // 1 with rightPressed when the secondary click was Space's release (Space also turns
  // the newspaper's page).
  int spacjaKlik = 0;
  // The secondary button's hold began on Space alone.
  int spacjaTrzyma = 0;
  std::string tekst;
  int xt = 0, yt = 0;

  TKucykiMouse() = default;
  ~TKucykiMouse() override = default;

  int loadCursor(const std::string& path, int hx, int hy) override;
  int Draw() override;
  int fetchState() override;

  int clearMouse();
  int normalMouse();
  int buldozerMouse();
  int jedzenieMouse();
  int rozmowaMouse();
  int specialPrysznicMouse();
  int zbieranieMouse();
  int kapielMouse();
  int podlewanieMouse();
  int nawozenieMouse();
  int nawozMouse();
  int konewkaMouse();
  int szczotkowanieMouse();
  int spanieMouse();
  int chwytakMouse();
  int kioskMouse();
  int specialSzczotkowniaMouse();
  int magazynMouse();
  int specialPoletkoMouse();
  int animUpdate();
  int animMouse(int n);
  int update();
  int newMouseDown();
  int updateMove();
  // Space, already down as a window opens, is no secondary button until it is pressed again.
  void ignoreHeldSpace();

 private:
  int setMode(int mode, bool keepHint = false);
  // Space went down before the window that runs opened and has not come up since.
  bool spaceFromBefore_ = false;
};

// The game's one mouse, made at start-up before any screen is set up.
extern std::shared_ptr<TKucykiMouse> mouse;
