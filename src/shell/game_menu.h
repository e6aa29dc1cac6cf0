// The in-game pause menu over the farm, the park or the wedding party: resume, settings,
// save and back to the main menu. No game time passes while it is open.
#pragma once
#include <memory>
#include <string>

namespace plat {
class Image;
}
class TMenu;
class TPanel;

class TGameMenu {
 public:
  enum { kResume = 1, kSettings = 2, kMainMenu = 3, kSave = 4 };

  virtual ~TGameMenu() = default;

  std::shared_ptr<TPanel> panelix;
  std::shared_ptr<TMenu> butt;
  // Borrowed from the building window.
  std::shared_ptr<plat::Image> listwa;
  // 1: save once the menu has closed.
  int cel = 0;
  std::string miejsce;
  std::string tytul;
  float fade = 0;
  float dFade = 0;

  virtual int setup();
  // The scene behind and the window at the current fade (the settings screen's background).
  virtual int draw();
  // The save button's availability and one fade step.
  virtual int update();
  // Runs until the menu has faded out, then saves if asked; "" means the farm.
  virtual int start(const std::string& place);

 private:
  // Sets the scenes' fades so that they end and the main menu takes over.
  void leaveToMainMenu();
  // The notice while saving, then the save; a failed save is reported over the scene.
  void save();
};

extern std::shared_ptr<TGameMenu> gameMenu;
