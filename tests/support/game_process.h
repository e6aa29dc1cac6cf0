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

}  // namespace gameprocess
