/*
 * Presents a contest, lets the player accept or cancel, finds the pony to enter and runs the
 * contest to its end. Everything happens inside start: accepting picks a pony, zacznijKonkurs
 * darkens the screen and calls the contest's own blocking loop, and control comes back here once
 * the pony has returned. The contest kind, 1, 2 or 4, selects the texts, the picture and the
 * branch played.
 */
#include "contests/konkurs_start.h"

#include "contests/beauty_contest.h"
#include "contests/contest_window.h"
#include "contests/lista_kucykow.h"
#include "contests/memory_game.h"
#include "contests/powrot.h"
#include "contests/wyscigi.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/panel/panel.h"
#include "foundation/sound/global_snd.h"
#include "foundation/text/fonts.h"
#include "foundation/text/teksty.h"
#include "foundation/text/text_draw.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/info.h"
#include "foundation/windows/modal_loop.h"
#include "platform/convert.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_manager.h"
#include "ponies/pony_places.h"
#include "world/world_time.h"

std::shared_ptr<TKonkursStart> PanelKonkursu;

namespace {

// Must agree with the cases of introGroup, returnGroup and zacznijKonkurs; a new kind has to be
// added in all four places.
bool knownKind(int kind) { return kind == 1 || kind == 2 || kind == 4; }

}  // namespace

TKonkursStart::TKonkursStart() : but(std::make_shared<TMenu>()) {}

std::string TKonkursStart::introGroup(int kind) {
  switch (kind) {
    case 1:
      return "Teksty::konkursy::pieknosci";
    case 2:
      return "Teksty::konkursy::wyscigi";
    case 4:
      return "Teksty::konkursy::pamiec";
    default:
      return "";
  }
}

// These strings differ from introGroup's in their capitals, so the two functions are not
// interchangeable unless the lookup ignores case.
std::string TKonkursStart::returnGroup(int kind) {
  switch (kind) {
    case 1:
      return "Teksty::Konkursy::Pieknosci";
    case 2:
      return "Teksty::Konkursy::wyscigi";
    case 4:
      return "Teksty::Konkursy::pamiec";
    default:
      return "";
  }
}

int TKonkursStart::setup() {
  but = std::make_shared<TMenu>();
  but->AddItem(modal::twoFrameButton(1, "gfx/budowanie/cancel-s.png", 495, 410));
  but->AddItem(modal::twoFrameButton(2, "gfx/budowanie/but-ok-s.png", 555, 410));
  pieknosci = plat::loadImage("gfx/konkurs/pieknosci.png");
  wyscig = plat::loadImage("gfx/konkurs/wyscig.png");
  pamiec = plat::loadImage("gfx/konkurs/pamiec.png");
  panelix = stworzPanel(xp, 95, 400, 360, 1, 0, 1, 0);
  listwa = plat::loadImage("gfx/gui/panel01.png");
  if (listwa) listwa->midHandle();
  return 0;
}

int TKonkursStart::update() {
  // The window is fully opaque after about 20 frames at delta 1; it has no fade-out of its own.
  b += 0.05f * delta;
  if (b > 1) b = 1;
  return 0;
}

int TKonkursStart::draw() {
  if (farma) farma->rysuj(1);
  Use2D();
  plat::setAlpha(b);
  if (panelix) panelix->draw();
  plat::drawImage(listwa, 400, 78);
  // The buttons are not drawn here but by the caller afterwards, at their own alpha, so they are
  // given the window's opacity in advance.
  for (int id : {1, 2})
    if (auto button = but->GetItem(id)) button->alpha = b;
  plat::setImageFont(font);
  plat::setScale(1, 1);
  plat::setColor(255, 255, 255);
  wyswietlTekst(wstep, 200, 170, 250, 0);
  plat::setImageFont(fontTytulSredni);
  drawCentred(contestText("Teksty::konkursy", "tytulK"), 400, 64);
  plat::setColor(255, 200, 200);
  drawCentred(contestText("Teksty::konkursy", "nagrodaK"), 280, 340);
  // The prize shown is the first entry of today's list, or 0 without a world clock.
  const int prize = WorldTime ? WorldTime->dzisiaj().nagroda[0] : 0;
  drawCentred(std::to_string(prize) + " $", 280, 360);
  if (knownKind(nrKonkursu)) {
    plat::setColor(255, 0, 255);
    plat::setImageFont(fontTytulDuzy);
    drawCentred(contestText(introGroup(nrKonkursu), "tytul"), 400, 120);
    plat::setColor(255, 255, 255);
    const auto& picture = nrKonkursu == 1 ? pieknosci : nrKonkursu == 2 ? wyscig : pamiec;
    plat::drawImage(picture, 460, 175);
  }
  // Opacity and colour are reset so that the buttons and pointer drawn next are not tinted or
  // faded.
  plat::setAlpha(1);
  plat::setColor(255, 255, 255);
  return 0;
}

int TKonkursStart::start(int kind) {
  b = 0;
  nrKonkursu = kind;
  if (knownKind(kind)) {
    const std::string group = introGroup(kind);
    const int n = plat::trunc32(Teksty ? GetTSCNumberKey(Teksty, group, "iloscWstepow", 0) : 0);

    // One of the numbered intros is drawn at random: a count of 3 gives "wstep1", "wstep2" or
    // "wstep3".
    wstep = contestText(group, "wstep" + std::to_string(plat::randInt(1, n)));
  }
  // The farm's fade is held at 0 while this window is open and put back only after a contest
  // started from it has ended.
  const int keptFade = farma ? static_cast<int>(farma->fade) : 0;
  if (farma) farma->fade = 0;
  if (globalSnd) globalSnd->stopShower();
  modal::dropEarlierInput();
  for (bool open = true; open;) {
    modal::beginFrame();
    update();
    queuePoniesAt("FARMA");
    if (mouse) mouse->fetchState();
    draw();
    but->Draw(1);
    if (mouse) {
      mouse->normalMouse();
      mouse->Draw();
    }
    modal::endFrame();
    const int clicked = but->State();
    if (clicked == 1) {
      modal::clickSound();
      open = false;
    } else if (clicked == 2) {
      modal::clickSound();
      // Set before a pony is chosen, so leaving the chooser without one closes this window too.
      open = false;
      std::shared_ptr<TKucyk> pony;
      // The chooser opens only when the player has more than one pony; otherwise the first listed
      // pony with obcy 0 is entered directly.
      if (kucykManager && kucykManager->liczbaKucykowGracza() > 1) {
        pony = panelKucykow ? panelKucykow->start("naKonkurs") : nullptr;
        if (pony) {
          pony->oczyscZadania();
          pony->odblokujPrzedmiot();
        }
      } else {
        for (const auto& k : listaKucykow)
          if (k && k->obcy == 0) {
            pony = k;
            break;
          }
        if (pony) pony->oczyscZadania();
      }
      if (pony) {
        if (mouse) mouse->normalMouse();
        zacznijKonkurs(pony);
      }
    }
  }
  if (farma) farma->fade = static_cast<float>(keptFade);
  modal::releaseMouse();
  return 0;
}

int TKonkursStart::przyciemnienie() {
  float a = 0;
  // Black is laid over the window and its buttons, but under the pointer, a little darker each
  // frame. At delta 1 this takes about 20 frames; b is left alone because update is not called.
  while (a < 1) {
    modal::beginFrame();
    queuePoniesAt("FARMA");
    if (mouse) mouse->fetchState();
    draw();
    but->Draw(1);
    plat::setColor(0, 0, 0);
    plat::setAlpha(a);
    plat::drawRect(0, 0, 800, 600);
    plat::setColor(255, 255, 255);
    plat::setAlpha(1);
    a += 0.05f * delta;
    if (mouse) {
      mouse->normalMouse();
      mouse->Draw();
    }
    modal::endFrame();
  }
  return 0;
}

int TKonkursStart::zacznijKonkurs(const std::shared_ptr<TKucyk>& pony) {
  przyciemnienie();
  if (!pony) return 0;
  bool message = true;
  switch (nrKonkursu) {
    case 1:
      if (konkursPieknosci) konkursPieknosci->execute(pony);
      powrotZKonkursu(pony, 60);
      break;
    case 2:
      pony->akcja2 = "noaction";
      if (wyscigi) wyscigi->start(pony);
      // The place is read after the race: a pony then in "SZPITAL" gets neither the return nor the
      // message.
      message = pony->lokalizacja != "SZPITAL";
      if (message) powrotZKonkursu(pony, 180);
      break;
    case 4:
      if (memoryGame) memoryGame->start(pony, 0);
      powrotZKonkursu(pony, 60);
      break;
    default:
      // An unknown kind leaves before the message, so returnGroup is not asked for a group it does
      // not have.
      return 0;
  }
  if (message) {
    TInfo info;
    info.start(pony, pony->imie + " " + contestText(returnGroup(nrKonkursu), "powrot"), "FARMA");
  }
  // The race stops its music at its end; the farm's songs come back.
  if (nrKonkursu == 2 && farma) farma->playMusic();
  return 0;
}
