// Placing the held article on a click: each tab's price, sound, farm operation and
// floating price, the walks of the ponies planned again, and the building lesson's steps.
#include <string>

#include "economy/budowa_siatka.h"
#include "economy/katalog.h"
#include "economy/konstrukt.h"
#include "economy/obiekt.h"
#include "economy/plotek.h"
#include "economy/stajnia.h"
#include "farm/farma.h"
#include "foundation/sound/global_snd.h"
#include "foundation/text/floating_text.h"
#include "foundation/wallet/kasa.h"
#include "platform/clock.h"
#include "platform/convert.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "ponies/trasa.h"
#include "shell/gorne_gui.h"
#include "shell/main_gui.h"
#include "shell/strzalka.h"
#include "shell/tutorial.h"
#include "world/world_time.h"

namespace {

void play(int slot) {
  if (globalSnd) globalSnd->play(slot);
}

// The price rising from a map point.
void konstruktPostawPriceText(int price, int x, int y) {
  TLecacyTekst::dodajTekst(std::to_string(price), x, y, 1, 1, 255, 0, 255, -50, nullptr, nullptr,
                           0);
}

// Without a wallet nothing is affordable; a price equal to the cash passes.
bool affords(int price) { return KasaGracza && KasaGracza->cash >= price; }

void pay(int price) {
  if (KasaGracza) KasaGracza->pay(price);
}

// Where the tutorial's equipment steps take their piece; the element of postawiono, or -1
// at any other step. The drop point must lie strictly inside.
int tutorialTarget(int step, int x, int y, bool& inside) {
  // Both bounds are exclusive: at step 21 an x of 91 to 139 can be inside, while 90 and 140 are
  // not. At other steps `inside` is left as the caller set it.
  switch (step) {
    case 21:
      inside = x > 90 && x < 140 && y > 120 && y < 200;
      return 0;
    case 23:
      inside = x > 200 && x < 330 && y > 120 && y < 200;
      return 1;
    case 25:
      inside = x > 420 && x < 500 && y > 90 && y < 160;
      return 2;
    default:
      return -1;
  }
}

// Ponies walking on the farm plan their way again around what was placed.
void replanWalks() {
  for (const auto& k : listaKucykow) {
    if (!k || k->lokalizacja != "FARMA" || k->akcja != "goto") continue;
    if (k->obcy == 0 && globalSnd) globalSnd->click();
    trasa(k, plat::trunc32(k->cdxp), plat::trunc32(k->cdyp));
  }
}

void clearArrows() { listaStrzalek = {}; }

}  // namespace

// Runs update() first, so the snapped position and the refusal flag belong to this click and not
// to the last frame. Cases that break still reach the replanning and the tutorial below; only a
// missed tutorial area returns early.
int TKonstrukt::postaw() {
  update();
  if (nieMoznaStawiac != 0 || usuwanie != 0 || !farma) return 0;
  // Equipment and stables are held in `specjal` and `stajnia`, so with no `obiekt` the id is 0 and
  // their cases read their own records.
  const int id = obiekt ? obiekt->id : 0;
  // The farm stores map pixels: a pointer at 300 with the view scrolled to 1280 places at 1580.
  const int px = posx + budowa::viewX(), py = posy + budowa::viewY();
  int reported = id;
  switch (Kat) {
    case 0: {
      const int price = TDekor::getPriceByID(listaDekorow, id);
      if (!affords(price)) break;
      play(7);
      konstruktPostawPriceText(price, px, py);
      farma->dodajDekor(id, px, py);
      pay(price);
      break;
    }
    case 1: {
      const int price = TRoslina::getPriceByID(listaRoslin, id);
      if (!affords(price)) break;
      play(8);
      int x = px;
      // Flowers shift sideways by up to half of rz, so a row of them looks uneven. Plant and
      // floating price share the shifted x.
      if (obiekt && obiekt->typ == "kwiat") x += plat::randInt(-(farma->rz / 2), farma->rz / 2);
      farma->dodajRosline(id, x, py, 0);
      konstruktPostawPriceText(price, x, py);
      pay(price);
      break;
    }
    case 2:
      // The first click only stores the start, in map pixels, so it stays on its spot while the
      // view scrolls. The second passes the pointer in screen pixels, as postawPlot() expects;
      // each piece is paid for there, so no price is checked here.
      if (xPlotka == -1) {
        xPlotka = px;
        yPlotka = py;
      } else {
        postawPlot(xPlotka, yPlotka, posx, posy);
        // The run closes even if no piece was laid, and the next click opens a new one.
        xPlotka = yPlotka = -1;
      }
      break;
    case 3: {
      if (!specjal) break;
      // Moves from the pointer to the object's own point; usun() adds the same offsets back for
      // the refund text.
      const int ax = px - specjal->adx, ay = py - specjal->ady;
      if (WorldTime && WorldTime->warunek == 4 && WorldTime->lekcja == 1) {
        bool inside = false;
        const int n = tutorialTarget(WorldTime->krokTutoriala, ax, ay, inside);
        if (n >= 0) {
          // A miss writes 0 as well. At step 23 a drop at (250, 150) sets element 1 to 1, one at
          // (350, 150) sets it to 0.
          postawiono[static_cast<std::size_t>(n)] = inside ? 1 : 0;
          if (!inside) {
            play(plat::randInt(18, 21));
            // Leaves before the payment and executeTutorial(), so the step stays and the player
            // can try again.
            return 0;
          }
        }
      }
      play(6);
      const int price = specjal->cena;
      if (affords(price)) {
        bool placed = true;
        // A "LEZE" article is laid as its first floor record. With no such record nothing is
        // placed, and `placed` keeps the price from being taken.
        if (specjal->typ != "LEZE")
          farma->dodajSpecjalne(specjal->id, ax, ay);
        else if (!specjal->podlogi.empty() && specjal->podlogi.front())
          farma->dodajPodloge(specjal->podlogi.front()->id, ax, ay);
        else
          placed = false;
        if (placed) {
          konstruktPostawPriceText(price, ax, ay);
          pay(price);
        }
      }
      reported = specjal->id;
      break;
    }
    case 4: {
      play(6);
      if (!stajnia) break;
      const int price = stajnia->cena;
      const int ax = px - stajnia->adx, ay = py - stajnia->ady;
      if (affords(price)) {
        farma->dodajStajnie(stajnia->id, ax, ay);
        konstruktPostawPriceText(price, ax, ay);
        pay(price);
      }
      break;
    }
    case 5: {
      const auto rec = TChodnik::getByID(id);
      const int price = rec ? rec->cena : 0;
      if (!affords(price)) break;
      play(7);
      farma->dodajChodnik(id, px, py);
      pay(price);
      break;
    }
    default:
      break;
  }
  replanWalks();
  if (WorldTime && WorldTime->warunek == 4) executeTutorial(reported);
  return 0;
}

// Moves the lesson on only when the current step and the placed id belong together; any other pair
// changes nothing.
int TKonstrukt::executeTutorial(int id) {
  if (!WorldTime || WorldTime->lekcja != 1) return 0;
  const int step = WorldTime->krokTutoriala;
  // Read before clear(), which drops the held article. Catalogues number their articles
  // separately, so an id alone does not prove it was equipment.
  const bool equipment = Kat == 3;
  if (step == 2) {
    if (id != 2) return 0;
    if (tutorial) tutorial->start(20, "FARMA", nullptr, 0);
    clear();
    WorldTime->krokTutoriala = 3;
    WorldTime->czasTutoriala = plat::millis() + 500;
  } else if (step == 6) {
    if (id != 1 || !equipment) return 0;
    // A bed is laid as a floor: it leaves no new equipment to point at.
    const bool bed = specjal && specjal->typ == "LEZE";
    // Takes the last entry of `specjale` as the piece just placed.
    const auto placed =
        !bed && farma && !farma->specjale.empty() ? farma->specjale.back() : nullptr;
    if (tutorial) tutorial->start(25, "FARMA", nullptr, 0);
    if (gornegui) gornegui->ustawHint(10);
    clearArrows();
    if (farma) {
      farma->kucyk = WorldTime->kucykTutoriala();
      if (maingui) maingui->updateAvatar();
    }
    if (placed) {
      // Must follow clearArrows(), which would wipe this arrow too. Map becomes screen: x 500 with
      // the view at 200 gives 370 after the 70 pixel shift.
      auto arrow =
          TStrzalka::dodaj(placed->x - budowa::viewX() + 70, placed->y - budowa::viewY(), 90);
      arrow->doFarmy();
    }
    clear();
    WorldTime->krokTutoriala = 7;
    // 1440000 ms is 24 minutes from now.
    WorldTime->czasTutoriala = plat::millis() + 1440000;
  } else if ((step == 21 && id == 5) || (step == 23 && id == 10) || (step == 25 && id == 4)) {
    if (!equipment) return 0;
    clear();
    WorldTime->krokTutoriala = step + 1;
    WorldTime->czasTutoriala = plat::millis();
    clearArrows();
  }
  return 0;
}
