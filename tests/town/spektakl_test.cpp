// Finding a theatre show by the key a saved game keeps for it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "town/teatr.h"

namespace {

// Looks up theatre shows by the short text key a save holds, against four global lists filled by
// hand. SetUp fills three and leaves the comedies empty, and TearDown clears all four because they
// outlive the test.
class ShowKeyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    family7 = add(spektakleRodzinne, 1, 7);
    family12 = add(spektakleRodzinne, 1, 12);
    family34 = add(spektakleRodzinne, 1, 34);
    family4 = add(spektakleRodzinne, 1, 4);
    play5 = add(sztukiTeatralne, 2, 5);
    // A second show with the same key; the lookup must return the earlier one, play5.
    add(sztukiTeatralne, 2, 5);
    drama1 = add(dramaty, 4, 1);
  }
  void TearDown() override {
    spektakleRodzinne.clear();
    sztukiTeatralne.clear();
    komedie.clear();
    dramaty.clear();
  }
  static std::shared_ptr<TSpektakl> add(std::list<std::shared_ptr<TSpektakl>>& list, int cat,
                                        int id) {
    auto s = std::make_shared<TSpektakl>();
    s->id = id;
    s->UID = std::to_string(cat) + "-" + std::to_string(id);
    list.push_back(s);
    return s;
  }
  std::shared_ptr<TSpektakl> family4, family7, family12, family34, play5, drama1;
};

TEST_F(ShowKeyTest, TheFirstCharacterPicksTheCategoryAndTheThirdStartsTheNumber) {
  // The second character is ignored: "137" is category 1, number 7, and "1234" is number 34. "3-4"
  // finds nothing although a family show has number 4, since categories do not mix.
  struct Case {
    const char* key;
    std::shared_ptr<TSpektakl> show;
  } cases[] = {
      {"1-12", family12}, {"1x7", family7}, {"137", family7}, {"1234", family34}, {"2-5", play5},
      {"4-1", drama1},    {"3-4", nullptr}, {"5-1", nullptr}, {" 1-12", nullptr}, {"", nullptr},
      {"1", nullptr},     {"1-", nullptr},  {"2-9", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(TSpektakl::getByUID(c.key), c.show);
  }
}

}  // namespace
