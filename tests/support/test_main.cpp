// Test entry: every test process gets its own home and per-user folder under /tmp,
// never the real ones, and the game's places registered as start-up registers them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "contests/contest_places.h"
#include "farm/farm_places.h"
#include "park/park_places.h"
#include "ponies/pony_places.h"
#include "profiles/profile_places.h"
#include "shell/shell_places.h"
#include "town/town_places.h"
#include "world/world_places.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  std::string tmpl = (fs::temp_directory_path() / "slt-home-XXXXXX").string();
  if (char* dir = mkdtemp(tmpl.data())) {
    setenv("HOME", dir, 1);
    setenv("XDG_DATA_HOME", (std::string(dir) + "/.local/share").c_str(), 1);
  }
  // In the order of the set-up steps that register them.
  registerContestPlaces();
  registerFarmPlaces();
  registerParkPlaces();
  registerPonyPlaces();
  registerTownPlaces();
  registerShellPlaces();
  registerWorldPlaces();
  registerProfilePlaces();
  ::testing::InitGoogleTest(&argc, argv);
  int rc = RUN_ALL_TESTS();
  std::error_code ec;
  fs::remove_all(tmpl, ec);
  return rc;
}
