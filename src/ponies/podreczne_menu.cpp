#include "ponies/podreczne_menu.h"

std::shared_ptr<TPodreczneMenu> podreczneMenu;

int TPodreczneMenu::setup() {
  // stand-in: the context menu's pictures and buttons are not loaded
  return 0;
}
