/*
 * Makes the class-level state and shared objects before the folders and settings, then the screen
 * objects, with setupAll last.
 */
#include "support/start_setup.h"

#include "shell/setup_all.h"
#include "shell/startup_objects.h"
#include "shell/user_folders.h"

namespace testutil {

void setUpAsAStartDoes() {
  createClassLevelState();
  createSharedObjects();
  setupFoldersSettingsAndLanguage();
  createFirstScreenObjects();
  createRemainingScreenObjects();
  setupAll();
}

}  // namespace testutil
