// Loading of all screens: the texts of the language, the shared meshes and every
// screen's and manager's set-up, in a fixed order, with a load-screen step after each
// group. Runs once, at start-up, after the graphics mode and the fonts.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "shell/startup_objects.h"

// Name of the rows that advance the load screen.
inline constexpr const char* kLoadStep = "loadScreen.dodaj";

// The rows in their fixed order.
const std::vector<StartupStep>& setupAllSteps();
// Told each row's name just before it runs; empty to stop.
void setSetupAllObserver(std::function<void(const std::string&)> observer);

// Returns 0.
int setupAll();
