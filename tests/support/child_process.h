// Runs a routine in a forked copy of the test program (the platform and the start-up run
// once per process) and collects what it printed and how it ended.
#pragma once
#include <functional>
#include <string>

namespace testutil {

struct ChildResult {
  int status = -1;    // exit status; -1 when a signal ended the child
  bool hung = false;  // still running at the limit: killed, and status is -1
  std::string out;    // standard output
  std::string err;    // standard error
};

// A child still running after `limitSeconds` is killed and reported as hung, so a stuck
// routine fails its test instead of stalling the whole run.
ChildResult runInChild(const std::function<int()>& body, int limitSeconds = 60);

}  // namespace testutil
