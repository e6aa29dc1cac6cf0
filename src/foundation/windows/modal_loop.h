// What the modal windows share: the closing of a window and the seams through which tests
// drive their loops. The scene behind a window comes from the place registry.
#pragma once
#include <functional>
#include <memory>

class TButton;

namespace modal {

// Called at the top of every frame of a modal window's loop, before the frame reads any
// input (tests inject their clicks and keys here).
extern std::function<void()> frameHook;
// Told of every click sound a modal window plays.
extern std::function<void()> clickWatcher;
// Run as a message or question window opens; the farm removes its light sparks here.
extern std::function<void()> openHook;

// Begins a frame of any loop, a screen's or a window's; the frames are counted (Host).
void frameStart();
void clickSound();
void windowOpens();
// The closing click must not reach the screen below.
void releaseMouse();
// Top of a window's frame: the frame hook, a cleared screen (not when a camera's render
// clears it) and the frame's delta.
void beginFrame(bool clear = true);
// Bottom of a window's frame: the flip and the music hook.
void endFrame();
// A button cut into two frames side by side, its top-left at (x, y).
std::shared_ptr<TButton> twoFrameButton(int id, const char* image, int x, int y);

// A window or screen acts only on input struck while it is open. Two halves keep the rule:
// dropEarlierInput as one opens, Host's hand-back as a window closes over a screen. Both
// drop the presses counted and keep the keys held down (unless an opening window asks them
// to go up). Opening also lets go of the buttons held and the wheel turned before: a button
// down as a window opens went down on the screen behind (often the very press that opened
// it) and would end inside the window as a click, and the wheel would scroll its list.
// Handing back keeps them: a held button is the player's hand now, which the screen reads
// as held (a drag), a window that must not leave its closing press held lets go of it
// itself (releaseMouse), and no screen reads the wheel.

// Called as a window or screen opens, before its first frame. Input still waiting in the
// window system's queue is read first (it was struck before the opening, during the
// set-up). Clicks and key presses counted before are dropped, a mouse button (or Space,
// the secondary button) already down reads as up until it is pressed again, and the mouse
// forgets a press it was timing. A window that takes no key held from before asks for the
// keys to go up as well.
enum class HeldKeys { kStayDown, kGoUp };
void dropEarlierInput(HeldKeys keys = HeldKeys::kStayDown);

// Kept by a screen whose frame opens windows and goes on once they close (the farm, the
// park, the wedding party, the main menu). Input struck in a window and left unread there
// is dropped as the window hands back, so it never acts on the screen: the screen begins
// each frame with `frameStart` in place of modal::frameStart and reads its keys through
// `keyHit`.
class Host {
 public:
  // Drops what windows opened late in the last frame left unread, then begins the frame
  // (the frame hook's input is kept).
  void frameStart();
  // plat::keyHit, after dropping what windows opened since left unread.
  int keyHit(int code);

 private:
  void handBack();
  unsigned long seen_ = 0;
};

}  // namespace modal
