// The job catalogue and the offers, from a small file and from the shipped one.
#include "world/kariera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>

#include "foundation/tsc/tsc_api.h"
#include "platform/fs.h"
#include "platform/random.h"
#include "shell/user_folders.h"
#include "support/list_lines.h"
#include "support/temp_dir.h"
#include "world/gazeta.h"

namespace {

// Each test feeds the loaders a job file, a small one written to a temporary folder or the shipped
// one, and then reads the lists they fill. `load` writes the text, enters the folder and runs the
// offer loader and then the job loader. Jobs and offers are joined by tree and level, not by
// pointers. The lists, the tree count, the open file, the language and the current folder are
// shared by the whole process, so the fixture resets them before each test and again after it.
class JobCatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldDir = plat::currentDir();
    oldLang = lang;
    // The language is part of the path the loaders open, so it has to match the `eng` folder that
    // `load` writes to.
    lang = "eng";
    listaZawodow.clear();
    listaZakladow.clear();
    TZawod::maxDrzew = 0;
    TOferta::file.reset();
  }
  // The old folder is restored here because `dir` is destroyed only after TearDown, and by then
  // the process must no longer stand inside it.
  void TearDown() override {
    listaZawodow.clear();
    listaZakladow.clear();
    TZawod::maxDrzew = 0;
    TOferta::file.reset();
    lang = oldLang;
    plat::changeDir(oldDir);
  }
  // Loads both catalogues from `text` as the language's job file.
  void load(const std::string& text) {
    testutil::writeFile(dir.file("dane/lang/eng/kariera.tsc"), text);
    // The loaders open a path relative to the current folder. A failed assertion here leaves only
    // `load`, not the test that called it.
    ASSERT_TRUE(plat::changeDir(dir.path()));
    // Both loaders print the path they read, so the output is captured and dropped to keep the
    // test log short.
    testing::internal::CaptureStdout();
    TOferta::loadAll();
    TZawod::load();
    testing::internal::GetCapturedStdout();
  }
  testutil::TempDir dir;
  std::string oldDir, oldLang;
};

// Tree 1 with three workplaces, tree 2 with none; two jobs share id 7.
const char* kTwoTrees = R"(kariera{
	ilosc=2
	zawod1{
		id1id=1
		id2id=7
		id3id=3
		id4id=4
		id5id=5
		stopien1K="Helper"
		stopien1M="Helper"
		stopien5K="Queen"
		stopien5M="King"
		pensja1=50
		pensja5=400
		czas1=7.5
		czas2=7.99
		czas5=8
		godzina1=9
		awans1=10
		awans4=40
		awans5=50
		iloscZakladow=3
		zaklad1="Bakery"
		zaklad2="Market"
		zaklad3="Mill"
		teksty{
			ilosc=1
			t1=" wants a #ST# for #CZ# hours at #PE# a shift."
		}
	}
	zawod2{
		id1id=6
		id2id=7
		id3id=8
		id4id=9
		id5id=10
	}
}
)";

// The running index gives the expected tree and level. Job n = 7 is tree 1 + 7/5 = 2 and level 1 +
// 7%5 = 3. Offer n = 7 has id 8, level 3 and places[1], "Market". Tree 2 names no workplace count
// and adds no offers, so 3 workplaces of 5 offers make 15.
TEST_F(JobCatalogueTest, TreesGiveFiveJobsEachAndWorkplacesFiveOffersEach) {
  load(kTwoTrees);
  EXPECT_EQ(TZawod::maxDrzew, 2);
  ASSERT_EQ(listaZawodow.size(), 10u);
  int n = 0;
  for (const auto& z : listaZawodow) {
    EXPECT_EQ(z->nrDrzewa, 1 + n / 5);
    EXPECT_EQ(z->stopien, 1 + n % 5);
    ++n;
  }
  ASSERT_EQ(listaZakladow.size(), 15u);
  n = 0;
  const char* places[] = {"Bakery", "Market", "Mill"};
  for (const auto& o : listaZakladow) {
    EXPECT_EQ(o->id, n + 1);
    EXPECT_EQ(o->galaz, 1);
    EXPECT_EQ(o->stopien, 1 + n % 5);
    EXPECT_EQ(o->zaklad, places[n / 5]);
    // Loading leaves the advertisement text empty; the text templates stay in the file, which is
    // kept open for later reads.
    EXPECT_EQ(o->tekst, "");
    ++n;
  }
  ASSERT_TRUE(TOferta::file);
  // The group is asked for with a capital K although the file writes it in lower case, so the
  // lookup must ignore case.
  EXPECT_EQ(GetTSCStringKey(TOferta::file, "Kariera::zawod1::teksty", "t1", 0),
            " wants a #ST# for #CZ# hours at #PE# a shift.");
}

// Each case edits a copy of the two-tree file so that a count promises more than the file holds. A
// missing entry must still take its place in the list, because the entries after it are found by
// position.
TEST_F(JobCatalogueTest, AMissingTreeOrWorkplaceIsEmptyAndTheOnesAfterItAreRead) {
  struct Case {
    const char* name;
    const char* trees;   // the count of trees
    const char* places;  // tree 1's count of workplaces
    const char* drop;    // a key taken out of the file ("" for none)
    int maxDrzew;
    std::vector<std::string> workplaces;  // of tree 1, in order
  } cases[] = {
      {"gap in the middle",
       "ilosc=2",
       "iloscZakladow=3",
       "zaklad2=\"Market\"",
       2,
       {"Bakery", "", "Mill"}},
      {"gap at the end", "ilosc=3", "iloscZakladow=4", "", 3, {"Bakery", "Market", "Mill", ""}},
  };
  for (const Case& c : cases) {
    std::string text = kTwoTrees;
    // The lengths 7 and 15 are those of the searched strings. The tree count is the first
    // "ilosc=2" in the text, so `find` meets it before anything else.
    text.replace(text.find("ilosc=2"), 7, c.trees);
    text.replace(text.find("iloscZakladow=3"), 15, c.places);
    if (*c.drop) text.erase(text.find(c.drop), std::string(c.drop).size());
    // Emptied for each case, so that the sizes checked below count only this load.
    listaZawodow.clear();
    listaZakladow.clear();
    load(text);
    EXPECT_EQ(TZawod::maxDrzew, c.maxDrzew) << c.name;
    ASSERT_EQ(listaZawodow.size(), 5u * static_cast<std::size_t>(c.maxDrzew)) << c.name;
    // Tree 2 keeps its jobs after tree 1; a missing tree 3 gives five jobs of id 0.
    EXPECT_EQ(TZawod::getByStopien(2, 1)->id, 6) << c.name;
    if (c.maxDrzew == 3) {
      EXPECT_EQ(TZawod::getByStopien(3, 5)->id, 0) << c.name;
    }
    // A workplace without a name still gets its five offers: the second case expects 5 * 4 = 20,
    // the last five with an empty name.
    ASSERT_EQ(listaZakladow.size(), 5 * c.workplaces.size()) << c.name;
    auto it = listaZakladow.begin();
    for (const auto& place : c.workplaces) {
      EXPECT_EQ((*it)->zaklad, place) << c.name;
      // Steps from the first offer of one workplace to the first of the next. After the last
      // workplace it lands exactly on the end, which the asserted size guarantees.
      std::advance(it, 5);
    }
  }
}

// The two loaders run apart here instead of through `load`, because the lines each one prints are
// checked separately.
TEST_F(JobCatalogueTest, HugeCountsAreCutSoTheJobsAndOffersStayWithinTheirCap) {
  std::string text = kTwoTrees;
  text.replace(text.find("ilosc=2"), 7, std::string("ilosc=") + testutil::kHugeCount);
  text.replace(text.find("iloscZakladow=3"), 15,
               std::string("iloscZakladow=") + testutil::kHugeCount);
  testutil::writeFile(dir.file("dane/lang/eng/kariera.tsc"), text);
  ASSERT_TRUE(plat::changeDir(dir.path()));
  testing::internal::CaptureStdout();
  TZawod::load();
  const auto jobLines = testutil::splitLines(testing::internal::GetCapturedStdout());
  testing::internal::CaptureStdout();
  TOferta::loadAll();
  const auto offerLines = testutil::splitLines(testing::internal::GetCapturedStdout());
  // Five jobs a tree and five offers a workplace: 2000 trees and 2000 workplaces.
  EXPECT_EQ(TZawod::maxDrzew, 2000);
  EXPECT_EQ(listaZawodow.size(), 10000u);
  EXPECT_EQ(listaZakladow.size(), 10000u);
  // Index 10 is the first offer of the third workplace, so the named workplaces keep their places
  // in front of the empty ones.
  EXPECT_EQ(std::next(listaZakladow.begin(), 10)->get()->zaklad, "Mill");
  const std::string path = "dane/lang/eng/kariera.tsc";
  const std::string trees =
      path + ": kariera::ilosc = " + testutil::kHugeCount + " is more than 2000; cut to 2000";
  const std::string places = path + ": kariera::zawod1::iloscZakladow = " + testutil::kHugeCount +
                             " is more than 2000; cut to 2000";
  EXPECT_EQ(std::count(jobLines.begin(), jobLines.end(), trees), 1);
  // The offer loader walks the trees as well, so it reports the cut tree count a second time in
  // its own output.
  EXPECT_EQ(std::count(offerLines.begin(), offerLines.end(), trees), 1);
  EXPECT_EQ(std::count(offerLines.begin(), offerLines.end(), places), 1);
  // Almost all of the 2000 trees lack every key, yet the output must stay short instead of giving
  // a line to each missing key.
  EXPECT_LT(jobLines.size(), 60u);
  EXPECT_LT(offerLines.size(), 60u);
  // Each read counts the missing keys of the empty trees on its last line.
  for (const auto* lines : {&jobLines, &offerLines}) {
    ASSERT_FALSE(lines->empty());
    EXPECT_TRUE(lines->back().starts_with(path + ": ") &&
                lines->back().ends_with(" more missing keys not shown"))
        << lines->back();
  }
}

// Working time is written in hours and kept in whole minutes, with the fraction dropped: 7.5 gives
// 450, and 7.99 gives 479.4, kept as 479.
TEST_F(JobCatalogueTest, JobsReadTheirFieldsByLevel) {
  load(kTwoTrees);
  auto first = TZawod::getByStopien(1, 1);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->id, 1);
  EXPECT_EQ(first->tytulK, "Helper");
  EXPECT_EQ(first->pensja, 50);
  EXPECT_EQ(first->czasPracy, 450);
  EXPECT_EQ(first->godzina, 9);
  EXPECT_EQ(first->awans, 10);
  EXPECT_EQ(TZawod::getByStopien(1, 2)->czasPracy, 479);
  EXPECT_EQ(TZawod::getByStopien(1, 4)->awans, 40);
  auto top = TZawod::getByStopien(1, 5);
  // The file does hold awans5=50, but the top level has no further level to reach, so its value
  // must read as 0.
  EXPECT_EQ(top->awans, 0);
  EXPECT_EQ(top->tytulM, "King");
  EXPECT_EQ(top->czasPracy, 480);
  // Missing keys read as 0 and "".
  EXPECT_EQ(TZawod::getByStopien(2, 3)->pensja, 0);
  EXPECT_EQ(TZawod::getByStopien(2, 3)->tytulK, "");
}

// A tree, level or id outside the catalogue gives a null pointer, so callers have to test the
// result. Trees and levels count from 1, which is why tree 0 finds nothing.
TEST_F(JobCatalogueTest, LookupsFindTheFirstMatchOrNothing) {
  load(kTwoTrees);
  EXPECT_EQ(TZawod::getByStopien(1, 6), nullptr);
  EXPECT_EQ(TZawod::getByStopien(0, 1), nullptr);
  EXPECT_EQ(TZawod::getByStopien(3, 1), nullptr);
  EXPECT_EQ(TZawod::getById(0), nullptr);
  EXPECT_EQ(TZawod::getById(11), nullptr);
  // Id 7 is tree 1 level 2 and tree 2 level 2: the earlier one wins.
  EXPECT_EQ(TZawod::getById(7), TZawod::getByStopien(1, 2));
  EXPECT_EQ(TZawod::getById(10), TZawod::getByStopien(2, 5));
}

TEST_F(JobCatalogueTest, ANewPonyGetsALevelOneJobOfARandomTree) {
  load(kTwoTrees);
  // The fixed seed makes the draws repeatable. With 100 draws over two trees, a tree that never
  // turns up points to a faulty draw rather than bad luck.
  plat::seedRandom(5);
  std::set<int> trees;
  for (int i = 0; i < 100; ++i) {
    auto z = wylosujZawod();
    ASSERT_TRUE(z);
    EXPECT_EQ(z->stopien, 1);
    trees.insert(z->nrDrzewa);
  }
  EXPECT_EQ(trees, (std::set<int>{1, 2}));
}

// The absent count reads as 0, so the loaders never look at zawod1 although it is there. The
// random pick must then return null instead of choosing from an empty list.
TEST_F(JobCatalogueTest, WithoutATreeCountThereAreNoJobs) {
  load("kariera{\n\tzawod1{\n\t\tid1id=1\n\t}\n}\n");
  EXPECT_TRUE(listaZawodow.empty());
  EXPECT_TRUE(listaZakladow.empty());
  EXPECT_EQ(wylosujZawod(), nullptr);
}

// The finished text is the workplace name, the template with its marks replaced, and one space.
// The template brings its own leading space, so "#ST# #PE#" without one runs into the name as
// "BakeryQueen/King". The 7.5 hours are shown as 7. The call also stores the pair of titles in the
// offer.
TEST_F(JobCatalogueTest, TheAdvertisementNamesThePlaceTitlesPayAndHours) {
  load(kTwoTrees);
  TGazeta paper;
  auto offer = listaZakladow.front();
  const std::string raw = GetTSCStringKey(TOferta::file, "kariera::zawod1::teksty", "t1", 0);
  // A title a mare and a stallion share is still named for each.
  EXPECT_EQ(paper.przetworzTekst(raw, offer),
            "Bakery wants a Helper/Helper for 7 hours at 50$ a shift. ");
  EXPECT_EQ(offer->tytul, "Helper/Helper");
  // Index 4 is the fifth offer of the first workplace, the level 5 one.
  auto top = *std::next(listaZakladow.begin(), 4);
  EXPECT_EQ(paper.przetworzTekst("#ST# #PE#", top), "BakeryQueen/King 400$ ");
  EXPECT_EQ(top->tytul, "Queen/King");
}

// Checks the shipped data against the rules the game relies on: a job for every offer, pay that
// rises with the level, and the three marks in every advertisement.
TEST_F(JobCatalogueTest, TheShippedCatalogueHasAJobForEveryOffer) {
  ASSERT_TRUE(plat::changeDir(std::string(TEST_SOURCE_DIR) + "/../data"));
  testing::internal::CaptureStdout();
  TOferta::loadAll();
  TZawod::load();
  const std::string printed = testing::internal::GetCapturedStdout();
  // The path once for each loader and nothing more means that no count was cut and no missing key
  // was reported.
  EXPECT_EQ(printed, "dane/lang/eng/kariera.tsc\ndane/lang/eng/kariera.tsc\n");
  ASSERT_GE(TZawod::maxDrzew, 2);
  std::set<int> ids;
  bool halfHour = false;
  for (const auto& z : listaZawodow) {
    EXPECT_TRUE(ids.insert(z->id).second) << "id " << z->id << " twice";
    EXPECT_FALSE(z->tytulK.empty());
    EXPECT_FALSE(z->tytulM.empty());
    EXPECT_GT(z->czasPracy, 0);
    halfHour = halfHour || z->czasPracy % 60 == 30;
    // Level 1 has no level below it to compare with. Equal pay on two neighbouring levels fails
    // too.
    if (z->stopien > 1) {
      EXPECT_GT(z->pensja, TZawod::getByStopien(z->nrDrzewa, z->stopien - 1)->pensja);
    }
  }
  EXPECT_TRUE(halfHour);
  EXPECT_EQ(*ids.begin(), 1);
  // The ids are distinct, start at 1 and end at the number of jobs, so together these checks prove
  // that they run from 1 upwards without a gap.
  EXPECT_EQ(*ids.rbegin(), static_cast<int>(listaZawodow.size()));
  for (const auto& o : listaZakladow) {
    EXPECT_TRUE(TZawod::getByStopien(o->galaz, o->stopien)) << "offer " << o->id;
    EXPECT_FALSE(o->zaklad.empty());
  }
  TGazeta paper;
  for (int t = 1; t <= TZawod::maxDrzew; ++t) {
    const std::string group = "kariera::zawod" + std::to_string(t);
    EXPECT_GE(GetTSCNumberKey(TOferta::file, group, "iloscZakladow", 0), 2);
    const int texts =
        static_cast<int>(GetTSCNumberKey(TOferta::file, group + "::teksty", "ilosc", 0));
    ASSERT_GE(texts, 2);
    for (int k = 1; k <= texts; ++k) {
      const std::string text =
          GetTSCStringKey(TOferta::file, group + "::teksty", "t" + std::to_string(k), 0);
      for (const char* word : {"#ST#", "#PE#", "#CZ#"})
        EXPECT_NE(text.find(word), std::string::npos) << group << " t" << k << " " << word;
    }
  }
}

}  // namespace
