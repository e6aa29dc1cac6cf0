// A load that cannot finish (no memory, a file the game's data lacks, any error thrown on
// the way) leaves no half-made game: a new empty farm, no pony, no entity of a model cut
// short. The file is kept as a copy, the player is told which file, and no later start
// loads that profile by itself.
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine3d/entity.h"
#include "engine3d/pivot.h"
#include "engine3d/procedural.h"
#include "farm/console/konsola.h"
#include "foundation/text/teksty.h"
#include "foundation/windows/modal_loop.h"
#include "platform/errors.h"
#include "platform/random.h"
#include "ponies/kucyk_manager.h"
#include "ponies/look_cache.h"
#include "profile_fixture.h"
#include "profiles/profile.h"
#include "profiles/save_io.h"
#include "shell/strzalka.h"
#include "shell/user_folders.h"
#include "support/alloc_count.h"
#include "support/child_process.h"
#include "support/start_setup.h"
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

// The manager whose closing notice after a failed load (its second) throws what `fail`
// throws.
class FailingNotice : public profiletest::TestManager {
 public:
  int przedLadowanie(int saving) override {
    if (++notices == 2 && fail) fail();
    return TestManager::przedLadowanie(saving);
  }
  int notices = 0;
  std::function<void()> fail;
};

// An entity whose freeing throws what `fail` throws, the first time it is freed.
class FaultyPart : public TPivot {
 public:
  static std::shared_ptr<FaultyPart> make(const TEntityPtr& parent, std::function<void()> fail) {
    auto part = std::make_shared<FaultyPart>();
    part->class_name = "PIVOT";
    part->AddParent(parent);
    part->EntityListAdd();
    part->fail_ = std::move(fail);
    return part;
  }

 protected:
  void OnFreed() override {
    if (auto fail = std::exchange(fail_, nullptr)) fail();
  }

 private:
  std::function<void()> fail_;
};

// What left the load: "" when nothing did.
std::string escaped(const std::function<void()>& load) {
  try {
    load();
  } catch (const std::logic_error& e) {
    return std::string("logic error: ") + e.what();
  } catch (const std::exception& e) {
    return std::string("error: ") + e.what();
  } catch (...) {
    return "something else";
  }
  return "";
}

// Letting the half-made game go after a load that cannot finish passes over a step that
// finds no memory and ends as any failed load; any other error there is the game's own
// fault and leaves the load for the handler at the top, the file as it was.
TEST_F(LoadFailureTest, TheCleanUpGoesOnWithoutMemoryAndLetsAnyOtherErrorOut) {
  auto notice = std::make_shared<FailingNotice>();
  manager = notice;
  profileManager = notice;
  const auto throwing = [](auto error) { return [error] { throw error; }; };
  // The load's own set-up of the new farm comes first; the clean-up's is the second.
  const auto secondSetup = [](std::function<void()> fail) {
    return [fail, calls = 0]() mutable {
      if (++calls == 2) fail();
    };
  };
  // The load runs out of memory once two ponies are made; the first has a part that cannot
  // be freed, in its model (the game's reset frees it) or apart, as a model cut short that
  // no pony holds (the half-made game's last entities are freed one by one).
  const auto faultyPart = [](bool inModel, std::function<void()> fail) {
    return [inModel, fail] {
      saveSteps().ponyMade = [inModel, fail](int made) {
        if (made == 2) throw std::bad_alloc();
        FaultyPart::make(inModel ? listaKucykow.back()->mesh : nullptr, fail);
      };
    };
  };
  // Making the new empty file (the first allocation after the clean-up's farm set-up).
  std::optional<testutil::FaultyAllocation> faultyAllocation;
  // Telling where the failed load's copy is kept.
  const auto faultyCopyLine = [this](std::function<void()> fail) {
    return [this, fail] {
      plat::setPrintSink([this, fail](const std::string& line) {
        printed.push_back(line);
        if (line.find(": the load could not finish") != std::string::npos) fail();
      });
    };
  };
  const std::vector<std::string> noCopy, copy{"Ann.prof.bad"};
  struct Case {
    const char* what;
    std::function<void()> inject;
    std::string escapes;
    // The copies kept: none where the error left the load before the copy was made.
    std::vector<std::string> copies;
  } cases[] = {
      {"no memory once the half-made game is gone",
       [&] { saveSteps().halfLoadGone = throwing(std::bad_alloc()); }, "", copy},
      {"no memory for the new farm's set-up",
       [&] { saveSteps().setup3d = secondSetup(throwing(std::bad_alloc())); }, "", copy},
      {"no memory for the closing notice", [&] { notice->fail = throwing(std::bad_alloc()); }, "",
       copy},
      {"a logic error once the half-made game is gone",
       [&] { saveSteps().halfLoadGone = throwing(std::logic_error("gone twice")); },
       "logic error: gone twice", noCopy},
      {"something thrown that is no exception class, once the half-made game is gone",
       [&] { saveSteps().halfLoadGone = throwing(7); }, "something else", noCopy},
      {"a logic error in the game's reset",
       faultyPart(true, throwing(std::logic_error("freed twice"))), "logic error: freed twice",
       noCopy},
      {"a logic error freeing what no pony holds",
       faultyPart(false, throwing(std::logic_error("freed twice"))), "logic error: freed twice",
       noCopy},
      {"a logic error in the new farm's set-up",
       [&] { saveSteps().setup3d = secondSetup(throwing(std::logic_error("no camera"))); },
       "logic error: no camera", noCopy},
      {"a file the game's data lacks, in the new farm's set-up",
       [&] { saveSteps().setup3d = secondSetup([] { plat::runtimeError("File not found"); }); },
       "error: File not found", noCopy},
      {"a fault making the new empty file",
       [&] { saveSteps().setup3d = secondSetup([&] { faultyAllocation.emplace(1); }); },
       "error: a fault where memory was asked for", noCopy},
      {"a logic error telling where the copy is kept",
       faultyCopyLine(throwing(std::logic_error("no line"))), "logic error: no line", copy},
      {"a logic error in the closing notice",
       [&] { notice->fail = throwing(std::logic_error("no notice")); }, "logic error: no notice",
       copy},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    saveSteps() = defaultSaveSteps();
    saveSteps().setup3d = nullptr;
    saveSteps().tickLoadScreen = nullptr;
    // The load runs out of memory once two ponies are made.
    saveSteps().ponyMade = [](int made) {
      if (made == 2) throw std::bad_alloc();
    };
    notice->notices = 0;
    notice->fail = nullptr;
    testutil::writeFile(saveFile("Ann.prof"), whole);
    for (const auto& f : saveio::keptCopies(saveFile("Ann.prof"))) plat::deleteFile(saveFile(f));
    c.inject();
    TProfile p;
    p.name = "Ann";
    p.fileName = "Ann.prof";
    EXPECT_EQ(escaped([&p] { p.LoadProfile(0, 1, 0); }), c.escapes);
    EXPECT_EQ(p.bladOdczytu, TProfile::kLoadFailed);
    if (faultyAllocation) {
      EXPECT_TRUE(faultyAllocation->thrown());
      faultyAllocation.reset();
    }
    plat::setPrintSink([this](const std::string& line) { printed.push_back(line); });
    // Whatever left the load, the file is as it was, and a copy holds it whole.
    EXPECT_EQ(testutil::readFile(saveFile("Ann.prof")), whole);
    EXPECT_EQ(saveio::keptCopies(saveFile("Ann.prof")), c.copies);
    if (!c.copies.empty()) {
      EXPECT_EQ(testutil::readFile(saveFile("Ann.prof.bad")), whole);
    }
    if (!c.escapes.empty()) {
      // The next case starts without what the error left.
      wyczyscKucyki();
      while (!TEntity::entity_list.empty()) TEntity::entity_list.front()->FreeEntity();
      continue;
    }
    // Passed over: the load ends as any load that runs out of memory.
    EXPECT_EQ(notice->notices, 2);
    EXPECT_EQ(profiletest::upToCopy(p.loadMessage), told("there is not enough memory"));
    EXPECT_TRUE(listaKucykow.empty());
    EXPECT_TRUE(TEntity::entity_list.empty());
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

// ---- a machine out of memory ----

// The start-up check's manager: the splash after the load can give the memory back.
class SplashAfterLoad : public profiletest::TestManager {
 public:
  void logo() override {
    if (shown) shown();
    TestManager::logo();
  }
  std::function<void()> shown;
};

// The lines a child process reported ("= ..."), without what else it printed.
std::string reported(const testutil::ChildResult& child) {
  std::string out;
  std::size_t at = 0;
  while (at < child.out.size()) {
    std::size_t end = child.out.find('\n', at);
    if (end == std::string::npos) end = child.out.size();
    if (child.out.compare(at, 2, "= ") == 0) out += child.out.substr(at, end - at) + "\n";
    at = end + 1;
  }
  return out;
}

// Each pony gets a model with parts, which freeing the model frees with it.
class ModelsWithParts : public TKucykManager {
 public:
  int init3d(const std::shared_ptr<TKucyk>& pony, float) override {
    pony->usunModel();
    auto model = CreateMesh();
    for (int i = 0; i < 3; ++i) CreatePivot(model);
    pony->mesh = model;
    return 0;
  }
};

// The same random draws in every start, and so the same allocations.
constexpr int kSeed = 49;

// Where the memory comes back: once the failed load has let go of its half-made game, as
// when that game was what filled the memory, or only after the load, at the splash.
enum class MemoryBack { kHalfLoadGone, kAfterLoad };

// Ann's farm, its ponies' models with parts, crafted so that a load running out of memory
// has lines left to count: the first pony lacks its 30 wish flags (the load tells 20
// missing keys and counts the rest) and counts 3000 acquaintances it does not hold (20
// told, the rest counted at the list's end).
class OutOfMemoryLoadTest : public LoadFailureTest {
 protected:
  void SetUp() override {
    LoadFailureTest::SetUp();
    const std::size_t ola = whole.find("Kucyk_0{");
    const std::size_t wishes = whole.find("Emocje{", ola);
    const std::size_t wishesEnd = whole.find('}', wishes);
    const std::size_t friends = whole.find("Znajomosci{", ola);
    ASSERT_NE(ola, std::string::npos);
    ASSERT_LT(wishesEnd, friends);
    const std::string none = "ilosc=\"0\"";
    ASSERT_EQ(whole.compare(whole.find("ilosc", friends), none.size(), none), 0);
    bytes = whole;
    bytes.replace(bytes.find(none, friends), none.size(), "ilosc=\"3000\"");
    bytes.erase(wishes + 7, wishesEnd - (wishes + 7));
    splash = std::make_shared<SplashAfterLoad>();
    manager = splash;
    profileManager = splash;
    kucykManager = std::make_shared<ModelsWithParts>();
  }

  // Ann chosen and her crafted farm in place, no copy of it yet.
  void startOver() {
    for (const auto& f : plat::listFiles(myDocsFolder + "/profiles")) plat::deleteFile(saveFile(f));
    testutil::writeFile(saveFile("Ann.prof"), bytes);
    testutil::writeFile(TProfileManager::indexPath(),
                        "profile{\nilosc=1\nwybrany=1\nprofil1=\"Ann.prof\",\"Ann\"\n}\n");
  }

  // A start in a child process. Once the line `marker` is printed, memory runs out at the
  // nth allocation and fails every one after it until it comes back. The child prints
  // what the start ended with.
  testutil::ChildResult start(const std::string& marker, long nth, MemoryBack back) {
    startOver();
    return testutil::runInChild([&] {
      plat::seedRandom(kSeed);
      std::shared_ptr<TFarma> emptied;
      std::optional<testutil::OutOfMemory> memory;
      long refused = 0;
      auto giveBack = [&] {
        if (memory && refused == 0) {
          refused = memory->refused();
          memory->memoryBack();
        }
      };
      plat::setPrintSink([&](const std::string& line) {
        if (!memory && line.rfind(marker, 0) == 0) memory.emplace(nth);
      });
      saveSteps().halfLoadGone = [&] {
        emptied = farma;
        if (back == MemoryBack::kHalfLoadGone) giveBack();
      };
      splash->shown = giveBack;
      int result = 0;
      try {
        result = startUp();
      } catch (...) {
        // The child must not go on with the tests.
        std::printf("= an exception left the start\n");
        return 1;
      }
      memory.reset();
      const bool empty = farma->konstrukcje.empty() && farma->dekory.empty() &&
                         farma->rosliny.empty() && farma->plotki.empty();
      std::printf("= chooser %s, %zu ponies, %zu entities, %s farm%s, profile %s, row %s\n",
                  result == TProfileManager::kChooserRan ? "ran" : "not run", listaKucykow.size(),
                  TEntity::entity_list.size(), farma == emptied ? "the emptied" : "a new",
                  empty ? "" : " with objects",
                  manager->actProfile ? manager->actProfile->fileName.c_str() : "none",
                  TProfileManager::listaProfili.back()->bladOdczytu == TProfile::kLoadFailed
                      ? "failed"
                      : "not failed");
      std::printf("= refused %s\n", refused == 0 ? "none" : refused == 1 ? "one" : "more");
      for (const auto& m : manager->messages) std::printf("= told: %s\n", m.c_str());
      return 0;
    });
  }

  std::string bytes;
  std::shared_ptr<SplashAfterLoad> splash;
};

// Memory that runs out anywhere in the load, and fails every allocation after it until
// the half-made game is gone, as on a machine where that game filled the memory: nothing
// on the way out asks for any, and the game goes on to the chooser on a new empty farm
// with the file whole, a copy of it kept, and the player told. When the memory comes back
// only after the load, nothing escapes the clean-up either: the half-made game is gone all
// the same, the emptied farm stays, no copy can be written, and the player gets the words
// the load made ready before it began.
TEST_F(OutOfMemoryLoadTest, TheLoadEndsInTheChooserWhereverMemoryRunsOut) {
  const std::string file = saveFile("Ann.prof");
  // A whole start counts the allocations of the load up to the line of the saved place,
  // and those made by the time the acquaintance list has told its 20 lines.
  long read = 0, listCounting = 0;
  {
    startOver();
    const auto dry = testutil::runInChild([&] {
      plat::seedRandom(kSeed);
      std::optional<testutil::OutOfMemory> count;
      plat::setPrintSink([&](const std::string& line) {
        if (!count && line == file) count.emplace(LONG_MAX);
        if (!count) return;
        // The list's 20th line: the 16 keys of ZN1, then the fourth of ZN2.
        if (line.find("Znajomosci::ZN2::ostatniaPogawedka does not exist") != std::string::npos)
          listCounting = count->asked();
        if (line.rfind("ZWROT : ", 0) == 0) read = count->asked();
      });
      startUp();
      std::printf("= %ld %ld %d\n", read, listCounting, manager->actProfile ? 1 : 0);
      return 0;
    });
    ASSERT_EQ(dry.status, 0) << dry.err;
    int played = 0;
    ASSERT_EQ(std::sscanf(reported(dry).c_str(), "= %ld %ld %d", &read, &listCounting, &played), 3)
        << dry.out;
    ASSERT_EQ(played, 1);
    ASSERT_GT(listCounting, 0);
    ASSERT_GT(read, listCounting + 1000);
  }
  // The memory back once the half-made game is gone: nothing asked for more after the first
  // allocation refused.
  const std::string newFarm =
      "= chooser ran, 0 ponies, 0 entities, a new farm, profile none, row failed\n"
      "= refused one\n";
  const std::string newFarmAskedAgain =
      "= chooser ran, 0 ponies, 0 entities, a new farm, profile none, row failed\n"
      "= refused more\n";
  const std::string keptTold = "= told: " + told("there is not enough memory") + keptIn() + "\n";
  const std::string noCopyTold =
      "= told: Ann: the saved game Ann.prof could not be loaded (there "
      "is not enough memory), so no game of this profile is open; no "
      "copy of the file could be kept.\n";
  struct Case {
    std::string what;
    std::string marker;
    long nth;
    MemoryBack back;
    std::string ended;
    bool copy;
  };
  const auto back = MemoryBack::kHalfLoadGone;
  std::vector<Case> cases = {
      {"before the file is read: nothing to copy, and the file stays whole", file, 1, back,
       newFarm + noCopyTold, false},
      {"while the acquaintances past the 20 told are counted", file, listCounting + 1000, back,
       newFarm + keptTold, true},
      // After the copy of the damaged file: the count of the missing keys not told, then the
      // closing steps. A count there is no memory for is dropped, not thrown, so the closing
      // steps ask once more before the load gives up.
      {"once the copy of the damaged file is kept", "Not read whole, kept as ", 1, back,
       newFarmAskedAgain + keptTold, true},
      {"in the closing steps", file + ": 10 more missing keys not shown", 1, back,
       newFarm + keptTold, true},
  };
  for (int part = 1; part <= 32; ++part) {
    const long nth = 1 + (read - 1) * part / 32;
    cases.push_back({"at allocation " + std::to_string(nth) + " of " + std::to_string(read), file,
                     nth, back, newFarm + keptTold, true});
  }
  // The clean-up finds no memory: no new farm, no copy, the words made ready before.
  for (long nth : {read / 4, listCounting + 1000, read})
    cases.push_back({"memory back only after the load, from allocation " + std::to_string(nth),
                     file, nth, MemoryBack::kAfterLoad,
                     "= chooser ran, 0 ponies, 0 entities, the emptied farm, profile none, row "
                     "failed\n= refused more\n" +
                         noCopyTold,
                     false});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto child = start(c.marker, c.nth, c.back);
    ASSERT_FALSE(child.hung);
    EXPECT_EQ(child.status, 0) << child.err.substr(0, 2000);
    EXPECT_EQ(reported(child), c.ended);
    // The file whole, and a copy of it when there was memory to write one.
    EXPECT_TRUE(testutil::readFile(saveFile("Ann.prof")) == bytes);
    if (c.copy)
      EXPECT_TRUE(testutil::readFile(saveFile("Ann.prof.bad")) == bytes);
    else
      EXPECT_EQ(plat::fileType(saveFile("Ann.prof.bad")), plat::kNoFile);
  }
}

// The game set up as a start sets it up, and a farm of three ponies saved by another run:
// the first load of a start, running out of memory anywhere, lets its half-made game go
// asking for no memory, so nothing on that way is first made there. The memory comes back
// once that game is gone.
TEST(OutOfMemoryAfterSetUpTest, TheFirstLoadOfAStartLetsItsHalfMadeGameGoAskingForNothing) {
  testutil::TempDir data;
  const auto child = testutil::runInChild(
      [&data] {
        setenv("XDG_DATA_HOME", data.path().c_str(), 1);
        if (!plat::changeDir(GAME_BUILD_DIR)) return 3;
        testutil::setUpAsAStartDoes();
        TProfile ann;
        ann.name = "Ann";
        ann.fileName = "Ann.prof";
        ann.miejsceStartu = "FARMA";
        // This run has made no pony's model before its load.
        const auto saved = testutil::runInChild([&ann] {
          for (int i = 0; i < 3; ++i) kucykManager->dodajKucyka(1, 500 + 100 * i, 500, "FARMA");
          return ann.SaveProfile("pelny", "");
        });
        if (saved.status != 0) return 4;
        const std::string file = ann.path();
        // Out of memory from the nth allocation after the file's line; the refused ones and
        // how the load ended.
        auto load = [&](long nth) {
          std::optional<testutil::OutOfMemory> memory;
          long refused = 0;
          plat::setPrintSink([&](const std::string& line) {
            if (!memory && line == file) memory.emplace(nth);
          });
          saveSteps().halfLoadGone = [&] {
            if (memory && refused == 0) {
              refused = memory->refused();
              memory->memoryBack();
            }
          };
          TProfile p = ann;
          p.LoadProfile(0, 0, 0);
          const long asked = memory ? memory->asked() : 0;
          memory.reset();
          std::printf("= at %ld: refused %ld, %s, %zu ponies; %ld asked\n", nth, refused,
                      p.bladOdczytu == TProfile::kLoadFailed ? "failed" : "not failed",
                      listaKucykow.size(), asked);
          return 0;
        };
        // A whole load, all of its allocations granted.
        const auto whole = testutil::runInChild([&] { return load(LONG_MAX); });
        long never = 0, all = 0;
        if (std::sscanf(reported(whole).c_str(), "= at %ld: refused 0, not failed, 3 ponies; %ld",
                        &never, &all) != 2 ||
            all < 100)
          return 5;
        for (int part = 0; part <= 8; ++part) {
          const long nth = part == 0 ? 1 : all * part / 8;
          std::printf("%s", reported(testutil::runInChild([&] { return load(nth); })).c_str());
        }
        return 0;
      },
      600);
  ASSERT_EQ(child.status, 0) << child.out << child.err.substr(0, 2000);
  const std::string ended = reported(child);
  std::size_t loads = 0;
  for (std::size_t at = 0; at < ended.size(); ++loads) {
    const std::size_t end = ended.find('\n', at);
    const std::string line = ended.substr(at, end - at);
    EXPECT_NE(line.find(": refused 1, failed, 0 ponies;"), std::string::npos) << line;
    at = end + 1;
  }
  EXPECT_EQ(loads, 9u) << ended;
}

// Set for a copy of this program whose entry leaves the look cache to the game's set-up.
const char* const kLookCacheVar = "SLT_LOOK_CACHE_LEFT_TO_SET_UP";

// The game set up as a start sets it up, then the look cache made again with no memory
// left: 0 when that asks for none, as the set-up made it and registered its hook.
[[noreturn]] void exitWithLookCacheCheck() {
  int status = 0;
  testutil::setUpAsAStartDoes();
  {
    testutil::OutOfMemory memory(1);
    try {
      makeLookCache();
    } catch (const std::bad_alloc&) {
      status = 1;
    }
  }
  // The entry's own home goes, as the entry does not get to remove it.
  const char* home = std::getenv("HOME");
  std::error_code ec;
  if (home && std::string(home).find("/slt-home-") != std::string::npos)
    std::filesystem::remove_all(home, ec);
  std::fflush(nullptr);
  std::_Exit(status);
}

// The game's set-up makes the look cache, in a freshly started copy of this program whose
// entry does not: later uses of the cache ask for no memory to make it.
TEST(OutOfMemoryAfterSetUpTest, TheGamesSetUpMakesTheLookCache) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  setenv(kLookCacheVar, "1", 1);
  EXPECT_EXIT(exitWithLookCacheCheck(), ::testing::ExitedWithCode(0), "");
  unsetenv(kLookCacheVar);
}

}  // namespace

}  // namespace load_failure_test
