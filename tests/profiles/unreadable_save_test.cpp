// A save that exists but that the game cannot read (its rights, another user's file, a
// folder, a FIFO or a link to a device at its name) is never written over: the player is
// told, the profile is not played, and what stands there keeps its bytes and its rights.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "foundation/text/teksty.h"
#include "foundation/windows/modal_loop.h"
#include "platform/fs.h"
#include "platform/input.h"
#include "profile_fixture.h"
#include "profiles/profile.h"
#include "profiles/profile_manager.h"
#include "profiles/save_io.h"
#include "support/child_process.h"

namespace unreadable_save_test {

namespace {

using profiletest::ProfileTest;

const std::string kFarm = "Profile{\n\trodzaj=\"pelny\"\n\tKonto=125000\n}\n";
const std::string kTold =
    "Ann: the saved game Ann.prof cannot be read. It is left as it is, and the profile cannot "
    "be played until the game may read the file.";

class UnreadableSaveTest : public ProfileTest {
 protected:
  void TearDown() override {
    modal::frameHook = nullptr;
    ProfileTest::TearDown();
  }

  // Loads Ann's profile, saves it, chooses it in the chooser and resumes it at start-up,
  // each as the game does; what went wrong, "" when nothing did. `toldAtStart`: the start-up
  // resume tells the player too (it passes over what is no file).
  std::string tryToReplace(bool toldAtStart) {
    std::string wrong;
    TProfile p;
    p.name = "Ann";
    p.fileName = "Ann.prof";
    p.LoadProfile(0, 0, 0);
    if (p.bladOdczytu != TProfile::kUnreadable)
      wrong += "load fault " + std::to_string(p.bladOdczytu) + "; ";
    if (p.loadMessage != kTold) wrong += "load message \"" + p.loadMessage + "\"; ";
    if (p.SaveProfile("pelny", "") != -1) wrong += "saved a game; ";
    if (p.SaveProfile("niePelny", "") != -1) wrong += "saved a new profile; ";

    TProfileManager::listaProfili.push_back(profile("Ann", "Ann.prof"));
    manager->wybrany = 1;
    manager->wybierz();
    if (manager->actProfile) wrong += "played when chosen; ";
    if (manager->messages != std::vector<std::string>{kTold}) wrong += "not told when chosen; ";

    manager->messages.clear();
    manager->actProfile = profile("Ann", "Ann.prof");
    // Escape closes the chooser at once.
    modal::frameHook = [] {
      plat::test::keyEvent(27, true);
      plat::test::keyEvent(27, false);
    };
    if (manager->check() != TProfileManager::kChooserRan) wrong += "resumed at start-up; ";
    if (manager->actProfile) wrong += "played at start-up; ";
    if (manager->messages.size() != (toldAtStart ? 1u : 0u)) wrong += "told at start-up wrongly; ";
    if (!saveio::keptCopies(saveFile("Ann.prof")).empty()) wrong += "a copy kept; ";
    return wrong;
  }

  // Each way a file the game cannot read stands at `path`, holding `bytes`: its rights (mode
  // 000, which root reads all the same), another user's file (the game ran once as root, now
  // the player runs it; only root can make it), a folder at its name, and what is no file at
  // all: a FIFO, a link to a device, a link to nothing. For each, in a fresh profiles folder
  // after `prepare`, `attempt` (`onFolder` for what is no file) plays as the game does and
  // tells what went wrong; then what stands at `path` must stand as it stood: the same
  // file, folder, FIFO or link, its rights, its owner and its bytes. Where a FIFO stands the
  // play runs in a child process, so one that waits on it fails instead of stalling.
  void forEachUnreadable(const std::string& path, const std::string& bytes,
                         const std::function<void()>& prepare,
                         const std::function<std::string()>& attempt,
                         const std::function<std::string()>& onFolder) {
    const bool root = geteuid() == 0;
    const std::function<std::string()> inChild = [&onFolder] {
      const auto child = testutil::runInChild([&] {
        const std::string wrong = onFolder();
        std::fputs(wrong.c_str(), stderr);
        return wrong.empty() ? 0 : 1;
      });
      return child.hung          ? std::string("waited on what stands there")
             : child.status == 0 ? std::string()
                                 : child.err + " (" + std::to_string(child.status) + ")";
    };
    struct Case {
      const char* what;
      bool runs;
      std::function<void()> make;
      std::function<std::string()> attempt;
      unsigned mode;
    } cases[] = {
        {"mode 000", !root,
         [&] {
           testutil::writeFile(path, bytes);
           ASSERT_EQ(chmod(path.c_str(), 0), 0);
         },
         attempt, 0},
        {"another user's file", root,
         [&] {
           testutil::writeFile(path, bytes);
           ASSERT_EQ(chmod(path.c_str(), 0600), 0);
           for (const std::string& dir : {home.path(), myDocsFolder, myDocsFolder + "/profiles"})
             ASSERT_EQ(chmod(dir.c_str(), 0777), 0);
         },
         [&] {
           const auto child = testutil::runInChild([&] {
             if (setgid(65534) != 0 || setuid(65534) != 0) return 2;
             const std::string wrong = attempt();
             std::fputs(wrong.c_str(), stderr);
             return wrong.empty() ? 0 : 1;
           });
           return child.status == 0 ? std::string()
                                    : child.err + " (" + std::to_string(child.status) + ")";
         },
         0600},
        {"a folder at its name", true, [&] { testutil::writeFile(path + "/inside", bytes); },
         onFolder, 0755},
        {"a FIFO at its name", true, [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, inChild,
         0600},
        {"a link to a device", true, [&] { ASSERT_EQ(symlink("/dev/zero", path.c_str()), 0); },
         inChild, 0777},
        {"a link to nothing", true,
         [&] { ASSERT_EQ(symlink(home.file("gone").c_str(), path.c_str()), 0); }, inChild, 0777},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      if (!c.runs) continue;
      std::filesystem::remove_all(myDocsFolder + "/profiles");
      ASSERT_TRUE(plat::createDirs(myDocsFolder + "/profiles"));
      TProfileManager::listaProfili.clear();
      manager->messages.clear();
      manager->actProfile.reset();
      prepare();
      c.make();
      struct stat before;
      ASSERT_EQ(lstat(path.c_str(), &before), 0);
      EXPECT_EQ(c.attempt(), "");
      struct stat after;
      ASSERT_EQ(lstat(path.c_str(), &after), 0);
      EXPECT_EQ(after.st_ino, before.st_ino);
      EXPECT_EQ(after.st_mode, before.st_mode);
      EXPECT_EQ(after.st_uid, before.st_uid);
      if (S_ISDIR(after.st_mode)) {
        EXPECT_EQ(testutil::readFile(path + "/inside"), bytes);
      } else if (!S_ISREG(after.st_mode)) {
        EXPECT_EQ(after.st_mode & 07777, c.mode);
      } else {
        EXPECT_EQ(after.st_mode & 07777, c.mode);
        ASSERT_EQ(chmod(path.c_str(), 0600), 0);
        EXPECT_EQ(testutil::readFile(path), bytes);
      }
    }
  }

  profiletest::GameTexts texts;
};

TEST_F(UnreadableSaveTest, ASaveTheGameCannotReadIsToldAndNeverWrittenOver) {
  // The start-up resume passes over a folder without a word: it is no save.
  forEachUnreadable(
      saveFile("Ann.prof"), kFarm, [] {}, [this] { return tryToReplace(true); },
      [this] { return tryToReplace(false); });
}

// The same for the profile index: what stands at its name and cannot be read is never
// written over nor copied. The player is told, naming it; the chooser lists the saves
// beside it, and new profiles, choices and names go on being saved in their own files.
TEST_F(UnreadableSaveTest, AnIndexTheGameCannotReadIsToldAndNeverWrittenOver) {
  const std::string index = TProfileManager::indexPath();
  const std::string kIndex =
      "profile{\n\tilosc=1\n\twybrany=1\n\tprofil1=\"Ann.prof\",\"Ann-Marie's farm!\"\n}\n";
  // What went wrong when the game starts, adds, chooses and renames; "" when nothing did.
  const auto play = [&] {
    std::string wrong;
    manager->wczytajProfile();
    std::vector<std::string> listed;
    for (const auto& p : TProfileManager::listaProfili)
      listed.push_back(p->name + "=" + p->fileName);
    if (listed != std::vector<std::string>{"Ann=Ann.prof"}) wrong += "listed wrongly; ";
    if (manager->actProfile) wrong += "a profile resumed; ";
    if (manager->saveProfiles() != -1) wrong += "index written; ";
    manager->names = {"Bob"};
    // Escape closes the chooser once the message is answered.
    modal::frameHook = [] {
      plat::test::keyEvent(27, true);
      plat::test::keyEvent(27, false);
    };
    if (manager->check() != TProfileManager::kChooserRan) wrong += "no chooser; ";
    modal::frameHook = nullptr;
    const std::string told = "The list of profiles " + messagePath(index) +
                             " cannot be read and is left as it is. Your saved games are listed, "
                             "but changes to the list are not kept.";
    if (manager->messages != std::vector<std::string>{told}) wrong += "not told at start-up; ";
    manager->messages.clear();
    if (manager->dodajProfil("Bob") != 2) wrong += "not added; ";
    if (plat::fileType(saveFile("Bob.prof")) != plat::kFile) wrong += "no first save; ";
    manager->wybrany = 2;
    manager->wybierz();
    if (!manager->actProfile || manager->actProfile->name != "Bob") wrong += "not chosen; ";
    if (!manager->messages.empty()) wrong += "told again; ";
    if (!saveio::keptCopies(index).empty()) wrong += "a copy kept; ";
    return wrong;
  };
  forEachUnreadable(
      index, kIndex,
      [this] { testutil::writeFile(saveFile("Ann.prof"), "Profile{\n\trodzaj=\"niePelny\"\n}\n"); },
      play, play);
}

// A save the game can read is still written over as always, with its rights; the new file
// is readable to its owner (to root even mode 000 is readable).
TEST_F(UnreadableSaveTest, AReadableSaveIsReplacedAndStaysReadable) {
  for (const unsigned mode : {0400u, 0644u, 0u}) {
    SCOPED_TRACE(mode);
    if (mode == 0 && geteuid() != 0) continue;
    testutil::writeFile(saveFile("Ann.prof"), kFarm);
    ASSERT_EQ(chmod(saveFile("Ann.prof").c_str(), mode), 0);
    TProfile p;
    p.fileName = "Ann.prof";
    ASSERT_EQ(p.SaveProfile("niePelny", ""), 0);
    EXPECT_EQ(testutil::readFile(saveFile("Ann.prof")), "Profile{\n\trodzaj=\"niePelny\"\n}\n");
    struct stat st;
    ASSERT_EQ(stat(saveFile("Ann.prof").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode | 0400);
  }
}

}  // namespace

}  // namespace unreadable_save_test
