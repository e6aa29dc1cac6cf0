#include "shell/game_menu.h"

std::shared_ptr<TGameMenu> gameMenu;

int TGameMenu::setup() {
  // stand-in: the in-game menu's pictures and buttons are not loaded
  return 0;
}
int TGameMenu::draw() {
  // stand-in: the in-game menu draws nothing
  return 0;
}
