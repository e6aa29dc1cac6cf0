// What the player reads when a save is refused or a load loses part of a game: why, and
// which file or folder, with the home folder shown as "~".
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "foundation/text/teksty.h"
#include "platform/fs.h"
#include "profile_fixture.h"
#include "profiles/profile.h"
#include "support/save_fault.h"

namespace save_messages_test {

namespace {

using profiletest::ProfileTest;

class SaveMessagesTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    const char* old = std::getenv("HOME");
    oldHome = old ? old : "";
    setenv("HOME", home.path().c_str(), 1);
  }
  void TearDown() override {
    setenv("HOME", oldHome.c_str(), 1);
    ProfileTest::TearDown();
  }

  std::string oldHome;
  profiletest::GameTexts texts;
};

TEST_F(SaveMessagesTest, ARefusedSaveSaysWhyAndNamesTheFile) {
  const std::string file = "~/Saddlebrook-Lustrine/profiles/Ann.prof";
  struct Case {
    const char* what;
    std::function<void()> make;
    std::string told;
  } cases[] = {
      {"a full disk", [] {},
       "The game could not be saved to " + file + ": No space left on device."},
      {"no profiles folder", [this] { std::filesystem::remove_all(myDocsFolder + "/profiles"); },
       "The game could not be saved to " + file + ": No such file or directory."},
      {"a folder at the save's name",
       [this] {
         plat::deleteFile(saveFile("Ann.prof"));
         ASSERT_TRUE(plat::createDirs(saveFile("Ann.prof") + "/inside"));
       },
       "The game could not be saved to " + file +
           ": a file stands there that the game cannot read, so it is left as it is."},
      {"no per-user folder", [] { myDocsFolder.clear(); },
       "The game could not be saved: the system gives no home folder to keep saved games in."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    myDocsFolder = home.file("Saddlebrook-Lustrine");
    std::filesystem::remove_all(myDocsFolder + "/profiles");
    ASSERT_TRUE(plat::createDirs(myDocsFolder + "/profiles"));
    TProfile p;
    p.name = "Ann";
    p.fileName = "Ann.prof";
    // A save that succeeds says nothing, also after one that failed.
    ASSERT_EQ(p.SaveProfile("niePelny", ""), 0);
    EXPECT_EQ(p.saveMessage, "");
    c.make();
    {
      testutil::SaveFault full(saveFile("Ann.prof"));
      EXPECT_EQ(p.SaveProfile("pelny", ""), -1);
    }
    EXPECT_EQ(p.saveMessage, c.told);
    EXPECT_EQ(saveFailedMessage(&p), c.told);
  }
  EXPECT_EQ(saveFailedMessage(nullptr), "The game could not be saved: no profile is chosen.");
}

// The first save of a new profile and the index each say which file could not be written.
TEST_F(SaveMessagesTest, ANewProfileThatCannotBeWrittenSaysWhichFile) {
  {
    testutil::SaveFault full(saveFile("Ann.prof"));
    manager->dodajProfil("Ann");
  }
  {
    testutil::SaveFault full(TProfileManager::indexPath());
    manager->dodajProfil("Bob");
  }
  EXPECT_EQ(manager->messages,
            (std::vector<std::string>{
                "The game could not be saved to ~/Saddlebrook-Lustrine/profiles/Ann.prof: No "
                "space left on device.",
                "The list of profiles could not be saved to "
                "~/Saddlebrook-Lustrine/profiles/profile.tsc: No space left on device."}));
}

// The loss message names the copy and its folder: under the home folder with "~", elsewhere
// as it stands.
TEST_F(SaveMessagesTest, TheLossMessageNamesTheCopysFolder) {
  for (const bool underHome : {true, false}) {
    SCOPED_TRACE(underHome);
    if (!underHome) setenv("HOME", "/nonexistent-home", 1);
    // Elsewhere the folder may be wider than the window's column: it breaks after a '/'.
    const std::string folder =
        underHome ? "~/Saddlebrook-Lustrine/profiles" : messagePath(myDocsFolder + "/profiles");
    if (!underHome) {
      std::string joined = folder;
      std::erase(joined, ' ');
      EXPECT_EQ(joined, myDocsFolder + "/profiles");
    }
    testutil::writeFile(saveFile("Ann.prof"), "Profile{\n}\n");
    TProfile p;
    p.name = "Ann";
    p.fileName = "Ann.prof";
    p.LoadProfile(0, 0, 0);
    // The same bytes the second time: the copy already kept is named again.
    EXPECT_EQ(
        p.loadMessage,
        "Ann: no game could be read from the saved file; the file is kept as Ann.prof.bad in " +
            folder + ".");
    EXPECT_EQ(plat::fileType(saveFile("Ann.prof.bad")), plat::kFile);
  }
}

}  // namespace

}  // namespace save_messages_test
