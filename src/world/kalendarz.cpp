#include "world/kalendarz.h"

std::shared_ptr<TKalendarz> kalendarz;

int TKalendarz::setup() { return 0; }
