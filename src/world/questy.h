// Decision quests: their scheduler and window. So far: the quest list and an empty set-up.
#pragma once
#include <list>
#include <memory>

class TQuestDecyzyjny {
 public:
  virtual ~TQuestDecyzyjny() = default;
  int typ = 0;
};

class TWyswietlaczQuestowD {
 public:
  virtual ~TWyswietlaczQuestowD() = default;
  virtual int setup();
  // Shuffles and schedules the decision quests of a new game; none exist yet.
  virtual int setupEvents();
};

extern std::list<std::shared_ptr<TQuestDecyzyjny>> listaQuestowD;
extern std::shared_ptr<TWyswietlaczQuestowD> questyD;
