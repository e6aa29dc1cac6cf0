/*
 * Asks a yes/no question in a modal loop over a background that subclasses can replace. The first
 * answer goes through TOdpowiedz::take(), is handed to onAnswer() and starts the fade-out; start()
 * returns once the window has faded. TPytanie does its saving inside that hook, while
 * TPotwierdzenie only changes the background and returns the answer. start() does not clear the
 * answer, so each question needs a new window object.
 */
#include "shell/save_question.h"

#include <algorithm>

#include "economy/budowanie.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/dim.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/panel/panel.h"
#include "foundation/sound/music.h"
#include "foundation/text/teksty.h"
#include "foundation/text/text_draw.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/info.h"
#include "foundation/windows/modal_loop.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "profiles/profile_manager.h"
#include "shell/fonts.h"
#include "shell/main_menu.h"
#include "shell/scenariusze.h"

namespace {

using plat::keys::kEnter;
using plat::keys::kEscape;

std::string saveQuestionText(const char* group, const char* key) {
  return Teksty ? GetTSCStringKey(Teksty, group, key, 0) : std::string();
}

std::shared_ptr<TButton> saveQuestionButton(int id, const char* image, int x, int y) {
  return CreateAnimButton(id, image, {0, 1},
                          CreateDim(static_cast<float>(x), static_cast<float>(y), 0, 0, 0, 1, 1, 0),
                          1);
}

void drawSavingNotice() {
  plat::setAlpha(1);
  plat::setImageFont(fontTytul);
  rysujPanel(0, 0, 300, 40, 1, 1, 0);
  const std::string notice = saveQuestionText("Teksty::profileManager", "zapisywanie");
  plat::drawText(notice, static_cast<float>(400 - plat::textWidth(notice) / 2), 290);
  plat::setAlpha(1);
  // Flipped here because the save that follows runs before the window's loop can show another
  // frame.
  plat::flip(-1);
}

}  // namespace

// True only for the call that settles the answer. If both are struck in one frame, such as Escape
// with Enter, yes wins.
bool TOdpowiedz::take(bool yes, bool no) {
  if (given() || (!yes && !no)) return false;
  answer = yes ? 1 : 0;
  return true;
}

// The texts are looked up here once, not in each frame. Button ids 1 and 2 are the yes and no that
// start() tests for.
TOknoTakNie::TOknoTakNie(const char* titleKey, const char* textKey) {
  if (budowanie) listwa = budowanie->listwa;
  panelix = stworzPanel(0, 200, 350, 140, 1, 0, 1, 0);
  butt = std::make_shared<TMenu>();
  butt->AddItem(saveQuestionButton(1, "gfx/budowanie/but-ok-s.png", 530, 295));
  butt->AddItem(saveQuestionButton(2, "gfx/budowanie/cancel-s.png", 220, 295));
  tytul = saveQuestionText("teksty", titleKey);
  tekst = saveQuestionText("teksty", textKey);
}

int TOknoTakNie::update() {
  const float step = 0.05f * delta;
  // Clamped so that fade meets dFade exactly: from 0.03 with a step of 0.05 it becomes 0, not
  // -0.02. The loop in start() waits for that exact 0.
  if (fade < dFade) fade = std::min(fade + step, dFade);
  if (fade > dFade) fade = std::max(fade - step, dFade);
  return 0;
}

void TOknoTakNie::drawBehind() {
  if (mainMenu) mainMenu->draw();
}

int TOknoTakNie::draw() {
  drawBehind();
  plat::setBlend(plat::kBlendAlpha);
  plat::setColor(255, 255, 255);
  plat::setAlpha(fade);
  if (panelix) panelix->draw();
  if (listwa) plat::drawImage(listwa, 400, 183);
  plat::setImageFont(fontTytul);
  plat::drawText(tytul, static_cast<float>(400 - plat::textWidth(tytul) / 2), 175);
  plat::setImageFont(font);
  wyswietlTekst(tekst, 240, 220, 340, 0);
  // The buttons carry their own alpha, so the one set for the panel and texts is copied to them.
  for (const auto& b : butt->items) b->alpha = fade;
  butt->Draw(1);
  plat::setAlpha(1);
  return 0;
}

// Called once, from inside the loop and before the fade-out begins.
void TOknoTakNie::onAnswer(int) {}

TOknoTakNie* TOknoTakNie::otwarte = nullptr;

int TOknoTakNie::start() {
  dFade = 1;
  // Opens at full strength; only the closing is animated.
  fade = 1;
  // Marks this window as the open one and puts the previous one back on leaving, so windows can
  // nest.
  struct Open {
    TOknoTakNie* previous;
    explicit Open(TOknoTakNie* w) : previous(otwarte) { otwarte = w; }
    ~Open() { otwarte = previous; }
  } open(this);
  modal::dropEarlierInput();
  for (;;) {
    modal::frameStart();
    plat::cls();
    if (deltatime) {
      deltatime->Update();
      delta = deltatime->CurrDelta();
    }
    if (mouse) mouse->update();
    const int id = butt->State();
    update();
    draw();
    if (mouse) mouse->Draw();
    plat::flip(-1);
    globalMusicUpdate();
    const bool no = plat::keyHit(kEscape) > 0 || id == 2;
    const bool yes = id == 1 || plat::keyHit(kEnter) > 0;
    // Only the first answer counts: later ones, while the window fades out, are dropped
    // (and so do not reach the screen below either).
    if (odpowiedz.take(yes, no)) {
      onAnswer(odpowiedz.answer);
      dFade = 0;
    }
    if (fade == 0 && dFade == 0) break;
  }
  return odpowiedz.answer == 1 ? 1 : 0;
}

TPytanie::TPytanie() : TOknoTakNie("zapiszTytul", "zapisz") {}

// Unlike the base class this does not return the answer: 0 means "no" or saved, -1 means that the
// save failed.
int TPytanie::start() {
  wynik_ = 0;
  TOknoTakNie::start();
  return wynik_;
}

void TPytanie::onAnswer(int yes) {
  if (!yes) return;
  // Must come before the save, which holds up the loop while it runs.
  drawSavingNotice();
  if (saveProfileGame() != 0) {
    wynik_ = -1;
    TInfo notice;
    notice.start(nullptr,
                 saveFailedMessage(profileManager ? profileManager->actProfile.get() : nullptr),
                 "");
  } else {
    // Only a successful save turns waiting toys into money, so the notice belongs to this branch.
    tellUnplacedToys("");
  }
}

TPotwierdzenie::TPotwierdzenie() : TOknoTakNie("czyNowyTytul", "czyNowy") {}

int TPotwierdzenie::start() { return TOknoTakNie::start(); }

// The scenario screen goes over the menu, since this question is asked from there.
void TPotwierdzenie::drawBehind() {
  if (mainMenu) mainMenu->draw();
  if (scenariusze) scenariusze->draw();
}
