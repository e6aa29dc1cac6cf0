#include "foundation/windows/modal_loop.h"

#include "foundation/sound/global_snd.h"
#include "foundation/zbuffer/zbuffer.h"
#include "platform/input.h"
#include "ponies/kucyk.h"
#include "ponies/kucyki_mouse.h"

namespace modal {

std::function<void()> frameHook;
std::function<void()> clickWatcher;

void frameStart() {
  if (frameHook) frameHook();
}

void clickSound() {
  if (globalSnd) globalSnd->click();
  if (clickWatcher) clickWatcher();
}

void queuePonies(const std::string& place) {
  if (!zBuffer || zBuffer->ileWarstw <= 2) return;
  for (const auto& k : listaKucykow)
    if (k && k->lokalizacja == place) zBuffer->addObject(2, k, k->screenx, k->screeny, 0);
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
