#include "ponies/statystyki.h"

std::shared_ptr<TStatystyki> statystyki;

int TStatystyki::setup() { return 0; }
