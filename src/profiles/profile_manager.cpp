#include "profiles/profile_manager.h"

#include "shell/splash.h"

std::shared_ptr<TProfileManager> profileManager;
std::list<std::shared_ptr<TProfile>> TProfileManager::listaProfili;

int TProfile::SaveProfile(const std::string&, const std::string&) { return 0; }

int TProfileManager::setup() { return 0; }

int TProfileManager::check() {
  playLogo();
  return kChooserRan;
}

int TProfileManager::draw() { return 0; }
