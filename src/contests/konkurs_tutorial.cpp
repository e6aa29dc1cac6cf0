/*
 * Lays the beauty contest's rules over its screen: opening prepares the window, the loop runs it,
 * and a frame paints the contest and its elements before the fading panel and text, so the contest
 * stays visible around them.
 */
#include "contests/konkurs_tutorial.h"

#include "contests/beauty_contest.h"
#include "contests/contest_window.h"
#include "foundation/panel/panel.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"

int TKonkursTutorial::setup() {
  openWindow(240, 374);
  return 0;
}

int TKonkursTutorial::start() {
  setup();
  runLoop();
  return 0;
}

int TKonkursTutorial::draw() {
  if (konkursPieknosci) {
    konkursPieknosci->draw();
    konkursPieknosci->_drawElements();
  }
  applyAlpha();
  if (panelix) panelix->draw();
  drawRules(RulesLayout{}, contestText("Teksty::Konkursy::Pieknosci", "tytulTutoriala"),
            contestText("Teksty::Konkursy::Pieknosci", "tutorial"),
            contestText("Teksty::konkursy::pieknosci", "tytul"));
  return 0;
}
