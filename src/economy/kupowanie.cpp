#include "economy/kupowanie.h"

std::list<std::shared_ptr<Tkupowanie>> listaLecacychZakupow;
