#include "shell/strzalka.h"

std::list<std::shared_ptr<TStrzalka>> listaStrzalek;

int TStrzalka::setup() { return 0; }
