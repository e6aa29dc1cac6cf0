// The month's lottery of contests, shows and the illness day, and the contest checks.
#include "world/konkursy.h"

#include "contests/konkurs_start.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/windows/info.h"
#include "platform/app.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "town/teatr.h"
#include "world/world_time.h"

namespace {

bool isContest(int kind) { return kind == 1 || kind == 2 || kind == 4; }

// Second and third prizes are a half and a quarter of the first in whole numbers, so a first prize
// of 150 gives 150, 75 and 37.
void prizes(TDzien& d, int first) {
  d.nagroda[0] = first;
  d.nagroda[1] = first / 2;
  d.nagroda[2] = first / 4;
}

struct Shows {
  int f, p, k, d;
};

// Each number runs from 1 to the size of its list, not from 0.
Shows drawShows() {
  Shows s;
  s.f = plat::randInt(1, static_cast<int>(spektakleRodzinne.size()));
  s.p = plat::randInt(1, static_cast<int>(sztukiTeatralne.size()));
  s.k = plat::randInt(1, static_cast<int>(komedie.size()));
  s.d = plat::randInt(1, static_cast<int>(dramaty.size()));
  return s;
}

}  // namespace

std::string zapowiedzKonkursu(int kind) {
  const char* group = kind == 1   ? "teksty::konkursy::pieknosci"
                      : kind == 2 ? "teksty::konkursy::wyscigi"
                      : kind == 4 ? "teksty::konkursy::pamiec"
                                  : nullptr;
  return group ? GetTSCStringKey(Teksty, group, "zapowiedz", 0) : std::string();
}

// Clearing sets just the kind to 0. The old hour and prizes stay in the day, and the checks below
// pass over them because isContest fails first.
int TWorldTime::oczyscDni() {
  for (auto& d : dzien)
    if (d) d->rodzajKonkursu = 0;
  return 0;
}

int TWorldTime::wylosujDni() {
  oczyscDni();
  // Every day must exist before the draws, which dereference the entries without a check.
  for (auto& d : dzien)
    if (!d) d = std::make_shared<TDzien>();
  // Each block of seven days gets one contest of each kind, on three different days among its
  // first five; for b = 1 these lie within days 7 to 11. The loops draw again until the day is
  // free, so no contest overwrites another.
  for (int b = 0; b < 4; ++b) {
    const int a = 7 * b + plat::randInt(0, 4);
    int c = 7 * b + plat::randInt(0, 4);
    while (c == a) c = 7 * b + plat::randInt(0, 4);
    int e = 7 * b + plat::randInt(0, 4);
    while (e == c || e == a) e = 7 * b + plat::randInt(0, 4);

    TDzien& beauty = *dzien[a];
    beauty.rodzajKonkursu = 1;
    beauty.godzinaK = plat::randInt(10, 19);
    prizes(beauty, 150 * plat::randInt(1, 4));

    TDzien& race = *dzien[c];
    race.godzinaK = plat::randInt(10, 19);
    race.rodzajKonkursu = 2;
    prizes(race, 200 * plat::randInt(3, 6));

    TDzien& cards = *dzien[e];
    cards.godzinaK = plat::randInt(10, 19);
    cards.rodzajKonkursu = 4;
    prizes(cards, 200 * plat::randInt(1, 2));
  }
  if (scenariuszFileName == "singielka.tsc") {
    // Runs after the weekly draw, so it replaces a contest that fell on day 0.
    TDzien& first = *dzien[0];
    first.rodzajKonkursu = 4;
    first.godzinaK = 19;
    prizes(first, 150 * plat::randInt(1, 4));
  }
  Shows shows = drawShows();
  int x = plat::randInt(0, kDays - 1);
  godzinaChoroby = plat::randInt(8, 20);
  // In about one month out of three x becomes -1, and choroba is then not written below.
  if (plat::randInt(1, 3) == 1) x = -1;
  for (int i = 0; i < kDays; ++i) {
    TDzien& d = *dzien[i];
    d.spektakl = {shows.f, shows.p, shows.k, shows.d};
    // Drawn after the day has taken its shows, so the new set starts on the next day: days 0 to 2
    // share one set, days 3 to 5 the next.
    if (i % 3 == 2) shows = drawShows();
    d.odbyloSie = 0;
  }
  if (x >= 0) choroba = x;
  return 0;
}

int TWorldTime::sprawdzKonkursy() {
  const TDzien& t = dzisiaj();
  if (isContest(t.rodzajKonkursu) && g == t.godzinaK && saKuceNaFarmie() == 1 && PanelKonkursu)
    PanelKonkursu->start(t.rodzajKonkursu);
  return 0;
}

int TWorldTime::saKuceNaFarmie() {
  for (const auto& k : listaKucykow)
    if (k && k->obcy == 0 && k->lokalizacja == "FARMA") return 1;
  return 0;
}

int TWorldTime::tylkoDziesiecMinut() {
  const TDzien& t = dzisiaj();
  // With godzinaK 15 this holds just when g is 14 and m is 50.
  if (isContest(t.rodzajKonkursu) && t.godzinaK == g + 1 && m == 50) {
    plat::print("TRUE");
    return 1;
  }
  return 0;
}

int TWorldTime::infoOKonkursie() {
  auto info = std::make_shared<TInfo>();
  const std::string text = zapowiedzKonkursu(dzisiaj().rodzajKonkursu);
  if (mouse) {
    mouse->Clear();
    mouse->tekst.clear();
  }
  info->start(nullptr, text, "PARK");
  return 0;
}
