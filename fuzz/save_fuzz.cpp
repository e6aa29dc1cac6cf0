// Saved games: arbitrary bytes as a profile's save, loaded by LoadProfile with every block
// the game has, then saved again. Checks: no crash, no hang, no load that could not finish,
// and the save that follows a load loads again without a reader error.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "farm/farma.h"
#include "foundation/wallet/kasa.h"
#include "foundation/zbuffer/zbuffer.h"
#include "platform/app.h"
#include "platform/fs.h"
#include "ponies/kucyk.h"
#include "profiles/profile_manager.h"
#include "profiles/save_blocks.h"
#include "profiles/save_io.h"
#include "shell/user_folders.h"
#include "world/world_time.h"

namespace {

std::string g_printed;

void setUp() {
  static bool done = false;
  if (done) return;
  done = true;
  char tmpl[] = "/tmp/slt-save-fuzz-XXXXXX";
  if (!mkdtemp(tmpl)) std::abort();
  myDocsFolder = tmpl;
  plat::createDirs(myDocsFolder + "/profiles");
  plat::setPrintSink([](const std::string& line) { g_printed += line + "\n"; });
  WorldTime = std::make_shared<TWorldTime>();
  KasaGracza = std::make_shared<TKasa>();
  zBuffer = std::make_shared<TZBuffer>();
  zBuffer->setup(7);
  farma = std::make_shared<TFarma>();
  profileManager = std::make_shared<TProfileManager>();
  saveSteps().setup3d = nullptr;
  saveSteps().tickLoadScreen = nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  setUp();
  TProfile p;
  p.fileName = "fuzz.prof";
  {
    std::ofstream out(p.path(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  g_printed.clear();
  p.LoadProfile(0, 0, 0);
  // The load catches what it throws; nothing a file of this size holds may make it throw.
  if (p.bladOdczytu == TProfile::kLoadFailed) std::abort();
  // What was loaded saves and loads again whole.
  if (p.SaveProfile("pelny", "") != 0) std::abort();
  p.LoadProfile(0, 0, 0);
  if (p.bladOdczytu != TProfile::kReadWhole) std::abort();
  // Copies kept of damaged inputs would only slow the next runs.
  for (const auto& copy : saveio::keptCopies(p.path()))
    plat::deleteFile(profilesFolder() + "/" + copy);
  wyczyscKucyki();
  return 0;
}
