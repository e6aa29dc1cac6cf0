// Saves of a few dozen kilobytes crafted to cost much: huge list counts in every pony
// group, a definition used over and over, thousands of missing keys. Each loads at a cost
// bounded by its size (processor time, memory, printed lines), keeps the file as a copy
// and tells the player.
#include <malloc.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "economy/list_length.h"
#include "foundation/text/teksty.h"
#include "ponies/kucyk_manager.h"
#include "profile_fixture.h"
#include "profiles/profile.h"
#include "support/cpu_time.h"
#include "support/temp_dir.h"

namespace save_cost_test {

namespace {

using profiletest::ProfileTest;

class NoMeshes : public TKucykManager {
 public:
  int init3d(const std::shared_ptr<TKucyk>&, float) override { return 0; }
};

long residentKb(const std::string& field) {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + field.size());
  return -1;
}

// A full save's header and `ponies` pony groups, each holding `group`.
std::string ponies(int ponies, const std::string& group) {
  std::string text = "Profile{\nrodzaj=\"pelny\"\nLiczbaKucykow=" +
                     std::to_string(ponies) + "\nKucyki{\n";
  for (int n = 0; n < ponies; ++n) text += "Kucyk_" + std::to_string(n) + "{" + group + "}\n";
  return text + "}\n}\n";
}

class SaveCostTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    saveSteps() = defaultSaveSteps();
    saveSteps().setup3d = nullptr;
    saveSteps().tickLoadScreen = nullptr;
    oldManager = kucykManager;
    oldTexts = Teksty;
    kucykManager = std::make_shared<NoMeshes>();
    Teksty = CreateTSCFile();
    Teksty->loadFromText(
        testutil::readFile(std::string(TEST_SOURCE_DIR) + "/../data/dane/lang/eng/teksty.tsc"));
  }
  void TearDown() override {
    Teksty = oldTexts;
    kucykManager = oldManager;
    ProfileTest::TearDown();
  }

  std::shared_ptr<TKucykManager> oldManager;
  TSCFilePtr oldTexts;
};

TEST_F(SaveCostTest, ACraftedSaveCostsInProportionToItsSizeAndIsKept) {
  const std::string megabyte(std::size_t{1} << 20, 'x');
  std::string bomb;
  for (int i = 0; i < 20000; ++i) bomb += "k" + std::to_string(i) + "=big,big,big,big,big,big,big,big\n";
  struct Case {
    const char* what;
    std::string bytes;
    const char* message;
    std::size_t ponies;
  } cases[] = {
      // 33 KB asking for ten million shows.
      {"huge show counts", ponies(1000, "Spektakle{ilosc=10000}"),
       "Ann: part of the saved game could not be read", 1000},
      // Ten million acquaintances, none of them in the file.
      {"huge acquaintance counts", ponies(1000, "Znajomosci{ilosc=\"10000\"}"),
       "Ann: part of the saved game could not be read", 1000},
      // A hundred keys missing from each pony: no more ponies are made than one load makes.
      {"300 empty pony groups", ponies(300, ""), "Ann: part of the saved game could not be read",
       300},
      {"1,000 empty pony groups", ponies(1000, ""), "Ann: part of the saved game could not be read",
       1000},
      {"10,000 empty pony groups", ponies(10000, ""), "Ann: 1000 of 10000 ponies could be read",
       1000},
      {"a definition used over and over",
       "#define big \"" + megabyte + "\"\nProfile{\nrodzaj=\"pelny\"\n" + bomb + "}\n",
       "Ann: no game could be read from the saved file", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    wyczyscKucyki();
    for (const auto& f : plat::listFiles(myDocsFolder + "/profiles")) plat::deleteFile(saveFile(f));
    testutil::writeFile(saveFile("Ann.prof"), c.bytes);
    TProfile p;
    p.name = "Ann";
    p.fileName = "Ann.prof";
    printed.clear();
    malloc_trim(0);
    const bool measured = static_cast<bool>(std::ofstream("/proc/self/clear_refs").write("5", 1));
    const long start = residentKb("VmRSS:");
    const double cpu = testutil::threadCpuSeconds();
    p.LoadProfile(0, 0, 0);
    const double took = testutil::threadCpuSeconds() - cpu;
    const double grownMb = double(residentKb("VmHWM:") - start) / 1024;
    // About a tenth of a second each on a quiet machine.
    EXPECT_LT(took, 5.0);
    if (measured && start > 0) {
      EXPECT_LT(grownMb, 100.0);
    }
    EXPECT_LT(printed.size(), 200u);
    EXPECT_EQ(p.loadMessage,
              std::string(c.message) + "; the file is kept as Ann.prof.bad" + keptIn());
    EXPECT_EQ(testutil::readFile(saveFile("Ann.prof.bad")), c.bytes);
    EXPECT_EQ(listaKucykow.size(), c.ponies);
  }
}

// A thousand ponies each counting ten thousand shows: the first lists are whole, and all
// of them together hold no more than the file's bound.
TEST_F(SaveCostTest, ListsOfAllPoniesTogetherTakeTheFilesBound) {
  const std::string bytes = ponies(1000, "Spektakle{ilosc=10000}");
  testutil::writeFile(saveFile("Ann.prof"), bytes);
  TProfile p;
  p.name = "Ann";
  p.fileName = "Ann.prof";
  p.LoadProfile(0, 0, 0);
  ASSERT_EQ(listaKucykow.size(), 1000u);
  EXPECT_EQ(listaKucykow.front()->listaSpektakli.size(), 10000u);
  std::size_t shows = 0;
  for (const auto& k : listaKucykow) shows += k->listaSpektakli.size();
  EXPECT_GT(shows, 10000u);
  EXPECT_LE(shows, listEntryBudget(bytes.size()));
  // One line cuts the first list past the bound; one more counts the lists cut after it.
  int cut = 0, more = 0;
  for (const auto& l : printed) {
    cut += l.find("Spektakle::ilosc is 10000, more than the ") != std::string::npos;
    more += l.find("more lists cut at the file's bound") != std::string::npos;
  }
  EXPECT_EQ(cut, 1);
  EXPECT_EQ(more, 1);
}

// Missing keys are told twenty times a load, then counted on one line.
TEST_F(SaveCostTest, MissingKeysAreToldTwentyTimesThenCounted) {
  testutil::writeFile(saveFile("Ann.prof"), ponies(50, ""));
  TProfile p;
  p.name = "Ann";
  p.fileName = "Ann.prof";
  p.LoadProfile(0, 0, 0);
  int told = 0, counted = 0;
  for (const auto& l : printed) {
    told += l.rfind("The key ", 0) == 0 && l.find(" does not exist in ") != std::string::npos;
    counted += l.rfind(saveFile("Ann.prof") + ": ", 0) == 0 &&
               l.find(" more missing keys not shown") != std::string::npos;
  }
  EXPECT_EQ(told, saveio::Reader::kMissingShown);
  EXPECT_EQ(counted, 1);
}

}  // namespace

}  // namespace save_cost_test
