// The game's five image fonts. The shell loads them once at start-up, before the screens
// are set up; an empty font draws in the 2D layer's built-in font.
#pragma once
#include <memory>

namespace plat {
class ImageFont;
}

// "gfx/fonts/aklatan.ttf" at 16 points: ordinary window text.
extern std::shared_ptr<plat::ImageFont> font;
// The same at 18 points: titles.
extern std::shared_ptr<plat::ImageFont> fontTytul;
// The same at 20 points: medium titles.
extern std::shared_ptr<plat::ImageFont> fontTytulSredni;
// The same at 30 points: large titles.
extern std::shared_ptr<plat::ImageFont> fontTytulDuzy;
// "gfx/fonts/bluebold.ttf" at 14 points: hints and small labels.
extern std::shared_ptr<plat::ImageFont> smallFont;
