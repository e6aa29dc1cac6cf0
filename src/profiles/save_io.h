// Reading and writing the values of a saved game. Every value a reader cannot take as
// it stands (missing, short, out of range) is reported on one line of its own,
//   <path>: <group>::<key> <what>; <default>
// and the reader goes on with the default.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/tsc/tsc_api.h"

class TKucyk;

namespace saveio {

// Lists and counts read from a save stop here, whatever the file says.
inline constexpr int kMaxCount = 10000;

// Values of one saved game being read.
class Reader {
 public:
  Reader(TSCFilePtr file, std::string path) : file_(std::move(file)), path_(std::move(path)) {}

  const TSCFilePtr& file() const { return file_; }
  const std::string& path() const { return path_; }
  // Lines reported so far.
  int problems() const { return problems_; }

  // Prints one problem line and counts it.
  void problem(const std::string& group, const std::string& key, const std::string& what,
               const std::string& fallback);
  // True when the key stands in the file; prints nothing.
  bool has(const std::string& group, const std::string& key) const;

  // The value as text; a missing key gives `fallback` with a line.
  std::string text(const std::string& group, const std::string& key,
                   const std::string& fallback = "", int index = 0);
  // A number truncated toward zero: missing -> fallback; NaN -> 0; beyond int -> clamped.
  int number(const std::string& group, const std::string& key, int fallback = 0,
             int index = 0);
  // A float; missing or not finite -> fallback.
  float real(const std::string& group, const std::string& key, float fallback = 0,
             int index = 0);
  // A list's length: 0 to kMaxCount; below 0 reads 0, above reads kMaxCount.
  int count(const std::string& group, const std::string& key);
  // A record of blank-separated whole numbers with at least `pieces` of them; false (with
  // a line, `out` untouched) when the key is missing or short.
  bool entry(const std::string& group, const std::string& key, std::size_t pieces,
             std::vector<int>& out);
  // The record's pieces, missing ones 0 (one line when any is missing).
  std::vector<int> padded(const std::string& group, const std::string& key, std::size_t pieces);
  // Keys prefix + first, prefix + first + 1, ... up to the first missing one (at most
  // kMaxCount of them): `each` gets every number present. The number of keys walked.
  int list(const std::string& group, const std::string& prefix, int first,
           const std::function<void(int n)>& each);
  // A pony reference: "NULL", "null" and "" are none; an id that names no pony is none,
  // with a line.
  std::shared_ptr<TKucyk> pony(const std::string& group, const std::string& key);

 private:
  TSCFilePtr file_;
  std::string path_;
  int problems_ = 0;
};

// Values of one saved game being written, each at index 0 as a new key.
class Writer {
 public:
  explicit Writer(TSCFilePtr file);
  const TSCFilePtr& file() const { return file_; }
  // Milliseconds since the writer was made, which is when the save began.
  int elapsed() const;

  void group(const std::string& parent, const std::string& name);
  void text(const std::string& group, const std::string& key, const std::string& value);
  void number(const std::string& group, const std::string& key, float value);
  // Values after the first join the key written last under that name.
  void number(const std::string& group, const std::string& key, float value, int index);
  // The identity of a pony, "NULL" for none.
  void pony(const std::string& group, const std::string& key,
            const std::shared_ptr<TKucyk>& pony);

 private:
  TSCFilePtr file_;
  int start_ = 0;
};

// Pieces of a record joined by single blanks: whole numbers as they are, floats as
// plat::toText(float) writes them.
class Record {
 public:
  Record& operator<<(int v);
  Record& operator<<(float v);
  Record& operator<<(std::string_view v);
  const std::string& str() const { return text_; }

 private:
  void sep();
  std::string text_;
};

// The whole-number pieces of a record text, split at blanks (empty pieces skipped).
std::vector<int> pieces(std::string_view text);

}  // namespace saveio
