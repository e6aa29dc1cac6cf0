// Decision quests: their scheduler and window. So far: the quest list and an empty set-up.
#pragma once
#include <list>
#include <memory>
#include <string>

class TQuestDecyzyjny {
 public:
  virtual ~TQuestDecyzyjny() = default;
  int typ = 0;
};

class TWyswietlaczQuestowD {
 public:
  virtual ~TWyswietlaczQuestowD() = default;
  // Game minute at which the next decision quest falls due.
  int nastepny = 0;
  virtual int setup();
  // Shuffles and schedules the decision quests of a new game.
  virtual int setupEvents();
  // The due quest over the scene of the place; schedules the next one.
  virtual int start(const std::string& place);
};

extern std::list<std::shared_ptr<TQuestDecyzyjny>> listaQuestowD;
extern std::shared_ptr<TWyswietlaczQuestowD> questyD;
