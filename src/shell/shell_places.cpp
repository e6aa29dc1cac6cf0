/*
 * Registers what the sleep screen and main menu draw as places, and ties the TITLE music to the
 * main menu. The callbacks check the globals when called, so registration may precede the menu's
 * creation.
 */
#include "shell/shell_places.h"

#include "foundation/places/places.h"
#include "foundation/sound/music.h"
#include "platform/draw2d.h"
#include "shell/ekran_snu.h"
#include "shell/main_menu.h"

void registerShellPlaces() {
  places::Scene sleep;
  sleep.draw = [](places::Window w) {
    // Name entry gets no sleep picture.
    if (w == places::Window::NameEntry) return;
    if (ekranSnu && ekranSnu->img) plat::drawImage(ekranSnu->img, 0, 0, 0);
  };
  places::add("SEN", sleep);

  places::Scene menu;
  menu.draw = [](places::Window) {
    if (mainMenu) mainMenu->draw();
  };
  places::add("MENU", menu);

  registerMusicLocation("TITLE", {[] { return mainMenu ? mainMenu->muzyka : nullptr; },
                                  [] {
                                    if (mainMenu) mainMenu->stopMusic();
                                  }});
}
