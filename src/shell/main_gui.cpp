#include "shell/main_gui.h"

#include "foundation/widgets/menu.h"
#include "shell/zachcianka.h"

std::shared_ptr<TMainGui> maingui;

TMainGui::TMainGui() : belkaDolna(std::make_shared<TMenu>()) {}

int TMainGui::Setup() {
  // stand-in: the panel's pictures and buttons are not loaded; only its place and the wish
  // bubbles are set up
  x = 0;
  y = maxy - 129;
  TZachcianka::loadGfx();
  return 0;
}

int TMainGui::Rysuj(int) {
  // stand-in: the pony panel is not drawn yet
  return 0;
}
