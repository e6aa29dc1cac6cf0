#include "support/list_scroll_input.h"

#include <utility>

#include "foundation/text/fonts.h"
#include "platform/fs.h"
#include "platform/image.h"
#include "platform/input.h"
#include "shell/fonts.h"

namespace testutil {

namespace {

int heightOf(const TSuwak::ImagePtr& img) { return img ? img->height() : 0; }

}  // namespace

GameListPictures::GameListPictures()
    : fonts_{font, fontTytul, fontTytulSredni, fontTytulDuzy, smallFont},
      up_(TSuwak::gornyWskaznikSuwaka),
      down_(TSuwak::dolnyWskaznikSuwaka),
      thumb_(TSuwak::suwak),
      track_(TSuwak::poleSuwaka) {
  const std::string back = plat::currentDir();
  const bool there = plat::changeDir(GAME_BUILD_DIR);
  if (there) {
    loadFonts();
    TSuwak::setup();
    plat::changeDir(back);
  }
  loaded_ = there && font && fontTytul && fontTytulSredni && fontTytulDuzy && smallFont &&
            TSuwak::gornyWskaznikSuwaka[0] && TSuwak::dolnyWskaznikSuwaka[0] &&
            TSuwak::suwak[0] && TSuwak::poleSuwaka[1];
}

GameListPictures::~GameListPictures() {
  font = fonts_[0];
  fontTytul = fonts_[1];
  fontTytulSredni = fonts_[2];
  fontTytulDuzy = fonts_[3];
  smallFont = fonts_[4];
  TSuwak::gornyWskaznikSuwaka = up_;
  TSuwak::dolnyWskaznikSuwaka = down_;
  TSuwak::suwak = thumb_;
  TSuwak::poleSuwaka = track_;
}

void alsoAt(FrameSteps& steps, int frame, std::function<void()> f) {
  auto old = steps[frame];
  steps[frame] = [old = std::move(old), f = std::move(f)] {
    if (old) old();
    f();
  };
}

void pressAt(FrameSteps& steps, int frame, int x, int y) {
  alsoAt(steps, frame, [x, y] {
    plat::test::mouseMove(x, y);
    plat::test::mouseButton(1, true);
  });
  alsoAt(steps, frame + 1, [] { plat::test::mouseButton(1, false); });
}

void wheelAt(FrameSteps& steps, int frame, int notches, int dz) {
  for (int i = 0; i < notches; ++i) alsoAt(steps, frame + i, [dz] { plat::test::mouseWheel(dz); });
}

int BarInput::travel() const {
  return track - heightOf(TSuwak::gornyWskaznikSuwaka[0]) -
         heightOf(TSuwak::dolnyWskaznikSuwaka[0]) - 6;
}

void BarInput::drag(FrameSteps& steps, int frame, int from, int to) const {
  const int top = y + heightOf(TSuwak::gornyWskaznikSuwaka[0]);
  const int px = x + 10;
  alsoAt(steps, frame, [px, top, from] {
    plat::test::mouseMove(px, top + from + 10);
    plat::test::mouseButton(1, true);
  });
  alsoAt(steps, frame + 1, [px, top, to] { plat::test::mouseMove(px, top + 12 + to); });
  alsoAt(steps, frame + 2, [] { plat::test::mouseButton(1, false); });
}

void BarInput::arrowUp(FrameSteps& steps, int frame, int clicks) const {
  const int middle = y + heightOf(TSuwak::gornyWskaznikSuwaka[0]) / 2;
  for (int i = 0; i < clicks; ++i) pressAt(steps, frame + 2 * i, x + 10, middle);
}

void BarInput::arrowDown(FrameSteps& steps, int frame, int clicks) const {
  const int middle = y + track + heightOf(TSuwak::dolnyWskaznikSuwaka[0]) / 2;
  for (int i = 0; i < clicks; ++i) pressAt(steps, frame + 2 * i, x + 10, middle);
}

}  // namespace testutil
