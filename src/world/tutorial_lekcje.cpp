// The farm tutorial's script: four lessons, each a table of steps run by one dispatcher
// once per game minute after the time gate, and the set-up of a tutorial game.
#include <iterator>
#include <vector>

#include "economy/budowanie.h"
#include "economy/obiekt.h"
#include "economy/sklep.h"
#include "economy/zakupy.h"
#include "farm/farma.h"
#include "farm/windows/magazyn.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "ponies/kucyk.h"
#include "ponies/tworzenie_kuca.h"
#include "ponies/wybieranie_jedzenia.h"
#include "shell/gorne_gui.h"
#include "shell/main_gui.h"
#include "shell/strzalka.h"
#include "shell/tutorial.h"
#include "world/tutorial_kroki.h"
#include "world/world_time.h"

namespace tutkroki {

bool aktywny() { return WorldTime && WorldTime->warunek == 4; }

void krok(int step, int ms) {
  if (!WorldTime) return;
  WorldTime->krokTutoriala = step;
  WorldTime->czasTutoriala = plat::millis() + ms;
}

void zebrano() {
  if (!aktywny() || WorldTime->lekcja != 0 || WorldTime->krokTutoriala != 9) return;
  WorldTime->czasTutoriala = plat::millis() + 700;
  TStrzalka::oczysc();
}

}  // namespace tutkroki

namespace {

constexpr int kWait = 1440000;

// What a step does, in the order its row lists.
enum class A {
  Tip,          // a: tip id
  ClosingTip,   // a: tip id, with fireworks
  Clear,        // arrows vanish at once
  Fade,         // arrows fade out
  Screen,       // screen arrow (a, b) angle c
  Farm,         // farm arrow at the farm point (a, b) angle c
  AtPony,       // screen arrow 20 left of and 40 above the tutorial pony, angle 90
  AtCompanion,  // park arrow at the companion pony
  AtEquipment,  // farm arrow at equipment a, offset (b, c), angle d
  AtStable,     // farm arrow at (45, -25) from the first stable
  AtCollectible,  // collectible 4 placed, farm arrow 25 left of and 50 above it
  Hint,         // a: hint number, 0 clears
  Select,       // the tutorial pony selected
  SelectIfNone,
  Gate,         // a: milliseconds from now
  Step,
  Lesson,
  Hunger,       // the tutorial pony's hunger and thirst := a
  Release,      // the tutorial pony lets go of its object; a 1: its sub-action none too
  ShopStep,     // Sklep.krok := a
  BuildStep,    // budowanie.krok := a, its timer 0
  Trough,       // the view on a trough, an arrow anchored to the farm at (370, 160)
  Dry,          // every piece of equipment's water 0
  Ripe,         // every growing crop ripe now
  NormalSpeed,
  EndFade,      // the farm fades out to the end of the course
};

struct Act {
  A kind;
  int a = 0, b = 0, c = 0, d = 0;
};

struct Row {
  int lesson;
  int step;
  bool ends;
  std::vector<Act> acts;
};

// Lessons in the order they are tested: 3, 2, 1, 0; within a lesson, its rows in order.
const std::vector<Row>& rows() {
  static const std::vector<Row> table = {
      // Lesson 3: to work, fast speed, statistics, to bed.
      {3, 0, true,
       {{A::Tip, 37}, {A::Gate, kWait}, {A::Clear}, {A::Screen, 170, 500, 90}, {A::Hint, 24},
        {A::Select}}},
      {3, 1, true, {{A::Tip, 39}, {A::Gate, 1000}, {A::Clear}, {A::Hint, 0}, {A::Step, 2}}},
      {3, 2, true,
       {{A::Tip, 40}, {A::Gate, kWait}, {A::Clear}, {A::Hint, 25}, {A::Screen, 720, 60, 270}}},
      {3, 3, true, {{A::Clear}, {A::Tip, 41}, {A::Hint, 27}, {A::Step, 4}, {A::Gate, kWait}}},
      {3, 5, false,
       {{A::Clear}, {A::Tip, 43}, {A::Hint, 26}, {A::SelectIfNone}, {A::NormalSpeed},
        {A::Screen, 20, 500, 90}, {A::Gate, kWait}, {A::Step, 6}}},
      {3, 7, false,
       {{A::Clear}, {A::NormalSpeed}, {A::Tip, 42}, {A::Hint, 28}, {A::AtStable},
        {A::Gate, kWait}}},
      {3, 8, false,
       {{A::Hint, 0}, {A::Clear}, {A::ClosingTip, 45}, {A::Gate, kWait}, {A::EndFade}}},
      // Lesson 2: the park, the companion, a job.
      {2, 0, true,
       {{A::Tip, 28}, {A::Gate, kWait}, {A::Hint, 17}, {A::Clear}, {A::Screen, 150, 500, 90},
        {A::Select}, {A::Step, 0}}},
      {2, 2, true,
       {{A::Tip, 30}, {A::Hint, 0}, {A::Gate, 1000}, {A::Clear}, {A::Step, 3}, {A::Select}}},
      {2, 3, true,
       {{A::Tip, 31}, {A::Hint, 18}, {A::Gate, kWait}, {A::Clear}, {A::AtCompanion},
        {A::Select}}},
      {2, 5, true, {{A::Tip, 32}, {A::Hint, 0}, {A::Gate, 1000}, {A::Clear}, {A::Step, 6}}},
      {2, 6, true,
       {{A::Tip, 33}, {A::Gate, kWait}, {A::Hint, 19}, {A::Clear}, {A::AtCompanion},
        {A::Step, 7}}},
      {2, 7, true,
       {{A::Tip, 34}, {A::Gate, kWait}, {A::Clear}, {A::Hint, 20}, {A::Screen, 140, 500, 90}}},
      {2, 8, true,
       {{A::Tip, 34}, {A::Gate, kWait}, {A::Clear}, {A::Hint, 20}, {A::Screen, 140, 500, 90}}},
      {2, 9, false,
       {{A::Tip, 35}, {A::Gate, kWait}, {A::Clear}, {A::Hint, 21}, {A::Screen, 450, 70, 270}}},
      {2, 10, false,
       {{A::ClosingTip, 36}, {A::Gate, 1000}, {A::Clear}, {A::Hint, 0}, {A::Lesson, 3},
        {A::Step, 0}}},
      // Lesson 1: building, equipment, the hydrant, crops and the storage.
      {1, 0, true, {{A::Tip, 16}, {A::Gate, 1000}, {A::Step, 1}, {A::Hint, 0}}},
      {1, 1, true, {{A::Screen, 280, 70, 270}, {A::Tip, 17}, {A::Gate, kWait}, {A::Hint, 6}}},
      {1, 2, true, {{A::Tip, 19}, {A::Gate, kWait}, {A::Hint, 0}}},
      {1, 3, true, {{A::Tip, 21}, {A::Gate, kWait}, {A::Screen, 280, 70, 270}, {A::Hint, 7}}},
      {1, 5, true,
       {{A::Screen, 280, 70, 270}, {A::Tip, 23}, {A::Hint, 9}, {A::BuildStep, 10},
        {A::Gate, kWait}}},
      {1, 8, true, {{A::Clear}, {A::Tip, 26}, {A::Hint, 0}, {A::Gate, 1000}, {A::Step, 200}}},
      {1, 200, false, {{A::Tip, 56}, {A::Hint, 29}, {A::Gate, kWait}, {A::Step, 201}}},
      {1, 202, false, {{A::Tip, 57}, {A::Hint, 0}, {A::Gate, 1000}, {A::Step, 20}}},
      {1, 20, false,
       {{A::Clear}, {A::Tip, 46}, {A::Gate, kWait}, {A::Hint, 11}, {A::Screen, 280, 70, 270},
        {A::BuildStep, 20}}},
      {1, 22, false,
       {{A::Clear}, {A::Tip, 48}, {A::Hint, 12}, {A::Gate, kWait}, {A::Screen, 280, 70, 270},
        {A::BuildStep, 30}}},
      {1, 24, false,
       {{A::Tip, 50}, {A::Hint, 13}, {A::Gate, kWait}, {A::Dry}, {A::Clear}, {A::Ripe},
        {A::Select}, {A::AtEquipment, 10, 170, 0, 180}}},
      {1, 25, false,
       {{A::Tip, 51}, {A::Hint, 14}, {A::Gate, kWait}, {A::Screen, 280, 70, 270},
        {A::BuildStep, 40}, {A::Release, 1}}},
      {1, 26, false,
       {{A::Release, 0}, {A::Clear}, {A::Tip, 27}, {A::Hint, 15}, {A::Ripe}, {A::Select},
        {A::AtEquipment, 5, 40, -30, 90}, {A::Gate, kWait}}},
      {1, 27, false,
       {{A::Clear}, {A::Tip, 53}, {A::Hint, 16}, {A::Gate, kWait}, {A::Dry}, {A::Select},
        {A::AtEquipment, 4, 170, 0, 180}}},
      {1, 9, true,
       {{A::Hint, 0}, {A::ClosingTip, 55}, {A::Gate, 1000}, {A::Clear}, {A::Step, 0},
        {A::Lesson, 2}}},
      // Lesson 0: select and walk the pony, buy food, feed it, collect.
      {0, 0, true,
       {{A::Clear}, {A::Gate, kWait}, {A::Tip, 3}, {A::AtPony}, {A::Hint, 1}}},
      {0, 10, true,
       {{A::Clear}, {A::Tip, 14}, {A::Hint, 22}, {A::Step, 11}, {A::Farm, 1800, 270, 90},
        {A::Gate, kWait}}},
      {0, 12, false, {{A::Fade}, {A::Tip, 15}, {A::Step, 1}, {A::Hint, 1}, {A::Gate, 1000}}},
      {0, 1, true, {{A::Clear}, {A::Gate, 1000}, {A::Step, 2}, {A::Hunger, 24}}},
      {0, 2, true,
       {{A::Select}, {A::Screen, 600, 550, 45}, {A::Tip, 4}, {A::Gate, 1000}, {A::Fade},
        {A::Step, 3}, {A::Hint, 0}}},
      {0, 4, false, {{A::Step, 3}}},
      {0, 3, true,
       {{A::Screen, 360, 70, -90}, {A::Tip, 5}, {A::ShopStep, 0}, {A::Gate, kWait}, {A::Hint, 2}}},
      {0, 5, true,
       {{A::Screen, 360, 70, -90}, {A::Tip, 8}, {A::ShopStep, 2}, {A::Hint, 3}, {A::Gate, kWait}}},
      {0, 6, true, {{A::Tip, 9}, {A::Trough}, {A::Hint, 4}, {A::Gate, kWait}}},
      {0, 7, true,
       {{A::Tip, 11}, {A::Hint, 0}, {A::Hunger, 90}, {A::Release, 1}, {A::Gate, 1000},
        {A::Step, 8}}},
      {0, 8, true,
       {{A::Tip, 12}, {A::AtCollectible}, {A::Select}, {A::Step, 9}, {A::Gate, kWait},
        {A::Hint, 5}}},
      {0, 9, true,
       {{A::ClosingTip, 13}, {A::Gate, 1000}, {A::Clear}, {A::Step, 0}, {A::Lesson, 1}}},
  };
  return table;
}

int farmOriginX() { return farma ? farma->ox * 128 + farma->osx : 0; }
int farmOriginY() { return farma ? farma->oy * 128 + farma->osy : 0; }

void farmArrow(int fx, int fy, int angle) {
  TStrzalka::dodaj(fx - farmOriginX(), fy - farmOriginY(), angle)->doFarmy();
}

void tutorialLekcjeSelect(const std::shared_ptr<TKucyk>& pony) {
  if (!farma || !pony) return;
  farma->kucyk = pony;
  if (maingui) maingui->updateAvatar();
}

std::shared_ptr<TObiekt> equipment(int id) {
  if (!farma) return nullptr;
  for (const auto& o : farma->specjale)
    if (o && o->id == id) return o;
  return nullptr;
}

void tutorialLekcjeHint(int n) {
  if (gornegui) gornegui->ustawHint(n);
}

void run(TWorldTime& w, const Act& act, const std::string& place) {
  const auto pony = w.kucykTutoriala();
  switch (act.kind) {
    case A::Tip:
      if (!tutorial) break;
      if (auto tip = tutorial->start(act.a, place, nullptr, 0); tip && gornegui)
        gornegui->tutorialTip = tip;
      break;
    case A::ClosingTip:
      if (tutorial) tutorial->start(act.a, place, nullptr, 1);
      break;
    case A::Clear:
      listaStrzalek = {};
      break;
    case A::Fade:
      TStrzalka::oczysc();
      break;
    case A::Screen:
      TStrzalka::dodaj(act.a, act.b, act.c);
      break;
    case A::Farm:
      farmArrow(act.a, act.b, act.c);
      break;
    case A::AtPony:
      if (pony) TStrzalka::dodaj(pony->screenx - 20, pony->screeny - 40, 90);
      break;
    case A::AtCompanion:
      if (w.kucykPomocnik)
        TStrzalka::dodaj(w.kucykPomocnik->screenx - 30, w.kucykPomocnik->screeny - 40, 90)
            ->doParku();
      break;
    case A::AtEquipment:
      if (auto o = equipment(act.a)) farmArrow(o->x + act.b, o->y + act.c, act.d);
      break;
    case A::AtStable: {
      std::shared_ptr<TObiekt> stable;
      if (farma)
        for (const auto& o : farma->stajnie)
          if (o) {
            stable = o;
            break;
          }
      if (stable)
        farmArrow(stable->x + 45, stable->y - 25, 90);
      else
        TStrzalka::dodaj(45, -25, 90)->doFarmy();
      break;
    }
    case A::AtCollectible:
      if (!farma) break;
      farma->dodajSamorodne(4, 1000, 450, 1000);
      if (!farma->listaKolektorow.empty() && farma->listaKolektorow.back()) {
        const auto& c = farma->listaKolektorow.back();
        farmArrow(c->x - 25, c->y - 50, 90);
      }
      break;
    case A::Hint:
      tutorialLekcjeHint(act.a);
      break;
    case A::Select:
      tutorialLekcjeSelect(pony);
      break;
    case A::SelectIfNone:
      if (farma && !farma->kucyk) tutorialLekcjeSelect(pony);
      break;
    case A::Gate:
      w.czasTutoriala = plat::millis() + act.a;
      break;
    case A::Step:
      w.krokTutoriala = act.a;
      break;
    case A::Lesson:
      w.lekcja = act.a;
      break;
    case A::Hunger:
      if (pony) pony->Cechy[0] = static_cast<float>(act.a);
      break;
    case A::Release:
      if (!pony) break;
      pony->odblokujPrzedmiot();
      if (act.a) pony->akcja2 = "noaction";
      break;
    case A::ShopStep:
      if (Sklep) Sklep->krok = act.a;
      break;
    case A::BuildStep:
      if (budowanie) budowanie->krok = act.a, budowanie->czas = 0;
      break;
    case A::Trough:
      centrujNaStajnie();
      TStrzalka::dodaj(370, 160, 90)->doFarmy();
      break;
    case A::Dry:
      if (farma)
        for (const auto& o : farma->specjale)
          if (o) o->woda = 0;
      break;
    case A::Ripe:
      if (farma)
        for (const auto& o : farma->listaChodowlanych)
          if (o) o->czas = static_cast<float>(w.liczbaMinut());
      break;
    case A::NormalSpeed:
      if (gornegui) gornegui->normalGameTime();
      break;
    case A::EndFade:
      if (farma) farma->celPoFade = 1028, farma->dFade = 1;
      break;
  }
}

}  // namespace

int TWorldTime::setupTutorial() {
  if (Sklep) Sklep->czas = 0, Sklep->krok = -1;
  if (tworzenie) tworzenie->czas = 0, tworzenie->krok = 0;
  if (wybierzJedzenie) wybierzJedzenie->czas = 0, wybierzJedzenie->krok = 0;
  if (budowanie) budowanie->czas = 0, budowanie->krok = 0;
  lekcja = 0;
  krokTutoriala = 0;
  listaStrzalek = {};
  kucykPomocnik.reset();
  if (listaKucykow.size() >= 2) kucykPomocnik = *std::next(listaKucykow.begin());
  if (kucykPomocnik) {
    kucykPomocnik->lokalizacja = "PARK";
    kucykPomocnik->numerMiejsca = 0;
    kucykPomocnik->z = 200;
    kucykPomocnik->x = 500;
  } else {
    plat::print("The tutorial has no companion pony");
  }
  if (magazyn) magazyn->krok = 0, magazyn->czas = 0;
  return 0;
}

int TWorldTime::ustawOfertePracy() { return 0; }

int TWorldTime::sprawdzTutorial(const std::string& place) {
  if (plat::millis() <= czasTutoriala) return 0;
  for (const Row& row : rows()) {
    if (row.lesson != lekcja || row.step != krokTutoriala) continue;
    for (const Act& act : row.acts) run(*this, act, place);
    if (row.ends) return 0;
  }
  return 0;
}
