#include "world/krzyzowka.h"

std::list<std::string> listaSlow;
std::shared_ptr<TKrzyzowka> krzyzowka;

int TKrzyzowka::setup() {
  // stand-in: the word-search pictures and word list are not loaded
  return 0;
}

int TKrzyzowka::draw() {
  // stand-in: the word search draws nothing yet
  return 0;
}
