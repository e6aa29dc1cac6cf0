#include "economy/budowanie.h"

std::shared_ptr<TBudowanie> budowanie;

int TBudowanie::setup() { return 0; }
