/*
 * Runs a pair-finding card game against the clock. A game deals the cards, fades in from black,
 * shows the rules and then loops until the board is cleared or the player leaves. Cards advance
 * their own turning by status; the game decides which may be opened and, once two have been shown
 * long enough, whether they match. A cleared board turns the elapsed time into a place and a
 * prize, which the result window applies to the pony and the player's money. Cards look at the
 * global game for their neighbours, so it must be the one being played.
 */
#include "contests/memory_game.h"

#include <vector>

#include "contests/opusc_konkurs.h"
#include "contests/trofea.h"
#include "contests/tutoriale.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/dim.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/sparks.h"
#include "foundation/panel/panel.h"
#include "foundation/sound/global_snd.h"
#include "foundation/text/fonts.h"
#include "foundation/wallet/kasa.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "platform/clock.h"
#include "platform/convert.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "shell/pause.h"
#include "world/world_time.h"

std::array<std::shared_ptr<plat::Image>, 15> TKarta::img;
std::array<std::shared_ptr<plat::Image>, 2> TKarta::kartaGfx;
std::shared_ptr<plat::Image> TKarta::cien;

std::shared_ptr<TMemoryGame> memoryGame;

const std::array<const char*, 15>& TKarta::pictureFiles() {
  static const std::array<const char*, 15> files = {
      "gfx/sklep/upominki/mis.png",     "gfx/sklep/zywnosc/banan.png",
      "gfx/sklep/zywnosc/winogron.png", "gfx/sklep/zywnosc/poziomkaB.png",
      "gfx/konkurs/elementy/5.png",     "gfx/konkurs/elementy/3.png",
      "gfx/konkurs/elementy/11.png",    "gfx/konkurs/elementy/6.png",
      "gfx/konkurs/elementy/1.png",     "gfx/konkurs/elementy/7.png",
      "gfx/konkurs/elementy/2.png",     "gfx/konkurs/elementy/8.png",
      "gfx/konkurs/elementy/12.png",    "gfx/konkurs/elementy/9.png",
      "gfx/konkurs/elementy/10.png"};
  return files;
}

namespace {

std::shared_ptr<plat::Image> centred(const char* path) {
  auto img = plat::loadImage(path, plat::kDefaultFlags);
  if (img) img->midHandle();
  return img;
}

constexpr const char* kPamiec = "Teksty::Konkursy::pamiec";
constexpr const char* kPieknosci = "Teksty::Konkursy::pieknosci";

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

// ---- a card ----

std::shared_ptr<TKarta> stworzKarte(int id, int x, int y) {
  auto k = std::make_shared<TKarta>();
  k->id = id;
  k->x = static_cast<float>(x);
  k->y = static_cast<float>(y);
  return k;
}

int TKarta::setup() {
  for (int i = 0; i < 15; ++i) img[i] = centred(pictureFiles()[i]);
  kartaGfx[0] = centred("gfx/gui/karta.png");
  kartaGfx[1] = centred("gfx/gui/karta02.png");
  cien = centred("gfx/gui/cien-karty.png");
  return 0;
}

// Status 0 is face down, 1 and 2 turn the card up, 3 holds it, 7 waits for the comparison, 5 is a
// mismatch, 6 turns it back and 10 is matched. The width sx shrinks to 0 and grows again to give
// the look of turning.
int TKarta::update() {
  over = 0;
  if (mouse) {
    // The hit area narrows with the card: at x 150 it spans 110 to 190 at full width, edges
    // excluded, and nothing at width 0.
    const int x1 = static_cast<int>(x - 40 * sx), x2 = static_cast<int>(x + 40 * sx);
    const int y1 = static_cast<int>(y - 40 * sy), y2 = static_cast<int>(y + 40 * sy);
    if (mouse->x > x1 && mouse->x < x2 && mouse->y > y1 && mouse->y < y2) over = 1;
  }
  const float step = kFlipStep * delta;
  switch (status) {
    case 0:
      sy = 1;
      // Second half of turning back: status 6 ends with width 0, and the face-down card grows
      // again here.
      if (sx < 1) {
        sx += step;
        if (sx > 1) {
          sx = 1;
          nrGfx = 0;
        }
      }
      break;
    case 1:
      sx -= step;
      // The picture changes while the card has no width, which hides the swap.
      if (sx <= 0) {
        sx = 0;
        nrGfx = 1;
        status = 2;
      }
      break;
    case 2:
      sx += step;
      if (sx >= 1) {
        sx = 1;
        status = 3;
        czas = static_cast<float>(plat::millis() + kHoldMs);
      }
      break;
    case 3:
      if (static_cast<float>(plat::millis()) > czas) status = 7;
      break;
    // A mismatched card waits until no card is mid-turn. Moving to status 6 leaves sx at 1 until
    // the next update, so the first card of a pair doesn't hold up the second.
    case 5: {
      sx = 1;
      int turning = 0;
      if (memoryGame)
        for (const auto& k : memoryGame->karty)
          if (k && k->sx != 1) ++turning;
      if (turning == 0) status = 6;
      break;
    }
    case 6:
      if (sx > 0) {
        sx -= step;
        if (sx <= 0) {
          sx = 0;
          nrGfx = 0;
          status = 0;
        }
      }
      break;
    default:
      break;
  }
  return 0;
}

int TKarta::draw() {
  plat::setAlpha(1);
  if (over == 1 && status == 0)
    plat::setScale(1.05f, 1.05f);
  else
    plat::setScale(sx, sy);
  plat::drawImage(cien, x + 2, y + 2, 0);
  plat::drawImage(kartaGfx[nrGfx == 1 ? 1 : 0], x, y, 0);
  if (nrGfx == 1 && id >= 0 && id < 15) plat::drawImage(img[id], x, y, 0);
  return 0;
}

// ---- the game ----

int TMemoryGame::setup() {
  TKarta::setup();
  img = plat::loadImage("gfx/gui/tlo-quiz.jpg");
  butt = std::make_shared<TMenu>();
  butt->AddItem(CreateSimpleButton(1, std::string("gfx/maingui/return.png"),
                                   CreateDim(30, 35, 0, 0, 0, 1, 1, 0), 1, 1, 0));
  return 0;
}

int TMemoryGame::stworzGre() {
  aktywna = -1;
  s = 0;
  m = 0;
  std::array<int, kCards> ids{};
  // Halving the index gives each picture twice (0, 0, 1, 1 and so on). The shuffle only swaps
  // entries, so the pairs survive it.
  for (int i = 0; i < kCards; ++i) ids[i] = i / 2;
  for (int n = 0; n < 501; ++n) {
    const int a = plat::randInt(0, kCards - 1);
    const int b = plat::randInt(0, kCards - 1);
    std::swap(ids[a], ids[b]);
  }
  // Row 2, column 3 is card 6 * 1 + 2 = 8, centred at (350, 220).
  for (int r = 1; r <= 5; ++r)
    for (int c = 1; c <= 6; ++c) {
      const int i = 6 * (r - 1) + (c - 1);
      karty[i] = stworzKarte(ids[i], 150 + 100 * (c - 1), 120 + 100 * (r - 1));
    }
  return 0;
}

// Cards and clock stand still during the fade, because update runs them only once fade is exactly
// 0. The loop relies on moveToward landing on that value.
int TMemoryGame::rozpocznijGre() {
  fade = 1;
  dFade = 0;
  while (fade != 0) {
    modal::beginFrame();
    update();
    draw();
    modal::endFrame();
  }
  TKartyTutorial rules;
  rules.start();
  // The click that closed the rules must not turn a card, and the clock's first second starts only
  // now.
  if (mouse) mouse->leftPressed = 0;
  czas = plat::millis() + 1000;
  return 0;
}

// Allows a new card while fewer than two are in play. Cards waiting for comparison or turning back
// count too, so a mismatched pair blocks clicks until one is back at status 0.
int TMemoryGame::sprawdzIleOdkrytych() {
  int inPlay = 0;
  for (const auto& k : karty)
    if (k && k->status != 0 && k->status != 10) ++inPlay;
  return inPlay < 2 ? 1 : 0;
}

int TMemoryGame::updateKarty() {
  for (int i = 0; i < kCards; ++i) {
    const auto& k = karty[i];
    if (!k) continue;
    k->update();
    if (k->over && mouse && mouse->leftPressed && k->status == 0 && sprawdzIleOdkrytych()) {
      k->status = 1;
      if (globalSnd) globalSnd->click();
    }
  }
  // A second pass, after all cards have moved. The waiting card is skipped: compared with itself
  // it would have equal ids and count as a pair.
  for (int i = 0; i < kCards; ++i)
    if (karty[i] && karty[i]->status == 7 && i != aktywna) sprawdzOdkrycie(i);
  return 0;
}

// aktywna holds the index of the first shown card, or -1. The first call only stores it; the
// second compares, marks both cards and clears it for the next pair.
int TMemoryGame::sprawdzOdkrycie(int i) {
  if (aktywna == -1) {
    aktywna = i;
    return 0;
  }
  const auto& a = karty[aktywna];
  const auto& b = karty[i];
  if (a->id == b->id) {
    a->status = 10;
    b->status = 10;
    wygenerujSparki(static_cast<int>(a->x), static_cast<int>(a->y));
    wygenerujSparki(static_cast<int>(b->x), static_cast<int>(b->y));
    if (globalSnd) globalSnd->play(30);
  } else {
    a->status = 5;
    b->status = 5;
    if (globalSnd) globalSnd->play(29);
  }
  aktywna = -1;
  return 0;
}

int TMemoryGame::wygenerujSparki(int x, int y) {
  for (int n = 0; n < 151; ++n) {
    const auto& image = sparkImages[plat::randInt(0, 2)];
    const int px = x + plat::randInt(-70, 50);
    const int py = y + plat::randInt(-70, 30);
    const int life = plat::randInt(20, 120);
    const int g = plat::randInt(50, 100);
    const int b = plat::randInt(50, 100);
    auto spark = TSpark::Create(image, px, py, 0.75f, life, 100, g, b, 1, 0);
    const float vx = static_cast<float>(plat::randFloat(0, 0.2) - 0.1);
    const float vy = static_cast<float>(plat::randFloat(0.1, 1));
    if (spark) spark->setVelocity(vx, vy);
  }
  return 0;
}

// Each limit belongs to the better place: 120 seconds is still first, 121 is second, 300 is third
// and 301 is fourth.
int TMemoryGame::placeFor(int seconds) {
  if (seconds <= 120) return 1;
  if (seconds <= 240) return 2;
  if (seconds <= 300) return 3;
  return 4;
}

// Fourth place wins nothing. Kind 1 has fixed prizes; other kinds use the current day's, where day
// counts from 1, so day 3 reads entry 2. A missing or out-of-range day gives 0.
int TMemoryGame::prizeFor(int place) const {
  if (place < 1 || place > 3) return 0;
  if (typGry == 1) return place == 1 ? 100 : place == 2 ? 50 : 25;
  if (!WorldTime || WorldTime->day < 1 || WorldTime->day > TWorldTime::kDays) return 0;
  const auto& today = WorldTime->dzien[WorldTime->day - 1];
  return today ? today->nagroda[place - 1] : 0;
}

int TMemoryGame::update() {
  if (fade == 0) {
    updateKarty();
    const int now = plat::millis();
    // A late frame adds one second and the next is timed from now, so a five-second standstill
    // counts as one.
    if (now >= czas) {
      czas = now + 1000;
      if (++s == 60) {
        s = 0;
        ++m;
      }
    }
    bool cleared = true;
    for (const auto& k : karty)
      if (!k || k->status != 10) cleared = false;
    if (cleared) {
      // 2 minutes 5 seconds is 125, which is second place. The window runs its own loop here and
      // repaints the game without updating it, so the clock stands still.
      const int place = placeFor(60 * m + s);
      TWynikiKart window;
      window.start(place, prizeFor(place), kucyk, typGry);
      if (typGry == 1 && WorldTime && WorldTime->day >= 1 && WorldTime->day <= TWorldTime::kDays)
        if (const auto& today = WorldTime->dzien[WorldTime->day - 1]) today->odbyloSie = 1;
      wyjdz = 1;
    }
  }
  moveToward(fade, dFade, 0.05f * delta);
  return 0;
}

int TMemoryGame::rysujKarty() {
  for (const auto& k : karty)
    if (k) k->draw();
  return 0;
}

int TMemoryGame::draw() {
  plat::setScale(1, 1);
  plat::drawImage(img, 0, 0);
  plat::setImageFont(fontTytul);
  plat::setColor(255, 255, 255);
  drawCentred(contestText("Teksty::konkursy::pamiec", "tytul"), 400, 10);
  rysujKarty();
  // Cards leave their own scale behind, so it is reset before the clock is drawn.
  plat::setScale(1, 1);
  plat::setImageFont(fontTytulDuzy);
  plat::drawText(twoDigits(m) + ":" + twoDigits(s), 700, 30);
  plat::setColor(0, 0, 0);
  plat::setAlpha(fade);
  plat::drawRect(0, 0, 800, 600);
  plat::setColor(255, 255, 255);
  plat::setAlpha(1);
  return 0;
}

int TMemoryGame::start(const std::shared_ptr<TKucyk>& pony, int kind) {
  // The town passes the farm's selection, which may be empty.
  if (!pony) return 0;
  kucyk = pony;
  typGry = kind;
  wyjdz = 0;
  stworzGre();
  modal::dropEarlierInput();
  rozpocznijGre();
  while (wyjdz != 1) {
    modal::beginFrame();
    if (mouse) mouse->fetchState();
    const int id = butt ? butt->State() : 0;
    update();
    draw();
    if (butt) butt->Draw(1);
    TSpark::UpdateAll();
    if (mouse) mouse->Draw();
    modal::endFrame();
    if (id == 1 && opuscKonkurs("QUIZ") == 1) wyjdz = 1;
    if (plat::keyHit(27) > 0) wyjdz = 1;
    checkSusp();
  }
  kucyk = nullptr;
  return 0;
}

// ---- the result window ----

int TWynikiKart::setup() {
  openWindow(240, 374);
  if (!kucyk) return 0;
  tresc[0] = kucyk->imie + " " + contestText(kPieknosci, kucyk->plec == "M" ? "zajal" : "zajela");
  tresc[1] = contestText("Teksty::zajeteMiejsca", "m" + std::to_string(miejsce)) +
             contestText(kPieknosci, "miejsce");
  tresc[2] = nagroda > 0
                 ? contestText(kPieknosci, "nagroda") + " " + std::to_string(nagroda) + " $"
                 : contestText(kPamiec, "brakNagrody");
  if (kucyk->jest_zachcianka(27)) kucyk->usunZachcianke(27);
  return 0;
}

// Rewards are applied before the window's loop. Money, counters and the trip home all depend on a
// prize, so fourth place changes none of them; first place raises stopienStatusu by 3 to 6 even
// without one.
int TWynikiKart::start(int place, int prize, const std::shared_ptr<TKucyk>& pony, int kind) {
  kucyk = pony;
  typGry = kind;
  miejsce = place;
  nagroda = prize;
  if (miejsce == 1 && kucyk) kucyk->stopienStatusu += plat::randInt(3, 6);
  setup();
  if (nagroda > 0) {
    if (KasaGracza) KasaGracza->dodajKase(nagroda);
    if (kucyk) {
      kucyk->zarobionePieniadze = plat::add32(kucyk->zarobionePieniadze, nagroda);
      kucyk->udzialQuizy = plat::add32(kucyk->udzialQuizy, 1);
      if (miejsce == 1) kucyk->wygraneQuizy = plat::add32(kucyk->wygraneQuizy, 1);
      // The return is set 120 minutes ahead: from minute 600 it falls at 720.
      kucyk->czasPowrotu = (WorldTime ? WorldTime->liczbaMinut() : 0) + 120;
      kucyk->akcja = "powrotNaFarme";
    }
  }
  runLoop();
  // Runs once the window's loop has ended, so the trophy follows the results. Kind 1 gets neither
  // this effect nor a trophy.
  if (typGry == 0 && kucyk) {
    kucyk->wplywKart(miejsce);
    if (miejsce == 1 && nagroda > 0 && dajTrofeum) dajTrofeum->start(3, "QUIZ", kucyk);
  }
  return 0;
}

int TWynikiKart::draw() {
  if (memoryGame) memoryGame->draw();
  applyAlpha();
  if (panelix) panelix->draw();
  drawTitleStrip(163);
  plat::setImageFont(fontTytulSredni);
  plat::setColor(255, 255, 0);
  drawCentred(contestText(kPamiec, "wyniki"), 400, 200);
  plat::setColor(255, 255, 255);
  plat::setImageFont(fontTytul);
  drawCentred(tresc[0], 400, 240);
  plat::setImageFont(fontTytulDuzy);
  plat::setColor(255, 0, 255);
  drawCentred(tresc[1], 400, 270);
  plat::setColor(255, 255, 255);
  plat::setImageFont(fontTytul);
  drawCentred(tresc[2], 400, 330);
  plat::setImageFont(fontTytulSredni);
  drawCentred(contestText("Teksty::konkursy::pamiec", "tytul"), 400, 153);
  plat::setAlpha(1);
  return 0;
}
