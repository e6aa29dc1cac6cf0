// The whole game in a test process of its own: the real start routine in a game folder,
// driven through the frame hook, with the leak check and the clean-up that such a process
// needs because it never returns to the test entry.
#pragma once
#include <functional>
#include <string>

namespace gameprocess {

// Runs the start routine in `gameFolder` (frame pacing off) under the platform's run loop;
// its exit status.
int runStart(const std::string& gameFolder);

// For an end-of-program callback that runs while the graphics libraries are still loaded:
// the leaks found so far (0 without the sanitizer).
int leakCheck();
// After the report: with no leaks, the final check runs now rather than at exit, when the
// unloaded libraries could no longer be named; then the process's home is removed.
void finish(int leaks);

// On a frame of the pony creator that a new game opens: confirms any name it asks for and
// leaves it by its exit button; true while the creator is open.
bool leaveCreator();

// A flow test on the main menu: the start routine in `gameFolder`; on the menu's second
// frame `play` runs (a new game and whatever the test drives), every modal frame while it
// runs goes to the creator's exit or else to `windowFrame`, then Escape leaves the game. At the end the process prints
// "flow: <play's text> boxes=<message boxes> leaks=<leaks>" to standard error.
int runMenuPlay(const std::string& gameFolder, std::function<std::string()> play,
                std::function<void()> windowFrame);

// ---- Tutorial flows: injected input, a stepped clock and the tip window ----

// A click in two frames: the press here, the release on a later frame.
void press(int x, int y);
void release();
void tap(int key);

// From now on the millisecond clock moves only by stepClock, from where it stands, so a
// slow machine neither runs out the game's minutes under the test nor its time budgets.
void useSteppedClock();
void stepClock(int ms);

// Called once per frame: the id of the tutorial tip that has just come fully into view
// (once per opening), else 0. tipOpen() is true while a tip window runs.
int tipShown();
bool tipOpen();

}  // namespace gameprocess
