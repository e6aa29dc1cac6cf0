#include "shell/main_menu.h"

#include "foundation/sound/music.h"

std::shared_ptr<TMainMenu> mainMenu;

int TMainMenu::playMusic() {
  if (muzykaGra == 0 && noMusic == 0) {
    muzyka = playMusicStream("sfx/ponys-song4.ogg", 1, 1.0f);
    muzykaGra = 1;
    muzykaLokalizacja = "TITLE";
  }
  return 0;
}

int TMainMenu::stopMusic() {
  if (muzyka && noMusic == 0) {
    muzyka->stop();
    muzyka->free();
  }
  muzykaGra = 0;
  return 0;
}
