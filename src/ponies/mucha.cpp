#include "ponies/mucha.h"

int TMucha::setup() { return 0; }
