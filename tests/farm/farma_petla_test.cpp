// The farm loop headless: fade-in and the clock, scrolling, leaving, music rotation, the
// bottom bar's icons and the view centring, driven through the frame hook.
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "economy/katalog.h"
#include "economy/zakupy.h"
#include "farm/console/konsola.h"
#include "farm/farm_fixture.h"
#include "farm/farm_places.h"
#include "foundation/route/path_finder.h"
#include "foundation/sound/music.h"
#include "foundation/windows/modal_loop.h"
#include "platform/input.h"
#include "ponies/statystyki.h"
#include "shell/game_menu.h"
#include "shell/main_gui.h"
#include "shell/strzalka.h"
#include "shell/tutorial.h"

namespace farmdraw {
namespace farma_petla_test {
namespace {

class CountingClock : public TWorldTime {
 public:
  int update(const std::string&) override {
    ++updates;
    return 0;
  }
  int updates = 0;
};

class RecordingTutorial : public TTutorial {
 public:
  std::shared_ptr<TTutorialTip> start(int id, const std::string& place,
                                      const std::shared_ptr<TKucyk>&, int) override {
    tips.push_back(id);
    places.push_back(place);
    fades.push_back(farma->fade);
    return nullptr;
  }
  std::vector<int> tips;
  std::vector<std::string> places;
  std::vector<float> fades;
};

// Chooses the way back to the main menu.
class LeavingMenu : public TGameMenu {
 public:
  int start(const std::string& place) override {
    places.push_back(place);
    farma->dFade = 1;
    farma->celPoFade = 0;
    return 0;
  }
  std::vector<std::string> places;
};

class CountingStats : public TStatystyki {
 public:
  int start(const std::shared_ptr<TKucyk>& pony, int) override {
    shown.push_back(pony);
    return 0;
  }
  std::vector<std::shared_ptr<TKucyk>> shown;
};

// Counts the frames it draws.
class CountingFarm : public TFarma {
 public:
  int rysuj(int flag) override {
    ++drawn;
    return TFarma::rysuj(flag);
  }
  int drawn = 0;
};

// Runs a load in its update when one is set, where the console's LOADPROFILE runs.
class LoadingConsole : public TKonsola {
 public:
  int update() override {
    if (load) std::exchange(load, nullptr)();
    return 0;
  }
  std::function<void()> load;
};

// Counts its runs and fades the farm back in, as the park does when it ends.
class CountingPark : public TPark {
 public:
  int start(const std::shared_ptr<TKucyk>&) override {
    maps.push_back(numer);
    farma->dFade = 0;
    farma->celPoFade = 0;
    return 0;
  }
  std::vector<int> maps;
};

class LoopTest : public FarmTest {
 protected:
  void SetUp() override {
    FarmTest::SetUp();
    clock = std::make_shared<CountingClock>();
    WorldTime = clock;
    farm->szerokosc = 20;
    farm->wysokosc = 20;
    plat::test::mouseMove(400, 300);
    modal::frameHook = [this] {
      ++frames;
      if (auto it = script.find(frames); it != script.end()) it->second();
      if (frames > 300) leave();
    };
  }
  void TearDown() override {
    modal::frameHook = nullptr;
    for (int k : {37, 38, 39, 40}) plat::test::keyEvent(k, false);
    plat::test::mouseButton(1, false);
    tutorial.reset();
    gameMenu.reset();
    statystyki.reset();
    songManager.reset();
    FarmTest::TearDown();
  }
  // The veil black with the way to the main menu: the loop ends at this frame's end.
  void leave() {
    farma->fade = 1;
    farma->dFade = 1;
    farma->celPoFade = 0;
  }
  int origin() const { return farm->ox * 128 + farm->osx; }
  std::shared_ptr<CountingClock> clock;
  std::map<int, std::function<void()>> script;
  int frames = 0;
};

TEST_F(LoopTest, VeilClearsInTwentyFramesAndOnlyThenTheClockRunsAndTheTipShows) {
  auto tips = std::make_shared<RecordingTutorial>();
  tutorial = tips;
  farm->fade = 1;
  farm->dFade = 1;  // a new game's caller leaves the veil black; entry clears it
  farm->celPoFade = -1;
  int clearedAt = 0, clockAtClear = -1;
  modal::frameHook = [&] {
    ++frames;
    if (clearedAt == 0 && farm->fade == 0) {
      clearedAt = frames;
      clockAtClear = clock->updates;
    }
    if (frames == clearedAt + 5 && clearedAt) leave();
  };
  farm->start(58);
  // Clear after 20 frames (the hook sees the frame before); the clock ran only in the
  // frame whose world update cleared it.
  EXPECT_EQ(clearedAt, 21);
  EXPECT_EQ(clockAtClear, 1);
  EXPECT_GE(clock->updates, 4);
  EXPECT_EQ(tips->tips, std::vector<int>{58});
  EXPECT_EQ(tips->places, std::vector<std::string>{"FARMA"});
  EXPECT_EQ(tips->fades, std::vector<float>{0});
}

TEST_F(LoopTest, DayTwoTipFromNineOnceARun) {
  auto tips = std::make_shared<RecordingTutorial>();
  tutorial = tips;
  clock->day = 2;
  clock->month = 1;
  clock->year = 1;
  clock->g = 8;
  script[3] = [&] { clock->g = 9; };
  script[8] = [&] { leave(); };
  farm->start(0);
  EXPECT_EQ(tips->tips, std::vector<int>{59});
}

TEST_F(LoopTest, ScrollingByDragEdgesAndKeys) {
  struct Case {
    const char* name;
    int startX;
    int tool;
    std::function<void()> input;  // on the second frame
    int moved;
  } cases[] = {
      {"drag 3 right", 1000, 0, [] { plat::test::mouseButton(1, true); plat::test::mouseMove(403, 300); }, 4},
      {"drag 3 left", 1000, 0, [] { plat::test::mouseButton(1, true); plat::test::mouseMove(397, 300); }, -4},
      {"left edge with Right held at origin 0", 0, 0,
       [] { plat::test::mouseMove(0, 300); plat::test::keyEvent(39, true); }, 10},
      {"Down held", 1000, 0, [] { plat::test::keyEvent(40, true); }, 0},
      {"pointer on the right edge", 1000, 0, [] { plat::test::mouseMove(799, 300); }, 10},
      // A windowed game: the pointer left through the right edge and is elsewhere.
      {"pointer left the window at the right edge", 1000, 0,
       [] {
         plat::test::mouseMove(799, 300);
         plat::test::pointerEvent(false);
       },
       0},
      {"pointer outside the window with Left held", 1000, 0,
       [] {
         plat::test::mouseMove(799, 300);
         plat::test::pointerEvent(false);
         plat::test::keyEvent(37, true);
       },
       -10},
      {"shower pointer", 1000, 7, [] { plat::test::keyEvent(39, true); }, 0},
      {"brush pointer", 1000, 8, [] { plat::test::keyEvent(37, true); }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    frames = 0;
    farm->ox = c.startX / 128;
    farm->osx = c.startX % 128;
    farm->oy = 3;
    farm->osy = 0;
    farm->fade = farm->dFade = 0;
    farm->celPoFade = 0;
    mouse->nrWskaznika = c.tool;
    // The pointer follows the selected pony's tool each frame: a pony holds the shower or
    // the brush (kept off the pony list, so nothing else moves it).
    farm->kucyk.reset();
    if (c.tool) {
      farm->kucyk = std::make_shared<TKucyk>();
      farm->kucyk->lokalizacja = "FARMA";
      farm->kucyk->akcja2 = c.tool == 7 ? "prysznic" : "szczotka";
    }
    plat::test::mouseMove(400, 300);
    int before = -1, after = -1, yAfter = -1;
    script.clear();
    script[2] = [&] {
      before = origin();
      c.input();
    };
    script[3] = [&] {
      after = origin();
      yAfter = farm->oy * 128 + farm->osy;
      for (int k : {37, 38, 39, 40}) plat::test::keyEvent(k, false);
      plat::test::mouseButton(1, false);
      leave();
    };
    farm->start(0);
    EXPECT_EQ(after - before, c.moved);
    EXPECT_EQ(yAfter, std::string(c.name) == "Down held" ? 3 * 128 + 10 : 3 * 128);
  }
}

TEST_F(LoopTest, NoScrollingWhileTheSelectedPonyIsAtACareTool) {
  struct Case {
    const char* action;
    int may;
  } cases[] = {{"prysznic", 0}, {"nawoz", 0}, {"szczotka", 0}, {"hydrant", 0},
               {"noaction", 1}, {"spi", 1}};
  auto k = pony(400, 300);
  farm->kucyk = k;
  for (const auto& c : cases) {
    k->akcja2 = c.action;
    EXPECT_EQ(farm->moznaPrzesuwac(), c.may) << c.action;
  }
  farm->kucyk.reset();
  EXPECT_EQ(farm->moznaPrzesuwac(), 1);
}

TEST_F(LoopTest, LeavingTargets) {
  struct Case {
    int target;
    bool poniesLeft;
    int targetAfter;
  } cases[] = {{0, true, 0}, {514, true, 514}, {1028, false, 0}, {400, false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    frames = 0;
    pony(400, 300);
    script.clear();
    script[1] = [&] {
      farm->fade = 1;
      farm->dFade = 1;
      farm->celPoFade = c.target;
    };
    farm->start(0);
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(!listaKucykow.empty(), c.poniesLeft);
    EXPECT_EQ(farm->celPoFade, c.targetAfter);
    wyczyscKucyki();
  }
}

TEST_F(LoopTest, EscapeRunsTheGameMenuAndItsWayOutEndsTheLoopOnceBlack) {
  auto menu = std::make_shared<LeavingMenu>();
  gameMenu = menu;
  farm->celPoFade = -1;
  script[2] = [] {
    plat::test::keyEvent(27, true);
    plat::test::keyEvent(27, false);
  };
  farm->start(0);
  EXPECT_EQ(menu->places, std::vector<std::string>{"FARMA"});
  // The menu at frame 2, then 20 frames of the fade to black.
  EXPECT_EQ(frames, 22);
  EXPECT_FLOAT_EQ(farm->fade, 1);
}

TEST_F(LoopTest, EachEntryPlaysTheNextSongOfTheRotationAndLeavingStopsIt) {
  registerFarmPlaces();
  songManager = std::make_shared<TSongManager>();
  std::vector<std::string> songs;
  for (int i = 0; i < 3; ++i) {
    frames = 0;
    script.clear();
    script[1] = [&] {
      songs.push_back(rotationSong(songManager->musicnum));
      EXPECT_EQ(farm->muzykaGra, 1);
      EXPECT_EQ(muzykaLokalizacja, "FARMA");
      leave();
    };
    farm->start(0);
    EXPECT_EQ(farm->muzykaGra, 0);
    EXPECT_EQ(muzykaLokalizacja, "");
  }
  EXPECT_EQ(songs, (std::vector<std::string>{"sfx/ponys-song6.ogg", "sfx/ponys-song4.ogg",
                                             "sfx/ponys-song5.ogg"}));
  // Playing on while it plays changes nothing.
  farm->playMusic();
  farm->playMusic();
  EXPECT_EQ(songManager->musicnum, 2);
}

TEST_F(LoopTest, BottomBarIcons) {
  auto stats = std::make_shared<CountingStats>();
  statystyki = stats;
  auto k = pony(1200, 900);
  farm->kucyk = k;
  struct Case {
    const char* name;
    int warunek, lekcja, krok;
    size_t shown;
    bool arrowsDropped;
  } cases[] = {{"outside the tutorial", 0, 0, 0, 1, false},
               {"tutorial lesson 3 step 6", 4, 3, 6, 1, true},
               {"tutorial elsewhere", 4, 2, 6, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    stats->shown.clear();
    listaStrzalek = {std::make_shared<TStrzalka>()};
    clock->warunek = c.warunek;
    clock->lekcja = c.lekcja;
    clock->krokTutoriala = c.krok;
    mouse->nrWskaznika = 15;
    farm->ikonaPaska(TMainGui::kStatistics);
    EXPECT_EQ(stats->shown.size(), c.shown);
    EXPECT_EQ(listaStrzalek.empty(), c.arrowsDropped);
    EXPECT_EQ(mouse->nrWskaznika, 0);  // the pointer is reset first
  }
  listaStrzalek.clear();
  farm->ox = farm->oy = farm->osx = farm->osy = 0;
  farm->ikonaPaska(TMainGui::kCentre);
  EXPECT_EQ(origin(), 800);
  EXPECT_EQ(farm->oy * 128 + farm->osy, 600);
}

// The loop on a farm that a game loaded from the console replaces, as the load does it: the
// old farm emptied, a new one in `farma` with the loaded ponies and start place.
class HandOverTest : public LoopTest {
 protected:
  void SetUp() override {
    LoopTest::SetUp();
    old = std::make_shared<CountingFarm>();
    farma = old;
    console = std::make_shared<LoadingConsole>();
    konsola = console;
    profileManager->actProfile = std::make_shared<TProfile>();
    profileManager->actProfile->miejsceStartu = "FARMA";
    pony(400, 300);
    // A loop that stays on the old farm ends too.
    modal::frameHook = [this, inner = modal::frameHook] {
      inner();
      if (frames > 300) {
        old->fade = old->dFade = 1;
        old->celPoFade = 0;
      }
    };
  }
  void TearDown() override {
    konsola.reset();
    LoopTest::TearDown();
  }
  // At `frame` the console loads a game left at `place`, then `then` runs; the loaded
  // farms in `loaded`, held by nothing of the test's.
  void loadAt(int frame, const std::string& place = "FARMA", std::function<void()> then = {}) {
    script[frame] = [this, place, then] {
      console->load = [this, place, then] {
        auto next = std::make_shared<CountingFarm>();
        loaded.push_back(next);
        farma->oczysc();
        farma = next;
        wyczyscKucyki();
        pony(400, 300);
        profileManager->actProfile->miejsceStartu = place;
        if (then) then();
      };
    };
  }
  std::shared_ptr<CountingFarm> last() const { return loaded.back().lock(); }
  std::shared_ptr<CountingFarm> old;
  std::shared_ptr<LoadingConsole> console;
  std::vector<std::weak_ptr<CountingFarm>> loaded;
};

TEST_F(HandOverTest, TheLoopCarriesOnWithTheLoadedFarm) {
  // A tutorial ends only on a real way out: the old farm's target does not empty the list.
  old->celPoFade = 1028;
  loadAt(3);
  int oldRunning = -1, nextRunning = -1;
  script[5] = [&] {
    oldRunning = old->wPetli;
    nextRunning = last()->wPetli;
    // The game menu's way back to the main menu, on the farm of the game.
    farma->dFade = 1;
    farma->celPoFade = 0;
  };
  old->start(0);
  const auto next = last();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(farma, next);
  // Frames 1 and 2 drawn on the old farm; the load's frame ends undrawn.
  EXPECT_EQ(old->drawn, 2);
  EXPECT_EQ(oldRunning, 0);
  EXPECT_EQ(nextRunning, 1);
  // The loaded farm faded to black in 20 frames from frame 5 and ended the loop.
  EXPECT_EQ(frames, 24);
  EXPECT_EQ(next->drawn, 21);
  EXPECT_EQ(next->wPetli, 0);
  EXPECT_FLOAT_EQ(next->fade, 1);
  EXPECT_EQ(old->celPoFade, 1028);
  EXPECT_EQ(listaKucykow.size(), 1u);
  EXPECT_EQ(profileManager->actProfile->miejsceStartu, "FARMA");
}

TEST_F(HandOverTest, TheLoadedGameResumesWhereItWasSaved) {
  registerFarmPlaces();
  struct Case {
    const char* place;
    std::vector<int> parkMaps;
    std::vector<std::string> told;
  } cases[] = {{"FARMA", {}, {}},
               {"PARK2", {2}, {}},
               // A party whose couple the test has not made: its ponies go home.
               {"WESELE", {}, {"NIE MA SLUBU NA TEJ DACIE!"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.place);
    auto parks = std::make_shared<CountingPark>();
    park = parks;
    infos.clear();
    frames = 0;
    script.clear();
    farma = old;
    profileManager->actProfile->miejsceStartu = "FARMA";
    loadAt(2, c.place);
    script[4] = [this] { leave(); };
    old->start(0);
    EXPECT_EQ(frames, 4);
    EXPECT_EQ(parks->maps, c.parkMaps);
    EXPECT_EQ(infos, c.told);
    EXPECT_EQ(profileManager->actProfile->miejsceStartu, "FARMA");
  }
}

TEST_F(HandOverTest, RepeatedLoadsLetGoOfTheFarmsBetween) {
  loadAt(2);
  loadAt(3);
  loadAt(4);
  bool released = false;
  script[6] = [&] {
    released = loaded.size() == 3 && loaded[0].expired() && loaded[1].expired() && farma == last();
    leave();
  };
  old->start(0);
  EXPECT_TRUE(released);
  EXPECT_EQ(frames, 6);
  EXPECT_EQ(last()->wPetli, 0);
}

TEST_F(HandOverTest, ALoadThatLeavesNothingToPlayGoesBackToTheMainMenu) {
  struct Case {
    const char* what;
    std::function<void()> lose;
  } cases[] = {{"no profile", [] { profileManager->actProfile.reset(); }},
               {"no pony of the player's", [] { listaKucykow.front()->obcy = 1; }}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    frames = 0;
    script.clear();
    farma = old;
    old->drawn = 0;
    profileManager->actProfile = std::make_shared<TProfile>();
    loadAt(2, "FARMA", c.lose);
    script[3] = [this] { leave(); };
    old->start(0);
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(old->drawn, 1);
    ASSERT_NE(last(), nullptr);
    EXPECT_EQ(farma, last());
    EXPECT_EQ(last()->drawn, 0);
    EXPECT_EQ(last()->wPetli, 0);
  }
}

// A game saved with a pony in the farm's last free row, which the lowest view shows under
// the bottom panel: entering the farm leaves it where it stands, and one walking there
// keeps its walk (the node it walks to and the route after it).
TEST_F(LoopTest, APonyInTheFarmsLastRowsStaysWhereItStandsOnEnteringTheFarm) {
  struct Case {
    const char* what;
    bool walking;
  } cases[] = {{"standing", false}, {"walking along the row", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    wyczyscKucyki();
    frames = 0;
    farm->fade = farm->dFade = 0;
    farm->celPoFade = 0;
    farm->moveFarm(0, 128 * farm->wysokosc);  // the lowest view
    auto low = pony(100, 560);                // map y 2520: row 168, above the border row
    low->dX = static_cast<int>(low->x);
    low->dZ = static_cast<int>(low->z);
    if (c.walking) {
      low->akcja = "goto";
      low->dX = low->screenX2WorldX(140);
      low->dZ = low->screenY2WorldZ(560);
      auto next = std::make_shared<TPathNode>();
      next->x = 220;
      next->y = 2520;
      low->path.push_back(next);
    }
    const float x = low->x, z = low->z;
    const int dX = low->dX, dZ = low->dZ;
    const auto path = low->path;
    // The first frame's hook comes before its world update: the pony as entering left it.
    float enteredX = 0, enteredZ = 0;
    int enteredDX = 0, enteredDZ = 0;
    std::list<std::shared_ptr<TPathNode>> enteredPath;
    std::string enteredAction;
    script.clear();
    script[1] = [&] {
      enteredX = low->x;
      enteredZ = low->z;
      enteredDX = low->dX;
      enteredDZ = low->dZ;
      enteredPath = low->path;
      enteredAction = low->akcja;
    };
    script[2] = [&] { leave(); };
    farm->start(0);
    EXPECT_EQ(enteredX, x);
    EXPECT_EQ(enteredZ, z);
    EXPECT_EQ(enteredDX, dX);
    EXPECT_EQ(enteredDZ, dZ);
    EXPECT_EQ(enteredPath, path);
    EXPECT_EQ(enteredAction, c.walking ? "goto" : "noaction");
    if (!c.walking) {
      EXPECT_EQ(low->screenx, 100);
      EXPECT_EQ(low->screeny, 560);
    }
  }
}

TEST_F(LoopTest, CentringTheFarmAndAPoint) {
  farm->szerokosc = 10;
  farm->wysokosc = 8;
  centrujFarme();
  EXPECT_EQ(origin(), 320);
  EXPECT_EQ(farm->oy * 128 + farm->osy, 192);
  centrujNaPozycje(0, 0);
  EXPECT_EQ(origin(), 0);
  centrujNaPozycje(5000, 5000);
  EXPECT_EQ(origin(), 480);
  EXPECT_EQ(farm->oy * 128 + farm->osy, 424);
}

TEST_F(LoopTest, CentringOnATroughPrefersOneOnTheScreen) {
  auto rec = std::make_shared<TKonstrukcja>();
  rec->id = 7;
  rec->typ = "KORYTO";
  rec->hx = 10;
  rec->hy = 20;
  rec->cx = 30;
  rec->cy = 40;
  listaKonstrukcji.push_back(rec);
  farm->ox = 5;  // view from (640, 384)
  farm->oy = 3;
  // No trough: to the top-left corner.
  auto none = centrujNaStajnie();
  EXPECT_EQ(none.x, 0);
  EXPECT_EQ(none.y, 0);
  EXPECT_EQ(origin(), 0);
  place(farm->konstrukcje, 7, 2000, 1500);  // off the screen
  place(farm->konstrukcje, 7, 300, 200);    // on it
  auto p = centrujNaStajnie();
  EXPECT_EQ(p.x, 320);
  EXPECT_EQ(p.y, 220);
  farm->ox = 0;
  farm->osx = 0;
  farm->konstrukcje.pop_back();
  auto first = centrujNaStajnie();
  EXPECT_EQ(first.x, 2020);
  EXPECT_EQ(origin(), 2020 - 400);
}

}  // namespace
}  // namespace farma_petla_test
}  // namespace farmdraw
