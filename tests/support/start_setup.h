// The game's objects made and set up in the order a start makes them, without a window.
#pragma once

namespace testutil {

void setUpAsAStartDoes();

}  // namespace testutil
