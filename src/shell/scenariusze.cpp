/*
 * Runs the window in which a new game's scenario is picked. setup() builds the two buttons and
 * fills listaScenariuszy from the language's list file; start() then repeats update, button check
 * and draw until the window has faded out or Escape is hit, and returns a file name. The selection
 * lives in wybrany: drawing the list can change it, the text on the right shows it and OK reads
 * it. setup() has to come before start(), because without it there are no buttons and no selection
 * to return.
 */
#include "shell/scenariusze.h"

#include <algorithm>

#include "economy/budowanie.h"
#include "economy/list_length.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/dim.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/panel/panel.h"
#include "foundation/slider/suwak.h"
#include "foundation/sound/music.h"
#include "foundation/text/text_draw.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/tsc/tsc_missing.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "platform/app.h"
#include "platform/convert.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "ponies/kucyk.h"
#include "shell/fonts.h"
#include "shell/main_menu.h"
#include "shell/save_question.h"
#include "shell/user_folders.h"

std::list<std::shared_ptr<TScenario>> listaScenariuszy;
std::shared_ptr<TScenariusze> scenariusze;

namespace {

using plat::keys::kEscape;

std::shared_ptr<TButton> scenariuszeTwoFrameButton(int id, const char* image, int x, int y) {
  return CreateAnimButton(id, image, {0, 1},
                          CreateDim(static_cast<float>(x), static_cast<float>(y), 0, 0, 0, 1, 1, 0),
                          1);
}

}  // namespace

// Rows start at x 155, so 240 pixels of text end at 395, just inside the list's right border at
// 400. A title of exactly 240 stays whole. The width comes from the caller's measure, which has to
// use the font the row is drawn in.
std::string scenarioRowTitle(const std::string& title, const TextMeasure& measure) {
  return measure(title) > 240 ? skrocTekst(title, 240, measure) : title;
}

int TScenariusze::setup() {
  // The strip is borrowed from the building window, so that window's set-up has to run earlier;
  // without it draw() leaves the strip out.
  if (budowanie) listwa = budowanie->listwa;
  panelix = stworzPanel(100, 100, 600, 400, 0, 0, 1, 0);
  butt = std::make_shared<TMenu>();
  // start() tells the buttons apart by these ids, 1 for OK and 2 for Cancel.
  butt->AddItem(scenariuszeTwoFrameButton(1, "gfx/budowanie/but-ok-s.png", 660, 455));
  butt->AddItem(scenariuszeTwoFrameButton(2, "gfx/budowanie/cancel-s.png", 90, 455));
  wczytajScenariusze();
  return 0;
}

int TScenariusze::wczytajScenariusze() {
  auto file = CreateTSCFile();
  LoadTSCFile(file, "dane/scenario/lang/" + lang + "/scenariusze.tsc");
  tytul = GetTSCStringKey(file, "scenariusze", "tytul", 0);
  const std::string path = "dane/scenario/lang/" + lang + "/scenariusze.tsc";
  const MissingKeyLines capped(file, path);
  // A scenario missing from the file still takes its row, with empty texts.
  const int n = listCount(file, path, "scenariusze", "ilosc");
  for (int i = 1; i <= n; ++i) {
    const std::string group = "scenariusze::scenario" + std::to_string(i);
    auto s = std::make_shared<TScenario>();
    s->fileName = GetTSCStringKey(file, group, "file", 0);
    s->tytul = GetTSCStringKey(file, group, "tytul", 0);
    s->opis = GetTSCStringKey(file, group, "opis", 0);
    listaScenariuszy.push_back(s);
  }
  if (!listaScenariuszy.empty()) {
    wybrany = listaScenariuszy.front();
    nr = 1;
  } else {
    wybrany.reset();
  }
  const int size = static_cast<int>(listaScenariuszy.size());
  // Up to 13 scenarios need no slider and update() then keeps row 1 on top. With 15 the last
  // argument is 2, the number of rows beyond kRows.
  if (size > kRows) suwak = stworzSuwak(113, 145, 265, size - kRows);
  return 0;
}

// Moves fade towards dFade by 0.05 per unit of delta, so a full fade takes about 20 frames at
// delta 1. The clamps make fade land exactly on its target, which the test for fade == 0 in
// start() relies on.
int TScenariusze::update() {
  const float step = 0.05f * delta;
  if (fade < dFade) fade = std::min(fade + step, dFade);
  if (fade > dFade) fade = std::max(fade - step, dFade);
  if (mouse) mouse->update();
  if (suwak) {
    suwak->update();
    nr = static_cast<int>(suwak->wybor);
  } else {
    nr = 1;
  }
  return 0;
}

int TScenariusze::draw() {
  plat::setBlend(plat::kBlendAlpha);
  plat::setAlpha(1);
  plat::setColor(255, 255, 255);
  if (mainMenu) {
    mainMenu->fade = 0;
    mainMenu->draw();
    if (mainMenu->butt) mainMenu->butt->State();
  }
  plat::setAlpha(fade);
  if (panelix) panelix->draw();
  if (listwa) plat::drawImage(listwa, 400, 82);
  plat::setImageFont(fontTytulDuzy);
  plat::drawText(tytul, static_cast<float>(400 - plat::textWidth(tytul) / 2), 66);
  if (butt) {
    for (const auto& b : butt->items) b->alpha = fade;
    butt->Draw(1);
  }
  plat::setAlpha(fade);
  rysujPanel(118, 150, 278, 280, 0, 0, 0);
  // The list comes before the description because a click handled inside it changes wybrany, and
  // the text on the right then follows in the same frame.
  rysujScenariusze();
  if (suwak) suwak->draw();
  plat::setColor(255, 255, 255);
  rysujPanel(440, 150, 250, 280, 0, 0, 0);
  if (wybrany) wyswietl();
  plat::setAlpha(1);
  return 0;
}

int TScenariusze::rysujScenariusze() {
  plat::setColor(255, 255, 255);
  plat::setAlpha(0.1f * fade);
  plat::drawRect(150, 140, 250, 294);
  plat::setAlpha(fade);
  plat::setColor(0, 0, 0);
  plat::drawLine(150, 140, 150, 435);
  plat::drawLine(150, 435, 400, 435);
  plat::drawLine(400, 435, 400, 140);
  plat::drawLine(150, 140, 400, 140);
  plat::setImageFont(fontTytul);
  plat::setColor(255, 255, 255);
  const int h = plat::textHeight();
  int i = 0;
  for (const auto& s : listaScenariuszy) {
    ++i;
    if (i < nr || i > nr + kRows) continue;
    // The top row nr sits at 141. With nr 3 and a text height of 20, scenario 5 is drawn at 141 +
    // 2 * 20 = 181.
    const int y = 141 + (i - nr) * h;
    if (s == wybrany) {
      plat::setAlpha(0.3f * fade);
      plat::drawRect(151, static_cast<float>(y), 249, static_cast<float>(h));
      plat::setAlpha(fade);
    }
    // Rows react only while the window is open or opening. Once dFade is 0 a click can no longer
    // change the selection under an answer already given.
    if (dFade == 1 && mouse && mouse->x > 150 && mouse->x < 400 && mouse->y > y &&
        mouse->y < y + h) {
      if (mouse->leftPressed) wybrany = s;
      plat::setColor(0, 0, 0);
      plat::setAlpha(0.1f * fade);
      plat::drawRect(151, static_cast<float>(y), 249, static_cast<float>(h));
      plat::setColor(255, 255, 255);
      plat::setAlpha(fade);
    }
    plat::drawText(scenarioRowTitle(s->tytul, [](const std::string& t) { return plat::textWidth(t); }),
                   155, static_cast<float>(y));
  }
  return 0;
}

// Reads wybrany without a check; draw() calls it only when something is selected.
int TScenariusze::wyswietl() {
  plat::setColor(255, 255, 255);
  plat::setImageFont(fontTytulSredni);
  wyswietlTekst(wybrany->tytul, 430, 140, 270, 1);
  plat::setImageFont(font);
  wyswietlTekst(wybrany->opis, 435, 200, 260, 0);
  return 0;
}

// With no ponies in memory there is no game to lose, so the answer is yes without a question.
int TScenariusze::potwierdz() {
  if (listaKucykow.empty()) return 1;
  auto question = std::make_shared<TPotwierdzenie>();
  return question->start();
}

std::string TScenariusze::start() {
  std::string result;
  dFade = 1;
  modal::dropEarlierInput();
  for (;;) {
    modal::frameStart();
    plat::cls();
    if (deltatime) {
      deltatime->Update();
      delta = deltatime->CurrDelta();
    }
    update();
    const int id = butt ? butt->State() : 0;
    draw();
    if (mouse) mouse->Draw();
    plat::flip(-1);
    globalMusicUpdate();
    if (id == 1) {
      modal::clickSound();
      // With nothing to choose OK does nothing.
      if (wybrany && potwierdz() == 1) {
        result = wybrany->fileName;
        // The file name is stored now, but the loop goes on drawing until the fade-out ends.
        // Escape below leaves at once, without that fade.
        dFade = 0;
      }
    }
    if (id == 2) {
      result.clear();
      modal::clickSound();
      dFade = 0;
    }
    if (plat::keyHit(kEscape) > 0) break;
    if (dFade == 0 && fade == 0) break;
  }
  return result;
}
