/*
 * Runs a small modal window whose whole life hangs on one opacity value. Opening sets it just
 * above zero, each update moves it toward its target, a close request only changes the target, and
 * the loop ends when it is back at zero. The free functions below draw the texts and title strip
 * such windows share.
 */
#include "contests/contest_window.h"

#include "contests/lista_kucykow.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/panel/panel.h"
#include "foundation/text/fonts.h"
#include "foundation/text/teksty.h"
#include "foundation/text/text_draw.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/input.h"

ContestWindow::ContestWindow() : but(std::make_shared<TMenu>()) {}

void ContestWindow::openWindow(int height, int okY) {
  // Starts above 0 because runLoop takes exactly 0 as closed: a first frame with delta 0 would
  // otherwise end the window at once.
  b = 0.05f;
  bDocelowe = 1;
  panelix = stworzPanel(0, 0, 440, height, 1, 1, 1, 0);
  but->AddItem(modal::twoFrameButton(1, "gfx/budowanie/but-ok-s.png", 187, okY));
  if (auto ok = but->GetItem(1)) ok->SetState(1, 1);
}

void ContestWindow::fadeStep() {
  if (b < bDocelowe)
    b += kFadeStep * delta;
  else if (b > bDocelowe)
    b -= kFadeStep * delta;
  // The clamp makes the fade land exactly on its end: 0.03 less a step of 0.05 is -0.02, which
  // becomes 0, the value runLoop waits for.
  if (b < 0) b = 0;
  if (b > 1) b = 1;
}

void ContestWindow::pollClose() {
  if (but->State() == 1 || plat::keyHit(27) > 0) bDocelowe = 0;
}

void ContestWindow::runLoop(const std::function<void()>& beforeInput) {
  modal::dropEarlierInput();
  for (;;) {
    modal::beginFrame();
    if (beforeInput) beforeInput();
    if (mouse) mouse->fetchState();
    update();
    draw();
    but->Draw(1.0f);
    if (mouse) mouse->Draw();
    modal::endFrame();
    pollClose();
    if (b == 0) break;
  }
}

void ContestWindow::applyAlpha() {
  plat::setAlpha(b);
  if (auto ok = but->GetItem(1)) ok->alpha = b;
}

int ContestWindow::update() {
  // An override has to keep the fade moving, by fadeStep or otherwise, or runLoop never ends.
  fadeStep();
  return 0;
}

std::string contestText(const std::string& group, const std::string& key) {
  return Teksty ? GetTSCStringKey(Teksty, group, key, 0) : std::string();
}

void drawCentred(const std::string& text, int cx, int y) {
  plat::drawText(text, static_cast<float>(cx - plat::textWidth(text) / 2), static_cast<float>(y));
}

void drawTitleStrip(float y) {
  if (panelKucykow) plat::drawImage(panelKucykow->listwa, 400, y);
}

void drawRules(const RulesLayout& at, const std::string& heading, const std::string& rules,
               const std::string& title) {
  drawTitleStrip(at.stripY);
  plat::setImageFont(fontTytulSredni);
  plat::setColor(255, 255, 0);
  drawCentred(heading, 400, at.headingY);
  plat::setImageFont(fontTytul);
  plat::setColor(255, 255, 255);
  wyswietlTekst(rules, at.textX, at.textY, at.textWidth, 0);
  plat::setImageFont(fontTytulSredni);
  drawCentred(title, 400, at.titleY);
  plat::setAlpha(1);
}
