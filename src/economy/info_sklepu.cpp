// The shop's message window: a text and OK over the shop, which still takes its clicks
// behind it; only OK closes it.
#include "economy/sklep.h"
#include "farm/farma.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/panel/panel.h"
#include "foundation/text/fonts.h"
#include "foundation/text/text_draw.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "ponies/pony_places.h"

TInfoSklepu::TInfoSklepu() : but(std::make_shared<TMenu>()) {}

int TInfoSklepu::setup() {
  panelix = stworzPanel(0, 0, 400, 200, 1, 1, 1, 0);
  but->AddItem(modal::twoFrameButton(1, "gfx/budowanie/but-ok-s.png", 190, 355));
  if (auto ok = but->GetItem(1)) ok->SetState(1, 1);
  return 0;
}

int TInfoSklepu::start(const std::string& text) {
  tresc = text;
  setup();
  modal::dropEarlierInput();
  for (bool closed = false; !closed;) {
    modal::beginFrame();
    queuePoniesAt("FARMA");
    if (mouse) mouse->fetchState();
    update();
    draw();
    if (mouse) mouse->Draw();
    modal::endFrame();
    closed = but->State() == 1;
  }
  if (mouse) mouse->Clear();
  return 0;
}

int TInfoSklepu::update() { return 0; }

int TInfoSklepu::draw() {
  // The shop draws the farm behind itself; drawn once, so the ponies queued this frame show.
  if (farma) farma->fade = 0;
  if (Sklep) Sklep->draw();
  if (plat::graphicsOpen()) Use2D();
  if (panelix) panelix->draw();
  plat::setImageFont(fontTytul);
  wyswietlTekst(tresc, 205, 240, 400, 0);
  but->Draw(1.0f);
  return 0;
}
