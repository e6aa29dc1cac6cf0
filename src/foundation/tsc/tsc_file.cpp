#include "foundation/tsc/tsc_file.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <unordered_set>

#include "platform/app.h"
#include "platform/convert.h"
#include "platform/errors.h"
#include "platform/textfile.h"

int TTSCFile::_Testing = 0;

namespace {

inline char foldByte(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// Equal once A to Z are folded to a to z; folding keeps the length in bytes.
bool equalsFolded(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i] && foldByte(a[i]) != foldByte(b[i])) return false;
  return true;
}

std::string folded(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = foldByte(c);
  return out;
}

// First character of the folded name (0 for an empty name), decoded from UTF-8;
// a byte that begins no well-formed sequence stands for itself.
char32_t foldedInitial(std::string_view name) {
  if (name.empty()) return 0;
  unsigned char b = static_cast<unsigned char>(name[0]);
  if (b < 0x80) return static_cast<unsigned char>(foldByte(static_cast<char>(b)));
  if (b < 0xC0 || b >= 0xF8) return b;
  std::size_t need = b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
  if (name.size() < need) return b;
  char32_t cp = b & (need == 2 ? 0x1F : need == 3 ? 0x0F : 0x07);
  for (std::size_t k = 1; k < need; ++k) {
    unsigned char cb = static_cast<unsigned char>(name[k]);
    if ((cb & 0xC0) != 0x80) return b;
    cp = (cp << 6) | (cb & 0x3F);
  }
  return cp;
}

// Whether the text, written bare, lexes back as one number token with no report.
bool readsBackAsNumber(std::string_view text) {
  if (text.empty()) return false;
  bool radix = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    bool digit = c >= '0' && c <= '9';
    if (c == '+' || c == 'e') {
      if (i <= 3) return false;
    } else if (c == '.') {
      if (radix) return false;
      radix = true;
    } else if (c == '-') {
      if (i > 0 && text[i - 1] != 'e') return false;
    } else if (!digit) {
      return false;
    }
  }
  return true;
}

void appendQuoted(std::string& out, std::string_view text) {
  out += '"';
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  out += '"';
}

// Strings are quoted with their quotes and backslashes escaped; numbers stand bare.
// Anything that would not read back bare (an empty value, "inf", a defined word)
// is quoted too, so that its text survives.
void appendValue(std::string& out, const std::string& text, int type) {
  if (type != tsc::kTypeString && readsBackAsNumber(text))
    out += text;
  else
    appendQuoted(out, text);
}

// A stable sort by name. std::string compares bytes unsigned, which for UTF-8 is the
// order of the characters; the first eight bytes, packed big-endian, settle most
// comparisons without reaching the keys.
void sortByName(std::vector<TSCKeyPtr>& keys) {
  struct Entry {
    std::uint64_t head;
    std::uint32_t size;
    std::uint32_t index;
  };
  std::vector<Entry> order;
  order.reserve(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const std::string& n = keys[i]->Name;
    std::uint64_t head = 0;
    for (std::size_t b = 0; b < 8; ++b)
      head = (head << 8) | (b < n.size() ? static_cast<unsigned char>(n[b]) : 0u);
    order.push_back({head, static_cast<std::uint32_t>(std::min<std::size_t>(n.size(), 0xFFFFFFFFu)),
                     static_cast<std::uint32_t>(i)});
  }
  // Ties fall back to the text order, which makes the sort stable.
  std::sort(order.begin(), order.end(), [&keys](const Entry& a, const Entry& b) {
    if (a.head != b.head) return a.head < b.head;
    if (a.size > 8 || b.size > 8) {
      // Equal heads: only longer names need the rest of their bytes compared.
      int c = keys[a.index]->Name.compare(keys[b.index]->Name);
      if (c != 0) return c < 0;
    } else if (a.size != b.size) {
      return a.size < b.size;
    }
    return a.index < b.index;
  });
  std::vector<TSCKeyPtr> sorted;
  sorted.reserve(keys.size());
  for (const Entry& e : order) sorted.push_back(std::move(keys[e.index]));
  keys.swap(sorted);
}

void reportIndex(const std::string& path, const std::string& name, int index) {
  plat::print("ERROR: Value index " + std::to_string(index) + " is outside 0 to " +
              std::to_string(tsc::kMaxValues - 1) + " for the key " + path + "::" + name);
}

// Keys and subgroups of every folded path, in list order, for writing.
struct TSCSaveIndex {
  std::unordered_map<std::string, std::vector<const TTSCKey*>> keys;
  std::unordered_map<std::string, std::vector<const TTSCGroup*>> groups;

  TSCSaveIndex(const std::list<TSCKeyPtr>& keyList, const std::vector<TSCGroupPtr>& groupList) {
    for (const auto& k : keyList) keys[folded(k->Path)].push_back(k.get());
    // A group opened or created more than once is written once, where it first stands:
    // written once per record, nested repeats would multiply (2^depth blocks) and every
    // read-back would double the keys.
    std::unordered_set<std::string> seen;
    for (const auto& g : groupList) {
      std::string parent = folded(g->Path);
      if (!seen.insert(parent + '\n' + folded(g->Name)).second) continue;
      groups[std::move(parent)].push_back(g.get());
    }
  }

  void append(std::string& out, const TTSCGroup& group, const std::string& indent) const {
    const std::string full = folded(group.fullPath());
    out += indent;
    out += group.Name;
    out += "{\n";
    if (auto it = keys.find(full); it != keys.end()) {
      for (const TTSCKey* k : it->second) {
        out += indent;
        out += '\t';
        out += k->Name;
        out += '=';
        if (k->ValueCount == 0) out += "\"\"";
        for (int i = 0; i < k->ValueCount; ++i) {
          if (i > 0) out += ',';
          appendValue(out, k->Values[i], k->ValuesType[i]);
        }
        out += '\n';
      }
    }
    // A group with an empty full path would hold the top-level groups, itself among them.
    if (!full.empty()) {
      if (auto it = groups.find(full); it != groups.end()) {
        const std::string inner = indent + '\t';
        for (const TTSCGroup* g : it->second) append(out, *g, inner);
      }
    }
    out += indent;
    out += "}\n";
  }
};

}  // namespace

TTSCFile::TTSCFile() { clearIndex(); }

void TTSCFile::clearIndex() {
  index_.fill(KeyList.cend());
  wideIndex_.clear();
  firstKeys_.clear();
  firstKeysStale_ = true;
}

TTSCFile::KeyIter TTSCFile::slot(char32_t initial) const {
  if (initial < 256) return index_[initial];
  auto it = wideIndex_.find(initial);
  return it == wideIndex_.end() ? KeyList.cend() : it->second;
}

void TTSCFile::setSlot(char32_t initial, KeyIter it) {
  if (initial < 256)
    index_[initial] = it;
  else
    wideIndex_[initial] = it;
}

int TTSCFile::_sortFunc(const TTSCKey& first, const TTSCKey& second) {
  return first.Name > second.Name ? 1 : -1;
}

int TTSCFile::optimizeKeys() {
  std::vector<TSCKeyPtr> keys;
  keys.reserve(KeyList.size());
  for (auto& k : KeyList) keys.push_back(std::move(k));
  KeyList.clear();
  sortByName(keys);
  for (auto& k : keys) KeyList.push_back(std::move(k));
  rebuildIndex();
  return 0;
}

void TTSCFile::rebuildIndex() {
  clearIndex();
  for (auto it = KeyList.cbegin(); it != KeyList.cend(); ++it) {
    char32_t c = foldedInitial((*it)->Name);
    if (slot(c) == KeyList.cend()) setSlot(c, it);
  }
}

std::size_t TTSCFile::FoldHash::operator()(const Probe& p) const {
  // FNV-1a over the folded name, a separator and the folded path.
  std::size_t h = 1469598103934665603ull;
  for (char c : p.name) h = (h ^ static_cast<unsigned char>(foldByte(c))) * 1099511628211ull;
  h = (h ^ 0x100u) * 1099511628211ull;
  for (char c : p.path) h = (h ^ static_cast<unsigned char>(foldByte(c))) * 1099511628211ull;
  return h;
}

std::size_t TTSCFile::FoldHash::operator()(KeyIter it) const {
  return (*this)(Probe{(*it)->Path, (*it)->Name});
}

bool TTSCFile::FoldEqual::operator()(const Probe& a, KeyIter b) const {
  return equalsFolded(a.name, (*b)->Name) && equalsFolded(a.path, (*b)->Path);
}

bool TTSCFile::FoldEqual::operator()(KeyIter a, const Probe& b) const { return (*this)(b, a); }

bool TTSCFile::FoldEqual::operator()(KeyIter a, KeyIter b) const {
  return (*this)(Probe{(*a)->Path, (*a)->Name}, b);
}

TTSCFile::KeyIter TTSCFile::find(const std::string& path, const std::string& name) const {
  if (firstKeysStale_) {
    firstKeys_.clear();
    firstKeys_.reserve(KeyList.size());
    // insert keeps the entry already there, so the first key in list order wins.
    for (auto it = KeyList.cbegin(); it != KeyList.cend(); ++it) firstKeys_.insert(it);
    firstKeysStale_ = false;
  }
  auto hit = firstKeys_.find(Probe{path, name});
  return hit == firstKeys_.end() ? KeyList.cend() : *hit;
}

TSCKeyPtr TTSCFile::ResolveKey(const std::string& path, const std::string& name) const {
  KeyIter it = find(path, name);
  return it == KeyList.cend() ? nullptr : *it;
}

TSCKeyPtr TTSCFile::_ResolveKey(const std::string& path, const std::string& name) const {
  for (const auto& k : KeyList)
    if (equalsFolded(k->Name, name) && equalsFolded(k->Path, path)) return k;
  return nullptr;
}

int TTSCFile::Load(const std::string& url) {
  plat::print(url);
  std::string text;
  try {
    text = plat::loadText(url);
  } catch (const plat::RuntimeError& e) {
    // A data file the game cannot do without: name it, then end.
    plat::printErr(std::string(e.what()) + ": " + url + "\n");
    plat::endProgram(255);
  }
  return loadFromText(std::move(text));
}

int TTSCFile::loadFromText(std::string text) {
  GroupList.clear();
  KeyList.clear();
  clearIndex();
  // The parser takes the tokens as the lexer makes them, so a big text never has all
  // its tokens in memory at once.
  Lexer.beginText(std::move(text));
  Parser.ParseStreaming(Lexer);
  // Nothing reads the tokens or the text again; a file kept for the whole run holds
  // only its keys.
  std::vector<TTSCToken>().swap(Lexer.TokenList);
  std::string().swap(Lexer.Stream);
  Lexer.size = 0;
  Lexer.poz = 1;
  Parser.TokenArray = nullptr;
  Parser.TokenPosition = 0;
  Parser.CurrentTokenIndex = -1;

  sortByName(Parser.KeyList);
  for (auto& k : Parser.KeyList) KeyList.push_back(std::move(k));
  Parser.KeyList.clear();
  GroupList = std::move(Parser.GroupList);
  Parser.GroupList.clear();
  rebuildIndex();
  return 0;
}

std::string TTSCFile::saveToText() const {
  TSCSaveIndex idx(KeyList, GroupList);
  std::string out;
  if (auto it = idx.groups.find(""); it != idx.groups.end())
    for (const TTSCGroup* g : it->second) idx.append(out, *g, "");
  return out;
}

std::string TTSCFile::SaveGroup(const TTSCGroup& group, const std::string& indent) const {
  TSCSaveIndex idx(KeyList, GroupList);
  std::string out;
  idx.append(out, group, indent);
  return out;
}

int TTSCFile::Save(const std::string& url) const {
  if (!plat::saveTextAtomic(url, saveToText())) {
    plat::print(std::string(plat::kWriteError) + ": " + url);
    return -1;
  }
  return 0;
}

bool TTSCFile::checkIndex(const std::string& path, const std::string& name, int index) const {
  if (index >= 0 && index < tsc::kMaxValues) return true;
  reportIndex(path, name, index);
  return false;
}

std::string TTSCFile::GetStringKey(const std::string& path, const std::string& name,
                                   int index) const {
  KeyIter k = find(path, name);
  if (k == KeyList.cend()) {
    plat::print("The key " + path + "::" + name + " does not exist");
    return {};
  }
  if (!checkIndex(path, name, index)) return {};
  return (*k)->value(index);
}

float TTSCFile::GetNumberKey(const std::string& path, const std::string& name, int index) const {
  KeyIter k = find(path, name);
  if (k == KeyList.cend()) {
    plat::print("The key " + path + "::" + name + " does not exist");
    return 0.0f;
  }
  if (!checkIndex(path, name, index)) return 0.0f;
  return static_cast<float>(plat::textToFloat((*k)->value(index)));
}

void TTSCFile::place(const TSCKeyPtr& key) {
  const char32_t c = foldedInitial(key->Name);
  const KeyIter first = slot(c);
  KeyIter placed;
  if (first != KeyList.cend()) {
    placed = KeyList.insert(std::next(first), key);
  } else {
    placed = KeyList.insert(KeyList.cend(), key);
    setSlot(c, placed);
  }
  if (firstKeysStale_) return;
  // Every other key of this initial stands after the slot's key, so the new key is now
  // the first of its path and name unless the slot's key is one of them.
  if (first != KeyList.cend() && FoldEqual()(first, placed)) return;
  firstKeys_.erase(placed);
  firstKeys_.insert(placed);
}

void TTSCFile::setValue(const std::string& path, const std::string& name, std::string text,
                        int type, int index, int lookUp) {
  if (!checkIndex(path, name, index)) return;
  TTSCKey* key = nullptr;
  // Writers filling a fresh file skip the look-up for index 0.
  if (lookUp != 0 || _Testing != 0 || index != 0) {
    KeyIter found = find(path, name);
    if (found != KeyList.cend()) key = found->get();
  }
  if (!key) {
    auto created = std::make_shared<TTSCKey>(path, name);
    place(created);
    key = created.get();
  }
  key->setValue(index, std::move(text), type);
}

int TTSCFile::SetStringKey(const std::string& path, const std::string& name,
                           const std::string& value, int index, int lookUp) {
  setValue(path, name, value, tsc::kTypeString, index, lookUp);
  return 0;
}

int TTSCFile::SetNumberKey(const std::string& path, const std::string& name, float value, int index,
                           int lookUp) {
  setValue(path, name, plat::toText(value), tsc::kTypeNumber, index, lookUp);
  return 0;
}

std::vector<TSCKeyPtr> TTSCFile::GetKeyList(const std::string& path) const {
  std::vector<TSCKeyPtr> out;
  for (const auto& k : KeyList)
    if (equalsFolded(k->Path, path)) out.push_back(k);
  return out;
}

std::vector<TSCGroupPtr> TTSCFile::GetGroupList(const std::string& path) const {
  std::vector<TSCGroupPtr> out;
  for (const auto& g : GroupList)
    if (equalsFolded(g->Path, path)) out.push_back(g);
  return out;
}

TSCKeyPtr TTSCFile::CreateKey(const std::string& path, const std::string& name) {
  auto key = std::make_shared<TTSCKey>(path, name);
  place(key);
  return key;
}

TSCGroupPtr TTSCFile::CreateGroup(const std::string& path, const std::string& name) {
  auto group = std::make_shared<TTSCGroup>(path, name);
  GroupList.push_back(group);
  return group;
}
