// The main menu's loop driven with injected clicks and keys.
#include "economy/konstrukt.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/widgets/menu.h"
#include "park/park.h"
#include "platform/app.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "profiles/profile_manager.h"
#include "shell/fonts.h"
#include "shell/scenariusze.h"
#include "shell/strzalka.h"
#include "shell_fixture.h"
#include "world/world_time.h"

namespace main_menu_gltest {

namespace {

// Records the veil of every frame and every way into a game.
class RecordingMenu : public TMainMenu {
 public:
  int draw() override {
    fades.push_back(fade);
    return TMainMenu::draw();
  }
  int startNewGame(const std::string& file, const std::shared_ptr<TKucyk>& pony) override {
    newGames.push_back(file);
    ponies.push_back(pony);
    return TMainMenu::startNewGame(file, pony);
  }
  int jedziem(int flag) override {
    ++games;
    return TMainMenu::jedziem(flag);
  }
  std::vector<float> fades;
  std::vector<std::string> newGames;
  std::vector<std::shared_ptr<TKucyk>> ponies;
  int games = 0;
};

// The farm entered from the menu: records the tip it is given and returns at once.
class MenuFarm : public windowtest::CountingFarm {
 public:
  int start(int tip) override {
    tips.push_back(tip);
    return 0;
  }
  // The test scenarios hold no pony blocks: each gives the player one pony, except the
  // farm of strangers only.
  int loadScenario(const std::string& file, const std::shared_ptr<TKucyk>& pony) override {
    const int r = CountingFarm::loadScenario(file, pony);
    auto k = std::make_shared<TKucyk>();
    k->lokalizacja = "FARMA";
    k->obcy = file == kStrangersOnly ? 1 : 0;
    listaKucykow.push_back(k);
    return r;
  }
  static constexpr const char* kStrangersOnly = "obcy.tsc";
  std::vector<int> tips;
};

class RecordingProfile : public TProfile {
 public:
  int SaveProfile(const std::string& kind, const std::string& place) override {
    saves.push_back(kind + "|" + place);
    return 0;
  }
  std::vector<std::string> saves;
};

class MainMenuTest : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    menu = std::make_shared<RecordingMenu>();
    mainMenu = menu;
    menuFarm = std::make_shared<MenuFarm>();
    farm = menuFarm;
    farma = menuFarm;
    menu->setup();
    WorldTime = std::make_shared<TWorldTime>();
    // The scenarios the new games of these tests read.
    for (const char* name : {"tutorialscenario.tsc", "singielka.tsc", MenuFarm::kStrangersOnly})
      testutil::writeFile(dir.file(std::string("dane/scenario/lang/eng/") + name),
                          "data=1,1,1,8,0\nwarunek=\"0 0 0\"\nFarma{\n\tszerokosc=10\n\twysokosc=0\n}\n");
  }
  // A chosen profile whose game was left at `place`.
  std::shared_ptr<RecordingProfile> chooseProfile(const std::string& place) {
    profileManager = std::make_shared<TProfileManager>();
    auto p = std::make_shared<RecordingProfile>();
    p->name = "Ann";
    p->miejsceStartu = place;
    profileManager->actProfile = p;
    return p;
  }
  // Escape in the menu at `frame`, then "no" to the save question two frames later.
  void quitWithoutSaving(int frame) {
    keyAt(frame, 27);
    keyAt(frame + 2, 27);
  }
  void TearDown() override {
    profileManager.reset();
    park.reset();
    WorldTime.reset();
    konstrukt.reset();
    listaStrzalek.clear();
    ShellTest::TearDown();
  }
  std::shared_ptr<RecordingMenu> menu;
  std::shared_ptr<MenuFarm> menuFarm;
};

// Button centres (each 120 x 20 from x 277).
constexpr int kX = 337;
constexpr int kNewGameY = 175, kPlayY = 229, kSettingsY = 282, kQuitY = 389;

TEST_F(MainMenuTest, WaysOutCloseTheVeilAndReturn) {
  struct Case {
    const char* name;
    std::function<void()> input;
  } cases[] = {
      {"quit button",
       [] {
         plat::test::mouseMove(kX, kQuitY);
         plat::test::mouseButton(1, true);
       }},
      {"escape",
       [] {
         plat::test::keyEvent(27, true);
         plat::test::keyEvent(27, false);
       }},
      {"window closed", [] { plat::test::quitEvent(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    frames = 0;
    clicks = 0;
    script.clear();
    menu->fades.clear();
    script[25] = c.input;
    script[26] = [] { plat::test::mouseButton(1, false); };
    ASSERT_NO_THROW(menu->start(""));
    plat::clearQuitRequest();
    // The veil falls in 20 frames, closes in 20 after the way out, and the loop ends
    // in the frame that shows it black.
    ASSERT_EQ(menu->fades.size(), 45u);
    EXPECT_FLOAT_EQ(menu->fades[0], 0.95f);
    EXPECT_FLOAT_EQ(menu->fades[19], 0.0f);
    EXPECT_FLOAT_EQ(menu->fades.back(), 1.0f);
    EXPECT_EQ(clicks, c.name[0] == 'q' ? 1 : 0);
    EXPECT_EQ(menu->games, 0);
    // The title song was stopped on the way out.
    EXPECT_EQ(muzykaLokalizacja, "");
  }
}

TEST_F(MainMenuTest, NoFadeMarkerShowsTheMenuAtOnce) {
  keyAt(3, 27);
  ASSERT_NO_THROW(menu->start(kNoFadeMarker));
  ASSERT_FALSE(menu->fades.empty());
  EXPECT_FLOAT_EQ(menu->fades[0], 0.0f);
  EXPECT_EQ(menu->miejsce, "");
}

TEST_F(MainMenuTest, AMenuLeftAloneIsPresentedAgainUntilSomethingInItMoves) {
  // The picture's serial at the top of every frame: it stays put while frames are only
  // presented again.
  std::vector<unsigned long long> serials{0};
  auto step = modal::frameHook;
  modal::frameHook = [&serials, step] {
    serials.push_back(plat::pictureSerial());
    step();
  };
  // A pointer to see.
  auto pointer = plat::createPixmap(4, 4);
  mouse->normalCursor = plat::loadImage(*pointer, 0);
  std::uint32_t shown = 0;
  script[1] = [] { plat::test::mouseMove(700, 550); };
  script[40] = [] { plat::test::mouseMove(701, 550); };
  script[60] = [] { plat::test::mouseMove(kX, kPlayY); };
  script[99] = [&] { shown = pixel(700, 100); };
  keyAt(100, 27);
  ASSERT_NO_THROW(menu->start(kNoFadeMarker));
  // Frame n was drawn when the serial moved between the tops of frames n and n + 1.
  auto drawn = [&](int n) { return serials.at(n + 1) != serials.at(n); };
  std::vector<int> drawnFrames;
  for (int n = 1; n < 100; ++n)
    if (drawn(n)) drawnFrames.push_back(n);
  // The first frame, the pointer moving, and the pointer over a button that lights up;
  // then the veil after Escape.
  const std::vector<int> want = {1, 40, 60};
  EXPECT_EQ(drawnFrames, want);
  EXPECT_TRUE(drawn(101)) << "the veil closing";
  // Frames presented again still show the menu.
  EXPECT_EQ(shown, 0x305030u);
}

TEST_F(MainMenuTest, PlayAndNewGameWithoutAProfileDoNothing) {
  clickAt(3, kX, kPlayY);
  clickAt(6, kX, kNewGameY);
  script[8] = [this] {
    EXPECT_FLOAT_EQ(menu->dFade, 0);
    EXPECT_EQ(menu->cel, 0);
  };
  keyAt(10, 27);
  ASSERT_NO_THROW(menu->start(kNoFadeMarker));
  EXPECT_TRUE(menu->newGames.empty());
  EXPECT_EQ(menu->games, 0);
  EXPECT_EQ(clicks, 2);
}

TEST_F(MainMenuTest, SettingsOpenOverTheMenuAndAreSavedOnClose) {
  titleSong();
  clickAt(3, kX, kSettingsY);
  // Inside the settings screen (its frames run the same hook): music plus, then back.
  clickAt(6, 510, 168);
  clickAt(9, 470, 455);
  script[60] = [] {
    plat::test::keyEvent(27, true);
    plat::test::keyEvent(27, false);
  };
  const std::size_t before = menu->fades.size();
  ASSERT_NO_THROW(menu->start(kNoFadeMarker));
  EXPECT_GT(menu->fades.size(), before + 20);  // the settings drew the menu behind them
  EXPECT_EQ(ustawienia->glosnoscMuzyki, 6);
  EXPECT_NE(settingsFile().find("muzyka=6.00000000"), std::string::npos);
  EXPECT_EQ(clicks, 1);
}

TEST_F(MainMenuTest, PlayEntersTheGameInMemoryAtItsPlaceBehindTheVeil) {
  auto profile = chooseProfile("PARK2");
  park = std::make_shared<TPark>();
  pony("FARMA", 0, 0);
  clickAt(3, kX, kPlayY);
  int gamesAtVeil = -1;
  script[23] = [&] { gamesAtVeil = menu->games; };
  quitWithoutSaving(60);
  ASSERT_NO_THROW(menu->start(kNoFadeMarker));
  // The veil closed over 20 frames; the game was entered after the frame that showed it black.
  EXPECT_EQ(gamesAtVeil, 0);
  EXPECT_FLOAT_EQ(menu->fades[22], 1.0f);
  EXPECT_EQ(menu->games, 1);
  EXPECT_EQ(park->numer, 2);
  EXPECT_EQ(farm->celPoFade, 1);
  EXPECT_FLOAT_EQ(farm->fade, 1);
  EXPECT_EQ(profile->miejsceStartu, "PARK2");
  EXPECT_TRUE(menu->newGames.empty());
  EXPECT_TRUE(profile->saves.empty());
}

TEST_F(MainMenuTest, NewGameStartsOnTheFarmWhereverTheLastGameWasLeft) {
  struct Case {
    const char* name;
    bool marker;
    std::vector<std::string> newGames;
    int games;
    const char* placeAfter;
  } cases[] = {
      {"tutorial first", false, {"tutorialscenario.tsc"}, 1, ""},
      // Without a scenario screen nothing is picked: no game starts.
      {"scenario choice once played", true, {""}, 0, "WESELE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    frames = 0;
    script.clear();
    menu->fades.clear();
    menu->newGames.clear();
    menu->games = 0;
    farm->celPoFade = 0;
    plat::deleteFile(tutorialMarkerPath());
    if (c.marker) {
      ASSERT_TRUE(writeTutorialMarker());
    }
    auto profile = chooseProfile("WESELE");
    clickAt(3, kX, kNewGameY);
    quitWithoutSaving(60);
    ASSERT_NO_THROW(menu->start(kNoFadeMarker));
    EXPECT_EQ(menu->newGames, c.newGames);
    EXPECT_EQ(menu->games, c.games);
    EXPECT_EQ(profile->miejsceStartu, c.placeAfter);
    // Never led on into a wedding party the new game does not have.
    EXPECT_NE(farm->celPoFade, 500);
  }
}

TEST_F(MainMenuTest, QuitWithAProfileAsksTheSaveQuestion) {
  struct Case {
    const char* name;
    int answerX;
    std::vector<std::string> saves;
  } cases[] = {{"yes saves the whole game", 550, {"pelny|"}}, {"no saves nothing", 240, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    frames = 0;
    script.clear();
    auto profile = chooseProfile("FARMA");
    clickAt(3, kX, kQuitY);
    clickAt(6, c.answerX, 305);
    ASSERT_NO_THROW(menu->start(kNoFadeMarker));
    EXPECT_EQ(profile->saves, c.saves);
    // 3 menu frames, the question until it faded (answer + 20), then the veil's 20.
    EXPECT_EQ(frames, 6 + 20 + 20);
  }
}

TEST_F(MainMenuTest, NewGameSetsUpTheScenarioAndArmsTheVeil) {
  listaStrzalek.push_back(std::make_shared<TStrzalka>());
  auto oldTool = std::make_shared<TKonstrukt>();
  konstrukt = oldTool;
  farm->fade = 0;
  farm->celPoFade = 514;
  menu->startNewGame("tutorialscenario.tsc", nullptr);
  EXPECT_EQ(WorldTime->scenariuszFileName, "tutorialscenario.tsc");
  EXPECT_EQ(WorldTime->day, 1);
  EXPECT_EQ(WorldTime->month, 1);
  EXPECT_EQ(WorldTime->year, 1);
  EXPECT_TRUE(listaStrzalek.empty());
  ASSERT_TRUE(konstrukt);
  EXPECT_NE(konstrukt, oldTool);
  EXPECT_FLOAT_EQ(farm->fade, 1);
  EXPECT_FLOAT_EQ(farm->dFade, 0);
  EXPECT_EQ(farm->celPoFade, -1);
  EXPECT_EQ(menu->cel, 1);
  EXPECT_FLOAT_EQ(menu->dFade, 1);
}

// The game's own fonts and texts while it lives; the ones before are put back.
class StarterFontsAndTexts {
 public:
  explicit StarterFontsAndTexts(const std::string& back)
      : fonts_{font, fontTytul, fontTytulSredni, fontTytulDuzy, smallFont}, texts_(Teksty) {
    plat::changeDir(GAME_BUILD_DIR);
    loadFonts();
    Teksty = std::make_shared<TTSCFile>();
    LoadTSCFile(Teksty, "dane/lang/eng/teksty.tsc");
    plat::changeDir(back);
  }
  ~StarterFontsAndTexts() {
    font = fonts_[0];
    fontTytul = fonts_[1];
    fontTytulSredni = fonts_[2];
    fontTytulDuzy = fonts_[3];
    smallFont = fonts_[4];
    Teksty = texts_;
  }
  StarterFontsAndTexts(const StarterFontsAndTexts&) = delete;
  StarterFontsAndTexts& operator=(const StarterFontsAndTexts&) = delete;

 private:
  std::shared_ptr<plat::ImageFont> fonts_[5];
  TSCFilePtr texts_;
};

std::string repeated(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// A hand-edited profile index can give a name of hundreds of characters. The greeting,
// measured in the game's own font, stays on the screen: a name that fits is drawn whole
// and centred on x 405 as ever, a longer one is cut with "..." where it runs out of room,
// and the profile keeps its whole name.
TEST_F(MainMenuTest, TheGreetingStaysOnTheScreenHoweverLongTheName) {
  StarterFontsAndTexts starter(dir.path());
  ASSERT_TRUE(fontTytulDuzy);
  const std::string welcome = GetTSCStringKey(Teksty, "teksty", "powitanie", 0);
  ASSERT_FALSE(welcome.empty());
  struct Case {
    const char* what;
    std::string name;
    bool whole;
  } cases[] = {
      {"a short name", "Ann", true},
      {"a long name that fits", "Princess Clover of Saddlebrook", true},
      {"300 wide letters", std::string(300, 'W'), false},
      {"300 narrow letters", std::string(300, 'i'), false},
      {"300 letters of two bytes each", repeated("\u017D", 300), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto profile = chooseProfile("");
    profile->name = c.name;
    std::vector<plat::DrawRecord> greetings;
    plat::setDrawRecorder([&greetings](const plat::DrawRecord& d) {
      if (d.kind == plat::DrawRecord::kText && d.y == 550) greetings.push_back(d);
    });
    menu->draw();
    plat::setDrawRecorder({});
    ASSERT_EQ(greetings.size(), 1u);
    const std::string& shown = greetings[0].text;
    const int width = plat::textWidth(fontTytulDuzy.get(), shown);
    const std::string hello = welcome + c.name;
    if (c.whole) {
      EXPECT_EQ(shown, hello);
    } else {
      // The greeting and the name's first letters, then "...".
      ASSERT_TRUE(shown.ends_with("...")) << shown;
      const std::string kept = shown.substr(0, shown.size() - 3);
      EXPECT_TRUE(hello.starts_with(kept)) << shown;
      EXPECT_GT(kept.size(), welcome.size() + 3) << shown;
      EXPECT_GT(width, 600) << shown;
    }
    EXPECT_EQ(greetings[0].x, 405 - width / 2);
    EXPECT_GE(greetings[0].x, 0) << shown;
    EXPECT_LE(greetings[0].x + width, 800) << shown;
    EXPECT_EQ(profile->name, c.name);
  }
}

// A chooser that offers its files in turn, then nothing.
class Chooser : public TScenariusze {
 public:
  explicit Chooser(std::vector<std::string> files) : files_(std::move(files)) {}
  std::string start() override {
    ++shown;
    if (files_.empty()) return "";
    std::string f = files_.front();
    files_.erase(files_.begin());
    return f;
  }
  int shown = 0;

 private:
  std::vector<std::string> files_;
};

TEST_F(MainMenuTest, AFarmWithoutAPonyOfThePlayersNamesItsFileAndGoesBack) {
  std::vector<std::string> printed;
  plat::setPrintSink([&](const std::string& line) { printed.push_back(line); });
  const std::string line = "The farm dane/scenario/lang/eng/obcy.tsc has no pony of yours.";
  struct Case {
    const char* name;
    std::string file;
    std::vector<std::string> offered;
    int result, cel, shown;
    std::string scenario;
  } cases[] = {
      // Chosen from the list: the list comes back and the next choice is played.
      {"from the list", "", {"obcy.tsc", "singielka.tsc"}, 0, 1, 2, "singielka.tsc"},
      {"from the list, then nothing", "", {"obcy.tsc"}, -1, 0, 2, "obcy.tsc"},
      // Named by the menu: back to the menu.
      {"named", "obcy.tsc", {}, -1, 0, 0, "obcy.tsc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    frames = 0;
    script.clear();
    printed.clear();
    clickAt(3, 210, 365);  // the message's OK
    auto chooser = std::make_shared<Chooser>(c.offered);
    scenariusze = chooser;
    menu->cel = 1;
    EXPECT_EQ(menu->startNewGame(c.file, nullptr), c.result);
    scenariusze.reset();
    EXPECT_EQ(std::count(printed.begin(), printed.end(), line), 1);
    EXPECT_EQ(menu->cel, c.cel);
    EXPECT_EQ(chooser->shown, c.shown);
    EXPECT_EQ(WorldTime->scenariuszFileName, c.scenario);
    EXPECT_EQ(c.result == 0, !listaKucykow.empty());
    EXPECT_GE(frames, 3);  // the message stood until its OK
  }
  plat::setPrintSink(nullptr);
}

// A chooser the player leaves without a choice.
class NoChoice : public TScenariusze {
 public:
  std::string start() override { return ""; }
};

TEST_F(MainMenuTest, NoScenarioPickedStartsNothing) {
  scenariusze = std::make_shared<NoChoice>();
  menu->cel = 1;
  menu->startNewGame("", nullptr);
  scenariusze.reset();
  EXPECT_EQ(menu->cel, 0);
  EXPECT_FLOAT_EQ(menu->dFade, 0);
  EXPECT_EQ(WorldTime->scenariuszFileName, "");
}

TEST_F(MainMenuTest, CompletedTutorialWritesTheMarkerAndStartsTheFollowUpOnce) {
  struct Case {
    const char* name;
    bool markerBefore;
    int games;
    std::vector<std::string> newGames;
  } cases[] = {
      {"first completion", false, 2, {"singielka.tsc"}},
      {"marker already there", true, 1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    plat::deleteFile(tutorialMarkerPath());
    if (c.markerBefore) {
      ASSERT_TRUE(writeTutorialMarker());
    }
    menu->games = 0;
    menu->newGames.clear();
    menu->ponies.clear();
    menuFarm->tips.clear();
    WorldTime->warunek = 4;
    WorldTime->lekcja = 3;
    WorldTime->krokTutoriala = 8;
    auto tutorialPony = pony("FARMA", 0, 0);
    menu->fade = 1;
    menu->dFade = 1;
    menu->cel = 1;
    menu->wejdzDoGry();
    wyczyscKucyki();
    EXPECT_EQ(menu->games, c.games);
    EXPECT_EQ(menu->newGames, c.newGames);
    // The follow-up game shows the tip that follows the tutorial.
    EXPECT_EQ(menuFarm->tips, (c.games == 2 ? std::vector<int>{0, 58} : std::vector<int>{0}));
    EXPECT_TRUE(tutorialPlayed());
    if (!c.markerBefore) {
      ASSERT_EQ(menu->ponies.size(), 1u);
      EXPECT_EQ(menu->ponies[0], tutorialPony);
      EXPECT_EQ(WorldTime->scenariuszFileName, "singielka.tsc");
    }
    // The menu fades in again over the black veil.
    EXPECT_EQ(menu->cel, 0);
    EXPECT_FLOAT_EQ(menu->dFade, 0);
    EXPECT_FLOAT_EQ(menu->fade, 1);
  }
}

}  // namespace

}  // namespace main_menu_gltest
