/*
 * Shows the selected pony's bar at the foot of the party screen and keeps the number of the
 * clicked icon in wybranaIkona. Setup places the bar and fills its menu; after that update sets
 * the icon states and reads the click, Rysuj paints, and updateAvatar rebuilds the portrait models
 * that Rysuj renders. The pony is looked up in the party at each call, so no selection is stored
 * here that could go stale.
 */
#include "park/wesele_gui.h"

#include "contests/lista_kucykow.h"
#include "foundation/gfx/dim.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/text/fonts.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "park/wesele.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/image.h"
#include "ponies/awatar.h"
#include "ponies/kucyk.h"
#include "ponies/pasek.h"
#include "shell/main_gui.h"
#include "shell/zachcianka.h"

std::shared_ptr<TWeseleGui> weseleGui;

namespace {

// Null stands both for no party and for no selected pony, so callers need a single test.
std::shared_ptr<TKucyk> weseleGuiWybrany() { return wesele ? wesele->kucyk : nullptr; }

}  // namespace

TWeseleGui::TWeseleGui() : belkaDolna(std::make_shared<TMenu>()) {}

int TWeseleGui::Setup() {
  if (maingui) obrd = maingui->obrd;
  x = 0;
  y = maxy - 129;
  stworzgui();
  return 0;
}

int TWeseleGui::stworzgui() {
  const struct {
    int id;
    const char* image;
    int x, y;
  } rows[] = {{kRakieta, "gfx/gui/wesele/fajerwerki.png", 15, maxy - 70},
              {kKonfetti, "gfx/gui/wesele/konfetti.png", 86, maxy - 72},
              {kWyjscie, "gfx/maingui/return.png", 135, maxy - 60},
              {kKontakty, "gfx/maingui/kontakty.png", 540, maxy - 70},
              {kPrzedmioty, "gfx/maingui/torba3.png", 480, maxy - 70},
              {kCentrum, "gfx/gui/center2.png", 13, maxy - 140}};
  // Items are appended and belkaDolna is not emptied first, so a second call would add the six
  // icons again.
  for (const auto& r : rows)
    belkaDolna->AddItem(CreateSimpleButton(
        r.id, r.image,
        CreateDim(static_cast<float>(r.x), static_cast<float>(r.y), 0, 0, 0, 1, 1, 0), 1, 1, 0));
  return 0;
}

int TWeseleGui::rysujAtrakcje() { return 0; }

int TWeseleGui::Rysuj(int flag) {
  plat::setBlend(plat::kBlendAlpha);
  plat::setAlpha(1);
  plat::setScale(1, 1);
  const auto k = weseleGuiWybrany();
  if (!k || (panelKucykow && panelKucykow->visible)) return 0;
  plat::drawImage(obrd, static_cast<float>(x), static_cast<float>(y), 0);
  belkaDolna->Draw(1.0f);
  plat::setScale(1, 1);
  if (pasek) pasek->drawAll(*k, 230, 351, maxy);
  awatar::renderuj(mesh, wlosy, ogon, nullptr);
  // The draw state is set again after the 3D portrait, before the frame and name plate go over it.
  plat::setBlend(plat::kBlendAlpha);
  plat::setColor(255, 255, 255);
  plat::setAlpha(1);
  if (maingui) plat::drawImage(maingui->avatar, 672, 472, 0);
  rysujAtrakcje();
  if (maingui) plat::drawImage(maingui->pasekImienia, 680, 555, 0);
  k->rysujEmotyGUI(flag);
  rysujAtrakcje();
  plat::setImageFont(font);
  if (k->plec == "K")
    plat::setColor(255, 0, 255);
  else
    plat::setColor(0, 0, 0);
  // Centres the name on x 736: a name 100 pixels wide starts at 686.
  plat::drawText(k->imie, static_cast<float>(736 - plat::textWidth(k->imie) / 2), 560);
  plat::setColor(255, 255, 255);
  if (TZachcianka::Overed && flag != 0) TZachcianka::Overed->pokazPopUp();
  return 0;
}

int TWeseleGui::updateGUI() {
  if (weseleGuiWybrany())
    belkaDolna->setstate(1, 1);
  else
    belkaDolna->setstate(0, 0);
  return 0;
}

int TWeseleGui::update() {
  wybranaIkona = 0;
  if (const auto k = weseleGuiWybrany()) {
    // The centre icon gets state 1 only while the pony's screen point is outside 0 to 800 by 0 to
    // 500; at screeny 520 it is on.
    const bool poza = k->screenx < 0 || k->screeny < 0 || k->screenx > 800 || k->screeny > 500;
    if (auto b = belkaDolna->GetItem(kCentrum)) b->SetState(poza, poza);
  }
  updateGUI();
  wybranaIkona = belkaDolna->State();
  // Clears the press so that code reading leftPressed later does not take the same click as an
  // order on the ground.
  if (wybranaIkona == kCentrum && mouse) mouse->leftPressed = 0;
  return 0;
}

int TWeseleGui::updateAvatar() {
  // The old copies leave the scene with each rebuild; the party's portrait has no glasses.
  if (const auto k = weseleGuiWybrany()) awatar::zbuduj(*k, 0, mesh, wlosy, ogon, nullptr);
  return 0;
}
