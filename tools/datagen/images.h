// Placeholder pictures drawn from manifest entries.
#pragma once
#include <memory>

#include "manifest.h"
#include "platform/pixmap.h"

namespace datagen {

// Draws the picture of an image entry at its size: RGBA for PNG, RGB for JPEG.
std::shared_ptr<plat::Pixmap> renderImage(const Entry& e);

}  // namespace datagen
