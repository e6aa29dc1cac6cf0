/*
 * Turns clicks on the top bar into game speed changes and calls to the big windows, and draws the
 * bar. setup fills the menu and must run before the first update. Each update takes one button id
 * from the menu into wybor, and the tests that follow act on that id. sprawdzLokacje runs after
 * the click is read, so the buttons it shows or hides matter from the next update on. Hints take a
 * separate path: ustawHint stores the text and its measurements, and rysuj draws them.
 */
#include "shell/gorne_gui.h"

#include <iterator>
#include <utility>

#include "contests/lista_kucykow.h"
#include "economy/budowanie.h"
#include "economy/sklep.h"
#include "economy/zakupy.h"
#include "farm/farma.h"
#include "farm/windows/mini_map.h"
#include "foundation/gfx/dim.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/sound/global_snd.h"
#include "foundation/text/fonts.h"
#include "foundation/wallet/kasa.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "park/gui_park.h"
#include "park/park.h"
#include "park/wesele.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/input.h"
#include "shell/game_menu.h"
#include "shell/main_gui.h"
#include "shell/strzalka.h"
#include "shell/tutorial.h"
#include "shell/user_folders.h"
#include "world/gazeta.h"
#include "world/kalendarz.h"
#include "world/world_now.h"
#include "world/world_time.h"

std::shared_ptr<TGorneGui> gornegui;

namespace {

std::shared_ptr<TDim> gorneGuiAt(int x, int y) {
  return CreateDim(static_cast<float>(x), static_cast<float>(y), 0, 0, 0, 1, 1, 0);
}

void click() {
  if (globalSnd) globalSnd->click();
}

}  // namespace

TGorneGui::TGorneGui() : gorneMenu(std::make_shared<TMenu>()) {}

// GetItem may find no button for the id; the call then does nothing.
void TGorneGui::show(int id, int shown) {
  if (auto b = gorneMenu->GetItem(id)) b->SetState(shown, shown);
}

int TGorneGui::setup() {
  belka = plat::loadImage("gfx/gornegui/belka-gora2.png", plat::kDefaultFlags);
  kasa = plat::loadImage("gfx/gornegui/game2_15.png", plat::kDefaultFlags);
  const std::string langDir = "gfx/gornegui/lang/" + lang;
  struct Row {
    int id;
    std::string image;
    int x, y;
  };
  // The lit and unlit buttons of a speed share one position, so at most one of each pair may be
  // shown at a time.
  const Row rows[] = {
      {kMenu, langDir + "/game2_02.png", 20, 2},
      {kPonyList, langDir + "/game2_04.png", 90, 0},
      {kBuilding, langDir + "/game2_06.png", 190, 0},
      {kShop, langDir + "/game2_08.png", 290, 0},
      {kNewspaper, langDir + "/game2_10.png", 350, 0},
      {kCalendar, langDir + "/game2_12.png", 530, 0},
      {kMap, langDir + "/mapa.png", 455, 0},
      {kStopLit, "gfx/gornegui/game2_18-ponad.png", 614, 4},
      {kStop, "gfx/gornegui/game2_18.png", 614, 4},
      {kNormalLit, "gfx/gornegui/game2_20-ponad.png", 630, 3},
      {kNormal, "gfx/gornegui/game2_20.png", 630, 3},
      {kMidLit, "gfx/gornegui/game2_21-ponad.png", 650, 3},
      {kMid, "gfx/gornegui/game2_21.png", 650, 3},
      {kFastLit, "gfx/gornegui/game2_22-ponad.png", 675, 3},
      {kFast, "gfx/gornegui/game2_22.png", 675, 3},
  };
  for (const Row& r : rows)
    gorneMenu->AddItem(CreateSimpleButton(r.id, r.image, gorneGuiAt(r.x, r.y), 1, 1, 0));
  // The bar starts out marked as normal speed: kNormalLit stays and its unlit twin goes, while the
  // other three pairs lose their lit button. The clock itself is not touched here.
  for (int id : {kStopLit, kNormal, kMidLit, kFastLit}) show(id, 0);
  // This second list button and the two arrows stand at the lower left; sprawdzLokacje shows them
  // only while the place has no selected pony.
  gorneMenu->AddItem(
      CreateSimpleButton(kPonyList2, langDir + "/game2_04.png", gorneGuiAt(50, 560), 1, 1, 0));
  gorneMenu->AddItem(
      CreateAnimButton(kPrevPony, "gfx/strojenie/strzalek_01.png", {0, 1}, gorneGuiAt(10, 560), 0));
  gorneMenu->AddItem(CreateAnimButton(kNextPony, "gfx/strojenie/strzalek_02.png", {0, 1},
                                      gorneGuiAt(140, 560), 0));
  button = CreateSimpleButton(kTip, "gfx/gui/tut.png", gorneGuiAt(10, 70), 1, 1, 0);
  gorneMenu->AddItem(button);
  show(kTip, 0);
  wybor = 0;
  return 0;
}

// Each argument drives one pair in opposite directions. With (0, 0, 1, 0), kMidLit appears and
// kMid goes, and the other three pairs show their unlit button. Callers pass exactly one 1.
void TGorneGui::markSpeed(int litStop, int litNormal, int litMid, int litFast) {
  show(kStopLit, litStop);
  show(kStop, !litStop);
  show(kNormalLit, litNormal);
  show(kNormal, !litNormal);
  show(kMidLit, litMid);
  show(kMid, !litMid);
  show(kFastLit, litFast);
  show(kFast, !litFast);
}

// The bar is marked even when there is no WorldTime; the clock call is then skipped.
int TGorneGui::stopGameTime() {
  markSpeed(1, 0, 0, 0);
  if (WorldTime) WorldTime->stopTime();
  return 0;
}

int TGorneGui::normalGameTime() {
  markSpeed(0, 1, 0, 0);
  if (WorldTime) WorldTime->normalTime();
  return 0;
}

int TGorneGui::midGameTime() {
  markSpeed(0, 0, 1, 0);
  if (WorldTime) WorldTime->midTime();
  return 0;
}

int TGorneGui::fastGameTime() {
  markSpeed(0, 0, 0, 1);
  if (WorldTime) WorldTime->fastTime();
  return 0;
}

int TGorneGui::sprawdzLokacje() {
  // Relies on the eight speed ids running without a gap from kStopLit (7) to kFast (14). Nothing
  // in this method shows them again; that takes a call of markSpeed through one of the speed
  // methods.
  if (miejsce == "WESELE")
    for (int id = kStopLit; id <= kFast; ++id) show(id, 0);
  const int awayFromFarm = miejsce == "WESELE" || miejsce == "PARK";
  show(kBuilding, !awayFromFarm);
  show(kShop, !awayFromFarm);
  // A missing farm, park or party object counts as having no pony. In a place other than these
  // three the result is false, so the list button and the arrows are hidden.
  const bool noPony = (miejsce == "FARMA" && !(farma && farma->kucyk)) ||
                      (miejsce == "PARK" && !(park && park->kucyk)) ||
                      (miejsce == "WESELE" && !(wesele && wesele->kucyk));
  for (int id : {kPonyList2, kPrevPony, kNextPony}) show(id, noPony);
  return 0;
}

int TGorneGui::update(const std::string& place, int number) {
  miejsce = place;
  nrm = number;
  wybor = 0;
  gorneMenu->setstate(1, 1);
  wybor = gorneMenu->State();
  if (wybor != 0) click();
  sprawdzLokacje();

  // While the mouse carries a tool, the window and speed buttons do nothing; the pony arrows and
  // the tip button still work. Without a mouse object the test counts as no tool.
  const bool noTool = !mouse || mouse->nrWskaznika == 0;
  const bool inTutorial = tutorialRuns();
  // While the tutorial holds a tip, its button brings the tip back once it is closed.
  show(kTip, inTutorial && tutorialTip ? 1 : 0);
  auto clear = [] {
    if (farma) farma->oczyscMysz();
  };
  // Outside the tutorial, a stopped or fast clock is put back to normal before the window opens
  // and is not restored afterwards.
  auto normalUnlessTutorial = [this, inTutorial] {
    if (!inTutorial) normalGameTime();
  };

  if (wybor == kMap && noTool) {
    click();
    if (miniMap) miniMap->start(place, place == "PARK" ? nrm : 0);
  }
  // The day text acts as a second calendar button. dzienOver still holds the value worked out at
  // the end of the previous update.
  if ((wybor == kCalendar || (mouse && mouse->leftPressed != 0 && dzienOver == 1)) && noTool) {
    click();
    clear();
    normalUnlessTutorial();
    if (kalendarz) kalendarz->start(miejsce);
  }
  if (wybor == kShop && noTool) {
    normalUnlessTutorial();
    clear();
    click();
    // The place is tested again because sprawdzLokacje hides this button only in the park and at
    // the party.
    if (miejsce == "FARMA" && Sklep) Sklep->start(farma ? farma->kucyk : nullptr, miejsce);
  }
  if (wybor == kBuilding && noTool) {
    normalUnlessTutorial();
    clear();
    click();
    if (miejsce == "FARMA" && budowanie) budowanie->start();
  }
  if ((wybor == kPonyList || wybor == kPonyList2) && noTool) {
    normalUnlessTutorial();
    clear();
    click();
    std::shared_ptr<TKucyk> chosen = panelKucykow ? panelKucykow->start(miejsce) : nullptr;
    // A null result leaves the selected pony as it was. Otherwise the new pony is stored before
    // the view is centred and the avatar updated.
    if (chosen) {
      if ((miejsce == "FARMA" || miejsce == "naKonkurs") && farma) {
        farma->kucyk = chosen;
        centrujNaKucyka(chosen);
        if (maingui) maingui->updateAvatar();
      }
      if (miejsce == "PARK" && park) {
        park->kucyk = chosen;
        parkCentrujNaKucyka(chosen);
        if (parkGui) parkGui->updateAvatar();
        // Uses up the click made in the list, so that the park does not take it as its own.
        if (mouse) mouse->leftPressed = 0;
        plat::flushMouse();
      }
    }
  }
  if (wybor == kNewspaper && noTool) {
    click();
    clear();
    if (gazeta) gazeta->start(miejsce);
  }
  if (wybor == kMenu && noTool) {
    click();
    clear();
    if (gameMenu) gameMenu->start(miejsce);
  }
  // During the tutorial the stop, normal and middle speeds cannot be chosen.
  if (noTool && !inTutorial) {
    if (wybor == kStop) {
      click();
      clear();
      stopGameTime();
    }
    // A click on the lit stop button starts the clock again at normal speed.
    if (wybor == kStopLit || wybor == kNormalLit || wybor == kNormal) {
      click();
      clear();
      normalGameTime();
    }
    if (wybor == kMidLit || wybor == kMid) {
      click();
      clear();
      midGameTime();
    }
  }
  if ((wybor == kFastLit || wybor == kFast) && noTool) {
    if (!inTutorial) {
      click();
      clear();
      fastGameTime();
    } else if (WorldTime->lekcja >= 3 && WorldTime->krokTutoriala == 2) {
      click();
      clear();
      fastGameTime();
      WorldTime->krokTutoriala = 3;
      WorldTime->czasTutoriala = plat::millis();
      TStrzalka::oczysc();
    }
  }
  if (miejsce == "PARK" && park) {
    if (wybor == kPrevPony) {
      click();
      park->poprzedniKucyk();
    }
    if (wybor == kNextPony) {
      click();
      park->nastepnyKucyk();
    }
  }
  if (miejsce == "FARMA" && farma) {
    if (wybor == kPrevPony) {
      farma->poprzedniKucyk();
      click();
    }
    if (wybor == kNextPony) {
      farma->nastepnyKucyk();
      click();
    }
  }
  if (wybor == kTip) {
    if (tutorial) tutorial->start(-1, miejsce, nullptr, 0);
    // Clears both button states, so the click on the tip does not act on the scene as well.
    if (mouse) {
      mouse->leftPressed = 0;
      mouse->leftHolded = 0;
    }
  }

  const int mx = mouse ? mouse->x : -1;
  const int my = mouse ? mouse->y : -1;
  // The bounds are exclusive: x from 561 to 599 and y from 6 to 29 count. Without a mouse both
  // coordinates are -1, which is outside.
  dzienOver = mx > 560 && mx < 600 && my > 5 && my < 30 ? 1 : 0;
  return 0;
}

int TGorneGui::ustawHint(int n) {
  if (n == 0) {
    hint.clear();
    return 0;
  }
  // Hints count from 1, so n = 1 takes the first entry. A number outside the list keeps the old
  // text, which is then only measured again.
  if (n > 0 && n <= static_cast<int>(listaHintow.size()))
    hint = "Current task : " + *std::next(listaHintow.begin(), n - 1);
  // The width depends on the current font, so the font that rysuj uses for the hint is set before
  // measuring.
  plat::setImageFont(font);
  hintW = plat::textWidth(hint) + 20;
  // hintX is the middle of a box that ends at the right edge of the screen. A text 180 wide gives
  // hintW 200 and hintX 700, so the box runs from 600 to 800 with 10 pixels free on either side of
  // the text.
  hintX = 800 - hintW / 2;
  return 0;
}

bool TGorneGui::hintWidoczny() const {
  return !hint.empty() &&
         (tutorialRuns() || (WorldTime && WorldTime->scenariuszFileName == "singielka.tsc"));
}

int TGorneGui::rysuj(const std::string&) {
  plat::setAlpha(1);
  plat::setColor(255, 255, 255);
  plat::setScale(1, 1);
  plat::drawImage(belka, 0, 0, 0);
  plat::drawImage(kasa, 722, 3, 0);

  plat::setImageFont(smallFont);
  if (dzienOver == 1) plat::setColor(200, 200, 200);
  if (WorldTime) plat::drawText(WorldTime->Slownie_Dzien(), 560, 6);

  // Takes back the grey used for the day text under the pointer, so the money is drawn white.
  plat::setColor(255, 255, 255);
  plat::setImageFont(smallFont);
  const std::string money = (KasaGracza ? KasaGracza->stanKonta() : std::string("0")) + " $";
  plat::drawText(money, static_cast<float>(798 - plat::textWidth(money)), 6);

  if (hintWidoczny()) {
    plat::setColor(0, 0, 0);
    plat::setAlpha(0.6f);
    plat::drawRect(static_cast<float>(hintX - hintW / 2), 28, static_cast<float>(hintW), 22);
    plat::setAlpha(1);
    plat::setImageFont(font);
    const int tx = hintX - plat::textWidth(hint) / 2;
    // Four black copies, shifted one pixel diagonally around y = 30, form an outline; the white
    // text must come last to lie on top.
    for (const auto& [dx, dy] : {std::pair{-1, 29}, {1, 29}, {-1, 31}, {1, 31}})
      plat::drawText(hint, static_cast<float>(tx + dx), static_cast<float>(dy));
    plat::setColor(255, 255, 255);
    plat::drawText(hint, static_cast<float>(tx), 30);
  }
  gorneMenu->Draw(1.0f);
  return 0;
}
