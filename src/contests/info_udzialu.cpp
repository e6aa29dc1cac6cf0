/*
 * Shows a one-button message in its own loop, drawn over the farm and the pony chooser. The text
 * is put together once in start and then drawn unchanged each frame until the button is clicked.
 * There is no fade and no Escape key here.
 */
#include "contests/info_udzialu.h"

#include "contests/lista_kucykow.h"
#include "farm/farma.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/panel/panel.h"
#include "foundation/text/fonts.h"
#include "foundation/text/teksty.h"
#include "foundation/text/text_draw.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "ponies/kucyk.h"
#include "ponies/pony_places.h"

TInfoUdzialu::TInfoUdzialu()
    : panelix(stworzPanel(0, 0, 400, 200, 1, 1, 1, 0)), but(std::make_shared<TMenu>()) {
  but->AddItem(modal::twoFrameButton(1, "gfx/budowanie/but-ok-s.png", 190, 355));
  if (auto ok = but->GetItem(1)) ok->SetState(1, 1);
}

int TInfoUdzialu::start(const std::shared_ptr<TKucyk>& pony, int reason) {
  // The reason number is part of the key, so reason 2 reads "txt2"; without Teksty the message is
  // the pony's name alone.
  const std::string why =
      Teksty ? GetTSCStringKey(Teksty, "teksty::konkursy", "txt" + std::to_string(reason), 0)
             : std::string();
  // Name and reason are joined without a space between them.
  tresc = (pony ? pony->imie : std::string()) + why;
  kucyk = pony;
  // No frame timer here: delta keeps the chooser's value. The closing click stays in the
  // snapshot for the chooser's frame that goes on.
  modal::dropEarlierInput();
  for (;;) {
    modal::frameStart();
    plat::cls();
    if (mouse) mouse->fetchState();
    update();
    draw();
    if (mouse) mouse->Draw();
    modal::endFrame();
    // Tested after drawing, so the window appears for at least one frame.
    if (but->State() == 1) break;
  }
  return 0;
}

int TInfoUdzialu::update() { return 0; }

int TInfoUdzialu::draw() {
  // The drawing runs from back to front: farm, chooser, frame, text and button.
  queuePoniesAt("FARMA");
  if (farma) farma->rysuj(1);
  Use2D();
  if (panelKucykow) panelKucykow->draw();
  if (panelix) panelix->draw();
  plat::setImageFont(fontTytul);
  wyswietlTekst(tresc, 205, 240, 400, 0);
  but->Draw(1);
  return 0;
}
