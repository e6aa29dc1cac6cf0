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
//
// The file benchmarks work in a folder made in the current one (the build tree), so that
// syncing costs what it costs on a disk; /tmp may be memory.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "count_allocations.h"
#include "foundation/tsc/tsc_api.h"
#include "paired.h"
#include "platform/textfile.h"

#ifdef TSC_BENCH_INIH
#include <ini.h>
#endif

namespace {

// Load prints the path each time; keeps that off the report while it lives.
struct QuietStdout {
  int saved = -1;
  QuietStdout() {
    std::fflush(stdout);
    saved = dup(STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    close(null);
  }
  ~QuietStdout() {
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
  }
};

// A fresh folder in the current one, removed with its files.
struct BenchDir {
  std::string path;
  BenchDir() {
    char name[] = "tsc-bench-XXXXXX";
    if (mkdtemp(name)) path = name;
  }
  ~BenchDir() {
    if (!path.empty()) std::system(("rm -rf '" + path + "'").c_str());
  }
  std::string file(const std::string& name) const { return path + "/" + name; }
};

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
        t += "\t\topis='A longer caf\xC3\xA9 description with \\'quotes\\' and more words'\n";
        t += "\t}\n";
      }
      t += "}\n";
    }
    return t;
  }();
  return text;
}

// A saved game of many ponies: about 36,000 small groups of 12 keys each, nested three
// deep under one another (Profile::Kucyki::Kucyk_N::Cechy), numbers as the game writes
// them. Written by `out`, which takes group openings, closings and keys, so that the same
// content can be written as an INI file too.
template <typename Out>
void manyGroups(Out& out) {
  static const char* const kSubgroups[] = {"Lokalizacja", "Cechy", "Texturing"};
  static const char* const kNames[] = {"Komfort", "Szczescie", "Towazystwo", "Glod",
                                       "Zmeczenie", "Higiena", "wiek", "plec",
                                       "Rotation", "Position", "stan", "Lokacja"};
  char number[32];
  std::uint32_t seed = 12345;
  auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
  auto keys = [&](int depth) {
    for (int k = 0; k < 12; ++k) {
      if (k == 11) {
        out.key(depth, kNames[k], "\"FARMA\"");
        continue;
      }
      std::snprintf(number, sizeof number, "%#.9g", double(next() % 100000) / 64.0);
      out.key(depth, kNames[k], number);
    }
  };
  out.open(0, "Profile");
  out.key(1, "rodzaj", "\"pelny\"");
  out.open(1, "Kucyki");
  for (int p = 0; p < 9000; ++p) {
    out.open(2, "Kucyk_" + std::to_string(p));
    keys(3);
    for (const char* sub : kSubgroups) {
      out.open(3, sub);
      keys(4);
      out.close(3);
    }
    out.close(2);
  }
  out.close(1);
  out.close(0);
}

// The shape above as the game writes it.
struct TscWriter {
  std::string text;
  void open(int depth, const std::string& name) {
    text.append(static_cast<std::size_t>(depth), '\t');
    text += name + "{\n";
  }
  void close(int depth) {
    text.append(static_cast<std::size_t>(depth), '\t');
    text += "}\n";
  }
  void key(int depth, const char* name, const char* value) {
    text.append(static_cast<std::size_t>(depth), '\t');
    text += name;
    text += '=';
    text += value;
    text += '\n';
  }
};

const std::string& manyGroupsText() {
  static const std::string text = [] {
    TscWriter w;
    manyGroups(w);
    return w.text;
  }();
  return text;
}

// Catalogues and texts files: about 36,000 flat groups of twelve keys written with blanks
// around "=", half of the values quoted texts of 10 to 60 bytes holding blanks and commas,
// the other half numbers. Written by `out` as manyGroups is.
template <typename Out>
void quotedTexts(Out& out) {
  static const char* const kWords[] = {"pony", "hay", "apple", "cart", "the", "a", "meadow",
                                       "with", "and", "bright", "saddle", "brush", "of",
                                       "ribbon", "carrot", "barn", "in", "gold"};
  static const char* const kNames[] = {"id", "tytul", "cena", "opis", "hx", "nazwa",
                                       "hy", "podpis", "typ", "uwagi", "rozmiar", "tekst"};
  std::uint32_t seed = 777;
  auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
  std::string value;
  char number[32];
  for (int g = 0; g < 36000; ++g) {
    out.open(0, "Rekord" + std::to_string(g));
    for (int k = 0; k < 12; ++k) {
      if (k % 2 == 0) {
        std::snprintf(number, sizeof number, "%u", next() % 100000);
        out.key(1, kNames[k], number);
        continue;
      }
      // Words until 10 to 60 bytes, a comma after some of them.
      const std::size_t want = 10 + next() % 51;
      value = "\"";
      while (value.size() - 1 < want) {
        if (value.size() > 1) value += next() % 4 == 0 ? ", " : " ";
        value += kWords[next() % std::size(kWords)];
      }
      value.resize(want + 1);
      if (value.back() == ' ' || value.back() == ',') value.back() = 'x';
      value += '"';
      out.key(1, kNames[k], value.c_str());
    }
    out.close(0);
  }
}

// The shape above as hand-written files have it.
struct SpacedTscWriter {
  std::string text;
  void open(int depth, const std::string& name) {
    text.append(static_cast<std::size_t>(depth), '\t');
    text += name + " {\n";
  }
  void close(int depth) {
    text.append(static_cast<std::size_t>(depth), '\t');
    text += "}\n";
  }
  void key(int depth, const char* name, const char* value) {
    text.append(static_cast<std::size_t>(depth), '\t');
    text += name;
    text += " = ";
    text += value;
    text += '\n';
  }
};

const std::string& quotedTextsText() {
  static const std::string text = [] {
    SpacedTscWriter w;
    quotedTexts(w);
    return w.text;
  }();
  return text;
}

// The three shapes by the benchmarks' argument.
const std::string& shapeText(std::int64_t shape) {
  return shape == 0 ? bigText() : shape == 1 ? manyGroupsText() : quotedTextsText();
}

void BM_ParseAndStore(benchmark::State& state) {
  const std::string& text = shapeText(state.range(0));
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
  auto f = std::make_unique<TTSCFile>();
  f->loadFromText(text);
  state.counters["groups"] = static_cast<double>(f->GroupList.size());
  state.counters["keys"] = static_cast<double>(f->KeyList.size());
}
// Arg 0: the catalogue shape; 1: many small groups; 2: flat groups of quoted texts.
BENCHMARK(BM_ParseAndStore)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// From the disk: reading and decoding the file, then parse and store.
void BM_LoadFile(benchmark::State& state) {
  const std::string& text = bigText();
  BenchDir dir;
  if (dir.path.empty()) {
    state.SkipWithError("no folder");
    return;
  }
  const std::string path = dir.file("big.tsc");
  plat::saveText(path, text);
  QuietStdout quiet;
  for (auto _ : state) {
    auto f = CreateTSCFile();
    LoadTSCFile(f, path);
    benchmark::DoNotOptimize(f->KeyList.size());
    state.PauseTiming();
    f.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_LoadFile)->Unit(benchmark::kMillisecond);

// Saving against writing the same bytes by hand, as durably: a temporary file in the same
// folder written with fwrite, flushed, synced and renamed over the old one, then the
// folder synced.
void BM_SaveTSCFileVsRawWrite(benchmark::State& state) {
  auto f = CreateTSCFile();
  f->loadFromText(bigText());
  BenchDir dir;
  if (dir.path.empty()) {
    state.SkipWithError("no folder");
    return;
  }
  const std::string saved = dir.file("saved.tsc"), raw = dir.file("raw.tsc");
  SaveTSCFile(f, saved);
  const std::string bytes = [&] {
    std::string b;
    std::FILE* in = std::fopen(saved.c_str(), "rb");
    char buf[65536];
    for (std::size_t n; in && (n = std::fread(buf, 1, sizeof buf, in)) > 0;) b.append(buf, n);
    if (in) std::fclose(in);
    return b;
  }();
  auto rawWrite = [&] {
    const std::string tmp = raw + ".tmp";
    std::FILE* out = std::fopen(tmp.c_str(), "wb");
    if (!out) return;
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fflush(out);
    fsync(fileno(out));
    std::fclose(out);
    std::rename(tmp.c_str(), raw.c_str());
    const int d = open(dir.path.c_str(), O_RDONLY | O_DIRECTORY);
    fsync(d);
    close(d);
  };
  bench::paired(
      state, "SaveTSCFile", [&] { return bench::timed([&] { SaveTSCFile(f, saved); }); },
      "raw_write", [&] { return bench::timed(rawWrite); });
  // Heap allocations of one save, per key written.
  const long before = g_allocs.load();
  SaveTSCFile(f, saved);
  state.counters["allocs_per_key"] =
      double(g_allocs.load() - before) / double(std::max<std::size_t>(f->KeyList.size(), 1));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_SaveTSCFileVsRawWrite)->UseManualTime()->Iterations(21)->Unit(benchmark::kMillisecond);

#ifdef TSC_BENCH_INIH
// The same keys as an INI file: a section per group, its keys as name=value lines.
std::string bigIni() {
  std::string t = "; generated catalogue\n";
  for (int g = 0; g < 400; ++g) {
    t += "[Katalog" + std::to_string(g) + "]\nilosc=100\n";
    for (int r = 0; r < 100; ++r) {
      t += "[Katalog" + std::to_string(g) + ".R" + std::to_string(r) + "]\n";
      t += "id=" + std::to_string(g * 100 + r) + "\n";
      t += "plik=\"gfx/obiekty/obiekt" + std::to_string(r) + ".png\"\n";
      t += "tytul=\"Record number " + std::to_string(r) + "\",\"second\"\n";
      t += "cena=" + std::to_string(r * 7) + ".50000000\n";
      t += "colbox=1,2,3,4,ZERO\n";
      t += "z0=1.00000000,0.00000000,1.00000000,1.00000000\n";
      t += "opis='A longer caf\xC3\xA9 description with \\'quotes\\' and more words'\n";
    }
  }
  return t;
}

// Many small groups as INI: a section per group named by its whole path.
struct IniWriter {
  std::string text;
  std::vector<std::string> path;
  void open(int depth, const std::string& name) {
    path.resize(static_cast<std::size_t>(depth));
    path.push_back(name);
    text += '[';
    for (std::size_t i = 0; i < path.size(); ++i) {
      if (i > 0) text += '.';
      text += path[i];
    }
    text += "]\n";
  }
  void close(int) {}
  void key(int, const char* name, const char* value) {
    text += name;
    text += '=';
    text += value;
    text += '\n';
  }
};

std::string manyGroupsIni() {
  IniWriter w;
  manyGroups(w);
  return w.text;
}

// Flat groups of quoted texts as INI, blanks around "=" as in the text.
struct SpacedIniWriter {
  std::string text;
  void open(int, const std::string& name) { text += '[' + name + "]\n"; }
  void close(int) {}
  void key(int, const char* name, const char* value) {
    text += name;
    text += " = ";
    text += value;
    text += '\n';
  }
};

std::string quotedTextsIni() {
  SpacedIniWriter w;
  quotedTexts(w);
  return w.text;
}

int countKey(void* user, const char*, const char*, const char*) {
  ++*static_cast<long*>(user);
  return 1;
}

// Loading from the disk (the file in the page cache) against inih's parser, whose callback
// stores nothing, on the same keys. `ratio` above 1 means the game's loader is slower.
// Arg 0: the catalogue shape; 1: many small groups; 2: flat groups of quoted texts.
void BM_LoadTSCFileVsIniParse(benchmark::State& state) {
  BenchDir dir;
  if (dir.path.empty()) {
    state.SkipWithError("no folder");
    return;
  }
  const std::string tsc = dir.file("big.tsc"), ini = dir.file("big.ini");
  const std::int64_t shape = state.range(0);
  plat::saveText(tsc, shapeText(shape));
  plat::saveText(ini, shape == 0 ? bigIni() : shape == 1 ? manyGroupsIni() : quotedTextsIni());
  QuietStdout quiet;
  long keys = 0;
  bench::paired(
      state, "LoadTSCFile",
      [&] {
        auto f = CreateTSCFile();
        const double t = bench::timed([&] { LoadTSCFile(f, tsc); });
        benchmark::DoNotOptimize(f->KeyList.size());
        return t;
      },
      "ini_parse",
      [&] {
        keys = 0;
        return bench::timed([&] { ini_parse(ini.c_str(), countKey, &keys); });
      });
  state.counters["keys"] = double(keys);
  state.counters["throughput_vs_ini"] =
      state.counters["LoadTSCFile_ms"] > 0
          ? state.counters["ini_parse_ms"] / state.counters["LoadTSCFile_ms"]
          : 0;
}
BENCHMARK(BM_LoadTSCFileVsIniParse)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Iterations(21)
    ->Unit(benchmark::kMillisecond);
#endif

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

// Peak resident memory from here on: the high-water mark is set back to what is resident now.
struct PeakMemory {
  long startKb = 0;
  PeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
    startKb = residentKb("VmRSS:");
  }
  // Megabytes the peak rose above the start.
  double grownMb() const { return double(residentKb("VmHWM:") - startKb) / 1024.0; }
  static long residentKb(const std::string& field) {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
      if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + field.size());
    return 0;
  }
};

// A damaged save: random bytes read as a text, from decoding to the sorted keys.
void BM_RandomBytes(benchmark::State& state) {
  std::string bytes(static_cast<std::size_t>(state.range(0)) << 20, '\0');
  std::mt19937_64 rng(50);
  for (std::size_t i = 0; i + 8 <= bytes.size(); i += 8) {
    const std::uint64_t w = rng();
    std::memcpy(&bytes[i], &w, 8);
  }
  QuietStdout quiet;
  double peak = 0;
  int errors = 0;
  for (auto _ : state) {
    auto f = std::make_unique<TTSCFile>();
    PeakMemory mem;
    f->loadFromText(plat::decodeText(bytes));
    peak = std::max(peak, mem.grownMb());
    errors = f->lastLoadErrors();
    state.PauseTiming();
    f.reset();
    state.ResumeTiming();
  }
  state.counters["peak_MB"] = peak;
  state.counters["errors"] = errors;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_RandomBytes)->Arg(16)->Arg(50)->Iterations(3)->Unit(benchmark::kMillisecond);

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
