/*
 * Caps the lines reported about one list's entries, looks for entries beyond a list's count and
 * turns a text of ids into trophies. The reporting calls of a ListLines share one pair of
 * counters, so the cap covers missing, told and lost entries together.
 */
#include "profiles/save_lists.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "contests/trofea.h"
#include "foundation/gfx/utils.h"
#include "platform/convert.h"

namespace saveio {

// The reader is held by reference and must outlive this object, whose destructor may still report
// through it.
ListLines::ListLines(Reader& in, std::string group, bool lost)
    : in_(in), group_(std::move(group)), lost_(lost) {}

ListLines::~ListLines() {
  if (hidden_ > 0)
    closing_.print([this] {
      in_.problem(group_, "*", plat::countWords(hidden_, "line", " about its entries"),
                  "not shown");
    });
}

void ListLines::missing(const std::string& group, const std::string& key) {
  missing(group, key, lost_);
}

void ListLines::missing(const std::string& group, const std::string& key, bool lost) {
  // With 23 lines about a list, 20 reach the reader and the other 3 only raise the closing count.
  if (shown_ >= kShown) {
    ++hidden_;
    return;
  }
  ++shown_;
  in_.missingEntry(group, key, lost);
}

void ListLines::tell(const std::string& group, const std::string& key, const std::string& what,
                     const std::string& taken) {
  if (shown_ >= kShown) {
    ++hidden_;
    return;
  }
  ++shown_;
  in_.problem(group, key, what, taken);
}

void ListLines::lose(const std::string& group, const std::string& key, const std::string& what,
                     const std::string& taken) {
  if (shown_ >= kShown) {
    ++hidden_;
    return;
  }
  ++shown_;
  in_.loss(group, key, what, taken);
}

int entriesPastCount(Reader& in, const std::string& group, const std::string& prefix, int count,
                     const std::function<bool(int)>& present) {
  // Entries are numbered from 1, and a negative count is taken as 0.
  const int from = std::max(count, 0) + 1;
  // The walk stops at the first gap: with count 3, entries 4 and 5 present and 6 absent, it gives
  // 2 and the line names entry 4 with 1 more.
  int found = 0;
  while (from + found <= kMaxCount && present(from + found)) ++found;
  if (found > 0)
    in.loss(group, prefix + std::to_string(from),
            "lies past the count " + std::to_string(from - 1) +
                (found > 1 ? " with " + std::to_string(found - 1) + " more after it" : ""),
            "not read");
  return found;
}

void readTrophyIds(Reader& in, const std::string& group,
                   std::list<std::shared_ptr<TTrofeum>>& out) {
  const std::vector<std::string> pieces = splitString(in.text(group, "trofea"), " ");
  const std::size_t most = static_cast<std::size_t>(kMaxCount);
  // The ids past the cap are not read.
  if (pieces.size() > most)
    in.loss(group, "trofea",
               "holds " + std::to_string(pieces.size()) + " ids, above " + std::to_string(most),
               "the first " + std::to_string(most));
  ListLines lines(in, group);
  for (std::size_t i = 0; i < pieces.size() && i < most; ++i) {
    const int id = plat::textToInt(pieces[i]);
    auto t = TTrofeum::getById(id);
    // The null is still appended below, so later trophies keep their positions.
    if (!t) lines.tell(group, "trofea", "names no trophy " + std::to_string(id), "an empty entry");
    out.push_back(std::move(t));
  }
}

}  // namespace saveio
