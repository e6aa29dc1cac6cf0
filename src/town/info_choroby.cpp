/*
 * Records an illness on a pony and holds the game in a modal loop until the notice is dismissed.
 * start stores the pony, lets sprawdz set zdrowie and build the text, then fades in; ok only
 * lowers the target, and the loop ends when alpha has followed it to 0. In each frame scenaChoroby
 * draws the pony's place first, so the box lies over it.
 */
#include "town/info_choroby.h"

#include "contests/wyscigi.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "foundation/zbuffer/zbuffer.h"
#include "park/park.h"
#include "platform/draw2d.h"
#include "ponies/kucyk.h"
#include "ponies/pony_places.h"
#include "town/okno.h"

std::shared_ptr<TInfoChoroby> infoChoroby;

bool scenaChoroby(const std::string& place) {
  if ((place == "FARMA" || place == "SZPITAL") && farma) {
    farma->rysuj(1);
  } else if (place == "WYSCIG" && wyscigi) {
    wyscigi->rysuj();
    // The race queues its own entrants on layer 2, so that layer must exist, and leaves out
    // queuePoniesAt.
    if (zBuffer && zBuffer->ileWarstw > 2)
      for (const auto& k : wyscigi->listaUczestnikow)
        if (k) zBuffer->addObject(2, k, k->screenx, k->screeny, 0);
    return true;
  } else if (place == "PARK" && park) {
    park->rysuj(1);
  } else {
    // Nobody would draw the ponies queued here.
    return false;
  }
  queuePoniesAt(place);
  return true;
}

TInfoChoroby::TInfoChoroby() : venue::ResultWindow(330, 150) { tekstY = 220; }

int TInfoChoroby::sprawdz(int n) {
  if (!kucyk) return 0;
  kucyk->zdrowie = n;
  // Illness 3 and plec "K" read the key "ch3K".
  tekst = kucyk->imie +
          town::tekst("teksty::chorowanie", "ch" + std::to_string(n) + kucyk->plec);
  return 0;
}

int TInfoChoroby::start(int kind, const std::shared_ptr<TKucyk>& pony) {
  if (!pony) return 0;
  kucyk = pony;
  sprawdz(kind);
  alpha = 0;
  // dAlpha must be 1 here, or the loop would stop after one frame with alpha 0.
  dAlpha = 1;
  modal::dropEarlierInput();
  do {
    modal::beginFrame();
    scenaChoroby(kucyk->lokalizacja);
    if (mouse) mouse->fetchState();
    update();
    const int id = butt->State();
    Use2D();
    draw();
    if (mouse) mouse->Draw();
    modal::endFrame();
    if (id == 1) ok();
  } while (alpha != 0 || dAlpha != 0);
  return 0;
}

int TInfoChoroby::update() {
  // Stops exactly on the target whatever the frame's delta.
  town::approach(alpha, dAlpha, 0.04f * delta);
  return 0;
}

int TInfoChoroby::draw() {
  drawBox();
  plat::setScale(1, 1);
  return 0;
}

void TInfoChoroby::ok() { dAlpha = 0; }
