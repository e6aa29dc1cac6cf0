// Text-configuration files: load arbitrary bytes, save, load again, all in memory.
// Checks: a file, reading while it lexes, holds what the lexer and parser make of the
// same texts, sorted by name, or refuses a text exactly when the parser's values from
// definitions pass the file's budget; look-ups match a list walk; the saved text reads back
// without a reader error and with the values that were saved.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/tsc/tsc_file.h"
#include "platform/app.h"
#include "platform/textfile.h"

namespace {

// Printed lines are kept in memory, so that reader errors can be counted.
std::string g_printed;

void startCapture() { g_printed.clear(); }

bool readerComplained() { return g_printed.find("ERROR") != std::string::npos; }

// A fingerprint of groups and keys, in order (FNV-1a over every field).
struct Digest {
  std::uint64_t h = 14695981039346656037ull;
  void add(std::string_view text) {
    for (unsigned char c : text) mix(c);
    mix(0x100);  // ends the field
  }
  void add(long number) { add(std::to_string(number)); }
  void mix(unsigned v) {
    h ^= v;
    h *= 1099511628211ull;
  }
  void group(const TTSCGroup& g) {
    add(g.Path);
    add(g.Name);
  }
  void key(const TTSCKey& k) {
    add(k.Path);
    add(k.Name);
    add(k.ValueCount);
    for (int i = 0; i < k.ValueCount; ++i) {
      add(k.Values[i]);
      add(k.ValuesType[i]);
    }
  }
};

std::string folded(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return s;
}

// The keys of a file by folded path and exact name.
using KeysByName = std::unordered_map<std::string, std::vector<const TTSCKey*>>;

KeysByName keysByName(const TTSCFile& f) {
  KeysByName out;
  for (const auto& k : f.KeyList) out[folded(k->Path) + '\n' + k->Name].push_back(k);
  return out;
}

// Whether some key of the written file (by keysByName) reads back as `k`.
bool savedFrom(const KeysByName& f, const TTSCKey& k) {
  const auto it = f.find(folded(k.Path) + '\n' + k.Name);
  if (it == f.end()) return false;
  for (const TTSCKey* o : it->second) {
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

// Bytes of the values the parser took from definitions in the keys from `from` on: a
// name used as a value is the only way to a value that is neither a number nor a string
// (an unknown name or a stray token gives an empty one).
std::size_t expanded(const TTSCParser& p, std::size_t from) {
  std::size_t bytes = 0;
  for (std::size_t i = from; i < p.KeyList.size(); ++i) {
    const TTSCKey& k = *p.KeyList[i];
    for (int v = 0; v < k.ValueCount; ++v)
      if (k.ValuesType[v] == tsc::kTypeOther) bytes += k.Values[v].size();
  }
  return bytes;
}

bool anyKeyFull(const TTSCParser& p, std::size_t from) {
  for (std::size_t i = from; i < p.KeyList.size(); ++i)
    if (p.KeyList[i]->ValueCount >= tsc::kMaxValues) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  plat::setPrintSink([](const std::string& line) {
    g_printed += line;
    g_printed += '\n';
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text =
      plat::decodeText(std::string_view(reinterpret_cast<const char*>(data), size));

  // Two texts, one after the other, through one lexer and parser and through one file
  // (definitions and line counts carry over): the file holds what the parser makes of
  // the second text, sorted by name. The parser has no bound on what definitions expand
  // to; the file refuses a text past its budget and then holds nothing, and from there on
  // its definitions are no longer the parser's, so the texts after it are not compared.
  TTSCFile f;
  {
    // Cut between characters: a game text is never split inside one.
    std::size_t cut = text.size() / 2;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    TTSCLexer lx;
    TTSCParser p;
    bool refusedBefore = false;
    for (const std::string& part : {text.substr(0, cut), text.substr(cut)}) {
      const std::size_t keysBefore = p.KeyList.size();
      const std::size_t groupsBefore = p.GroupList.size();
      lx.LexText(part);
      p.Parse(lx.TokenList);
      f.loadFromText(part);
      if (f.lastLoadRefused()) {
        if (!f.GroupList.empty() || !f.KeyList.empty()) std::abort();
        // The parser's values from definitions passed the budget too, unless a key was cut
        // at its most values and so dropped some of them.
        if (!refusedBefore && expanded(p, keysBefore) <= TTSCFile::expansionBudget(part.size()) &&
            !anyKeyFull(p, keysBefore))
          std::abort();
        refusedBefore = true;
        continue;
      }
      if (refusedBefore) continue;
      if (expanded(p, keysBefore) > TTSCFile::expansionBudget(part.size())) std::abort();
      std::vector<std::shared_ptr<TTSCKey>> keys(p.KeyList.begin() + long(keysBefore),
                                                 p.KeyList.end());
      std::stable_sort(keys.begin(), keys.end(),
                       [](const auto& a, const auto& b) { return a->Name < b->Name; });
      Digest parsed, held;
      for (std::size_t i = groupsBefore; i < p.GroupList.size(); ++i) parsed.group(*p.GroupList[i]);
      for (const auto& k : keys) parsed.key(*k);
      for (const auto& g : f.GroupList) held.group(*g);
      for (const auto& k : f.KeyList) held.key(*k);
      if (parsed.h != held.h) std::abort();
    }
  }
  // Look-up finds the first key of its folded path and name in list order, as a walk of
  // the list does (the walk itself, being slow, for a few keys only).
  {
    std::unordered_map<std::string, const TTSCKey*> first;
    int walked = 0;
    for (const auto& k : f.KeyList) {
      const auto it = first.emplace(folded(k->Path + '\n' + k->Name), k).first;
      const TSCKeyPtr found = f.ResolveKey(k->Path, k->Name);
      // Keys are visited in list order, so the first of each name is entered first.
      if (found.get() != it->second) std::abort();
      if (walked++ < 8 && found != f._ResolveKey(k->Path, k->Name)) std::abort();
      f.GetStringKey(k->Path, k->Name, 0);
    }
  }

  const std::string saved = f.saveToText();
  startCapture();
  TTSCFile g;
  // Through the file encoding, as Save and Load do.
  g.loadFromText(plat::decodeText(plat::encodeText(saved)));
  if (readerComplained()) std::abort();
  const KeysByName written = keysByName(f);
  for (const auto& k : g.KeyList)
    if (!savedFrom(written, *k)) std::abort();

  // What was read back saves and reads cleanly again.
  startCapture();
  TTSCFile h;
  h.loadFromText(g.saveToText());
  if (readerComplained()) std::abort();
  if (h.KeyList.size() < g.KeyList.size()) std::abort();
  return 0;
}
