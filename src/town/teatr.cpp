#include "town/teatr.h"

std::list<std::shared_ptr<TSpektakl>> spektakleRodzinne;
std::list<std::shared_ptr<TSpektakl>> sztukiTeatralne;
std::list<std::shared_ptr<TSpektakl>> komedie;
std::list<std::shared_ptr<TSpektakl>> dramaty;
std::shared_ptr<TTeatr> teatr;

int TTeatr::setup() { return 0; }

int TTeatr::setupObj() { return 0; }
