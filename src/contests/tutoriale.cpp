/*
 * Lays a rules window over a contest's own screen and holds the player there until it closes. Each
 * start opens the window through setup and then calls runLoop. Each draw paints from back to
 * front: the contest's screen, the panel under the window's alpha, then the texts. The race and
 * the memory game look their texts up on each draw, while the throwing and dancing window keeps
 * them in fields, so przygotuj has to run before its loop.
 */
#include "contests/tutoriale.h"

#include <vector>

#include "contests/dancing.h"
#include "contests/memory_game.h"
#include "contests/rzucanie.h"
#include "contests/wyscigi.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/panel/panel.h"
#include "foundation/zbuffer/zbuffer.h"
#include "platform/draw2d.h"
#include "platform/input.h"
#include "ponies/kucyk.h"

// ---- the race ----

int TWyscigiTutorial::setup() {
  openWindow(240, 374);
  return 0;
}

int TWyscigiTutorial::start() {
  setup();
  runLoop([] {
    if (!wyscigi) return;
    // The runners are copied first, so that an Update which changes listaUczestnikow cannot upset
    // the loop.
    const std::vector<std::shared_ptr<TKucyk>> runners(wyscigi->listaUczestnikow.begin(),
                                                       wyscigi->listaUczestnikow.end());
    for (const auto& k : runners) {
      if (!k) continue;
      k->Update("");
      if (zBuffer) zBuffer->addObject(2, k, k->screenx, k->screeny, 0);
    }
  });
  if (mouse) {
    mouse->Clear();
    // The polled mouse never read the closing press: drop it before reading afresh.
    plat::mouseHit(1);
    plat::mouseHit(2);
    mouse->update();
  }
  return 0;
}

int TWyscigiTutorial::draw() {
  if (wyscigi) wyscigi->draw();
  applyAlpha();
  if (panelix) panelix->draw();
  drawRules(RulesLayout{}, contestText("Teksty::Konkursy::wyscigi", "tytulTutoriala"),
            contestText("Teksty::Konkursy::wyscigi", "tutorial"),
            contestText("Teksty::konkursy::wyscigi", "tytul"));
  return 0;
}

// ---- the memory game ----

int TKartyTutorial::setup() {
  openWindow(280, 395);
  return 0;
}

int TKartyTutorial::start() {
  setup();
  runLoop();
  return 0;
}

int TKartyTutorial::draw() {
  if (memoryGame) memoryGame->draw();
  applyAlpha();
  if (panelix) panelix->draw();
  RulesLayout at;
  at.stripY = 143;
  at.headingY = 180;
  at.textY = 220;
  at.titleY = 133;
  drawRules(at, contestText("Teksty::Konkursy::pamiec", "tytulTutoriala"),
            contestText("Teksty::Konkursy::pamiec", "tutorial"),
            contestText("Teksty::konkursy::pamiec", "tytul"));
  return 0;
}

// ---- the throwing and dancing games ----

int TRzucanieTutorial::setup() {
  openWindow(240, 374);
  return 0;
}

int TRzucanieTutorial::przygotuj(int kind) {
  const char* game = kind == 0 ? "rzucanie" : kind == 1 ? "taniec" : nullptr;
  if (game) {
    const std::string group = std::string("Teksty::noweKonkursy::") + game;
    tytulTutoriala = contestText(group, "tytulTutoriala");
    tekstTutoriala = contestText(group, "tutorial");
    tytul = contestText(std::string("Teksty::nowekonkursy::") + game, "tytul");
  }
  // The kind is stored even when it brings no texts. draw then shows the throwing game for any
  // kind but 1, and only kind 0 gets the fade.
  mmm = kind;
  return 0;
}

int TRzucanieTutorial::start(int kind) {
  setup();
  przygotuj(kind);
  runLoop();
  return 0;
}

int TRzucanieTutorial::update() {
  fadeStep();
  // Only the throwing game fades in behind its panel; the dancing game keeps its own fade.
  if (mmm == 0 && rzucanie) rzucanie->fadeUpdate();
  return 0;
}

int TRzucanieTutorial::draw() {
  if (mmm == 1) {
    if (dancing) dancing->draw();
  } else if (rzucanie) {
    rzucanie->draw();
  }
  applyAlpha();
  if (panelix) panelix->draw();
  drawRules(RulesLayout{}, tytulTutoriala, tekstTutoriala, tytul);
  // The fade goes last so that it also covers the panel and its texts. Alpha and scale are set to
  // 1 first, since the drawing above may have left other values.
  if (mmm == 0 && rzucanie) {
    plat::setAlpha(1);
    plat::setScale(1, 1);
    rzucanie->fadeDraw();
  }
  return 0;
}
