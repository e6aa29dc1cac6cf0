#include "world/questy.h"

std::list<std::shared_ptr<TQuestDecyzyjny>> listaQuestowD;
std::shared_ptr<TWyswietlaczQuestowD> questyD;

int TWyswietlaczQuestowD::setup() {
  // stand-in: the decision quests and their window are not loaded
  return 0;
}
int TWyswietlaczQuestowD::setupEvents() {
  // stand-in: no decision quests are scheduled
  return 0;
}
