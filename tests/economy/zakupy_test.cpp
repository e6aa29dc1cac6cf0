// Storage entries by their row.
#include "economy/zakupy.h"

#include <gtest/gtest.h>

#include <list>

namespace {

// Derived from the entry type, so it must count as an entry.
class Other : public TArt {};
struct NotArt {
  virtual ~NotArt() = default;
};

TEST(TArtTest, RowCountsStorageEntriesFromZero) {
  std::list<std::shared_ptr<TArt>> storage;
  for (int id : {3, 1, 13}) {
    auto a = std::make_shared<TArt>();
    a->id = id;
    storage.push_back(a);
  }
  // An expected id of -1 means no entry: row 3 is just past the three stored, and -1 lies before
  // the first.
  struct Case {
    int n, id;
  } cases[] = {{0, 3}, {2, 13}, {3, -1}, {-1, -1}};
  for (const Case& c : cases) {
    auto a = TArt::getArtByNrOnList(storage, c.n);
    EXPECT_EQ(a ? a->id : -1, c.id) << c.n;
  }
}

TEST(TArtTest, RowSkipsWhatIsNoStorageEntry) {
  std::list<std::shared_ptr<NotArt>> mixed = {std::make_shared<NotArt>(), nullptr};
  EXPECT_EQ(TArt::getArtByNrOnList(mixed, 0), nullptr);
  auto sub = std::make_shared<Other>();
  // The null does not take up a row, so the object behind it is row 0.
  std::list<std::shared_ptr<TArt>> list = {nullptr, sub};
  EXPECT_EQ(TArt::getArtByNrOnList(list, 0), sub);
}

}  // namespace
