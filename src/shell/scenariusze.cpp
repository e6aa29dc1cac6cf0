#include "shell/scenariusze.h"

std::list<std::shared_ptr<TScenario>> listaScenariuszy;
std::shared_ptr<TScenariusze> scenariusze;

int TScenariusze::setup() {
  // stand-in: the scenario list and the chooser's pictures are not loaded
  return 0;
}
std::string TScenariusze::start() {
  // stand-in: the scenario chooser is not built: no scenario is picked, so New Game without the
  // tutorial starts nothing
  return {};
}
int TScenariusze::draw() {
  // stand-in: the scenario chooser draws nothing
  return 0;
}
