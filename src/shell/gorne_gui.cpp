#include "shell/gorne_gui.h"

#include "foundation/widgets/menu.h"

std::shared_ptr<TGorneGui> gornegui;

TGorneGui::TGorneGui() : gorneMenu(std::make_shared<TMenu>()) {}

int TGorneGui::setup() {
  // stand-in: the top bar's pictures and buttons are not loaded
  wybor = 0;
  return 0;
}

int TGorneGui::rysuj(const std::string&) {
  // stand-in: the top bar draws nothing
  return 0;
}
