// A short message with a title and an OK button over the farm or the park. Each message
// gets a window object of its own, dropped once `start` has returned.
#pragma once
#include <memory>
#include <string>

namespace plat {
class Image;
}
class TPanel;
class TMenu;

class TPopUpWindow {
 public:
  // Clears the click that led to the message, so the window does not take it.
  TPopUpWindow();
  virtual ~TPopUpWindow() = default;

  std::string miejsce;
  std::string tekst;
  std::shared_ptr<TPanel> panelix;
  std::shared_ptr<TMenu> butt;
  std::shared_ptr<plat::Image> listwa;
  std::string tytul;
  // Opacity and its target.
  float b = 0;
  float db = 0;

  virtual int update();
  virtual int draw();
  // Fades in over the place's scene, and out after OK or Escape; returns once clear.
  virtual int start(const std::string& place, const std::string& text, const std::string& title);
};
