/*
 * Runs a blocking loop that edits one name and returns once it is confirmed and the window has
 * faded out. Each frame of start polls the OK button, reads the mouse, lets update move the fade
 * and take a character, then draws the scene, the window and the pointer. The text being edited
 * lives in wpis, while alpha chases dAlpha: 1 opens the window and 0 closes it. The button and the
 * Enter key meet in one test in start, so both need a non-empty name.
 */
#include "foundation/windows/text_entry.h"

#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/dim.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/panel/panel.h"
#include "foundation/places/places.h"
#include "foundation/places/pony_access.h"
#include "foundation/sound/music.h"
#include "foundation/text/fonts.h"
#include "foundation/text/teksty.h"
#include "foundation/text/text_draw.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "platform/app.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/text.h"

std::shared_ptr<plat::Image> titleStrip;

namespace {

std::string textEntryText(const std::string& group, const std::string& key) {
  return Teksty ? GetTSCStringKey(Teksty, group, key, 0) : std::string();
}

// Only these places keep their music streaming under the window.
bool streamsUnderWindow(const std::string& place) {
  return place == "FARMA" || place == "PARK" || place == "WESELE";
}

}  // namespace

// Codes 32 to 126 and those from 160 up pass: 126 is accepted, 127 and 159 are refused, 160 is
// accepted again.
bool nameCharAllowed(int code) { return code >= 32 && !(code >= 127 && code < 160); }

TWprowadzanieTekstu::TWprowadzanieTekstu() {
  // The pointer is copied once, here, so a window built while titleStrip is still null keeps no
  // strip and draw leaves it out.
  listwa = titleStrip;
  panelix = stworzPanel(0, 0, 400, 200, 1, 1, 1, 0);
  butt = std::make_shared<TMenu>();
  butt->AddItem(CreateAnimButton(1, "gfx/budowanie/but-ok-s.png", std::vector<int>{0, 1},
                                 CreateDim(193, 354, 0, 0, 0, 1, 1, 0), 1));
}

std::string TWprowadzanieTekstu::start(const std::string& where,
                                       const std::shared_ptr<TKucyk>& pony,
                                       const std::string& name) {
  lok = where;
  kucyk = pony;
  imie = name;
  // Editing starts from the passed name, while imie keeps it unchanged for the prompt.
  wpis = name;
  alpha = 0;
  dAlpha = 1;
  bool done = false;
  modal::dropEarlierInput();
  while (!done) {
    modal::frameStart();
    plat::cls();
    // Polled before the new snapshot: it answers the previous frame's click.
    const int r = butt->State();
    if (deltatime) {
      deltatime->Update();
      delta = deltatime->CurrDelta();
    }
    if (mouse) mouse->fetchState();
    update();
    draw();
    if (mouse) mouse->Draw();
    globalMusicUpdate();
    // Confirming just turns the fade round; the loop goes on until alpha is down to 0. An empty
    // name leaves the window open.
    if ((r == 1 || enterix == 1) && !wpis.empty()) dAlpha = 0;
    if (dAlpha == 0 && alpha == 0) done = true;
    plat::flip(-1);
    plat::pumpEvents();
    if (lok != "TWORZENIE" && kucyk) {
      const std::string at = ponyPlace(*kucyk);
      if (streamsUnderWindow(at))
        if (auto stream = musicLocationStream(at)) stream->update();
    }
  }
  if (kucyk) {
    setPonyName(*kucyk, wpis);
    return std::string();
  }
  return wpis;
}

int TWprowadzanieTekstu::update() {
  const float step = 0.02f * delta;
  if (alpha < dAlpha) {
    alpha += step;
    // Clamping makes alpha land exactly on its target, which start relies on when it compares
    // alpha with 0. With delta 1 a full fade takes about 50 frames.
    if (alpha > dAlpha) alpha = dAlpha;
  }
  if (alpha > dAlpha) {
    alpha -= step;
    if (alpha < dAlpha) alpha = dAlpha;
  }
  wprowadzanie();
  return 0;
}

int TWprowadzanieTekstu::wprowadzanie() {
  // Cleared each frame, so Enter pressed on an empty name is not remembered once letters are
  // typed.
  enterix = 0;
  mig += 0.05f * delta;
  if (mig >= 1) {
    kursorTak = kursorTak ? 0 : 1;
    mig = 0;
  }
  const int c = plat::getChar();
  if (c == 0) return 0;
  // Backspace is 8 and Enter is 13; both lie below 32, where nameCharAllowed refuses them, so they
  // need branches of their own.
  if (c == 8) {
    const int n = plat::charCount(wpis);
    if (n > 0) wpis = plat::left(wpis, n - 1);
  } else if (c == 13) {
    enter();
  } else if (nameCharAllowed(c) && plat::charCount(wpis) < kMaxChars) {
    // Names go into the saved game: control characters (Tab, Escape, DEL) stay out.
    plat::utf8Append(wpis, static_cast<char32_t>(c));
  }
  return 0;
}

int TWprowadzanieTekstu::enter() {
  enterix = 1;
  return 0;
}

int TWprowadzanieTekstu::dodaj(const std::string& s) {
  if (plat::charCount(wpis) < kMaxChars) wpis += s;
  return 0;
}

int TWprowadzanieTekstu::draw() {
  places::draw(lok, places::Window::NameEntry);
  Use2D();
  plat::setAlpha(alpha);
  panelix->draw();
  if (listwa) plat::drawImage(listwa, 400, 183, 0);
  plat::setColor(255, 255, 255);
  plat::setImageFont(font);
  const std::string prompt =
      kucyk ? imie + textEntryText("teksty::Pomocnicze", "narodziny" + ponySex(*kucyk))
            : textEntryText("teksty::tworzenieKuca", "imie");
  wyswietlTekst(prompt, 230, 240, 360, 0);
  plat::setImageFont(fontTytul);
  plat::drawText(wpis, 260, 290);
  // The caret is measured in fontTytul, the font the name was just drawn in: a name 40 wide ends
  // at 300 and its caret stands at 305.
  if (kursorTak == 1)
    plat::drawRect(static_cast<float>(265 + plat::textWidth(wpis)), 290, 10,
                   static_cast<float>(plat::textHeight()));
  const std::string title = kucyk ? textEntryText("Teksty::pomocnicze", "tytul")
                                  : textEntryText("Teksty::tworzenieKuca", "zmiana");
  plat::drawText(title, static_cast<float>(400 - plat::textWidth(title) / 2), 174);
  if (auto ok = butt->GetItem(1)) ok->alpha = alpha;
  butt->Draw(1);
  return 0;
}
