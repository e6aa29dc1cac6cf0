/*
 * Runs a modal food picker over the farm view and turns the player's picks into the pony's meal.
 * start() loops frame by frame: update() refreshes the OK button and the fade, the buttons are
 * read, then draw() paints the grid and also passes mouse presses to wybierz(). Picks only gather
 * references in listaWybranych, so cancelling leaves the storage as it was; zjedz() alone takes
 * units out. setup() has to come first, because it makes the buttons and takes the field picture
 * whose size sets the grid.
 */
#include "ponies/wybieranie_jedzenia.h"

#include <cstdio>

#include "economy/artykuly.h"
#include "economy/budowanie.h"
#include "economy/zakupy.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/dim.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/sound/music.h"
#include "foundation/text/fonts.h"
#include "foundation/text/teksty.h"
#include "foundation/text/text_draw.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "ponies/kucyk.h"
#include "ponies/pony_places.h"
#include "shell/strzalka.h"
#include "shell/tutorial.h"
#include "world/world_now.h"
#include "world/world_time.h"

std::shared_ptr<TWybieranieJedzenia> wybierzJedzenie;

namespace {

// Points at the farm's own list, so erasing through it changes the real storage; null while there
// is no farm.
std::list<std::shared_ptr<TArt>>* storage() {
  return farma ? &farma->listaKupionejZywnosci : nullptr;
}

std::shared_ptr<TArt> storageEntry(int n) {
  auto* s = storage();
  return s ? TArt::getArtByNrOnList(*s, n) : nullptr;
}

}  // namespace

// Fields run left to right, then down: with 60 x 70 fields, k = 6 is column 2, row 1, at (380,
// 210).
FieldPlace foodField(int k, int w, int h) {
  const int i = k % TWybieranieJedzenia::kColumns, j = k / TWybieranieJedzenia::kColumns;
  return {260 + i * w, 140 + j * h};
}

// Only the longer side decides, and a picture of 60 pixels or less keeps its size. A 120 x 80
// picture in a 60 x 60 field gets 56 / 120, about 0.47. The 4 pixels leave a small margin.
float foodFit(int w, int h, int fw, int fh) {
  if (w > h && w > 60) return float(fw - 4) / float(w);
  if (w <= h && h > 60) return float(fh - 4) / float(h);
  return 1;
}

int TWybieranieJedzenia::setup() {
  butt = std::make_shared<TMenu>();
  okno = plat::loadImage("gfx/sklep/okno.png");
  butt->AddItem(CreateAnimButton(1, "gfx/budowanie/cancel-s.png", {0, 1},
                                 CreateDim(440, 430, 0, 0, 0, 1, 1, 0), 1));
  butt->AddItem(CreateAnimButton(2, "gfx/budowanie/but-ok-s.png", {0, 1},
                                 CreateDim(500, 430, 0, 0, 0, 1, 1, 0), 1));
  // Without this picture the fields measure 0 x 0, so none can be hovered or picked.
  if (budowanie) pole[0] = budowanie->pole[0];
  nr = 0;
  return 0;
}

int TWybieranieJedzenia::makeLists() { return 0; }

int TWybieranieJedzenia::iloscWybranych(int id) {
  int n = 0;
  for (const auto& a : listaWybranych)
    if (a && a->id == id) ++n;
  return n;
}

int TWybieranieJedzenia::cokolwiekJestWybrane() { return listaWybranych.empty() ? 0 : 1; }

int TWybieranieJedzenia::start(const std::shared_ptr<TKucyk>& pony) {
  if (mouse) {
    mouse->leftPressed = 0;
    mouse->leftHolded = 0;
  }
  // Before tutorial step 6 the window refuses to open, leaving the pony and the previous choice
  // untouched.
  if (tutorialRuns() && WorldTime->krokTutoriala < 6) return 0;
  listaWybranych.clear();
  kucyk = pony;
  if (kucyk) kucyk->akcja2 = "noaction";
  nr = 0;
  fade = 0;
  dFade = 1;
  makeLists();
  if (mouse) mouse->normalMouse();
  tytul = Teksty ? GetTSCStringKey(Teksty, "teksty::tytuly", "jedzenie", 0) : std::string();
  czas = plat::millis() + 500;
  if (tutorialRuns()) listaStrzalek.clear();
  int result = 0;
  modal::dropEarlierInput();
  for (;;) {
    modal::beginFrame();
    queuePoniesAt("FARMA");
    if (mouse) mouse->update();
    update();
    if (tutorialRuns()) updateTutorial();
    // The buttons are read before drawing, but the answer is acted on after endFrame(), so a frame
    // is always completed before the loop ends.
    const int id = butt ? butt->State() : 0;
    draw();
    if (id != 0) modal::clickSound();
    TStrzalka::drawAll();
    if (mouse) mouse->Draw();
    modal::endFrame();
    if (id == 1) {
      // In the tutorial the window waits for a meal, unless there is nothing to choose.
      auto* s = storage();
      if (!tutorialRuns() || !s || s->empty()) break;
      std::printf("KROK : %d\n", krok);
    }
    if (id == 2) {
      result = zjedz();
      break;
    }
  }
  TStrzalka::oczysc();
  return result;
}

int TWybieranieJedzenia::update() {
  if (butt)
    if (auto ok = butt->GetItem(2)) {
      // Picks happen in draw(), so the OK button follows a changed choice on the next frame.
      const int shown = cokolwiekJestWybrane();
      ok->SetState(shown, shown);
    }
  moveToward(fade, dFade, 0.05f * delta);
  return 0;
}

// The entry's count is not lowered here; the number already chosen is compared with it instead.
// With 3 in stock, a fourth left press only selects the article for the description. A right press
// gives back one unit, and pressing an empty field clears the description.
void TWybieranieJedzenia::wybierz(int k, bool left, bool right) {
  auto entry = storageEntry(k + nr);
  // Choosing waits until the window has fully faded in; giving back does not.
  if (left && fade == 1) {
    modal::clickSound();
    wybranyArt = entry;
    if (entry && iloscWybranych(entry->id) < entry->liczba) listaWybranych.push_back(entry);
  }
  if (right) {
    modal::clickSound();
    wybranyArt = entry;
    if (entry)
      for (auto it = listaWybranych.begin(); it != listaWybranych.end(); ++it)
        if (*it == entry) {
          listaWybranych.erase(it);
          break;
        }
  }
}

int TWybieranieJedzenia::draw() {
  if (farma) farma->rysuj(1);
  Use2D();
  const int W = pole[0] ? pole[0]->width() : 0, H = pole[0] ? pole[0]->height() : 0;
  plat::setAlpha(fade);
  plat::drawImage(okno, 200, 60);
  plat::setImageFont(fontTytul);
  plat::setColor(255, 255, 255);
  // Only the window picture fades; the title and fields are drawn at full opacity.
  plat::setAlpha(1);
  plat::setScale(1, 1);
  plat::drawText(tytul, float(400 - plat::textWidth(tytul) / 2), 70);
  plat::setImageFont(font);
  const int mx = mouse ? mouse->x : -1, my = mouse ? mouse->y : -1;
  for (int k = 0; k < kColumns * kRows; ++k) {
    const FieldPlace f = foodField(k, W, H);
    plat::setColor(255, 255, 255);
    auto entry = storageEntry(k + nr);
    const bool over = mx > f.x && mx < f.x + W && my > f.y && my < f.y + H;
    const bool rightPress = over && mouse && mouse->rightPressed;
    // Handled before the numbers are drawn, so a pick shows in the same frame.
    if (over) wybierz(k, mouse && mouse->leftPressed, rightPress);
    if (over) {
      if (rightPress)
        plat::setColor(255, 255, 200);
      else
        plat::setColor(200, 200, 200);
    }
    // The description disappears once the last chosen unit of its article is given back.
    if (wybranyArt && iloscWybranych(wybranyArt->id) == 0) wybranyArt = nullptr;
    plat::drawImage(pole[0], float(f.x), float(f.y));
    if (entry) {
      if (entry->img) {
        const float s = foodFit(entry->img->width(), entry->img->height(), W, H);
        plat::setScale(s, s);
        const float hx = entry->img->handleX(), hy = entry->img->handleY();
        // Drawn with its centre on the field's centre, whatever its handle.
        plat::drawImage(entry->img, float(f.x + W / 2) - (float(entry->img->width()) / 2 - hx) * s,
                        float(f.y + H / 2) - (float(entry->img->height()) / 2 - hy) * s);
        plat::setScale(1, 1);
      }
      const int n = iloscWybranych(entry->id);
      if (n > 0) {
        plat::setColor(255, 0, 255);
        const std::string t = std::to_string(n);
        plat::drawText(t, float(f.x + W / 2 - plat::textWidth(t) / 2), float(f.y + 3));
        plat::setColor(255, 255, 255);
      }
      // This is the whole stock, including units already chosen, and a single unit goes
      // unnumbered.
      if (entry->liczba > 1) {
        const std::string t = std::to_string(entry->liczba);
        plat::drawText(t, float(f.x + W / 2 - plat::textWidth(t) / 2), float(f.y + H / 2 + 18));
      }
    }
    plat::setScale(1, 1);
  }
  plat::setColor(255, 255, 255);
  if (butt) butt->Draw(1);
  if (wybranyArt) pokazArt();
  return 0;
}

// The title and effect come from the catalogue article with the same id, not from the storage
// entry; nothing is drawn when there is none.
int TWybieranieJedzenia::pokazArt() {
  auto art = wybranyArt ? TObjectSprzedazy::getById(listaZywnosci, wybranyArt->id) : nullptr;
  if (!art) return 0;
  plat::setImageFont(fontTytul);
  plat::setColor(255, 255, 255);
  plat::drawText(art->tytul, float(400 - plat::textWidth(art->tytul) / 2), 380);
  plat::setImageFont(smallFont);
  plat::setColor(255, 255, 0);
  wyswietlTekst(art->efekt, 330, 415, 180, 1);
  plat::setColor(255, 255, 255);
  return 0;
}

// Each chosen reference takes one unit: an entry of 3 chosen twice is left with 1, while an entry
// of 2 is erased. The reference in listaWybranych keeps an erased entry alive, so its id can still
// be read.
int TWybieranieJedzenia::zjedz() {
  if (!kucyk) return 0;
  kucyk->listaJedzenia.clear();
  auto* s = storage();
  for (const auto& unit : listaWybranych) {
    // A storage entry without its catalogue article is not food: it stays in storage.
    auto art = unit ? TObjectSprzedazy::getById(listaZywnosci, unit->id) : nullptr;
    if (!art) continue;
    kucyk->listaJedzenia.push_back(art);
    if (!s) continue;
    for (auto it = s->begin(); it != s->end();) {
      if (*it && (*it)->id == unit->id && --(*it)->liczba <= 0)
        it = s->erase(it);
      else
        ++it;
    }
  }
  wybranyArt = nullptr;
  // With no food found, the pony keeps the "noaction" set by start().
  if (kucyk->listaJedzenia.empty()) return 0;
  kucyk->akcja2 = "wpieprza";
  // The first article is eaten at once; the others stay queued in listaJedzenia.
  kucyk->dJedzenie = kucyk->listaJedzenia.front();
  kucyk->listaJedzenia.pop_front();
  kucyk->czasJedzenia = (WorldTime ? WorldTime->liczbaMinut() : 0) + 3;
  if (tutorialRuns()) {
    std::printf("OK - - - - - - - - - - - - - \n");
    WorldTime->krokTutoriala = 7;
    WorldTime->czasTutoriala = plat::millis() + 1000;
  }
  return 1;
}

int TWybieranieJedzenia::updateTutorial() {
  sprawdzTutorial();
  const int now = plat::millis();
  if (now > czas) {
    ++krok;
    if (krok == 1) {
      if (tutorial) tutorial->start(10, "JEDZENIE", nullptr, 0);
      strzalkaJedzenia = TStrzalka::dodaj(340, 110, 90);
      // 24 minutes ahead, which keeps the next step from following on the next frame.
      czas = plat::millis() + 1440000;
    }
  }
  return 0;
}

// Runs every tutorial frame and swaps the arrows with the choice: one at the food while nothing is
// chosen, one above the OK button otherwise. The OK arrow is added once and then reused, so
// repeated frames do not pile up new ones.
int TWybieranieJedzenia::sprawdzTutorial() {
  if (cokolwiekJestWybrane()) {
    if (!strzalkaPotwierdzenia)
      strzalkaPotwierdzenia = TStrzalka::dodaj(500, 380, 90);
    else
      strzalkaPotwierdzenia->czas = -1;
    if (strzalkaJedzenia) strzalkaJedzenia->usun();
  } else {
    if (strzalkaJedzenia) strzalkaJedzenia->czas = -1;
    if (strzalkaPotwierdzenia) strzalkaPotwierdzenia->usun();
  }
  return 0;
}
