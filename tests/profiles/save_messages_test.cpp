// What the player reads when a save is refused or a load loses part of a game: why, and
// which file or folder, with the home folder shown as "~".
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <new>

#include "foundation/text/fonts.h"
#include "foundation/text/teksty.h"
#include "foundation/text/text_draw.h"
#include "foundation/windows/info.h"
#include "platform/font.h"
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
           ": a folder stands there, so it is left as it is."},
      {"a FIFO at the save's name",
       [this] {
         plat::deleteFile(saveFile("Ann.prof"));
         ASSERT_EQ(mkfifo(saveFile("Ann.prof").c_str(), 0600), 0);
       },
       "The game could not be saved to " + file +
           ": something that is not a file stands there, so it is left as it is."},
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

// Every message about a save or the list of profiles, laid into the message window's column
// in the game's own font, ends above the OK button and stays inside the column, however
// long the names and the folders are: a path loses its first folders and a name is cut in
// the middle, keeping the file's ending and the reason.
TEST_F(SaveMessagesTest, EveryMessageFitsTheWindowWhateverItsNamesAndPaths) {
  auto font = plat::loadImageFont(std::string(GAME_BUILD_DIR) + "/gfx/fonts/aklatan.ttf", 18,
                                  plat::kFontSmooth);
  ASSERT_TRUE(font);
  const auto oldFont = fontTytul;
  fontTytul = font;
  // Deep down, outside the home folder.
  setenv("HOME", "/nonexistent-home", 1);
  myDocsFolder =
      home.file(std::string(60, 'd') + "/" + std::string(60, 'e') + "/Saddlebrook-Lustrine");
  // An index may name a profile anything; a folder holds names of up to 255 bytes.
  const std::string name(200, 'W');
  const std::string file = std::string(230, 'f') + ".prof";
  const std::string tooLong = std::string(300, 'a') + ".prof";
  const auto save = [&](const std::string& fileName) {
    TProfile p;
    p.name = name;
    p.fileName = fileName;
    EXPECT_EQ(p.SaveProfile("niePelny", ""), -1);
    return p.saveMessage;
  };
  const auto load = [&] {
    TProfile p;
    p.name = name;
    p.fileName = file;
    p.LoadProfile(0, 0, 0);
    return p.loadMessage;
  };
  const auto indexWrite = [&] {
    manager->messages.clear();
    manager->dodajProfil("Ann");
    return manager->messages.empty() ? std::string() : manager->messages.back();
  };
  struct Case {
    const char* what;
    std::function<std::string()> told;
    std::string holds;  // the end of what the message tells
  } cases[] = {
      {"a save name no file system takes", [&] { return save(tooLong); },
       "a.prof: File name too long."},
      {"a full disk",
       [&] {
         testutil::SaveFault full(saveFile(file));
         return save(file);
       },
       "f.prof: No space left on device."},
      {"a folder at the save's name",
       [&] {
         EXPECT_TRUE(plat::createDirs(saveFile(file)));
         return save(file);
       },
       "a folder stands there, so it is left as it is."},
      {"a FIFO at the save's name",
       [&] {
         EXPECT_EQ(mkfifo(saveFile(file).c_str(), 0600), 0);
         return save(file);
       },
       "something that is not a file stands there, so it is left as it is."},
      {"a save read in part",
       [&] {
         testutil::writeFile(saveFile(file), "Profile{\n}\n");
         return load();
       },
       "profiles."},
      {"a missing save", load, "W: the saved game could not be opened."},
      {"a folder at a loaded save's name",
       [&] {
         EXPECT_TRUE(plat::createDirs(saveFile(file)));
         return load();
       },
       "until the game may read the file."},
      {"a load that runs out of memory",
       [&] {
         testutil::writeFile(saveFile(file), "Profile{\n\trodzaj=\"niePelny\"\n}\n");
         const auto steps = saveSteps();
         saveSteps().setup3d = [] { throw std::bad_alloc(); };
         const std::string told = load();
         saveSteps() = steps;
         return told;
       },
       "profiles."},
      {"an index that cannot be written",
       [&] {
         testutil::SaveFault full(TProfileManager::indexPath());
         return indexWrite();
       },
       "tsc: No space left on device."},
      {"a FIFO at the index's name once the game runs",
       [&] {
         EXPECT_EQ(mkfifo(TProfileManager::indexPath().c_str(), 0600), 0);
         return indexWrite();
       },
       "something that is not a file stands there, so it is left as it is."},
      {"an index that cannot be read",
       [&] {
         EXPECT_EQ(mkfifo(TProfileManager::indexPath().c_str(), 0600), 0);
         testutil::writeFile(saveFile("Ann.prof"), "Profile{\n\trodzaj=\"niePelny\"\n}\n");
         manager->messages.clear();
         profiletest::startUpProfiles(*manager);
         return manager->messages.empty() ? std::string() : manager->messages.front();
       },
       "changes to the list are not kept."},
  };
  const int lineHeight = plat::textHeight(font.get());
  const auto measure = [&font](const std::string& s) { return plat::textWidth(font.get(), s); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(myDocsFolder + "/profiles");
    ASSERT_TRUE(plat::createDirs(myDocsFolder + "/profiles"));
    TProfileManager::listaProfili.clear();
    const std::string told = c.told();
    ASSERT_FALSE(told.empty());
    EXPECT_TRUE(told.ends_with(c.holds)) << told;
    EXPECT_EQ(told.find_first_of("%\x01\x02\x03"), std::string::npos) << told;
    const auto lines =
        layoutText(told, TInfo::kTextX, TInfo::kTextY, TInfo::kTextWidth, 0, measure, lineHeight);
    ASSERT_FALSE(lines.empty());
    EXPECT_LE(int(lines.back().y) + lineHeight, TInfo::kButtonTop) << told;
    for (const auto& l : lines) EXPECT_LE(measure(l.text), TInfo::kTextWidth) << l.text;
  }
  fontTytul = oldFont;
}

}  // namespace

}  // namespace save_messages_test
