#include "foundation/windows/modal_loop.h"

#include <vector>

#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/dim.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/sound/global_snd.h"
#include "foundation/sound/music.h"
#include "foundation/widgets/button.h"
#include "platform/app.h"
#include "platform/graphics.h"
#include "platform/input.h"

namespace modal {

std::function<void()> frameHook;
std::function<void()> clickWatcher;
std::function<void()> openHook;

namespace {
// Every loop's frames: a screen whose count moved past its own frame had a window open.
unsigned long framesSoFar = 0;
}  // namespace

void frameStart() {
  ++framesSoFar;
  if (frameHook) frameHook();
}

// The two halves of the rule (modal_loop.h): as a window opens, and as it hands back.
void dropEarlierInput(HeldKeys keys) {
  plat::pumpEvents();
  if (keys == HeldKeys::kGoUp)
    plat::flushKeys();
  else
    plat::dropKeyPresses();
  if (!mouse) {
    plat::flushMouse();
    return;
  }
  // The flags, the press being timed and the input layer's buttons, hits and wheel.
  mouse->clearMouse();
  mouse->spacjaKlik = 0;
  mouse->ignoreHeldSpace();
}

void Host::handBack() {
  if (framesSoFar == seen_) return;
  seen_ = framesSoFar;
  plat::dropKeyPresses();
  plat::dropButtonHits();
}

void Host::frameStart() {
  handBack();
  modal::frameStart();
  seen_ = framesSoFar;
}

int Host::keyHit(int code) {
  handBack();
  return plat::keyHit(code);
}

void clickSound() {
  if (globalSnd) globalSnd->click();
  if (clickWatcher) clickWatcher();
}

void windowOpens() {
  if (openHook) openHook();
}

void releaseMouse() {
  plat::flushMouse();
  if (!mouse) return;
  mouse->Clear();
  mouse->leftPressed = 0;
  mouse->leftHolded = 0;
  mouse->rightPressed = 0;
  mouse->rightHolded = 0;
}

void beginFrame(bool clear) {
  frameStart();
  if (clear) plat::cls();
  if (deltatime) {
    deltatime->Update();
    delta = deltatime->CurrDelta();
  }
}

void endFrame() {
  plat::flip(-1);
  globalMusicUpdate();
}

std::shared_ptr<TButton> twoFrameButton(int id, const char* image, int x, int y) {
  return CreateAnimButton(id, image, std::vector<int>{0, 1},
                          CreateDim(static_cast<float>(x), static_cast<float>(y), 0, 0, 0, 1, 1, 0),
                          1);
}

}  // namespace modal
