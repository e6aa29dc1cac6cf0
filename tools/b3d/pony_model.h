// A procedural low-poly pony rigged with 30 bones and keyed on every frame of its
// 0..555 timeline. The body, mane, tail and glasses are separate models over one
// skeleton, so the four pose alike at any frame.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "b3d/b3d_writer.h"

namespace b3d {

enum class PonyPart { Body, Mane, Tail, Glasses };

inline constexpr int kPonyLastFrame = 555;
inline constexpr int kPonyBones = 30;

// The body has about 3,000 vertices; the other parts fewer. Variants of a part
// differ in size.
Model ponyModel(PonyPart part, int variant = 0);

// The game's mesh files, by path below gfx/3d: body, disc jockey, three glasses,
// five manes and five tails.
std::vector<std::pair<std::string, Model>> starterMeshes();

}  // namespace b3d
