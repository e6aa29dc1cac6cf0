// Storage behind a text-configuration file: keys read from a text are kept compactly,
// as pieces of the text, and become TTSCKey objects only when someone asks for one.
#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/tsc/tsc_key.h"

namespace tsc {

inline constexpr std::uint32_t kNone = 0xFFFFFFFFu;

// Bytes that stay where they are until the arena goes.
class CharArena {
 public:
  std::string_view keep(std::string_view s);

 private:
  std::vector<std::unique_ptr<char[]>> blocks_;
  char* free_ = nullptr;
  std::size_t left_ = 0;
};

// Numbers texts: find and add give the same bytes the same number, while append numbers a
// text without looking for it, so a text appended may have more than one number. Texts
// are not copied and must outlive the table.
class TextTable {
 public:
  // The number of s, whose hashOf is `hash`, or kNone; one of them when it has several.
  std::uint32_t find(std::string_view s, std::uint64_t hash) const;
  // Adds s, which is not in the table yet, under the hash that hashOf gives.
  std::uint32_t add(std::string_view s, std::uint64_t hash);
  // Numbers s as it comes. It is hashed and entered for look-up at the next find or add.
  std::uint32_t append(std::string_view s);
  std::string_view text(std::uint32_t id) const { return texts_[id]; }
  std::size_t size() const { return texts_.size(); }

  static std::uint64_t hashOf(std::string_view s);

 private:
  std::vector<std::string_view> texts_;
  // Hashes of the texts entered, which are all but those appended since the last look-up.
  mutable std::vector<std::uint64_t> hashes_;
  // Open addressing: a text's number in the low half and the top half of its hash in the
  // high half, so that most texts that do not match are passed without reading them;
  // kEmpty where none.
  static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};
  mutable std::vector<std::uint64_t> slots_;

  // Hashes and enters the texts appended.
  void enterAppended() const;
  void enter(std::uint32_t id) const;
  void grow() const;
};

// A value kept in place: its text lies in the file's text or in its arena.
struct StoredValue {
  const char* data = nullptr;
  std::size_t size : 62 = 0;
  std::size_t type : 2 = 0;

  std::string_view text() const { return {data, size}; }
};

// One key: its name and path by number, its place in the list and its values.
struct KeyRecord {
  std::uint32_t name = kNone;
  std::uint32_t path = kNone;
  // The next key in list order.
  std::uint32_t next = kNone;
  // The key's object in KeyStore::objects once made; it then holds the key's values.
  std::uint32_t object = kNone;
  // Until then the values are kept here: `count` of them from `first` on.
  std::uint64_t first : 54 = 0;
  std::uint64_t count : 10 = 0;
  static_assert(kMaxValues < 1024);
};

// The keys and groups of one loaded text and of everything added to it since, with the
// texts they point into. Names and paths are numbered (nameId, pathId; a path as a text
// opens its group, appendPath) and carry the hash of their folded text (A to Z as a to
// z); names also their folded first character.
class KeyStore {
 public:
  // The text that keys were read from; it never changes once reading starts.
  std::string text;
  CharArena kept;
  TextTable names;
  TextTable paths;
  std::vector<std::uint64_t> nameFoldHash;
  std::vector<char32_t> nameInitial;
  std::vector<std::uint64_t> pathFoldHash;
  std::vector<KeyRecord> keys;
  std::vector<StoredValue> values;
  std::deque<TTSCKey> objects;
  std::deque<TTSCGroup> groups;
  // First and last key in list order.
  std::uint32_t head = kNone;
  std::uint32_t tail = kNone;

  std::uint32_t nameId(std::string_view s);
  std::uint32_t pathId(std::string_view s);
  // A number for s without looking for one it has: a text's groups mostly open new paths,
  // and each look-up of a new path in a large table waits for memory.
  std::uint32_t appendPath(std::string_view s);
  // Keeps s for as long as the store, unless it lies in `text` already.
  std::string_view keep(std::string_view s);
  // The key's object, made from its kept values on first use.
  TTSCKey* object(std::uint32_t key);

  int valueCount(const KeyRecord& k) const {
    return k.object != kNone ? objects[k.object].ValueCount : static_cast<int>(k.count);
  }
  // Value text and type at any index, "" and 0 where none was given.
  std::string_view value(const KeyRecord& k, int index) const;
  int valueType(const KeyRecord& k, int index) const;

  // Hash of the folded text, the same for every spelling that folds alike.
  static std::uint64_t foldHash(std::string_view s);
  static std::uint64_t mix(std::uint64_t pathHash, std::uint64_t nameHash);

 private:
  bool inText(std::string_view s) const;
};

// Equal once A to Z are folded to a to z; folding keeps the length in bytes.
bool equalsFolded(std::string_view a, std::string_view b);
// First character of the folded text (0 when empty), decoded from UTF-8; a byte that
// begins no well-formed sequence stands for itself.
char32_t foldedInitial(std::string_view s);

}  // namespace tsc
