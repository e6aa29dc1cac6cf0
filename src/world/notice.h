// The window the clock's notices share: frame, title strip, title and body.
#pragma once
#include <string>

namespace plat {
class Image;
}
class TPanel;

namespace notice {

// The frame, the title strip centred at (400, 183), the title centred on x 400 at y 175
// and the body wrapped to 340 from (240, 220), all in white at the opacity.
void drawWindow(TPanel* panel, plat::Image* listwa, const std::string& title,
                const std::string& body, float alpha);

}  // namespace notice
