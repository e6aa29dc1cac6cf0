// The farm's frame on the starter data: a farm with one pony made in code, and a frame
// loop that does what the farm loop does with the bars (panel, then top bar, Escape opens
// the menu). Portrait and name, a wish on the arc with its text and window, the fast
// button, the calendar, the menu, a night on the sleep screen and the way out.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>

#include "economy/budowanie.h"
#include "farm/farm_places.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/panel/panel.h"
#include "foundation/places/places.h"
#include "foundation/sound/global_snd.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/tsc/tsc_file.h"
#include "foundation/wallet/kasa.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "foundation/xml/options.h"
#include "foundation/zbuffer/zbuffer.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/fs.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "ponies/kucyk.h"
#include "shell/ekran_snu.h"
#include "shell/fonts.h"
#include "shell/game_menu.h"
#include "shell/gorne_gui.h"
#include "shell/main_gui.h"
#include "shell/user_folders.h"
#include "shell/zachcianka.h"
#include "support/gl_fixture.h"
#include "world/kalendarz.h"
#include "world/world_time.h"

namespace hud_flow_gltest {

namespace {

// Thrown out of the frame hook to break a window's own loop when the scripted click misses and it
// would otherwise run for ever.
struct LoopBound : std::runtime_error {
  LoopBound() : std::runtime_error("a loop ran past its bound") {}
};

class HudFlowTest : public GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    oldDir = plat::currentDir();
    // The data paths are relative, so the folder has to change before the texts and pictures load.
    ASSERT_TRUE(plat::changeDir(GAME_BUILD_DIR));
    now = 1000;
    plat::setClockSource([this] { return now; });
    // A message box would mean that something went wrong on the way, so it fails the test and
    // returns without waiting.
    plat::setMessageBoxHandler(
        [](const std::string& text, bool) { ADD_FAILURE() << "message box: " << text; });
    lang = "eng";
    Teksty = std::make_shared<TTSCFile>();
    ASSERT_EQ(LoadTSCFile(Teksty, "dane/lang/eng/teksty.tsc"), 0);
    loadFonts();
    deltatime = TDeltaTime::Create(50);
    // Starts the frame timing at the injected clock, so the first Update() measures from 1000 and
    // not from some other time.
    deltatime->OldTime = now;
    delta = 1;
    mouse = std::make_shared<TKucykiMouse>();
    zBuffer = std::make_shared<TZBuffer>();
    zBuffer->setup(7);
    options = std::make_shared<TOptions>();
    globalSnd = std::make_shared<TGlobalSnd>();
    KasaGracza = std::make_shared<TKasa>();
    KasaGracza->cash = 1500;
    WorldTime = std::make_shared<TWorldTime>();
    WorldTime->setup();
    WorldTime->startNewTime();
    WorldTime->ustawDate(1, 1, 1, 9, 30);
    WorldTime->normalTime();
    farma = std::make_shared<TFarma>();
    // The open hook, the farm's place and the panel pictures are globals that outlive a test. They
    // are saved before the registration and the set-ups below can replace them.
    oldOpenHook = modal::openHook;
    if (const auto* farm = places::find("FARMA")) oldFarmPlace = *farm;
    registerFarmPlaces();
    oldPanel = TPanel::pGFX;
    budowanie = std::make_shared<TBudowanie>();
    budowanie->setup();
    TPanel::setup();
    maingui = std::make_shared<TMainGui>();
    maingui->Setup();
    gornegui = std::make_shared<TGorneGui>();
    gornegui->setup();
    gameMenu = std::make_shared<TGameMenu>();
    gameMenu->setup();
    ekranSnu = std::make_shared<TEkranSnu>();
    ekranSnu->setup();
    kalendarz = std::make_shared<TKalendarz>();
    kalendarz->setup();

    wyczyscKucyki();
    daisy = std::make_shared<TKucyk>();
    daisy->imie = "Daisy";
    daisy->plec = "K";
    daisy->lokalizacja = "FARMA";
    daisy->akcja = "noaction";
    daisy->akcja2 = "noaction";
    // Content, rested and clean: no wish or illness notice opens on its own.
    for (auto& c : daisy->Cechy) c = 100;
    daisy->screenx = 400;
    daisy->screeny = 300;
    listaKucykow.push_back(daisy);
    farma->kucyk = daisy;

    // Runs at the start of farm frames and of window frames alike, so one frame count drives the
    // script even while a window holds the farm loop. The count rises before the lookup, so the
    // first frame is 1, and a script entry fires once because the count never goes back.
    modal::frameHook = [this] {
      now += 20;
      ++frames;
      if (frames > bound) throw LoopBound();
      if (auto it = script.find(frames); it != script.end()) it->second();
      if (everyFrame) everyFrame();
    };
  }
  void TearDown() override {
    // The hook captures this fixture, so it goes before anything it uses is taken down.
    modal::frameHook = nullptr;
    modal::openHook = oldOpenHook;
    TPanel::pGFX = oldPanel;
    // Without an earlier FARMA place the optional is empty, and the one registered in SetUp is
    // removed instead.
    if (oldFarmPlace)
      places::add("FARMA", *oldFarmPlace);
    else
      places::remove("FARMA");
    // A script may end with the button still down; releasing and flushing keeps that press out of
    // the next test.
    plat::test::mouseButton(1, false);
    plat::flushMouse();
    plat::flushKeys();
    wyczyscKucyki();
    for (auto* p : {&maingui}) p->reset();
    gornegui.reset();
    gameMenu.reset();
    ekranSnu.reset();
    kalendarz.reset();
    budowanie.reset();
    farma.reset();
    WorldTime.reset();
    KasaGracza.reset();
    globalSnd.reset();
    options.reset();
    zBuffer.reset();
    mouse.reset();
    deltatime.reset();
    resetSavedMatrices();
    plat::setMessageBoxHandler(nullptr);
    plat::setClockSource({});
    plat::changeDir(oldDir);
  }

  // One frame as the farm loop runs it; the picture stays unflipped for reading.
  void farmFrame() {
    // Fires the hook first, so the clock has moved before the delta is taken and scripted input is
    // there for fetchState() in the same frame.
    modal::frameStart();
    plat::cls();
    deltatime->Update();
    delta = deltatime->CurrDelta();
    mouse->fetchState();
    maingui->update();
    gornegui->update("FARMA", 0);
    for (const auto& k : listaKucykow)
      for (const auto& z : k->listaZachcianek) z->update();
    // The menu runs its own loop inside this call, so one farm frame can use up many counted
    // frames.
    if (plat::keyHit(27) > 0) gameMenu->start("FARMA");
    reset2D();
    plat::setBlend(plat::kBlendAlpha);
    maingui->Rysuj(1);
    gornegui->rysuj("");
  }
  // Counts farm frames. Windows opened inside them add their own to frames, which is why the tests
  // compare the two.
  void runFrames(int n) {
    for (int i = 0; i < n; ++i) farmFrame();
  }
  // The press lasts one frame and takes the script slots of this frame and the next, replacing
  // whatever was set there.
  void clickAt(int frame, int x, int y) {
    script[frame] = [x, y] {
      plat::test::mouseMove(x, y);
      plat::test::mouseButton(1, true);
    };
    script[frame + 1] = [] { plat::test::mouseButton(1, false); };
  }
  // Both events fall in one frame; keyHit() still reports the press although the key is up again.
  void keyAt(int frame, int code) {
    script[frame] = [code] {
      plat::test::keyEvent(code, true);
      plat::test::keyEvent(code, false);
    };
  }
  void moveAt(int frame, int x, int y) {
    script[frame] = [x, y] { plat::test::mouseMove(x, y); };
  }

  std::string oldDir;
  std::optional<places::Scene> oldFarmPlace;
  std::function<void()> oldOpenHook;
  std::array<std::shared_ptr<plat::Image>, 9> oldPanel;
  int now = 0;
  int frames = 0;
  int bound = 3000;
  std::map<int, std::function<void()>> script;
  std::function<void()> everyFrame;
  std::shared_ptr<TKucyk> daisy;
};

TEST_F(HudFlowTest, PanelShowsThePortraitFrameAndTheNameCentredOnIt) {
  runFrames(2);
  int framePixels = 0;
  // Samples every eighth pixel of a 128 by 128 square, 256 points in all, and asks for more than
  // 100 that are not black.
  for (int y = 472; y < 600; y += 8)
    for (int x = 672; x < 800; x += 8)
      if (pixel(x, y) != 0) ++framePixels;
  EXPECT_GT(framePixels, 100);
  // The name's own pixels: the picture with the name minus the picture without it.
  std::vector<int> cols;
  std::map<int, std::uint32_t> before;
  daisy->imie = "";
  runFrames(1);
  // The key x * 1000 + y is unique because y stays below 1000: the point (700, 575) becomes
  // 700575.
  for (int x = 680; x < 800; ++x)
    for (int y = 570; y < 590; ++y) before[x * 1000 + y] = pixel(x, y);
  daisy->imie = "Daisy";
  runFrames(1);
  for (int x = 680; x < 800; ++x)
    for (int y = 570; y < 590; ++y)
      if (pixel(x, y) != before[x * 1000 + y]) {
        // A column is noted once, at its first changed pixel, so cols rises from left to right and
        // its ends are the edges of the name.
        cols.push_back(x);
        break;
      }
  ASSERT_FALSE(cols.empty());
  // 736 is the middle of the panel square, 672 + 64. The tolerance leaves room for uneven letter
  // edges.
  EXPECT_NEAR((cols.front() + cols.back()) / 2.0, 736, 3);
}

TEST_F(HudFlowTest, WishOnTheArcShowsItsTextAndOpensItsWindow) {
  auto wish = std::make_shared<TZachcianka>();
  wish->typ = 3;
  wish->nad_glowa = 0;
  wish->b = 0.1f;
  wish->scale = 0.1f;
  wish->db = 1;
  wish->setk(120);
  wish->sets(1);
  daisy->listaZachcianek.push_back(wish);
  // Gives the wish time to travel to its resting place before its position is read.
  runFrames(120);
  EXPECT_EQ(wish->k, 120);
  EXPECT_EQ(wish->x, 665);
  EXPECT_NEAR(wish->y, 580, 0.01);
  // Hover: the pink box left of the icon.
  plat::test::mouseMove(665, 580);
  runFrames(2);
  // The searched box ends at x 660, just short of the icon's own position at 665.
  EXPECT_TRUE(anyPixel(560, 570, 100, 20, 0xFFC8FFu));
  // Click: the explanation window until its OK.
  const int start = frames;
  int windowFrames = 0;
  everyFrame = [&] { ++windowFrames; };
  script[start + 2] = [] {
    plat::test::mouseMove(665, 580);
    plat::test::mouseButton(1, true);
  };
  script[start + 3] = [] { plat::test::mouseButton(1, false); };
  clickAt(start + 30, 230, 390);
  runFrames(3);
  everyFrame = nullptr;
  // Three farm frames alone would give 3. More than 30 shows that the window stayed until the
  // click on its OK at start + 30, and fewer than 80 that this click closed it.
  EXPECT_GT(windowFrames, 30);
  EXPECT_LT(windowFrames, 80);
}

TEST_F(HudFlowTest, FastButtonAndTheCalendar) {
  clickAt(2, 685, 12);
  runFrames(4);
  EXPECT_EQ(WorldTime->licznikCzasu, 0.25f);
  EXPECT_TRUE(gornegui->gorneMenu->GetItem(TGorneGui::kFastLit)->visible);
  // The date opens the calendar; its OK closes it.
  const int start = frames;
  // The pointer arrives one frame before the press, so the bar has already seen it over the date.
  moveAt(start + 1, 570, 15);
  script[start + 2] = [] { plat::test::mouseButton(1, true); };
  script[start + 3] = [] { plat::test::mouseButton(1, false); };
  clickAt(start + 10, 740, 520);
  runFrames(4);
  // Four farm frames would end at start + 4; reaching start + 10 takes the calendar's own loop,
  // waiting for its OK.
  EXPECT_GE(frames, start + 10);
  // The fast speed was 0.25, so opening the calendar has put the clock back to normal.
  EXPECT_EQ(WorldTime->licznikCzasu, 1.0f);
}

TEST_F(HudFlowTest, EscapePausesAndResumeGoesOn) {
  keyAt(2, 27);
  clickAt(30, 360, 215);
  runFrames(3);
  // Only three farm frames are asked for, so the rest of the count was spent in the menu.
  EXPECT_GT(frames, 40);
  // Resuming starts no fade; leaving for the main menu, in the last test, sets this to 1.
  EXPECT_EQ(farma->dFade, 0);
}

TEST_F(HudFlowTest, ANightOnTheSleepScreen) {
  // Half an hour before the waking hour, so the night is short enough for the frame bound.
  WorldTime->ustawDate(1, 1, 1, 6, 30);
  daisy->akcja2 = "spi";
  bool textSeen = false, pictureSeen = false;
  everyFrame = [&] {
    // Waits until the screen is active and fully faded in, since a half-faded picture would not
    // match its own pixels.
    if (!ekranSnu->aktywny || ekranSnu->fade != 0) return;
    // The pony's own life wakes it at seven; here the test does.
    if (WorldTime->g >= 7) daisy->akcja2 = "noaction";
    if (!pictureSeen && ekranSnu->wyswietlaj) {
      // What a frame of the skip shows: the picture, then the clock over it.
      ekranSnu->drawOne();
      ekranSnu->draw();
      // The alpha byte is masked off before comparing. The picture's pixel must not be black, or
      // an empty screen would pass as well.
      const std::uint32_t own = ekranSnu->img->frame(0).readPixel(20, 580) & 0xFFFFFFu;
      pictureSeen = own != 0 && near(pixel(20, 580), own, 8);
      textSeen = anyPixel(350, 260, 80, 30, 0xFFFFFF);
    }
  };
  testing::internal::CaptureStdout();
  // Returns when the night is over; until then the hook above does the looking and the waking.
  ekranSnu->start();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("KONIEC SNU"), std::string::npos);
  EXPECT_EQ(WorldTime->g, 7);
  EXPECT_TRUE(pictureSeen);
  EXPECT_TRUE(textSeen);
}

TEST_F(HudFlowTest, EscapeThenMainMenuEndsTheFarm) {
  keyAt(2, 27);
  clickAt(30, 360, 335);
  // A value the menu does not leave behind, so the 0 below proves that the click has set the
  // target.
  farma->celPoFade = -1;
  runFrames(3);
  EXPECT_EQ(farma->dFade, 1);
  EXPECT_EQ(farma->celPoFade, 0);
}

}  // namespace

}  // namespace hud_flow_gltest
