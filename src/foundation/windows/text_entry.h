// The modal window in which the player types a pony's name, over the scene it was opened
// from. It fades in, takes one typed character a frame, and closes by fading out once a
// non-empty name is confirmed with OK or Enter. There is no way to cancel it.
#pragma once
#include <memory>
#include <string>

namespace plat {
class Image;
}
class TKucyk;
class TPanel;
class TMenu;

class TWprowadzanieTekstu {
 public:
  static constexpr int kMaxChars = 12;

  std::string wpis;
  std::shared_ptr<TPanel> panelix;
  // The title strip, borrowed from the building window.
  std::shared_ptr<plat::Image> listwa;
  std::shared_ptr<TMenu> butt;
  // "FARMA", "PARK", "NARODZINY" or "TWORZENIE": the scene behind the window.
  std::string lok;
  float alpha = 0;
  // 1 while open, 0 once a name is confirmed.
  float dAlpha = 0;
  std::shared_ptr<TKucyk> kucyk;
  // The name passed to start (in the birth scene, the mother's).
  std::string imie;
  int kursorTak = 0;
  float mig = 0;
  int enterix = 0;

  TWprowadzanieTekstu();
  virtual ~TWprowadzanieTekstu() = default;

  // With a pony the name is stored as the pony's and the result is empty; without one,
  // the result is the name.
  virtual std::string start(const std::string& lok, const std::shared_ptr<TKucyk>& kucyk,
                            const std::string& imie);
  virtual int draw();
  virtual int update();
  virtual int wprowadzanie();
  virtual int enter();
  virtual int dodaj(const std::string& s);
};

// The title strip the building window loads at start-up; text entry windows borrow it.
extern std::shared_ptr<plat::Image> titleStrip;

// Only printable characters enter a name: no control codes, no DEL.
bool nameCharAllowed(int code);
