// The game's image fonts, loaded at start-up before the screens are set up.
#pragma once
#include <memory>

namespace plat {
class ImageFont;
}

// "gfx/fonts/bluebold.ttf" at 14 points, smoothed: hints and small labels.
extern std::shared_ptr<plat::ImageFont> smallFont;
