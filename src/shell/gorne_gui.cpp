#include "shell/gorne_gui.h"

#include "foundation/widgets/menu.h"

std::shared_ptr<TGorneGui> gornegui;

TGorneGui::TGorneGui() : gorneMenu(std::make_shared<TMenu>()) {}

int TGorneGui::setup() {
  wybor = 0;
  return 0;
}

int TGorneGui::rysuj(const std::string&) { return 0; }
