#include "contests/konkurs_start.h"

std::shared_ptr<TKonkursStart> PanelKonkursu;

int TKonkursStart::setup() {
  // stand-in: the contest entry window's pictures and buttons are not loaded
  return 0;
}

int TKonkursStart::start(int) {
  // stand-in: the contest entry window is not built yet
  return 0;
}
