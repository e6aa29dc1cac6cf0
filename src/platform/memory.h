// How the process hands memory back to the system.
#pragma once

namespace plat {

// Keeps memory the game frees for its own later use instead of returning it to the system
// at once. Loading and saving a game allocate and free tens of megabytes in one go; by
// default each such block goes back to the system when freed, and the next load starts on
// fresh pages, which cost far more than reused ones (about 20 microseconds a page on some
// virtual machines: more than reading the file). Up to 128 MB of free memory stays at the
// heap's end. The program entry calls it first.
void keepFreedMemory();

// Hands free memory back to the system beyond what keepFreedMemory keeps at the heap's end,
// whole free pages between blocks in use included: a short peak (a long firework show
// draws thousands of sparks a frame) would otherwise keep its pages for the whole run.
// Does nothing (false) within ten seconds of the last pass that ran.
bool releaseFreedMemory();

}  // namespace plat
