#include "park/info_slubu.h"

std::shared_ptr<plat::Image> TInfoSlubu::obraczka;
std::shared_ptr<plat::Image> TInfoSlubu::pierscionek;
