// Saves crafted to cost much: thousands of missing keys.
#include <string>

#include "foundation/text/teksty.h"
#include "ponies/kucyk_manager.h"
#include "profile_fixture.h"
#include "profiles/profile.h"
#include "support/temp_dir.h"

namespace save_cost_test {

namespace {

using profiletest::ProfileTest;

class NoMeshes : public TKucykManager {
 public:
  int init3d(const std::shared_ptr<TKucyk>&, float) override { return 0; }
};

// A full save's header and `ponies` pony groups, each holding `group`.
std::string ponies(int ponies, const std::string& group, const std::string& before = "") {
  std::string text = before + "Profile{\nrodzaj=\"pelny\"\nLiczbaKucykow=" +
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
