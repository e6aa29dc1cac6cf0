// The game's image fonts, loaded at start-up before the screens are set up.
#pragma once
#include <memory>

namespace plat {
class ImageFont;
}

// "gfx/fonts/bluebold.ttf" at 14 points, smoothed: hints and small labels.
extern std::shared_ptr<plat::ImageFont> smallFont;
// Normal window text.
extern std::shared_ptr<plat::ImageFont> font;
// "gfx/fonts/aklatan.ttf" at 18 points: titles.
extern std::shared_ptr<plat::ImageFont> fontTytul;
