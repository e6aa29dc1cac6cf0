// Flows that start the whole game twice in one home: the test body makes the home and
// hands it on through an environment variable, which each start's death-test child reads,
// so the second start finds what the first saved.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "support/temp_dir.h"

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
int runInSharedHome(const char* homeVar, const std::string& profile, FlowLog& log, void (*frame)());

// The home of a test's two starts: made by the test body and named in `homeVar`, which each
// start's death-test child finds set, so it keeps the home its parent made. The variable is
// cleared with the object.
class SharedHome {
 public:
  explicit SharedHome(const char* homeVar);
  ~SharedHome();
  SharedHome(const SharedHome&) = delete;
  SharedHome& operator=(const SharedHome&) = delete;

 private:
  const char* var_;
  testutil::TempDir dir_;
};

// A save from the game menu over the farm, one step a frame: Escape, once the menu is in
// `atMenu` (the farm stands still while the menu is open: what is saved is what it sees)
// and Save; true once `profileFile` holds a full save and the farm runs again.
class GameMenuSave {
 public:
  bool step(const std::string& profileFile, const std::function<void()>& atMenu = {});

 private:
  int stage_ = 0;
};

}  // namespace gameprocess
