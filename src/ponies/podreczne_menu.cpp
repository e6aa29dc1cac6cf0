#include "ponies/podreczne_menu.h"

std::shared_ptr<TPodreczneMenu> podreczneMenu;

int TPodreczneMenu::setup() { return 0; }
