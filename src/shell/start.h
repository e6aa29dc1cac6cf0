// The start routine: the one function the platform runs. It creates every object of the
// game, opens the graphics mode behind the load screen, loads and sets up every screen,
// runs the profile check and then the main menu, whose loop is the game's outermost.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "shell/startup_objects.h"

// 1 while the developer marker "grid.txt" (a file or a folder) stands in the per-user
// folder at start-up: the farm's developer keys and the console key work only then.
extern int debugOptions;

// The steps of the start routine in their fixed order.
const std::vector<StartupStep>& startSteps();
// Told each step's name just before it runs; empty to stop.
void setStartStepObserver(std::function<void(const std::string&)> observer);

// Runs once per process; any later call, also one made while it runs, returns 0 at once.
// Returns 0 when the main menu's loop has ended.
int start();
// The developer marker's path and test (step of the routine, apart for tests).
std::string gridMarkerPath();
int checkDeveloperMarker();
