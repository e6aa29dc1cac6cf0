/*
 * Lets the farm's selected pony choose one well-known acquaintance in a modal window and returns
 * the choice. start() clears the old choice, gives up if moznaZaprosic() finds nobody, and then
 * runs its own frame loop. Picking happens while drawing: draw() lists the rows, and
 * PanelikKucyka() tests the mouse and stores the clicked pony in wybrany. update() runs earlier in
 * the frame, so OK becomes enabled on the frame after the click. setupObj() must have run before
 * start(), since the loop ends only through the buttons made there.
 */
#include "town/zaproszenie.h"

#include <iostream>

#include "economy/budowanie.h"
#include "farm/farma.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/panel/panel.h"
#include "foundation/text/fonts.h"
#include "foundation/text/text_draw.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/input.h"
#include "ponies/kucyk.h"
#include "ponies/statystyki.h"
#include "town/lista_wyjsc.h"
#include "town/okno.h"
#include "town/znajomosc.h"

std::shared_ptr<TZaproszenie> zaproszenie;

namespace {

constexpr int kZaproszenieCancel = 1;
constexpr int kZaproszenieOk = 2;
constexpr int kZaproszenieRows = 4;

// Level 4 is refused and level 5 accepted. The opening test and the list share this rule, so the
// window does not open with no one to list.
bool eligible(const std::shared_ptr<TZnajomosc>& zn) { return zn && zn->stan >= 5; }

}  // namespace

int TZaproszenie::setupObj() {
  but = std::make_shared<TMenu>();
  // The ids given here are the values that start() compares with State() and that GetItem() looks
  // up.
  but->AddItem(modal::twoFrameButton(kZaproszenieCancel, "gfx/budowanie/cancel-s.png", 455, 445));
  but->AddItem(modal::twoFrameButton(kZaproszenieOk, "gfx/budowanie/but-ok-s.png", 515, 445));
  panelix = stworzPanel(0, 90, 360, 400, 1, 0, 1, 1);
  return 0;
}

int TZaproszenie::setup() {
  pole = budowanie ? budowanie->pole[0] : nullptr;
  listwa = budowanie ? budowanie->listwa : nullptr;
  // OK starts disabled because start() has just emptied the choice; update() enables it later.
  if (but)
    if (auto ok = but->GetItem(kZaproszenieOk)) ok->SetState(0, 0);
  return 0;
}

int TZaproszenie::update() {
  const int shown = wybrany ? 1 : 0;
  if (but)
    if (auto ok = but->GetItem(kZaproszenieOk)) ok->SetState(shown, shown);
  return 0;
}

int TZaproszenie::pokazKuca() {
  plat::setColor(255, 255, 255);
  plat::setScale(1, 1);
  return 0;
}

int TZaproszenie::moznaZaprosic() {
  if (!kucyk) return 0;
  for (const auto& zn : kucyk->listaZnajomych)
    if (eligible(zn)) {
      std::cout << "MOZNA ZAPROSIC: " << (zn->kucyk ? zn->kucyk->imie : std::string()) << '\n';
      return 1;
    }
  std::cout << "NIE MA KOGO ZAPROSIC\n";
  return 0;
}

// Only remembers the choice. The window stays open, and another row can still replace it until OK.
int TZaproszenie::zaprosKucyka(const std::shared_ptr<TKucyk>& friendPony) {
  wybrany = friendPony;
  return 0;
}

int TZaproszenie::PanelikKucyka(int x, int y, const std::shared_ptr<TKucyk>& friendPony) {
  // The edges do not count: for a row at x 250, the mouse at 250 or 540 is outside. Without a
  // mouse this is false, which also guards the mouse reads below.
  const bool inside = mouse && mouse->x > x && mouse->x < x + 290 && mouse->y > y &&
                      mouse->y < y + 80;
  plat::setAlpha(0.7f);
  if (inside && mouse->leftHolded == 0)
    plat::setColor(170, 170, 170);
  else
    plat::setColor(130, 130, 150);
  // Handled before the highlight test, so a clicked row turns yellow in the same frame.
  if (inside && mouse->leftPressed) zaprosKucyka(friendPony);
  if (friendPony && friendPony == wybrany) plat::setColor(255, 255, 0);
  plat::drawRect(static_cast<float>(x), static_cast<float>(y), 290, 80);
  plat::setAlpha(1);
  plat::setColor(0, 0, 0);
  const float l = static_cast<float>(x), t = static_cast<float>(y);
  plat::drawLine(l, t, l + 290, t);
  plat::drawLine(l + 290, t, l + 290, t + 80);
  plat::drawLine(l + 290, t + 80, l, t + 80);
  plat::drawLine(l, t + 80, l, t);
  plat::setColor(255, 255, 255);
  plat::setScale(1, 1);
  // A record without a pony still gets its empty frame, but there is nothing more to draw.
  if (!friendPony) return 0;
  if (statystyki) {
    if (friendPony->plec == "M") plat::drawImage(statystyki->plec[0], l + 13, t + 13);
    if (friendPony->plec == "K") plat::drawImage(statystyki->plec[1], l + 13, t + 13);
  }
  plat::setImageFont(fontTytulSredni);
  plat::drawText(friendPony->imie, l + 100, t + 8);
  plat::setImageFont(smallFont);
  // The level comes from the choosing pony's own record of the friend, not from the friend's
  // record back; level 7 uses the key "z7".
  const auto zn = kucyk ? TZnajomosc::getByKucyk(*kucyk, friendPony.get()) : nullptr;
  const std::string level = zn ? town::tekst("teksty::znajomosc", "z" + std::to_string(zn->stan))
                               : std::string();
  wyswietlTekst(level, x + 100, y + 30, 200, 0);
  return 0;
}

int TZaproszenie::wyswietlListeKucykow() {
  if (!kucyk) return 0;
  int i = 0;
  for (const auto& zn : kucyk->listaZnajomych) {
    if (!eligible(zn)) continue;
    // i counts eligible records only. With nr at 2, the eligible ones numbered 2 to 5 appear at y
    // 115, 196, 277 and 358; the step of 81 leaves one pixel between rows 80 high.
    if (i >= nr && i < nr + kZaproszenieRows) PanelikKucyka(250, 115 + 81 * (i - nr), zn->kucyk);
    ++i;
  }
  plat::setColor(255, 255, 255);
  return 0;
}

int TZaproszenie::draw() {
  if (panelix) panelix->draw();
  plat::drawImage(listwa, 400, 74);
  plat::setImageFont(fontTytulDuzy);
  plat::setColor(255, 255, 255);
  town::centredText(town::tekst("Teksty", "listaKucykow"), 400, 58);
  plat::setAlpha(0.4f);
  plat::setColor(88, 100, 128);
  // The height is four row steps, 4 * 81 = 324, so it must change along with kZaproszenieRows.
  plat::drawRect(250, 115, 290, 324);
  plat::setAlpha(1);
  plat::setColor(0, 0, 0);
  plat::drawLine(249, 114, 540, 114);
  plat::drawLine(540, 114, 540, 439);
  plat::drawLine(540, 439, 249, 439);
  plat::drawLine(249, 439, 249, 114);
  plat::setColor(255, 255, 255);
  wyswietlListeKucykow();
  if (but) but->Draw(1);
  return 0;
}

std::shared_ptr<TKucyk> TZaproszenie::start() {
  wybrany = nullptr;
  kucyk = farma ? farma->kucyk : nullptr;
  if (!moznaZaprosic()) return nullptr;
  setup();
  nr = 0;
  modal::dropEarlierInput();
  for (bool done = false; !done;) {
    modal::beginFrame();
    const int id = but ? but->State() : 0;
    update();
    // Fetched before draw(), because the rows test the mouse as they are drawn.
    if (mouse) mouse->fetchState();
    if (Wyjscie) Wyjscie->draw(0);
    Use2D();
    draw();
    if (mouse) mouse->Draw();
    // The button is acted on after drawing, so a closing frame is still finished. Cancel empties
    // the choice, and the caller gets null.
    if (id == kZaproszenieCancel) {
      wybrany = nullptr;
      done = true;
    }
    if (id == kZaproszenieOk) done = true;
    if (plat::keyHit(40)) ++nr;
    if (plat::keyHit(38)) --nr;
    modal::endFrame();
  }
  // The click that closed the window is wiped here, so the screen underneath does not react to it
  // as well.
  plat::flushMouse();
  if (mouse) {
    mouse->leftPressed = 0;
    mouse->leftHolded = 0;
  }
  return wybrany;
}
