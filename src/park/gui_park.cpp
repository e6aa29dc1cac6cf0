/*
 * Runs the park's bottom panel for the selected pony and the row of the player's other ponies
 * along the top. Setup places the panel and creates its buttons; after that update handles the
 * clicks and Rysuj draws. The selection is read from park->kucyk each time, so there is no copy to
 * keep in step. Drawing and clicking both number the row by counting the ponies that wRzedzie
 * accepts, and must go on doing so, or a click would pick a different pony from the one shown.
 */
#include "park/gui_park.h"

#include "contests/lista_kucykow.h"
#include "farm/farma.h"
#include "farm/wspolne_rysowanie.h"
#include "foundation/gfx/dim.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/text/fonts.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "park/park.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/input.h"
#include "ponies/awatar.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_manager.h"
#include "ponies/pasek.h"
#include "shell/main_gui.h"
#include "shell/zachcianka.h"
#include "town/lista_kontaktow.h"

std::shared_ptr<TGuiPark> parkGui;

namespace {

std::shared_ptr<TKucyk> wybrany() { return park ? park->kucyk : nullptr; }

// Listed in the row: the player's ponies that are not on the park map shown.
bool wRzedzie(const TKucyk& k) {
  const int numer = park ? park->numer : 0;
  // A pony in another park stays in the row, because its numerMiejsca differs from the number of
  // the park shown.
  return k.obcy == 0 && (k.lokalizacja != "PARK" || k.numerMiejsca != numer);
}

bool nadSlotem(int i) {
  // Slot 2 covers x from 171 to 224 and y from 36 to 89, edges excluded. The result is false
  // without a mouse, which lets callers use mouse right after a true answer.
  const int x0 = 10 + 80 * i;
  return mouse && x0 < mouse->x && mouse->x < x0 + 55 && 35 < mouse->y && mouse->y < 90;
}

}  // namespace

TGuiPark::TGuiPark() : belkaDolna(std::make_shared<TMenu>()) {}

int TGuiPark::Setup() {
  if (maingui) obrd = maingui->obrd;
  x = 0;
  y = maxy - 129;
  stworzgui();
  return 0;
}

int TGuiPark::stworzgui() {
  const struct {
    int id;
    const char* image;
    int x, y;
  } rows[] = {{kStatystyki, "gfx/maingui/stat.png", 15, 535},
              {kPowrot, "gfx/maingui/return.png", 130, 545},
              {kKontakty, "gfx/maingui/kontakty.png", 540, 540},
              {kPrzedmioty, "gfx/maingui/torba3.png", 480, 540},
              {kCentrum, "gfx/gui/center2.png", 13, 460}};
  for (const auto& r : rows)
    belkaDolna->AddItem(CreateSimpleButton(
        r.id, r.image,
        CreateDim(static_cast<float>(r.x), static_cast<float>(r.y), 0, 0, 0, 1, 1, 0), 1, 1, 0));
  return 0;
}

int TGuiPark::Rysuj(int flag) {
  const auto k = wybrany();
  // Either open list hides the bottom panel, but the row of ponies below is still drawn.
  const bool zaslonieta =
      (listaKontaktow && listaKontaktow->visible) || (panelKucykow && panelKucykow->visible);
  if (k && !zaslonieta) {
    plat::setScale(1, 1);
    plat::setColor(255, 255, 255);
    plat::setAlpha(1);
    plat::drawImage(obrd, static_cast<float>(x), static_cast<float>(y), 0);
    belkaDolna->Draw(1.0f);
    plat::setScale(1, 1);
    if (pasek) pasek->drawAll(*k, 230, 351, maxy);
    awatar::renderuj(mesh, wlosy, ogon, okulary);
    // Blend, colour and alpha are set again after the avatar is rendered, so the images that
    // follow do not depend on the state it leaves.
    plat::setBlend(plat::kBlendAlpha);
    plat::setColor(255, 255, 255);
    plat::setAlpha(1);
    if (maingui) {
      plat::drawImage(maingui->avatar, 672, 472, 0);
      plat::drawImage(maingui->pasekImienia, 680, 555, 0);
    }
    k->rysujEmotyGUI(flag);
    plat::setImageFont(font);
    if (k->plec == "K")
      plat::setColor(255, 0, 255);
    else
      plat::setColor(0, 0, 0);
    plat::setAlpha(0.75f);
    // Centres the name on x 736: a name 60 wide starts at 706.
    plat::drawText(k->imie, static_cast<float>(736 - plat::textWidth(k->imie) / 2), 560);
    plat::setAlpha(1);
    plat::setColor(255, 255, 255);
    if (TZachcianka::Overed && flag != 0) TZachcianka::Overed->pokazPopUp();
  }
  wyswietlKucykiNaFarmie();
  return 0;
}

int TGuiPark::jestNaLiscie(const std::list<std::shared_ptr<TKucyk>>& lista,
                           const std::shared_ptr<TKucyk>& pony) {
  // Compares pointers, so another pony with equal data does not count, and a null pony is not
  // found.
  for (const auto& k : lista)
    if (k && k == pony) return 1;
  return 0;
}

int TGuiPark::wyswietlKucykiNaFarmie() {
  int i = 0;
  for (const auto& k : listaKucykow) {
    if (!k || !wRzedzie(*k)) continue;
    const int x0 = 10 + 80 * i;
    // The pop-up needs pointer 0 as well as the hover; in other cases it is withdrawn for this
    // pony, so moving away closes it.
    if (nadSlotem(i) && mouse->nrWskaznika == 0) {
      k->popUp(x0 + 23, 115);
      plat::setColor(255, 255, 0);
    } else {
      k->removePopUp(x0 + 23, 115);
      plat::setColor(255, 255, 255);
    }
    rysujZnacznikKucyka(*k, x0, 80);
    ++i;
  }
  plat::setScale(1, 1);
  return 0;
}

int TGuiPark::updateGUI() {
  if (wybrany())
    belkaDolna->setstate(1, 1);
  else
    belkaDolna->setstate(0, 0);
  return 0;
}

int TGuiPark::update() {
  wybranaIkona = 0;
  updateGUI();
  // Polled after updateGUI, so the answer reflects this frame's selection.
  wybranaIkona = belkaDolna->State();
  int i = 0;
  for (const auto& k : listaKucykow) {
    if (!k || !wRzedzie(*k)) continue;
    // A pony whose akcja2 is "spi" cannot be picked, yet it keeps its slot because i still
    // advances.
    if (k->akcja2 != "spi" && nadSlotem(i) && mouse->leftPressed) {
      przelaczNaFarme = 1;
      if (park) {
        park->dFade = 1;
        // This target holds unless the pony stands in another park; then it becomes 350 plus that
        // park's number, 352 for park 2.
        park->celPoFade = 112;
        if (k->lokalizacja == "PARK" && k->numerMiejsca != park->numer) {
          park->celPoFade = 350 + k->numerMiejsca;
          if (farma) farma->celPoFade = 2;
        }
      }
      // The choice goes to farma, not to park->kucyk, so this panel keeps showing the earlier pony
      // during the fade.
      if (farma) farma->kucyk = k;
      // A pony without a mesh gets one before maingui is told to refresh its avatar.
      if (!k->mesh && kucykManager) kucykManager->init3d(k, 0.3f);
      if (maingui) maingui->updateAvatar();
      // The click is used up: one pony per click.
      mouse->leftPressed = 0;
      plat::flushMouse();
    }
    ++i;
  }
  if (const auto k = wybrany()) {
    // True when the selected pony is outside the 800 by 500 view: (400, 300) gives false, (400,
    // 520) true. The button is set after updateGUI, which sets the state of the whole bar.
    const bool poza = k->screenx < 0 || k->screeny < 0 || k->screenx > 800 || k->screeny > 500;
    if (auto b = belkaDolna->GetItem(kCentrum)) b->SetState(poza, poza);
  }
  // Uses up the click, so code that reads the mouse later in the frame does not act on it again.
  if (wybranaIkona == kCentrum && mouse) mouse->leftPressed = 0;
  return 0;
}

int TGuiPark::updateAvatar() {
  // Rysuj renders the parts built here, so this must run again after park->kucyk changes. With no
  // pony selected the earlier parts stay.
  if (const auto k = wybrany()) awatar::zbuduj(*k, 0, mesh, wlosy, ogon, &okulary);
  return 0;
}

