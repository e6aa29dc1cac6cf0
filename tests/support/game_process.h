// The whole game in a test process of its own: the real start routine in a game folder,
// driven through the frame hook, with the leak check and the clean-up that such a process
// needs because it never returns to the test entry.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace gameprocess {

// Runs the start routine in `gameFolder` (frame pacing off) under the platform's run loop;
// its exit status. The first start's name window gets "Player" (nameFirstProfile) before
// the modal frame hook the test set sees a frame.
int runStart(const std::string& gameFolder);

// On a frame of the profile name window: types the first profile's name ("Player" unless
// set) and Return once it has faded in; true while the window is open.
bool nameFirstProfile();
void setFirstProfileName(const std::string& name);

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

// ---- Flows that drive every screen themselves, the pony creator included ----

// Marks the tutorial as played in the process's home: a new game then opens the scenario
// chooser instead of the tutorial.
void markTutorialPlayed();

// A flow through the whole game: the start routine in `gameFolder`, its logo skipped; from
// the main menu on, every modal frame goes to `frame` and nothing else answers a window
// (the pony creator's frames come to `frame` too). `frame` leaves the game at last, from
// the main menu. At the end the process prints
// "flow: <describe's text> boxes=<message boxes> leaks=<leaks>" to standard error.
int runFlow(const std::string& gameFolder, std::function<void()> frame,
            std::function<std::string()> describe);

// Input for the next frame: the left button down at (x, y), the button up, a key struck.
void press(int x, int y);
void release();
void tap(int key);

// For a flow's frames, one step a frame. Into a new game from the main menu: New game on
// the menu's fifth frame, then on the scenario chooser, once faded in, its row `row` (1 the
// first) and OK (`atOk` runs as OK goes down); true once the pony creator or the farm is up.
bool newGameStep(const std::function<void()>& atOk = {}, int row = 1);
// Out of the game from the farm: Escape (again while no game menu shows), the game menu's
// way back to the main menu, there Escape and no to the save question.
void quitFromFarmStep();
// From now on the millisecond clock moves only by stepClock, from where it stands, so a
// slow machine neither runs out the game's minutes under the test nor its time budgets;
// only a frame that spins on the clock (100,000 reads) sees it move a millisecond a read.
void useSteppedClock();
void stepClock(int ms);
// No quest and no random event falls due from now on: a flow that moves the date days ahead
// would otherwise meet a window it does not expect, sooner or later by the machine's speed.
void holdQuestsAndEvents();
// The new game drew its calendar from the clock: no contest, wedding or illness of the month
// opens its window at an hour the flow passes, whenever the test runs.
void clearCalendar();

// A pixel of the last frame shown, as 0xRRGGBB.
std::uint32_t shownPixel(int x, int y);
// From now on standard output goes to a file in the process's home; capturedStdout reads
// back all it has been given so far.
void captureStdout();
std::string capturedStdout();
// How many times `part` stands in `text`.
int count(const std::string& text, const std::string& part);

// Called once per frame: the id of the tutorial tip that has just come fully into view
// (once per opening), else 0. tipOpen() is true while a tip window runs.
int tipShown();
bool tipOpen();

}  // namespace gameprocess
