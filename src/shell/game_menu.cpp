#include "shell/game_menu.h"

std::shared_ptr<TGameMenu> gameMenu;

int TGameMenu::setup() { return 0; }
int TGameMenu::draw() { return 0; }
