// What the starter data's decision quests give for one answer, by the title their window
// shows: the answer a test clicks (from 1), what it costs and the words one of its results
// says (a result drawn from several may say any of them). Read off the quest file by hand.
#pragma once
#include <string>
#include <vector>

namespace starterquests {

struct Answer {
  const char* title;
  int answer;
  int cost;
  std::vector<const char*> results;
};

inline const std::vector<Answer>& answers() {
  static const std::vector<Answer> kAnswers = {
      {"The Lost Kitten", 2, 5, {"The kitten purred happily."}},
      {"The Orchard", 2, 0, {"spent a quiet, restful afternoon at home instead."}},
      {"Mushroom Hunt", 2, 25, {"The guide threw the bad ones away."}},
      {"The Charity Fair", 3, 1, {"Every coin counts."}},
      {"Spring Cleaning", 2, 50, {"Money well spent"}},
      {"A Day Out", 3, 0, {"sulked at home, but ate a very big lunch."}},
      {"The Beauty Salon", 1, 25, {"looks simply stunning!"}},
      {"A Singing Contest",
       2,
       0,
       {"practised all day and feels wonderful.", "The neighbours complained about the noise..."}},
  };
  return kAnswers;
}

// The answer for the quest of this title; null for a quest the table does not know.
inline const Answer* byTitle(const std::string& title) {
  for (const Answer& a : answers())
    if (title == a.title) return &a;
  return nullptr;
}

// One of the answer's results stands in the window's text.
inline bool says(const Answer& a, const std::string& text) {
  for (const char* r : a.results)
    if (text.find(r) != std::string::npos) return true;
  return false;
}

}  // namespace starterquests
