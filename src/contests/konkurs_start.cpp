#include "contests/konkurs_start.h"

std::shared_ptr<TKonkursStart> PanelKonkursu;

int TKonkursStart::setup() { return 0; }
