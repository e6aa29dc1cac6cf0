/*
 * Draws the small icons that belong to single ponies and handles the click on the ring. Drawing
 * and clicking both go through ringShown and nadPierscionkiem, so the ring reacts only while it is
 * displayed. The functions keep no state of their own; they read the ponies, the mouse and the
 * global pony list.
 */
#include "shell/ikony_nad_glowa.h"

#include "foundation/gfx/kucyki_mouse.h"
#include "park/info_slubu.h"
#include "park/organizuj_slub.h"
#include "platform/draw2d.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "shell/zachcianka.h"
#include "world/ciaza.h"

namespace {

bool ringShown(const TKucyk& k) { return !k.przedSlubem() && k.dataSlubu == 0 && k.oswiadczyny; }

}  // namespace

int nadPierscionkiem(int x, int y) { return x > 740 && x < 780 && y > 50 && y < 80 ? 1 : 0; }

int wyswietlDodatkoweIkony(const std::shared_ptr<TKucyk>& pony, float pulse) {
  if (!pony) return 0;
  if (ringShown(*pony)) {
    plat::setScale(1, 1);
    if (mouse && nadPierscionkiem(mouse->x, mouse->y)) plat::setScale(1.2f, 1.2f);
    plat::setBlend(plat::kBlendAlpha);
    plat::setAlpha(1);
    plat::setColor(255, 255, 255);
    // pulse lifts the picture, by 8 pixels at 0.1, while the box tested for the pointer stays
    // where it is.
    plat::drawImage(TInfoSlubu::pierscionek, 740, 50 - 80 * pulse, 0);
    plat::setScale(1, 1);
  }
  if (pony->ciaza > 0) {
    plat::setScale(1, 1);
    plat::setBlend(plat::kBlendMask);
    plat::setColor(255, 255, 255);
    if (ciaza) ciaza->draw(pony->ciaza, 80 * pulse);
  }
  return 0;
}

int sprawdzDodatkoweIkony(const std::shared_ptr<TKucyk>& pony) {
  if (!pony || !ringShown(*pony) || !mouse || mouse->leftPressed == 0 ||
      !nadPierscionkiem(mouse->x, mouse->y))
    return 0;
  plat::setScale(1, 1);
  plat::flushMouse();
  // The click is used up before a window opens, so that the window does not receive it too.
  mouse->leftPressed = 0;
  if (pony->maObraczki()) {
    if (organizowanieSlubu) organizowanieSlubu->start(pony, pony->oswiadczyny);
  } else {
    auto notice = std::make_shared<TInfoSlubu>();
    notice->start(pony, pony->oswiadczyny, 0);
  }
  return 0;
}

std::shared_ptr<TKucyk> wylosujKucykaGracza() {
  int n = 0;
  for (const auto& k : listaKucykow)
    if (k && k->obcy == 0) ++n;
  if (n == 0) return nullptr;
  int r = plat::randInt(0, n - 1);
  for (const auto& k : listaKucykow)
    if (k && k->obcy == 0 && r-- == 0) return k;
  return nullptr;
}

int ZachciankiNadGlowami() {
  plat::setColor(255, 255, 255);
  for (const auto& k : listaKucykow)
    if (k && k->aktywnaZachcianka && k->czyMoznaPokazac()) k->aktywnaZachcianka->RysujIkone(0);
  return 0;
}

int ikonkiNadGlowami(const std::list<std::shared_ptr<TKucyk>>& ponies) {
  plat::setColor(255, 255, 255);
  const auto img = mouse ? mouse->rozmowa : nullptr;
  for (const auto& k : ponies) {
    if (!k || k->akcja2 != "rozmawia" || !k->czyMoznaPokazac()) continue;
    const int w = img ? img->width() : 0;
    // Centred on the pony's screenx and 15 pixels above screeny, raised further by skokRozmowy.
    plat::drawImage(img, static_cast<float>(k->screenx - w / 2), (k->screeny - 15) - k->skokRozmowy,
                    0);
  }
  return 0;
}
