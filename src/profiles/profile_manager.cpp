#include "profiles/profile_manager.h"

std::shared_ptr<TProfileManager> profileManager;

int TProfileManager::draw() { return 0; }
