// The tutorial's two shop visits: an apple first, then two bananas and a pumpkin, with
// tips and arrows over the shop; OK hands the lesson back to the tutorial's script.
#include "economy/sklep.h"
#include "economy/zakupy.h"
#include "farm/farma.h"
#include "foundation/wallet/kasa.h"
#include "platform/clock.h"
#include "shell/strzalka.h"
#include "shell/tutorial.h"

namespace {

constexpr int kSklepTutorialWait = 1440000;
constexpr int kApple = 1;

void sklepTutorialTip(int id) {
  if (tutorial) tutorial->start(id, "SKLEP", nullptr, 0);
}

void showAgain(const std::shared_ptr<TStrzalka>& a) {
  if (a) a->czas = -1;
}

void fadeOut(const std::shared_ptr<TStrzalka>& a) {
  if (a) a->usun();
}

// The second visit's three units must fit: 3 taken from every entry holding more, and
// some money for a poor player.
void makeRoom() {
  if (!farma || farma->iloscZywnosci() + 3LL <= farma->pojemnosc) return;
  for (const auto& a : farma->listaKupionejZywnosci)
    if (a && a->liczba > 3) a->liczba -= 3;
  if (KasaGracza && KasaGracza->cash < 95) KasaGracza->cash += 95;
}

}  // namespace

int TSklep::updateTutorial() {
  if (krok == 3) sprawdzTutorial();
  if (plat::millis() <= czas) return 0;
  ++krok;
  switch (krok) {
    case 1:
      sklepTutorialTip(6);
      strzalkaJablka = TStrzalka::dodaj(120, 210, 0);
      czas = plat::millis() + kSklepTutorialWait;
      break;
    case 2:
      TStrzalka::oczysc();
      strzalkaOk = TStrzalka::dodaj(620, 390, 90);
      czas = plat::millis() + kSklepTutorialWait;
      break;
    case 3:
      TStrzalka::oczysc();
      sklepTutorialTip(7);
      czas = plat::millis() + kSklepTutorialWait;
      StrzalkaBananow = TStrzalka::dodaj(295, 100, 90);
      strzalkaDyni = TStrzalka::dodaj(575, 320, 270);
      makeRoom();
      break;
    case 5:
      TStrzalka::oczysc();
      strzalkaOk = TStrzalka::dodaj(620, 390, 90);
      czas = plat::millis() + kSklepTutorialWait;
      break;
    default:
      break;
  }
  return 0;
}

int TSklep::sprawdzTutorial() {
  if (krok <= 2) {
    if (iloscWybranych(kApple, "ZYWNOSC") > 0) {
      fadeOut(strzalkaJablka);
      if (!strzalkaOk)
        strzalkaOk = TStrzalka::dodaj(625, 390, 90);
      else
        showAgain(strzalkaOk);
      krok = 2;
    } else {
      showAgain(strzalkaJablka);
      fadeOut(strzalkaOk);
      krok = 1;
    }
    return 0;
  }
  // A missing article gets its arrow back once the old one has faded away.
  const struct {
    bool enough;
    std::shared_ptr<TStrzalka>& arrow;
    int x, y, angle;
  } wanted[] = {{saBanany(2) == 1, StrzalkaBananow, 295, 100, 90},
                {saDynie(1) == 1, strzalkaDyni, 575, 320, 270}};
  for (const auto& w : wanted) {
    if (w.enough) {
      if (w.arrow && w.arrow->czas == -1) w.arrow->usun();
    } else if (!w.arrow || w.arrow->fade <= 0) {
      w.arrow = TStrzalka::dodaj(w.x, w.y, w.angle);
      fadeOut(strzalkaOk);
      if (krok == 4 || krok == 5) krok = 3;
    }
  }
  if (saBanany(2) && saDynie(1)) {
    czas = plat::millis() + 100;
    krok = 4;
  }
  return 0;
}

int TSklep::_tutorialKupionoCoTrzeba() {
  if (krok >= 3 && krok <= 5) return saBanany(2) && saDynie(1) ? 1 : 0;
  if (krok == 2) return iloscWybranych(kApple, "ZYWNOSC") >= 1 ? 1 : 0;
  return 0;
}
