/*
 * Shows one window over the word search and, for a solved board, plays out the prize draw. start()
 * lets przygotuj() choose texts and buttons, then loops until the window has faded out. OK on
 * kinds 1 to 3 calls check(), which runs a second window of the same class inside the first one's
 * loop to show the result; when that closes, the first ends too. A prize is paid while the result
 * is being prepared, not when it is closed.
 */
#include "world/info_krzyzowki.h"

#include "economy/budowanie.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/panel/panel.h"
#include "foundation/text/fonts.h"
#include "foundation/text/text_draw.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/wallet/kasa.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "platform/app.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "platform/random.h"
#include "world/gazeta.h"
#include "world/krzyzowka.h"

namespace {

using plat::keys::kEscape;

std::string infoKrzyzowkiText(const std::string& key) {
  return gazeta && gazeta->file ? GetTSCStringKey(gazeta->file, "gazeta::krzyzowka", key, 0)
                                : std::string();
}

}  // namespace

TInfoKrzyzowki::TInfoKrzyzowki()
    : panelix(stworzPanel(200, 200, 400, 200, 0, 0, 1, 0)),
      butt(std::make_shared<TMenu>()),
      listwa(budowanie ? budowanie->listwa : nullptr) {
  butt->AddItem(modal::twoFrameButton(1, "gfx/budowanie/but-ok-s.png", 560, 355));
  butt->AddItem(modal::twoFrameButton(2, "gfx/budowanie/cancel-s.png", 200, 355));
}

int TInfoKrzyzowki::przygotuj(int kind) {
  bool question = true;
  switch (kind) {
    case kWygrana:
      tytul = infoKrzyzowkiText("wyniki");
      tresc = infoKrzyzowkiText("wygrana");
      question = false;
      // Paid on each call with this kind, so przygotuj() may run just once per win.
      if (KasaGracza) KasaGracza->dodajKase(kNagroda);
      break;
    case kPrzegrana:
      tytul = infoKrzyzowkiText("wyniki");
      tresc = infoKrzyzowkiText("przegrana");
      question = false;
      break;
    case kPorada:
      tytul = infoKrzyzowkiText("tutorialTytul");
      tresc = infoKrzyzowkiText("tutorialTip");
      question = false;
      break;
    default:
      // The question texts are numbered by kind: kind 2 reads t2 and tekst2.
      tytul = infoKrzyzowkiText("t" + std::to_string(kind));
      tresc = infoKrzyzowkiText("tekst" + std::to_string(kind));
      break;
  }
  if (auto ok = butt->GetItem(1)) ok->SetState(1, 1);
  if (auto cancel = butt->GetItem(2)) cancel->SetState(question, question);
  return 0;
}

int TInfoKrzyzowki::start(int kind) {
  fade = 0;
  dFade = 1;
  przygotuj(kind);
  modal::dropEarlierInput();
  for (;;) {
    modal::beginFrame();
    const int id = butt->State();
    if (mouse) mouse->fetchState();
    update();
    draw();
    if (mouse) mouse->Draw();
    modal::endFrame();
    if (id != 0) {
      modal::clickSound();
      plat::print("CLICK");
    }
    if (plat::keyHit(kEscape)) dFade = 0;
    if (id == 1) {
      dFade = 0;
      if (kind >= 1 && kind <= 3) check();
    } else if (id == 2) {
      dFade = 0;
    }
    // At opening fade is 0 as well, but dFade is 1, so the loop goes on.
    if (dFade == 0 && fade == 0) break;
  }
  // Keeps the closing click from being taken up again by the screen beneath.
  if (mouse) mouse->leftPressed = 0;
  return 0;
}

int TInfoKrzyzowki::check() {
  TInfoKrzyzowki result;
  result.start(plat::randInt(1, 5) == 1 ? kWygrana : kPrzegrana);
  // Both at 0 satisfy the end test in start() in the same pass, so the question does not come back
  // after the result.
  fade = 0;
  dFade = 0;
  return 0;
}

int TInfoKrzyzowki::update() {
  moveToward(fade, dFade, 0.05f * delta);
  for (int id : {1, 2})
    if (auto b = butt->GetItem(id)) b->alpha = fade;
  return 0;
}

int TInfoKrzyzowki::draw() {
  plat::setAlpha(fade);
  if (krzyzowka) {
    krzyzowka->draw();
    if (krzyzowka->butt) krzyzowka->butt->Draw(1);
  }
  // Set again because drawing the word search beneath may have changed the drawing state.
  plat::setBlend(plat::kBlendAlpha);
  plat::setScale(1, 1);
  plat::setColor(255, 255, 255);
  plat::setAlpha(fade);
  if (panelix) panelix->draw();
  if (listwa) plat::drawImage(listwa, 400, 182);
  plat::setImageFont(font);
  plat::drawText(tytul, static_cast<float>(400 - plat::textWidth(tytul) / 2), 177);
  wyswietlTekst(tresc, 200, 230, 400, 0);
  butt->Draw(1);
  return 0;
}
