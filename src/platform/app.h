// Program lifecycle, standard output, message boxes and the application flags.
#pragma once
#include <functional>
#include <string>

namespace plat {

// Runs the game's start routine once: sets the current directory to the executable's
// folder, calls `start`, runs the end callbacks and returns the exit status. An uncaught
// RuntimeError prints its text as a line to stderr and in a message box, runs the
// callbacks and gives 255. SIGTERM and SIGINT end the program from then on (status 128 +
// the signal): at the next frame, or at once while a message box is open or when no frame
// comes within half a second. SIGXFSZ is ignored: a write past the file-size limit fails.
// A second call returns 0 at once.
int run(const std::function<int()>& start);
// Registers an end-of-program callback; they run last registered first.
void onEnd(std::function<void()> fn);
// Ends the program now with `status` after running the end callbacks.
[[noreturn]] void endProgram(int status);

// One line (text + newline) on standard output, flushed.
void print(const std::string& line);
// Tools and fuzzing: printed lines go to `sink` instead; empty restores standard output.
void setPrintSink(std::function<void(const std::string&)> sink);
void printErr(const std::string& text);
// Diagnostic lines of the engine; discarded unless a sink is installed.
void debugLog(const std::string& line);
void setDebugLogSink(std::function<void(const std::string&)> sink);

// Modal message box; works with or without a window. A process it forks ends with the
// game. The system's box does not wrap: the text is shown broken into lines of at most
// kBoxLineChars characters (wrapLines).
void messageBox(const std::string& text, bool serious = false);
inline constexpr int kBoxLineChars = 60;
// Tests: capture message boxes instead of showing them. Empty restores the real box
// (or the test process's stand-in for it, below).
void setMessageBoxHandler(std::function<void(const std::string& text, bool serious)> handler);

namespace test {
// A test process never shows a real box: with no handler set, boxes go here instead.
void setMessageBoxFallback(std::function<void(const std::string& text, bool serious)> fallback);
}  // namespace test

void setAppTitle(const std::string& title);
const std::string& appTitle();

// Set while the game's window is not the active one.
bool appSuspended();
// Set once the desktop asked the game to quit (window closed); it also arrives as Escape.
bool quitRequested();
void clearQuitRequest();

// Processes pending window and input events (the flip does this too).
void pumpEvents();

}  // namespace plat
