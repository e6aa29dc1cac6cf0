#include "contests/rezultat_wyscigu.h"

#include <vector>

#include "contests/trofea.h"
#include "contests/wyscigi.h"
#include "foundation/panel/panel.h"
#include "foundation/text/fonts.h"
#include "foundation/wallet/kasa.h"
#include "foundation/zbuffer/zbuffer.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/random.h"
#include "ponies/kucyk.h"

TRezultatWyscigu::TRezultatWyscigu() : puchar(plat::loadImage("gfx/gui/wyscigi/puchar.png")) {}

int TRezultatWyscigu::setup() {
  openWindow(240, 374);
  const std::string beauty = "Teksty::Konkursy::pieknosci";
  tresc[0] = (kucyk ? kucyk->imie : std::string()) + " " +
             contestText(beauty, kucyk && kucyk->plec == "M" ? "zajal" : "zajela");
  tresc[1] = contestText("Teksty::zajeteMiejsca", "m" + std::to_string(miejsce)) +
             contestText(beauty, "miejsce");
  tresc[2] = contestText(beauty, "nagroda") + " " + std::to_string(nagroda) + " $";
  return 0;
}

int TRezultatWyscigu::start(int place, int prize, const std::shared_ptr<TKucyk>& pony) {
  kucyk = pony;
  miejsce = place;
  nagroda = prize;
  if (place == 1 && kucyk) kucyk->stopienStatusu += plat::randInt(3, 6);
  setup();
  if (nagroda > 0 && KasaGracza) KasaGracza->dodajKase(nagroda);
  runLoop([] {
    if (!wyscigi) return;
    const std::vector<std::shared_ptr<TKucyk>> runners(wyscigi->listaUczestnikow.begin(),
                                                       wyscigi->listaUczestnikow.end());
    for (const auto& k : runners) {
      if (!k) continue;
      k->Update("");
      if (zBuffer && zBuffer->ileWarstw > 2) zBuffer->addObject(2, k, k->screenx, k->screeny, 0);
    }
  });
  if (kucyk) kucyk->wplywWyscigu(miejsce);
  if (miejsce == 1 && dajTrofeum) dajTrofeum->start(1, "WYSCIG", kucyk);
  return 0;
}

int TRezultatWyscigu::draw() {
  if (wyscigi) wyscigi->draw();
  applyAlpha();
  if (panelix) panelix->draw();
  drawTitleStrip(163);
  plat::setImageFont(fontTytulSredni);
  plat::setColor(255, 255, 0);
  drawCentred(contestText("Teksty::Konkursy::wyscigi", "wyniki"), 400, 200);
  plat::setImageFont(fontTytul);
  plat::setColor(255, 255, 255);
  drawCentred(tresc[0], 400, 240);
  plat::setImageFont(fontTytulDuzy);
  plat::setColor(255, 0, 255);
  drawCentred(tresc[1], 400, 270);
  plat::setImageFont(fontTytul);
  plat::setColor(255, 255, 255);
  drawCentred(tresc[2], 400, 330);
  plat::setImageFont(fontTytulSredni);
  drawCentred(contestText("Teksty::konkursy::wyscigi", "tytul"), 400, 153);
  if (miejsce == 1 && puchar) {
    const int w = puchar->width(), h = puchar->height();
    plat::drawImage(puchar, static_cast<float>(400 - w / 2 - 170), static_cast<float>(300 - h / 2));
    plat::drawImage(puchar, static_cast<float>(400 - w / 2 + 170), static_cast<float>(300 - h / 2));
  }
  plat::setAlpha(1);
  return 0;
}
