// The farm and the park behind the windows that draw them: the park's top bar only behind
// the windows that show it, and the scene's fade lifted only by the message and yes/no
// windows; every other window shows the scene with its fade as it stands.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/budowanie.h"
#include "farm/farm_places.h"
#include "foundation/places/places.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/info.h"
#include "foundation/windows/modal_loop.h"
#include "foundation/windows/text_entry.h"
#include "foundation/zbuffer/zbuffer.h"
#include "park/park.h"
#include "park/park_places.h"
#include "platform/draw2d.h"
#include "platform/input.h"
#include "shell/game_menu.h"
#include "shell/gorne_gui.h"
#include "shell/hud_fixture.h"
#include "shell/info_zachcianki.h"
#include "shell/okno_informacji.h"
#include "shell/tutorial.h"
#include "support/temp_dir.h"
#include "town/okno.h"
#include "world/doroslosc.h"
#include "world/info_pracy.h"
#include "world/kalendarz.h"

namespace park_places_test {

namespace {

// The scenes note the fade they are drawn with instead of drawing.
class NotingFarm : public TFarma {
 public:
  // The fade is noted at the moment of drawing, so a window that lifts the scene's fade before
  // drawing leaves 0 here, and one that leaves it alone leaves 0.5.
  int rysuj(int) override {
    fades.push_back(fade);
    return 0;
  }
  std::vector<float> fades;
};

class NotingPark : public TPark {
 public:
  int rysuj(int) override {
    fades.push_back(fade);
    return 0;
  }
  std::vector<float> fades;
};

// Between 0 and 1, so a kept fade cannot be mistaken for a lifted one, and exact in binary, so
// EXPECT_EQ on floats holds.
constexpr float kFade = 0.5f;

class ScenesBehindWindows : public hudtest::HudTest {
 protected:
  // The base set-up runs first because the lines after it write into its directory. The saved
  // globals are read before this method replaces them, and TearDown puts them back.
  void SetUp() override {
    HudTest::SetUp();
    picture("gfx/budowanie/but-ok-s.png", 64, 32);
    picture("gfx/budowanie/cancel-s.png", 64, 32);
    testutil::writeFile(dir.file("dane/lang/eng/tutorial.tsc"),
                        "tutorial{\n tut1{\n  t1{\n   tytul=\"Bench\"\n   tekst=\"Sit\"\n  }\n }\n}\n");
    Teksty = CreateTSCFile();
    // The scenes as the game registers them; whatever stood before comes back afterwards.
    for (const char* p : kScenes)
      if (const auto* scene = places::find(p)) kept.emplace_back(p, *scene);
    // Saved before the two registrations, so TearDown can undo whatever they set it to.
    hook = modal::openHook;
    registerFarmPlaces();
    registerParkPlaces();
    zBuffer = std::make_shared<TZBuffer>();
    zBuffer->setup(7);
    budowanie = std::make_shared<TBudowanie>();
    budowanie->listwa = image(200, 40);
    // The same object under two types: farma is what the game code draws through, noted keeps the
    // derived type so the test can read fades. The park is held twice for the same reason.
    noted = std::make_shared<NotingFarm>();
    farma = noted;
    notedPark = std::make_shared<NotingPark>();
    park = notedPark;
    oldGui = gornegui;
    gornegui = std::make_shared<TGorneGui>();
    // The address of this picture is how the draw recorder recognises the top bar, so it has to be
    // an image that nothing else draws.
    gornegui->belka = image(800, 26);
    gornegui->gorneMenu = std::make_shared<TMenu>();
    gornegui->tutorialTip = std::make_shared<TTutorialTip>();
    // Counts draws of the bar by pointer. The lambda holds this and looks up gornegui at each
    // draw, so TearDown removes it before the old GUI returns.
    plat::setDrawRecorder([this](const plat::DrawRecord& r) {
      if (r.kind == plat::DrawRecord::kImage && r.img == gornegui->belka.get()) ++bars;
    });
    // Every loop closes on Escape in its first frame.
    modal::frameHook = [this] {
      now += 20;
      // A window that ignores Escape ends here with an exception, which ASSERT_NO_THROW reports as
      // a failed case instead of a hanging run. The count restarts for each case, so the limit is
      // 100 frames per window.
      if (++frames > 100) throw std::runtime_error("the window did not close");
      // Press and release come in the same frame, so the key is not left down for the next window.
      plat::test::keyEvent(27, true);
      plat::test::keyEvent(27, false);
    };
  }
  void TearDown() override {
    modal::frameHook = nullptr;
    plat::setDrawRecorder(nullptr);
    plat::flushKeys();
    modal::openHook = hook;
    // All four names go before the saved ones return, so a scene that was not registered earlier
    // does not stay behind. If only FARMA stood before, PARK, MAGAZYN and WESELE are gone
    // afterwards.
    for (const char* p : kScenes) places::remove(p);
    for (const auto& [name, scene] : kept) places::add(name, scene);
    gornegui = oldGui;
    park.reset();
    budowanie.reset();
    zBuffer.reset();
    Teksty.reset();
    HudTest::TearDown();
  }

  std::shared_ptr<NotingFarm> noted;
  std::shared_ptr<NotingPark> notedPark;
  // Both the saving in SetUp and the removal in TearDown run over this list. A further scene name
  // registered by the set-up has to be added here, or it outlives the test.
  static constexpr const char* kScenes[] = {"FARMA", "MAGAZYN", "PARK", "WESELE"};
  // Copies of the scenes, not pointers into the registry, because the entries are replaced and
  // removed while the test runs.
  std::vector<std::pair<std::string, places::Scene>> kept;
  std::function<void()> hook;
  std::shared_ptr<TGorneGui> oldGui;
  int bars = 0;
  int frames = 0;
};

// Twelve windows are opened over two places, 24 runs in all. The fade is checked in every run, the
// top bar only over the park.
TEST_F(ScenesBehindWindows, EachWindowShowsTheTopBarAndTheFadeItsOwnWay) {
  using Draw = std::function<void(const std::string& place, const std::shared_ptr<TKucyk>&)>;
  struct Case {
    const char* name;
    Draw draw;
    bool parkBar;    // the park's top bar behind the window
    bool fadeKept;   // the scene keeps its fade
  } cases[] = {
      {"message",
       [](const std::string& place, const std::shared_ptr<TKucyk>&) {
         TInfo w;
         w.setup();
         w.miejsce = place;
         w.draw();
       },
       true, false},
      {"yes or no",
       [](const std::string& place, const std::shared_ptr<TKucyk>&) {
         TInfoYesOrNo w;
         w.setup();
         w.miejsce = place;
         w.draw();
       },
       false, false},
      {"name entry",
       [](const std::string& place, const std::shared_ptr<TKucyk>&) {
         TWprowadzanieTekstu w;
         w.lok = place;
         w.draw();
       },
       false, true},
      {"tutorial tip",
       [](const std::string& place, const std::shared_ptr<TKucyk>&) {
         TTutorial w;
         w.start(-1, place, nullptr, 0);
       },
       true, true},
      {"wish explanation",
       [](const std::string& place, const std::shared_ptr<TKucyk>&) {
         TInfoZachcianki w;
         w.m = place;
         w.draw();
       },
       true, true},
      {"unlock announcement",
       [](const std::string& place, const std::shared_ptr<TKucyk>&) {
         TOknoInformacji w;
         w.setup();
         w.start(1, 1, place);
       },
       false, true},
      {"work notice",
       [](const std::string&, const std::shared_ptr<TKucyk>& pony) {
         TInfoPracy w;
         // This window is given no place, just the pony, which the loop created at the place under
         // test. The scene behind the window therefore has to follow from the pony, as it does for
         // the growing-up notice.
         w.kucyk = pony;
         w.draw();
       },
       false, true},
      {"growing-up notice",
       [](const std::string&, const std::shared_ptr<TKucyk>& pony) {
         TInfoDoroslosci w;
         w.kucyk = pony;
         w.draw();
       },
       false, true},
      {"calendar",
       [](const std::string& place, const std::shared_ptr<TKucyk>&) {
         TKalendarz w;
         w.miejsce = place;
         w.draw();
       },
       false, true},
      {"in-game menu",
       [](const std::string& place, const std::shared_ptr<TKucyk>&) {
         TGameMenu w;
         w.miejsce = place;
         w.draw();
       },
       true, true},
      {"town window",
       [](const std::string& place, const std::shared_ptr<TKucyk>&) {
         town::sceneBehind(place, false);
       },
       false, true},
      {"town window with the top bar",
       [](const std::string& place, const std::shared_ptr<TKucyk>&) {
         town::sceneBehind(place, true);
       },
       true, true},
  };
  for (const auto& c : cases) {
    for (const std::string place : {"PARK", "FARMA"}) {
      SCOPED_TRACE(std::string(c.name) + " over " + place);
      // Ponies of the previous run go first, so the one created next is the only one there.
      wyczyscKucyki();
      const auto k = pony(place);
      noted->fades.clear();
      notedPark->fades.clear();
      // Set again in each run because a window that lifts the fade leaves it at 0, and the next
      // case would then start from the wrong value.
      noted->fade = notedPark->fade = kFade;
      bars = 0;
      frames = 0;
      ASSERT_NO_THROW(c.draw(place, k));
      const auto& fades = place == "PARK" ? notedPark->fades : noted->fades;
      // Without this check a window that drew no scene would pass, since the loop over an empty
      // list compares nothing.
      ASSERT_FALSE(fades.empty());
      const float want = c.fadeKept ? kFade : 0;
      for (float f : fades) EXPECT_EQ(f, want);
      // The field is read once more after the window has closed: a lifted fade stays at 0 and is
      // not put back to 0.5.
      EXPECT_EQ((place == "PARK" ? notedPark->fade : noted->fade), want);
      // The farm's own drawing holds its bars; only the park needs the window to add one.
      if (place == "PARK") {
        // Compared as yes or no, since a window may draw the bar in more than one frame.
        EXPECT_EQ(bars > 0, c.parkBar) << bars;
      }
      // The other scene is not drawn.
      EXPECT_TRUE((place == "PARK" ? noted->fades : notedPark->fades).empty());
    }
  }
}

}  // namespace

}  // namespace park_places_test
