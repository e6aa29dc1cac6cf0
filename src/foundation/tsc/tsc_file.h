// A text-configuration (.tsc) file: groups and keys with keyed look-up, load and save.
#pragma once
#include <array>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "foundation/tsc/tsc_key.h"
#include "foundation/tsc/tsc_lexer.h"
#include "foundation/tsc/tsc_parser.h"

using TSCKeyPtr = std::shared_ptr<TTSCKey>;
using TSCGroupPtr = std::shared_ptr<TTSCGroup>;

// Keys are found by group path and name, ignoring the case of A to Z only. Each
// load replaces the keys and groups; the lexer and parser (and so the definitions)
// stay for the object's whole life.
class TTSCFile {
 public:
  using KeyIter = std::list<TSCKeyPtr>::const_iterator;

  TTSCLexer Lexer;
  TTSCParser Parser;
  std::list<TSCKeyPtr> KeyList;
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

  // Prints url, then reads it. A file that cannot be opened ends the program.
  int Load(const std::string& url);
  // Replaces the content with that of a text already in memory (UTF-8); prints nothing.
  int loadFromText(std::string text);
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
  std::array<KeyIter, 256> index_;
  std::unordered_map<char32_t, KeyIter> wideIndex_;

  // Hash table of the first key (in list order) of every folded path and name: it gives
  // what a walk from the name's index slot gives, without the walk. Rebuilt on the first
  // look-up after a load or sort, kept up to date as keys are placed.
  struct Probe {
    std::string_view path;
    std::string_view name;
  };
  struct FoldHash {
    using is_transparent = void;
    std::size_t operator()(const Probe& p) const;
    std::size_t operator()(KeyIter it) const;
  };
  struct FoldEqual {
    using is_transparent = void;
    bool operator()(const Probe& a, KeyIter b) const;
    bool operator()(KeyIter a, const Probe& b) const;
    bool operator()(KeyIter a, KeyIter b) const;
  };
  mutable std::unordered_set<KeyIter, FoldHash, FoldEqual> firstKeys_;
  mutable bool firstKeysStale_ = true;

  KeyIter find(const std::string& path, const std::string& name) const;
  // Index slot of an initial, or KeyList.cend() when it holds no key.
  KeyIter slot(char32_t initial) const;
  void setSlot(char32_t initial, KeyIter it);
  void clearIndex();
  void rebuildIndex();
  // Files a new key after its initial's first key, or at the end as that initial's first.
  void place(const TSCKeyPtr& key);
  // Stores a value, creating the key where needed.
  void setValue(const std::string& path, const std::string& name, std::string text, int type,
                int index, int lookUp);
  bool checkIndex(const std::string& path, const std::string& name, int index) const;
};
