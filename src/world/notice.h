// What the clock's notices share: the window with its title strip, title and body, and
// the frame loop that waits for an answer and the fade-out.
#pragma once
#include <functional>
#include <string>

namespace plat {
class Image;
}
class TMenu;
class TPanel;

namespace notice {

// The frame, the title strip centred at (400, 183), the title centred on x 400 at y 175
// and the body wrapped to 340 from (240, 220), all in white at the opacity.
void drawWindow(TPanel* panel, plat::Image* listwa, const std::string& title,
                const std::string& body, float alpha);

// Runs the notice's frames: `step` queues, updates, takes the mouse and draws one frame.
// OK (1) answers 1 and cancel (2) answers 0, each starting the fade-out; the last click
// decides. Returns once the window has faded out.
int answerLoop(TMenu& buttons, const float& fade, float& dFade, const std::function<void()>& step);

}  // namespace notice
