#include "world/ciaza.h"

std::shared_ptr<TCiaza> ciaza;

int TCiaza::setup() { return 0; }
