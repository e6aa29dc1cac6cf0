// Catalogue files: arbitrary bytes read by each of the twelve catalogue readers of the
// farm's element loader, with no pictures on disk. Checks: no crash, no hang; a short
// entry ends a reader with its ListIndexError, as it ends start-up with its message.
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

void setUp() {
  static bool done = false;
  if (done) return;
  done = true;
  char tmpl[] = "/tmp/slt-catalogue-fuzz-XXXXXX";
  if (!mkdtemp(tmpl)) std::abort();
  if (!plat::changeDir(tmpl)) std::abort();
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
  return 0;
}
