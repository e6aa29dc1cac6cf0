// Farm files: arbitrary bytes as a scenario, loaded the way a new game loads its farm (the
// header, the grass, every object list, the storage, the stables, the ponies and their
// acquaintances), with empty catalogues. Checks: no crash, no hang, and a bounded output
// (counts are capped, lists end at their first missing entry, missing keys are capped).
//
// The loader runs in a folder of its own, which holds the input where a scenario stands;
// libFuzzer, which reads and writes its corpus by paths relative to where it was started,
// runs in the starting folder.
#include <fcntl.h>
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
#include "shell/user_folders.h"
#include "world/world_time.h"

namespace {

std::string g_dir;
std::size_t g_printed = 0;
int g_home = -1;
int g_work = -1;

void setUp() {
  static bool done = false;
  if (done) return;
  done = true;
  char tmpl[] = "/tmp/slt-scenario-fuzz-XXXXXX";
  if (!mkdtemp(tmpl)) std::abort();
  g_dir = tmpl;
  plat::createDirs(g_dir + "/dane/scenario/lang/eng");
  g_home = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  g_work = open(g_dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (g_home < 0 || g_work < 0) std::abort();
  lang = "eng";
  plat::setPrintSink([](const std::string& line) { g_printed += line.size() + 1; });
  WorldTime = std::make_shared<TWorldTime>();
  KasaGracza = std::make_shared<TKasa>();
  zBuffer = std::make_shared<TZBuffer>();
  zBuffer->setup(7);
  farma = std::make_shared<TFarma>();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  setUp();
  {
    std::ofstream out(g_dir + "/dane/scenario/lang/eng/fuzz.tsc", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  g_printed = 0;
  if (fchdir(g_work) != 0) std::abort();
  farma->loadFarm("fuzz.tsc");
  for (const auto& k : listaKucykow)
    if (k) k->listaZnajomych.clear();
  wyczyscKucyki();
  if (fchdir(g_home) != 0) std::abort();
  // 200 ponies' lines at most, whatever the counts say.
  if (g_printed > (std::size_t(16) << 20)) std::abort();
  return 0;
}
