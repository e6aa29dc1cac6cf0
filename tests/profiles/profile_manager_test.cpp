#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "foundation/windows/modal_loop.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/textfile.h"
#include "profile_fixture.h"
#include "profiles/save_io.h"
#include "support/save_fault.h"
#include "support/temp_dir.h"
#include "town/znajomosc.h"

namespace {

using profiletest::ProfileTest;

class ProfileIndexTest : public ProfileTest {
 protected:
  std::string index() const { return testutil::readFile(TProfileManager::indexPath()); }
  TSCFilePtr indexFile() const {
    auto f = CreateTSCFile();
    f->loadFromText(index());
    return f;
  }
  void writeIndex(const std::string& body) {
    testutil::writeFile(TProfileManager::indexPath(), "profile{\n" + body + "}\n");
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& p : TProfileManager::listaProfili) out.push_back(p->name + "=" + p->fileName);
    return out;
  }
  void add(std::initializer_list<const char*> list) {
    for (const char* n : list) manager->dodajProfil(n);
  }
};

TEST_F(ProfileIndexTest, AFirstRunWritesAnEmptyIndex) {
  manager->wczytajProfile();
  EXPECT_EQ(index(), "profile{\n\tilosc=0.00000000\n\twybrany=0.00000000\n}\n");
  EXPECT_TRUE(TProfileManager::listaProfili.empty());
  EXPECT_EQ(manager->actProfile, nullptr);
  EXPECT_EQ(manager->wybrany, 0);
}

TEST_F(ProfileIndexTest, AddingWritesTheFirstSaveAndTheIndexButChoosesNothing) {
  add({"Ann", "Bob", "Cid"});
  manager->wybrany = 2;
  manager->saveProfiles();
  EXPECT_EQ(manager->dodajProfil("Dee"), 4);
  EXPECT_EQ(names().back(), "Dee=Dee.prof");
  EXPECT_EQ(testutil::readFile(saveFile("Dee.prof")), "Profile{\n\trodzaj=\"niePelny\"\n}\n");
  auto f = indexFile();
  EXPECT_EQ(f->GetNumberKey("profile", "ilosc", 0), 4);
  EXPECT_EQ(f->GetNumberKey("profile", "wybrany", 0), 2);
  EXPECT_EQ(f->GetStringKey("profile", "profil4", 0), "Dee.prof");
  EXPECT_EQ(f->GetStringKey("profile", "profil4", 1), "Dee");
  EXPECT_TRUE(manager->messages.empty());
}

TEST_F(ProfileIndexTest, TheIndexReadsBackItsListAndChoice) {
  for (int i = 1; i <= 10; ++i) manager->dodajProfil("P" + std::to_string(i));
  manager->wybrany = 10;
  manager->saveProfiles();
  EXPECT_EQ(indexFile()->GetStringKey("profile", "profil10", 1), "P10");
  TProfileManager::listaProfili.clear();
  manager->wczytajProfile();
  EXPECT_EQ(TProfileManager::listaProfili.size(), 10u);
  EXPECT_EQ(manager->wybrany, 10);
  ASSERT_NE(manager->actProfile, nullptr);
  // A copy of the entry until a profile is chosen in the chooser.
  EXPECT_EQ(manager->actProfile->fileName, "P10.prof");
  EXPECT_NE(manager->actProfile, TProfileManager::listaProfili.back());
}

TEST_F(ProfileIndexTest, DeletingTheThirdOfFiveRenumbersAndChoosesTheFirst) {
  add({"A", "B", "C", "D", "E"});
  manager->wybrany = 3;
  manager->usunProfil();
  EXPECT_EQ(names(), (std::vector<std::string>{"A=A.prof", "B=B.prof", "D=D.prof", "E=E.prof"}));
  EXPECT_EQ(manager->wybrany, 1);
  EXPECT_EQ(plat::fileType(saveFile("C.prof")), plat::kNoFile);
  EXPECT_EQ(plat::fileType(saveFile("D.prof")), plat::kFile);
  auto f = indexFile();
  EXPECT_EQ(f->GetNumberKey("profile", "ilosc", 0), 4);
  EXPECT_EQ(f->GetNumberKey("profile", "wybrany", 0), 1);
  EXPECT_EQ(f->GetStringKey("profile", "profil3", 1), "D");
  EXPECT_EQ(f->GetStringKey("profile", "profil4", 1), "E");
  EXPECT_EQ(f->ResolveKey("profile", "profil5"), nullptr);
}

TEST_F(ProfileIndexTest, ADeclinedDeleteChangesNothing) {
  add({"A", "B"});
  manager->wybrany = 2;
  manager->answer = 0;
  const std::string before = index();
  manager->usunProfil();
  EXPECT_EQ(manager->questions, 1);
  EXPECT_EQ(TProfileManager::listaProfili.size(), 2u);
  EXPECT_EQ(manager->wybrany, 2);
  EXPECT_EQ(index(), before);
}

TEST_F(ProfileIndexTest, DeletingTheCurrentProfileLeavesNoCurrentProfile) {
  add({"Ann", "Bob"});
  manager->wybrany = 1;
  manager->actProfile = TProfileManager::listaProfili.front();
  manager->usunProfil();
  EXPECT_EQ(manager->actProfile, nullptr);
  // The copy made at start-up names the same file.
  manager->wybrany = 1;
  manager->actProfile = profile("Bob", "Bob.prof");
  manager->usunProfil();
  EXPECT_EQ(manager->actProfile, nullptr);
  EXPECT_EQ(manager->wybrany, 0);
}

TEST_F(ProfileIndexTest, DeletingRemovesOnlyAFileNoOtherEntryUses) {
  testutil::writeFile(saveFile("Ann.prof"), "Profile{\n\trodzaj=\"niePelny\"\n}\n");
  writeIndex(
      "\tilosc=2\n\twybrany=0\n\tprofil1=\"Ann.prof\",\"Ann\"\n\tprofil2=\"ann.PROF\",\"Twin\"\n");
  manager->wczytajProfile();
  manager->wybrany = 2;
  manager->usunProfil();
  EXPECT_EQ(plat::fileType(saveFile("Ann.prof")), plat::kFile);
  EXPECT_EQ(names(), std::vector<std::string>{"Ann=Ann.prof"});
}

// A save's file, or a link in its place, goes with its profile; what is no save (a FIFO, a
// folder) stays where it stands.
TEST_F(ProfileIndexTest, DeletingLeavesWhatIsNoSaveAtItsName) {
  testutil::writeFile(saveFile("Ann.prof"), "Profile{\n\trodzaj=\"niePelny\"\n}\n");
  testutil::writeFile(home.file("elsewhere.prof"), "kept");
  ASSERT_EQ(symlink(home.file("elsewhere.prof").c_str(), saveFile("Bob.prof").c_str()), 0);
  ASSERT_EQ(mkfifo(saveFile("Cid.prof").c_str(), 0600), 0);
  ASSERT_TRUE(plat::createDirs(saveFile("Dee.prof")));
  writeIndex(
      "\tilosc=4\n\twybrany=0\n\tprofil1=\"Ann.prof\",\"Ann\"\n\tprofil2=\"Bob.prof\",\"Bob\"\n"
      "\tprofil3=\"Cid.prof\",\"Cid\"\n\tprofil4=\"Dee.prof\",\"Dee\"\n");
  manager->wczytajProfile();
  for (int i = 0; i < 4; ++i) {
    manager->wybrany = 1;
    manager->usunProfil();
  }
  EXPECT_TRUE(names().empty());
  EXPECT_EQ(plat::entryType(saveFile("Ann.prof")), plat::kNoFile);
  EXPECT_EQ(plat::entryType(saveFile("Bob.prof")), plat::kNoFile);
  EXPECT_EQ(testutil::readFile(home.file("elsewhere.prof")), "kept");
  EXPECT_EQ(plat::entryType(saveFile("Cid.prof")), plat::kOtherFile);
  EXPECT_EQ(plat::entryType(saveFile("Dee.prof")), plat::kFolder);
}

TEST_F(ProfileIndexTest, NamesBecomeSafeUniqueFileNames) {
  struct Case {
    const char* name;
    const char* file;
  } cases[] = {
      {"Ann", "Ann.prof"},
      {"Ann", "Ann-2.prof"},
      {"ann", "ann-3.prof"},
      {"a/b", "a_b.prof"},
      {"..", "__.prof"},
      {"Ala\"B\\", "Ala_B_.prof"},
      {"\xC5\x81"
       "ania",
       "\xC5\x81"
       "ania.prof"},
      {"", "profile.prof"},
      {"  ", "profile-2.prof"},
      {"Mr. Pony-1_x", "Mr_ Pony-1_x.prof"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    manager->dodajProfil(c.name);
    EXPECT_EQ(TProfileManager::listaProfili.back()->fileName, c.file);
    EXPECT_EQ(TProfileManager::listaProfili.back()->name, c.name);
    EXPECT_EQ(plat::fileType(saveFile(c.file)), plat::kFile);
  }
  // A long name gives a save name that a file system takes, with room for a copy's ending.
  manager->dodajProfil(std::string(300, 'W'));
  EXPECT_EQ(TProfileManager::listaProfili.back()->fileName, std::string(100, 'W') + ".prof");
  EXPECT_EQ(plat::fileType(saveFile(std::string(100, 'W') + ".prof")), plat::kFile);
  // Display names with quotes and backslashes come back from the index as typed.
  TProfileManager::listaProfili.clear();
  manager->wczytajProfile();
  EXPECT_EQ(names()[5], "Ala\"B\\=Ala_B_.prof");
  EXPECT_EQ(names()[6], "\xC5\x81" "ania=\xC5\x81" "ania.prof");
}

TEST_F(ProfileIndexTest, AnIndexPathOutsideTheProfilesFolderIsMadeSafe) {
  writeIndex(
      "\tilosc=3\n\twybrany=0\n\tprofil1=\"../../x.prof\",\"Eve\"\n\tprofil2=\"a/b.prof\",\"Al\"\n"
      "\tprofil3=\"..\\\\c\",\"Cy\"\n");
  manager->wczytajProfile();
  EXPECT_EQ(names(), (std::vector<std::string>{"Eve=Eve.prof", "Al=Al.prof", "Cy=Cy.prof"}));
  EXPECT_TRUE(printedStart(TProfileManager::indexPath() + ": profile::profil1 names a file"));
}

TEST_F(ProfileIndexTest, DamagedIndexes) {
  struct Case {
    const char* what;
    const char* body;
    std::vector<std::string> names;
    int wybrany;
  } cases[] = {
      {"count beyond the keys", "\tilosc=4\n\twybrany=1\n\tprofil1=\"A.prof\",\"A\"\n",
       {"A=A.prof"}, 1},
      {"keys beyond the count", "\tilosc=1\n\twybrany=2\n\tprofil1=\"A.prof\",\"A\"\n"
       "\tprofil2=\"B.prof\",\"B\"\n",
       {"A=A.prof", "B=B.prof"}, 2},
      {"a gap and an empty entry", "\tilosc=2.9\n\twybrany=0\n\tprofil1=\"A.prof\",\"A\"\n"
       "\tprofil3=\"\",\"\"\n\tprofil4=\"D.prof\",\"D\"\n",
       {"A=A.prof", "D=D.prof"}, 0},
      {"a choice that is no whole number", "\tilosc=1\n\twybrany=1.5\n\tprofil1=\"A.prof\",\"A\"\n",
       {"A=A.prof"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TProfileManager::listaProfili.clear();
    manager->actProfile.reset();
    writeIndex(c.body);
    manager->wczytajProfile();
    EXPECT_EQ(names(), c.names);
    EXPECT_EQ(manager->wybrany, c.wybrany);
    EXPECT_EQ(manager->actProfile != nullptr, c.wybrany != 0);
  }
}

// A link to a file that the game can read is an index like any other: read as it stands,
// with nothing kept aside and nothing told.
TEST_F(ProfileIndexTest, AnIndexLinkedToAFileIsReadAsItStands) {
  testutil::writeFile(saveFile("Ann.prof"), "Profile{\n\trodzaj=\"niePelny\"\n}\n");
  const std::string elsewhere = home.file("my-profiles.tsc");
  const std::string body =
      "profile{\n\tilosc=1\n\twybrany=1\n\tprofil1=\"Ann.prof\",\"Annie\"\n}\n";
  testutil::writeFile(elsewhere, body);
  ASSERT_EQ(symlink(elsewhere.c_str(), TProfileManager::indexPath().c_str()), 0);
  manager->wczytajProfile();
  EXPECT_EQ(names(), std::vector<std::string>{"Annie=Ann.prof"});
  EXPECT_EQ(manager->wybrany, 1);
  EXPECT_EQ(plat::entryType(TProfileManager::indexPath()), plat::kLink);
  EXPECT_EQ(testutil::readFile(elsewhere), body);
  EXPECT_TRUE(saveio::keptCopies(TProfileManager::indexPath()).empty());
  EXPECT_TRUE(manager->messages.empty());
}

TEST_F(ProfileIndexTest, AnUnreadableIndexIsKeptAsideAndTheListMadeFromTheSaves) {
  testutil::writeFile(saveFile("Ann.prof"), "Profile{\n\trodzaj=\"niePelny\"\n}\n");
  testutil::writeFile(saveFile("Bob.prof"), "Profile{\n\trodzaj=\"pelny\"\n}\n");
  testutil::writeFile(saveFile("notes.txt"), "x");
  const std::string junk = "\x01\x02{{{\"\xff";
  testutil::writeFile(TProfileManager::indexPath(), junk);
  manager->wczytajProfile();
  EXPECT_EQ(names(), (std::vector<std::string>{"Ann=Ann.prof", "Bob=Bob.prof"}));
  EXPECT_EQ(testutil::readFile(TProfileManager::indexPath() + ".bad"), junk);
  EXPECT_EQ(indexFile()->GetNumberKey("profile", "ilosc", 0), 2);
}

// An index that skips an entry, or leaves a save in the folder unnamed, never loses that
// save: the index is kept as a copy, each unnamed save gets an entry after the others, and
// what stands good keeps its name, order and choice. A far-off number prints a line or
// two, not one for each number before it.
TEST_F(ProfileIndexTest, EverySaveOnDiskStaysInTheChooserOfAPartlyDamagedIndex) {
  const std::string path = TProfileManager::indexPath();
  struct Case {
    const char* what;
    std::string body;
    std::vector<std::string> saves;
    std::vector<std::string> names;
    int wybrany;
    bool copied;
  } cases[] = {
      {"a whole index",
       "\tilosc=2\n\twybrany=2\n\tprofil1=\"Ann.prof\",\"Ann-Marie's farm!\"\n"
       "\tprofil2=\"Bob.prof\",\"Bob\"\n",
       {"Ann.prof", "Bob.prof"},
       {"Ann-Marie's farm!=Ann.prof", "Bob=Bob.prof"},
       2,
       false},
      {"an entry without a file name",
       "\tilosc=2\n\twybrany=1\n\tprofil1=\"Ann.prof\",\"Ann\"\n\tprofil2=\"\",\"Bob\"\n",
       {"Ann.prof", "Bob.prof"},
       {"Ann=Ann.prof", "Bob=Bob.prof"},
       1,
       true},
      {"a save no entry names",
       "\tilosc=1\n\twybrany=1\n\tprofil1=\"Ann.prof\",\"Ann-Marie's farm!\"\n",
       {"Ann.prof", "Bob.prof"},
       {"Ann-Marie's farm!=Ann.prof", "Bob=Bob.prof"},
       1,
       true},
      {"an entry numbered far above the count",
       "\tilosc=1\n\twybrany=1\n\tprofil1=\"Ann.prof\",\"Ann\"\n"
       "\tprofil99999=\"Bob.prof\",\"Bobby\"\n",
       {"Ann.prof", "Bob.prof"},
       {"Ann=Ann.prof", "Bobby=Bob.prof"},
       1,
       true},
      {"a number beyond any list",
       "\tilosc=1\n\twybrany=0\n\tprofil123456789012345678901234567890=\"Bob.prof\",\"Bob\"\n",
       {"Bob.prof"},
       {"Bob=Bob.prof"},
       0,
       true},
      {"a gap before the chosen entry",
       "\tilosc=3\n\twybrany=3\n\tprofil1=\"Ann.prof\",\"Ann\"\n\tprofil3=\"Cid.prof\",\"Cid\"\n",
       {"Ann.prof", "Bob.prof", "Cid.prof"},
       {"Ann=Ann.prof", "Cid=Cid.prof", "Bob=Bob.prof"},
       2,
       true},
      {"a count far beyond the entries",
       "\tilosc=999999999\n\twybrany=1\n\tprofil1=\"Ann.prof\",\"Ann\"\n",
       {"Ann.prof"},
       {"Ann=Ann.prof"},
       1,
       true},
      // The entry cannot keep a name that is no save's; the save of that name is not lost.
      {"an entry naming a file elsewhere",
       "\tilosc=2\n\twybrany=0\n\tprofil1=\"Ann.prof\",\"Ann\"\n\tprofil2=\"../"
       "Bob.prof\",\"Bob\"\n",
       {"Ann.prof", "Bob.prof"},
       {"Ann=Ann.prof", "Bob=Bob-2.prof", "Bob=Bob.prof"},
       0,
       true},
      // The new name is one no entry of the index uses, also one further down.
      {"an entry naming a file elsewhere before one naming its new name",
       "\tilosc=3\n\twybrany=0\n\tprofil1=\"Ann.prof\",\"Ann\"\n\tprofil2=\"../Bob.prof\",\"Bob\"\n"
       "\tprofil3=\"Bob.prof\",\"Bobby\"\n",
       {"Ann.prof"},
       {"Ann=Ann.prof", "Bob=Bob-2.prof", "Bobby=Bob.prof"},
       0,
       true},
      // A row without a name could be neither seen nor clicked: it shows its save's name.
      {"entries without a name",
       "\tilosc=3\n\twybrany=2\n\tprofil1=\"Ann.prof\",\"\"\n\tprofil2=\"Bob.prof\"\n"
       "\tprofil3=\"Cid.prof\",\"Cid\"\n",
       {"Ann.prof", "Bob.prof", "Cid.prof"},
       {"Ann=Ann.prof", "Bob=Bob.prof", "Cid=Cid.prof"},
       2,
       true},
      {"names that show nothing",
       "\tilosc=2\n\twybrany=1\n\tprofil1=\"Ann.prof\",\"  \t \"\n"
       "\tprofil2=\"Bob.prof\",\"\xA0\xAD\"\n",
       {"Ann.prof", "Bob.prof"},
       {"Ann=Ann.prof", "Bob=Bob.prof"},
       1,
       true},
      // No file system holds such a name: the profile could never be saved.
      {"a file name longer than any file system allows",
       "\tilosc=2\n\twybrany=1\n\tprofil1=\"" + std::string(300, 'a') +
           ".prof\",\"Long\"\n\tprofil2=\"Bob.prof\",\"Bob\"\n",
       {"Bob.prof"},
       {"Long=Long.prof", "Bob=Bob.prof"},
       1,
       true},
      // A file system that ignores case may have written the ending in capitals.
      {"a damaged index beside a save ending in capitals",
       "\tilosc=2\n\twybrany=2\n\tprofil1=\"Ann.prof\",\"Ann\"\n\tprofil2=\"Bo.PROF\",\"Bo's "
       "farm\"\n"
       "@@@\n",
       {"Ann.prof", "Bo.PROF"},
       {"Ann=Ann.prof", "Bo's farm=Bo.PROF"},
       2,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    startAfresh();
    for (const auto& f : c.saves)
      testutil::writeFile(saveFile(f), "Profile{\n\trodzaj=\"niePelny\"\n}\n");
    writeIndex(c.body);
    const std::string before = index();
    manager->wczytajProfile();
    EXPECT_EQ(names(), c.names);
    EXPECT_EQ(manager->wybrany, c.wybrany);
    EXPECT_EQ(manager->actProfile != nullptr, c.wybrany != 0);
    EXPECT_LT(printed.size(), 10u);
    if (!c.copied) {
      EXPECT_TRUE(saveio::keptCopies(path).empty());
      EXPECT_EQ(index(), before);
      continue;
    }
    EXPECT_EQ(saveio::keptCopies(path), std::vector<std::string>{"profile.tsc.bad"});
    EXPECT_EQ(testutil::readFile(path + ".bad"), before);
    // The index written holds the whole list, and the next start reads it as it stands.
    TProfileManager::listaProfili.clear();
    printed.clear();
    manager->wczytajProfile();
    EXPECT_EQ(names(), c.names);
    EXPECT_EQ(manager->wybrany, c.wybrany);
    EXPECT_EQ(printed, std::vector<std::string>{path});
    EXPECT_EQ(saveio::keptCopies(path).size(), 1u);
  }
}

// An index of 25 gaps prints the lines of the first 20 and, as its read ends, one line
// counting the rest, before the list is rebuilt. A kept copy read again for the names of the
// saves prints nothing of its own, not even that count.
TEST_F(ProfileIndexTest, AnIndexReadCountsItsLinesPastTwentyAtItsEnd) {
  const std::string path = TProfileManager::indexPath();
  std::string body = "\tilosc=51\n\twybrany=1\n";
  for (int n = 1; n <= 51; n += 2)
    body += "\tprofil" + std::to_string(n) + "=\"P" + std::to_string(n) + ".prof\",\"P\"\n";
  writeIndex(body);
  std::vector<std::string> want{path};
  for (int n = 2; n <= 40; n += 2)
    want.push_back(path + ": profile::profil" + std::to_string(n) + " is missing; skipped");
  want.push_back(path + ": 5 more lines about its entries not shown");
  want.push_back(path +
                 ": holds 25 faults; kept as profile.tsc.bad, each save it does not name is "
                 "listed after its entries");
  manager->wczytajProfile();
  EXPECT_EQ(printed, want);
  ASSERT_EQ(saveio::keptCopies(path), std::vector<std::string>{"profile.tsc.bad"});

  // A save the rebuilt index does not name: its name is looked for in the kept copy.
  testutil::writeFile(saveFile("Zed.prof"), "Profile{\n\trodzaj=\"niePelny\"\n}\n");
  TProfileManager::listaProfili.clear();
  printed.clear();
  manager->wczytajProfile();
  EXPECT_EQ(names().size(), 27u);
  EXPECT_TRUE(printedLine(path + ".bad")) << "the copy was read";
  for (const auto& l : printed) EXPECT_FALSE(l.ends_with(" about its entries not shown")) << l;
}

// An index read with errors keeps what it still holds: each save's name (a renamed "a" stays
// "Alpha") and the chosen profile. A second damaged index is kept beside the first copy,
// whose names then serve the saves that the new one no longer names.
TEST_F(ProfileIndexTest, ARebuiltIndexKeepsTheNamesAndTheChoiceItStillHolds) {
  for (const char* f : {"a.prof", "b.prof", "c.prof"})
    testutil::writeFile(saveFile(f), "Profile{\n\trodzaj=\"niePelny\"\n}\n");
  const std::string damaged =
      "profile{\n\tilosc=4\n\twybrany=2\n\tprofil1=\"a.prof\",\"Alpha\"\n"
      "\tprofil2=\"b.prof\",\"Beta\"\n\tprofil3=\"gone.prof\",\"Gone\"\n\t@@@\n}\n";
  testutil::writeFile(TProfileManager::indexPath(), damaged);
  manager->wczytajProfile();
  EXPECT_EQ(names(), (std::vector<std::string>{"Alpha=a.prof", "Beta=b.prof", "c=c.prof"}));
  EXPECT_EQ(manager->wybrany, 2);
  ASSERT_TRUE(manager->actProfile);
  EXPECT_EQ(manager->actProfile->name, "Beta");
  EXPECT_EQ(testutil::readFile(TProfileManager::indexPath() + ".bad"), damaged);
  // The index written again holds the names.
  EXPECT_EQ(indexFile()->GetStringKey("profile", "profil1", 1), "Alpha");
  EXPECT_EQ(indexFile()->GetNumberKey("profile", "wybrany", 0), 2);

  const std::string junk = "\x01\x02{{{\"\xff";
  testutil::writeFile(TProfileManager::indexPath(), junk);
  TProfileManager::listaProfili.clear();
  manager->wczytajProfile();
  EXPECT_EQ(names(), (std::vector<std::string>{"Alpha=a.prof", "Beta=b.prof", "c=c.prof"}));
  EXPECT_EQ(manager->wybrany, 0);
  EXPECT_EQ(testutil::readFile(TProfileManager::indexPath() + ".bad"), damaged);
  EXPECT_EQ(testutil::readFile(TProfileManager::indexPath() + ".bad.1"), junk);
}

// An index that names no profile while saves stand beside it would hide them all: it is
// kept as a copy and the list made from the saves. Without saves such an index stands.
TEST_F(ProfileIndexTest, AnIndexNamingNoProfileBesideSavesIsKeptAndRebuilt) {
  const std::string path = TProfileManager::indexPath();
  const std::string rebuilt =
      "profile{\n\tilosc=2.00000000\n\twybrany=0.00000000\n\tprofil1=\"Ann.prof\",\"Ann\"\n"
      "\tprofil2=\"Bob.prof\",\"Bob\"\n}\n";
  const std::string why = ": lists no profile while saved games stand beside it; ";
  struct Case {
    const char* what;
    std::optional<std::string> index;  // none: no index at all
    bool saves;
    std::vector<std::string> names;
    std::string line;  // "" for none
  } cases[] = {
      {"empty", "", true, {"Ann=Ann.prof", "Bob=Bob.prof"}, why},
      {"a byte-order mark alone", "\xEF\xBB\xBF", true, {"Ann=Ann.prof", "Bob=Bob.prof"}, why},
      {"a misspelt group", "profiles{\n\tilosc=1\n\twybrany=1\n\tprofil1=\"Ann.prof\",\"Annie\"\n}\n",
       true, {"Ann=Ann.prof", "Bob=Bob.prof"}, why},
      {"no entries", "profile{\n\tilosc=0\n\twybrany=0\n}\n", true,
       {"Ann=Ann.prof", "Bob=Bob.prof"}, why},
      {"an entry without a file", "profile{\n\tilosc=1\n\twybrany=1\n\tprofil1=\"\",\"Ann\"\n}\n",
       true, {"Ann=Ann.prof", "Bob=Bob.prof"}, why},
      {"missing", std::nullopt, true, {"Ann=Ann.prof", "Bob=Bob.prof"}, ": is missing; "},
      {"empty, no saves", "", false, {}, ""},
      {"a misspelt group, no saves", "profiles{\n\tilosc=0\n}\n", false, {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    startAfresh();
    // Neither a copy kept nor a note is a save.
    testutil::writeFile(saveFile("Cid.prof.bad"), "kept");
    testutil::writeFile(saveFile("notes.txt"), "x");
    if (c.saves)
      for (const char* f : {"Ann.prof", "Bob.prof"})
        testutil::writeFile(saveFile(f), "Profile{\n\trodzaj=\"niePelny\"\n}\n");
    if (c.index) testutil::writeFile(path, *c.index);
    manager->wczytajProfile();
    EXPECT_EQ(names(), c.names);
    EXPECT_EQ(manager->actProfile, nullptr);
    const bool copied = !c.line.empty() && c.index.has_value();
    if (copied) {
      EXPECT_EQ(testutil::readFile(path + ".bad"), *c.index);
      EXPECT_TRUE(printedLine(path + c.line + "kept as profile.tsc.bad, the list is made from the saves"));
    } else {
      EXPECT_EQ(plat::entryType(path + ".bad"), plat::kNoFile);
    }
    if (c.line.empty()) {
      EXPECT_EQ(index(), *c.index);
      EXPECT_FALSE(printedStart(path + ":"));
      continue;
    }
    if (!copied) {
      EXPECT_TRUE(printedLine(path + c.line + "no copy kept, the list is made from the saves"));
    }
    EXPECT_EQ(index(), rebuilt);
    // The next start reads the rebuilt index as it stands: nothing more is kept.
    TProfileManager::listaProfili.clear();
    manager->wczytajProfile();
    EXPECT_EQ(names(), c.names);
    EXPECT_EQ(saveio::keptCopies(path).size(), copied ? 1u : 0u);
  }
}

// Only names of the form saves have are taken from the index. Any other gets a save name of
// its own, with a line, so saving the profile never writes over the index, a kept copy, a
// temporary or a file elsewhere.
TEST_F(ProfileIndexTest, AnIndexEntryThatNamesNoSaveGetsASaveNameOfItsOwn) {
  struct Case {
    const char* file;
    const char* name;
    const char* given;  // the entry's save name once read
  } cases[] = {
      {"Ann.prof", "Ann", "Ann.prof"},
      {"profile.tsc", "Idx", "Idx.prof"},
      {"Ann.prof.bad", "Copy", "Copy.prof"},
      // Two refused entries with one name do not share a save.
      {"Ann.prof.bad.3", "Copy", "Copy-2.prof"},
      {"Ann.prof.tmp-a1B2c3", "Tmp", "Tmp.prof"},
      {"Ann.prof.tmp", "Old", "Old.prof"},
      {"../x.prof", "Up", "Up.prof"},
      {"a\\\\b.prof", "Back", "Back.prof"},
      {".prof", "Dot", "Dot.prof"},
      {".hidden.prof", "Hid", "Hid.prof"},
      {"Ann", "Bare", "Bare.prof"},
      {"Ann\tB.prof", "Tab", "Tab.prof"},
      // Names that earlier builds gave from the display name as typed stay.
      {"Mr. Ed.prof", "Mr. Ed", "Mr. Ed.prof"},
      {"Zo\xC3\xAB's farm.prof", "Zo\xC3\xAB's farm", "Zo\xC3\xAB's farm.prof"},
      {"Bo.PROF", "Bo", "Bo.PROF"},
  };
  const std::string profile = "Profile{\n\trodzaj=\"pelny\"\n\tKonto=125000\n}\n";
  testutil::writeFile(saveFile("Ann.prof"), profile);
  testutil::writeFile(saveFile("Ann.prof.bad"), "kept");
  testutil::writeFile(saveFile("Ann.prof.bad.3"), "kept 3");
  std::string body = "\tilosc=" + std::to_string(std::size(cases)) + "\n\twybrany=0\n";
  int i = 0;
  for (const auto& c : cases)
    body += "\tprofil" + std::to_string(++i) + "=\"" + c.file + "\",\"" + c.name + "\"\n";
  // Written as the game writes text: Latin-1 while every character fits.
  testutil::writeFile(TProfileManager::indexPath(), plat::encodeText("profile{\n" + body + "}\n"));
  const std::string original = index();
  manager->wczytajProfile();
  // The names the index gave are kept in a copy; the index now holds the names given.
  EXPECT_EQ(testutil::readFile(TProfileManager::indexPath() + ".bad"), original);
  const std::string written = index();
  EXPECT_EQ(indexFile()->GetStringKey("profile", "profil2", 0), "Idx.prof");
  std::vector<std::string> expected;
  for (const auto& c : cases) expected.push_back(std::string(c.name) + "=" + c.given);
  EXPECT_EQ(names(), expected);
  i = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string line = TProfileManager::indexPath() + ": profile::profil" +
                             std::to_string(++i) + " names a file that is no saved game";
    EXPECT_EQ(printedStart(line), std::string(c.file) != c.given);
  }
  // Saving each profile leaves the index, the copies and the first save as they were.
  for (const auto& p : TProfileManager::listaProfili) {
    if (p->fileName != "Ann.prof") {
      EXPECT_EQ(p->SaveProfile("niePelny", ""), 0) << p->fileName;
    }
  }
  EXPECT_EQ(index(), written);
  EXPECT_EQ(testutil::readFile(saveFile("Ann.prof.bad")), "kept");
  EXPECT_EQ(testutil::readFile(saveFile("Ann.prof.bad.3")), "kept 3");
  EXPECT_EQ(testutil::readFile(saveFile("Ann.prof")), profile);
  EXPECT_EQ(plat::entryType(myDocsFolder + "/x.prof"), plat::kNoFile);
}

TEST_F(ProfileIndexTest, AnIndexThatCannotBeWrittenKeepsTheOldOneAndTellsThePlayer) {
  add({"Ann"});
  const std::string before = index();
  testutil::SaveFault full(TProfileManager::indexPath());
  manager->wybrany = 1;
  EXPECT_EQ(manager->dodajProfil("Bob"), 2);
  EXPECT_EQ(index(), before);
  EXPECT_EQ(manager->messages.size(), 1u);
  // The profile stays in the list.
  EXPECT_EQ(names().back(), "Bob=Bob.prof");
}

TEST_F(ProfileIndexTest, AProfileWhoseFirstSaveFailsIsKept) {
  testutil::SaveFault full(saveFile("Ann.prof"));
  EXPECT_EQ(manager->dodajProfil("Ann"), 1);
  EXPECT_EQ(manager->messages.size(), 1u);
  EXPECT_EQ(indexFile()->GetStringKey("profile", "profil1", 1), "Ann");
}

TEST_F(ProfileIndexTest, ChoosingLoadsTheChosenProfileAndWritesTheIndex) {
  add({"Ann", "Bob"});
  manager->wybrany = 2;
  manager->wybierz();
  EXPECT_EQ(manager->actProfile, TProfileManager::listaProfili.back());
  EXPECT_EQ(indexFile()->GetNumberKey("profile", "wybrany", 0), 2);
  EXPECT_FALSE(manager->noticeFrames.empty());

  manager->wybrany = 0;
  manager->wybierz();
  EXPECT_EQ(manager->actProfile, nullptr);
  EXPECT_EQ(indexFile()->GetNumberKey("profile", "wybrany", 0), 0);
}

TEST_F(ProfileIndexTest, ChoosingADamagedSaveTellsThePlayer) {
  add({"Ann"});
  testutil::writeFile(saveFile("Ann.prof"), "\x01\x02{{{");
  manager->wybrany = 1;
  manager->wybierz();
  EXPECT_EQ(manager->actProfile->bladOdczytu, TProfile::kReadErrors);
  EXPECT_EQ(manager->messages.size(), 1u);
}

TEST_F(ProfileIndexTest, StartUpResumesOnlyARegularSaveFile) {
  struct Case {
    const char* what;
    int present;  // 0 none, 1 file, 2 folder
    int result;
  } cases[] = {{"present", 1, 0}, {"missing", 0, 514}, {"a folder", 2, 514}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TProfileManager::listaProfili.clear();
    manager->dodajProfil("Ann");
    manager->dodajProfil("Bob");
    if (c.present != 1) plat::deleteFile(saveFile("Bob.prof"));
    if (c.present == 2) {
      ASSERT_TRUE(plat::createDirs(saveFile("Bob.prof")));
    }
    manager->names = {"Cid"};
    manager->actProfile = profile("Bob", "Bob.prof");
    manager->wybrany = 2;
    saveSteps() = defaultSaveSteps();
    saveSteps().setup3d = nullptr;
    loadScreen = std::make_shared<TLoadScreen>();
    manager->logos = 0;
    // Escape closes the chooser at once.
    modal::frameHook = [] {
      plat::test::keyEvent(27, true);
      plat::test::keyEvent(27, false);
    };
    EXPECT_EQ(manager->check(), c.result);
    modal::frameHook = nullptr;
    EXPECT_EQ(manager->logos, 1);
    if (c.result == 0) {
      // Three segments by the load, one more after it.
      EXPECT_EQ(loadScreen->nr, 4);
      EXPECT_NE(manager->actProfile, nullptr);
      EXPECT_TRUE(manager->noticeFrames.empty());
    } else {
      // The chooser ran (its list was not empty, so no name was asked for).
      EXPECT_TRUE(manager->asked.empty());
      EXPECT_EQ(TProfileManager::listaProfili.size(), 2u);
    }
    if (c.present == 2) plat::deleteFile(saveFile("Bob.prof"));
  }
}

TEST_F(ProfileIndexTest, TheNoticeReachesItsTargetExactlyOnLongFrames) {
  plat::setPrintSink({});
  int now = 1000;
  plat::setClockSource([&now] { return now += 100; });
  deltatime = TDeltaTime::Create(60);
  manager->fade2 = 0;
  manager->dFade2 = 1;
  manager->przedLadowanie(0);
  // delta 3.6 moves 0.18 a frame: six frames, the last at 1.0.
  EXPECT_EQ(manager->noticeFrames.size(), 6u);
  EXPECT_EQ(manager->noticeFrames.back(), 1.0f);
  EXPECT_FLOAT_EQ(delta, 3.6f);
  // Already there: nothing is drawn.
  manager->przedLadowanie(0);
  EXPECT_EQ(manager->noticeFrames.size(), 6u);
  plat::setClockSource({});
  deltatime.reset();
}

TEST_F(ProfileIndexTest, AStoppedClockFadesTheNoticeInTwentyFrames) {
  // The game shows at most 60 frames a second, so a frame moves the notice at least 0.05:
  // a clock that stands (or a frame shorter than a paced one) gives the twenty frames of a
  // paced fade, not hundreds.
  plat::setPrintSink({});
  for (const int ms : {0, 1}) {
    int now = 1000;
    plat::setClockSource([&now, ms] { return now += ms; });
    deltatime = TDeltaTime::Create(60);
    manager->noticeFrames.clear();
    manager->fade2 = 0;
    manager->dFade2 = 1;
    manager->przedLadowanie(0);
    EXPECT_EQ(manager->noticeFrames.size(), 20u) << ms << " ms a frame";
    EXPECT_EQ(manager->noticeFrames.back(), 1.0f);
    EXPECT_NEAR(manager->noticeFrames.front(), 0.05f, 1e-6f);
    // And out again.
    manager->noticeFrames.clear();
    manager->dFade2 = 0;
    manager->przedLadowanie(0);
    EXPECT_EQ(manager->noticeFrames.size(), 20u) << ms << " ms a frame";
    EXPECT_EQ(manager->noticeFrames.back(), 0.0f);
  }
  plat::setClockSource({});
  deltatime.reset();
}

TEST_F(ProfileIndexTest, ThePlayersPoniesAllKnowEachOther) {
  auto a = pony("A", 0), b = pony("B", 0), c = pony("C", 0), s = pony("S", 1);
  auto rec = std::make_shared<TZnajomosc>();
  rec->kucyk = b;
  rec->stan = 8;
  a->listaZnajomych.push_back(rec);
  sprawdzRodzine();
  auto levels = [](const std::shared_ptr<TKucyk>& k) {
    std::vector<std::pair<std::string, int>> out;
    for (const auto& z : k->listaZnajomych) out.emplace_back(z->kucyk->imie, z->stan);
    return out;
  };
  using L = std::vector<std::pair<std::string, int>>;
  EXPECT_EQ(levels(a), (L{{"B", 8}, {"C", 5}}));
  EXPECT_EQ(levels(b), (L{{"A", 5}, {"C", 5}}));
  EXPECT_EQ(levels(c), (L{{"A", 5}, {"B", 5}}));
  EXPECT_TRUE(s->listaZnajomych.empty());
  // Again: nothing more.
  sprawdzRodzine();
  EXPECT_EQ(levels(a).size() + levels(b).size() + levels(c).size(), 6u);
}

}  // namespace
