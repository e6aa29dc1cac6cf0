#include "world/questy.h"

std::list<std::shared_ptr<TQuestDecyzyjny>> listaQuestowD;
std::shared_ptr<TWyswietlaczQuestowD> questyD;

int TWyswietlaczQuestowD::setup() { return 0; }
int TWyswietlaczQuestowD::setupEvents() { return 0; }
