/*
 * Turns real milliseconds into game minutes and carries them up into hours, days and months. A
 * running scene calls update every frame; when a minute falls due it goes to addMinute, which
 * hands over to addhour, addday and addmonth as each unit fills. Every level runs its checks in a
 * set order, and some depend on values the step before has just changed. The calendar array holds
 * only the current month and is rebuilt whenever the month changes in either direction, with
 * startowyDzienMiesiaca carrying the weekday across.
 */
#include "world/world_time.h"

#include <algorithm>
#include <vector>

#include "farm/farma.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/convert.h"
#include "platform/memory.h"
#include "ponies/kucyk.h"
#include "world/doroslosc.h"
#include "world/gazeta.h"
#include "world/slub.h"

std::shared_ptr<TWorldTime> WorldTime;

namespace {

// The ponies as they stand now: a notice opened for one of them may change the list.
std::vector<std::shared_ptr<TKucyk>> ponies() {
  // Null entries are dropped here, so the loops over the copy can use each pony unchecked.
  std::vector<std::shared_ptr<TKucyk>> out;
  for (const auto& k : listaKucykow)
    if (k) out.push_back(k);
  return out;
}

}  // namespace

// Gives each calendar slot a day object at once, so the array holds no nulls before the first
// month is built.
TWorldTime::TWorldTime() : actTime(plat::millis()) {
  for (auto& d : dzien) d = std::make_shared<TDzien>();
}

// A factor of 0 makes update skip the minute branch; the tutorial, scenario and hint steps still
// run while the clock stands.
int TWorldTime::stopTime() {
  licznikCzasu = 0;
  return 0;
}

int TWorldTime::normalTime() {
  licznikCzasu = 1.0f;
  return 0;
}

int TWorldTime::midTime() {
  licznikCzasu = 0.5f;
  return 0;
}

int TWorldTime::fastTime() {
  licznikCzasu = 0.25f;
  return 0;
}

int TWorldTime::liczbaMinut() { return przeliczNaMinuty(day, month, year, g, m); }

// Months count as 30 days and years as 12 such months. Day 2, month 1, year 1 at 6:30 gives 30 +
// 360 + 2880 + 43200 + 518400 = 564870. Day and month are not reduced by one, so stamps are good
// for comparing and subtracting, not as minutes since a start.
int TWorldTime::przeliczNaMinuty(int d, int mo, int y, int hour, int minute) {
  // In 32 bits, wrapping as the game's stamps do: a date no clock reaches still gives one.
  using plat::add32;
  using plat::mul32;
  return add32(add32(add32(add32(minute, mul32(60, hour)), mul32(1440, d)), mul32(43200, mo)),
               mul32(518400, y));
}

// Counter values 0 to 4 are the working days, 5 and 6 the weekend.
int TWorldTime::dzienPracy() { return licznikTygodnia <= 4 ? 1 : 0; }

int TWorldTime::jest_pozno() { return g >= 18 ? 1 : 0; }

int TWorldTime::jest_ranek() { return g >= 6 && g <= 11 ? 1 : 0; }

int TWorldTime::startPraca() { return 0; }

int TWorldTime::setup() {
  for (int k = 0; k < 7; ++k)
    dni[k] = GetTSCStringKey(Teksty, "Teksty", "d" + std::to_string(k + 1), 0);
  licznikCzasu = 1.0f;
  startNewTime();
  return 0;
}

// Replaces the day objects instead of clearing them, so contests, weddings and prizes of the old
// month go with them. With a start weekday of 2, day 1 gets 2 and day 6 gets (2 + 5) % 7 = 0, a
// Monday.
void TWorldTime::noweDni() {
  for (int i = 0; i < kDays; ++i) {
    auto d = std::make_shared<TDzien>();
    d->nrDnia = (startowyDzienMiesiaca + i) % 7;
    dzien[i] = d;
  }
}

// The start weekday is set before noweDni, which reads it, and the fresh days must exist before
// wylosujDni runs. The date itself is not touched here; ustawDate sets it.
int TWorldTime::startNewTime() {
  listaSlubow.clear();
  czasTutoriala = 0;
  krokTutoriala = 0;
  startowyDzienMiesiaca = 0;
  noweDni();
  wylosujDni();
  powiadomionoDzisiaj = 0;
  // The pony the hints watched belongs to the game before.
  kucykGracza.reset();
  return 0;
}

// Gives the weekday name and the time with a padded minute, such as 7:05; the hour is not padded.
std::string TWorldTime::Slownie_Dzien() {
  const int weekday = dzisiaj().nrDnia;
  std::string name = weekday >= 0 && weekday < 7 ? dni[weekday] : std::string();
  return name + " " + std::to_string(g) + ":" + (m < 10 ? "0" : "") + std::to_string(m);
}

// The clamp keeps the index valid even before a date is set: day 0 yields the first slot.
TDzien& TWorldTime::dzisiaj() {
  const int i = std::clamp(day - 1, 0, kDays - 1);
  if (!dzien[i]) dzien[i] = std::make_shared<TDzien>();
  return *dzien[i];
}

// Only the five date fields change. The weekday counter and the month's calendar stay as they are,
// so a caller moving the date has to bring those in line itself.
int TWorldTime::ustawDate(int d, int mo, int y, int hour, int minute) {
  struct Field {
    const char* name;
    int value, low, high;
    int* target;
  } fields[] = {{"day", d, 1, kDays, &day},
                {"month", mo, 1, 12, &month},
                {"year", y, 1, kLastYear, &year},
                {"hour", hour, 0, 23, &g},
                {"minute", minute, 0, 59, &m}};
  for (Field& f : fields) {
    const int v = std::clamp(f.value, f.low, f.high);
    if (v != f.value)
      plat::print(std::string("Clock: ") + f.name + " " + std::to_string(f.value) +
                  " out of range, set to " + std::to_string(v));
    *f.target = v;
  }
  return 0;
}

int TWorldTime::update(const std::string& place) {
  hooksTutorial();
  if (licznikCzasu > 0) {
    MinelaSekunda = 0;
    actTime = plat::millis();
    if (actTime >= destTime) {
      addMinute(place, 1);
      // The next minute is counted from now, not from the missed due time, so a long frame gives
      // one minute and no burst to catch up. At factor 0.25 the wait is 375 ms.
      destTime = plat::millis() + plat::trunc32(1500.0 * licznikCzasu);
    }
  }
  if (farma && farma->fade == 0) sprawdzScenariusz();
  if (scenariuszFileName == "singielka.tsc" && hintNumber < 8) hintStep();
  return 0;
}

bool TWorldTime::farmaDoMenu() {
  // From the park or the party the farm fades with target 514; from the farm's own menu
  // with target 0.
  return farma && (farma->celPoFade == 514 || (farma->celPoFade == 0 && farma->dFade == 1));
}

// A flag of 0 moves the clock without the quest, discovery, event, plot and tutorial checks of the
// minute. On the minute that fills the hour, addhour takes over and the rest of the minute's
// checks are left out.
int TWorldTime::addMinute(const std::string& place, int flag) {
  if (flag != 0) sprawdzQuesty(place);
  ++m;
  sprawdzSluby();
  if (m >= 60) {
    m = 0;
    addhour(place);
    return 0;
  }
  if (place == "PARK" && tylkoDziesiecMinut() != 0) infoOKonkursie();
  if (flag != 0) sprawdzOdkrycia(place);
  if (flag != 0) sprawdzZdazenia(place);
  if (flag != 0) sprawdzPoletka(place);
  if (warunek == 4 && flag != 0) sprawdzTutorial(place);
  return 0;
}

// The day rolls over before the hourly checks, so at midnight they already see the new date and
// hour 0.
int TWorldTime::addhour(const std::string& place) {
  ++g;
  if (g >= 24) {
    g = 0;
    addday();
    powiadomionoDzisiaj = 0;
  }
  sprawdzCiaze("");
  sprawdzPrace(place);
  sprawdzKonkursy();
  sprawdzChorobe(place);
  sprawdzPogode();
  sprawdzOdkrycia(place);
  if (place == "FARMA") sprawdzQuesty(place);
  if (place != "SEN") sprawdzZachcianki();
  // A peak of the last hour (fireworks, a party) gives its pages back.
  plat::releaseFreedMemory();
  return 0;
}

int TWorldTime::addday() {
  for (const auto& k : ponies()) k->bylDzisiajWPracy = 0;
  ++day;
  if (day > kDays) {
    day = 1;
    addmonth();
  }
  if (gazeta) gazeta->wygeneruj(0);
  ++licznikTygodnia;
  if (licznikTygodnia >= 7) licznikTygodnia = 0;
  for (const auto& k : ponies()) {
    // Read before the age goes up: the notice is due only on the day a pony passes from young to
    // adult, and only for the player's own.
    const int young = k->mlody();
    k->wiek = plat::add32(k->wiek, 1);
    if (k->dorosly() && young && k->obcy == 0) infoDoroslosci(k);
    // The work standing recovers by one a day up to 4. A pony at 0 needs two days to reach 2, the
    // least that getReady accepts for a job.
    if (k->praca < 4) ++k->praca;
    k->skalujKucykaZgodnieZWiekiem();
  }
  sprawdzCiaze("");
  upgradeCiazy();
  sprawdzWiek();
  return 0;
}

int TWorldTime::addmonth() {
  // A 30-day month is four weeks and two days, so the next one starts two weekdays later: after a
  // start on 6 comes a start on 1.
  startowyDzienMiesiaca = (startowyDzienMiesiaca + 2) % 7;
  noweDni();
  wylosujDni();
  ++month;
  if (month >= 13) {
    month = 1;
    ++year;
  }
  if (!listaSlubow.empty()) sprawdzDni();
  return 0;
}

// Steps the date and weekday counter back one day. Ages, pregnancies and work standing are not
// wound back; the ponies are only rescaled.
int TWorldTime::prefday() {
  --day;
  --licznikTygodnia;
  if (licznikTygodnia < 0) licznikTygodnia = 6;
  if (day <= 0) {
    day = kDays;
    prefmonth();
  }
  for (const auto& k : ponies()) k->skalujKucykaZgodnieZWiekiem();
  return 0;
}

int TWorldTime::prefmonth() {
  // Adding 5 modulo 7 is stepping back two weekdays without going negative; it undoes the shift of
  // addmonth, as 1 becomes 6 again.
  startowyDzienMiesiaca = (startowyDzienMiesiaca + 5) % 7;
  noweDni();
  wylosujDni();
  --month;
  if (month <= 0) {
    month = 12;
    --year;
  }
  if (!listaSlubow.empty()) sprawdzDni();
  return 0;
}

int TWorldTime::infoDoroslosci(const std::shared_ptr<TKucyk>& pony) {
  auto notice = std::make_shared<TInfoDoroslosci>();
  notice->start(pony);
  return 0;
}
