#include "ponies/pilka.h"

std::shared_ptr<plat::Image> TPilka::cien;
