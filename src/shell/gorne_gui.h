// The top bar over the farm, the park and the wedding party: clock, money, task hint
// and the buttons of the big windows. So far: its fields and an empty set-up.
#pragma once
#include <array>
#include <memory>
#include <string>

namespace plat {
class Image;
}
class TMenu;
class TButton;
class TTutorialTip;

class TGorneGui {
 public:
  TGorneGui();
  virtual ~TGorneGui() = default;

  int wybor = 0;
  std::shared_ptr<plat::Image> belka;
  std::shared_ptr<TMenu> gorneMenu;
  std::shared_ptr<plat::Image> kasa;
  int nrm = 0;
  std::shared_ptr<TButton> button;
  std::shared_ptr<TTutorialTip> tutorialTip;
  std::string hint;
  int hintW = 0;
  int hintX = 0;
  std::string miejsce;
  std::array<std::shared_ptr<plat::Image>, 4> temp;
  int dzienOver = 0;

  virtual int setup();
  // Chooses normal speed for the clock and shows it on the speed buttons.
  virtual int normalGameTime();
  // The place has no effect.
  virtual int rysuj(const std::string& place);
  // 0 clears the task box; n from 1 shows the n-th hint of the tutorial's hint list.
  virtual int ustawHint(int n);
  // The clock back to normal speed.
  virtual int normalGameTime();
};

extern std::shared_ptr<TGorneGui> gornegui;
