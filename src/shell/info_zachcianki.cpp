/*
 * Runs a modal window about one wish. start fills the texts through przygotuj, then loops over
 * input, fade step and drawing until OK has been clicked and the window has faded out. fade is the
 * current opacity and dFade its target; update moves the one toward the other.
 */
#include "shell/info_zachcianki.h"

#include "economy/budowanie.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/dim.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/panel/panel.h"
#include "foundation/places/places.h"
#include "foundation/sound/music.h"
#include "foundation/text/fonts.h"
#include "foundation/text/teksty.h"
#include "foundation/text/text_draw.h"
#include "foundation/tsc/tsc_file.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "shell/zachcianka.h"

namespace {

std::string wishText(const std::string& key) {
  return Teksty ? Teksty->GetStringKey("teksty::zachcianki", key, 0) : "";
}

void centredText(const std::string& t, int y) {
  plat::drawText(t, static_cast<float>(400 - plat::textWidth(t) / 2), static_cast<float>(y));
}

}  // namespace

TInfoZachcianki::TInfoZachcianki()
    : butt(std::make_shared<TMenu>()),
      listwa(budowanie ? budowanie->listwa : nullptr),
      panelix(stworzPanel(0, 189, 350, 240, 1, 0, 1, 0)) {
  butt->AddItem(CreateAnimButton(1, "gfx/budowanie/but-ok-s.png", {0, 1},
                                 CreateDim(220, 382, 0, 0, 0, 1, 1, 0), 1));
}

int TInfoZachcianki::przygotuj(const TZachcianka& wish) {
  const int k = wish.typ;
  // A kind outside the picture table gets no picture and an empty wish text instead of a read past
  // the end. The same index serves trescZachcianki, which therefore needs an entry for each
  // picture.
  const bool known = k >= 0 && k < static_cast<int>(TZachcianka::images.size());
  img = known ? TZachcianka::images[k] : nullptr;
  tekst[0] = known ? TZachcianka::trescZachcianki[k] : "";
  tekst[1] = wishText("pojawiaSie");
  tekst[3] = wishText("znika");
  // The kind is part of the text key: kind 3 reads "po3" for the coming and "zn3" for the going.
  tekst[2] = wishText("po" + std::to_string(k));
  tekst[4] = wishText("zn" + std::to_string(k));
  tytul = wishText("tytul");
  return 0;
}

int TInfoZachcianki::start(const std::string& place, TZachcianka& wish) {
  m = place;
  przygotuj(wish);
  wish.onOver = 0;
  dFade = 1;
  modal::dropEarlierInput();
  for (;;) {
    modal::frameStart();
    plat::cls();
    places::queue(m, places::Window::Tip);
    if (deltatime) {
      deltatime->Update();
      delta = deltatime->CurrDelta();
    }
    if (mouse) mouse->fetchState();
    update();
    draw();
    if (mouse) mouse->Draw();
    // OK only sets the target to 0; the loop goes on drawing while the window fades.
    if (butt->State() == 1) {
      dFade = 0;
      modal::clickSound();
    }
    plat::flip(-1);
    globalMusicUpdate();
    // dFade is 1 at first, so the opening frame with fade 0 does not end the loop. The test needs
    // fade to reach exactly 0, and it leaves both values ready for another start.
    if (fade == 0 && dFade == 0) break;
  }
  return 0;
}

int TInfoZachcianki::update() {
  // With delta at 1 a full fade takes about 20 frames.
  moveToward(fade, dFade, 0.05f * delta);
  return 0;
}

int TInfoZachcianki::draw() {
  // For another place no scene is drawn, and the window stands on the cleared screen.
  if (m == "FARMA" || m == "PARK" || m == "WESELE") {
    places::draw(m, places::Window::Tip);
    Use2D();
  }
  plat::setBlend(plat::kBlendAlpha);
  plat::setAlpha(fade);
  if (panelix) panelix->draw();
  if (listwa) plat::drawImage(listwa, 400, 171);
  plat::setImageFont(fontTytulSredni);
  plat::setColor(255, 255, 255);
  plat::drawText(tytul, static_cast<float>(400 - plat::textWidth(tytul) / 2),
                 static_cast<float>(171 - plat::textHeight(tytul) / 2));
  if (img) plat::drawImage(img, 400, 228);
  plat::setImageFont(smallFont);
  centredText(tekst[0], 246);
  plat::setImageFont(font);
  plat::setColor(255, 255, 0);
  centredText(tekst[1], 270);
  centredText(tekst[3], 345);
  plat::setColor(255, 255, 255);
  wyswietlTekst(tekst[2], 220, 290, 360, 1);
  wyswietlTekst(tekst[4], 220, 365, 360, 1);
  // The button has its own alpha, so it must be given the fade to vanish with the panel.
  if (auto ok = butt->GetItem(1)) ok->alpha = fade;
  butt->Draw(1);
  return 0;
}

// Measuring changes the current font. If no font fits, font stays current although smallFont is
// returned, so the caller must set the result before drawing.
std::shared_ptr<plat::ImageFont> TInfoZachcianki::findFont(const std::string& text, int width) {
  for (const auto& f : {fontTytulDuzy, fontTytulSredni, fontTytul, font}) {
    plat::setImageFont(f);
    if (plat::textWidth(text) <= width) return f;
  }
  return smallFont;
}
