// The window, its OpenGL context and the paced flip. One window and one context serve
// the whole run: reopening the mode (window <-> full screen) keeps every texture.
#pragma once
#include <functional>
#include <memory>

namespace plat {

class Pixmap;

// Opens (or switches) the graphics mode: depth 0 opens a centred window, any other depth
// full screen (the desktop's resolution with the picture scaled and letterboxed).
// `rate` is the frame rate the flip paces to (0: 60). Returns false when it fails.
bool openGraphics(int width, int height, int depth, int rate, int flags = 0);
void closeGraphics();
// `fn` runs whenever the context closes, before it goes, so that whoever keeps uploads made
// in it can let them go. The context is made once and closed only when the program ends (or
// a test closes the window); it is never lost while the game runs.
void onGraphicsClosing(std::function<void()> fn);
bool graphicsOpen();
bool fullScreen();
int graphicsWidth();
int graphicsHeight();
// Bumped whenever a new OpenGL context is made; images remake their textures on a change.
int contextGeneration();

// Presents the back buffer. sync -1: the paced default (at most `rate` frames a second),
// 1: wait for the retrace, never faster than the paced default, 0: at once. Pumps pending
// events.
void flip(int sync = -1);
// Tests switch the pacing off.
void setFramePacing(bool on);

// Counts changes to the picture being built: every draw, clear and flip moves it on. A
// loop that notes it after its flip knows, by finding it unchanged, that the offscreen
// picture still holds that frame.
unsigned long long pictureSerial();
// Anything that draws past the 2D layer (the 3D engine) says so here.
void pictureTouched();
// Presents the last flipped picture again without drawing, paced and pumping events as
// flip does; while the window still shows it (no expose, resize or the like since, and
// less than a second's frames; unpaced, only for sync 0) the window is left as it is.
// False, with nothing done, where the picture does not outlive a flip (no offscreen
// picture, or the last frame was drawn straight into the window): the caller draws the
// frame then. A StillFrame's frames are drawn so that they outlive it.
bool flipAgain(int sync = -1);

// Makes the picture a caller sees after its flip readable and drawable: the frame being
// built when anything was drawn since the flip, else the frame just flipped where it was
// drawn offscreen. False where that frame went straight into the window and is gone: the
// frame drawn next is then kept offscreen, to be read after its own flip.
bool reopenLastFrame();

// Clears the back buffer to the 2D clear colour (default black).
void cls();
void setClsColor(int r, int g, int b);

// Reads the frame being built (before the flip) into an RGB pixmap; rows top-down.
std::shared_ptr<Pixmap> grabPixmap(int x, int y, int w, int h);

}  // namespace plat
