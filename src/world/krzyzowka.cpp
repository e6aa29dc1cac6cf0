#include "world/krzyzowka.h"

std::list<std::string> listaSlow;
std::shared_ptr<TKrzyzowka> krzyzowka;

int TKrzyzowka::setup() { return 0; }
