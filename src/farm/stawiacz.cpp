#include "farm/stawiacz.h"

std::shared_ptr<TStawiacz> stawiacz;
