// The treat kiosk on the starter data in a window: a pony at the park's kiosk, the first
// treat and OK clicked through the window's own loop; the treat is paid, the pony's traits
// rise, and the treat's flight shows first at the top middle of the scrolled park.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "economy/budowanie.h"
#include "economy/kiosk.h"
#include "economy/kupowanie.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/panel/panel.h"
#include "foundation/sound/global_snd.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/tsc/tsc_file.h"
#include "foundation/wallet/kasa.h"
#include "foundation/windows/modal_loop.h"
#include "foundation/zbuffer/zbuffer.h"
#include "park/park.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/fs.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "ponies/kucyk.h"
#include "shell/fonts.h"
#include "shell/user_folders.h"
#include "support/gl_fixture.h"
#include "town/przedmioty.h"

namespace kiosk_gltest {

namespace {

// Plays a purchase through the kiosk's real window, whose start call blocks until the window
// closes. Input therefore comes from inside the loop: the frame hook moves the clock, counts the
// frame and runs the action that the script holds for that number. Setup loads texts, fonts and
// shop data from the game's directory and puts in place the globals the window uses. Once start
// returns, the test checks the cash and the traits, then draws the waiting flight itself at chosen
// times.
class KioskWindowTest : public GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    oldDir = plat::currentDir();
    // The data paths are relative, so the directory has to change before anything is loaded.
    ASSERT_TRUE(plat::changeDir(GAME_BUILD_DIR));
    plat::setClockSource([this] { return now; });
    // A real message box would halt the run waiting for an answer; here it becomes a test failure.
    plat::setMessageBoxHandler(
        [](const std::string& text, bool) { ADD_FAILURE() << "message box: " << text; });
    lang = "eng";
    testing::internal::CaptureStdout();
    Teksty = std::make_shared<TTSCFile>();
    LoadTSCFile(Teksty, "dane/lang/eng/teksty.tsc");
    loadFonts();
    delta = 1;
    mouse = std::make_shared<TKucykiMouse>();
    zBuffer = std::make_shared<TZBuffer>();
    zBuffer->setup(7);
    globalSnd = std::make_shared<TGlobalSnd>();
    KasaGracza = std::make_shared<TKasa>();
    KasaGracza->cash = 100;
    // The panel pictures are static and setup replaces them, so the former set is kept for
    // teardown to put back.
    oldPanel = TPanel::pGFX;
    TPanel::setup();
    budowanie = std::make_shared<TBudowanie>();
    budowanie->setup();
    przedmioty = std::make_shared<TPrzedmioty>();
    przedmioty->setup();
    kupnoKiosk = std::make_shared<TKiosk>();
    kupnoKiosk->setup();
    testing::internal::GetCapturedStdout();
    park = std::make_shared<TPark>();
    park->mapa = {std::make_shared<TMapaParku>()};
    park->mapa[0]->ox = 1;  // the view scrolled 128 pixels right
    wyczyscKucyki();
    listaLecacychZakupow.clear();
    // Frames count from 1 and take 20 ms each. The exception is the way out of the blocking loop
    // if the window has not closed after 200 frames.
    modal::frameHook = [this] {
      now += 20;
      if (++frames > 200) throw std::runtime_error("the kiosk stayed open");
      if (auto it = script.find(frames); it != script.end()) it->second();
    };
  }
  void TearDown() override {
    modal::frameHook = nullptr;
    // Input state outlives the test, so a press whose release was never reached is undone here.
    plat::test::mouseButton(1, false);
    plat::flushMouse();
    plat::flushKeys();
    plat::setDrawRecorder(nullptr);
    wyczyscKucyki();
    listaLecacychZakupow.clear();
    listaSmakolykow.clear();
    kupnoKiosk.reset();
    przedmioty.reset();
    budowanie.reset();
    park.reset();
    KasaGracza.reset();
    globalSnd.reset();
    zBuffer.reset();
    mouse.reset();
    Teksty.reset();
    resetSavedMatrices();
    plat::setMessageBoxHandler(nullptr);
    plat::setClockSource({});
    TPanel::pGFX = oldPanel;
    plat::changeDir(oldDir);
    GLTest::TearDown();
  }
  // Press and release fall in successive frames, so the window's loop sees the button down for a
  // frame. The coordinates are captured by value because the action runs after this call has
  // returned. An earlier action for either frame is replaced.
  void clickAt(int f, int x, int y) {
    script[f] = [x, y] {
      plat::test::mouseMove(x, y);
      plat::test::mouseButton(1, true);
    };
    script[f + 1] = [] { plat::test::mouseButton(1, false); };
  }

  std::string oldDir;
  std::array<std::shared_ptr<plat::Image>, 9> oldPanel;
  int now = 20000;
  int frames = 0;
  std::map<int, std::function<void()>> script;
};

TEST_F(KioskWindowTest, FirstTreatIsPaidFedAndFliesFromTheTopMiddle) {
  ASSERT_FALSE(listaSmakolykow.empty());
  const auto first = listaSmakolykow.front();
  auto mare = std::make_shared<TKucyk>();
  mare->lokalizacja = "PARK";
  mare->screenx = 430;
  mare->screeny = 160;
  mare->Cechy = {40, 50, 50, 50, 50, 50};
  listaKucykow.push_back(mare);
  std::uint32_t windowPixel = 0, slotPixel = 0;
  // Pressed in frame 2 and released in frame 3, which leaves frame 4 to draw the slot as selected
  // before frame 5 reads it.
  clickAt(2, first->x + 35, first->y + 30);
  // The window's picture and the selected slot, read before OK.
  script[5] = [&] {
    // Read before the OK press, since the window is gone by the time start returns.
    windowPixel = pixel(210, 70);
    slotPixel = pixel(first->x + 3, first->y + 3);
    plat::test::mouseMove(532, 446);
    plat::test::mouseButton(1, true);
  };
  script[6] = [] { plat::test::mouseButton(1, false); };
  kupnoKiosk->start(mare);
  EXPECT_EQ(KasaGracza->cash, 100 - first->cena);
  EXPECT_FLOAT_EQ(mare->Cechy[0], 40.0f + static_cast<float>(first->addGlod));
  EXPECT_FLOAT_EQ(mare->Cechy[4], 50.0f + static_cast<float>(first->addSzczescie));
  // The shop's window picture, drawn at (200, 60), and the slot tinted yellow.
  ASSERT_TRUE(kupnoKiosk->okno);
  // Screen (210, 70) is pixel (10, 10) of the picture. The mask drops the top byte, and each
  // comparison allows a difference of 24.
  const std::uint32_t picture = kupnoKiosk->okno->frame(0).readPixel(210 - 200, 70 - 60) & 0xffffff;
  EXPECT_TRUE(near(windowPixel, picture, 24)) << std::hex << windowPixel << " " << picture;
  // Yellow has no blue: the low byte must be zero while the green byte above it exceeds 96.
  EXPECT_EQ(slotPixel & 0xff, 0u) << std::hex << slotPixel;
  EXPECT_GT((slotPixel >> 8) & 0xff, 0x60u) << std::hex << slotPixel;

  ASSERT_EQ(listaLecacychZakupow.size(), 1u);
  std::vector<plat::DrawRecord> shown;
  // Set only after the window has closed, and limited to the treat's own picture, so that just the
  // flight's drawing is counted.
  plat::setDrawRecorder([&](const plat::DrawRecord& d) {
    if (d.kind == plat::DrawRecord::kImage && d.img == first->img.get()) shown.push_back(d);
  });
  Tkupowanie::drawAll();
  EXPECT_TRUE(shown.empty()) << "not before its 100 ms";
  // One millisecond past the flight's 100 ms delay; the clock has stood still since the last
  // frame.
  now += 101;
  Use2D();
  Tkupowanie::drawAll();
  ASSERT_EQ(shown.size(), 1u);
  // The park is scrolled by 128 pixels, yet the treat shows at 400: the scroll has to cancel out
  // between starting the flight and drawing it.
  EXPECT_EQ(shown[0].x, 400);
  EXPECT_EQ(shown[0].y, 100);
}

}  // namespace

}  // namespace kiosk_gltest
