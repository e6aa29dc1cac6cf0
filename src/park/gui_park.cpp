#include "park/gui_park.h"

std::shared_ptr<TGuiPark> parkGui;

int TGuiPark::Setup() {
  // stand-in: the park's bottom panel is not loaded
  return 0;
}

int TGuiPark::updateAvatar() {
  // stand-in: the park's panel has no portrait yet
  return 0;
}

int TGuiPark::Rysuj(int) {
  // stand-in: the park's heads-up display draws nothing yet
  return 0;
}
