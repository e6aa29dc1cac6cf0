#include "farm/stawiacz.h"

std::shared_ptr<TStawiacz> stawiacz;

int TStawiacz::dziala() { return obj ? 1 : 0; }

int TStawiacz::use() {
  // stand-in: the toy placer does not put toys down yet
  return 0;
}
