#include <algorithm>

#include "economy/obiekt.h"
#include "farm/chmura.h"
#include "park/wesele.h"
#include "profile_fixture.h"
#include "progress_lines.h"
#include "profiles/profile.h"
#include "support/save_fault.h"
#include "support/temp_dir.h"
#include "world/slub.h"

namespace {

using profiletest::ProfileTest;

class SaveFrameTest : public ProfileTest {
 protected:
  std::string saveAndRead(TProfile& p, const std::string& kind) {
    EXPECT_EQ(p.SaveProfile(kind, ""), 0);
    return testutil::readFile(saveFile(p.fileName));
  }
};

TEST_F(SaveFrameTest, ASaveWithoutAGameHoldsOnlyItsKind) {
  struct Case {
    const char* kind;
    int warunek;
    const char* text;
  } cases[] = {
      {"niePelny", 0, "Profile{\n\trodzaj=\"niePelny\"\n}\n"},
      {"pusty", 2, "Profile{\n\trodzaj=\"pusty\"\n}\n"},
      // The tutorial never saves its game, whatever the caller asks.
      {"pelny", 4, "Profile{\n\trodzaj=\"\"\n}\n"},
      {"niePelny", 4, "Profile{\n\trodzaj=\"\"\n}\n"},
      // Only "pelny" exactly is a full save.
      {"Pelny", 0, "Profile{\n\trodzaj=\"Pelny\"\n}\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind + std::string(" at goal ") + std::to_string(c.warunek));
    steps.clear();
    WorldTime->warunek = c.warunek;
    WorldTime->day = 3;
    WorldTime->g = 7;
    TProfile p;
    p.fileName = "Ann.prof";
    EXPECT_EQ(saveAndRead(p, c.kind), c.text);
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(p.czasGry, static_cast<float>(WorldTime->liczbaMinut()));
    // From the first save on, every key write looks its key up first.
    EXPECT_EQ(TTSCFile::_Testing, 1);
  }
}

TEST_F(SaveFrameTest, AFullSaveWritesItsBlocksInOrder) {
  struct Case {
    const char* place;
    int parkNumber;
    const char* saved;
    bool wedding;
  } cases[] = {
      {"FARMA", 0, "FARMA", false},
      {"PARK", 2, "PARK2", false},
      // A place read from a save is written back as it stands.
      {"PARK1", 2, "PARK1", false},
      {"WESELE", 0, "WESELE", true},
      {"", 0, "", false},
  };
  park = std::make_shared<TPark>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.place);
    steps.clear();
    park->numer = c.parkNumber;
    TProfile p;
    p.fileName = "Ann.prof";
    p.miejsceStartu = c.place;
    const std::string text = saveAndRead(p, "pelny");
    std::vector<std::string> want = {"zapiszNaglowek", "zapiszQuestyD"};
    if (c.wedding) want.push_back("zapiszWesele");
    for (const char* s : {"zapiszKucyki", "zapiszFarme", "zapiszChmury", "zapiszGazete",
                          "zapiszKalendarz", "zapiszSluby"})
      want.push_back(s);
    EXPECT_EQ(steps, want);
    EXPECT_EQ(text, "Profile{\n\trodzaj=\"pelny\"\n\tmiejsce=\"" + std::string(c.saved) +
                        "\"\n\tKucyki{\n\t}\n}\n");
  }
}

TEST_F(SaveFrameTest, AGameSavedLoadedAndSavedAgainIsTheSameFile) {
  saveSteps() = defaultSaveSteps();
  saveSteps().setup3d = nullptr;
  saveSteps().tickLoadScreen = nullptr;
  // A game on a day of the calendar, with a party on one of its venues.
  WorldTime->ustawDate(1, 1, 1, 0, 0);
  wesele = std::make_shared<TWesele>();
  wesele->wybraneMiejsce = 1;
  for (const char* place : {"FARMA", "PARK2", "WESELE", ""}) {
    SCOPED_TRACE(place);
    TProfile p;
    p.fileName = "Ann.prof";
    p.miejsceStartu = place;
    const std::string first = saveAndRead(p, "pelny");
    EXPECT_EQ(p.LoadProfile(0, 0, 0), place);
    EXPECT_EQ(p.miejsceStartu, place);
    EXPECT_EQ(saveAndRead(p, "pelny"), first);
  }
  wesele.reset();
}

// The pony block opens with one progress line, after the wedding party's group when there
// is one; the farm follows the last pony with no line between them.
TEST_F(SaveFrameTest, OneProgressLineOpensThePonyBlockAndNoneClosesIt) {
  saveSteps() = defaultSaveSteps();
  saveSteps().setup3d = nullptr;
  saveSteps().tickLoadScreen = nullptr;
  struct Case {
    const char* place;
    int ponies;
    const char* before;  // the last key written before the block
    const char* last;    // the last key of the block
  } cases[] = {
      {"FARMA", 0, "profile::questyd", "profile::kucyki{"},
      {"WESELE", 0, "profile::wesele::mlodykucyk2", "profile::kucyki{"},
      {"FARMA", 2, "profile::questyd", "profile::kucyki::kucyk_1::jedzenie::aktualny"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.place) + " " + std::to_string(c.ponies));
    wyczyscKucyki();
    for (int i = 0; i < c.ponies; ++i) pony("Mira", 0);
    TProfile p;
    p.fileName = "Ann.prof";
    p.miejsceStartu = c.place;
    const profiletest::ProgressLines lines(p, printed);
    EXPECT_EQ(lines.between(c.before, "profile::kucyki{"), 1);
    EXPECT_EQ(lines.between(c.last, "profile::farma{"), 0);
  }
}

TEST_F(SaveFrameTest, AFailedWriteKeepsTheOldFileAndTheTimeOfTheLastSave) {
  TProfile p;
  p.fileName = "Ann.prof";
  const std::string good = saveAndRead(p, "niePelny");
  const float stamp = p.czasGry;
  WorldTime->day = 9;
  // The disk is full.
  testutil::SaveFault full(saveFile("Ann.prof"));
  EXPECT_EQ(p.SaveProfile("pelny", "FARMA"), -1);
  EXPECT_EQ(testutil::readFile(saveFile("Ann.prof")), good);
  EXPECT_EQ(p.czasGry, stamp);
  EXPECT_EQ(TTSCFile::_Testing, 1);

  // No per-user folder: nothing is written anywhere.
  myDocsFolder.clear();
  EXPECT_EQ(p.SaveProfile("niePelny", ""), -1);
}

TEST_F(SaveFrameTest, WhenASaveIsWorthMaking) {
  struct Case {
    const char* what;
    int minutesSince;
    int ponies;
    int warunek;
    int worth;
  } cases[] = {
      {"five minutes", 5, 1, 0, 0},
      {"six minutes", 6, 1, 0, 1},
      {"no pony", 60, 0, 0, 0},
      {"the tutorial", 60, 1, 4, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    wyczyscKucyki();
    for (int i = 0; i < c.ponies; ++i) pony("Mira", 0);
    WorldTime->warunek = c.warunek;
    WorldTime->day = 2;
    WorldTime->m = 0;
    TProfile p;
    p.czasGry = static_cast<float>(WorldTime->liczbaMinut());
    WorldTime->m = c.minutesSince;
    EXPECT_EQ(p.wartoZapisac(), c.worth);
  }
}

TEST_F(SaveFrameTest, AGameOfStrangersOnlyIsPlayable) {
  TProfile p;
  EXPECT_EQ(p.grywalny(), 0);
  pony("Stranger", 1);
  EXPECT_EQ(p.grywalny(), 1);
}

TEST_F(SaveFrameTest, ASaveWithoutAGameLoadsAFreshFarmAndLeavesTheWorld) {
  TProfile p;
  p.fileName = "Ann.prof";
  p.SaveProfile("niePelny", "");
  pony("Mira", 0);
  WorldTime->day = 12;
  KasaGracza->cash = 777;
  const auto oldFarm = farma;
  steps.clear();
  printed.clear();
  EXPECT_EQ(p.LoadProfile(1, 0, 1), "");
  EXPECT_TRUE(listaKucykow.empty());
  EXPECT_NE(farma, oldFarm);
  EXPECT_EQ(p.miejsceStartu, "");
  EXPECT_EQ(p.grywalny(), 0);
  EXPECT_EQ(p.czasGry, static_cast<float>(WorldTime->liczbaMinut()));
  EXPECT_EQ(WorldTime->day, 12);
  EXPECT_EQ(KasaGracza->cash, 777);
  EXPECT_EQ(steps, (std::vector<std::string>{"tick", "setup3d", "tick", "tick"}));
  EXPECT_FALSE(printedStart("ZWROT : "));
  EXPECT_TRUE(printedLine(saveFile("Ann.prof")));
  EXPECT_EQ(p.bladOdczytu, TProfile::kReadWhole);
}

TEST_F(SaveFrameTest, AFullLoadRunsItsStagesInOrder) {
  struct Case {
    const char* place;
    int warunek;
  } cases[] = {{"FARMA", 0}, {"WESELE", 0}, {"PARK2", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.place);
    TProfile p;
    p.fileName = "Ann.prof";
    p.miejsceStartu = c.place;
    p.SaveProfile("pelny", "");
    steps.clear();
    printed.clear();
    // The header stage is where the goal comes back.
    saveSteps().wczytajPodstawy = [&](LoadState&) {
      steps.push_back("wczytajPodstawy");
      WorldTime->warunek = c.warunek;
    };
    EXPECT_EQ(p.LoadProfile(0, 0, 1), c.place);
    std::vector<std::string> want = {"setup3d",       "wczytajPodstawy", "wczytajWymiaryFarmy",
                                     "wczytajQuestyD", "wczytajFarme",    "tick",
                                     "wczytajKucyki",  "tick"};
    if (c.warunek == 3) want.push_back("wczytajKucScenario");
    for (const char* s : {"wczytajRelacje", "wczytajChmury", "wczytajGazete", "tick",
                          "wczytajKalendarz", "odtworzGazete"})
      want.push_back(s);
    // The planned weddings come first: a party resumed past midnight takes its couple there.
    want.push_back("wczytajSluby");
    if (std::string(c.place) == "WESELE") want.push_back("wczytajWesele");
    EXPECT_EQ(steps, want);
    EXPECT_TRUE(printedLine("ZWROT : " + std::string(c.place)));
    EXPECT_TRUE(printedStart("WCZYTANO KUCYKI : "));
    EXPECT_TRUE(printedStart("CZAS ODEBRANIA DANYCH Z PROFILU : "));
    WorldTime->warunek = 0;
  }
}

TEST_F(SaveFrameTest, TheLoadingBarMovesThreeSegmentsInEitherModeOnlyWhenAsked) {
  // A save without a game, whole or damaged, ticks once before the farm's 3D set-up and
  // twice after it; a full save after its farm, after its ponies and before its calendar.
  const std::vector<std::string> noGame = {"tick", "setup3d", "tick", "tick"};
  for (const char* kind : {"pelny", "niePelny", "an empty file", "no file"})
    for (int tick : {0, 1}) {
      SCOPED_TRACE(std::string(kind) + " " + std::to_string(tick));
      TProfile p;
      p.fileName = "Ann.prof";
      p.SaveProfile(std::string(kind) == "pelny" ? "pelny" : "niePelny", "");
      if (std::string(kind) == "an empty file") testutil::writeFile(saveFile("Ann.prof"), "");
      if (std::string(kind) == "no file") plat::deleteFile(saveFile("Ann.prof"));
      ticks = 0;
      steps.clear();
      p.LoadProfile(0, 0, tick);
      EXPECT_EQ(ticks, 3 * tick);
      if (tick == 1 && std::string(kind) != "pelny") {
        EXPECT_EQ(steps, noGame);
      }
    }
}

TEST_F(SaveFrameTest, TheNoticeFadesInAndOutOnlyWhenAsked) {
  TProfile p;
  p.fileName = "Ann.prof";
  p.SaveProfile("niePelny", "");
  p.LoadProfile(0, 0, 0);
  EXPECT_TRUE(manager->noticeFrames.empty());
  EXPECT_EQ(manager->fade2, 1.0f);
  EXPECT_EQ(manager->dFade2, 0.0f);
  p.LoadProfile(1, 1, 0);
  ASSERT_FALSE(manager->noticeFrames.empty());
  // In to 1, then out to 0, every frame with the loading text.
  EXPECT_NE(std::find(manager->noticeFrames.begin(), manager->noticeFrames.end(), 1.0f),
            manager->noticeFrames.end());
  EXPECT_EQ(manager->noticeFrames.back(), 0.0f);
  for (int s : manager->savingFlags) EXPECT_EQ(s, 0);
}

// Files the reader cannot take whole never end the game.
TEST_F(SaveFrameTest, DamagedOrMissingSavesLoadAsAProfileWithoutAGame) {
  TProfile full;
  full.fileName = "full.prof";
  full.miejsceStartu = "FARMA";
  full.SaveProfile("pelny", "");
  const std::string good = testutil::readFile(saveFile("full.prof"));
  std::string utf16;
  for (char c : good) {
    utf16 += c;
    utf16 += '\0';
  }
  std::string noise;
  for (int i = 0; i < 300; ++i) noise += static_cast<char>((i * 7919) % 251);

  struct Case {
    const char* what;
    std::string bytes;  // nothing written when empty
    bool folder;
    int fault;
    const char* place;
  } cases[] = {
      {"missing", "", false, TProfile::kUnopenable, ""},
      {"a folder", "", true, TProfile::kUnreadable, ""},
      {"random bytes", noise, false, TProfile::kReadErrors, ""},
      {"cut at half", good.substr(0, good.size() / 2), false, TProfile::kReadErrors, ""},
      {"UTF-16 without its mark", utf16, false, TProfile::kReadErrors, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string file = std::string("case-") + std::to_string(&c - cases) + ".prof";
    if (c.folder) {
      ASSERT_TRUE(plat::createDirs(saveFile(file)));
    }
    if (!c.bytes.empty()) testutil::writeFile(saveFile(file), c.bytes);
    pony("Mira", 0);
    TProfile p;
    p.fileName = file;
    printed.clear();
    EXPECT_EQ(p.LoadProfile(0, 0, 0), c.place);
    EXPECT_EQ(p.bladOdczytu, c.fault);
    EXPECT_TRUE(listaKucykow.empty());
    EXPECT_TRUE(printedStart(saveFile(file)));
    if (c.fault == TProfile::kReadErrors)
      EXPECT_EQ(testutil::readFile(saveFile(file + ".bad")), c.bytes);
    else
      EXPECT_EQ(plat::fileType(saveFile(file + ".bad")), plat::kNoFile);
  }
}

// A damaged file is read as far as it goes: a full save stays a full save.
TEST_F(SaveFrameTest, WhatADamagedSaveHoldsIsUsed) {
  testutil::writeFile(saveFile("Ann.prof"),
                      "Profile{\n\trodzaj=\"pelny\"\n\tmiejsce=\"FARMA\"\n\t@@@\n}\n");
  TProfile p;
  p.fileName = "Ann.prof";
  EXPECT_EQ(p.LoadProfile(0, 0, 0), "FARMA");
  EXPECT_EQ(p.bladOdczytu, TProfile::kReadErrors);
  EXPECT_NE(std::find(steps.begin(), steps.end(), "wczytajSluby"), steps.end());
}

}  // namespace

namespace {

using profiletest::ProfileTest;

class GameResetTest : public ProfileTest {};

// A load in a process that played another game gives the same next save as a load in a
// fresh one: nothing of the game before survives it.
TEST_F(GameResetTest, ALoadKeepsNothingOfTheGameBefore) {
  saveSteps() = defaultSaveSteps();
  saveSteps().setup3d = nullptr;
  saveSteps().tickLoadScreen = nullptr;
  park = std::make_shared<TPark>();
  TProfile p;
  p.fileName = "Ann.prof";
  p.miejsceStartu = "FARMA";
  ASSERT_EQ(p.SaveProfile("pelny", ""), 0);
  const std::string saved = testutil::readFile(saveFile("Ann.prof"));

  p.LoadProfile(0, 0, 0);
  ASSERT_EQ(p.SaveProfile("pelny", ""), 0);
  const std::string fresh = testutil::readFile(saveFile("Ann.prof"));

  // Another game played a while.
  testutil::writeFile(saveFile("Ann.prof"), saved);
  auto a = pony("Mira", 0), b = pony("Bo", 1);
  WorldTime->kucScenario = a;
  WorldTime->dzien[3]->kuc1 = a;
  auto wedding = std::make_shared<TSlub>();
  wedding->kuc1 = a;
  wedding->kuc2 = b;
  listaSlubow.push_back(wedding);
  wedding.reset();
  const auto parkCloud = std::make_shared<TChmura>();
  park->listaChmur.push_back(parkCloud);
  farma->listaChmur.push_back(std::make_shared<TChmura>());
  farma->dekory.push_back(std::make_shared<TObiekt>(1, 100, 100));
  farma->kucyk = a;
  std::weak_ptr<TKucyk> gone = a;
  a.reset();
  b.reset();

  p.LoadProfile(0, 0, 0);
  EXPECT_TRUE(gone.expired());
  EXPECT_TRUE(listaSlubow.empty());
  EXPECT_TRUE(farma->dekory.empty());
  // The park's clouds are the park's, not the game's: a load leaves them as they were.
  EXPECT_EQ(park->listaChmur, (std::list<std::shared_ptr<TChmura>>{parkCloud}));
  park->listaChmur.clear();
  ASSERT_EQ(p.SaveProfile("pelny", ""), 0);
  EXPECT_EQ(testutil::readFile(saveFile("Ann.prof")), fresh);
}

}  // namespace
