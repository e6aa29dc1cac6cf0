#include "profiles/profile_manager.h"

#include "platform/app.h"
#include "profiles/profile_places.h"
#include "shell/splash.h"

std::shared_ptr<TProfileManager> profileManager;
std::list<std::shared_ptr<TProfile>> TProfileManager::listaProfili;

int TProfile::SaveProfile(const std::string&, const std::string&) {
  // stand-in: saving is not built: nothing is written
  plat::print("SaveProfile: saving is not built, nothing was written");
  return 0;
}

int TProfileManager::setup() {
  // stand-in: the profile index is not read yet
  registerProfilePlaces();
  return 0;
}

int TProfileManager::check() {
  // stand-in: the profile chooser is not built: no profile can be made or chosen, so a player
  // cannot start or continue a game
  playLogo();
  return kChooserRan;
}

int TProfileManager::draw() {
  // stand-in: the profile chooser draws nothing
  return 0;
}

int wypisz(const std::string&) { return 0; }
