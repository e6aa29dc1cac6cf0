#include "shell/ekran_snu.h"

std::shared_ptr<TEkranSnu> ekranSnu;
