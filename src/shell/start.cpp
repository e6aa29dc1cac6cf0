#include "shell/start.h"

#include "foundation/gfx/switch2d.h"
#include "foundation/sound/global_snd.h"
#include "foundation/sound/music.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/fs.h"
#include "platform/input.h"
#include "platform/random.h"
#include "ponies/pasek.h"
#include "profiles/game_reset.h"
#include "profiles/profile_manager.h"
#include "shell/build_info.h"
#include "shell/fonts.h"
#include "shell/graphics_mode.h"
#include "shell/load_screen.h"
#include "shell/main_menu.h"
#include "shell/setup_all.h"
#include "shell/splash.h"
#include "shell/user_folders.h"
#include "shell/ustawienia.h"

int debugOptions = 0;

namespace {

bool started = false;
int checkResult = 0;
std::function<void(const std::string&)> stepObserver;

}  // namespace

std::string gridMarkerPath() { return myDocsFolder + "/grid.txt"; }

int checkDeveloperMarker() {
  // Without a per-user folder the path would name the file-system root.
  if (!myDocsFolder.empty() && plat::fileType(gridMarkerPath()) != plat::kNoFile) debugOptions = 1;
  return 0;
}

const std::vector<StartupStep>& startSteps() {
  static const std::vector<StartupStep> steps = {
      {"createClassLevelState", [] { createClassLevelState(); }},
      {"createSharedObjects", [] { createSharedObjects(); }},
      {"setupFoldersSettingsAndLanguage", [] { setupFoldersSettingsAndLanguage(); }},
      {"createFirstScreenObjects", [] { createFirstScreenObjects(); }},
      {"createRemainingScreenObjects", [] { createRemainingScreenObjects(); }},
      // The only seeding: draws made before it are the same on every run.
      {"seedRandom", [] { plat::seedRandom(plat::millis()); }},
      {"setAppTitle", [] { plat::setAppTitle(shell::kGameTitle); }},
      {"grafika", [] { grafika(ustawienia->okno, 1); }},
      {"loadScreen.start", [] { loadScreen->start(); }},
      {"InitMaxModStream", [] { InitMaxModStream(); }},
      {"loadScreen.dodaj", [] { loadScreen->dodaj(); }},
      {"globalSnd.Load", [] { globalSnd->Load(); }},
      {"wgrajTytulowaMuzyczke", [] { wgrajTytulowaMuzyczke(); }},
      {"loadFonts", [] { loadFonts(); }},
      {"loadScreen.dodaj", [] { loadScreen->dodaj(); }},
      {"setupAll", [] { setupAll(); }},
      {"pasek.loadGfx", [] { pasek->loadGfx(); }},
      {"Use2D", [] { Use2D(); }},
      {"debugMarker", [] { checkDeveloperMarker(); }},
      {"profileManager.check", [] { checkResult = profileManager->check(); }},
      // After the chooser the menu is already on screen behind it: no fade-in then.
      {"mainMenu.start",
       [] { mainMenu->start(checkResult == TProfileManager::kChooserRan ? kNoFadeMarker : ""); }},
      {"showPointer", [] { plat::showPointer(); }},
  };
  return steps;
}

void setStartStepObserver(std::function<void(const std::string&)> observer) {
  stepObserver = std::move(observer);
}

int start() {
  if (started) return 0;
  started = true;
  for (const StartupStep& step : startSteps()) {
    if (stepObserver) stepObserver(step.name);
    step.run();
  }
  // The player has left the main menu: the game is let go as at any game's end, the ties
  // its ponies hold each other by cut first.
  resetGame(Reset::Game);
  return 0;
}
