/*
 * Lets two starts of the game share one home through an environment variable. SharedHome sets it,
 * runInSharedHome points HOME and the data folder at its value before the game runs, and the
 * FlowLog gathers the printed lines and the notes that make up the report. GameMenuSave makes a
 * save during such a run.
 */
#include "support/two_starts.h"

#include <cstdio>
#include <cstdlib>

#include "farm/farma.h"
#include "platform/app.h"
#include "platform/fs.h"
#include "shell/game_menu.h"
#include "support/game_process.h"

namespace gameprocess {

bool FlowLog::printed(const std::string& part) const { return count(part) > 0; }

int FlowLog::count(const std::string& part) const {
  int n = 0;
  // A line that holds the part twice still counts once.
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
  // The print sink and the report callback capture nothing and reach the log through this pointer,
  // so the log must outlive the run.
  static FlowLog* current = nullptr;
  current = &log;
  plat::setPrintSink([](const std::string& line) {
    current->lines.push_back(line);
    std::fputs((line + "\n").c_str(), stdout);
  });
  return runFlow(GAME_BUILD_DIR, frame, [] { return current->result; });
}

SharedHome::SharedHome(const char* homeVar) : var_(homeVar) {
  const char* parent = std::getenv(homeVar);
  // In a child the variable is already set, so its own dir_ stays unused.
  setenv(homeVar, parent ? parent : dir_.path().c_str(), 1);
}

SharedHome::~SharedHome() { unsetenv(var_); }

bool GameMenuSave::step(const std::string& profileFile, const std::function<void()>& atMenu) {
  switch (stage_) {
    case 0:
      tap(27);
      stage_ = 1;
      break;
    case 1:
      if (gameMenu && gameMenu->fade >= 1) {
        if (atMenu) atMenu();
        press(400, 297);
        stage_ = 2;
      }
      break;
    case 2:
      release();
      stage_ = 3;
      break;
    // The stage never goes back, so one object makes one save.
    default: {
      const bool full =
          plat::fileType(profileFile) == plat::kFile &&
          testutil::readFile(profileFile).find("rodzaj=\"pelny\"") != std::string::npos;
      return full && farma && farma->wPetli == 1;
    }
  }
  return false;
}

}  // namespace gameprocess
