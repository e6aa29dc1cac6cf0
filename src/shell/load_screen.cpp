/*
 * Shows start-up progress by redrawing the whole screen at each loading step. start must come
 * first, because it loads the images that draw uses; each dodaj then raises nr and puts up a new
 * frame.
 */
#include "shell/load_screen.h"

#include <algorithm>

#include "foundation/gfx/deltatime.h"
#include "platform/draw2d.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "shell/user_folders.h"

std::shared_ptr<TLoadScreen> loadScreen;

int TLoadScreen::start() {
  on = plat::loadImage("gfx/gui/mainmenu/on.png");
  off = plat::loadImage("gfx/gui/mainmenu/off.png");
  img = plat::loadImage("gfx/gui/mainmenu/lang/" + lang + "/load.jpg");
  nr = 0;
  plat::setBlend(plat::kBlendAlpha);
  draw();
  return 0;
}

int TLoadScreen::draw() {
  plat::cls();
  // No alpha is set here: after the first bar the background is drawn at the bar's 0.9.
  plat::drawImage(img, 0, 0);
  rysujPasek();
  plat::flip();
  return 0;
}

int TLoadScreen::rysujPasek() {
  for (int i = 1; i <= kSegments; ++i) {
    plat::setAlpha(0.9f);
    plat::drawImage(i <= nr ? on : off, static_cast<float>(segmentX(i)),
                    static_cast<float>(kSegmentY));
  }
  return 0;
}

// nr may pass 25: the bar then simply stays full, and litSegments still reports 25.
int TLoadScreen::dodaj() {
  ++nr;
  draw();
  if (deltatime) {
    deltatime->Update();
    delta = deltatime->CurrDelta();
  }
  return 0;
}

int TLoadScreen::litSegments() const { return std::clamp(nr, 0, kSegments); }
