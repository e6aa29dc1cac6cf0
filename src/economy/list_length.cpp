/*
 * Works out how many entries of a counted list are to be read. Every count starts as the file's
 * key cut to the caller's limit. listCount then takes that many from a budget tallied in the file
 * itself, while listLength and keyListLength probe the entries in turn and stop at the first gap.
 * Several listCount calls share one budget only while a ListReading is open on the file.
 */
#include "economy/list_length.h"

#include "economy/katalog.h"
#include "platform/app.h"

// A file of 4000 bytes may stand for 10000 + 1000 = 11000 entries.
std::size_t listEntryBudget(std::size_t fileBytes) {
  return static_cast<std::size_t>(kMaxListEntries) + fileBytes / 4;
}

ListReading::ListReading(TSCFilePtr file) : file_(std::move(file)) {
  if (!file_) return;
  // Readings of one file may nest: only the outermost starts the tally afresh, and an inner one
  // goes on drawing from the same budget.
  TTSCFile::ListTally& t = file_->listTally;
  if (t.readings++ == 0) {
    t.entries = 0;
    t.cutTold = false;
  }
}

ListReading::~ListReading() {
  if (file_) --file_->listTally.readings;
}

// The open reading passes along with the file. The source must be left without one, or its
// destructor would count the same reading down twice.
ListReading::ListReading(ListReading&& other) noexcept : file_(std::move(other.file_)) {}

ListTake takeListEntries(TTSCFile& file, int n) {
  // With no reading open the list is one of its own: it starts from the whole budget and
  // leaves nothing behind.
  TTSCFile::ListTally alone;
  TTSCFile::ListTally& t = file.listTally.readings > 0 ? file.listTally : alone;
  const std::size_t budget = listEntryBudget(file.textSize());
  // Compared before subtracting, because an unsigned difference below zero would wrap to a huge
  // budget.
  const std::size_t left = budget > t.entries ? budget - t.entries : 0;
  ListTake take{n, false, budget};
  // The sign is tested first, since a negative n would turn huge in the cast. With a budget of
  // 11000 and 10000 already taken, n = 2500 keeps 1000 and asks for the line; the next list keeps
  // 0 without one.
  if (n > 0 && static_cast<std::size_t>(n) > left) {
    take.kept = static_cast<int>(left);
    take.tell = !t.cutTold;
    t.cutTold = true;
  }
  if (take.kept > 0) t.entries += static_cast<std::size_t>(take.kept);
  return take;
}

namespace {

// The count cut to the list's limit, then to the file's budget.
int budgeted(const TSCFilePtr& file, const std::string& path, const std::string& group,
             const std::string& key, int limit) {
  const int n = clipToLimit(catalogueNumber(file, group, key), limit, path, group, key);
  const ListTake take = takeListEntries(*file, n);
  if (take.tell)
    plat::print(path + ": " + group + "::" + key + " = " + std::to_string(n) + " is more than the " +
                std::to_string(take.kept) + " entries left of the " + std::to_string(take.budget) +
                " that the lists of this file may hold; cut to " + std::to_string(take.kept));
  return take.kept;
}

// A list that ends at its first missing entry makes only what the file holds, so it takes
// nothing from the budget.
template <class Present>
int counted(const TSCFilePtr& file, const std::string& path, const std::string& group,
            const std::string& key, const std::string& entry, int limit, Present present) {
  const int n = clipToLimit(catalogueNumber(file, group, key), limit, path, group, key);
  for (int i = 1; i <= n; ++i)
    if (!present(i)) {
      // A count of 5 whose entry 4 is missing gives 3, even if entry 5 is there.
      plat::print(path + ": " + group + "::" + key + " = " + std::to_string(n) + " but " + entry +
                  std::to_string(i) + " is missing; " + std::to_string(i - 1) + " read");
      return i - 1;
    }
  return n;
}

}  // namespace

int listCount(const TSCFilePtr& file, const std::string& path, const std::string& group,
              const std::string& key, int limit) {
  return budgeted(file, path, group, key, limit);
}

int listLength(const TSCFilePtr& file, const std::string& path, const std::string& group,
               const std::string& key, const std::string& entry, int limit) {
  return counted(file, path, group, key, entry, limit, [&](int i) {
    return !GetTSCKeyList(file, entry + std::to_string(i)).empty();
  });
}

int keyListLength(const TSCFilePtr& file, const std::string& path, const std::string& group,
                  const std::string& key, const std::string& letter, int limit) {
  return counted(file, path, group, key, group + "::" + letter, limit, [&](int i) {
    return file->ResolveKey(group, letter + std::to_string(i)) != nullptr;
  });
}

EntryLines::~EntryLines() {
  if (hidden_ > 0)
    closing_.print(
        [this] { plat::print(path_ + ": " + plat::countWords(hidden_, "line", about_)); });
}

void EntryLines::print(const std::string& line) {
  if (shown_ >= kShown) {
    ++hidden_;
    return;
  }
  ++shown_;
  plat::print(line);
}
