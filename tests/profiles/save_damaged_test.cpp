// Saves that parse but lack part of a game: what loads, the copy kept of the file before
// any later save replaces it, and the message that tells the player.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>

#include "foundation/text/teksty.h"
#include "ponies/kucyk_manager.h"
#include "profile_fixture.h"
#include "profiles/profile.h"
#include "support/temp_dir.h"
#include "town/znajomosc.h"

namespace save_damaged_test {

namespace {

using profiletest::ProfileTest;

class NoMeshes : public TKucykManager {
 public:
  int init3d(const std::shared_ptr<TKucyk>&, float) override { return 0; }
};

// The text with the first `from` replaced by `to`; the test fails when `from` is absent.
std::string edit(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The game's own blocks, the language's texts and three ponies that know each other.
class DamagedSaveTest : public ProfileTest {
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
    int n = 0;
    for (const char* name : {"Ola", "Ula", "Ela"}) {
      auto k = pony(name, 0);
      k->lokalizacja = "FARMA";
      k->x = 100.0f + 50.0f * n++;
      k->z = 200;
      k->wiek = 30;
      k->numerFarmy = -1;
    }
    for (const auto& a : listaKucykow)
      for (const auto& b : listaKucykow)
        if (a != b) {
          auto z = std::make_shared<TZnajomosc>();
          z->kucyk = b;
          a->listaZnajomych.push_back(z);
        }
    KasaGracza->cash = 1500;
    WorldTime->ustawDate(3, 2, 1, 8, 30);
    whole = save();
  }
  void TearDown() override {
    Teksty = oldTexts;
    kucykManager = oldManager;
    ProfileTest::TearDown();
  }

  std::string save() {
    TProfile p;
    p.name = "Ann";
    p.fileName = "Ann.prof";
    p.miejsceStartu = "FARMA";
    EXPECT_EQ(p.SaveProfile("pelny", ""), 0);
    return testutil::readFile(saveFile("Ann.prof"));
  }
  // Loads these bytes as the profile Ann's save.
  TProfile load(const std::string& bytes) {
    testutil::writeFile(saveFile("Ann.prof"), bytes);
    TProfile p;
    p.name = "Ann";
    p.fileName = "Ann.prof";
    printed.clear();
    p.LoadProfile(0, 0, 0);
    return p;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& k : listaKucykow) out.push_back(k->imie);
    return out;
  }
  // The kept copies of Ann's save, oldest first.
  std::vector<std::string> copies() const {
    std::vector<std::string> out;
    for (const auto& f : plat::listFiles(myDocsFolder + "/profiles"))
      if (f.rfind("Ann.prof.bad", 0) == 0) out.push_back(f);
    std::sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) {
      return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    return out;
  }

  std::string whole;
  std::shared_ptr<TKucykManager> oldManager;
  TSCFilePtr oldTexts;
};

TEST_F(DamagedSaveTest, AWholeSaveLoadsWithNothingKeptOrTold) {
  for (const char* kind : {"pelny", "niePelny", "pusty", ""}) {
    SCOPED_TRACE(kind);
    TProfile w;
    w.fileName = "Ann.prof";
    w.miejsceStartu = "FARMA";
    // The tutorial's save writes the empty kind whatever it is asked for.
    WorldTime->warunek = *kind ? 0 : 4;
    ASSERT_EQ(w.SaveProfile(*kind ? kind : "pelny", ""), 0);
    WorldTime->warunek = 0;
    const TProfile p = load(testutil::readFile(saveFile("Ann.prof")));
    EXPECT_EQ(p.bladOdczytu, TProfile::kReadWhole);
    EXPECT_EQ(p.loadMessage, "");
    EXPECT_TRUE(copies().empty());
    if (std::string(kind) == "pelny") {
      EXPECT_EQ(names(), (std::vector<std::string>{"Ola", "Ula", "Ela"}));
      // And it saves back to the same bytes.
      EXPECT_TRUE(save() == whole);
    }
  }
}

TEST_F(DamagedSaveTest, ALossyLoadKeepsTheFileAndTellsThePlayer) {
  const std::string noPaper = edit(whole, "\tquestyD=\"0 \"\n", "");
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> ponies;
    const char* message;
  } cases[] = {
      {"an empty file", "", {}, "Ann: no game could be read from the saved file"},
      {"a byte-order mark only", "\xEF\xBB\xBF", {}, "Ann: no game could be read from the saved file"},
      {"no kind", edit(whole, "\trodzaj=\"pelny\"\n", ""), {}, "Ann: no game could be read from the saved file"},
      {"a kind the game never writes", edit(whole, "rodzaj=\"pelny\"", "rodzaj=\"Pelny\""), {},
       "Ann: no game could be read from the saved file"},
      {"a game under the kind of a new profile", edit(whole, "rodzaj=\"pelny\"", "rodzaj=\"niePelny\""),
       {}, "Ann: no game could be read from the saved file"},
      {"a key of the header missing", noPaper, {"Ola", "Ula", "Ela"},
       "Ann: part of the saved game could not be read"},
      // A missing pony group is a pony lost; the ponies after it are read.
      {"the first pony group missing", edit(whole, "\t\tKucyk_0{", "\t\tKonik_0{"),
       {"Ula", "Ela"}, "Ann: 2 of 3 ponies could be read"},
      {"a pony group renamed", edit(whole, "\t\tKucyk_1{", "\t\tKucyk_1a{"), {"Ola", "Ela"},
       "Ann: 2 of 3 ponies could be read"},
      // The ponies counted are those the file holds.
      {"a pony count above the groups",
       edit(whole, "LiczbaKucykow=3.00000000", "LiczbaKucykow=10000"), {"Ola", "Ula", "Ela"},
       "Ann: part of the saved game could not be read"},
      {"a farm wider than the grid", edit(whole, "Szerokosc=0.00000000", "Szerokosc=99"),
       {"Ola", "Ula", "Ela"}, "Ann: part of the saved game could not be read"},
      // Without a count no pony is read.
      {"no pony count", edit(whole, "\tLiczbaKucykow=3.00000000\n", ""), {},
       "Ann: 0 of 3 ponies could be read"},
      {"a negative pony count", edit(whole, "LiczbaKucykow=3.00000000", "LiczbaKucykow=-3"), {},
       "Ann: 0 of 3 ponies could be read"},
      {"a pony count of text", edit(whole, "LiczbaKucykow=3.00000000", "LiczbaKucykow=\"abc\""),
       {}, "Ann: 0 of 3 ponies could be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& f : copies()) plat::deleteFile(saveFile(f));
    const TProfile p = load(c.bytes);
    EXPECT_EQ(names(), c.ponies);
    EXPECT_EQ(p.bladOdczytu, TProfile::kLossy);
    EXPECT_EQ(p.loadMessage,
              std::string(c.message) + "; the file is kept as Ann.prof.bad" + keptIn());
    ASSERT_EQ(copies(), std::vector<std::string>{"Ann.prof.bad"});
    EXPECT_EQ(testutil::readFile(saveFile("Ann.prof.bad")), c.bytes);
  }
}

// Values no game could hold are repaired, each with one line naming the file, the group and
// the key; the file is whole otherwise, so nothing is kept aside and nothing told.
TEST_F(DamagedSaveTest, ValuesBeyondTheGameAreClampedWithALine) {
  const auto first = [] { return listaKucykow.front(); };
  struct Case {
    const char* what;
    const char* from;
    const char* to;
    std::function<int()> value;
    int want;
    const char* line;  // after the file's path
  } cases[] = {
      {"a debt beyond an int", "Konto=1500.00000", "Konto=-3000000000",
       [] { return KasaGracza->cash; }, INT_MIN, "Profile::Konto is too small; -2147483648"},
      {"money beyond an int", "Konto=1500.00000", "Konto=\"3e9\"", [] { return KasaGracza->cash; },
       INT_MAX, "Profile::Konto is too large; 2147483647"},
      {"a number with text after it", "Konto=1500.00000", "Konto=\"12abc\"",
       [] { return KasaGracza->cash; }, 12, "Profile::Konto is \"12abc\", not a number; 12"},
      {"text for a number", "Konto=1500.00000", "Konto=\"abc\"", [] { return KasaGracza->cash; }, 0,
       "Profile::Konto is \"abc\", not a number; 0"},
      {"a negative age", "wiek=30.0000000", "wiek=-5000", [&] { return first()->wiek; }, 0,
       "Profile::Kucyki::Kucyk_0::Osobowosc::wiek is -5000, outside 0 to 1000000; 0"},
      {"an illness the game does not know", "zdrowie=0.00000000", "zdrowie=-5000",
       [&] { return first()->zdrowie; }, 0,
       "Profile::Kucyki::Kucyk_0::Inne::zdrowie is -5000, no illness; 0"},
      {"a negative pregnancy", "ciaza=0.00000000", "ciaza=-5000", [&] { return first()->ciaza; }, 0,
       "Profile::Kucyki::Kucyk_0::Inne::ciaza is -5000, outside 0 to 9; 0"},
      {"a pregnancy past its last stage", "ciaza=0.00000000", "ciaza=12",
       [&] { return first()->ciaza; }, 9,
       "Profile::Kucyki::Kucyk_0::Inne::ciaza is 12, outside 0 to 9; 9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TProfile p = load(edit(whole, c.from, c.to));
    EXPECT_EQ(c.value(), c.want);
    EXPECT_TRUE(printedLine(saveFile("Ann.prof") + ": " + c.line));
    EXPECT_EQ(p.bladOdczytu, TProfile::kReadWhole);
    EXPECT_EQ(p.loadMessage, "");
    EXPECT_TRUE(copies().empty());
  }
}

// The player sees the message once the profile is loaded, at start-up and in the chooser.
TEST_F(DamagedSaveTest, TheProfileManagerShowsTheMessage) {
  testutil::writeFile(saveFile("Ann.prof"), "");
  manager->actProfile = profile("Ann", "Ann.prof");
  manager->check();
  EXPECT_EQ(manager->messages,
            std::vector<std::string>{"Ann: no game could be read from the saved file; the file is "
                                     "kept as Ann.prof.bad" +
                                     keptIn()});
  TProfileManager::listaProfili.push_back(profile("Bo", "Bo.prof"));
  testutil::writeFile(saveFile("Bo.prof"), whole);
  manager->messages.clear();
  manager->wybrany = 1;
  manager->wybierz();
  EXPECT_TRUE(manager->messages.empty());
}

// The starter scenario's game, saved and loaded: nothing is lost and nothing kept aside.
// Run in a child process: the catalogues and places it loads stay out of the other tests.
TEST_F(DamagedSaveTest, TheStarterGameLoadsWhole) {
  const auto run = [this] {
    lang = "eng";
    if (!plat::changeDir(GAME_BUILD_DIR)) std::exit(2);
    wyczyscKucyki();
    farma->loadElements();
    farma->loadFarm("singielka.tsc");
    if (listaKucykow.empty()) std::exit(3);
    TProfile p = load(save());
    if (p.bladOdczytu != TProfile::kReadWhole || !p.loadMessage.empty() || !copies().empty())
      std::exit(4);
    // From the first load on the game saves to the same bytes.
    const std::string second = save();
    if (load(second).bladOdczytu != TProfile::kReadWhole || save() != second) std::exit(5);
    std::exit(0);
  };
  EXPECT_EXIT(run(), ::testing::ExitedWithCode(0), "");
}

// ---- kept copies ----

TEST_F(DamagedSaveTest, EveryDamagedLoadKeepsItsOwnCopy) {
  // Three damaged files in a row: three copies, none written over.
  const std::string damaged[] = {"", "Profile{\n}\n", "Profile{\n\trodzaj=\"?\"\n}\n"};
  for (const auto& bytes : damaged) load(bytes);
  ASSERT_EQ(copies(), (std::vector<std::string>{"Ann.prof.bad", "Ann.prof.bad.1", "Ann.prof.bad.2"}));
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(testutil::readFile(saveFile(copies()[std::size_t(i)])), damaged[i]);
  // The same damaged file loaded again is not kept twice; the message names its copy.
  EXPECT_EQ(load(damaged[1]).loadMessage,
            "Ann: no game could be read from the saved file; the file is kept as Ann.prof.bad.1" +
                keptIn());
  EXPECT_EQ(copies().size(), 3u);
}

TEST(KeptCopies, OnlyTheNewestFewStay) {
  testutil::TempDir dir;
  const std::string file = dir.file("x.prof");
  for (int i = 0; i < saveio::kKeptCopies + 2; ++i) EXPECT_NE(saveio::keepCopy(file, std::to_string(i)), "");
  std::vector<std::string> held;
  for (const auto& f : plat::listFiles(dir.path())) held.push_back(testutil::readFile(dir.file(f)));
  std::sort(held.begin(), held.end());
  // The two oldest went; the numbers go on from the newest.
  EXPECT_EQ(held, (std::vector<std::string>{"2", "3", "4", "5", "6"}));
  EXPECT_EQ(testutil::readFile(dir.file("x.prof.bad.6")), "6");
  // A name that something else holds is passed over.
  ASSERT_TRUE(plat::createDirs(dir.file("x.prof.bad.7")));
  EXPECT_EQ(saveio::keepCopy(file, "7"), "x.prof.bad.8");
  // A copy that cannot be written is told by an empty name.
  EXPECT_EQ(saveio::keepCopy(dir.file("missing/x.prof"), "8"), "");
}

}  // namespace

}  // namespace save_damaged_test
