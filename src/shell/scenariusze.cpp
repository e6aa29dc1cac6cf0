#include "shell/scenariusze.h"

std::list<std::shared_ptr<TScenario>> listaScenariuszy;
std::shared_ptr<TScenariusze> scenariusze;

int TScenariusze::setup() { return 0; }
