// Catalogue files: arbitrary bytes read by each of the twelve catalogue readers of the
// farm's element loader, with no pictures on disk. Checks: no crash, no hang; a short
// entry ends a reader with its ListIndexError, as it ends start-up with its message.
//
// The readers run in a folder of their own, where no picture is found; libFuzzer, which
// reads and writes its corpus by paths relative to where it was started, runs in the
// starting folder.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "economy/katalog.h"
#include "economy/konstrukt.h"
#include "economy/plotek.h"
#include "economy/stajnia.h"
#include "farm/farma.h"
#include "farm/catalogues/readers.h"
#include "farm/catalogues/source.h"
#include "platform/app.h"
#include "platform/fs.h"

namespace {

std::string g_file;
int g_home = -1;
int g_work = -1;

void setUp() {
  static bool done = false;
  if (done) return;
  done = true;
  char tmpl[] = "/tmp/slt-catalogue-fuzz-XXXXXX";
  if (!mkdtemp(tmpl)) std::abort();
  g_home = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  g_work = open(tmpl, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (g_home < 0 || g_work < 0) std::abort();
  g_file = std::string(tmpl) + "/catalogue.tsc";
  plat::setPrintSink([](const std::string&) {});
}

template <class T, class Reader>
void readWith(Reader reader) {
  catalogues::List<T> out;
  try {
    reader(catalogues::Source(CreateTSCFile(), g_file), out);
  } catch (const ListIndexError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  setUp();
  {
    std::ofstream out(g_file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  if (fchdir(g_work) != 0) std::abort();
  using namespace catalogues;
  readWith<TRoslina>(readPlants);
  readWith<TChodnik>(readPaths);
  readWith<TPrzedmiotZbierania>(readCollectables);
  readWith<TDekor>(readDecorations);
  readWith<TDekor>(readScenery);
  readWith<TKonstrukcja>(readConstructions);
  readWith<TPlotek>(readFences);
  readWith<TObrazek>(readStains);
  readWith<TObrazek>(readGrass);
  readWith<TObrazek>(readFloors);
  readWith<TSpecjalny>(readEquipment);
  readWith<TStajnia>(readStables);
  if (fchdir(g_home) != 0) std::abort();
  return 0;
}
