// The grabber: lifting a ball, carrying it at the pointer and dropping it on the nearest
// free cell; lifting a hopscotch field back into the toy placer.
#include "economy/artykuly.h"
#include "economy/zakupy.h"
#include "farm/farma.h"
#include "farm/stawiacz.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "ponies/klasy.h"
#include "ponies/pilka.h"

int TFarma::chwytaniePilki(const std::shared_ptr<TPilka>& pilka,
                           const std::shared_ptr<TKlasy>& klasy) {
  if (!mouse) return 0;
  if (mouse->chwytakAktywny) mouse->chwytakMouse();
  if (mouse->chwytakAktywny && mouse->leftPressed) upuscPilke();
  if (pilka) {
    mouse->chwytakMouse();
    if (mouse->leftPressed) podniesPilke(pilka, nullptr);
  }
  if (klasy) {
    mouse->chwytakMouse();
    if (mouse->leftPressed) podniesPilke(nullptr, klasy);
  }
  return 0;
}

int TFarma::podniesPilke(const std::shared_ptr<TPilka>& pilka,
                         const std::shared_ptr<TKlasy>& klasy) {
  if (!mouse) return 0;
  if (pilka) podniesZabawke(pilka);
  // A field is not lifted while the placer holds a toy: that toy would be lost.
  if (klasy && !(stawiacz && stawiacz->dziala())) {
    mouse->leftPressed = 0;
    if (stawiacz)
      stawiacz->obj =
          std::dynamic_pointer_cast<TZabawka>(TObjectSprzedazy::getById(listaZabawek, klasy->id));
    polaKlasy.remove(klasy);
  }
  return 0;
}

int TFarma::podniesZabawke(const std::shared_ptr<TPilka>& pilka) {
  if (!mouse || !pilka) return 0;
  const auto art = TObjectSprzedazy::getById(listaZabawek, pilka->id);
  mouse->obrazek = art ? art->img : nullptr;
  mouse->chwytakAktywny = 1;
  chwytak = pilka;
  mouse->leftPressed = 0;
  return 0;
}

int TFarma::upuscPilke() {
  if (!mouse || !chwytak) return 0;
  const int cx = (mouse->x + 128 * ox + osx) / rz;
  const int cy = (mouse->y + 128 * oy + osy) / rz;
  // No free cell anywhere: the ball stays where it lay.
  if (const auto cell = znajdzWolnyWezel(cx, cy, nullptr)) {
    chwytak->x = static_cast<float>(cell->x * rz);
    chwytak->y = static_cast<float>(cell->y * rz);
  }
  mouse->chwytakAktywny = 0;
  mouse->obrazek = nullptr;
  chwytak = nullptr;
  mouse->leftPressed = 0;
  return 0;
}
