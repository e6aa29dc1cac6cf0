#include "park/zaslubiny.h"

std::shared_ptr<TZaslubiny> zaslubiny;

int TZaslubiny::setup() { return 0; }

int TZaslubiny::pobierzObiekty3d() { return 0; }
