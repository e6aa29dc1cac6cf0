#include "foundation/tsc/tsc_file.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <string_view>
#include <unordered_set>

#include "foundation/tsc/tsc_reader.h"
#include "platform/app.h"
#include "platform/convert.h"
#include "platform/errors.h"
#include "platform/textfile.h"

int TTSCFile::_Testing = 0;

namespace {

using tsc::kNone;

std::string folded(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return out;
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
void appendValue(std::string& out, std::string_view text, int type) {
  if (type != tsc::kTypeString && readsBackAsNumber(text))
    out += text;
  else
    appendQuoted(out, text);
}

void reportIndex(const std::string& path, const std::string& name, int index) {
  plat::print("ERROR: Value index " + std::to_string(index) + " is outside 0 to " +
              std::to_string(tsc::kMaxValues - 1) + " for the key " + path + "::" + name);
}

// Files what a text makes into a store. Values point into the store's text where they
// can; escaped strings and definitions are kept in its arena.
struct StoreSink {
  tsc::KeyStore& store;
  std::vector<TSCGroupPtr>& groups;
  const std::shared_ptr<tsc::KeyStore>& owner;
  // Paths of the open groups; the empty path at the bottom.
  std::vector<std::uint32_t> paths;
  // Each definition's value, kept once per text.
  std::vector<std::optional<std::string_view>> defines;

  void group(std::string_view enclosing, std::string_view name, std::string_view full) {
    TTSCGroup& g = store.groups.emplace_back(std::string(enclosing), std::string(name));
    groups.emplace_back(owner, &g);
    paths.push_back(store.pathId(full));
  }

  void endGroup() { paths.pop_back(); }

  void beginKey(std::string_view name) {
    const auto at = static_cast<std::uint32_t>(store.keys.size());
    tsc::KeyRecord& k = store.keys.emplace_back();
    k.name = store.nameId(name);
    k.first = store.values.size();
    if (store.tail == kNone)
      store.head = at;
    else
      store.keys[store.tail].next = at;
    store.tail = at;
  }

  void value(std::string_view text, int type, std::ptrdiff_t define) {
    std::string_view kept;
    if (define >= 0) {
      const auto i = static_cast<std::size_t>(define);
      if (defines.size() <= i) defines.resize(i + 1);
      if (!defines[i]) defines[i] = store.keep(text);
      kept = *defines[i];
    } else {
      kept = store.keep(text);
    }
    tsc::StoredValue& v = store.values.emplace_back();
    v.data = kept.data();
    v.size = kept.size();
    v.type = static_cast<std::size_t>(type);
    ++store.keys.back().count;
  }

  void endKey(std::string_view) { store.keys.back().path = paths.back(); }
};

// Keys and subgroups of every folded path, in list order, for writing.
struct SaveIndex {
  const tsc::KeyStore& store;
  std::unordered_map<std::string, std::vector<std::uint32_t>> keys;
  std::unordered_map<std::string, std::vector<const TTSCGroup*>> groups;

  SaveIndex(const tsc::KeyStore& s, const std::vector<TSCGroupPtr>& groupList) : store(s) {
    // Keys share few paths: each path is folded once.
    std::vector<std::vector<std::uint32_t>*> byPath(s.paths.size(), nullptr);
    for (std::uint32_t r = s.head; r != kNone; r = s.keys[r].next) {
      auto& list = byPath[s.keys[r].path];
      if (!list) list = &keys[folded(s.paths.text(s.keys[r].path))];
      list->push_back(r);
    }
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
      for (std::uint32_t r : it->second) {
        const tsc::KeyRecord& k = store.keys[r];
        out += indent;
        out += '\t';
        out += store.names.text(k.name);
        out += '=';
        const int count = store.valueCount(k);
        if (count == 0) out += "\"\"";
        for (int i = 0; i < count; ++i) {
          if (i > 0) out += ',';
          appendValue(out, store.value(k, i), store.valueType(k, i));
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

TTSCFile::TTSCFile() : store_(std::make_shared<tsc::KeyStore>()) { clearIndex(); }

void TTSCFile::clearIndex() {
  index_.fill(kNone);
  wideIndex_.clear();
  firstKeys_.clear();
  firstKeyCount_ = 0;
  firstKeysStale_ = true;
}

std::uint32_t TTSCFile::slot(char32_t initial) const {
  if (initial < 256) return index_[initial];
  auto it = wideIndex_.find(initial);
  return it == wideIndex_.end() ? kNone : it->second;
}

void TTSCFile::setSlot(char32_t initial, std::uint32_t key) {
  if (initial < 256)
    index_[initial] = key;
  else
    wideIndex_[initial] = key;
}

int TTSCFile::_sortFunc(const TTSCKey& first, const TTSCKey& second) {
  return first.Name > second.Name ? 1 : -1;
}

int TTSCFile::optimizeKeys() {
  sortKeys();
  return 0;
}

void TTSCFile::sortKeys() {
  tsc::KeyStore& s = *store_;
  // Keys share few names: the names are sorted (bytes compare unsigned, which for UTF-8
  // is the order of the characters), then the keys are dealt into one chain per name,
  // each in list order, and the chains joined in name order.
  const std::size_t count = s.names.size();
  std::vector<std::uint32_t> order(count);
  std::iota(order.begin(), order.end(), 0u);
  std::sort(order.begin(), order.end(),
            [&s](std::uint32_t a, std::uint32_t b) { return s.names.text(a) < s.names.text(b); });
  std::vector<std::uint32_t> rank(count);
  for (std::size_t i = 0; i < count; ++i) rank[order[i]] = static_cast<std::uint32_t>(i);
  std::vector<std::uint32_t> heads(count, kNone), tails(count, kNone);
  for (std::uint32_t r = s.head; r != kNone;) {
    const std::uint32_t next = s.keys[r].next;
    const std::uint32_t at = rank[s.keys[r].name];
    if (heads[at] == kNone)
      heads[at] = r;
    else
      s.keys[tails[at]].next = r;
    tails[at] = r;
    r = next;
  }
  clearIndex();
  s.head = s.tail = kNone;
  for (std::size_t at = 0; at < count; ++at) {
    if (heads[at] == kNone) continue;
    if (s.tail == kNone)
      s.head = heads[at];
    else
      s.keys[s.tail].next = heads[at];
    s.tail = tails[at];
    const char32_t initial = s.nameInitial[order[at]];
    if (slot(initial) == kNone) setSlot(initial, heads[at]);
  }
  if (s.tail != kNone) s.keys[s.tail].next = kNone;
}

std::uint64_t TTSCFile::keyHash(std::uint32_t key) const {
  const tsc::KeyRecord& k = store_->keys[key];
  return tsc::KeyStore::mix(store_->pathFoldHash[k.path], store_->nameFoldHash[k.name]);
}

bool TTSCFile::sameKey(std::uint32_t a, std::uint32_t b) const {
  const tsc::KeyStore& s = *store_;
  const tsc::KeyRecord& ka = s.keys[a];
  const tsc::KeyRecord& kb = s.keys[b];
  return (ka.name == kb.name || tsc::equalsFolded(s.names.text(ka.name), s.names.text(kb.name))) &&
         (ka.path == kb.path || tsc::equalsFolded(s.paths.text(ka.path), s.paths.text(kb.path)));
}

void TTSCFile::buildFirstKeys() const {
  std::size_t size = 16;
  while (size < store_->keys.size() * 2) size *= 2;
  firstKeys_.assign(size, Entry{});
  firstKeyCount_ = 0;
  firstKeysStale_ = false;
  // The first key in list order is entered; later ones of the same path and name are not.
  for (std::uint32_t r = store_->head; r != kNone; r = store_->keys[r].next)
    enterFirstKey(r, false);
}

void TTSCFile::enterFirstKey(std::uint32_t key, bool replace) const {
  if ((firstKeyCount_ + 1) * 2 > firstKeys_.size()) {
    std::vector<Entry> old(firstKeys_.size() * 2);
    old.swap(firstKeys_);
    const std::size_t mask = firstKeys_.size() - 1;
    for (const Entry& e : old) {
      if (e.key == kNone) continue;
      std::size_t i = e.hash & mask;
      while (firstKeys_[i].key != kNone) i = (i + 1) & mask;
      firstKeys_[i] = e;
    }
  }
  const std::uint64_t hash = keyHash(key);
  const std::size_t mask = firstKeys_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    Entry& e = firstKeys_[i];
    if (e.key == kNone) {
      e = Entry{hash, key};
      ++firstKeyCount_;
      return;
    }
    if (e.hash == hash && sameKey(e.key, key)) {
      if (replace) e.key = key;
      return;
    }
  }
}

std::uint32_t TTSCFile::find(std::string_view path, std::string_view name) const {
  if (firstKeysStale_) buildFirstKeys();
  const tsc::KeyStore& s = *store_;
  const std::uint64_t hash =
      tsc::KeyStore::mix(tsc::KeyStore::foldHash(path), tsc::KeyStore::foldHash(name));
  const std::size_t mask = firstKeys_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const Entry& e = firstKeys_[i];
    if (e.key == kNone) return kNone;
    if (e.hash != hash) continue;
    const tsc::KeyRecord& k = s.keys[e.key];
    if (tsc::equalsFolded(s.names.text(k.name), name) &&
        tsc::equalsFolded(s.paths.text(k.path), path))
      return e.key;
  }
}

TSCKeyPtr TTSCFile::pointer(std::uint32_t key) const {
  if (key == kNone) return nullptr;
  // Shares the ownership of the whole store: no allocation per key.
  return TSCKeyPtr(store_, store_->object(key));
}

TSCKeyPtr TTSCFile::ResolveKey(const std::string& path, const std::string& name) const {
  return pointer(find(path, name));
}

TSCKeyPtr TTSCFile::_ResolveKey(const std::string& path, const std::string& name) const {
  const tsc::KeyStore& s = *store_;
  for (std::uint32_t r = s.head; r != kNone; r = s.keys[r].next) {
    const tsc::KeyRecord& k = s.keys[r];
    if (tsc::equalsFolded(s.names.text(k.name), name) &&
        tsc::equalsFolded(s.paths.text(k.path), path))
      return pointer(r);
  }
  return nullptr;
}

int TTSCFile::Load(const std::string& url) {
  plat::print(url);
  std::string text;
  try {
    text = plat::loadText(url);
  } catch (const plat::RuntimeError& e) {
    // A data file the game cannot do without: name it where a player sees it, then end.
    const std::string line = std::string(e.what()) + ": " + url;
    plat::printErr(line + "\n");
    plat::messageBox(line, true);
    plat::endProgram(255);
  }
  return loadFromText(std::move(text));
}

int TTSCFile::loadFromText(std::string text) {
  GroupList.clear();
  store_ = std::make_shared<tsc::KeyStore>();
  clearIndex();
  tsc::KeyStore& s = *store_;
  s.text = std::move(text);
  // Room for more keys, values and groups than texts usually hold, so that the arrays
  // hardly ever move: room never written to costs address space only.
  s.keys.reserve(s.text.size() / 8 + 16);
  s.values.reserve(s.text.size() / 4 + 16);
  GroupList.reserve(s.text.size() / 32 + 16);
  // The text is read once, token by token, into the store.
  tsc::ErrorLog log;
  Lexer.Log = &log;
  Lexer.beginView(s.text);
  StoreSink sink{s, GroupList, store_, {s.pathId("")}, {}};
  tsc::TextReader<StoreSink>(Lexer, Parser, sink).run();
  Lexer.Log = nullptr;
  lastErrors_ = log.count();
  log.finish();
  Lexer.beginText({});
  std::vector<TTSCToken>().swap(Lexer.TokenList);
  Parser.TokenArray = nullptr;
  Parser.TokenPosition = 0;
  Parser.CurrentTokenIndex = -1;
  sortKeys();
  return 0;
}

std::string TTSCFile::saveToText() const {
  SaveIndex idx(*store_, GroupList);
  std::string out;
  if (auto it = idx.groups.find(""); it != idx.groups.end())
    for (const TTSCGroup* g : it->second) idx.append(out, *g, "");
  return out;
}

std::string TTSCFile::SaveGroup(const TTSCGroup& group, const std::string& indent) const {
  SaveIndex idx(*store_, GroupList);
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
  const std::uint32_t k = find(path, name);
  if (k == kNone) {
    plat::print("The key " + path + "::" + name + " does not exist");
    return {};
  }
  if (!checkIndex(path, name, index)) return {};
  return std::string(store_->value(store_->keys[k], index));
}

float TTSCFile::GetNumberKey(const std::string& path, const std::string& name, int index) const {
  const std::uint32_t k = find(path, name);
  if (k == kNone) {
    plat::print("The key " + path + "::" + name + " does not exist");
    return 0.0f;
  }
  if (!checkIndex(path, name, index)) return 0.0f;
  return static_cast<float>(plat::textToFloat(store_->value(store_->keys[k], index)));
}

std::uint32_t TTSCFile::place(const std::string& path, const std::string& name) {
  tsc::KeyStore& s = *store_;
  const auto at = static_cast<std::uint32_t>(s.keys.size());
  tsc::KeyRecord record;
  record.name = s.nameId(name);
  record.path = s.pathId(path);
  s.objects.emplace_back(path, name);
  record.object = static_cast<std::uint32_t>(s.objects.size() - 1);
  s.keys.push_back(record);
  const char32_t initial = s.nameInitial[record.name];
  const std::uint32_t first = slot(initial);
  if (first != kNone) {
    s.keys[at].next = s.keys[first].next;
    s.keys[first].next = at;
    if (s.tail == first) s.tail = at;
  } else {
    if (s.tail == kNone)
      s.head = at;
    else
      s.keys[s.tail].next = at;
    s.tail = at;
    setSlot(initial, at);
  }
  // Every other key of this initial stands after the slot's key, so the new key is now
  // the first of its path and name unless the slot's key is one of them.
  if (!firstKeysStale_ && !(first != kNone && sameKey(first, at))) enterFirstKey(at, true);
  return at;
}

void TTSCFile::setValue(const std::string& path, const std::string& name, std::string text,
                        int type, int index, int lookUp) {
  if (!checkIndex(path, name, index)) return;
  std::uint32_t key = kNone;
  // Writers filling a fresh file skip the look-up for index 0.
  if (lookUp != 0 || _Testing != 0 || index != 0) key = find(path, name);
  if (key == kNone) key = place(path, name);
  store_->object(key)->setValue(index, std::move(text), type);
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
  const tsc::KeyStore& s = *store_;
  // Keys share few paths: each is compared once.
  std::vector<signed char> matches(s.paths.size(), -1);
  std::vector<TSCKeyPtr> out;
  for (std::uint32_t r = s.head; r != kNone; r = s.keys[r].next) {
    signed char& m = matches[s.keys[r].path];
    if (m < 0) m = tsc::equalsFolded(s.paths.text(s.keys[r].path), path) ? 1 : 0;
    if (m) out.push_back(pointer(r));
  }
  return out;
}

std::vector<TSCGroupPtr> TTSCFile::GetGroupList(const std::string& path) const {
  std::vector<TSCGroupPtr> out;
  for (const auto& g : GroupList)
    if (tsc::equalsFolded(g->Path, path)) out.push_back(g);
  return out;
}

TSCKeyPtr TTSCFile::CreateKey(const std::string& path, const std::string& name) {
  return pointer(place(path, name));
}

TSCGroupPtr TTSCFile::CreateGroup(const std::string& path, const std::string& name) {
  TTSCGroup& g = store_->groups.emplace_back(path, name);
  GroupList.emplace_back(store_, &g);
  return GroupList.back();
}
