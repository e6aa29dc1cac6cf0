/*
 * Shows the current month as a grid of days beside a panel describing the selected day, and loops
 * until OK is pressed. setup() loads the pictures and the button and has to run before start(),
 * whose loop has no exit other than button 1. The grid handles input while it is being drawn: the
 * tint helper notices the pointer and stores a clicked day in aktWybranyDzien. The panel is drawn
 * before the grid, so a click shows there one frame later.
 */
#include "world/kalendarz.h"

#include "economy/budowanie.h"
#include "foundation/gfx/dim.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/panel/panel.h"
#include "foundation/places/places.h"
#include "foundation/sound/music.h"
#include "foundation/text/fonts.h"
#include "foundation/text/teksty.h"
#include "foundation/text/text_draw.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "ponies/kucyk.h"
#include "world/world_time.h"

std::shared_ptr<TKalendarz> kalendarz;

namespace {

// Grid step when the field image is missing: the starter field's size.
constexpr int kFieldW = 74;
constexpr int kFieldH = 68;

struct Rgb {
  int r, g, b;
};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kEvent{255, 0, 255};
constexpr Rgb kHover{200, 200, 200};
constexpr Rgb kToday{100, 100, 255};
constexpr Rgb kPink{255, 200, 200};

void colour(Rgb c) { plat::setColor(c.r, c.g, c.b); }

std::string kalendarzText(const std::string& group, const std::string& key) {
  return GetTSCStringKey(Teksty, group, key, 0);
}

void kalendarzCentred(const std::string& s, int x, int y) {
  plat::drawText(s, static_cast<float>(x - plat::textWidth(s) / 2), static_cast<float>(y));
}

// The scene behind the window, from the place registry: the scene alone, as it stands (the
// park without its top bar). A place nobody registered shows and queues nothing.
constexpr places::Window kScene = places::Window::Notice;

// The field's tint: the hover tint under the pointer, where a click selects its day, and
// today's blue over either.
Rgb tintOf(TKalendarz& k, int x, int y, int i, Rgb normal) {
  Rgb tint = normal;
  // Both edges are excluded, so a pointer exactly on the border between two fields picks neither.
  if (mouse && mouse->x > x && mouse->x < x + k.fieldWidth() && mouse->y > y &&
      mouse->y < y + k.fieldHeight()) {
    tint = kHover;
    // Selecting is a side effect of tinting, so a field should be tinted just once per frame.
    if (mouse->leftPressed) {
      k.aktWybranyDzien = i;
      modal::clickSound();
    }
  }
  // Comes last, so today stays blue under the pointer, though a click on it has already counted.
  if (WorldTime && i == WorldTime->day - 1) tint = kToday;
  return tint;
}

void drawField(const TKalendarz& k, int x, int y) {
  if (k.pole[0]) plat::drawImage(k.pole[0], static_cast<float>(x), static_cast<float>(y));
}

// A day with an event: the tinted field, then the event's icon in white at its centre.
void drawEventField(TKalendarz& k, int x, int y, int i) {
  colour(tintOf(k, x, y, i, kEvent));
  drawField(k, x, y);
  colour(kWhite);
  // Relies on the caller having checked WorldTime and dzien[i]. A kind above 4 gets the tinted
  // field without an icon.
  const int kind = WorldTime->dzien[i]->rodzajKonkursu;
  if (kind >= 1 && kind <= 4 && k.ikonka[kind - 1])
    plat::drawImage(k.ikonka[kind - 1], static_cast<float>(x + k.fieldWidth() / 2),
                    static_cast<float>(y + k.fieldHeight() / 2));
}

// Indexed by kind minus 1. The third entry is the wedding, whose title is read with the key slub
// instead of tytul.
const char* const kTitleGroup[4] = {"Teksty::Konkursy::Pieknosci", "Teksty::Konkursy::wyscigi",
                                    "Teksty", "Teksty::Konkursy::pamiec"};

}  // namespace

int TKalendarz::fieldWidth() const { return pole[0] ? pole[0]->width() : kFieldW; }

int TKalendarz::fieldHeight() const { return pole[0] ? pole[0]->height() : kFieldH; }

int TKalendarz::setup() {
  panelix = stworzPanel(0, 66, 760, 500, 1, 0, 1, 1);
  listwa = plat::loadImage("gfx/gui/panel01.png");
  ramka = plat::loadImage("gfx/gui/ramka-pan.png");
  // With the handle in the middle, drawing at x = 400 centres the bar on the screen.
  if (listwa) listwa->midHandle();
  butt = std::make_shared<TMenu>();
  butt->AddItem(CreateAnimButton(1, "gfx/budowanie/but-ok-s.png", std::vector<int>{0, 1},
                                 CreateDim(724, 510, 0, 0, 0, 1, 1, 0), 1));
  // Borrowed from budowanie, which must therefore exist by now; without the image no field is
  // drawn and the grid uses the 74 by 68 step.
  pole[0] = pole[1] = budowanie ? budowanie->pole[1] : nullptr;
  const char* icons[4] = {"gfx/kalendarz/kon-piek.png", "gfx/kalendarz/plotek-caly2.png",
                          "gfx/kalendarz/slub-kal.png", "gfx/kalendarz/kon-pam.png"};
  for (int i = 0; i < 4; ++i) ikonka[i] = plat::loadImage(icons[i]);
  for (auto& icon : ikonka)
    if (icon) icon->midHandle();
  return 0;
}

int TKalendarz::start(const std::string& place) {
  if (!WorldTime || WorldTime->warunek == 4) return 0;
  miejsce = place;
  // The selection counts from 0, the clock's day from 1.
  aktWybranyDzien = WorldTime->day - 1;
  modal::dropEarlierInput();
  for (bool open = true; open;) {
    modal::frameStart();
    plat::cls();
    places::queue(miejsce, kScene);
    const int id = butt ? butt->State() : 0;
    if (mouse) mouse->fetchState();
    draw();
    if (butt) butt->Draw(1.0f);
    if (mouse) mouse->Draw();
    plat::flip(-1);
    globalMusicUpdate();
    if (id == 1) {
      open = false;
      modal::clickSound();
    }
  }
  modal::releaseMouse();
  return 0;
}

int TKalendarz::draw() {
  places::draw(miejsce, kScene);
  Use2D();
  plat::setAlpha(1);
  if (panelix) panelix->draw();
  if (listwa) plat::drawImage(listwa, 400, 50);
  if (ramka) plat::drawImage(ramka, 580, 155);
  if (!WorldTime) return 0;
  TWorldTime& clock = *WorldTime;

  if (aktWybranyDzien > -1 && aktWybranyDzien < TWorldTime::kDays && clock.dzien[aktWybranyDzien]) {
    const TDzien& d = *clock.dzien[aktWybranyDzien];
    const int kind = d.rodzajKonkursu;
    colour(kWhite);
    plat::setImageFont(fontTytulDuzy);
    kalendarzCentred(kalendarzText("Teksty", "m" + std::to_string(clock.month)), 680, 120);
    plat::setImageFont(fontTytul);
    colour(kPink);
    const int dayOfMonth = aktWybranyDzien + 1;
    // For nrDnia 2 and index 6 this reads the key d3p and adds (07).
    kalendarzCentred(kalendarzText("Teksty", "d" + std::to_string(d.nrDnia + 1) + "p") + " (" +
                         (dayOfMonth < 10 ? "0" : "") + std::to_string(dayOfMonth) + ")",
                     680, 170);
    if (kind > 0) {
      colour(kWhite);
      wyswietlTekst(kalendarzText("Teksty::Konkursy", "wstep1"), 587, 196, 193, 1);
      kalendarzCentred(kalendarzText("Teksty::Konkursy", "godz"), 680, 330);
    }
    if (kind >= 1 && kind <= 4) {
      colour(kEvent);
      kalendarzCentred(kalendarzText(kTitleGroup[kind - 1], kind == 3 ? "slub" : "tytul"), 680,
                       260);
      if (kind == 3) {
        if (d.kuc1) kalendarzCentred(d.kuc1->imie, 680, 280);
        if (d.kuc2) kalendarzCentred(d.kuc2->imie, 680, 300);
      }
    }
    if (kind > 0) {
      colour(kPink);
      kalendarzCentred(std::to_string(d.godzinaK) + ":00", 680, 350);
    }
    colour(kWhite);
  }

  colour(kWhite);
  plat::setImageFont(fontTytulDuzy);
  kalendarzCentred(kalendarzText("Teksty", "Kalendarz"), 400, 35);
  const int w = fieldWidth();
  const int h = fieldHeight();
  plat::setImageFont(fontTytul);
  for (int k = 1; k <= 7; ++k) {
    const std::string head = kalendarzText("Teksty", "d" + std::to_string(k));
    // Right-aligned with the day numbers below: in the first column at w = 74 the text ends at 99,
    // 5 short of the field's edge at 104.
    plat::drawText(head, static_cast<float>(k * w + 25 - plat::textWidth(head)), 100);
  }

  // The number of empty cells before day 1. With first = 2 the month begins in cell n = 3, so c =
  // 3, r = 0 and i = 0, which at the fallback size puts the field at x = 178, y = 126.
  const int first = clock.startowyDzienMiesiaca;
  for (int r = 0; r <= 5; ++r) {
    for (int c = 1; c <= 7; ++c) {
      const int n = c + 7 * r;
      if (n <= first || n > first + TWorldTime::kDays) continue;
      const int x = (c - 1) * w + 30;
      const int y = r * h + 126;
      const int i = n - first - 1;
      if (!clock.dzien[i]) continue;
      // A wedding is tested first, whatever kind the day holds. jestSlub() takes the day counted
      // from 1, drawSlub() the cell number with the empty cells included.
      if (jestSlub(i + 1) == 1) {
        drawSlub(x, y, n);
      } else if (clock.dzien[i]->rodzajKonkursu > 0) {
        drawEventField(*this, x, y, i);
      } else {
        colour(tintOf(*this, x, y, i, kWhite));
        drawField(*this, x, y);
      }
      // The number takes the colour left behind: the field's tint on a plain day, white on an
      // event day. The seventh column overrides both with red, and the next field sets its own
      // tint again.
      if (c == 7) colour({255, 0, 0});
      const std::string number = std::to_string(i + 1);
      plat::drawText(number, static_cast<float>(x + w - plat::textWidth(number) - 5),
                     static_cast<float>(y + 5));
    }
  }
  colour(kWhite);
  return 0;
}

// Turns the cell back into a day index: cell 3 with 2 empty cells before the month gives 0. The
// icon comes from the day's rodzajKonkursu, as it does for a contest.
int TKalendarz::drawSlub(int x, int y, int cell) {
  if (!WorldTime) return 0;
  const int i = cell - WorldTime->startowyDzienMiesiaca - 1;
  if (i < 0 || i >= TWorldTime::kDays || !WorldTime->dzien[i]) return 0;
  drawEventField(*this, x, y, i);
  colour(kWhite);
  return 0;
}

int TKalendarz::jestSlub(int day) { return WorldTime && WorldTime->getSlubByDay(day) ? 1 : 0; }
