/*
 * Shows a message over the live scene and blocks until it has faded away. start() stores the texts
 * and sets the target opacity db to 1; each frame update() moves b toward it and draw() paints
 * scene, panel and texts at that opacity. OK or Escape turns the target to 0, and the loop ends
 * when b gets there.
 */
#include "farm/windows/popup.h"

#include "contests/lista_kucykow.h"
#include "economy/budowanie.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/panel/panel.h"
#include "foundation/places/places.h"
#include "foundation/text/fonts.h"
#include "foundation/text/text_draw.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "park/park.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"

TPopUpWindow::TPopUpWindow() {
  if (mouse) mouse->clearMouse();
  // Only a fallback: draw() prefers the strip of panelKucykow when there is one.
  listwa = budowanie ? budowanie->listwa : nullptr;
  butt = std::make_shared<TMenu>();
  panelix = stworzPanel(0, 0, 360, 150, 1, 1, 1, 0);
  auto ok = modal::twoFrameButton(1, "gfx/budowanie/but-ok-s.png", 480, 330);
  ok->SetState(1, 1);
  butt->AddItem(ok);
}

int TPopUpWindow::update() {
  // At delta 1 a full fade takes about 20 frames. moveToward() stops exactly on the target, which
  // the b == 0 test in start() relies on.
  moveToward(b, db, 0.05f * delta);
  return 0;
}

int TPopUpWindow::draw() {
  if (miejsce == "FARMA" && farma) farma->rysuj(1);
  if (miejsce == "PARK" && park) park->rysuj(1);
  if (plat::graphicsOpen()) Use2D();
  plat::setAlpha(b);
  // The button is drawn by start() after alpha is back at 1, so it needs the opacity in its own
  // field.
  if (auto ok = butt->GetItem(1)) ok->alpha = b;
  if (panelix) panelix->draw();
  auto strip = panelKucykow && panelKucykow->listwa ? panelKucykow->listwa : listwa;
  if (strip) plat::drawImage(strip.get(), 400, 207);
  plat::setImageFont(fontTytulSredni);
  plat::setColor(255, 255, 0);
  wyswietlTekst(tytul, 0, 195, 800, 1);
  plat::setColor(255, 255, 255);
  plat::setImageFont(fontTytul);
  wyswietlTekst(tekst, 230, 240, 370, 0);
  plat::setImageFont(fontTytulSredni);
  plat::setAlpha(1);
  return 0;
}

int TPopUpWindow::start(const std::string& place, const std::string& text,
                        const std::string& title) {
  // Only the target is set; b starts at 0 because the object is new.
  db = 1;
  miejsce = place;
  tekst = text;
  tytul = title;
  if (mouse) mouse->normalMouse();
  modal::dropEarlierInput();
  for (bool closed = false; !closed;) {
    modal::beginFrame();
    places::queue(miejsce, places::Window::Message);
    if (mouse) mouse->fetchState();
    update();
    draw();
    butt->Draw(1);
    if (mouse) mouse->Draw();
    modal::endFrame();
    if (butt->State() == 1 || plat::keyHit(27) > 0) db = 0;
    // Tested after update(), which with delta above 0 has already raised b in the first frame.
    if (b == 0) {
      closed = true;
      if (mouse) mouse->clearMouse();
    }
  }
  if (mouse) mouse->clearMouse();
  return 0;
}
