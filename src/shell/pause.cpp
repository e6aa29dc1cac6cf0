#include "shell/pause.h"

#include <memory>

#include "foundation/gfx/deltatime.h"
#include "foundation/windows/modal_loop.h"
#include "platform/app.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/fs.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "platform/pixmap.h"
#include "platform/random.h"
#include "shell/fonts.h"

std::string pausedTxt;
std::string hitAnyTxt;

namespace {

constexpr int kMaxNumber = 1000;
// Random names tried before taking the first free one in order.
constexpr int kRandomTries = 64;
using plat::keys::kEscape;

bool nameFree(const std::string& name) { return plat::fileType(name) == plat::kNoFile; }

// Draws text four times one pixel diagonally off (x, y): its outline.
void outline(const std::string& text, int x, int y) {
  plat::drawText(text, x - 1, y - 1);
  plat::drawText(text, x + 1, y - 1);
  plat::drawText(text, x - 1, y + 1);
  plat::drawText(text, x + 1, y + 1);
}

}  // namespace

std::string screenshotName(int first, int second) {
  return "screenshot" + std::to_string(second) + "_" + std::to_string(first) + ".png";
}

std::string unusedScreenshotName() {
  for (int i = 0; i < kRandomTries; ++i) {
    int first = plat::randInt(0, kMaxNumber);
    int second = plat::randInt(0, kMaxNumber);
    std::string name = screenshotName(first, second);
    if (nameFree(name)) return name;
  }
  for (int second = 0; second <= kMaxNumber; ++second)
    for (int first = 0; first <= kMaxNumber; ++first) {
      std::string name = screenshotName(first, second);
      if (nameFree(name)) return name;
    }
  return "";
}

int makescreenshot() {
  auto picture = plat::grabPixmap(0, 0, 800, 600);
  std::string name = unusedScreenshotName();
  bool saved = picture && !name.empty() && plat::savePixmapPNG(*picture, name, 5);
  plat::print(saved ? "Zapisano zrzut ekranu!" : "Nie zapisano zrzutu ekranu!");
  return 0;
}

int checkSusp() {
  if (!plat::appSuspended()) return 0;
  // A frame drawn straight into the window is gone after its flip: the pause starts after
  // the next one, which is kept to be shown under the veil.
  if (!plat::reopenLastFrame()) return 0;

  plat::setBlend(plat::kBlendAlpha);
  plat::setColor(255, 255, 255);
  plat::setAlpha(0.7f);
  plat::setScale(1, 1);
  plat::drawRect(0, 0, 800, 600);

  plat::setColor(0, 0, 0);
  plat::setAlpha(1);
  plat::setImageFont(fontTytulDuzy);
  int w = plat::textWidth(pausedTxt) / 2;
  outline(pausedTxt, 400 - w, 285);
  plat::setImageFont(fontTytul);
  int v = plat::textWidth(hitAnyTxt) / 2;
  outline(hitAnyTxt, 400 - v, 330);

  plat::setColor(255, 0, 255);
  plat::setImageFont(fontTytulDuzy);
  plat::drawText(pausedTxt, 400 - w, 285);
  plat::setImageFont(fontTytul);
  plat::drawText(hitAnyTxt, 400 - v, 330);

  // The back buffer is undefined after a flip, so the pause picture is kept and shown
  // again on every pass.
  std::shared_ptr<plat::Image> held;
  if (auto pm = plat::grabPixmap(0, 0, 800, 600)) held = plat::loadImage(*pm, 0);

  modal::dropEarlierInput();
  for (;;) {
    modal::frameStart();
    if (held) {
      plat::setBlend(plat::kBlendSolid);
      plat::setColor(255, 255, 255);
      plat::drawImage(held, 0, 0, 0);
    }
    plat::flip();
    if (deltatime) {
      deltatime->Update();
      delta = deltatime->CurrDelta();
    }
    if (plat::keyHit(kEscape) > 0 || plat::mouseHit(1) > 0 || plat::mouseHit(2) > 0) break;
  }

  // The drawing state as the pause picture left it.
  plat::setBlend(plat::kBlendAlpha);
  plat::setColor(255, 0, 255);
  plat::setAlpha(1);

  plat::flushMouse();
  plat::flushKeys();
  return 0;
}
