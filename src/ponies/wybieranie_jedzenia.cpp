#include "ponies/wybieranie_jedzenia.h"

std::shared_ptr<TWybieranieJedzenia> wybierzJedzenie;

int TWybieranieJedzenia::setup() { return 0; }
