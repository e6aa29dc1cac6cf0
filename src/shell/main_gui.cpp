/*
 * Runs the bottom bar for the selected pony: its buttons, status bars, name and 3D avatar. Setup
 * loads the pictures and fills the menu, update reads the clicked button into wybranaIkona, and
 * Rysuj draws one of two layouts depending on schowaj. The avatar meshes are kept between frames
 * and change only through updateAvatar, so that has to be called when another pony is selected.
 */
#include "shell/main_gui.h"

#include "contests/lista_kucykow.h"
#include "contests/wyscigi.h"
#include "farm/farma.h"
#include "farm/selected_pony.h"
#include "foundation/gfx/dim.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/text/fonts.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/input.h"
#include "ponies/awatar.h"
#include "ponies/kucyk.h"
#include "ponies/pasek.h"
#include "shell/user_folders.h"
#include "shell/zachcianka.h"
#include "town/lista_kontaktow.h"

std::shared_ptr<TMainGui> maingui;

namespace {

std::shared_ptr<plat::Image> mainGuiLoad(const std::string& path) {
  return plat::loadImage(path, plat::kDefaultFlags);
}

void nameColour(const TKucyk& k) {
  if (k.plec == "K")
    plat::setColor(255, 0, 255);
  else
    plat::setColor(0, 0, 0);
}

}  // namespace

TMainGui::TMainGui() : belkaDolna(std::make_shared<TMenu>()) {}

int TMainGui::Setup() {
  obrd = mainGuiLoad("gfx/maingui/belka-dol.png");
  // The text pictures depend on the language, so lang has to be set before Setup runs.
  const std::string dir = "gfx/maingui/lang/" + lang;
  txtKontakty = mainGuiLoad(dir + "/kontakty.png");
  txtPrzedmioty = mainGuiLoad(dir + "/przedmioty.png");
  txtStatystyki = mainGuiLoad(dir + "/statystyki.png");
  txtWyjscie = mainGuiLoad(dir + "/wyjscie.png");
  txtUroda = mainGuiLoad(dir + "/uroda.png");
  txtKomfort = mainGuiLoad(dir + "/komfort.png");
  txtEnergia = mainGuiLoad(dir + "/energia.png");
  txtGlod = mainGuiLoad(dir + "/glod_i_pragnienie.png");
  txtSzczescie = mainGuiLoad(dir + "/szczescie.png");
  txtTowazystwo = mainGuiLoad(dir + "/towazystwo.png");
  txtGazeta = mainGuiLoad(dir + "/gazeta.png");
  txtStrojenie = mainGuiLoad(dir + "/strojenie.png");
  avatar = mainGuiLoad("gfx/maingui/avatar.png");
  pasekImienia = mainGuiLoad("gfx/gui/pasek.png");
  TZachcianka::loadGfx();
  x = 0;
  y = maxy - kWysokosc;
  // The menu exists since the constructor; this call only adds buttons to it, and each further
  // call would add them to the same menu.
  stworzgui();
  return 0;
}

int TMainGui::stworzgui() {
  const struct {
    int id;
    const char* image;
    int x, y;
  } rows[] = {{kStatistics, "gfx/maingui/stat.png", 15, 535},
              {kTrophies, "gfx/maingui/puchar-przycisk.png", 80, 530},
              {kTown, "gfx/maingui/drzwi.png", 130, 525},
              {kContacts, "gfx/maingui/kontakty.png", 540, 540},
              {kItems, "gfx/maingui/torba3.png", 480, 540},
              {kCentre, "gfx/gui/center2.png", 13, 460}};
  for (const auto& r : rows)
    belkaDolna->AddItem(CreateSimpleButton(
        r.id, r.image,
        CreateDim(static_cast<float>(r.x), static_cast<float>(r.y), 0, 0, 0, 1, 1, 0), 1, 1, 0));
  return 0;
}

int TMainGui::update() {
  wybranaIkona = 0;
  if (const auto k = selectedPony()) {
    // The centre button is offered only when the pony is out of view. A pony at (400, 300) hides
    // it and one at (400, 520) shows it, since the limit below is 500 and not the screen's 600.
    const bool away = k->screenx < 0 || k->screeny < 0 || k->screenx > 800 || k->screeny > 500;
    if (auto b = belkaDolna->GetItem(kCentre)) b->SetState(away, away);
  }
  updateGUI();
  wybranaIkona = belkaDolna->State();
  if (wybranaIkona == kCentre) {
    // Uses up the click, so that the scene under the button does not react to it as well.
    if (mouse) mouse->leftPressed = 0;
    plat::flushMouse();
  }
  return 0;
}

int TMainGui::updateGUI() {
  // Without a selected pony the whole menu is switched off, in step with Rysuj, which then draws
  // nothing.
  if (selectedPony())
    belkaDolna->setstate(1, 1);
  else
    belkaDolna->setstate(0, 0);
  return 0;
}

// Hides the buttons and selects the reduced layout in Rysuj; the pony's avatar and name are still
// drawn. The loop needs the button ids to lie between kStatistics and kCentre, and skips an id
// that has no button.
int TMainGui::ukryj() {
  for (int id = kStatistics; id <= kCentre; ++id)
    if (auto b = belkaDolna->GetItem(id)) b->SetState(0, 0);
  schowaj = 1;
  return 0;
}

// Also shows the centre button, whatever the pony's position; the next update with a selected pony
// corrects that.
int TMainGui::pokaz() {
  for (int id = kStatistics; id <= kCentre; ++id)
    if (auto b = belkaDolna->GetItem(id)) b->SetState(1, 1);
  schowaj = 0;
  return 0;
}

int TMainGui::isVisible() { return schowaj == 0 ? 1 : 0; }

void TMainGui::render3d() { awatar::renderuj(mesh, wlosy, ogon, okulary); }

int TMainGui::Rysuj(int flag) {
  const auto k = selectedPony();
  if (!k) return 0;
  // The contact list and the pony list take the place of the bar while they are visible.
  if ((listaKontaktow && listaKontaktow->visible) || (panelKucykow && panelKucykow->visible))
    return 0;

  if (schowaj == 0) {
    plat::setScale(1, 1);
    plat::setAlpha(1);
    plat::setColor(255, 255, 255);
    plat::drawImage(obrd, static_cast<float>(x), static_cast<float>(y), 0);
    if (pasek) pasek->drawAll(*k, 230, 351, maxy);
    plat::setColor(255, 255, 255);
    plat::setImageFont(font);
    plat::setScale(1, 1);
    // The order makes the layers: the board lies below the 3D avatar, the avatar picture and the
    // name strip above it. Blend, colour and alpha are set anew for the 2D drawing that follows.
    render3d();
    plat::setBlend(plat::kBlendSolid);
    plat::setBlend(plat::kBlendAlpha);
    plat::setColor(255, 255, 255);
    plat::setAlpha(1);
    plat::drawImage(avatar, 672, 472, 0);
    plat::drawImage(pasekImienia, 680, 565, 0);
    k->rysujEmotyGUI(flag);
    plat::setImageFont(font);
    nameColour(*k);
    plat::setAlpha(0.75f);
    // The name is centred on x = 736: a name 40 wide starts at 716.
    plat::drawText(k->imie, static_cast<float>(736 - plat::textWidth(k->imie) / 2), 570);
    plat::setAlpha(1);
    plat::setColor(255, 255, 255);
  } else {
    plat::setBlend(plat::kBlendSolid);
    plat::setBlend(plat::kBlendAlpha);
    plat::setColor(255, 255, 255);
    plat::setAlpha(1);
    // The round background and the cover come from the race object; without it both are null.
    const auto kolo = wyscigi ? wyscigi->kolo : nullptr;
    plat::drawImage(kolo, 678, 477, 0);
    render3d();
    plat::setBlend(plat::kBlendSolid);
    plat::setBlend(plat::kBlendAlpha);
    plat::setAlpha(1);
    plat::setScale(1, 1);
    plat::setColor(255, 255, 255);
    plat::drawImage(wyscigi ? wyscigi->zaslepka : nullptr, 672, 472, 0);
    plat::drawImage(pasekImienia, 680, 555, 0);
    nameColour(*k);
    plat::setImageFont(fontTytul);
    plat::setAlpha(0.75f);
    const int koloW = kolo ? kolo->width() : 0;
    // Here the middle of the name follows the width of the background. With a width of 120 it is
    // 795 - 60 = 735, so a name 50 wide starts at 710.
    plat::drawText(k->imie, static_cast<float>(795 - koloW / 2 - plat::textWidth(k->imie) / 2),
                   560);
    plat::setColor(255, 255, 255);
  }
  belkaDolna->Draw(1.0f);
  // Drawn last, so the pop-up of the wish under the pointer covers the bar and its buttons.
  if (TZachcianka::Overed) TZachcianka::Overed->pokazPopUp();
  return 0;
}


int TMainGui::updateAvatar() {
  const auto k = selectedPony();
  // With no pony, or one that has no mesh yet, the previous avatar is kept.
  if (!k || !k->mesh) return 0;
  // Rebuilds the parts that render3d draws. TGorneGui calls this right after it stores a new
  // farma->kucyk; without the call the bar would show the new name beside the old avatar.
  awatar::zbuduj(*k, z, mesh, wlosy, ogon, &okulary);
  xr = yr = zr = 0;
  return 0;
}
