// The farm's mouse handler of one frame: the pointer choice, the care tools held down,
// the left click dispatched on the pointer number and the secondary click.
#include "economy/konstrukt.h"
#include "economy/zakupy.h"
#include "farm/efekty.h"
#include "farm/farma.h"
#include "farm/windows/magazyn.h"
#include "farm/windows/popup.h"
#include "farm/stawiacz.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/sound/global_snd.h"
#include "platform/clock.h"
#include "ponies/klasy.h"
#include "ponies/kucyk.h"
#include "ponies/pilka.h"
#include "ponies/podreczne_menu.h"
#include "shell/main_gui.h"
#include "world/world_time.h"

namespace farmwin {

// Held in a std::function, so it can be given another body at run time; this one makes a new
// window for each call and drops its own reference when the call ends.
std::function<void(const std::string&, const std::string&)> popUp =
    [](const std::string& text, const std::string& title) {
      auto window = std::make_shared<TPopUpWindow>();
      window->start("FARMA", text, title);
    };

}  // namespace farmwin

namespace {

// An exact match with the four tool values of akcja2; while it holds, a secondary click off the
// ponies puts the tool down before it looks at beds or the selection.
bool narzedzie(const std::string& a2) {
  return a2 == "prysznic" || a2 == "szczotka" || a2 == "hydrant" || a2 == "nawoz";
}

void stopShower() {
  if (globalSnd) globalSnd->stopShower();
}

void stopSzczotka() {
  if (globalSnd) globalSnd->stopSzczotka();
}

// 0 or 1 for the entry picked in the context menu; -1 when it was closed.
int menu(const ObjRef& rzecz, const std::shared_ptr<TKucyk>& kucyk) {
  return podreczneMenu ? podreczneMenu->start(rzecz, kucyk) : -1;
}

// The bed's menu: sleep or rest; 1 when one was chosen.
int spacLubOdpoczywac(TFarma& f, const std::shared_ptr<TObiekt>& bed) {
  // kucykSpac takes the bed from mouse->obj, not from this argument, so the caller must have the
  // same bed there. The result is 1 for a choice even if kucykSpac then refuses it.
  const int wybor = menu(bed, f.kucyk);
  if (wybor == 0) f.kucykSpac("idzieSpac");
  if (wybor == 1) f.kucykSpac("idzieOdpoczywac");
  return wybor == 0 || wybor == 1 ? 1 : 0;
}

}  // namespace

// An early return gives 0 as well; it only skips the rest of the frame's steps, which run in a
// fixed order: watering and fertilising, left press, secondary press, tutorial step, then shower
// and brush.
int TFarma::pointAndClick() {
  if (!mouse) return 0;
  updateWskaznikMyszy();
  const auto moze = [&] { return kucyk && kucyk->mozeWykonacAkcje(); };
  // Watering and fertilising go on while the button is held; a secondary click of the
  // same frame waits for the button to come up.
  const bool wcisniety = mouse->leftHolded || mouse->leftPressed;

  if (mouse->nrWskaznika == 15) {
    if (wcisniety && kucyk && kucyk->akcja2 == "hydrant") {
      hydrant();
      return 0;
    }
    if (!wcisniety) stopShower();
  }
  if (mouse->nrWskaznika == 17) {
    if (wcisniety && kucyk && kucyk->akcja2 == "nawoz") {
      nawoz();
      return 0;
    }
    if (!wcisniety) stopShower();
  }

  if (mouse->leftPressed) {
    const bool budowa = konstrukt && konstrukt->dziala();
    const bool zabawka = stawiacz && stawiacz->dziala();
    if (!budowa && !zabawka) {
      // Copied once, so the tests below go by the pointer at the press even if an order changes
      // nrWskaznika; moze is asked anew each time, since an earlier order may have changed the
      // pony.
      const int n = mouse->nrWskaznika;
      if (n == 0) {
        mouse->normalMouse();
        chodzenieKucykiem();
      }
      if (n == 3 && moze()) kucykJesc();
      if (n == 2 && moze())
        if (const auto p = wskazanaPilka()) kucykBawSiePilka(p);
      if (n == 2 && moze())
        if (const auto w = wskazanaWyrzutnia()) wystrzelRakiete(w);
      if (n == 2 && moze())
        if (const auto k = wskazaneKlasy()) kucykBawSieWKlasy(k);
      if (n == 4 && moze()) kucykRozmawiaj(_kliknietyKucyk());
      if (n == 5 && moze() && moznaZbieracSpec()) kucykZbieraj(wskazanyKolektor(0));
      if ((n == 6 || n == 11 || n == 14 || n == 16) && moze()) kucykKozystaj(wskazanySpecial());
      if (n == 9 && moze()) {
        // Hours 20 to 23 and 0 to 5 send the pony straight to sleep; 6 to 19 open the menu, as
        // does a missing clock through the default hour 12.
        const int g = WorldTime ? WorldTime->g : 12;
        if (g >= 20 || g < 6) {
          kucykSpac("idzieSpac");
        } else {
          if (spacLubOdpoczywac(*this, wskazaneLeze())) return 0;
        }
      }
      if (n == 12) {
        if (kucyk && kucyk->akcja2 == "prysznic") stopShower();
        if (kucyk && kucyk->akcja2 == "szczotka") stopSzczotka();
        if (magazyn) magazyn->start();
        return 0;
      }
      if (n == 13 && moze()) {
        kucykZbierajPoletko(wskazanySpecial());
        return 0;
      }
    } else if (budowa && mouse->y > 36) {
      konstrukt->use();
      if (WorldTime && WorldTime->warunek == 4) _sprawdzTutorial();
    } else if (!budowa && zabawka && mouse->y > 36) {
      stawiacz->use();
    }
    if (kucyk && kucyk->akcja2 != "prysznic" && kucyk->akcja2 != "szczotka") {
      // When pointer 0 has just selected a pony above, p equals kucyk, so the same click opens no
      // menu on it.
      const auto p = _kliknietyKucyk();
      if (p && p != kucyk) {
        const int wybor = menu(p, kucyk);
        if (wybor == 0) {
          kucyk = p;
          if (maingui) maingui->updateAvatar();
        } else if (wybor == 1) {
          kucykRozmawiaj(p);
        }
      }
    }
    if (mouse->chwytak) chwytaniePilki(nullptr, nullptr);
  }

  const auto p = _kliknietyKucyk();
  if (mouse->rightPressed && !chwytak) {
    if (!p) {
      if (kucyk && narzedzie(kucyk->akcja2)) {
        if (kucyk->akcja2 == "prysznic") stopShower();
        if (kucyk->akcja2 == "szczotka") stopSzczotka();
        kucyk->akcja2 = "noaction";
        kucyk->odblokujPrzedmiot();
      } else if (const auto bed = kucyk ? wskazaneLeze() : nullptr) {
        // Must be set before the menu, as kucykSpac reads the bed from here. A choice returns at
        // once and keeps the pointer; a closed menu goes on to normalMouse.
        mouse->obj = bed;
        if (spacLubOdpoczywac(*this, bed)) return 0;
      } else if (kucyk) {
        listaZebranych.clear();
        kucyk = nullptr;
      }
      mouse->normalMouse();
    } else if (p != kucyk && kucyk && kucyk->akcja2 != "prysznic" &&
               kucyk->akcja2 != "szczotka") {
      centrujNaKucyka(p);
    }
    // The building tool is left alone by a secondary click only under warunek 4; otherwise a click
    // that gets this far clears it, whether or not a pony was hit.
    if (!(WorldTime && WorldTime->warunek == 4) && konstrukt) konstrukt->clear();
  }

  if (WorldTime && WorldTime->warunek == 4 && WorldTime->krokTutoriala == 201 &&
      mouse->rightPressed) {
    WorldTime->krokTutoriala = 202;
    WorldTime->czasTutoriala = plat::millis() + 500;
  }

  if (mouse->nrWskaznika == 7) {
    if (mouse->leftHolded) {
      if (kucyk && kucyk->akcja2 == "prysznic") prysznic();
    } else {
      stopShower();
    }
  }
  // The brush sound is stopped in every frame that gets here and does not brush, while the
  // shower's is stopped just above only under pointer 7 with the button up.
  if (mouse->nrWskaznika == 8 && (mouse->leftHolded || mouse->leftPressed)) {
    if (kucyk && kucyk->akcja2 == "szczotka")
      szczotkowanie();
    else
      stopSzczotka();
  } else {
    stopSzczotka();
  }
  return 0;
}
