// The building window's share of the tutorial's building lesson: the window's own steps
// with their tips and arrows, the arrows that lead to the right tab, article and OK, and
// the lesson's step once the asked-for article is confirmed.
#include "economy/budowanie.h"
#include "economy/katalog.h"
#include "economy/stajnia.h"
#include "farm/farma.h"
#include "platform/clock.h"
#include "shell/strzalka.h"
#include "shell/tutorial.h"
#include "world/world_time.h"

namespace {

// Milliseconds, 1440000 / 60000 = 24 minutes, added to the current clock to push a deadline far
// ahead.
constexpr int kTipWait = 1440000;

void show(const std::shared_ptr<TStrzalka>& a) {
  if (a) a->czas = -1;
}

void hide(const std::shared_ptr<TStrzalka>& a) {
  if (a) a->usun();
}

void tip(int id) {
  if (tutorial) tutorial->start(id, "BUDOWANIE", nullptr, 0);
}

// An arrow that starts out of sight.
std::shared_ptr<TStrzalka> hidden(int x, int y) {
  auto a = TStrzalka::dodaj(x, y, 90);
  a->fade = 0;
  a->usun();
  return a;
}

// The crop field of the lesson gets its first crops.
void sow() {
  // Does nothing without a farm, a catalogue record for id 5 or a placed object with that id. Only
  // the first such object in the farm's list gets the three crops.
  if (!farma) return;
  const auto rec = TSpecjalny::getById(5);
  std::shared_ptr<TObiekt> field;
  for (const auto& o : farma->specjale)
    if (o && o->id == 5) {
      field = o;
      break;
    }
  if (!rec || !field) return;
  for (int i = 0; i < 3; ++i) farma->dodajDoPoletka(rec, field, 5);
}

}  // namespace

// The selection counts only if the catalogue also knows the article, so a bare id match is not
// enough.
int TBudowanie::czyJestParasolka() {
  if (aktCat != kTabDecorations || wybranyArt != 2) return 0;
  return TDekor::getByID(wybranyArt) ? 1 : 0;
}

int TBudowanie::sprawdzTutorial() {
  if (krok == 1) {
    if (czyJestParasolka()) {
      hide(strzalkaParasolki);
      show(strzalkaOk);
    } else {
      show(strzalkaParasolki);
      hide(strzalkaOk);
    }
    return 0;
  }
  // These ids must agree with the articles in executeTutorial's rows, or the arrows would lead to
  // a choice that OK does not accept.
  int wanted = 0;
  switch (krok) {
    case 11:
      wanted = 1;
      break;
    case 21:
      wanted = 5;
      break;
    case 31:
      wanted = 10;
      break;
    case 41:
      wanted = 4;
      break;
    default:
      return 0;
  }
  if (aktCat == kTabEquipment && wybranyArt == wanted) {
    hide(strzalkaParasolki);
    hide(strzalkaPrysznica);
    show(strzalkaOk);
  } else if (aktCat != kTabEquipment) {
    hide(strzalkaOk);
    show(strzalkaParasolki);
    hide(strzalkaPrysznica);
  } else {
    hide(strzalkaOk);
    show(strzalkaPrysznica);
    hide(strzalkaParasolki);
  }
  return 0;
}

// The arrows are refreshed before the clock test, so they follow each change of tab or selection
// even while a long wait is running.
int TBudowanie::updateTutorial() {
  sprawdzTutorial();
  if (plat::millis() <= czas) return 0;
  switch (krok) {
    case 0:
      tip(18);
      czas = plat::millis() + kTipWait;
      strzalkaParasolki = TStrzalka::dodaj(200, 100, 90);
      strzalkaOk = TStrzalka::dodaj(630, 420, 90);
      strzalkaOk->czas = 0;
      strzalkaOk->fade = 0;
      krok = 1;
      break;
    case 2:
      // The members share ownership of their arrows, so emptying the list leaves strzalkaOk valid
      // for the change to its x below.
      listaStrzalek = {};
      strzalkaParasolki = TStrzalka::dodaj(135, 430, 90);
      // OK stays refused while the removal is taught.
      if (strzalkaOk) strzalkaOk->x = 0;
      krok = 3;
      break;
    case 10:
    case 20:
    case 30:
    case 40: {
      struct Step {
        int tip, x, y;
      };
      // With krok 40 this gives tip 52 and an article arrow at (360, 120); the field is sown and
      // krok becomes 41, for which sprawdzTutorial wants article 4.
      const Step s = krok == 10   ? Step{24, 130, 120}
                     : krok == 20 ? Step{47, 420, 120}
                     : krok == 30 ? Step{49, 420, 200}
                                  : Step{52, 360, 120};
      listaStrzalek = {};
      tip(s.tip);
      strzalkaParasolki = TStrzalka::dodaj(330, 65, 90);
      strzalkaPrysznica = hidden(s.x, s.y);
      strzalkaOk = hidden(630, 420);
      if (krok == 40) sow();
      krok += 1;
      czas = plat::millis() + kTipWait;
      break;
    }
    default:
      break;
  }
  return 0;
}

int TBudowanie::executeTutorial() {
  if (!WorldTime || WorldTime->lekcja != 1) return 0;
  const int step = WorldTime->krokTutoriala;
  struct Row {
    int tab, article, next, wait;
    bool arrow;
    int x, y;
  };
  Row row{};
  if (step < 2)
    row = {kTabDecorations, 2, 2, -1, false, 0, 0};
  else if (step == 5)
    row = {kTabEquipment, 1, 6, kTipWait, false, 0, 0};
  else if (step == 20)
    row = {kTabEquipment, 5, 21, kTipWait, true, 150, 150};
  else if (step == 22)
    row = {kTabEquipment, 10, 23, kTipWait, true, 320, 150};
  else if (step == 25)
    row = {kTabEquipment, 4, 25, kTipWait, true, 500, 130};
  else
    return 0;
  // A wrong tab or article leaves the lesson's step, deadline and arrows untouched.
  if (aktCat != row.tab || wybranyArt != row.article) return 0;
  WorldTime->krokTutoriala = row.next;
  // A wait of -1 sets the deadline one millisecond before now, so it has already passed.
  WorldTime->czasTutoriala = plat::millis() + row.wait;
  listaStrzalek = {};
  if (row.arrow && farma) {
    // The row's x and y are farm positions; subtracting the view's offset gives screen ones. With
    // ox 1 and osx 20, vx is 148 and x 150 becomes 2.
    const int vx = farma->ox * 128 + farma->osx, vy = farma->oy * 128 + farma->osy;
    TStrzalka::dodaj(row.x - vx, row.y - vy, 90)->doFarmy();
  }
  return 0;
}
