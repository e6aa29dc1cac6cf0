#include "world/questy.h"

#include "platform/random.h"
#include "world/world_time.h"

std::list<std::shared_ptr<TQuestDecyzyjny>> listaQuestowD;
std::shared_ptr<TWyswietlaczQuestowD> questyD;

int TWyswietlaczQuestowD::setup() {
  // stand-in: the decision quests and their window are not loaded
  return 0;
}

int TWyswietlaczQuestowD::setupEvents() {
  // stand-in: no quests to shuffle; only the first one is scheduled
  nastepny = (WorldTime ? WorldTime->liczbaMinut() : 0) + plat::randInt(2500, 3000);
  return 0;
}

int TWyswietlaczQuestowD::start(const std::string&) {
  // stand-in: no quest window yet; the next quest is scheduled as the window would
  nastepny = (WorldTime ? WorldTime->liczbaMinut() : 0) + plat::randInt(2500, 3000);
  return 0;
}
