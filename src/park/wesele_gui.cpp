#include "park/wesele_gui.h"

std::shared_ptr<TWeseleGui> weseleGui;

int TWeseleGui::Setup() {
  // stand-in: the wedding party's bottom panel is not loaded
  return 0;
}
