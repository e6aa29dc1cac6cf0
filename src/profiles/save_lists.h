// Lists of a saved game as the readers take them back. A reader reads on past an entry
// missing from a counted list, so the entries after a gap are kept. The lines about the
// entries of one list (missing, naming nothing the game knows) are capped: the first
// kShown are printed and one more line counts the rest when the list is done (its ListLines
// ends). A list's missing entries do not count against the load's own cap on missing-key
// lines.
#pragma once
#include <functional>
#include <list>
#include <memory>
#include <string>

#include "platform/closing_lines.h"
#include "profiles/save_io.h"

class TTrofeum;

namespace saveio {

class ListLines {
 public:
  static constexpr int kShown = 20;
  // The count line names `group`, the list's own group. A missing entry is a loss unless
  // `lost` is false: a list whose writer counts entries it gives no key.
  ListLines(Reader& in, std::string group, bool lost = true);
  // The list is done: one line counts the lines not shown, if any (see plat::ClosingLines).
  ~ListLines();
  ListLines(const ListLines&) = delete;
  ListLines& operator=(const ListLines&) = delete;

  // Entry `key` of `group` is not in the file.
  void missing(const std::string& group, const std::string& key);
  // The same, a loss or not whatever the list's own rule.
  void missing(const std::string& group, const std::string& key, bool lost);
  // Any other line about an entry, as Reader::problem words it.
  void tell(const std::string& group, const std::string& key, const std::string& what,
            const std::string& taken);
  // As tell, for entries a whole save holds and this file lacks: a loss.
  void lose(const std::string& group, const std::string& key, const std::string& what,
            const std::string& taken);

 private:
  Reader& in_;
  std::string group_;
  bool lost_;
  int shown_ = 0;
  int hidden_ = 0;
  plat::ClosingLines closing_;
};

// Entries a list holds past the count it is read to: the count disagrees with the list,
// and the entries after it are not read. `present(n)` tells whether entry `prefix` + n
// stands in the file; the walk goes on from count + 1 while it does (up to kMaxCount). One
// loss line names the first of them and how many follow. The number found.
int entriesPastCount(Reader& in, const std::string& group, const std::string& prefix, int count,
                     const std::function<bool(int)>& present);

// The trophy ids of the text key "trofea" of `group`, split at every single blank (an
// empty piece reads 0), appended to `out` in order: an id no trophy has keeps its place as
// an empty entry, with a line. At most kMaxCount ids are taken.
void readTrophyIds(Reader& in, const std::string& group,
                   std::list<std::shared_ptr<TTrofeum>>& out);

}  // namespace saveio
