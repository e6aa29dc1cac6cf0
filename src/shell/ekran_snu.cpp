#include "shell/ekran_snu.h"

#include "shell/shell_places.h"
std::shared_ptr<TEkranSnu> ekranSnu;

int TEkranSnu::setup() {
  // stand-in: the sleep screen's picture is not loaded yet
  registerShellPlaces();
  return 0;
}

int TEkranSnu::start() {
  // stand-in: the sleep screen is not built: no time passes
  return 0;
}
