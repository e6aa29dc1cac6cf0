#include "ponies/manager_3d.h"

std::shared_ptr<T3DManager> c3d;

int T3DManager::setupFiles() { return 0; }

int T3DManager::wczytajObiekty3d() { return 0; }
