/*
 * Draws the frame that the clock's notices share and runs their click loop. answerLoop only sets
 * the target dFade; moving fade towards it is left to the caller's step, since fade comes in as a
 * const reference.
 */
#include "world/notice.h"

#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/panel/panel.h"
#include "foundation/text/fonts.h"
#include "foundation/text/text_draw.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "platform/draw2d.h"
#include "platform/font.h"

namespace notice {

void drawWindow(TPanel* panel, plat::Image* listwa, const std::string& title,
                const std::string& body, float alpha) {
  plat::setBlend(plat::kBlendAlpha);
  plat::setColor(255, 255, 255);
  plat::setAlpha(alpha);
  if (panel) panel->draw();
  if (listwa) plat::drawImage(listwa, 400, 183);
  plat::setImageFont(fontTytul);
  plat::drawText(title, static_cast<float>(400 - plat::textWidth(title) / 2), 175);
  plat::setImageFont(font);
  wyswietlTekst(body, 240, 220, 340, 0);
}

int answerLoop(TMenu& buttons, const float& fade, float& dFade, const std::function<void()>& step) {
  int result = 0;
  modal::dropEarlierInput();
  for (;;) {
    modal::beginFrame();
    step();
    const int clicked = buttons.State();
    if (mouse) mouse->Draw();
    if (clicked == 2) {
      dFade = 0;
      result = 0;
    } else if (clicked == 1) {
      result = 1;
      dFade = 0;
    }
    // The loop ends as soon as both values are 0, even on its first frame, so the caller or step
    // must raise dFade before this test.
    const bool done = fade == 0 && dFade == 0;
    modal::endFrame();
    if (done) break;
  }
  modal::releaseMouse();
  return result;
}

}  // namespace notice
