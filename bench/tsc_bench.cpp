// Text-configuration reading speed on a large generated file shaped like the game's
// catalogues and saved games: groups of numbered records with number and string keys.
//
// A load touches about 3.5 times the text's size in memory (the file's own copy of the
// text, the key records and their values); glibc hands it back to the system when the
// file is released, so every iteration starts on fresh pages, and where page faults are
// dear (tens of microseconds per 4 KB page on some virtual machines) they dominate. To
// time the code alone, keep freed memory in the process:
//   MALLOC_TRIM_THRESHOLD_=4000000000 MALLOC_MMAP_THRESHOLD_=4000000000 ./tsc_bench
// Fresh pages are much cheaper as transparent huge pages where the system offers them:
//   GLIBC_TUNABLES=glibc.malloc.hugetlb=1 ./tsc_bench
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "foundation/tsc/tsc_api.h"
#include "platform/textfile.h"

namespace {

const std::string& bigText() {
  static const std::string text = [] {
    std::string t = "// generated catalogue\n#define ZERO 0\n";
    for (int g = 0; g < 400; ++g) {
      t += "Katalog" + std::to_string(g) + "{\n\tilosc=100\n";
      for (int r = 0; r < 100; ++r) {
        t += "\tR" + std::to_string(r) + "{\n";
        t += "\t\tid=" + std::to_string(g * 100 + r) + "\n";
        t += "\t\tplik=\"gfx/obiekty/obiekt" + std::to_string(r) + ".png\"\n";
        t += "\t\ttytul=\"Record number " + std::to_string(r) + "\",\"second\"\n";
        t += "\t\tcena=" + std::to_string(r * 7) + ".50000000\n";
        t += "\t\tcolbox=1,2,3,4,ZERO\n";
        t += "\t\tz0=1.00000000,0.00000000,1.00000000,1.00000000\n";
        t += "\t\topis='A longer description with \\'quotes\\' and more words in it'\n";
        t += "\t}\n";
      }
      t += "}\n";
    }
    return t;
  }();
  return text;
}

void BM_ParseAndStore(benchmark::State& state) {
  const std::string& text = bigText();
  for (auto _ : state) {
    auto f = std::make_unique<TTSCFile>();
    f->loadFromText(text);
    benchmark::DoNotOptimize(f->KeyList.size());
    // Releasing the keys is not part of reading them.
    state.PauseTiming();
    f.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(text.size()));
  state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
}
BENCHMARK(BM_ParseAndStore)->Unit(benchmark::kMillisecond);

// From the disk: reading and decoding the file, then parse and store.
void BM_LoadFile(benchmark::State& state) {
  const std::string& text = bigText();
  char dir[] = "/tmp/tsc-bench-XXXXXX";
  if (!mkdtemp(dir)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string path = std::string(dir) + "/big.tsc";
  plat::saveText(path, text);
  // Load prints the path each time; keep that off the report.
  std::fflush(stdout);
  const int saved = dup(STDOUT_FILENO);
  const int null = open("/dev/null", O_WRONLY);
  dup2(null, STDOUT_FILENO);
  for (auto _ : state) {
    auto f = CreateTSCFile();
    LoadTSCFile(f, path);
    benchmark::DoNotOptimize(f->KeyList.size());
    state.PauseTiming();
    f.reset();
    state.ResumeTiming();
  }
  std::fflush(stdout);
  dup2(saved, STDOUT_FILENO);
  close(saved);
  close(null);
  std::remove(path.c_str());
  rmdir(dir);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_LoadFile)->Unit(benchmark::kMillisecond);

void BM_LexOnly(benchmark::State& state) {
  const std::string& text = bigText();
  for (auto _ : state) {
    TTSCLexer lx;
    lx.LexText(text);
    benchmark::DoNotOptimize(lx.TokenList.size());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_LexOnly)->Unit(benchmark::kMillisecond);

void BM_Save(benchmark::State& state) {
  TTSCFile f;
  f.loadFromText(bigText());
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string out = f.saveToText();
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

// A text table's look-ups: a few thousand keys in one group, read by name.
void BM_LookUp(benchmark::State& state) {
  std::string text = "teksty{\n";
  for (int i = 0; i < 3000; ++i)
    text += "\ttekst" + std::to_string(i) + "=\"Some text number " + std::to_string(i) + "\"\n";
  text += "}\n";
  auto f = CreateTSCFile();
  f->loadFromText(text);
  int i = 0;
  for (auto _ : state) {
    std::string v = GetTSCStringKey(f, "Teksty", "TEKST" + std::to_string(i), 0);
    benchmark::DoNotOptimize(v.data());
    i = (i + 37) % 3000;
  }
}
BENCHMARK(BM_LookUp);

}  // namespace
