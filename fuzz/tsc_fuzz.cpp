// Text-configuration files: load arbitrary bytes, save, load again.
// Checks: reading while lexing matches lexing whole; a file holds what the parser makes,
// sorted by name; look-ups match a list walk; the saved text reads back without a reader
// error and with the values that were saved.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "foundation/tsc/tsc_file.h"
#include "platform/textfile.h"

namespace {

// Standard output goes to a scratch file so that reader errors can be counted.
FILE* g_out = nullptr;

void startCapture() {
  std::fflush(stdout);
  if (ftruncate(fileno(g_out), 0) != 0) std::abort();
  std::rewind(stdout);
}

bool readerComplained() {
  std::fflush(stdout);
  std::string printed;
  std::rewind(g_out);
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, g_out)) > 0;) printed.append(buf, n);
  return printed.find("ERROR") != std::string::npos;
}

std::string describe(const TTSCKey& k) {
  std::string s = "K" + k.Path + "|" + k.Name + "=";
  for (int i = 0; i < k.ValueCount; ++i)
    s += k.Values[i] + "/" + std::to_string(k.ValuesType[i]) + ",";
  return s + "\n";
}

std::string describe(const TTSCParser& p) {
  std::string s;
  for (const auto& g : p.GroupList) s += "G" + g->Path + "|" + g->Name + "\n";
  for (const auto& k : p.KeyList) s += describe(*k);
  for (const auto& d : p.DefineList) s += "D" + d.Ident + "=" + d.Value + "\n";
  return s;
}

// Groups and keys of a file, in list order.
std::string describe(const TTSCFile& f) {
  std::string s;
  for (const auto& g : f.GroupList) s += "G" + g->Path + "|" + g->Name + "\n";
  for (const auto& k : f.KeyList) s += describe(*k);
  return s;
}

bool sameFolded(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
    if (x != y) return false;
  }
  return true;
}

// Whether some key of `f` was written as `k` reads back.
bool savedFrom(const TTSCFile& f, const TTSCKey& k) {
  for (const auto& o : f.KeyList) {
    if (!sameFolded(o->Path, k.Path) || o->Name != k.Name) continue;
    const int count = o->ValueCount == 0 ? 1 : o->ValueCount;  // no values: written as ""
    if (count != k.ValueCount) continue;
    bool same = true;
    for (int i = 0; i < count && same; ++i) {
      same = o->value(i) == k.Values[i];
      // Numbers stay numbers; what could not stand bare came back as a string.
      if (k.ValuesType[i] == tsc::kTypeNumber) same = same && o->valueType(i) != tsc::kTypeString;
    }
    if (same) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_out = std::tmpfile();
  if (!g_out || dup2(fileno(g_out), STDOUT_FILENO) < 0) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text =
      plat::decodeText(std::string_view(reinterpret_cast<const char*>(data), size));

  // Two texts through one lexer and parser, whole and streamed.
  {
    const std::size_t cut = text.size() / 2;
    TTSCLexer la, lb;
    TTSCParser pa, pb;
    for (const std::string& part : {text.substr(0, cut), text.substr(cut)}) {
      la.LexText(part);
      pa.Parse(la.TokenList);
      lb.beginText(part);
      pb.ParseStreaming(lb);
    }
    if (describe(pa) != describe(pb)) std::abort();
  }

  TTSCFile f;
  f.loadFromText(text);
  {
    TTSCLexer lx;
    TTSCParser p;
    lx.LexText(text);
    p.Parse(lx.TokenList);
    std::stable_sort(p.KeyList.begin(), p.KeyList.end(),
                     [](const auto& a, const auto& b) { return a->Name < b->Name; });
    p.DefineList.clear();
    if (describe(p) != describe(f)) std::abort();
  }
  for (const auto& k : f.KeyList) {
    if (f.ResolveKey(k->Path, k->Name) != f._ResolveKey(k->Path, k->Name)) std::abort();
    f.GetStringKey(k->Path, k->Name, 0);
  }

  const std::string saved = f.saveToText();
  startCapture();
  TTSCFile g;
  // Through the file encoding, as Save and Load do.
  g.loadFromText(plat::decodeText(plat::encodeText(saved)));
  if (readerComplained()) std::abort();
  for (const auto& k : g.KeyList)
    if (!savedFrom(f, *k)) std::abort();

  // What was read back saves and reads cleanly again.
  startCapture();
  TTSCFile h;
  h.loadFromText(g.saveToText());
  if (readerComplained()) std::abort();
  if (h.KeyList.size() < g.KeyList.size()) std::abort();
  return 0;
}
