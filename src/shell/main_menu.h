// The main menu. So far: its title music.
#pragma once
#include <memory>

class TAudioStream;

class TMainMenu {
 public:
  virtual ~TMainMenu() = default;

  // Empty until the title music first starts.
  std::shared_ptr<TAudioStream> muzyka;
  int muzykaGra = 0;

  int playMusic();
  int stopMusic();
};

extern std::shared_ptr<TMainMenu> mainMenu;
