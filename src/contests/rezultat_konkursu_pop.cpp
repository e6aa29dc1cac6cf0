#include "contests/rezultat_konkursu_pop.h"

#include "contests/beauty_contest.h"
#include "contests/contest_window.h"
#include "contests/trofea.h"
#include "foundation/panel/panel.h"
#include "foundation/text/fonts.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/wallet/kasa.h"
#include "platform/app.h"
#include "platform/convert.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/random.h"
#include "ponies/kucyk.h"

namespace {

constexpr const char* kGroup = "Teksty::Konkursy::Pieknosci";

}  // namespace

int TRezultatKonkursuPop::setup(int points) {
  if (nagroda > 0 && KasaGracza) KasaGracza->dodajKase(nagroda);
  openWindow(240, 374);
  if (!kucyk) return 0;
  const std::string verb = contestText(kGroup, kucyk->plec == "M" ? "zajal" : "zajela");
  atrakcyjnosc =
      contestText(kGroup, "punkty3") + std::to_string(plat::trunc32(kucyk->atrakcyjnosc));
  tresc[0] = contestText(kGroup, "punkty1") + std::to_string(plat::trunc32(kucyk->Cechy[3] / 10));

  tresc[1] = contestText(kGroup, "punkty2") + std::to_string(points);
  tresc[2] = contestText(kGroup, "wRezultacie") + " " + kucyk->imie + " " + verb;
  tresc[3] = contestText("Teksty::zajeteMiejsca", "m" + std::to_string(miejsce)) +
             contestText(kGroup, "miejsce");
  plat::print(tresc[3] + " -< taki wynik, a ma byc taki -> " + std::to_string(miejsce));
  tresc[4] = contestText(kGroup, "nagroda") + " " + std::to_string(nagroda) + " $";
  if (miejsce == 1) kucyk->stopienStatusu += plat::randInt(3, 6);
  return 0;
}

int TRezultatKonkursuPop::start(int place, int prize, const std::shared_ptr<TKucyk>& pony,
                                int points) {
  kucyk = pony;
  miejsce = place;
  nagroda = prize;
  setup(points);
  runLoop();
  if (kucyk) kucyk->wplywKonkursuPieknosci(miejsce);
  plat::print(kucyk ? "KUCYK PO KONKURSIE NOT NULL" : "KUCYK PO KONKURSIE NULL");
  if (miejsce == 1 && dajTrofeum) dajTrofeum->start(2, "KONKURS", kucyk);
  return 0;
}

int TRezultatKonkursuPop::draw() {
  if (konkursPieknosci) konkursPieknosci->draw();
  applyAlpha();
  if (panelix) panelix->draw();
  drawTitleStrip(163);
  struct Line {
    const std::string* text;
    int y;
    const std::shared_ptr<plat::ImageFont>* font;
    int r, g, b;
  };
  const std::string heading = contestText(kGroup, "wyniki");
  const std::string title = contestText("Teksty::konkursy::pieknosci", "tytul");
  const Line lines[] = {
      {&heading, 200, &fontTytulSredni, 255, 255, 0},
      {&atrakcyjnosc, 240, &font, 255, 255, 0},
      {&tresc[0], 260, &font, 255, 255, 255},
      {&tresc[1], 280, &font, 255, 255, 255},
      {&tresc[2], 315, &fontTytulSredni, 255, 255, 255},
      {&tresc[3], 345, &fontTytulDuzy, 255, 0, 255},
      {&tresc[4], 385, &fontTytul, 255, 255, 255},
      {&title, 153, &fontTytulSredni, 255, 255, 255},
  };
  for (const auto& l : lines) {
    plat::setImageFont(*l.font);
    plat::setColor(l.r, l.g, l.b);
    drawCentred(*l.text, 400, l.y);
  }
  plat::setAlpha(1);
  return 0;
}
