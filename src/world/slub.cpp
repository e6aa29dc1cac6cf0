#include "world/slub.h"

std::list<std::shared_ptr<TSlub>> listaSlubow;
