/*
 * Shows the in-game menu over the running scene and acts on the chosen button. start() is a frame
 * loop that polls the buttons, moves the fade, redraws the scene and menu, and ends when the fade
 * is back at 0. Choices mostly set dFade to 0 and leave a note for later: cel asks for a save
 * after the loop, and leaving for the main menu is passed to the scene objects through their fade
 * fields. miejsce, the place given to start(), decides which scene is drawn and which objects are
 * told.
 */
#include "shell/game_menu.h"

#include "economy/budowanie.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/dim.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/panel/panel.h"
#include "foundation/places/places.h"
#include "foundation/sound/music.h"
#include "foundation/text/fonts.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_file.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/info.h"
#include "foundation/windows/modal_loop.h"
#include "foundation/zbuffer/zbuffer.h"
#include "park/park.h"
#include "park/wesele.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "ponies/kucyk.h"
#include "profiles/profile_manager.h"
#include "shell/main_menu.h"
#include "shell/user_folders.h"
#include "shell/ustawienia.h"
#include "world/world_time.h"

std::shared_ptr<TGameMenu> gameMenu;

namespace {

using plat::keys::kEscape;

std::string gameMenuText(const std::string& group, const std::string& key) {
  // Without Teksty the text is empty, and the menu still works.
  return Teksty ? Teksty->GetStringKey(group, key, 0) : "";
}

}  // namespace

int TGameMenu::setup() {
  // Borrowed from budowanie at this moment, so budowanie must already hold its picture; otherwise
  // draw() leaves the bar out.
  listwa = budowanie ? budowanie->listwa : nullptr;
  butt = std::make_shared<TMenu>();
  panelix = stworzPanel(0, 180, 200, 170, 1, 0, 1, 0);
  const std::string dir = "gfx/gui/mainmenu/lang/" + lang + "/";
  // Added by id, the order in which the menu polls them.
  const struct {
    int id;
    const char* file;
    int y;
  } rows[] = {{kResume, "gram.png", 200},
              {kSettings, "ustawienia.png", 240},
              {kMainMenu, "menuG.png", 320},
              {kSave, "zapisz.png", 280}};
  for (const auto& r : rows)
    butt->AddItem(CreateSimpleButton(
        r.id, dir + r.file, CreateDim(340, static_cast<float>(r.y), 0, 0, 0, 1, 1, 0), 1, 1, 0));
  return 0;
}

int TGameMenu::update() {
  if (!butt) return 0;
  // The save button gets 0 only when WorldTime exists and warunek is 4; without WorldTime it gets
  // 1.
  const int saveShown = WorldTime && WorldTime->warunek == 4 ? 0 : 1;
  if (auto b = butt->GetItem(kSave)) b->SetState(saveShown, saveShown);
  moveToward(fade, dFade, 0.05f * delta);
  // The buttons keep their own alpha, so the menu's fade must be copied to them each frame.
  for (const auto& b : butt->items)
    if (b) b->alpha = fade;
  return 0;
}

int TGameMenu::draw() {
  // Ponies of this place are queued before the scene is drawn, and again for every frame.
  for (const auto& k : listaKucykow)
    if (k && k->lokalizacja == miejsce && zBuffer)
      zBuffer->addObject(2, k, k->screenx, k->screeny, 0);
  // The scene as its own loop draws it, the top bar included.
  if (miejsce == "PARK" && park)
    park->draw(1);
  else if (miejsce == "WESELE" && wesele)
    wesele->draw(1);
  else if (miejsce == "FARMA")
    places::draw(miejsce, places::Window::Notice);
  // The menu follows the scene so that it lies on top of it.
  Use2D();
  plat::setAlpha(fade);
  if (panelix) panelix->draw();
  plat::setScale(0.6f, 0.6f);
  if (listwa) plat::drawImage(listwa, 400, 163);
  plat::setImageFont(fontTytul);
  // Back to full size after the bar's 0.6, or the title and buttons would shrink too.
  plat::setScale(1, 1);
  plat::drawText(tytul, static_cast<float>(400 - plat::textWidth(tytul) / 2), 153);
  if (butt) butt->Draw(1);
  return 0;
}

// Hands the departure to the scene's own fade instead of switching here. On the farm only farma is
// told, with code 0; in the park or at the wedding both farma and that scene get 514. It only
// assigns fixed values, so start() can call it twice.
void TGameMenu::leaveToMainMenu() {
  if (miejsce == "FARMA") {
    if (farma) {
      farma->dFade = 1;
      farma->celPoFade = 0;
    }
    return;
  }
  if (miejsce != "PARK" && miejsce != "WESELE") return;
  if (farma) {
    farma->dFade = 1;
    farma->celPoFade = 514;
  }
  if (miejsce == "PARK" && park) {
    // Both the fade and its target become 1, so this scene's fade is complete at once.
    park->dFade = 1;
    park->fade = 1;
    park->celPoFade = 514;
  }
  if (miejsce == "WESELE" && wesele) {
    wesele->dFade = 1;
    wesele->fade = 1;
    wesele->celPoFade = 514;
  }
}

int TGameMenu::start(const std::string& place) {
  miejsce = place;
  tytul = gameMenuText("teksty::tytuly", "menu");
  if (place.empty()) miejsce = "FARMA";
  cel = 0;
  fade = 0;
  // Set before the loop: with fade and dFade both 0 the exit test would end the menu after its
  // first frame.
  dFade = 1;
  bool leaving = false;
  modal::dropEarlierInput();
  for (bool last = false; !last;) {
    modal::frameStart();
    plat::cls();
    if (deltatime) {
      deltatime->Update();
      delta = deltatime->CurrDelta();
    }
    // Polled before the drawing, but acted on after it, so a choice starts to change the fade in
    // the next frame.
    const int id = butt ? butt->State() : 0;
    if (mouse) mouse->fetchState();
    update();
    draw();
    if (mouse) mouse->Draw();
    switch (id) {
      case kResume:
        dFade = 0;
        cel = 0;
        break;
      case kSettings:
        // The settings run inside this call; the menu goes on from the same state when they
        // return.
        if (ustawienia) ustawienia->start(miejsce);
        break;
      case kMainMenu:
        dFade = 0;
        leaving = true;
        leaveToMainMenu();
        break;
      case kSave:
        dFade = 0;
        // The save waits until the menu has faded out. Resume pressed during that fade sets cel
        // back to 0 and cancels it, while Escape leaves it standing.
        cel = 1;
        break;
      default:
        break;
    }
    if (plat::keyHit(kEscape) > 0) dFade = 0;
    // Both must be 0: fade alone is also 0 at opening, and dFade alone is 0 during the whole
    // fade-out.
    last = fade == 0 && dFade == 0;
    plat::flip(-1);
    globalMusicUpdate();
  }
  // The scene drawn behind the closing menu may have reset its own fade.
  if (leaving) leaveToMainMenu();
  if (mouse) mouse->clearMouse();
  if (cel == 1) save();
  return 0;
}

void TGameMenu::save() {
  plat::setAlpha(1);
  plat::setImageFont(fontTytul);
  rysujPanel(0, 0, 300, 40, 1, 1, 1);
  const std::string notice = gameMenuText("Teksty::profileManager", "zapisywanie");
  plat::drawText(notice, static_cast<float>(400 - plat::textWidth(notice) / 2), 290);
  plat::setAlpha(1);
  // Flipped before SaveProfile() so that the notice is already on screen while the save runs.
  plat::flip(-1);
  const auto profile = profileManager ? profileManager->actProfile : nullptr;
  // Having no active profile counts as a failed save.
  const int result = profile ? profile->SaveProfile("pelny", miejsce) : -1;
  if (result != 0) {
    // The player must know the game was not kept.
    TInfo notice2;
    notice2.start(nullptr, saveFailedMessage(profile.get()), miejsce);
  } else {
    // Reached only after a successful save.
    tellUnplacedToys(miejsce);
  }
}
