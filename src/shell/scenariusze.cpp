#include "shell/scenariusze.h"

std::list<std::shared_ptr<TScenario>> listaScenariuszy;
std::shared_ptr<TScenariusze> scenariusze;

int TScenariusze::setup() { return 0; }
std::string TScenariusze::start() { return {}; }
int TScenariusze::draw() { return 0; }
