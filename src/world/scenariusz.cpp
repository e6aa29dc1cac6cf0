/*
 * Tests whether the scenario's goal is reached, asks the player whether to go on, and saves the
 * profile to match the answer. sprawdzScenariusz turns the condition into a kind, infoScenariusza
 * opens a window for it, and start runs the answer loop, which updates and draws the window over
 * the farm. The answer travels back as an int and decides between a full save and an ended game.
 */
#include "world/scenariusz.h"

#include "economy/budowanie.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/dim.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/panel/panel.h"
#include "foundation/sound/global_snd.h"
#include "foundation/sound/music.h"
#include "foundation/text/fonts.h"
#include "foundation/text/teksty.h"
#include "foundation/text/text_draw.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/wallet/kasa.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "ponies/kucyk.h"
#include "ponies/pony_places.h"
#include "profiles/profile_manager.h"
#include "shell/main_menu.h"
#include "world/notice.h"
#include "world/world_time.h"

namespace {

constexpr int kScenariuszOpenSound = 5;

std::string scenariuszText(const std::string& group, const std::string& key) {
  return GetTSCStringKey(Teksty, group, key, 0);
}

}  // namespace

// The title strip is shared with the building window; without that window it is null and draw
// leaves it out.
TInfoScenariusza::TInfoScenariusza()
    : panelix(stworzPanel(0, 200, 350, 200, 1, 0, 1, 0)),
      listwa(budowanie ? budowanie->listwa : nullptr),
      but(std::make_shared<TMenu>()) {
  but->AddItem(modal::twoFrameButton(1, "gfx/budowanie/but-ok-s.png", 530, 360));
  but->AddItem(modal::twoFrameButton(2, "gfx/budowanie/cancel-s.png", 470, 360));
}

// Kind 1 has a fixed text, while kinds 2 and 3 put a number between two pieces: with wartosc 5,
// kind 3 reads "poczatek", "5", "koniec" of group s3. Another kind leaves tekst as it was.
int TInfoScenariusza::ustawTeksty(int kind) {
  if (kind == 1) {
    tekst = scenariuszText("teksty::scenariusz::s1", "koniec");
  } else if (kind == 2 || kind == 3) {
    const std::string group = "teksty::scenariusz::s" + std::to_string(kind);
    int value = WorldTime ? WorldTime->wartosc : 0;
    tekst =
        scenariuszText(group, "poczatek") + std::to_string(value) + scenariuszText(group, "koniec");
  }
  return 0;
}

int TInfoScenariusza::update() {
  // With delta at 1 a full fade takes 1 / 0.05 = 20 updates.
  moveToward(fade, dFade, 0.05f * delta);
  return 0;
}

int TInfoScenariusza::draw() {
  if (farma) farma->rysuj(1);
  Use2D();
  plat::setColor(255, 255, 255);
  plat::setAlpha(fade);
  if (panelix) panelix->draw();
  if (listwa) plat::drawImage(listwa, 400, 183);
  plat::setImageFont(font);
  wyswietlTekst(tekst, 240, 220, 340, 0);
  // The buttons carry their own alpha, so they need the window's fade before Draw to appear and
  // vanish together with the panel.
  for (const auto& b : but->items)
    if (b) b->alpha = fade;
  but->Draw(1);
  return 0;
}

int TInfoScenariusza::start(int kind) {
  if (globalSnd) globalSnd->play(kScenariuszOpenSound);
  dFade = 1;
  if (mouse) mouse->normalMouse();
  // The text must be ready before the loop, since its callback draws it.
  ustawTeksty(kind);
  return notice::answerLoop(*but, fade, dFade, [this] {
    queuePoniesAt("FARMA");
    update();
    if (mouse) mouse->fetchState();
    draw();
  });
}

int TWorldTime::infoScenariusza(int kind) {
  auto notice = std::make_shared<TInfoScenariusza>();
  return notice->start(kind);
}

int TWorldTime::sprawdzScenariusz() {
  int kind = 0;
  if (warunek == 1 && takNie != 0) {
    kind = 1;
  } else if (warunek == 2 && KasaGracza && KasaGracza->cash >= 100000) {
    kind = 2;
  } else if (warunek == 3 && dodWarunek == 1 && kucScenario &&
             kucScenario->WygraneWyscigi >= wartosc) {
    kind = 3;
  }
  if (kind == 0) return 0;
  // Cleared before the window opens, so the goal is announced once: later calls find no kind and
  // return early. It is also already 0 when the profile is saved.
  warunek = 0;
  const int result = infoScenariusza(kind);
  auto profile = profileManager ? profileManager->actProfile : nullptr;
  int saved = 0;
  if (result == 0) {
    if (farma) {
      farma->dFade = 1;
      farma->celPoFade = 400;
    }
    // Without a profile nothing is saved and the result counts as 0, so no failure message
    // appears.
    saved = profile ? profile->SaveProfile("pusty", "") : 0;
  } else if (profile) {
    saved = profile->SaveProfile("pelny", "");
  }
  if (saved != 0 && farmwin::info) farmwin::info(saveFailedMessage(profile.get()));
  // The game goes on: the toys still in hand were saved as money, as after any save.
  if (saved == 0 && result != 0 && profile && farmwin::info) {
    const std::string toys = unplacedToysNotice();
    if (!toys.empty()) farmwin::info(toys);
  }
  return 0;
}
