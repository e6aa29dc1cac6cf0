#include "shell/gorne_gui.h"

#include <iterator>

#include "foundation/widgets/menu.h"
#include "shell/tutorial.h"
#include "world/world_time.h"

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

int TGorneGui::ustawHint(int n) {
  // stand-in: the task box is neither sized nor drawn yet
  if (n == 0) {
    hint.clear();
  } else if (n > 0 && n <= static_cast<int>(listaHintow.size())) {
    hint = "Current task : " + *std::next(listaHintow.begin(), n - 1);
  }
  return 0;
}

int TGorneGui::normalGameTime() {
  // stand-in: the speed buttons
  if (WorldTime) WorldTime->licznikCzasu = 1;
  return 0;
}
