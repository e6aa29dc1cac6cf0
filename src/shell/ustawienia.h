// The player's settings (volumes, screen mode, hints), their file "data/opcje.tsc" in
// the per-user folder, and the settings screen that changes them.
#pragma once
#include <functional>
#include <memory>
#include <string>

namespace plat {
class Image;
}
class TPanel;
class TMenu;

class TUstawienia {
 public:
  // Captions of the music row, the sound row and the screen-mode toggle.
  std::shared_ptr<plat::Image> muzyka;
  std::shared_ptr<plat::Image> efekty;
  std::shared_ptr<plat::Image> tryb;
  // Title strip, shared with the building window.
  std::shared_ptr<plat::Image> listwa;
  // Volumes in tenths; the screen keeps them within 0..10.
  int glosnoscMuzyki = 0;
  int glosnoscDzwieku = 0;
  // Carried from the file back into it.
  int hints = 0;
  // 1 full screen, anything else a window.
  int okno = 0;
  std::shared_ptr<TPanel> panelix;
  std::shared_ptr<TMenu> butt;
  // Scene behind the window: "" the main menu, "FARMA"/"PARK"/"WESELE" the in-game menu.
  std::string miejsce;
  float fade = 0;
  float dFade = 0;

  virtual ~TUstawienia() = default;

  virtual int setup();
  // Reads the file, writing it with the defaults first when nothing stands at its path.
  // A value the file lacks takes its default; one line names those keys.
  virtual int wczytaj();
  virtual int zapiszNowy();
  // Rewrites the file from the fields; a failure is reported on one line and the values stay.
  virtual int zapisz();
  virtual int draw();
  virtual int update();
  virtual int ustawDzwiek();
  virtual int muzykaGlosniej();
  virtual int muzykaCiszej();
  virtual int dzwiekGlosniej();
  virtual int dzwiekCiszej();
  // Runs the screen until its back button has faded it out, then saves.
  virtual int start(const std::string& place);
};

extern std::shared_ptr<TUstawienia> ustawienia;

// Reopens the graphics mode when the screen-mode toggle is clicked: grafika(mode, 0).
extern std::function<int(int mode, int first)> switchGraphicsMode;

// myDocsFolder + "/data/opcje.tsc".
std::string settingsPath();
