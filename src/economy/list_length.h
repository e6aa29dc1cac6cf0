// How many entries of a counted list a loader reads from a data or saved file, and the
// lines it prints about them.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/tsc/tsc_api.h"
#include "platform/closing_lines.h"

// Most entries a list may hold.
constexpr int kMaxListEntries = 10000;

// Entries the counted lists of one file may hold in all: one full list, and one more for
// every four bytes of the file (an entry the file holds takes more than four bytes), so
// that a short file cannot stand for millions of empty entries.
std::size_t listEntryBudget(std::size_t fileBytes);

// One reading of a file's counted lists, such as a loader's pass over a catalogue or a
// saved game: while it is open, the lists read from the file take from one budget, which
// it starts afresh. A list read while none is open is a reading of its own, so a file that
// stays loaded and is read again and again (the job offers' texts at every offer drawn)
// never uses its budget up.
class ListReading {
 public:
  explicit ListReading(TSCFilePtr file);
  ~ListReading();
  ListReading(ListReading&& other) noexcept;
  ListReading(const ListReading&) = delete;
  ListReading& operator=(const ListReading&) = delete;
  ListReading& operator=(ListReading&&) = delete;

 private:
  TSCFilePtr file_;
};

// A list of `file` that counts `n` entries (0 to kMaxListEntries) takes them from what is
// left of the budget of the file's text in the reading open on it.
struct ListTake {
  int kept;     // n, or what was left when that is less
  bool tell;    // the list was cut, and is the first of its reading to be
  std::size_t budget;
};
ListTake takeListEntries(TTSCFile& file, int n);

// The count key `key` of `group`, cut to `limit` when above it with one line naming the
// file `path`, the group and the key, and to what is left of the file's budget (with a
// line at the reading's first such cut). Every entry from 1 to it is read: one missing from
// the file reads as its missing keys do (0 and empty texts), and the entries after it are
// kept.
int listCount(const TSCFilePtr& file, const std::string& path, const std::string& group,
              const std::string& key, int limit = kMaxListEntries);

// For lists whose reader cannot take a missing entry (a map line that must hold its
// numbers): the count key `key` of `group`, cut to `limit` when above it (such a list
// makes only what the file holds: the file's budget plays no part), and ending
// before the first entry group (`entry` followed by its number, from 1) that is not there; each cut
// prints one line naming the file `path`, the group and the key.
int listLength(const TSCFilePtr& file, const std::string& path, const std::string& group,
               const std::string& key, const std::string& entry, int limit = kMaxListEntries);

// The same for a list whose entries are keys of `group` itself: `letter` followed by the
// entry's number, from 1.
int keyListLength(const TSCFilePtr& file, const std::string& path, const std::string& group,
                  const std::string& key, const std::string& letter,
                  int limit = kMaxListEntries);

// Lines a loader prints about the entries of one list (a picture that does not load, ...):
// the first kShown are printed, and when the list is done (the EntryLines ends) one line
// naming the file `path` counts the rest, so a list of thousands of empty entries prints a
// few lines. The count line ends in `about`, a text that outlives the EntryLines:
// "<path>: 5 more lines<about>".
class EntryLines {
 public:
  static constexpr int kShown = 20;
  explicit EntryLines(std::string path, std::string_view about = " like these not shown")
      : path_(std::move(path)), about_(about) {}
  // Prints the count of the lines not shown, if any (see plat::ClosingLines).
  ~EntryLines();
  EntryLines(const EntryLines&) = delete;
  EntryLines& operator=(const EntryLines&) = delete;

  void print(const std::string& line);

 private:
  std::string path_;
  std::string_view about_;
  int shown_ = 0;
  int hidden_ = 0;
  plat::ClosingLines closing_;
};
