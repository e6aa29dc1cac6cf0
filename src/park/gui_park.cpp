#include "park/gui_park.h"

std::shared_ptr<TGuiPark> parkGui;

int TGuiPark::Setup() { return 0; }
