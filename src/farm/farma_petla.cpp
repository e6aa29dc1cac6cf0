// The farm screen's frame loop: the game's home screen. Every scene of a running game is
// reached from inside it and returns to it; it ends only when its fade has gone black
// with a way back to the main menu.
#include <memory>
#include <string>

#include "contests/trofea.h"
#include "economy/konstrukt.h"
#include "economy/kupowanie.h"
#include "economy/zakupy.h"
#include "farm/console/konsola.h"
#include "farm/efekty.h"
#include "farm/farma.h"
#include "farm/swiatelko.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/sparks.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/places/places.h"
#include "foundation/sound/global_snd.h"
#include "foundation/sound/music.h"
#include "foundation/text/floating_text.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "ponies/kucyk.h"
#include "ponies/statystyki.h"
#include "profiles/profile_manager.h"
#include "shell/game_menu.h"
#include "shell/gorne_gui.h"
#include "shell/main_gui.h"
#include "shell/main_menu.h"
#include "shell/pause.h"
#include "shell/start.h"
#include "shell/strzalka.h"
#include "shell/tutorial.h"
#include "town/lista_kontaktow.h"
#include "town/lista_wyjsc.h"
#include "town/przedmioty.h"
#include "world/deszcz.h"
#include "world/world_time.h"

namespace {

using plat::keys::kEscape;
using plat::keys::kU;
constexpr int kF1 = 112, kZ = 90;
using plat::keys::kDown;
using plat::keys::kLeft;
using plat::keys::kRight;
using plat::keys::kUp;
constexpr int kEdgeStep = 10;

std::string startPlace() {
  if (profileManager && profileManager->actProfile)
    return profileManager->actProfile->miejsceStartu;
  return std::string();
}

void setStartPlace(const std::string& place) {
  if (profileManager && profileManager->actProfile)
    profileManager->actProfile->miejsceStartu = place;
}

bool tutorialScenario() { return WorldTime && WorldTime->warunek == 4; }

void showTip(int tip) {
  if (tutorial) tutorial->start(tip, "FARMA", nullptr, 0);
}

bool exitTarget(int cel) { return cel == 0 || cel == 514 || cel == 1028; }

// A profile to save to and a pony of the player's own.
bool gameToPlay() {
  if (!profileManager || !profileManager->actProfile) return false;
  for (const auto& k : listaKucykow)
    if (k && k->obcy == 0) return true;
  return false;
}

}  // namespace

int TFarma::moznaPrzesuwac() {
  if (mouse && (mouse->nrWskaznika == 7 || mouse->nrWskaznika == 8)) return 0;
  if (kucyk) {
    const std::string& a = kucyk->akcja2;
    if (a == "prysznic" || a == "nawoz" || a == "szczotka" || a == "hydrant") return 0;
  }
  return 1;
}

int TFarma::przewijanie() {
  if (moznaPrzesuwac() != 1) return 0;
  if (mouse && mouse->leftHolded && (mouse->vx != 0 || mouse->vy != 0))
    moveFarm(static_cast<int>(static_cast<float>(-mouse->vx) * 1.5f),
             static_cast<int>(static_cast<float>(-mouse->vy) * 1.5f));
  // A pointer that has left the window scrolls nothing.
  const bool inside = plat::pointerInWindow();
  const int px = inside ? plat::mouseX() : 400, py = inside ? plat::mouseY() : 300;
  if (px <= 0 || plat::keyDown(kLeft)) moveFarm(-kEdgeStep, 0);
  if (px >= 799 || plat::keyDown(kRight)) moveFarm(kEdgeStep, 0);
  if (py <= 0 || plat::keyDown(kUp)) moveFarm(0, -kEdgeStep);
  if (py >= 599 || plat::keyDown(kDown)) moveFarm(0, kEdgeStep);
  return 0;
}

int TFarma::ikonaPaska(int id) {
  oczyscMysz();
  if (globalSnd) globalSnd->click();
  const auto pony = kucyk;
  switch (id) {
    case TMainGui::kStatistics:
      if (tutorialScenario()) {
        if (WorldTime->lekcja != 3 || WorldTime->krokTutoriala != 6) break;
        listaStrzalek = {};
      }
      if (statystyki && pony) statystyki->start(pony, 1);
      break;
    case TMainGui::kTrophies:
      if (trofea && pony) trofea->start(pony->trofeaKucyka);
      if (maingui) maingui->updateAvatar();
      break;
    case TMainGui::kTown:
      if (tutorialScenario()) {
        const int lekcja = WorldTime->lekcja;
        if (lekcja != 2 && lekcja != 3) break;
        listaStrzalek = {};
        if (Wyjscie && WorldTime->krokTutoriala == 0) Wyjscie->krok = lekcja == 2 ? 0 : 10;
      } else if (pony) {
        pony->oczyscZadania();
      }
      if (Wyjscie) Wyjscie->start();
      break;
    case TMainGui::kContacts:
      if (listaKontaktow && pony) listaKontaktow->start(pony);
      break;
    case TMainGui::kItems:
      if (przedmioty && pony) przedmioty->start(pony, "");
      break;
    case TMainGui::kCentre:
      if (pony) centrujNaKucyka(pony);
      if (maingui && maingui->belkaDolna)
        if (auto b = maingui->belkaDolna->GetItem(TMainGui::kCentre)) b->over = 0;
      break;
    default:
      break;
  }
  return 0;
}

int TFarma::start(int tip) {
  // A game loaded from the console puts a new farm in `farma`: the loop carries on with
  // that one instead of this emptied one. Each farm is held until its own run has ended,
  // this one until start returns.
  const std::shared_ptr<TFarma> self = farma.get() == this ? farma : nullptr;
  std::shared_ptr<TFarma> held = self;
  TFarma* run = this;
  LoopEnd end = runLoop(tip);
  while (end == LoopEnd::kReplaced) {
    // A load that left nothing to play (it failed, or gave no pony of the player's): back
    // to the main menu, whose Play would not enter such a game either.
    if (!farma || !gameToPlay()) break;
    held = farma;
    run = held.get();
    // As the way through the main menu would: no spark of the old game, a plain pointer,
    // and the loaded game's start place.
    TSwiatelko::destroyAll();
    run->oczyscMysz();
    prepareFarmEntry();
    // The old game's tip is not shown in the loaded one.
    end = run->runLoop(0);
  }
  if (end == LoopEnd::kFaded && run->celPoFade == 1028) {
    run->celPoFade = 0;
    wyczyscKucyki();
  }
  if (globalSnd) globalSnd->stop(0);
  globalMusicStop();
  return 0;
}

TFarma::LoopEnd TFarma::runLoop(int tip) {
  // A load has put another farm in `farma`: this one is emptied and no longer the game's.
  const bool game = farma.get() == this;
  const auto replaced = [this, game] { return game && farma.get() != this; };
  int entryTip = tip;
  bool dayTwoTip = true;

  sprawdzVA();
  numerCentrKucyka = 0;
  globalMusicStop();
  if (muzykaGra == 0) playMusic();
  if (deltatime) {
    deltatime->Update();
    delta = deltatime->CurrDelta();
  }
  const std::string place = startPlace();
  if (place.empty() || place == "FARMA") dFade = 0;
  if (!tutorialScenario() && gornegui && gornegui->button) gornegui->button->SetState(0, 0);
  wPetli = 1;

  places::Stay stay("FARMA");
  // Windows open from inside the frame; what was struck in them stays there.
  modal::Host host;
  LoopEnd end = LoopEnd::kReplaced;
  modal::dropEarlierInput();
  for (;;) {
    places::enter("FARMA");
    host.frameStart();
    if (entryTip != 0 && fade == 0) {
      showTip(entryTip);
      entryTip = 0;
    }
    if (dayTwoTip && WorldTime && WorldTime->day == 2 && WorldTime->month == 1 &&
        WorldTime->year == 1 && WorldTime->g > 8) {
      showTip(59);
      dayTwoTip = false;
    }
    plat::cls();
    if (deltatime) {
      deltatime->Update();
      delta = deltatime->CurrDelta();
    }
    if (mouse) mouse->fetchState();
    if (maingui) maingui->update();
    if (gornegui) gornegui->update("FARMA", 0);
    UpdateWorld();
    TLecacyTekst::updateAll();
    if (konstrukt) konstrukt->update();
    if (fade == 0 && WorldTime) WorldTime->update("FARMA");
    if (konsola) konsola->update();
    // Loaded from the console: the frame ends here, the emptied farm undrawn.
    if (replaced()) break;
    Tkupowanie::updateAll();
    TSpark::UpdateAll();
    TRakieta::updateAll("FARMA");
    TFireWork::updateAll();
    if (Deszcz) Deszcz->update();
    rysuj(1);
    if (plat::graphicsOpen()) Use2D();
    if (konsola) konsola->draw();
    if (host.keyHit(kF1) > 0) makescreenshot();
    if (debugOptions) {
      if (host.keyHit(kU) > 0) siatka = siatka == 1 ? 0 : 1;
      if (host.keyHit(kZ) > 0 && konstrukt) konstrukt->wlaczony = konstrukt->wlaczony == 1 ? 0 : 1;
    }
    const int icon = maingui ? maingui->wybranaIkona : 0;
    if (icon != 0 && (!mouse || mouse->nrWskaznika == 0)) ikonaPaska(icon);
    przewijanie();
    plat::flip(-1);
    globalMusicUpdate();
    if (host.keyHit(kEscape) > 0) {
      oczyscMysz();
      if (gameMenu) gameMenu->start("FARMA");
      if (globalSnd) globalSnd->click();
    }
    // Whatever replaced the farm later in the frame, its start place stays as loaded.
    if (replaced()) break;
    if (fade == 1 && dFade == 1 && exitTarget(celPoFade)) {
      end = LoopEnd::kFaded;
      break;
    }
    checkSusp();
    setStartPlace("FARMA");
  }
  wPetli = 0;
  return end;
}
