// Flows that start the whole game twice in one home: the test body makes the home and
// hands it on through an environment variable, which each start's death-test child reads,
// so the second start finds what the first saved.
#pragma once
#include <string>
#include <vector>

namespace gameprocess {

// What one start printed and the notes of its report.
struct FlowLog {
  int stage = 0;
  int frames = 0;
  int wait = 0;
  std::string result;
  std::vector<std::string> lines;

  bool printed(const std::string& part) const;
  int count(const std::string& part) const;
  // Adds " what" to the report.
  void note(const std::string& what);
};

// One start in the home that `homeVar` names (when set): the first profile named `profile`,
// the tutorial marked played, every printed line kept in `log` and passed on to standard
// output, and every modal frame given to `frame` (runFlow). Its exit status.
int runInSharedHome(const char* homeVar, const std::string& profile, FlowLog& log,
                    void (*frame)());

}  // namespace gameprocess
