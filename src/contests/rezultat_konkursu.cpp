#include "contests/rezultat_konkursu.h"

std::shared_ptr<TRezultatKonkursu> wynikiKonkursu;

int TRezultatKonkursu::setup() {
  // stand-in: the contest result window's pictures and buttons are not loaded
  return 0;
}
