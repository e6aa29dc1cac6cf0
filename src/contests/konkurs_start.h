// The contest announcement: at a contest's hour the panel over the farm shows the contest,
// an introduction and the first prize; OK picks the pony (through the pony chooser when the
// player owns more than one), darkens the screen, runs the contest's own loop, sends the
// pony home and tells so.
#pragma once
#include <memory>
#include <string>

namespace plat {
class Image;
}
class TKucyk;
class TMenu;
class TPanel;

class TKonkursStart {
 public:
  TKonkursStart();
  virtual ~TKonkursStart() = default;

  int xp = 100;
  int yp = 100;
  std::shared_ptr<TPanel> panelix;
  // 1 beauty contest, 2 race, 4 memory contest.
  int nrKonkursu = 0;
  // Cancel (1) and OK (2).
  std::shared_ptr<TMenu> but;
  std::shared_ptr<plat::Image> przycisk;
  // Fade-in of the panel, 0 to 1.
  float b = 0;
  // Title strip, handle at its centre.
  std::shared_ptr<plat::Image> listwa;
  std::string wstep;
  std::shared_ptr<plat::Image> pieknosci;
  std::shared_ptr<plat::Image> wyscig;
  std::shared_ptr<plat::Image> pamiec;

  virtual int setup();
  virtual int update();
  virtual int draw();
  // The panel for a contest of `kind`; returns once it has closed, after the contest if one
  // was held.
  virtual int start(int kind);
  // The screen darkens over the panel in 20 frames.
  virtual int przyciemnienie();
  virtual int zacznijKonkurs(const std::shared_ptr<TKucyk>& pony);

  // The text groups of a contest kind: introduction and title, and the return message.
  static std::string introGroup(int kind);
  static std::string returnGroup(int kind);
};

extern std::shared_ptr<TKonkursStart> PanelKonkursu;
