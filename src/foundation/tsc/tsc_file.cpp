#include "foundation/tsc/tsc_file.h"
#include "foundation/tsc/tsc_missing.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "foundation/tsc/tsc_reader.h"
#include "foundation/tsc/word_load.h"
#include "platform/app.h"
#include "platform/closing_lines.h"
#include "platform/convert.h"
#include "platform/errors.h"
#include "platform/textfile.h"

int TTSCFile::_Testing = 0;

namespace {

using tsc::kNone;

// Whether the text, written bare, lexes back as one number token with no report.
bool readsBackAsNumber(std::string_view text) {
  if (text.empty()) return false;
  // Most numbers are digits with at most one point.
  std::size_t i = 0, points = 0;
  for (; i < text.size() && ((text[i] >= '0' && text[i] <= '9') || text[i] == '.'); ++i)
    points += text[i] == '.';
  if (i == text.size()) return points <= 1;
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

using tsc::load32;
using tsc::load64;

// The text's bytes as words: whole words, then a last one that may overlap the one before
// (eight bytes or more); the first and last four bytes side by side (four to seven).
// Returns false as soon as `word` does; shorter texts are left to the caller.
template <typename Word>
[[gnu::always_inline]] inline bool everyWord(const char* t, std::size_t n, Word word) {
  if (n >= 8) {
    for (std::size_t i = 0; i + 8 < n; i += 8)
      if (!word(load64(t + i))) return false;
    return word(load64(t + n - 8));
  }
  return word(load32(t) | (load32(t + n - 4) << 32));
}

// Copies a text without a call where it is short, as names and values mostly are.
[[gnu::always_inline]] inline char* putBytes(char* p, const char* t, std::size_t n) {
  if (n >= 8) {
    if (n > 64) {
      std::memcpy(p, t, n);
    } else {
      for (std::size_t i = 0; i + 8 < n; i += 8) std::memcpy(p + i, t + i, 8);
      std::memcpy(p + n - 8, t + n - 8, 8);
    }
  } else if (n >= 4) {
    std::memcpy(p, t, 4);
    std::memcpy(p + n - 4, t + n - 4, 4);
  } else {
    for (std::size_t i = 0; i < n; ++i) p[i] = t[i];
  }
  return p + n;
}

using tsc::bytesEqual;
using tsc::digitBytes;
using tsc::kHigh;

// True for digits with at most one point, the common number; false may still be a number
// (a sign, an exponent, or a point counted twice where words overlap).
inline bool plainNumber(const char* t, std::size_t n) {
  if (n == 0) return false;
  if (n < 4) {
    std::size_t points = 0;
    for (std::size_t i = 0; i < n; ++i) {
      if (t[i] == '.')
        ++points;
      else if (t[i] < '0' || t[i] > '9')
        return false;
    }
    return points <= 1;
  }
  bool point = false;
  return everyWord(t, n, [&point](std::uint64_t w) {
    const std::uint64_t dots = bytesEqual(w, '.');
    if ((digitBytes(w) | dots) != kHigh) return false;
    if (dots == 0) return true;
    if (point || (dots & (dots - 1))) return false;
    point = true;
    return true;
  });
}

// Whether the text holds a double quote or a backslash.
inline bool needsEscape(const char* t, std::size_t n) {
  if (n < 4) {
    for (std::size_t i = 0; i < n; ++i)
      if (t[i] == '"' || t[i] == '\\') return true;
    return false;
  }
  return !everyWord(t, n, [](std::uint64_t w) {
    return (bytesEqual(w, '"') | bytesEqual(w, '\\')) == 0;
  });
}

// Strings are quoted with their quotes and backslashes escaped; numbers stand bare.
// Anything that would not read back bare (an empty value, "inf", a defined word)
// is quoted too, so that its text survives. Writes into room already made, at most
// 2 * size + 2 bytes, and gives the end.
[[gnu::always_inline]] inline char* putValue(char* p, std::string_view text, int type) {
  const char* t = text.data();
  const std::size_t n = text.size();
  if (type != tsc::kTypeString && (plainNumber(t, n) || readsBackAsNumber(text)))
    return putBytes(p, t, n);
  *p++ = '"';
  if (!needsEscape(t, n)) {
    p = putBytes(p, t, n);
  } else {
    for (std::size_t i = 0; i < n; ++i) {
      const char c = t[i];
      if (c == '"' || c == '\\') *p++ = '\\';
      *p++ = c;
    }
  }
  *p++ = '"';
  return p;
}

void reportIndex(const std::string& path, const std::string& name, int index) {
  plat::print("ERROR: Value index " + std::to_string(index) + " is outside 0 to " +
              std::to_string(tsc::kMaxValues - 1) + " for the key " + path + "::" + name);
}

// Files what a text makes into a store. Values point into the store's text where they
// can; escaped strings and definitions are kept in its arena.
struct StoreSink {
  StoreSink(tsc::KeyStore& s, std::vector<TSCGroupPtr>& g, const std::shared_ptr<tsc::KeyStore>& o)
      : store(s), groups(g), owner(o), paths{s.pathId("")} {}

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
    paths.push_back(store.appendPath(full));
  }

  void endGroup() { paths.pop_back(); }

  // The name that followed each name last time. The keys of a group mostly come in the
  // order of those of the group before it, so the next name is mostly known.
  std::vector<std::uint32_t> nextName;
  std::uint32_t lastName = kNone;

  std::uint32_t nameId(std::string_view name) {
    if (lastName < nextName.size()) {
      const std::uint32_t guess = nextName[lastName];
      if (guess != kNone && tsc::sameBytes(store.names.text(guess), name)) return lastName = guess;
    }
    const std::uint32_t id = store.nameId(name);
    if (lastName != kNone) {
      if (nextName.size() <= lastName) nextName.resize(store.names.size(), kNone);
      nextName[lastName] = id;
    }
    return lastName = id;
  }

  void beginKey(std::string_view name) {
    const auto at = static_cast<std::uint32_t>(store.keys.size());
    tsc::KeyRecord& k = store.keys.emplace_back();
    k.name = nameId(name);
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
    // Made whole, then stored in one write.
    tsc::StoredValue v;
    v.data = kept.data();
    v.size = kept.size();
    v.type = static_cast<std::size_t>(type);
    store.values.push_back(v);
  }

  void endKey(std::string_view) {
    tsc::KeyRecord& k = store.keys.back();
    k.path = paths.back();
    k.count = store.values.size() - k.first;
  }
};

// Numbers folded paths: every spelling that folds alike gets the same number. Texts are
// not copied and must outlive the table.
class FoldedPaths {
 public:
  // Room for `expected` texts before the table first grows.
  explicit FoldedPaths(std::size_t expected) {
    std::size_t size = 64;
    while (size < 2 * expected) size *= 2;
    slots_.assign(size, kNone);
    texts_.reserve(expected);
    hashes_.reserve(expected);
  }
  // The number of `text` (whose fold hash is `hash`), or kNone.
  std::uint32_t find(std::string_view text, std::uint64_t hash) const {
    return slots_[at(text, hash)];
  }
  // As find, numbering `text` when it is new; `keep` gives a lasting copy of it then.
  template <typename Keep>
  std::uint32_t add(std::string_view text, std::uint64_t hash, Keep keep) {
    if ((texts_.size() + 1) * 2 > slots_.size()) grow();
    std::uint32_t& slot = slots_[at(text, hash)];
    if (slot == kNone) {
      slot = static_cast<std::uint32_t>(texts_.size());
      texts_.push_back(keep(text));
      hashes_.push_back(hash);
    }
    return slot;
  }
  std::size_t size() const { return texts_.size(); }
  std::string_view text(std::uint32_t id) const { return texts_[id]; }

 private:
  std::vector<std::string_view> texts_;
  std::vector<std::uint64_t> hashes_;
  std::vector<std::uint32_t> slots_;

  void grow() {
    slots_.assign(slots_.size() * 2, kNone);
    const std::size_t mask = slots_.size() - 1;
    for (std::uint32_t id = 0; id < hashes_.size(); ++id) {
      std::size_t i = hashes_[id] & mask;
      while (slots_[i] != kNone) i = (i + 1) & mask;
      slots_[i] = id;
    }
  }

  std::size_t at(std::string_view text, std::uint64_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = hash & mask;
    for (std::uint32_t id; (id = slots_[i]) != kNone; i = (i + 1) & mask)
      if (hashes_[id] == hash && (texts_[id] == text || tsc::equalsFolded(texts_[id], text)))
        break;
    return i;
  }
};

// Writes at the end of a string through a pointer. The string grows in steps, each step's
// bytes set once, not line by line; close() cuts it to what was written.
class Cursor {
 public:
  explicit Cursor(std::string& text) : text_(text) { reopen(); }
  // At least n bytes of room from the end of what was written.
  char* room(std::size_t n) {
    if (static_cast<std::size_t>(end_ - p_) < n) grow(n);
    return p_;
  }
  void advance(char* to) { p_ = to; }
  std::size_t size() const { return static_cast<std::size_t>(p_ - text_.data()); }
  std::string& close() {
    text_.resize(size());
    return text_;
  }
  // After the string was changed elsewhere: writing goes on at its end.
  void reopen() { p_ = end_ = text_.data() + text_.size(); }

 private:
  static constexpr std::size_t kStep = 64 * 1024;
  std::string& text_;
  char* p_ = nullptr;
  char* end_ = nullptr;

  void grow(std::size_t n) {
    const std::size_t used = size();
    text_.resize(used + std::max(n, kStep));
    p_ = text_.data() + used;
    end_ = text_.data() + text_.size();
  }
};

// Keys and subgroups of every folded path, in list order, for writing.
class SaveIndex {
 public:
  SaveIndex(const tsc::KeyStore& s, const std::vector<TSCGroupPtr>& groupList)
      : store_(s), paths_(s.paths.size() + 1) {
    auto asIs = [](std::string_view t) { return t; };
    // Keys by the folded path they are filed under, in list order.
    std::vector<std::uint32_t> pathOf(s.paths.size());
    for (std::uint32_t p = 0; p < s.paths.size(); ++p)
      pathOf[p] = paths_.add(s.paths.text(p), s.pathFoldHash[p], asIs);
    // A group opened or created more than once is written once, where it first stands:
    // written once per record, nested repeats would multiply (2^depth blocks) and every
    // read-back would double the keys. Folding keeps lengths, so the folded enclosing and
    // full paths together tell a group's folded name too.
    std::vector<std::pair<std::uint32_t, Child>> children;
    children.reserve(groupList.size());
    // The enclosing path of each folded full path's first group; another enclosing path
    // (a name with "::" in it) goes to `seen`.
    std::vector<std::uint32_t> firstParent(s.paths.size() + 2 * groupList.size() + 1, kNone);
    std::unordered_set<std::uint64_t> seen;
    auto keep = [this](std::string_view t) { return this->keep(t); };
    const std::string* lastPath = nullptr;
    std::uint32_t parent = kNone;
    // A read text numbered each group's path as it opened, so the groups' paths mostly
    // follow one another in the store: the next one is tried before any hashing.
    std::uint32_t guess = 0;
    for (const auto& g : groupList) {
      // Groups come in runs inside one enclosing group.
      if (!lastPath || *lastPath != g->Path)
        parent = paths_.add(g->Path, tsc::KeyStore::foldHash(g->Path), asIs);
      lastPath = &g->Path;
      std::uint32_t full;
      if (guess < s.paths.size() && isFullPath(s.paths.text(guess), *g)) {
        full = pathOf[guess++];
      } else {
        const std::string_view path = fullPath(*g);
        full = paths_.add(path, tsc::KeyStore::foldHash(path), keep);
        const std::uint32_t exact = s.paths.find(path, tsc::TextTable::hashOf(path));
        if (exact != kNone) guess = exact + 1;
      }
      bool first = firstParent[full] == kNone;
      if (first)
        firstParent[full] = parent;
      else if (firstParent[full] != parent)
        first = seen.insert((std::uint64_t(parent) << 32) | full).second;
      if (first) children.push_back({parent, Child{full, g.get()}});
    }
    groups_.fill(paths_.size(), children);
    // The list is sorted by name, so its records lie all over memory: each key's link and
    // folded path are first copied out in one sweep that also counts the keys of every
    // path, and the list is followed through that small array, each key dealt straight to
    // its path's run.
    struct Link {
      std::uint32_t next, folded;
    };
    std::vector<Link> links(s.keys.size());
    std::vector<std::size_t> counts(paths_.size(), 0);
    for (std::size_t r = 0; r < s.keys.size(); ++r) {
      const std::uint32_t folded = pathOf[s.keys[r].path];
      links[r] = {s.keys[r].next, folded};
      ++counts[folded];
    }
    keys_.deal(counts, [&links, &s](auto put) {
      for (std::uint32_t r = s.head; r != kNone; r = links[r].next) put(links[r].folded, r);
    });
    empty_ = paths_.find("", tsc::KeyStore::foldHash(""));
  }

  // Hands the text made so far on, between keys, once a piece this long or longer was
  // added since the last time; it may take any part of the text away.
  using Spill = std::function<void(std::string& text)>;
  static constexpr std::size_t kPiece = 64 * 1024;

  // The top-level groups.
  void appendAll(std::string& out, const Spill& spill = {}) const {
    Cursor to(out);
    spilledAt_ = out.size();
    std::string indent;
    if (empty_ != kNone)
      for (const Child& c : groups_.of(empty_)) append(to, *c.group, c.full, indent, spill);
    to.close();
  }

  void append(std::string& out, const TTSCGroup& group, std::string& indent) const {
    const std::string_view path = fullPath(group);
    Cursor to(out);
    append(to, group, paths_.find(path, tsc::KeyStore::foldHash(path)), indent, {});
    to.close();
  }

 private:
  struct Child {
    std::uint32_t full;
    const TTSCGroup* group;
  };
  // Items filed by number, each number's in the order given.
  template <typename T>
  class Buckets {
   public:
    void fill(std::size_t count, const std::vector<std::pair<std::uint32_t, T>>& filed) {
      start_.assign(count + 1, 0);
      for (const auto& [id, item] : filed) ++start_[id + 1];
      std::partial_sum(start_.begin(), start_.end(), start_.begin());
      items_.resize(filed.size());
      std::vector<std::size_t> next(start_.begin(), start_.end() - 1);
      for (const auto& [id, item] : filed) items_[next[id]++] = item;
    }
    // As fill, for items that `walk` hands to put(id, item), counts[id] of each id.
    template <typename Walk>
    void deal(const std::vector<std::size_t>& counts, Walk walk) {
      start_.assign(counts.size() + 1, 0);
      std::partial_sum(counts.begin(), counts.end(), start_.begin() + 1);
      items_.resize(start_.back());
      std::vector<std::size_t> next(start_.begin(), start_.end() - 1);
      walk([this, &next](std::uint32_t id, const T& item) { items_[next[id]++] = item; });
    }
    std::span<const T> of(std::uint32_t id) const {
      if (id == kNone) return {};
      return {items_.data() + start_[id], items_.data() + start_[id + 1]};
    }

   private:
    std::vector<std::size_t> start_;
    std::vector<T> items_;
  };

  const tsc::KeyStore& store_;
  FoldedPaths paths_;
  // Full paths of groups, kept in blocks: an allocation per block, not per group.
  std::vector<std::unique_ptr<char[]>> blocks_;
  char* free_ = nullptr;
  std::size_t room_ = 0;
  mutable std::string scratch_;
  mutable std::size_t spilledAt_ = 0;
  Buckets<std::uint32_t> keys_;
  Buckets<Child> groups_;
  std::uint32_t empty_ = kNone;

  std::string_view keep(std::string_view t) {
    if (t.size() > room_) {
      room_ = std::max<std::size_t>(t.size(), 64 * 1024);
      blocks_.push_back(std::make_unique_for_overwrite<char[]>(room_));
      free_ = blocks_.back().get();
    }
    if (!t.empty()) std::memcpy(free_, t.data(), t.size());
    const std::string_view kept(free_, t.size());
    free_ += t.size();
    room_ -= t.size();
    return kept;
  }

  // Whether t is the group's full path, without making it.
  static bool isFullPath(std::string_view t, const TTSCGroup& g) {
    const std::string_view path = g.Path, name = g.Name;
    if (path.empty()) return t == name;
    return t.size() == path.size() + 2 + name.size() && t.starts_with(path) &&
           t.substr(path.size(), 2) == "::" && t.ends_with(name);
  }

  // The group's full path (as TTSCGroup::fullPath), in a buffer reused from call to call.
  std::string_view fullPath(const TTSCGroup& g) const {
    scratch_ = g.Path;
    if (!scratch_.empty()) scratch_ += "::";
    scratch_ += g.Name;
    return scratch_;
  }

  void append(Cursor& to, const TTSCGroup& group, std::uint32_t full, std::string& indent,
              const Spill& spill) const {
    char* p = to.room(indent.size() + group.Name.size() + 2);
    p = putBytes(p, indent.data(), indent.size());
    p = putBytes(p, group.Name.data(), group.Name.size());
    *p++ = '{';
    *p++ = '\n';
    to.advance(p);
    for (std::uint32_t r : keys_.of(full)) {
      const tsc::KeyRecord& k = store_.keys[r];
      const std::string_view name = store_.names.text(k.name);
      const int count = store_.valueCount(k);
      // Room for the line's longest form.
      std::size_t room = indent.size() + name.size() + 6;
      if (k.object == kNone) {
        for (std::size_t i = 0; i < k.count; ++i) room += 2 * store_.values[k.first + i].size + 3;
      } else {
        for (int i = 0; i < count; ++i) room += 2 * store_.value(k, i).size() + 3;
      }
      p = to.room(room);
      p = putBytes(p, indent.data(), indent.size());
      *p++ = '\t';
      p = putBytes(p, name.data(), name.size());
      *p++ = '=';
      if (count == 0) {
        *p++ = '"';
        *p++ = '"';
      }
      if (k.object == kNone) {
        // Values as read, straight from the store.
        for (std::size_t i = 0; i < k.count; ++i) {
          if (i > 0) *p++ = ',';
          const tsc::StoredValue& v = store_.values[k.first + i];
          p = putValue(p, v.text(), static_cast<int>(v.type));
        }
      } else {
        for (int i = 0; i < count; ++i) {
          if (i > 0) *p++ = ',';
          p = putValue(p, store_.value(k, i), store_.valueType(k, i));
        }
      }
      *p++ = '\n';
      to.advance(p);
      if (spill && to.size() >= spilledAt_ + kPiece) {
        spill(to.close());
        to.reopen();
        spilledAt_ = to.size();
      }
    }
    // A group with an empty full path would hold the top-level groups, itself among them.
    if (full != kNone && !paths_.text(full).empty()) {
      indent += '\t';
      for (const Child& c : groups_.of(full)) append(to, *c.group, c.full, indent, spill);
      indent.pop_back();
    }
    p = to.room(indent.size() + 2);
    p = putBytes(p, indent.data(), indent.size());
    *p++ = '}';
    *p++ = '\n';
    to.advance(p);
  }
};

}  // namespace

TTSCFile::TTSCFile() : store_(std::make_shared<tsc::KeyStore>()) { clearIndex(); }

void TTSCFile::clearIndex() {
  keyedPathsStale_ = true;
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
  sortKeys(false);
  return 0;
}

void TTSCFile::sortKeys(bool inArrayOrder) {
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
  const auto deal = [&](std::uint32_t r) {
    const std::uint32_t at = rank[s.keys[r].name];
    if (heads[at] == kNone)
      heads[at] = r;
    else
      s.keys[tails[at]].next = r;
    tails[at] = r;
  };
  if (inArrayOrder) {
    // No link to follow: the loads of one key do not wait for those of the one before.
    for (std::uint32_t r = 0; r < s.keys.size(); ++r) deal(r);
  } else {
    for (std::uint32_t r = s.head; r != kNone;) {
      const std::uint32_t next = s.keys[r].next;
      deal(r);
      r = next;
    }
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
  return loadFromText(std::move(text), url);
}

int TTSCFile::loadFromText(std::string text, const std::string& name) {
  listTally.entries = 0;
  listTally.cutTold = false;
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
  // The text is read once, token by token, into the store. The log's closing lines are
  // printed as the block ends, before the line of a refused text.
  const std::size_t budget = expansionBudget(s.text.size());
  int refusedAt = 0;
  {
    tsc::ErrorLog log;
    Lexer.Log = &log;
    // The lexer lets go of the log however the reading ends.
    struct Detach {
      TTSCLexer& lexer;
      ~Detach() { lexer.Log = nullptr; }
    } detach{Lexer};
    Lexer.beginView(s.text);
    StoreSink sink(s, GroupList, store_);
    tsc::TextReader<StoreSink> reader(Lexer, Parser, sink);
    reader.limitExpansion(budget);
    reader.run();
    lastErrors_ = log.count();
    refused_ = reader.refused();
    refusedAt = reader.refusedAt();
  }
  if (refused_) {
    // Nothing of it is kept: the file reads as an empty one.
    plat::print((name.empty() ? std::string("A text") : name) +
                ": definitions expand to more than " + std::to_string(budget) + " bytes by line " +
                std::to_string(refusedAt) + "; the file is refused");
    ++lastErrors_;
    GroupList.clear();
    store_ = std::make_shared<tsc::KeyStore>();
    clearIndex();
  }
  Lexer.beginText({});
  std::vector<TTSCToken>().swap(Lexer.TokenList);
  Parser.TokenArray = nullptr;
  Parser.TokenPosition = 0;
  Parser.CurrentTokenIndex = -1;
  sortKeys(true);
  return 0;
}

void TTSCFile::buildKeyedPaths() const {
  const tsc::KeyStore& s = *store_;
  std::vector<char> used(s.paths.size(), 0);
  std::size_t count = 0;
  for (const tsc::KeyRecord& k : s.keys) {
    count += used[k.path] == 0;
    used[k.path] = 1;
  }
  std::size_t size = 16;
  while (size < 2 * count) size *= 2;
  keyedPaths_.assign(size, kNone);
  const std::size_t mask = size - 1;
  for (std::uint32_t p = 0; p < used.size(); ++p) {
    if (!used[p]) continue;
    const std::uint64_t hash = s.pathFoldHash[p];
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      const std::uint32_t at = keyedPaths_[i];
      if (at == kNone) {
        keyedPaths_[i] = p;
        break;
      }
      if (s.pathFoldHash[at] == hash && tsc::equalsFolded(s.paths.text(at), s.paths.text(p)))
        break;
    }
  }
  keyedPathsStale_ = false;
}

bool TTSCFile::holdsKeys(std::string_view path) const {
  if (keyedPathsStale_) buildKeyedPaths();
  const tsc::KeyStore& s = *store_;
  const std::uint64_t hash = tsc::KeyStore::foldHash(path);
  const std::size_t mask = keyedPaths_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const std::uint32_t at = keyedPaths_[i];
    if (at == kNone) return false;
    if (s.pathFoldHash[at] == hash && tsc::equalsFolded(s.paths.text(at), path)) return true;
  }
}

std::string TTSCFile::saveToText() const {
  SaveIndex idx(*store_, GroupList);
  std::string out;
  // About the size of the text read, so the text is hardly ever moved while it grows.
  out.reserve(store_->text.size() + store_->text.size() / 8 + 4096);
  idx.appendAll(out);
  return out;
}

std::string TTSCFile::SaveGroup(const TTSCGroup& group, const std::string& indent) const {
  SaveIndex idx(*store_, GroupList);
  std::string out;
  std::string inner = indent;
  idx.append(out, group, inner);
  return out;
}

int TTSCFile::Save(const std::string& url) const {
  const SaveIndex idx(*store_, GroupList);
  // The text goes to the file in pieces as it is made, never whole in memory.
  const bool saved = plat::saveTextAtomic(url, [&idx](plat::TextWriter& file) {
    // Made straight into the buffer that goes to the disk.
    idx.appendAll(file.text(), [&file](std::string&) { file.commit(); });
    file.commit();
  });
  if (!saved) {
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
    MissingKeyLines::report(this, path, name);
    return {};
  }
  if (!checkIndex(path, name, index)) return {};
  return std::string(store_->value(store_->keys[k], index));
}

float TTSCFile::GetNumberKey(const std::string& path, const std::string& name, int index) const {
  const std::uint32_t k = find(path, name);
  if (k == kNone) {
    MissingKeyLines::report(this, path, name);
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
  keyedPathsStale_ = true;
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

namespace {
// The caps in force, newest last; a file has at most one.
std::vector<MissingKeyLines*>& missingCaps() {
  static std::vector<MissingKeyLines*> caps;
  return caps;
}
}  // namespace

MissingKeyLines::MissingKeyLines(const TSCFilePtr& file, std::string path)
    : file_(file.get()), path_(std::move(path)) {
  missingCaps().push_back(this);
}

MissingKeyLines::~MissingKeyLines() {
  std::erase(missingCaps(), this);
  if (hidden_ > 0)
    closing_.print([this] {
      plat::print(path_ + ": " + plat::countWords(hidden_, "missing key", " not shown"));
    });
}

void MissingKeyLines::report(const TTSCFile* file, const std::string& path,
                             const std::string& name) {
  for (MissingKeyLines* cap : missingCaps())
    if (cap->file_ == file) {
      if (cap->shown_ >= tsc::kMaxErrorLines) {
        ++cap->hidden_;
        return;
      }
      ++cap->shown_;
      break;
    }
  // Built only when printed: a list of thousands of missing entries counts the rest.
  plat::print("The key " + path + "::" + name + " does not exist");
}
