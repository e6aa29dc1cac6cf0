#include "foundation/windows/modal_loop.h"

#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/sound/global_snd.h"
#include "platform/input.h"

namespace modal {

std::function<void()> frameHook;
std::function<void()> clickWatcher;
std::function<void()> openHook;

void frameStart() {
  if (frameHook) frameHook();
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

}  // namespace modal
