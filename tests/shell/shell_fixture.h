// Shell screens driven frame by frame: the modal-window fixture plus the menu and settings
// images in the temporary application folder, a per-user folder and the title song.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/sound/music.h"
#include "foundation/windows/window_fixture.h"
#include "platform/audio.h"
#include "shell/graphics_mode.h"
#include "shell/main_menu.h"
#include "shell/user_folders.h"
#include "shell/ustawienia.h"

namespace shelltest {

// Gives a test a folder of one-colour pictures and a set of filled globals, so that shell screens
// can run without the game's data. SetUp writes the pictures through still and strip, then points
// the per-user folder into the temporary one; a test adds keyAt for input or titleSong for music
// as it needs them. Requested mode switches are recorded in modeSwitches rather than carried out.
// The globals outlive the fixture, so TearDown resets or empties them.
class ShellTest : public windowtest::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    lang = "eng";
    const std::string menu = "gfx/gui/mainmenu/lang/eng/";
    for (const char* bg : {"main.jpg", "main.png"}) still(menu + bg, 800, 600, 0xFF305030u);
    // Buttons 120 x 20 a frame.
    for (const char* b : {"main_03.png", "main_04.png", "main_06.png", "main_10.png", "main_12.png"})
      strip(menu + b, 120, 20, 0xFF2040C0u);
    still(menu + "ustawienia/powrot.png", 60, 30, 0xFF00A0A0u);
    still(menu + "ustawienia/autorzy.png", 60, 30, 0xFF00A0A0u);
    for (const char* c : {"mainb_07.png", "mainb_23.png", "mainb_30.png"})
      still(menu + "ustawienia/" + c, 100, 20, 0xFF602080u);
    strip("gfx/gui/mainmenu/minus.png", 20, 16, 0xFF00C0C0u);
    strip("gfx/gui/mainmenu/plus.png", 20, 16, 0xFF00C0C0u);
    still("gfx/gui/mainmenu/on.png", 18, 18, 0xFF00FF00u);
    still("gfx/gui/mainmenu/off.png", 18, 18, 0xFF808080u);
    still("gfx/gui/mainmenu/yes.png", 40, 30, 0xFF00FF00u);
    still("gfx/gui/mainmenu/no.png", 40, 30, 0xFFFF0000u);

    ASSERT_TRUE(plat::createDirs(dir.file("user/data")));
    myDocsFolder = dir.file("user");
    // options is dereferenced here but not created in this class, so the base SetUp has to run
    // first.
    options->musicVol = 0.5f;
    options->soundVol = 0.5f;
    ustawienia = std::make_shared<TUstawienia>();
    ustawienia->glosnoscMuzyki = 5;
    ustawienia->glosnoscDzwieku = 5;
    ustawienia->okno = 0;
    ustawienia->setup();
    // Captures this, so TearDown must put grafika back before the fixture is destroyed.
    switchGraphicsMode = [this](int mode, int first) {
      modeSwitches.push_back({mode, first});
      return 0;
    };
  }

  void TearDown() override {
    switchGraphicsMode = grafika;
    ustawienia.reset();
    mainMenu.reset();
    songManager.reset();
    muzykaLokalizacja.clear();
    myDocsFolder.clear();
    lang = "pl";
    plat::clearQuitRequest();
    WindowTest::TearDown();
  }

  // A one-colour picture.
  void still(const std::string& rel, int w, int h, std::uint32_t colour) {
    auto pm = plat::createPixmap(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) pm->writePixel(x, y, colour);
    // A failed ASSERT returns from still alone; the caller carries on with its next picture.
    ASSERT_TRUE(plat::createDirs(plat::parentDir(dir.file(rel))));
    ASSERT_TRUE(plat::savePixmapPNG(*pm, dir.file(rel)));
  }
  // Two frames of w x h side by side.
  void strip(const std::string& rel, int w, int h, std::uint32_t colour) {
    // 120 x 20 becomes a 240 x 20 file; both frames share one colour, so a pixel can't tell which
    // was drawn.
    still(rel, 2 * w, h, colour);
  }
  // A short looping title song, so that music plays on a (silent) channel.
  void titleSong() {
    std::vector<short> samples(4410, 1000);
    ASSERT_TRUE(plat::createDirs(dir.file("sfx")));
    ASSERT_TRUE(plat::saveOggVorbis(dir.file("sfx/ponys-song4.ogg"), samples, 44100, 1));
    songManager = std::make_shared<TSongManager>();
  }
  void keyAt(int frame, int code) {
    // Press and release land in the same frame, so the key is hit but not held; a second call for
    // a frame replaces the first.
    script[frame] = [code] {
      plat::test::keyEvent(code, true);
      plat::test::keyEvent(code, false);
    };
  }
  std::string settingsFile() { return testutil::readFile(dir.file("user/data/opcje.tsc")); }

  std::vector<std::pair<int, int>> modeSwitches;
};

}  // namespace shelltest
