// Saves whose file names are as long as a folder allows (an index may name one) save, load
// and are replaced like any other; what the game writes beside them (its temporaries, the
// copies kept of damaged ones) never passes that length, and what a killed write leaves
// goes at the next start.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/fs.h"
#include "platform/textfile.h"
#include "profile_fixture.h"
#include "profiles/profile.h"
#include "profiles/save_io.h"
#include "shell/user_folders.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace long_save_name_test {

namespace {

using profiletest::ProfileTest;

// A save's file name of `bytes` bytes, ".prof" included.
std::string longName(std::size_t bytes) { return std::string(bytes - 5, 'a') + ".prof"; }

// 83 three-byte letters, "a.prof": 255 bytes that the index writes as UTF-16.
std::string wideLongName() {
  std::string name;
  for (int i = 0; i < 83; ++i) name += "\xE2\x82\xAC";
  return name + "a.prof";
}

std::vector<std::string> sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

struct Named {
  const char* what;
  std::string file;
};

std::vector<Named> longNames() {
  return {{"245 bytes", longName(245)}, {"255 bytes", longName(255)}, {"255 wide", wideLongName()}};
}

class LongSaveNameTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    const char* old = std::getenv("XDG_DATA_HOME");
    oldRoot = old ? old : "";
    hadRoot = old != nullptr;
  }
  void TearDown() override {
    if (hadRoot)
      setenv("XDG_DATA_HOME", oldRoot.c_str(), 1);
    else
      unsetenv("XDG_DATA_HOME");
    ProfileTest::TearDown();
  }

  // Full saves hold the farm's value `v`.
  void farmHolds(int v) {
    saveSteps().zapiszFarme = [v](SaveState& s) {
      s.out.group("Profile", "Farma");
      s.out.number("Profile::Farma", "wartosc", static_cast<float>(v));
    };
  }
  // An index of one entry, Ann, saving to `file`.
  void indexNaming(const std::string& file) {
    testutil::writeFile(TProfileManager::indexPath(),
                        plat::encodeText("profile{\n\tilosc=1\n\twybrany=1\n\tprofil1=\"" + file +
                                         "\",\"Ann\"\n}\n"));
  }
  // The start of the game as far as the folders go: the per-user folder is the test's.
  void startTheGame() {
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    GetDataFolders();
    ASSERT_EQ(myDocsFolder, home.file("Saddlebrook-Lustrine"));
  }

  std::string oldRoot;
  bool hadRoot = false;
};

// An index entry naming a save of up to 255 bytes is taken as it stands; the profile saves
// there, its game loads back whole, a second save replaces the first and leaves nothing
// beside it, and the index written after names the same file.
TEST_F(LongSaveNameTest, TheLongestSaveNamesSaveLoadAndAreReplaced) {
  for (const Named& c : longNames()) {
    SCOPED_TRACE(c.what);
    startAfresh();
    indexNaming(c.file);
    manager->wczytajProfile();
    ASSERT_EQ(TProfileManager::listaProfili.size(), 1u);
    const auto entry = TProfileManager::listaProfili.front();
    ASSERT_EQ(entry->fileName, c.file);
    EXPECT_FALSE(printedStart(TProfileManager::indexPath() + ": profile::profil1"));

    entry->miejsceStartu = "FARMA";
    farmHolds(1);
    ASSERT_EQ(entry->SaveProfile("pelny", ""), 0) << entry->saveMessage;
    const std::string first = testutil::readFile(saveFile(c.file));
    EXPECT_NE(first.find("wartosc=1.0"), std::string::npos) << first;

    TProfile back;
    back.name = "Ann";
    back.fileName = c.file;
    back.LoadProfile(0, 0, 0);
    EXPECT_EQ(back.bladOdczytu, TProfile::kReadWhole) << back.loadMessage;
    EXPECT_EQ(back.miejsceStartu, "FARMA");

    farmHolds(2);
    ASSERT_EQ(back.SaveProfile("pelny", ""), 0) << back.saveMessage;
    const std::string second = testutil::readFile(saveFile(c.file));
    EXPECT_NE(second.find("wartosc=2.0"), std::string::npos) << second;
    EXPECT_EQ(folder(), sorted({c.file, "profile.tsc"}));

    ASSERT_EQ(manager->saveProfiles(), 0);
    TProfileManager::listaProfili.clear();
    printed.clear();
    manager->wczytajProfile();
    ASSERT_EQ(TProfileManager::listaProfili.size(), 1u);
    EXPECT_EQ(TProfileManager::listaProfili.front()->fileName, c.file);
    EXPECT_TRUE(printed.size() == 1 && printed[0] == TProfileManager::indexPath())
        << printed.size();
  }
}

// A save killed once its temporary is whole, before the rename: the old save stays, and the
// next start removes the temporary, and nothing else, however long the save's name.
TEST_F(LongSaveNameTest, AKilledSavesTemporaryGoesAtTheNextStart) {
  // Ends as a temporary's does, but of no file of the game.
  const std::string notOurs = std::string(240, 'n') + ".txt.tmp-abcdef";
  for (const Named& c : longNames()) {
    SCOPED_TRACE(c.what);
    startAfresh();
    testutil::writeFile(saveFile(notOurs), "not ours");
    TProfile p;
    p.name = "Ann";
    p.fileName = c.file;
    p.miejsceStartu = "FARMA";
    farmHolds(1);
    ASSERT_EQ(p.SaveProfile("pelny", ""), 0) << p.saveMessage;
    const std::string saved = testutil::readFile(saveFile(c.file));
    const auto child = testutil::runInChild([&p, this] {
      // Killed at the last moment before the rename.
      plat::setSaveFault([](const std::string&) -> bool { _exit(0); });
      farmHolds(2);
      p.SaveProfile("pelny", "");
      return 1;
    });
    ASSERT_FALSE(child.hung);
    ASSERT_EQ(child.status, 0);
    std::vector<std::string> left = folder();
    ASSERT_EQ(left.size(), 3u);
    left.erase(std::remove(left.begin(), left.end(), c.file), left.end());
    left.erase(std::remove(left.begin(), left.end(), notOurs), left.end());
    ASSERT_EQ(left.size(), 1u);
    EXPECT_LE(left[0].size(), plat::kLongestFileName);
    EXPECT_NE(testutil::readFile(saveFile(left[0])).find("wartosc=2.0"), std::string::npos);

    startTheGame();
    EXPECT_EQ(folder(), sorted({c.file, notOurs}));
    EXPECT_EQ(testutil::readFile(saveFile(c.file)), saved);
    EXPECT_EQ(testutil::readFile(saveFile(notOurs)), "not ours");
  }
}

// A damaged save of a long name is kept as a copy whose name fits the folder, the player is
// told that copy's name, each later damaged load keeps a copy of its own, a copy that an
// earlier build kept under the save's own name counts among the newest five, and what a
// killed copy's write leaves goes at the next start.
TEST_F(LongSaveNameTest, ADamagedLongNamedSaveIsKeptAsTheCopyTheMessageNames) {
  profiletest::GameTexts texts;
  const std::string file = longName(250);
  const auto bytes = [](int n) { return "Profile{\n\tstan=" + std::to_string(n) + "\n}\n"; };
  const auto load = [&](int n) {
    testutil::writeFile(saveFile(file), bytes(n));
    TProfile p;
    p.name = "Ann";
    p.fileName = file;
    p.LoadProfile(0, 0, 0);
    EXPECT_EQ(p.bladOdczytu, TProfile::kLossy);
    return p.loadMessage;
  };
  const std::string earlier = file + ".bad";
  testutil::writeFile(saveFile(earlier), bytes(9));
  std::vector<std::string> told;
  for (int n = 0; n < 3; ++n) told.push_back(load(n));
  const std::vector<std::string> copies = saveio::keptCopies(saveFile(file));
  ASSERT_EQ(copies.size(), 4u);
  EXPECT_EQ(copies[0], earlier);
  for (int n = 0; n < 3; ++n) {
    const std::string& copy = copies[static_cast<std::size_t>(n + 1)];
    SCOPED_TRACE(copy);
    EXPECT_TRUE(copy.ends_with(".prof.bad." + std::to_string(n + 1)));
    EXPECT_LE(copy.size(), plat::kLongestFileName);
    // The window shows a long name with its middle cut out.
    const std::string& message = told[static_cast<std::size_t>(n)];
    EXPECT_TRUE(
        message.starts_with("Ann: no game could be read from the saved file; the file is kept as " +
                            copy.substr(0, 20)))
        << message;
    EXPECT_TRUE(message.ends_with(copy.substr(copy.size() - 20) + keptIn())) << message;
    EXPECT_EQ(testutil::readFile(saveFile(copy)), bytes(n));
  }
  // The same bytes again: the copy that holds them is named, and no other is made.
  EXPECT_EQ(load(1), told[1]);
  EXPECT_EQ(saveio::keptCopies(saveFile(file)), copies);
  // Two more: the oldest, the earlier build's, goes.
  load(3);
  load(4);
  const std::vector<std::string> newest = saveio::keptCopies(saveFile(file));
  ASSERT_EQ(newest.size(), 5u);
  EXPECT_EQ(newest[0], copies[1]);
  EXPECT_EQ(plat::entryType(saveFile(earlier)), plat::kNoFile);

  // The write of the next copy (".bad.6") killed before its rename.
  std::string next = newest.back();
  ASSERT_TRUE(next.ends_with(".bad.5"));
  next.back() = '6';
  std::string tmp;
  const int fd = plat::createTemporaryBeside(saveFile(next), tmp);
  ASSERT_GE(fd, 0);
  close(fd);
  std::vector<std::string> before = newest;
  before.push_back(file);
  startTheGame();
  EXPECT_EQ(folder(), sorted(before));
}

}  // namespace

}  // namespace long_save_name_test
