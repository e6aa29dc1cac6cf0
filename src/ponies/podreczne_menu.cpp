/*
 * Runs a two-entry menu inside its own frame loop. On each pass start calls update, which moves
 * fade toward dFade, and then draw, which paints the scene and goes on to rysujKucyk or rysujLeze.
 * Both end in layout, which places the icons and sets wskaznik from the mouse, so start may read
 * wskaznik only after draw. A choice or a cancel just turns dFade to 0, and the loop ends once
 * fade has run down.
 */
#include "ponies/podreczne_menu.h"

#include <algorithm>

#include "economy/katalog.h"
#include "economy/obiekt.h"
#include "economy/zakupy.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/sound/music.h"
#include "foundation/text/fonts.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/windows/modal_loop.h"
#include "park/park.h"
#include "park/wesele.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/mathdeg.h"
#include "ponies/pony_places.h"
#include "world/world_time.h"

std::shared_ptr<TPodreczneMenu> podreczneMenu;

MenuPoint menuIconAt(float cx, float cy, int radius, float angle) {
  return {cx + float(radius * plat::cosDeg(angle)), cy + float(radius * plat::sinDeg(angle))};
}

// Because the radius grows with fade, the icons travel outward as the menu opens: at fade 0.5 they
// stand 25 from a pony and 15 from a bed.
int menuRadius(bool bed, float fade) { return int((bed ? 30.0f : 50.0f) * fade); }

// A 33 wide icon at x 100 has a half of 16, so mx 85 to 115 hits while 84 and 116 miss.
bool menuIconHit(MenuPoint p, int w, int h, int mx, int my) {
  const int hw = w / 2, hh = h / 2;
  return float(mx) > p.x - float(hw) && float(mx) < p.x + float(hw) &&
         float(my) > p.y - float(hh) && float(my) < p.y + float(hh);
}

bool menuTalkShown(const TKucyk& clicked) {
  if (!WorldTime || WorldTime->licznikCzasu == 0) return false;
  if (clicked.akcja2 == "wpieprza" || clicked.akcja2 == "kladzieSie" || clicked.akcja2 == "spi")
    return false;
  return clicked.akcja != "wstan";
}

int TPodreczneMenu::setup() {
  for (int n = 1; n <= 7; ++n) {
    const std::string num = std::to_string(n);
    tekst[std::size_t(n - 1)] = GetTSCStringKey(Teksty, "teksty::podreczneMenu", "tekst" + num, 0);
    img[std::size_t(n - 1)] =
        plat::loadImage(GetTSCStringKey(Teksty, "teksty::podreczneMenu", "img" + num, 0));
    // layout and menuIconHit treat the drawing point as the icon's middle, so the handle has to be
    // centred here.
    if (img[std::size_t(n - 1)]) img[std::size_t(n - 1)]->midHandle();
  }
  return 0;
}

int TPodreczneMenu::start(const ObjRef& clicked, const std::shared_ptr<TKucyk>& pony) {
  dFade = 1;
  if (!pony) {
    dFade = 0;
    return -1;
  }
  kucyk = pony;
  obiekt = clicked;
  // The view is centred before the first draw, since rysujKucyk places the icons from the pony's
  // screen position. A clicked bed leaves the view as it is.
  if (auto k = clicked.as<TKucyk>()) {
    if (k->lokalizacja == "FARMA")
      centrujNaKucyka(k);
    else if (k->lokalizacja == "WESELE")
      weseleCentrujNaKucyka(k);
    else if (k->lokalizacja == "PARK")
      parkCentrujNaKucyka(k);
  }
  if (mouse) mouse->normalMouse();
  int result = -1;
  modal::dropEarlierInput();
  for (;;) {
    modal::beginFrame();
    if (mouse) mouse->fetchState();
    update();
    draw();
    if (mouse) mouse->Draw();
    modal::endFrame();
    if (mouse && mouse->rightPressed) {
      dFade = 0;
      result = -1;
    }
    // Tested after the right button, so a left press on an entry wins when both come in one frame.
    // Once fade has dropped below 1, layout reports no hover, so a further left press cannot
    // change the result.
    if (mouse && mouse->leftPressed && wskaznik != -1) {
      dFade = 0;
      result = wskaznik;
    }
    // Both values are needed: on opening fade starts at 0 while dFade is already 1. The exact
    // comparison relies on moveToward landing on its target.
    if (fade == 0 && dFade == 0) break;
  }
  plat::flushMouse();
  // Clears the closing click so that the caller does not take it for a new one.
  if (mouse) {
    mouse->leftPressed = 0;
    mouse->leftHolded = 0;
  }
  return result;
}

int TPodreczneMenu::update() {
  moveToward(fade, dFade, 0.05f * delta);
  return 0;
}

int TPodreczneMenu::draw() {
  if (!kucyk) return 0;
  const std::string& place = kucyk->lokalizacja;
  queuePoniesAt(place);
  if (place == "PARK") {
    if (park) park->rysuj(0);
  } else if (place == "WESELE") {
    if (wesele) wesele->rysuj(1);
  } else if (place == "FARMA") {
    if (farma) farma->rysuj(0);
  }
  Use2D();
  plat::setBlend(plat::kBlendAlpha);
  // Set after the scene is drawn, so that the fade applies to the menu alone.
  plat::setAlpha(fade);
  plat::setColor(255, 255, 255);
  if (obiekt.as<TKucyk>())
    rysujKucyk();
  else if (obiekt.as<TObiekt>())
    rysujLeze();
  return 0;
}

// Entries a and b choose the text and picture, but alpha and wskaznik go by position: entries 6
// and 7 of the bed menu still answer 0 and 1.
void TPodreczneMenu::layout(float cx, float cy, int radius, int a, float angleA, int b,
                            float angleB, bool showB) {
  const MenuPoint pa = menuIconAt(cx, cy, radius, angleA);
  const MenuPoint pb = menuIconAt(cx, cy, radius, angleB);
  auto& ia = img[std::size_t(a - 1)];
  auto& ib = img[std::size_t(b - 1)];
  plat::drawImage(ia, pa.x, pa.y);
  if (showB) plat::drawImage(ib, pb.x, pb.y);
  const int mx = mouse ? mouse->x : -1, my = mouse ? mouse->y : -1;
  // The hit test uses the unscaled picture size, which matches what is drawn only when fade is 1.
  const auto hover = [&](const std::shared_ptr<plat::Image>& im, MenuPoint p, bool shown) {
    return shown && fade == 1 && im && menuIconHit(p, im->width(), im->height(), mx, my);
  };
  const float step = 0.05f * delta;
  const bool onA = hover(ia, pa, true), onB = hover(ib, pb, showB);
  if (onA) {
    alpha[0] = std::min(alpha[0] + step, 1.0f);
    wskaznik = 0;
  } else {
    alpha[0] = std::max(alpha[0] - step, 0.0f);
  }
  if (onB) {
    alpha[1] = std::min(alpha[1] + step, 1.0f);
    wskaznik = 1;
  } else {
    alpha[1] = std::max(alpha[1] - step, 0.0f);
  }
  plat::setScale(1, 1);
  plat::setImageFont(font);
  // Right-aligns the text 5 pixels short of the icon: with a 40 wide icon at x 300, a 60 wide text
  // starts at 215 and ends at 275.
  const auto caption = [&](const std::string& text, const std::shared_ptr<plat::Image>& im,
                           MenuPoint p, float a) {
    const int hw = im ? im->width() / 2 : 0, hh = im ? im->height() / 2 : 0;
    plat::setAlpha(a);
    plat::drawText(text, p.x - float(plat::textWidth(text)) - float(hw) - 5, p.y - float(hh) + 5);
  };
  caption(tekst[std::size_t(a - 1)], ia, pa, alpha[0]);
  if (showB) caption(tekst[std::size_t(b - 1)], ib, pb, alpha[1]);
}

int TPodreczneMenu::rysujKucyk() {
  auto k = obiekt.as<TKucyk>();
  if (!k) return 0;
  plat::setScale(fade, fade);
  // layout writes wskaznik only on a hover, so last frame's value must be cleared first.
  wskaznik = -1;
  layout(float(k->screenx), float(k->screeny), menuRadius(false, fade), 1, 150, 2, 205,
         menuTalkShown(*k));
  return 0;
}

int TPodreczneMenu::rysujLeze() {
  auto bed = obiekt.as<TObiekt>();
  if (!bed || !kucyk) return 0;
  int ox = 0, oy = 0, osx = 0, osy = 0;
  // The view offset is ox steps of 128 pixels plus osx: with ox 2 and osx 30, a bed at map x 500
  // stands at screen x 214 before rcx is added. In other places the offsets stay 0.
  if (kucyk->lokalizacja == "FARMA" && farma) {
    ox = farma->ox, oy = farma->oy, osx = farma->osx, osy = farma->osy;
  } else if (kucyk->lokalizacja == "PARK" && park && kucyk->numerMiejsca >= 0 &&
             std::size_t(kucyk->numerMiejsca) < park->mapa.size() &&
             park->mapa[std::size_t(kucyk->numerMiejsca)]) {
    const auto& m = *park->mapa[std::size_t(kucyk->numerMiejsca)];
    ox = m.ox, oy = m.oy, osx = m.osx, osy = m.osy;
  }
  auto rec = TObrazek::getObiektByID(listaPodlog, bed->id);
  const int rcx = rec ? rec->cx : 0, rcy = rec ? rec->cy : 0;
  plat::setScale(fade, fade);
  wskaznik = -1;
  layout(float(bed->x - (ox * 128 + osx) + rcx), float(bed->y - (oy * 128 + osy) + rcy),
         menuRadius(true, fade), 6, 150, 7, 255, true);
  return 0;
}
