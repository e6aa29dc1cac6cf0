// The start-up stages that create the class-level state, the program-wide lists and
// service objects, and every screen and manager object, each in its fixed order. Each
// stage is a table of named steps, run in order.
#pragma once
#include <functional>
#include <string>
#include <vector>

struct StartupStep {
  const char* name;
  void (*run)();
};

// Lists, light table and shared pictures kept at class level.
void createClassLevelState();
// The song manager, the end-of-program callback, then the program-wide lists and objects.
void createSharedObjects();
// Shows the system mouse pointer; the program's end-of-program callback.
int ShowMousePointer();
// From the pony panel to the developer console.
void createFirstScreenObjects();
// From the park's bar to the award window.
void createRemainingScreenObjects();

// Releases every object the stages made, the last made first, leaving the globals empty
// as before the stages ran.
void releaseMadeObjects();

const std::vector<StartupStep>& classLevelStateSteps();
const std::vector<StartupStep>& sharedObjectSteps();
const std::vector<StartupStep>& firstScreenObjectSteps();
const std::vector<StartupStep>& remainingScreenObjectSteps();

// Told each step's name just before the step runs; empty to stop.
void setStartupStepObserver(std::function<void(const std::string&)> observer);
