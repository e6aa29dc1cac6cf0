/*
 * Shows a message over the town map or the contacts window, or asks whether to visit a farm's
 * ponies. For a farm above 0, sprawdz gathers the friends at home in _listek and adds them to the
 * text, and OK makes rezultatOdwiedzin raise wskaznikStanu on both sides of each friendship. start
 * runs its own loop inside the caller's, so oczysc clears the pointer and the map's choice before
 * control goes back.
 */
#include "town/info_wyjscia.h"

#include <iostream>

#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/panel/panel.h"
#include "foundation/text/fonts.h"
#include "foundation/text/text_draw.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/input.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "town/lista_kontaktow.h"
#include "town/lista_wyjsc.h"
#include "town/okno.h"
#include "town/znajomosc.h"

namespace {

// These ids are local to this window: OK is 2 here, while in TInfoDzieci it is 1.
constexpr int kOk = 2;
constexpr int kCancel = 1;

std::string mapText(const char* key) { return town::tekst("teksty::mapaMiasta", key); }

}  // namespace

TInfoWyjscia::TInfoWyjscia()
    : butt(std::make_shared<TMenu>()), panelix(stworzPanel(0, 0, 300, 120, 1, 1, 1, 0)) {
  butt->AddItem(modal::twoFrameButton(kOk, "gfx/budowanie/but-ok-s.png", 250, 310));
  butt->AddItem(modal::twoFrameButton(kCancel, "gfx/budowanie/cancel-s.png", 500, 310));
}

int TInfoWyjscia::sprawdz(int farm) {
  _listek.clear();
  std::cout << "NA TEJ FARMIE MIESZKAJA:\n";
  const auto pony = farma ? farma->kucyk : nullptr;
  for (const auto& k : listaKucykow) {
    // Only foreign ponies of that farm pass; of those, the ones at "NIGDZIE" whom the selected
    // pony knows are asked about.
    if (!k || k->obcy != 1 || k->numerFarmy != farm) continue;
    std::cout << k->imie << " - " << k->lokalizacja << '\n';
    if (pony && k->lokalizacja == "NIGDZIE" && pony->znajomy(k)) _listek.push_back(k);
  }
  if (_listek.size() == 1) {
    const std::string& name = _listek.front()->imie;
    // One friend's name appears twice, before "t5" and after "t4"; for several, "t2" stands
    // between the names. With no friend at home the text stays as passed in.
    tekst += name + mapText("t5") + mapText("t4") + name + "?";
  } else if (!_listek.empty()) {
    std::string names;
    for (const auto& k : _listek) names += (names.empty() ? "" : mapText("t2")) + k->imie;
    tekst += names + mapText("t1") + mapText("t3");
  }
  return 0;
}

int TInfoWyjscia::start(const std::string& text, int farm, const std::string& backdrop) {
  miejsce = backdrop;
  plat::moveMouse(400, 300);
  tekst = text;
  if (farm > 0) sprawdz(farm);
  // With farm 0 cancel is switched off, leaving only OK.
  if (auto cancel = butt->GetItem(kCancel)) cancel->SetState(farm > 0, farm > 0);
  alpha = 0;
  dAlpha = 1;
  int result = 0;
  modal::dropEarlierInput();
  do {
    modal::beginFrame();
    if (mouse) mouse->fetchState();
    update();
    const int b = butt->State();
    draw();
    if (mouse) mouse->Draw();
    modal::endFrame();
    if (b != 0) modal::clickSound();
    // Only the first answer counts: a click during the fade-out does nothing.
    if (dAlpha == 1 && b == kOk) {
      dAlpha = 0;
      if (farm > 0) {
        rezultatOdwiedzin();
        result = 1;
      }
    }
    if (dAlpha == 1 && b == kCancel) dAlpha = 0;
  } while (alpha != 0 || dAlpha != 0);
  oczysc();
  return result;
}

int TInfoWyjscia::rezultatOdwiedzin() {
  const auto pony = farma ? farma->kucyk : nullptr;
  if (!pony) return 0;
  for (const auto& f : _listek) {
    // Each side keeps its own record of the other, and the two rise by separate random amounts.
    const auto a = TZnajomosc::getByKucyk(*pony, f.get());
    const auto b = TZnajomosc::getByKucyk(*f, pony.get());
    // A side without its record is left out.
    if (a) a->wskaznikStanu += static_cast<float>(plat::randInt(25, 45));
    if (b) b->wskaznikStanu += static_cast<float>(plat::randInt(25, 45));
    if (a) a->update(*pony);
    if (b) b->update(*f);
  }
  return 0;
}

// Keeps the click that closed this window from reaching the map: the choice, the held and pressed
// flags and the hover of its buttons are all reset before mouse->update runs.
int TInfoWyjscia::oczysc() {
  if (Wyjscie) Wyjscie->wybr = 0;
  plat::flushMouse();
  if (mouse) {
    mouse->leftHolded = 0;
    mouse->leftPressed = 0;
  }
  if (Wyjscie && Wyjscie->but2)
    for (const auto& b : Wyjscie->but2->items)
      if (b) b->over = 0;
  if (mouse) mouse->update();
  return 0;
}

int TInfoWyjscia::update() {
  town::approach(alpha, dAlpha, 0.05f * delta);
  return 0;
}

int TInfoWyjscia::draw() {
  if (miejsce.empty()) {
    if (Wyjscie) Wyjscie->draw(0);
  } else if (listaKontaktow) {
    listaKontaktow->draw(0);
  }
  plat::setAlpha(alpha);
  if (panelix) panelix->draw();
  plat::setImageFont(font);
  plat::setColor(255, 255, 255);
  wyswietlTekst(tekst, 250, 235, 300, 0);
  for (const auto& b : butt->items)
    if (b) b->alpha = alpha;
  butt->Draw(1);
  plat::setAlpha(1);
  return 0;
}
