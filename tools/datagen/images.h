// Placeholder pictures drawn from manifest entries.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "manifest.h"
#include "platform/pixmap.h"

namespace datagen {

// Draws the picture of an image entry at its size: RGBA for PNG, RGB for JPEG. Texts of
// the picture that fit their place at no size are added to `unfitted`.
std::shared_ptr<plat::Pixmap> renderImage(const Entry& e, std::vector<std::string>& unfitted);

}  // namespace datagen
