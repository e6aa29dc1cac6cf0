#include "town/przedmioty.h"

std::shared_ptr<TPrzedmioty> przedmioty;
std::shared_ptr<TOfiarowanie> ofiarowanie;

int TPrzedmioty::setup() { return 0; }

int TOfiarowanie::setup() { return 0; }
