#include "world/zatrudnij.h"

std::shared_ptr<TZatrudnij> zatrudnijKucyka;

int TZatrudnij::setup() { return 0; }
