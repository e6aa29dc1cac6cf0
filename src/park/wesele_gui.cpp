#include "park/wesele_gui.h"

std::shared_ptr<TWeseleGui> weseleGui;

int TWeseleGui::Setup() { return 0; }
