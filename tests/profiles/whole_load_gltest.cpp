// Saves crafted with hundreds to thousands of empty pony groups, loaded at start-up through
// the whole load with the ponies' real models and textures: the load ends within the ponies
// one load makes, resident memory stays bounded, the file is kept as a copy and the player
// told. A load that runs out of memory among the models leaves no model behind, and the next
// start reaches the chooser.
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "engine3d/entity.h"
#include "engine3d/gl_scene_fixture.h"
#include "foundation/text/teksty.h"
#include "foundation/wallet/kasa.h"
#include "foundation/windows/modal_loop.h"
#include "foundation/zbuffer/zbuffer.h"
#include "platform/fs.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_manager.h"
#include "ponies/manager_3d.h"
#include "profile_fixture.h"
#include "profiles/profile_manager.h"
#include "profiles/save_blocks.h"
#include "profiles/save_io.h"
#include "shell/user_folders.h"
#include "support/temp_dir.h"
#include "world/world_time.h"

namespace whole_load_gltest {

namespace {

// The ponies one load makes; alike ponies cost a fifth of a megabyte each.
constexpr int kLimit = kMaxPoniesLoaded;
// Well above what kLimit alike ponies take (about 190 MB), far below what the 10,000 groups
// would make unbounded.
constexpr double kCeilingMb = 800;

class Manager : public TProfileManager {
 public:
  void komunikat(const std::string& text) override { messages.push_back(text); }
  void logo() override {}
  std::vector<std::string> messages;
};

long residentKb(const std::string& field) {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + field.size());
  return -1;
}

std::string emptyPonyGroups(int n) {
  std::string text =
      "Profile{\nrodzaj=\"pelny\"\nLiczbaKucykow=" + std::to_string(n) + "\nKucyki{\n";
  for (int i = 0; i < n; ++i) text += "Kucyk_" + std::to_string(i) + "{}\n";
  return text + "}\n}\n";
}

class WholeLoadTest : public Scene3DTest {
 protected:
  void SetUp() override {
    Scene3DTest::SetUp();
    before = plat::currentDir();
    ASSERT_TRUE(plat::changeDir(GAME_BUILD_DIR));
    oldDocs = myDocsFolder;
    myDocsFolder = home.file("Saddlebrook-Lustrine");
    ASSERT_TRUE(plat::createDirs(myDocsFolder + "/profiles"));
    ASSERT_TRUE(plat::createDirs(myDocsFolder + "/data"));
    plat::setPrintSink([](const std::string&) {});
    Teksty = CreateTSCFile();
    testing::internal::CaptureStdout();
    LoadTSCFile(Teksty, "dane/lang/eng/teksty.tsc");
    c3d = std::make_shared<T3DManager>();
    c3d->setupFiles();
    c3d->wczytajObiekty3d();
    testing::internal::GetCapturedStdout();
    kucykManager = std::make_shared<TKucykManager>();
    WorldTime = std::make_shared<TWorldTime>();
    KasaGracza = std::make_shared<TKasa>();
    zBuffer = std::make_shared<TZBuffer>();
    zBuffer->setup(7);
    farma = std::make_shared<TFarma>();
    farma->setup3d();
    manager = std::make_shared<Manager>();
    profileManager = manager;
    TProfileManager::listaProfili.clear();
    saveSteps() = defaultSaveSteps();
    saveSteps().tickLoadScreen = nullptr;
    // Past the bound the test would take gigabytes: such a load is stopped at once.
    saveSteps().ponyMade = [this](int made) {
      most = std::max(most, made);
      if (made == failAt || made > kLimit) throw std::bad_alloc();
    };
    scene = TEntity::entity_list.size();
  }
  void TearDown() override {
    modal::frameHook = nullptr;
    saveSteps() = defaultSaveSteps();
    TProfileManager::listaProfili.clear();
    wyczyscKucyki();
    profileManager.reset();
    manager.reset();
    farma.reset();
    zBuffer.reset();
    KasaGracza.reset();
    WorldTime.reset();
    kucykManager.reset();
    c3d.reset();
    Teksty.reset();
    plat::setPrintSink({});
    myDocsFolder = oldDocs;
    TTSCFile::_Testing = 1;
    plat::changeDir(before);
    Scene3DTest::TearDown();
  }

  int startUp() { return profiletest::startUpProfiles(*manager); }
  std::string saveFile(const std::string& name) const { return myDocsFolder + "/profiles/" + name; }

  testutil::TempDir home;
  std::string before, oldDocs;
  std::shared_ptr<Manager> manager;
  std::size_t scene = 0;
  int most = 0;
  int failAt = 0;
};

TEST_F(WholeLoadTest, CraftedSavesOfEmptyPonyGroupsLoadWithinTheBound) {
  struct Case {
    int groups;
    int failAt;  // the pony whose making runs out of memory, 0 for none
  } cases[] = {{300, 0}, {1000, 0}, {10000, 0}, {10000, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.groups) + " groups" +
                 (c.failAt ? ", no memory for pony " + std::to_string(c.failAt) : ""));
    const std::string bytes = emptyPonyGroups(c.groups);
    for (const auto& f : plat::listFiles(myDocsFolder + "/profiles")) plat::deleteFile(saveFile(f));
    wyczyscKucyki();
    testutil::writeFile(saveFile("Ann.prof"), bytes);
    testutil::writeFile(TProfileManager::indexPath(),
                        "profile{\nilosc=1\nwybrany=1\nprofil1=\"Ann.prof\",\"Ann\"\n}\n");
    manager->messages.clear();
    most = 0;
    failAt = c.failAt;

    const bool measured = static_cast<bool>(std::ofstream("/proc/self/clear_refs").write("5", 1));
    const long start = residentKb("VmRSS:");
    const int result = startUp();
    const double grownMb = double(residentKb("VmHWM:") - start) / 1024;
    if (measured && start > 0) {
      EXPECT_LT(grownMb, kCeilingMb);
    }
    EXPECT_LE(most, kLimit);
    EXPECT_EQ(testutil::readFile(saveFile("Ann.prof.bad")), bytes);
    EXPECT_EQ(testutil::readFile(saveFile("Ann.prof")), bytes);
    ASSERT_EQ(manager->messages.size(), 1u);
    if (c.failAt == 0) {
      EXPECT_EQ(result, 0);
      ASSERT_EQ(listaKucykow.size(), std::size_t(std::min(c.groups, kLimit)));
      for (const auto& k : listaKucykow) EXPECT_NE(k->mesh, nullptr);
      // Groups without keys are losses of their own; past the bound, the groups left out.
      EXPECT_EQ(profiletest::upToCopy(manager->messages[0]),
                c.groups > kLimit ? "Ann: " + std::to_string(kLimit) + " of " +
                                        std::to_string(c.groups) +
                                        " ponies could be read; the file is kept as Ann.prof.bad"
                                  : std::string("Ann: part of the saved game could not be read; "
                                                "the file is kept as Ann.prof.bad"));
      continue;
    }
    // No model, texture-bearing mesh or bone of the half-made herd stays in the scene.
    EXPECT_EQ(result, TProfileManager::kChooserRan);
    EXPECT_TRUE(listaKucykow.empty());
    EXPECT_EQ(TEntity::entity_list.size(), scene);
    EXPECT_EQ(profiletest::upToCopy(manager->messages[0]),
              "Ann: the saved game Ann.prof could not be loaded (there is not enough memory), so "
              "no game of this profile is open; the file is kept as Ann.prof.bad");
    // The next start loads nothing: the player chooses.
    most = 0;
    manager->messages.clear();
    EXPECT_EQ(startUp(), TProfileManager::kChooserRan);
    EXPECT_EQ(most, 0);
    EXPECT_TRUE(manager->messages.empty());
    EXPECT_EQ(manager->actProfile, nullptr);
  }
}

}  // namespace

}  // namespace whole_load_gltest
