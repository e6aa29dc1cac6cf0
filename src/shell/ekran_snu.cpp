#include "shell/ekran_snu.h"

std::shared_ptr<TEkranSnu> ekranSnu;

int TEkranSnu::setup() { return 0; }
