/*
 * Runs the party's modal window. start fills the title and text through ustawTeksty, which in mode
 * 1 also draws and pays a random sum, and then loops until a button reports a click. Each frame
 * queues the ponies at the party, redraws the party through wesele and puts the window on top.
 * Only OK in mode 0 ends the party; the other exits just close the window.
 */
#include "park/info_wesela.h"

#include "economy/budowanie.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/panel/panel.h"
#include "foundation/text/fonts.h"
#include "foundation/text/teksty.h"
#include "foundation/text/text_draw.h"
#include "foundation/tsc/tsc_file.h"
#include "foundation/wallet/kasa.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "foundation/zbuffer/zbuffer.h"
#include "park/wesele.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "ponies/kucyk.h"

namespace {

std::string infoWeselaText(const std::string& key) {
  return Teksty ? Teksty->GetStringKey("teksty::slub", key, 0) : std::string();
}

}  // namespace

TInfoWesela::TInfoWesela()
    : panelix(stworzPanel(0, 200, 350, 200, 1, 0, 1, 0)),
      listwa(budowanie ? budowanie->listwa : nullptr),
      but(std::make_shared<TMenu>()) {
  but->AddItem(modal::twoFrameButton(1, "gfx/budowanie/but-ok-s.png", 220, 355));
  but->AddItem(modal::twoFrameButton(2, "gfx/budowanie/cancel-s.png", 530, 355));
}

int TInfoWesela::ustawTeksty(int mode) {
  if (mode == 0) {
    tytul = infoWeselaText("tytulwyjscia");
    tekst = infoWeselaText("wyjscie");
  } else if (mode == 1) {
    tytul = infoWeselaText("tytulPrezentow");
    const int absent = wesele ? wesele->liczbaNieprzybylych : 0;
    // Two of the ponies in Kucyki give nothing, and the absent ones are added back as givers: 12
    // ponies and 3 absent make 13 gifts, each a whole number of hundreds. With no party the count
    // is 0 and so is the sum.
    const int givers = (wesele ? static_cast<int>(wesele->Kucyki.size()) : 2) - 2 + absent;
    int sum = 0;
    for (int i = 0; i < givers; ++i) sum += plat::randInt(3, 8) * 100;
    // The money is paid here, as a side effect of setting the texts, so mode 1 must come through
    // once per window; start calls this before its loop.
    if (KasaGracza) KasaGracza->dodajKase(sum);
    tekst = infoWeselaText("prezenty1") + std::to_string(sum) + infoWeselaText("prezenty2");
    if (absent > 0) tekst += infoWeselaText("niemogli");
  }
  // The menu is built once in the constructor, so both branches set the state. Otherwise the
  // button would keep the state of the previous mode.
  if (auto cancel = but->GetItem(2)) {
    if (mode == 0)
      cancel->SetState(1, 1);
    else
      cancel->SetState(0, 0);
  }
  return 0;
}

int TInfoWesela::draw() {
  if (wesele) wesele->rysuj(1);
  if (plat::graphicsOpen()) Use2D();
  if (panelix) panelix->draw();
  plat::setColor(255, 255, 255);
  plat::drawImage(listwa, 400, 183, 0);
  plat::setImageFont(fontTytul);
  plat::drawText(tytul, static_cast<float>(400 - plat::textWidth(tytul) / 2), 175);
  plat::setImageFont(font);
  wyswietlTekst(tekst, 240, 220, 340, 0);
  but->Draw(1.0f);
  return 0;
}

int TInfoWesela::update() { return 0; }

int TInfoWesela::start(int mode) {
  ustawTeksty(mode);
  modal::dropEarlierInput();
  for (;;) {
    modal::beginFrame();
    if (zBuffer)
      for (const auto& k : listaKucykow)
        if (k && k->lokalizacja == "WESELE") zBuffer->addObject(2, k, k->screenx, k->screeny, 0);
    update();
    if (mouse) mouse->fetchState();
    draw();
    const int b = but->State();
    if (mouse) mouse->Draw();
    modal::endFrame();
    if (b == 2) break;
    // OK in mode 1 has nothing more to do than close.
    if (b == 1) {
      if (mode == 0 && wesele) wesele->koniecWesela();
      break;
    }
  }
  modal::releaseMouse();
  return 0;
}
