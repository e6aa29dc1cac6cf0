#include "contests/rezultat_konkursu.h"

std::shared_ptr<TRezultatKonkursu> wynikiKonkursu;

int TRezultatKonkursu::setup() { return 0; }
