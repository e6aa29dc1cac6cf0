// The top bar over the farm, the park and the wedding party: clock, money, task hint,
// the game speed and the buttons of the big windows.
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
  // Button ids.
  enum {
    kMenu = 1,
    kPonyList = 2,
    kBuilding = 3,
    kShop = 4,
    kNewspaper = 5,
    kCalendar = 6,
    kStopLit = 7,
    kStop = 8,
    kNormalLit = 9,
    kNormal = 10,
    kMidLit = 11,
    kMid = 12,
    kFastLit = 13,
    kFast = 14,
    kPonyList2 = 15,
    kPrevPony = 16,
    kNextPony = 17,
    kMap = 18,
    kTip = 20,
  };

  TGorneGui();
  virtual ~TGorneGui() = default;

  // The button clicked in this frame, 0 for none.
  int wybor = 0;
  std::shared_ptr<plat::Image> belka;
  std::shared_ptr<TMenu> gorneMenu;
  std::shared_ptr<plat::Image> kasa;
  // The park map shown (0 on the farm and at the party).
  int nrm = 0;
  // The tip button (id 20), also in the menu; shown while the tutorial holds a tip.
  std::shared_ptr<TButton> button;
  std::shared_ptr<TTutorialTip> tutorialTip;
  std::string hint;
  int hintW = 0;
  int hintX = 0;
  std::string miejsce;
  std::array<std::shared_ptr<plat::Image>, 4> temp;
  // 1 while the pointer is over the day and clock text.
  int dzienOver = 0;

  virtual int setup();
  // The only ways the game speed changes: each marks its speed and sets the clock.
  virtual int stopGameTime();
  virtual int normalGameTime();
  virtual int midGameTime();
  virtual int fastGameTime();
  // Fits the buttons to `miejsce` and its selected pony.
  virtual int sprawdzLokacje();
  // This frame's clicks; windows opened here run before it returns.
  virtual int update(const std::string& place, int number);
  // 0 clears the task box; n from 1 shows the n-th hint of the tutorial's hint list.
  virtual int ustawHint(int n);
  // The place has no effect.
  virtual int rysuj(const std::string& place);
  // Whether the task box is drawn: a hint is set and the game shows hints.
  bool hintWidoczny() const;

 private:
  void show(int id, int shown);
  // Shows `lit` of the eight speed buttons, hides the rest.
  void markSpeed(int litStop, int litNormal, int litMid, int litFast);
};

extern std::shared_ptr<TGorneGui> gornegui;
