// Screenshots and the pause shown while the game's window is not the active one.
#pragma once
#include <string>

// The two lines of the pause, read from the texts at start-up ("" when missing).
extern std::string pausedTxt;
extern std::string hitAnyTxt;

// "screenshot<second>_<first>.png": the first number drawn stands after the underscore.
std::string screenshotName(int first, int second);
// A screenshot name in the current directory that no file or folder has yet: random
// numbers first, then the first free name in order. "" when every name is taken.
std::string unusedScreenshotName();
// Saves the frame being built as a PNG in the current directory and prints one line
// saying whether it was saved. Never replaces an earlier screenshot.
int makescreenshot();

// While the game is suspended: veils the picture with the pause texts and waits for
// Escape or a mouse button, then discards all pending input. Otherwise returns at once.
int checkSusp();
