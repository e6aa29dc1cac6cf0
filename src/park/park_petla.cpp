// The park screen's loop and its hand-over back to the farm; a pony's arrival at the
// entrance, the room on a map and the ponies leaving at the return icon or at closing.
#include <cmath>
#include <cstdio>
#include <string>

#include "economy/kupowanie.h"
#include "farm/chmura.h"
#include "farm/efekty.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/sparks.h"
#include "foundation/places/places.h"
#include "foundation/sound/global_snd.h"
#include "foundation/sound/music.h"
#include "foundation/text/floating_text.h"
#include "foundation/windows/modal_loop.h"
#include "park/gui_park.h"
#include "park/park.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/convert.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_manager.h"
#include "ponies/statystyki.h"
#include "profiles/profile_manager.h"
#include "shell/game_menu.h"
#include "shell/gorne_gui.h"
#include "shell/main_gui.h"
#include "shell/pause.h"
#include "shell/strzalka.h"
#include "town/lista_kontaktow.h"
#include "town/przedmioty.h"
#include "world/deszcz.h"
#include "world/world_time.h"

namespace {

using plat::keys::kDown;
using plat::keys::kEscape;
using plat::keys::kLeft;
using plat::keys::kP;
using plat::keys::kRight;
using plat::keys::kU;
using plat::keys::kUp;
constexpr int kParkPetlaEdgeStep = 10;

enum Ikona { kStatystyki = 1, kPowrot = 3, kKontakty = 4, kPrzedmioty = 5, kCentrum = 6 };

bool koniecCelu(int cel) { return cel == 1 || cel == 112 || cel == 5 || cel == 514; }

void ustawMiejsceStartu() {
  if (profileManager && profileManager->actProfile)
    profileManager->actProfile->miejsceStartu = "PARK";
}

// A pony handed to the farm shows up there with its model.
void zModelem(const std::shared_ptr<TKucyk>& k) {
  if (k && !k->mesh && kucykManager) kucykManager->init3d(k, 0.3f);
}

void farmaOdslania(float fade) {
  if (!farma) return;
  farma->dFade = 0;
  farma->fade = fade;
  farma->celPoFade = 0;
}

// A talk partner of the pony is let go.
void puscPartnera(TKucyk& k) {
  if (auto other = k.dPrzedmiot.as<TKucyk>()) {
    other->akcja2 = "noaction";
    other->dPrzedmiot.reset();
  }
}

// Back to the farm position and heading kept on arrival.
void przywroc(TKucyk& k) {
  k.lokalizacja = "FARMA";
  k.x = k.xPom;
  k.y = k.yPom;
  k.z = k.zPom;
  k.xr = k.xrPom;
  k.yr = k.yrPom;
  k.zr = k.zrPom;
  k.dX = plat::trunc32(k.x);
  k.dZ = plat::trunc32(k.z);
}

}  // namespace

int TPark::start(const std::shared_ptr<TKucyk>& pony) {
  try {
    if (WorldTime && WorldTime->krokTutoriala == 1 && WorldTime->lekcja == 2) {
      WorldTime->krokTutoriala = 2;
      WorldTime->czasTutoriala = plat::millis() + 2000;
      listaStrzalek = {};
    }
    if (mouse) mouse->normalMouse();
    if (pony) {
      numer = pony->numerMiejsca;
      kucyk = pony;
      parkCentrujNaKucyka(pony);
      daneStartowe();
      if (parkGui) parkGui->updateAvatar();
    }
    if (globalSnd) globalSnd->stop(0);
    globalMusicStop();
    if (muzykaGra == 0) playMusic();
  } catch (...) {
    plat::messageBox("Yo yo yo! Ziomalu yo!");
  }
  // The clouds stood still while the player was away: a front whose time is over would
  // only fade in and out again.
  TChmura::dropEnded(listaChmur);
  // A failed entry still starts from a black veil with no target left from the last visit.
  fade = 1;
  dFade = 0;
  celPoFade = 0;
  numerCentrKucyka = 0;
  if (parkGui) parkGui->przelaczNaFarme = 0;

  places::Stay stay("PARK");
  // Windows open from inside the frame; what was struck in them stays there.
  modal::Host host;
  modal::dropEarlierInput();
  for (bool koniec = false; !koniec;) {
    places::enter("PARK");
    host.frameStart();
    plat::cls();
    ustawMiejsceStartu();
    if (deltatime) {
      deltatime->Update();
      delta = deltatime->CurrDelta();
    }
    if (mouse) mouse->fetchState();
    // The HUD's icon of the frame before.
    const int ikona = parkGui ? parkGui->wybranaIkona : 0;
    if (gornegui) gornegui->update("PARK", numer);
    update();
    TLecacyTekst::updateAll();
    Tkupowanie::updateAll();
    TSpark::UpdateAll();
    if (fade == 0 && WorldTime) WorldTime->update("PARK");
    draw(1);
    if (Deszcz) Deszcz->update();
    if (mouse) mouse->Draw();
    plat::flip(-1);
    updateMusic();
    if (ikona == kPowrot) {
      celPoFade = 1;
      dFade = 1;
    }
    // A pointer that has left the window scrolls nothing.
    const bool inside = plat::pointerInWindow();
    const int px = inside ? plat::mouseX() : 400, py = inside ? plat::mouseY() : 300;
    if (px <= 0 || plat::keyDown(kLeft)) moveFarm(-kParkPetlaEdgeStep, 0);
    if (px >= 799 || plat::keyDown(kRight)) moveFarm(kParkPetlaEdgeStep, 0);
    if (py <= 0 || plat::keyDown(kUp)) moveFarm(0, -kParkPetlaEdgeStep);
    if (py >= 599 || plat::keyDown(kDown)) moveFarm(0, kParkPetlaEdgeStep);
    if (host.keyHit(kP) > 0 && farma) farma->dodajGrzybLubJablko();
    if (kucyk) {
      if (ikona == kStatystyki && statystyki) statystyki->start(kucyk, 1);
      if (ikona == kPrzedmioty && przedmioty) przedmioty->start(kucyk, "");
      if (ikona == kKontakty && listaKontaktow) listaKontaktow->start(kucyk);
      if (ikona == kCentrum) parkCentrujNaKucyka(kucyk);
    }
    if (host.keyHit(kU) > 0 && kucyk) siatka = siatka == 1 ? 0 : 1;
    if (fade > 0.96f && ((parkGui && parkGui->przelaczNaFarme != 0) || koniecCelu(celPoFade)))
      koniec = true;
    if (mouse && mouse->leftHolded)
      moveFarm(static_cast<int>(std::trunc(-mouse->vx * 1.5)),
               static_cast<int>(std::trunc(-mouse->vy * 1.5)));
    if (host.keyHit(kEscape) > 0) {
      if (farma) farma->oczyscMysz();
      if (gameMenu) gameMenu->start("PARK");
      if (globalSnd) globalSnd->click();
    }
    checkSusp();
  }

  std::printf("FFFF - Cel Po Fade %d\n", celPoFade);
  TZebrany::destroyAll();
  const bool przelacz = parkGui && parkGui->przelaczNaFarme != 0;
  if (celPoFade >= 350 && celPoFade <= 352) {
    numer = celPoFade - 350;
    celPoFade = 0;
    dFade = 0;
  }
  if (celPoFade == 112) {
    farmaOdslania(0.96f);
    if (farma) zModelem(farma->kucyk);
    if (maingui) maingui->updateAvatar();
  }
  if (celPoFade == 5) {
    wywalKucyki();
    std::puts("WYWALAM KUCE");
    farmaOdslania(0.96f);
  } else if (celPoFade != 514 && !przelacz) {
    daneWychodzace();
  }
  if (celPoFade != 514 && celPoFade != 1 && !przelacz) {
    farmaOdslania(0.95f);
    if (farma) farma->kucyk = kucyk;
    zModelem(kucyk);
    if (kucyk && maingui) maingui->updateAvatar();
  }
  if (celPoFade == 1) {
    farmaOdslania(0.96f);
    if (farma) farma->kucyk = kucyk;
    if (kucyk && kucyk->mesh && maingui) maingui->updateAvatar();
    if (WorldTime && WorldTime->warunek == 4) {
      if (WorldTime->krokTutoriala == 8 && WorldTime->lekcja == 2) {
        WorldTime->krokTutoriala = 9;
        WorldTime->czasTutoriala = plat::millis() + 2000;
      }
      TStrzalka::oczysc();
    }
  }
  plat::moveMouse(400, 300);
  if (mouse) {
    mouse->normalMouse();
    mouse->tekst.clear();
  }
  if (globalSnd) globalSnd->stop(0);
  globalMusicStop();
  return 0;
}

// ---------------------------------------------------------------- arrival and leaving

int TPark::daneStartowe() {
  if (!kucyk) return 0;
  auto& k = *kucyk;
  if (farma) farma->kucyk.reset();
  // A pony that is in the park already (the HUD reopens the park with it) keeps the farm
  // position it came with.
  const bool zFarmy = k.lokalizacja != "PARK";
  k.lokalizacja = "PARK";
  k.akcja2 = "noaction";
  puscPartnera(k);
  k.dPrzedmiot.reset();
  if (zFarmy) {
    k.xPom = k.x;
    k.yPom = k.y;
    k.zPom = k.z;
    k.xrPom = k.xr;
    k.yrPom = k.yr;
    k.zrPom = k.zr;
  }
  float offset = 0;
  for (const auto& o : listaKucykow) {
    if (!o || o == kucyk || o->lokalizacja != "PARK" || o->numerMiejsca != numer) continue;
    const float d = std::fabs(o->x - offset);
    plat::print(o->imie + " - " + std::to_string(d) + ", " + std::to_string(o->z));
    if (d <= 300 && o->z > 1000) offset += 105;
  }
  parkCentruj(660, 0);
  k.x = offset;
  k.z = 1100;
  k.yr = -70;
  k.dX = plat::trunc32(k.x);
  k.dZ = plat::trunc32(k.z);
  k.updateWorldPosition();
  k.makeScreenCoords();
  return 0;
}

int TPark::wywalKucyki() {
  for (const auto& k : listaKucykow) {
    if (!k || k->lokalizacja != "PARK") continue;
    if (k->obcy == 0) {
      przywroc(*k);
      puscPartnera(*k);
      k->odblokujPrzedmiot();
      k->akcja2 = "noaction";
      k->akcja = "noaction";
      k->czyscZadania();
      // The farm may have filled the kept spot meanwhile.
      k->powrocNaFarme();
      k->dX = plat::trunc32(k->x);
      k->dZ = plat::trunc32(k->z);
    }
    if (k->lokalizacja == "PARK" && k->obcy == 1) k->lokalizacja = "NIGDZIE";
  }
  return 0;
}

int TPark::daneWychodzace() {
  const bool przelacz = parkGui && parkGui->przelaczNaFarme != 0;
  // Only a pony standing in the park has a kept farm position to go back to.
  if (!przelacz && kucyk && kucyk->lokalizacja == "PARK") {
    auto& k = *kucyk;
    przywroc(k);
    puscPartnera(k);
    k.czyscZadania();
    k.powrocNaFarme();
    k.dX = plat::trunc32(k.x);
    k.dZ = plat::trunc32(k.z);
    k.akcja2 = "noaction";
    k.dPrzedmiot.reset();
    k.path.clear();
  }
  if (parkGui) parkGui->przelaczNaFarme = 0;
  return 0;
}
