// The in-game menu over a scene, driven with injected input: resume, save and the way
// back to the main menu, and a save that fails.
#include <map>

#include "economy/artykuly.h"
#include "farm/farm_places.h"
#include "farm/stawiacz.h"
#include "foundation/places/places.h"
#include "foundation/text/teksty.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "park/park.h"
#include "park/park_places.h"
#include "park/wesele.h"
#include "profiles/profile_manager.h"
#include "shell/game_menu.h"
#include "shell_fixture.h"
#include "support/toy_in_hand.h"
#include "world/world_time.h"

namespace game_menu_gltest {

namespace {

// Stands in for the player's profile: each save is noted as "kind/place" rather than carried out,
// so saving from the farm leaves "pelny/FARMA". The list shows both whether the menu saved and how
// often.
class CountingProfile : public TProfile {
 public:
  int SaveProfile(const std::string& kind, const std::string& place) override {
    saves.push_back(kind + "/" + place);
    return result;
  }
  std::vector<std::string> saves;
  // What each save returns. The default 0 counts as success; -1 makes the menu report a failed
  // save.
  int result = 0;
};

// Button middles: resume (400, 215), save (400, 295), main menu (400, 335).
constexpr int kX = 400, kResumeY = 215, kSaveY = 295, kMainY = 335;

class GameMenuTest : public shelltest::ShellTest {
 protected:
  // The button pictures must exist before the menu is set up, since the buttons take their size
  // from them. At 30 high, save spans y 280 to 310 and main menu 320 to 350, so no click at a
  // button's middle can hit its neighbour.
  void SetUp() override {
    ShellTest::SetUp();
    for (const char* f : {"gram.png", "ustawienia.png", "zapisz.png", "menuG.png"})
      still(std::string("gfx/gui/mainmenu/lang/eng/") + f, 120, 30, 0xFF4060A0u);
    WorldTime = std::make_shared<TWorldTime>();
    profile = std::make_shared<CountingProfile>();
    profileManager = std::make_shared<TProfileManager>();
    profileManager->actProfile = profile;
    park = std::make_shared<TPark>();
    wesele = std::make_shared<TWesele>();
    menu = std::make_shared<TGameMenu>();
    gameMenu = menu;
    menu->setup();
    oldOpenHook = modal::openHook;
    // Copied by value before the real scenes are registered under the same names. A name with no
    // earlier scene gets no entry, which tells TearDown to remove it instead of restoring it.
    for (const char* name : {"FARMA", "PARK", "WESELE"})
      if (const auto* scene = places::find(name)) oldPlaces[name] = *scene;
    registerFarmPlaces();
    registerParkPlaces();
  }
  void TearDown() override {
    modal::openHook = oldOpenHook;
    for (const char* name : {"FARMA", "PARK", "WESELE"}) {
      if (oldPlaces.count(name))
        places::add(name, oldPlaces[name]);
      else
        places::remove(name);
    }
    gameMenu.reset();
    profileManager.reset();
    park.reset();
    wesele.reset();
    WorldTime.reset();
    ShellTest::TearDown();
  }
  // The same object as the manager's actProfile, held by its own type so tests can read the saves
  // and set the result.
  std::shared_ptr<CountingProfile> profile;
  std::shared_ptr<TGameMenu> menu;
  std::map<std::string, places::Scene> oldPlaces;
  // One test installs a hook that captures a local counter by reference, so the old hook has to be
  // back before anything later opens a window.
  std::function<void()> oldOpenHook;
};

TEST_F(GameMenuTest, AnEmptyPlaceIsTheFarm) {
  // Input is queued by frame number before start(), because start() runs the menu's loop and
  // returns only once the menu has closed.
  clickAt(25, kX, kResumeY);
  ASSERT_NO_THROW(menu->start(""));
  EXPECT_EQ(menu->miejsce, "FARMA");
  EXPECT_GT(farm->draws, 20);
  EXPECT_EQ(menu->fade, 0);
  EXPECT_TRUE(profile->saves.empty());
}

// The save is carried out as the menu closes, not at the click. The second input, at frame 30,
// arrives during the fade out: Escape leaves the choice standing, while resume replaces it.
TEST_F(GameMenuTest, SaveKeepsItsChoiceUnlessResumeFollows) {
  struct Case {
    const char* name;
    std::function<void()> input;
    bool saved;
  } cases[] = {
      {"save", [this] { clickAt(25, kX, kSaveY); }, true},
      {"save, then escape",
       [this] {
         clickAt(25, kX, kSaveY);
         keyAt(30, 27);
       },
       true},
      {"save, then resume",
       [this] {
         clickAt(25, kX, kSaveY);
         clickAt(30, kX, kResumeY);
       },
       false},
      {"escape", [this] { keyAt(25, 27); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Input is keyed by frame, so the count restarts and the old script goes; otherwise the resume
    // click at frame 30 would run again in the "escape" case.
    frames = 0;
    script.clear();
    profile->saves.clear();
    c.input();
    ASSERT_NO_THROW(menu->start("FARMA"));
    EXPECT_EQ(profile->saves,
              c.saved ? std::vector<std::string>{"pelny/FARMA"} : std::vector<std::string>{});
  }
}

TEST_F(GameMenuTest, TheTutorialGameHasNoSaveButton) {
  WorldTime->warunek = 4;
  clickAt(25, kX, kSaveY);
  // With no save button the click at frame 25 does nothing and the menu stays open; this Escape is
  // what ends the loop.
  keyAt(40, 27);
  ASSERT_NO_THROW(menu->start("FARMA"));
  EXPECT_TRUE(profile->saves.empty());
  EXPECT_FALSE(menu->butt->GetItem(TGameMenu::kSave)->visible);
}

TEST_F(GameMenuTest, MainMenuSetsTheScenesFadesByPlace) {
  // Leaving from the park or the wedding also fades the farm, with the target 514 on both scenes,
  // while leaving from the farm itself gives it the target 0. An unlisted place such as KONKURS
  // leaves all three scenes as they were.
  struct Case {
    std::string place;
    float farmFade;
    int farmTarget;
    float parkFade, partyFade;
  } cases[] = {{"FARMA", 1, 0, 0, 0},
               {"PARK", 1, 514, 1, 0},
               {"WESELE", 1, 514, 0, 1},
               {"KONKURS", 0, -1, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.place);
    frames = 0;
    script.clear();
    farma->dFade = 0;
    // -1 differs from both targets the menu can write, so finding it afterwards proves the farm
    // was left alone.
    farma->celPoFade = -1;
    park->dFade = park->fade = 0;
    wesele->dFade = wesele->fade = 0;
    clickAt(25, kX, kMainY);
    clickAt(30, kX, kResumeY);  // resume while closing does not undo it
    ASSERT_NO_THROW(menu->start(c.place));
    EXPECT_EQ(farma->dFade, c.farmFade);
    EXPECT_EQ(farma->celPoFade, c.farmTarget);
    EXPECT_EQ(park->dFade, c.parkFade);
    EXPECT_EQ(park->fade, c.parkFade);
    EXPECT_EQ(park->celPoFade, c.parkFade ? 514 : 0);
    EXPECT_EQ(wesele->dFade, c.partyFade);
    EXPECT_EQ(wesele->celPoFade, c.partyFade ? 514 : 0);
    // The top of the loop doesn't reset these targets: the 514 from the PARK row would otherwise
    // fail the WESELE row, which expects 0 for the park.
    park->celPoFade = wesele->celPoFade = 0;
  }
}

// The buttons are polled by id: where taller pictures make the save button (4) and the main
// menu's (3) overlap, a click on both leaves to the main menu and saves nothing.
TEST_F(GameMenuTest, ButtonsAnswerInTheOrderOfTheirIds) {
  for (const char* f : {"gram.png", "ustawienia.png", "zapisz.png", "menuG.png"})
    still(std::string("gfx/gui/mainmenu/lang/eng/") + f, 120, 50, 0xFF4060A0u);
  // A new menu is needed for the taller pictures to count. The click at y 325 then lies in the
  // strip from 320 to 330 that both buttons cover.
  menu = std::make_shared<TGameMenu>();
  gameMenu = menu;
  menu->setup();
  std::vector<int> ids;
  for (const auto& b : menu->butt->items) ids.push_back(b->id);
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4}));
  farma->dFade = 0;
  farma->celPoFade = -1;
  clickAt(25, kX, 325);  // save spans 280 to 330, main menu 320 to 370
  ASSERT_NO_THROW(menu->start("FARMA"));
  EXPECT_TRUE(profile->saves.empty());
  EXPECT_EQ(farma->dFade, 1);
  EXPECT_EQ(farma->celPoFade, 0);
}

TEST_F(GameMenuTest, AFailedSaveIsReportedOverTheScene) {
  profile->result = -1;
  clickAt(25, kX, kSaveY);
  int closedAt = 0;
  // Frame 70 is well after the menu has closed, so this step runs only if the notice still holds
  // the loop; otherwise closedAt stays 0.
  script[70] = [this, &closedAt] {
    closedAt = frames;
    plat::test::mouseMove(210, 365);  // the notice's OK
    plat::test::mouseButton(1, true);
  };
  // The button is let go a frame later, so the loop sees it held for one frame and then released.
  script[71] = [] { plat::test::mouseButton(1, false); };
  ASSERT_NO_THROW(menu->start("FARMA"));
  EXPECT_EQ(profile->saves.size(), 1u);
  // The menu closed by frame 50; the notice kept the loop going until its OK.
  EXPECT_GE(frames, 71);
  EXPECT_EQ(closedAt, 70);
}

// A save while a bought toy waits to be placed: the notice of its price, kept as money in
// the saved game, holds the loop until its OK.
TEST_F(GameMenuTest, ASaveWithAToyWaitingToBePlacedTellsWhatItCost) {
  const auto oldPlacer = stawiacz;
  stawiacz = std::make_shared<TStawiacz>();
  testsupport::holdToy(60);
  int opened = 0;
  // The save itself succeeds here, so the single window counted can only be the notice about the
  // toy.
  modal::openHook = [&opened] { ++opened; };
  clickAt(25, kX, kSaveY);
  script[70] = [] {
    plat::test::mouseMove(210, 365);  // the notice's OK
    plat::test::mouseButton(1, true);
  };
  script[71] = [] { plat::test::mouseButton(1, false); };
  ASSERT_NO_THROW(menu->start("FARMA"));
  stawiacz = oldPlacer;
  EXPECT_EQ(profile->saves.size(), 1u);
  EXPECT_EQ(opened, 1);
  EXPECT_GE(frames, 71);
}

TEST_F(GameMenuTest, ASuccessfulSaveReturnsAtOnce) {
  clickAt(25, kX, kSaveY);
  ASSERT_NO_THROW(menu->start("FARMA"));
  EXPECT_EQ(profile->saves.size(), 1u);
  // Below frame 70, where the tests with a notice press its OK: no window kept the loop running
  // after the menu closed.
  EXPECT_LT(frames, 60);
}

}  // namespace

}  // namespace game_menu_gltest
