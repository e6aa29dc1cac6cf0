// The procedural pony: each part is one closed, smooth surface (a blend of rounded shapes
// meshed from their distance field), rigged to one 20-bone skeleton keyed on every frame
// of the 0..555 timeline, so the body, mane, tail and glasses pose alike at any frame.
//
// Units and frame (the file's): about 560 from hooves to ear tips, 580 from muzzle to
// rump; y up, the origin 230 above the hooves, the head toward -x, z sideways. Shaped as a
// pony: about 320 tall at the withers, legs about half of that, a body about as long as
// that, and a neck that lifts the whole head above the back. The head's place and size are
// those at which the portraits' place and scale under the farm's camera show it from the
// ear tips down inside their round frames, and a preview camera 770 away shows the pony
// whole.
// Body texture rows (of 256): neck 0..63, flanks and upper legs 64..159, head 160..191,
// lower legs and hooves 192..255; u runs along the body from muzzle to tail.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "b3d/b3d_writer.h"

namespace b3d {

enum class PonyPart { Body, Mane, Tail, Glasses };

inline constexpr int kPonyLastFrame = 555;
inline constexpr int kPonyBones = 20;
// Height of the hooves under the origin, and of the ear tips over it.
inline constexpr float kPonyGround = -230;
inline constexpr float kPonyTop = 330;

// The head, glasses and forelock are modelled about kHeadModelled and stand about
// kHeadCentre, kHeadScale times that size.
inline constexpr float kHeadModelled[3] = {-282, 522, 0};
inline constexpr float kHeadCentre[3] = {-270, 212, 0};
inline constexpr float kHeadScale = 0.8f;

// The centre of the left lens of the glasses (the right one has z negated): in front of
// the eye, and open in every style.
inline constexpr float kLensCentre[3] = {kHeadCentre[0] + (-352 - kHeadModelled[0]) * kHeadScale,
                                         kHeadCentre[1] + (552 - kHeadModelled[1]) * kHeadScale,
                                         84 * kHeadScale};

// Variants are styles: five manes, five tails, three glasses.
Model ponyModel(PonyPart part, int variant = 0);

// The game's mesh files, by path below gfx/3d: body, disc jockey, three glasses,
// five manes and five tails.
std::vector<std::pair<std::string, Model>> starterMeshes();

// Where a body texture's features lie, in texture pixels of a 256 x 256 image.
struct PonyTextureLayout {
  static constexpr int kNeckRows[2] = {0, 63};
  static constexpr int kFlankRows[2] = {64, 159};
  static constexpr int kHeadRows[2] = {160, 191};
  static constexpr int kLegRows[2] = {192, 255};
  // Rows of the hooves at the bottom of the leg band.
  static constexpr int kHoofFirstRow = 234;
  // The eye's centre (column, row) and half sizes, and the muzzle's last column, in the
  // head band; the rump's box on the flanks, where tattoos go.
  static constexpr int kEye[4] = {94, 175, 17, 3};
  static constexpr int kMuzzleLastColumn = 52;
  static constexpr int kRumpColumns[2] = {196, 226};
  static constexpr int kRumpRows[2] = {83, 111};
};

}  // namespace b3d
