#include "world/narodziny.h"

std::shared_ptr<TNarodziny> narodzinyKucyka;

int TNarodziny::setup() { return 0; }

int TNarodziny::pobierzObiekty3d() { return 0; }

int TNarodziny::rysuj() { return 0; }
