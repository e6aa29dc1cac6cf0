#include "farm/swiatelko.h"

int TSwiatelko::destroyAll() { return 0; }
