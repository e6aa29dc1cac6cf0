// A load that cannot finish (no memory, a file the game's data lacks, any error thrown on
// the way) leaves no half-made game: a new empty farm, no pony, no entity of a model cut
// short. The file is kept as a copy, the player is told which file, and no later start
// loads that profile by itself.
#include <functional>
#include <new>
#include <stdexcept>

#include "engine3d/entity.h"
#include "engine3d/procedural.h"
#include "farm/console/konsola.h"
#include "foundation/text/teksty.h"
#include "foundation/windows/modal_loop.h"
#include "platform/errors.h"
#include "ponies/kucyk_manager.h"
#include "profile_fixture.h"
#include "profiles/profile.h"
#include "profiles/save_io.h"
#include "shell/strzalka.h"
#include "support/temp_dir.h"

namespace load_failure_test {

namespace {

using profiletest::ProfileTest;

// Each pony gets a model of one mesh; the failAt-th model is cut short: made, then no
// memory is left for the rest of it.
class OneMeshModels : public TKucykManager {
 public:
  int init3d(const std::shared_ptr<TKucyk>& pony, float) override {
    // A pony made on the farm is set up twice: the first model goes.
    pony->usunModel();
    auto model = CreateMesh();
    if (++built == failAt) throw std::bad_alloc();
    pony->mesh = model;
    return 0;
  }
  int built = 0;
  int failAt = 0;
};

// What the player is told, up to the copy's name.
std::string told(const std::string& reason) {
  return "Ann: the saved game Ann.prof could not be loaded (" + reason +
         "), so no game of this profile is open; the file is kept as Ann.prof.bad";
}

// The game's own blocks, the language's texts and Ann's saved farm of three ponies.
class LoadFailureTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    ASSERT_TRUE(TEntity::entity_list.empty());
    saveSteps() = defaultSaveSteps();
    saveSteps().setup3d = nullptr;
    saveSteps().tickLoadScreen = nullptr;
    oldManager = kucykManager;
    oldTexts = Teksty;
    models = std::make_shared<OneMeshModels>();
    kucykManager = models;
    Teksty = CreateTSCFile();
    Teksty->loadFromText(
        testutil::readFile(std::string(TEST_SOURCE_DIR) + "/../data/dane/lang/eng/teksty.tsc"));
    for (const char* name : {"Ola", "Ula", "Ela"}) {
      auto k = pony(name, 0);
      k->lokalizacja = "FARMA";
      k->wiek = 30;
    }
    TProfile p;
    p.name = "Ann";
    p.fileName = "Ann.prof";
    p.miejsceStartu = "FARMA";
    ASSERT_EQ(p.SaveProfile("pelny", ""), 0);
    whole = testutil::readFile(saveFile("Ann.prof"));
    wyczyscKucyki();
  }
  void TearDown() override {
    modal::frameHook = nullptr;
    Teksty = oldTexts;
    kucykManager = oldManager;
    ProfileTest::TearDown();
    while (!TEntity::entity_list.empty()) TEntity::entity_list.front()->FreeEntity();
  }

  // The index as it stands on disk: the position it chooses.
  static int chosenOnDisk() {
    auto f = CreateTSCFile();
    f->loadFromText(testutil::readFile(TProfileManager::indexPath()));
    return static_cast<int>(f->GetNumberKey("profile", "wybrany", 0));
  }
  int startUp() { return profiletest::startUpProfiles(*manager); }

  std::shared_ptr<OneMeshModels> models;
  std::shared_ptr<TKucykManager> oldManager;
  TSCFilePtr oldTexts;
  std::string whole;
};

TEST_F(LoadFailureTest, ALoadThatCannotFinishLeavesANewFarmAndKeepsTheFile) {
  struct Case {
    const char* what;
    std::function<void()> fail;
    const char* reason;
  } cases[] = {
      {"no memory once two ponies are made",
       [] {
         saveSteps().ponyMade = [](int made) {
           if (made == 2) throw std::bad_alloc();
         };
       },
       "there is not enough memory"},
      {"a model cut short", [this] { models->failAt = 2; }, "there is not enough memory"},
      {"a file the game's data lacks, in the farm's 3D set-up",
       [] {
         // The farm made in place of the game gets its set-up.
         saveSteps().setup3d = [calls = 0]() mutable {
           if (++calls == 1) plat::runtimeError("File not found");
         };
       },
       "File not found"},
      {"an error after the ponies, in the calendar",
       [] {
         saveSteps().wczytajKalendarz = [](LoadState&) {
           throw plat::StreamError(plat::kReadError);
         };
       },
       "Error reading from stream"},
      {"something thrown that is no exception class",
       [] { saveSteps().ponyMade = [](int) { throw 7; }; }, "an unknown error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    saveSteps() = defaultSaveSteps();
    saveSteps().setup3d = nullptr;
    saveSteps().tickLoadScreen = nullptr;
    models->built = 0;
    models->failAt = 0;
    for (const auto& f : saveio::keptCopies(saveFile("Ann.prof"))) plat::deleteFile(saveFile(f));
    // A game in memory before the load: it goes, as with any full load.
    pony("Old", 0)->mesh = CreateMesh();
    const auto oldFarm = farma;
    c.fail();
    printed.clear();
    TProfile p;
    p.name = "Ann";
    p.fileName = "Ann.prof";
    p.miejsceStartu = "FARMA";
    std::string place = "?";
    ASSERT_NO_THROW(place = p.LoadProfile(0, 0, 0));
    EXPECT_EQ(place, "");
    EXPECT_EQ(p.miejsceStartu, "");
    EXPECT_EQ(p.bladOdczytu, TProfile::kLoadFailed);
    EXPECT_EQ(profiletest::upToCopy(p.loadMessage), told(c.reason));
    // Nothing of the half-made game, nor of the one before it.
    EXPECT_TRUE(listaKucykow.empty());
    EXPECT_TRUE(TEntity::entity_list.empty());
    EXPECT_NE(farma, oldFarm);
    EXPECT_TRUE(farma->konstrukcje.empty());
    // The file stays as it was, and its copy holds the same bytes.
    EXPECT_EQ(testutil::readFile(saveFile("Ann.prof")), whole);
    EXPECT_EQ(testutil::readFile(saveFile("Ann.prof.bad")), whole);
    EXPECT_TRUE(printedLine(saveFile("Ann.prof") + ": the load could not finish (" + c.reason +
                            "); no game is loaded, kept as Ann.prof.bad"));
  }
}

// While a load runs the index chooses no profile, so a start that ends inside it does not
// come back to it; a load that finishes chooses the profile again, one that cannot finish
// leaves the index choosing none, and the next start reaches the chooser.
TEST_F(LoadFailureTest, TheNextStartAfterALoadThatCannotFinishReachesTheChooser) {
  plat::deleteFile(saveFile("Ann.prof"));
  manager->dodajProfil("Bob");
  manager->dodajProfil("Ann");
  testutil::writeFile(saveFile("Ann.prof"), whole);
  for (const bool fails : {false, true}) {
    SCOPED_TRACE(fails ? "the load cannot finish" : "the load finishes");
    manager->wybrany = 2;
    ASSERT_EQ(manager->saveProfiles(), 0);
    manager->messages.clear();
    manager->logos = 0;
    int chosenDuringLoad = -1;
    saveSteps().ponyMade = [&chosenDuringLoad, fails](int made) {
      chosenDuringLoad = chosenOnDisk();
      if (fails && made == 2) throw std::bad_alloc();
    };
    EXPECT_EQ(startUp(), fails ? TProfileManager::kChooserRan : 0);
    EXPECT_EQ(chosenDuringLoad, 0);
    EXPECT_EQ(manager->logos, 1);
    if (!fails) {
      ASSERT_NE(manager->actProfile, nullptr);
      EXPECT_EQ(manager->actProfile->fileName, "Ann.prof");
      EXPECT_EQ(chosenOnDisk(), 2);
      EXPECT_EQ(listaKucykow.size(), 3u);
      continue;
    }
    EXPECT_EQ(manager->actProfile, nullptr);
    ASSERT_EQ(manager->messages.size(), 1u);
    EXPECT_EQ(profiletest::upToCopy(manager->messages[0]), told("there is not enough memory"));
    EXPECT_EQ(manager->wybrany, 0);
    EXPECT_EQ(chosenOnDisk(), 0);
    EXPECT_TRUE(listaKucykow.empty());
    // Its row shows the profile damaged; it is still listed, its file whole.
    EXPECT_EQ(TProfileManager::listaProfili.back()->bladOdczytu, TProfile::kLoadFailed);
    EXPECT_EQ(testutil::readFile(saveFile("Ann.prof")), whole);

    // The next start loads nothing and tells nothing: the player chooses.
    chosenDuringLoad = -1;
    manager->messages.clear();
    EXPECT_EQ(startUp(), TProfileManager::kChooserRan);
    EXPECT_EQ(chosenDuringLoad, -1);
    EXPECT_TRUE(manager->messages.empty());
    EXPECT_EQ(TProfileManager::listaProfili.size(), 2u);
    EXPECT_EQ(saveio::keptCopies(saveFile("Ann.prof")), std::vector<std::string>{"Ann.prof.bad"});
  }
}

// LOADPROFILE typed into the farm's console reads the current profile's game again as the
// chooser does: what went wrong is told over the farm, and a profile whose game did not load
// or cannot be read is played and saved to no more.
TEST_F(LoadFailureTest, TheConsolesLoadTellsAndDropsAProfileWhoseGameDidNotLoad) {
  std::vector<std::string> infos;
  const auto oldInfo = farmwin::info;
  farmwin::info = [&infos](const std::string& text) { infos.push_back(text); };
  struct Case {
    const char* what;
    std::function<void()> prepare;
    bool kept;
    std::vector<std::string> log;
    std::string told;
    std::size_t ponies;
    // The chooser's position afterwards: none once a load could not finish.
    int chosen;
  } cases[] = {
      {"a whole load", [] {}, true, {}, "", 3, 1},
      {"a load that cannot finish",
       [] {
         saveSteps().ponyMade = [](int made) {
           if (made == 2) throw std::bad_alloc();
         };
       },
       false,
       {"EProfil nie zostal wczytany!"},
       told("there is not enough memory"),
       0,
       0},
      {"a folder at its name",
       [this] {
         plat::deleteFile(saveFile("Ann.prof"));
         testutil::writeFile(saveFile("Ann.prof") + "/inside", whole);
       },
       false,
       {"EProfil wczytany z bledami!"},
       "Ann: the saved game Ann.prof cannot be read. It is left as it is, and the profile "
       "cannot be played until the game may read the file.",
       0,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    saveSteps() = defaultSaveSteps();
    saveSteps().setup3d = nullptr;
    saveSteps().tickLoadScreen = nullptr;
    for (const auto& f : saveio::keptCopies(saveFile("Ann.prof"))) plat::deleteFile(saveFile(f));
    auto entry = profile("Ann", "Ann.prof");
    TProfileManager::listaProfili = {entry};
    manager->actProfile = profile("Ann", "Ann.prof");
    manager->wybrany = 1;
    c.prepare();
    // A tutorial arrow at a pony of the game in memory: it goes with that game.
    TStrzalka::dodaj(100, 100, 0)->doKucyka(pony("Old", 0));
    infos.clear();
    listaLog.clear();
    TKonsola console;
    console.wpis = "LOADPROFILE";
    console.enter();
    EXPECT_EQ(manager->actProfile != nullptr, c.kept);
    EXPECT_EQ(std::vector<std::string>(listaLog.begin(), listaLog.end()), c.log);
    EXPECT_EQ(infos.size(), c.told.empty() ? 0u : 1u);
    if (infos.size() == 1) {
      EXPECT_EQ(profiletest::upToCopy(infos[0]), c.told);
    }
    EXPECT_EQ(listaKucykow.size(), c.ponies);
    EXPECT_EQ(manager->wybrany, c.chosen);
    EXPECT_TRUE(listaStrzalek.empty());
  }
  listaLog.clear();
  farmwin::info = oldInfo;
}

}  // namespace

}  // namespace load_failure_test
