// How the process hands memory back to the system.
#pragma once

namespace plat {

// Keeps memory the game frees for its own later use instead of returning it to the system
// at once. Loading and saving a game allocate and free tens of megabytes in one go; by
// default each such block goes back to the system when freed, and the next load starts on
// fresh pages, which cost far more than reused ones (about 20 microseconds a page on some
// virtual machines: more than reading the file). The program entry calls it first.
void keepFreedMemory();

}  // namespace plat
