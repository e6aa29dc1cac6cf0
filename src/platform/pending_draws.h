// Pictures drawn through the 2D layer wait to be handed to OpenGL together with their like.
#pragma once
#include <cstdint>

namespace plat {

// Draws whatever pictures wait. Anything that draws, reads or presents the picture past
// the 2D layer (the 3D engine, a clear, a flip, a pixel read) calls it first.
void flushDraws();
// Runs of pictures handed to OpenGL so far, each in one go.
std::uint64_t batchesDrawn();

}  // namespace plat
