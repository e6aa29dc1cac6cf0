#include "ponies/manager_3d.h"

std::shared_ptr<T3DManager> c3d;

int T3DManager::setupFiles() {
  // stand-in: the tables of pony mesh and texture files are not filled
  return 0;
}

int T3DManager::wczytajObiekty3d() {
  // stand-in: the shared pony meshes are not loaded
  return 0;
}
