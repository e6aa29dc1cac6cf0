// Flows of the whole game over two starts in one home: each start runs in a death test's
// child, which runs the test body again and finds the home its parent made; the lines a
// start printed and the text it reports.
#pragma once
#include <string>
#include <vector>

#include "support/two_starts.h"

namespace profileflow {

using Run = gameprocess::FlowLog;
extern Run run;

// Counts a frame; a start that has run 20000 frames is stuck and ends with status 9.
void countFrame();
// Adds a word to the start's report.
void note(const std::string& what);
// A file's bytes; empty when there is no such file.
std::string read(const std::string& path);
bool holds(const std::string& text, const std::string& part);
// A save of the per-user folder's "profiles" folder.
std::string saveOf(const char* file);

// On the farm, one step a frame: Escape, then the game menu's save entry; true once Ann's
// game is saved in full and the farm runs again.
bool saveFromFarmStep();
// Two starts of the game in one fresh home, each a death test that must end with status 0
// and print "flow: <report> boxes=0 leaks=0"; `setUp` runs before each start.
void expectTwoStarts(void (*first)(), const std::string& firstReport, void (*second)(),
                     const std::string& secondReport, void (*setUp)() = nullptr);
// One start of the game in the shared home with `frame` on every frame: the first
// profile is named "Ann" and the tutorial counts as played. The flow's exit status.
int runGame(void (*frame)());

}  // namespace profileflow
