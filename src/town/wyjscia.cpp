#include "town/wyjscia.h"

std::shared_ptr<TSkatePark> skatepark;
std::shared_ptr<TBiblioteka> biblioteka;
std::shared_ptr<TDyskoteka> dyskoteka;

int TSkatePark::setup() { return 0; }

int TBiblioteka::setup() { return 0; }

int TDyskoteka::setup() { return 0; }
