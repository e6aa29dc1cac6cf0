// Reading and writing the values of a saved game. Every value a reader cannot take as
// it stands (short, out of range) is reported on one line of its own,
//   <path>: <group>::<key> <what>; <default>
// a missing key on the line "The key <group>::<key> does not exist in <path>", and the
// reader goes on with the default. A line about something every whole save holds
// (a missing key, a record cut short, a list shorter than its count) is also a loss: the
// load then lost part of the game, so the file is kept aside and the player told.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "economy/list_length.h"
#include "foundation/tsc/tsc_api.h"
#include "platform/closing_lines.h"

class TKucyk;

namespace saveio {

// Lists and counts read from a save stop here, whatever the file says.
inline constexpr int kMaxCount = 10000;

// Values of one saved game being read.
class Reader {
 public:
  // Missing-key lines a load prints; the rest are counted on one line at its end.
  static constexpr int kMissingShown = 20;

  // `missingShown`: the missing-key lines this reader prints (INT_MAX for every one).
  Reader(TSCFilePtr file, std::string path, int missingShown = kMissingShown)
      : file_(std::move(file)), path_(std::move(path)), missingShown_(missingShown) {}
  // Prints the counts of the missing-key lines not shown and of the lists cut quietly, if
  // any (see plat::ClosingLines): a load that stops on an exception prints neither.
  ~Reader();
  // The counts move with the reader: the one moved from prints none.
  Reader(Reader&& other) noexcept;
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

  const TSCFilePtr& file() const { return file_; }
  const std::string& path() const { return path_; }
  // Lines reported so far.
  int problems() const { return problems_; }
  // Lines among them that report a loss.
  int losses() const { return losses_; }

  // Prints one problem line and counts it: a value repaired (clamped, left out) where a
  // whole save could hold no other.
  void problem(const std::string& group, const std::string& key, const std::string& what,
               const std::string& fallback);
  // As problem, for what a whole save always holds and this file lacks (a key, a list
  // entry, a pony group): the line is counted as a loss too.
  void loss(const std::string& group, const std::string& key, const std::string& what,
            const std::string& fallback);
  // A key the reader asked for is not in the file: "The key <group>::<key> does not exist
  // in <file>", counted, and as a loss unless `lost` is false (a key the writer itself
  // leaves out). The first missingShown of a load are printed.
  void missing(const std::string& group, const std::string& key, bool lost = true);
  // As missing, printed whatever the load printed before: for an entry of a list, whose
  // lines ListLines caps list by list.
  void missingEntry(const std::string& group, const std::string& key, bool lost);
  // True when the key stands in the file; prints nothing.
  bool has(const std::string& group, const std::string& key) const;
  // True when some key stands directly in the group; prints nothing.
  bool holdsKeys(const std::string& group) const;

  // The value as text; a missing key gives `fallback` with a line.
  std::string text(const std::string& group, const std::string& key,
                   const std::string& fallback = "", int index = 0);
  // A number truncated toward zero: missing -> fallback; NaN -> 0; beyond int -> clamped;
  // text after the number ("12abc") gives a line and the number's value.
  int number(const std::string& group, const std::string& key, int fallback = 0,
             int index = 0);
  // A number within [low, high], clamped with a line naming the saved value.
  int bounded(const std::string& group, const std::string& key, int low, int high,
              int fallback = 0, int index = 0);
  // A float; missing or not finite -> fallback; trailing text as for number.
  float real(const std::string& group, const std::string& key, float fallback = 0,
             int index = 0);
  // A list's length: 0 to kMaxCount; below 0 reads 0, above reads kMaxCount, each a loss
  // (no writer gives such a count). The lists this reader reads together take at most
  // listEntryBudget of the file's size: a count past what is left is cut to it, a loss
  // (the first such cut with a line, the rest counted at the end).
  int count(const std::string& group, const std::string& key);
  // The same bound for a count `n` (0 to kMaxCount) of `group`::`key` read otherwise.
  int bound(const std::string& group, const std::string& key, int n);
  // A record of whole numbers cut at every single blank (see saveio::pieces) with at least
  // `pieces` of them; false (with a line, `out` untouched) when the key is missing or short.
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
  // A line when the value at index holds more than a number ("12abc"); `taken` is what
  // was read from it.
  void notNumber(const TTSCKey& k, const std::string& group, const std::string& key, int index,
                 const std::string& taken);

  TSCFilePtr file_;
  // The lists of one reader share the file's budget.
  ListReading reading_{file_};
  std::string path_;
  int problems_ = 0;
  int losses_ = 0;
  int missingShown_;
  int missingPrinted_ = 0;
  int missingHidden_ = 0;
  int listsCutQuietly_ = 0;
  plat::ClosingLines closing_;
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

// True when the text is a number and nothing else (blanks around it allowed).
bool wholeNumberText(std::string_view text);

// Copies of damaged files, kept beside them before anything can write over the file:
// <name>.bad, then <name>.bad.1, <name>.bad.2, ... up to kLastCopyNumber. Where the longest
// of these would pass the longest name a folder allows, <name> is the stand-in that
// plat::nameWithin gives for it (the name's start and ending about a hash). A copy is a
// regular file of such a name (a number without leading zeros); anything else there (a
// link, a FIFO, a folder, a longer number) is no copy, is never written through and keeps
// its name for itself. A new copy never replaces anything; only the newest kKeptCopies
// stay.
inline constexpr int kKeptCopies = 5;
inline constexpr long long kLastCopyNumber = 999999999999999999;

// Keeps `bytes` as the next copy of the file at `path`, written as saves are (a temporary
// of its own, synced, then put in place and the folder synced); the copy's file name, or
// "" when it could not be written. Bytes that a copy already holds are not kept twice:
// that copy's name is given. Past kLastCopyNumber the copies kept are numbered again from
// the lowest free numbers, in their order.
std::string keepCopy(const std::string& path, std::string_view bytes);
// The file names of the copies kept of the file at `path`, oldest first.
std::vector<std::string> keptCopies(const std::string& path);
// The name of the file that a copy named `name` was kept of ("Ann.prof" for
// "Ann.prof.bad.3"), or its stand-in for a long name; "" when `name` is no copy's name.
std::string keptCopyOriginal(const std::string& name);

// A piece the writer wrote as a float (stamps, levels, positions, wear) read as every other
// piece is, the whole number of its leading digits (565834.000 gives 565834, $1F gives 31),
// except in exponent form and as an infinity ("inf", "-inf"): there its first digit alone
// would bring a stamp from 10^9 on back as minute 1 and a wear below 0.0001 back as 1 to 9,
// and an infinity would read 0, so it reads as the number it writes, cut toward zero, and
// beyond the int range ("1e999" and "inf" among them) as the range's nearest end. White
// space before it is skipped as the whole-number rule skips it; "nan" reads 0.
int wholeOfFloat(std::string_view piece);

// The whole-number pieces of a record text, cut at every single blank: an empty piece (a
// leading, doubled or trailing blank) is a piece of its own and reads 0.
std::vector<int> pieces(std::string_view text);

}  // namespace saveio
