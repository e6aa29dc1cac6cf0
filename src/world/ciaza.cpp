#include "world/ciaza.h"

std::shared_ptr<TCiaza> ciaza;

int TCiaza::setup() {
  // stand-in: the pregnancy indicator's pictures are not loaded
  return 0;
}
