#include "economy/konstrukt.h"

std::shared_ptr<TKonstrukt> konstrukt;
