#include "shell/main_gui.h"

#include "foundation/widgets/menu.h"
#include "platform/image.h"
#include "shell/user_folders.h"
#include "shell/zachcianka.h"

std::shared_ptr<TMainGui> maingui;

TMainGui::TMainGui() : belkaDolna(std::make_shared<TMenu>()) {}

int TMainGui::Setup() {
  // stand-in: the panel's pictures and buttons are not loaded; only its place and the wish
  // bubbles are set up
  x = 0;
  y = maxy - 129;
  TZachcianka::loadGfx();
  const std::string dir = "gfx/maingui/lang/" + lang;
  txtGlod = plat::loadImage(dir + "/glod_i_pragnienie.png");
  txtTowazystwo = plat::loadImage(dir + "/towazystwo.png");
  txtEnergia = plat::loadImage(dir + "/energia.png");
  txtUroda = plat::loadImage(dir + "/uroda.png");
  txtSzczescie = plat::loadImage(dir + "/szczescie.png");
  txtKomfort = plat::loadImage(dir + "/komfort.png");
  return 0;
}

int TMainGui::updateAvatar() {
  // stand-in: the panel has no avatar yet
  return 0;
}

int TMainGui::Rysuj(int) {
  // stand-in: the pony panel is not drawn yet
  return 0;
}
