/*
 * Shows a titled message over the farm and holds the caller until OK is pressed and the window has
 * faded out. start picks the texts, then repeats update, button check and drawing. The fade value
 * ties these together: update moves it toward dFade, draw uses it as opacity, and the loop ends
 * when both are 0.
 */
#include "economy/usun_info.h"

#include "economy/budowanie.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/panel/panel.h"
#include "foundation/places/places.h"
#include "foundation/text/fonts.h"
#include "foundation/text/teksty.h"
#include "foundation/text/text_draw.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/image.h"

TUsunInfo::TUsunInfo()
    : panelix(stworzPanel(0, 200, 350, 140, 1, 0, 1, 0)),
      butt(std::make_shared<TMenu>()),
      listwa(budowanie ? budowanie->listwa : nullptr) {
  butt->AddItem(modal::twoFrameButton(1, "gfx/budowanie/but-ok-s.png", 530, 295));
}

// The kind is appended to the key names, so kind 2 reads "tytul2" and "tekst2". Without Teksty
// both strings are empty.
int TUsunInfo::przygotuj(int kind) {
  const std::string n = std::to_string(kind);
  tytul = Teksty ? GetTSCStringKey(Teksty, "teksty::usunInfo", "tytul" + n, 0) : std::string();
  tresc = Teksty ? GetTSCStringKey(Teksty, "teksty::usunInfo", "tekst" + n, 0) : std::string();
  return 0;
}

int TUsunInfo::start(int kind) {
  przygotuj(kind);
  dFade = 1;
  celPofade = 0;
  if (mouse) mouse->normalMouse();
  modal::dropEarlierInput();
  for (;;) {
    modal::beginFrame();
    places::queue("FARMA", places::Window::Message);
    update();
    const int result = butt->State();
    draw();
    if (mouse) mouse->Draw();
    modal::endFrame();
    // OK merely turns the fade around. The loop runs on until the window is invisible; on the
    // first frame dFade is 1, so a fade of 0 does not end it.
    if (result == 1) dFade = 0;
    if (fade == 0 && dFade == 0) break;
  }
  return 0;
}

int TUsunInfo::update() {
  const float step = 0.1f * delta;
  if (fade < dFade) {
    fade += step;
    // Stopping exactly on the target matters, because start compares fade with 0 for equality.
    if (fade > dFade) fade = dFade;
  }
  if (fade > dFade) {
    fade -= step;
    if (fade < dFade) fade = dFade;
  }
  if (mouse) mouse->fetchState();
  return 0;
}

int TUsunInfo::draw() {
  if (farma) farma->rysuj(1);
  if (plat::graphicsOpen()) Use2D();
  plat::setAlpha(fade);
  if (panelix) panelix->draw();
  if (listwa) plat::drawImage(listwa, 400, 183, 0);
  if (auto ok = butt->GetItem(1)) ok->alpha = fade;
  plat::setImageFont(fontTytulSredni);
  // Centres the title on x 400: a width of 100 starts at 350.
  plat::drawText(tytul, static_cast<float>(400 - plat::textWidth(tytul) / 2), 172);
  plat::setImageFont(font);
  wyswietlTekst(tresc, 220, 210, 370, 0);
  butt->Draw(1);
  return 0;
}
