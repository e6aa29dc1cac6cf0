#include "profiles/nazwa_profilu.h"

#include "economy/budowanie.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/dim.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/panel/panel.h"
#include "foundation/sound/music.h"
#include "foundation/text/fonts.h"
#include "foundation/text/teksty.h"
#include "foundation/text/text_draw.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "foundation/windows/text_entry.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "platform/text.h"
#include "profiles/profile_manager.h"

namespace {

using plat::keys::kEscape;

std::string nazwaProfiluText(const char* key) {
  return Teksty ? GetTSCStringKey(Teksty, "teksty::profileManager", key, 0) : std::string();
}

// The typed text starts at x 260; with the cursor (5 after it, 10 wide) it ends by x 540,
// as far right of the window's centre as it starts left of it.
constexpr int kNameFieldRoom = 540 - 260 - 5 - 10;

// The typed text as the field shows it: a name too long for the field (a hand-edited
// index can hold hundreds of characters) loses its middle, so its end, where the cursor
// stands and typing happens, stays in sight.
std::string nameFieldText(const std::string& typed) {
  const auto measure = [](const std::string& s) { return plat::textWidth(s); };
  return cutMiddle(typed, kNameFieldRoom, measure);
}

}  // namespace

TNazwaProfilu* TNazwaProfilu::otwarte = nullptr;

TNazwaProfilu::TNazwaProfilu() {
  if (budowanie) listwa = budowanie->listwa;
  panelix = stworzPanel(0, 0, 350, 150, 1, 1, 1, 0);
  butt = std::make_shared<TMenu>();
  butt->AddItem(CreateAnimButton(1, "gfx/budowanie/but-ok-s.png", {0, 1},
                                 CreateDim(503, 324, 0, 0, 0, 1, 1, 0), 1));
  butt->AddItem(CreateAnimButton(2, "gfx/budowanie/cancel-s.png", {0, 1},
                                 CreateDim(233, 324, 0, 0, 0, 1, 1, 0), 1));
}

std::string TNazwaProfilu::start(const std::string& current, int mustEnter) {
  if (!current.empty()) {
    tekst = nazwaProfiluText("zmianaNazwy");
    tytul = nazwaProfiluText("tytulZmiana");
  } else {
    tekst = nazwaProfiluText("nowaNazwa");
    tytul = nazwaProfiluText("tytulNowy");
  }
  if (auto cancel = butt->GetItem(2)) cancel->SetState(mustEnter ? 0 : 1, mustEnter ? 0 : 1);
  wpis = current;
  alpha = 0;
  dAlpha = 1;
  struct Open {
    explicit Open(TNazwaProfilu* w) : previous(otwarte) { otwarte = w; }
    ~Open() { otwarte = previous; }
    TNazwaProfilu* previous;
  } open(this);
  modal::dropEarlierInput(modal::HeldKeys::kGoUp);
  for (;;) {
    modal::frameStart();
    plat::cls();
    // Answers the previous frame's snapshot.
    const int id = butt->State();
    if (deltatime) {
      deltatime->Update();
      delta = deltatime->CurrDelta();
    }
    if (mouse) mouse->fetchState();
    update();
    if (profileManager) profileManager->draw();
    draw();
    if (mouse) mouse->Draw();
    plat::flip(-1);
    globalMusicUpdate();
    // A name that shows nothing would give a row no one can see.
    if ((id == 1 || enterix != 0) && !blankName(wpis)) dAlpha = 0;
    if (mustEnter == 0 && (plat::keyHit(kEscape) > 0 || id == 2)) {
      wpis.clear();
      dAlpha = 0;
    }
    if (dAlpha == 0 && alpha == 0) break;
  }
  return wpis;
}

int TNazwaProfilu::update() {
  const float step = 0.05f * delta;
  if (alpha < dAlpha) {
    alpha += step;
    if (alpha > dAlpha) alpha = dAlpha;
  }
  if (alpha > dAlpha) {
    alpha -= step;
    if (alpha < dAlpha) alpha = dAlpha;
  }
  wprowadzanie();
  return 0;
}

int TNazwaProfilu::myGetChar() { return plat::getChar(); }

int TNazwaProfilu::wprowadzanie() {
  enterix = 0;
  mig += 0.05f * delta;
  if (mig >= 1) {
    kursorTak = kursorTak == 1 ? 0 : 1;
    mig = 0;
  }
  const int c = myGetChar();
  if (c == 0) return 0;
  if (c == 8) {
    const int n = plat::charCount(wpis);
    if (n > 0) wpis = plat::left(wpis, n - 1);
  } else if (c == 13) {
    enter();
  } else if (nameCharAllowed(c) && plat::charCount(wpis) < kMaxChars) {
    // Tab, Escape and other control codes never become part of a name.
    plat::utf8Append(wpis, static_cast<char32_t>(c));
  }
  return 0;
}

int TNazwaProfilu::enter() {
  enterix = 1;
  return 0;
}

int TNazwaProfilu::dodaj(const std::string& more) {
  if (plat::charCount(wpis) < kMaxChars) wpis += more;
  return 0;
}

int TNazwaProfilu::draw() {
  Use2D();
  plat::setAlpha(alpha);
  panelix->draw();
  if (listwa) plat::drawImage(listwa, 400, 207, 0);
  plat::setColor(255, 255, 255);
  plat::setImageFont(font);
  wyswietlTekst(tekst, 230, 240, 360, 0);
  plat::setImageFont(fontTytul);
  const std::string shown = nameFieldText(wpis);
  plat::drawText(shown, 260, 290);
  if (kursorTak == 1)
    plat::drawRect(static_cast<float>(265 + plat::textWidth(shown)), 290, 10,
                   static_cast<float>(plat::textHeight(shown)));
  plat::drawText(tytul, static_cast<float>(400 - plat::textWidth(tytul) / 2), 200);
  if (auto ok = butt->GetItem(1)) ok->alpha = alpha;
  if (auto cancel = butt->GetItem(2)) cancel->alpha = alpha;
  butt->Draw(1);
  return 0;
}
