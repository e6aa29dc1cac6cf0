#include "economy/budowanie.h"

std::shared_ptr<TBudowanie> budowanie;
