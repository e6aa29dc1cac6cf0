// How the process hands memory back to the system.
#pragma once

namespace plat {

// Keeps memory the game frees for its own later use instead of returning it to the system
// at once. Loading and saving a game allocate and free tens of megabytes in one go; by
// default each such block goes back to the system when freed, and the next load starts on
// fresh pages, which cost far more than reused ones (about 20 microseconds a page on some
// virtual machines: more than reading the file). Free memory at the heap's end goes back
// once it passes 128 MB. The program entry calls it first.
void keepFreedMemory();

// Hands free memory back to the system, whole free pages between blocks in use included,
// keeping 128 MB at the heap's end: a short peak (a long firework show
// draws thousands of sparks a frame) would otherwise keep its pages for the whole run.
// Does nothing (false) within ten seconds of the last pass that ran.
bool releaseFreedMemory();

}  // namespace plat
