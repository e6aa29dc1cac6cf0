// A text-configuration (.tsc) file: groups and keys with keyed look-up, load and save.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/tsc/tsc_key.h"
#include "foundation/tsc/tsc_lexer.h"
#include "foundation/tsc/tsc_parser.h"
#include "foundation/tsc/tsc_store.h"

using TSCKeyPtr = std::shared_ptr<TTSCKey>;
using TSCGroupPtr = std::shared_ptr<TTSCGroup>;

// The keys of a file in list order. Each is handed out as its TTSCKey object, made on
// first use for keys read from a text.
class TTSCKeyList {
 public:
  class iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = TTSCKey*;
    using difference_type = std::ptrdiff_t;
    using pointer = TTSCKey* const*;
    using reference = TTSCKey*;

    iterator() = default;
    iterator(tsc::KeyStore* store, std::uint32_t at) : store_(store), at_(at) {}
    TTSCKey* operator*() const { return store_->object(at_); }
    iterator& operator++() {
      at_ = store_->keys[at_].next;
      return *this;
    }
    iterator operator++(int) {
      iterator old = *this;
      ++*this;
      return old;
    }
    bool operator==(const iterator& other) const { return at_ == other.at_; }

   private:
    tsc::KeyStore* store_ = nullptr;
    std::uint32_t at_ = tsc::kNone;
  };

  explicit TTSCKeyList(const std::shared_ptr<tsc::KeyStore>& store) : store_(store) {}
  TTSCKeyList(const TTSCKeyList&) = delete;
  TTSCKeyList& operator=(const TTSCKeyList&) = delete;

  iterator begin() const { return {store_.get(), store_->head}; }
  iterator end() const { return {store_.get(), tsc::kNone}; }
  std::size_t size() const { return store_->keys.size(); }
  bool empty() const { return store_->keys.empty(); }

 private:
  const std::shared_ptr<tsc::KeyStore>& store_;
};

// Keys are found by group path and name, ignoring the case of A to Z only. Each
// load replaces the keys and groups; the lexer and parser (and so the definitions)
// stay for the object's whole life. Keys and groups handed out stay valid after a
// load; they then belong to no file. A key is filed under the path and name it was
// read or created with: its object's Path and Name are copies.
class TTSCFile {
 private:
  // Declared first: KeyList refers to it.
  std::shared_ptr<tsc::KeyStore> store_;

 public:
  TTSCLexer Lexer;
  TTSCParser Parser;
  TTSCKeyList KeyList{store_};
  std::vector<TSCGroupPtr> GroupList;

  // While non-zero, every set looks for an existing key first.
  static int _Testing;

  TTSCFile();
  TTSCFile(const TTSCFile&) = delete;
  TTSCFile& operator=(const TTSCFile&) = delete;

  // Sorts the keys by name (stable) and rebuilds the first-letter index.
  int optimizeKeys();
  // 1 when the first key's name sorts after the second's, else -1.
  static int _sortFunc(const TTSCKey& first, const TTSCKey& second);
  // Same answer as ResolveKey, without the index.
  TSCKeyPtr _ResolveKey(const std::string& path, const std::string& name) const;
  TSCKeyPtr ResolveKey(const std::string& path, const std::string& name) const;
  // Whether ResolveKey would find a key; makes no key object.
  bool hasKey(std::string_view path, std::string_view name) const {
    return find(path, name) != tsc::kNone;
  }

  // Prints url, then reads it. A file that cannot be opened ends the program with status
  // 255, its line on standard error and in a message box.
  int Load(const std::string& url);
  // Replaces the content with that of a text already in memory (UTF-8). Prints the
  // text's error lines, each once and at most tsc::kMaxErrorLines of them, then the
  // count of the rest. The file keeps the text: values read from it point into it.
  // A text whose definitions expand to more than expansionBudget of its size is
  // refused: the file is left empty, with one line naming `name`, and counts an error.
  int loadFromText(std::string text, const std::string& name = {});
  // Distinct errors of the text loaded last.
  int lastLoadErrors() const { return lastErrors_; }
  // Whether the text loaded last was refused.
  bool lastLoadRefused() const { return refused_; }
  // Most bytes the values taken from definitions may add up to in a text of `size` bytes.
  static std::size_t expansionBudget(std::size_t size) { return 4 * size + 64 * 1024; }
  // True when some key is filed under `path` (A to Z folded). Makes no key object.
  bool holdsKeys(std::string_view path) const;
  // Bytes of the text loaded last; 0 for a file filled through the set operations only.
  std::size_t textSize() const { return store_->text.size(); }

  // What the game's counted lists have taken in the reading of the file that is open,
  // for a bound on all of them together. A reading starts it afresh, and so does a load.
  struct ListTally {
    std::size_t entries = 0;
    bool cutTold = false;
    int readings = 0;  // readings open on the file (nested ones share the tally)
  };
  ListTally listTally;
  // Writes the text atomically: the old file stays whole when the write fails.
  // 0 on success; on failure prints one line naming url and returns -1.
  int Save(const std::string& url) const;
  // The whole text that Save writes, as UTF-8.
  std::string saveToText() const;
  std::string SaveGroup(const TTSCGroup& group, const std::string& indent) const;

  std::string GetStringKey(const std::string& path, const std::string& name, int index) const;
  float GetNumberKey(const std::string& path, const std::string& name, int index) const;
  int SetStringKey(const std::string& path, const std::string& name, const std::string& value,
                   int index, int lookUp);
  int SetNumberKey(const std::string& path, const std::string& name, float value, int index,
                   int lookUp);
  std::vector<TSCKeyPtr> GetKeyList(const std::string& path) const;
  std::vector<TSCGroupPtr> GetGroupList(const std::string& path) const;
  TSCKeyPtr CreateKey(const std::string& path, const std::string& name);
  TSCGroupPtr CreateGroup(const std::string& path, const std::string& name);

 private:
  // First-letter index: the first key (in list order) of each folded initial.
  // Initials 0 to 255 use the array; larger ones get a slot each in the map.
  std::array<std::uint32_t, 256> index_;
  std::unordered_map<char32_t, std::uint32_t> wideIndex_;
  int lastErrors_ = 0;
  bool refused_ = false;

  // The paths that hold keys, one path id per folded path, by open addressing on the
  // path's fold hash; kNone where none. Built at the first question after a change.
  mutable std::vector<std::uint32_t> keyedPaths_;
  mutable bool keyedPathsStale_ = true;
  void buildKeyedPaths() const;

  // Hash table of the first key (in list order) of every folded path and name: it gives
  // what a walk from the name's index slot gives, without the walk. Built on the first
  // look-up after a load or sort, kept up to date as keys are placed.
  struct Entry {
    std::uint64_t hash = 0;
    std::uint32_t key = tsc::kNone;
  };
  mutable std::vector<Entry> firstKeys_;
  mutable std::size_t firstKeyCount_ = 0;
  mutable bool firstKeysStale_ = true;

  void buildFirstKeys() const;
  // Enters the key as the first of its path and name; with `replace`, over a key
  // entered already.
  void enterFirstKey(std::uint32_t key, bool replace) const;
  bool sameKey(std::uint32_t a, std::uint32_t b) const;
  std::uint64_t keyHash(std::uint32_t key) const;
  // The key with that path and name, or tsc::kNone.
  std::uint32_t find(std::string_view path, std::string_view name) const;
  TSCKeyPtr pointer(std::uint32_t key) const;
  std::uint32_t slot(char32_t initial) const;
  void setSlot(char32_t initial, std::uint32_t key);
  void clearIndex();
  // Stable sort of the list by name; rebuilds the index. `inArrayOrder`: the list runs
  // through the key array from its start, as it does right after a load.
  void sortKeys(bool inArrayOrder);
  // Adds a key with an object and no values, filed after its initial's first key, or at
  // the end as that initial's first.
  std::uint32_t place(const std::string& path, const std::string& name);
  // Stores a value, creating the key where needed.
  void setValue(const std::string& path, const std::string& name, std::string text, int type,
                int index, int lookUp);
  bool checkIndex(const std::string& path, const std::string& name, int index) const;
};
