// The lists of the theatre and of the priced venues when their count is far too large:
// cut with one line, ended at the first missing entry with another.
#include <gtest/gtest.h>

#include <functional>

#include "support/list_lines.h"
#include "town/apteka.h"
#include "town/kawiarnia.h"
#include "town/restauracja.h"
#include "town/teatr.h"
#include "town/venue_fixture.h"

namespace venue_lists_test {

namespace {

using towntest::VenueTest;

// Runs one check over a table of four venues: each row gives a language file, its count key and a
// function that sets the venue up and returns the size of the global list it filled. The test
// writes that file with an outsized count and a gap among the entries, then compares the list size
// and the lines printed during setup(). Those lists outlive the venue objects, so TearDown empties
// them as well as dropping the venues.
class VenueLists : public VenueTest {
 protected:
  void TearDown() override {
    teatr.reset();
    apteka.reset();
    kawiarnia.reset();
    restauracja.reset();
    for (auto* l : {&spektakleRodzinne, &sztukiTeatralne, &komedie, &dramaty}) l->clear();
    listaLekarstw.clear();
    listaKaw.clear();
    listaDan.clear();
    VenueTest::TearDown();
  }
};

// open and group describe the same place twice: "teatr{ kategoria1{" is the file text that opens
// the group reported as teatr::kategoria1.
struct Case {
  const char* file;
  const char* open;   // the groups around the count, opened
  const char* group;  // the counted group
  const char* key;    // its count key
  const char* entry;  // entry groups: this and a number
  std::function<std::size_t()> setUpAndCount;
};

TEST_F(VenueLists, AHugeCountIsCutAndTheListEndsAtTheFirstMissingEntry) {
  const Case cases[] = {
      {"teatr.tsc", "teatr{ kategoria1{", "teatr::kategoria1", "ilosc", "s",
       [] {
         teatr = std::make_shared<TTeatr>();
         teatr->setup();
         return spektakleRodzinne.size();
       }},
      {"apteka.tsc", "apteka{", "apteka", "iloscUslug", "U",
       [] {
         apteka = std::make_shared<TApteka>();
         apteka->setup();
         return listaLekarstw.size();
       }},
      {"kawiarnia.tsc", "kawiarnia{", "kawiarnia", "iloscUslug", "U",
       [] {
         kawiarnia = std::make_shared<TKawiarnia>();
         kawiarnia->setup();
         return listaKaw.size();
       }},
      {"restauracja.tsc", "restauracja{", "restauracja", "iloscUslug", "U",
       [] {
         restauracja = std::make_shared<TRestauracja>();
         restauracja->setup();
         return listaDan.size();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string open = c.open;
    std::string body = open + " " + c.key + "=" + testutil::kHugeCount + "\n";
    // Entry 3 is left out on purpose: stopping at the gap gives 2 entries, while skipping over it
    // would give 3.
    for (int i : {1, 2, 4})
      body += " " + std::string(c.entry) + std::to_string(i) + "{ id=" + std::to_string(i) +
              " tytul=\"T\" cena=1 }\n";
    // One closing brace for each group opened: two for the theatre, one for the others.
    for (char ch : open)
      if (ch == '{') body += "}";
    languageFile(c.file, body + "\n");
    // Capture starts before setup(), because the lines checked below are printed while the list is
    // being read.
    testing::internal::CaptureStdout();
    const std::size_t read = c.setUpAndCount();
    const auto lines = testutil::splitLines(testing::internal::GetCapturedStdout());
    EXPECT_EQ(read, 2u);
    testutil::expectCutAndEnded(lines, "dane/lang/eng/" + std::string(c.file), c.group, c.key,
                                std::string(c.group) + "::" + c.entry, 2);
  }
}

}  // namespace

}  // namespace venue_lists_test
