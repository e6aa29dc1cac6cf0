// Narrower starter fonts: a TrueType font with every outline and width scaled across.
#pragma once
#include <string>

namespace datagen {

// Scales the horizontal coordinates, advances and side bearings of the TrueType font
// `ttf` (the file's bytes) by `factor` (0 < factor <= 1) into `out`. Tables that hold
// device widths or kerning in the old widths are left out. False, with `why`, for a file
// that is not a TrueType font this can read.
bool condenseFont(const std::string& ttf, double factor, std::string& out, std::string& why);

}  // namespace datagen
