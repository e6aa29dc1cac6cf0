#include "world/narodziny.h"

std::shared_ptr<TNarodziny> narodzinyKucyka;

int TNarodziny::rysuj() { return 0; }
