#include "support/two_starts.h"

#include <cstdio>
#include <cstdlib>

#include "platform/app.h"
#include "support/game_process.h"

namespace gameprocess {

bool FlowLog::printed(const std::string& part) const { return count(part) > 0; }

int FlowLog::count(const std::string& part) const {
  int n = 0;
  for (const auto& l : lines) n += l.find(part) != std::string::npos ? 1 : 0;
  return n;
}

void FlowLog::note(const std::string& what) { result += (result.empty() ? "" : " ") + what; }

int runInSharedHome(const char* homeVar, const std::string& profile, FlowLog& log,
                    void (*frame)()) {
  if (const char* home = std::getenv(homeVar)) {
    setenv("HOME", home, 1);
    setenv("XDG_DATA_HOME", (std::string(home) + "/.local/share").c_str(), 1);
  }
  setFirstProfileName(profile);
  markTutorialPlayed();
  static FlowLog* current = nullptr;
  current = &log;
  plat::setPrintSink([](const std::string& line) {
    current->lines.push_back(line);
    std::fputs((line + "\n").c_str(), stdout);
  });
  return runFlow(GAME_BUILD_DIR, frame, [] { return current->result; });
}

}  // namespace gameprocess
