/*
 * Books weddings and ties them to the calendar of the current month. slub finds a free date, adds
 * the wedding to listaSlubow and lets sprawdzDni mark the day; sprawdzSluby later reads today's
 * mark and starts the farm's fade when the hour has come. Stored days include
 * startowyDzienMiesiaca, so code that goes from a wedding to a calendar index must subtract it
 * first.
 */
#include "world/slub.h"

#include "farm/farma.h"
#include "platform/app.h"
#include "ponies/kucyk.h"

std::list<std::shared_ptr<TSlub>> listaSlubow;

TSlub::TSlub() {
  if (WorldTime) {
    dataSlubu.day = WorldTime->day;
    dataSlubu.month = WorldTime->month;
    dataSlubu.year = WorldTime->year;
  }
}

// d counts from 1, the calendar index from 0. With a first weekday of 3, a stored day of 15 is
// index 12 and matches d = 13.
std::shared_ptr<TSlub> TSlub::getByData(int d, int mo, int y) {
  plat::print("DZIEN : " + std::to_string(d));
  const int first = WorldTime ? WorldTime->startowyDzienMiesiaca : 0;
  for (const auto& w : listaSlubow) {
    if (!w) continue;
    const int index = w->dataSlubu.day - first;
    plat::print("SZUKANY SLUB : " + std::to_string(index) + " - " + std::to_string(d - 1) +
                " sl.dataSlubu.month : " + std::to_string(w->dataSlubu.month) + " - " +
                std::to_string(mo));
    if (index == d - 1 && w->dataSlubu.month == mo && w->dataSlubu.year == y) return w;
  }
  return nullptr;
}

int TWorldTime::slub(const std::shared_ptr<TKucyk>& kuc1, const std::shared_ptr<TKucyk>& kuc2,
                     const std::list<std::shared_ptr<TKucyk>>& guests, int jedzenie, int miejsce,
                     int muza) {
  const TData date = najblizszaSobota();
  auto w = std::make_shared<TSlub>();
  w->kuc1 = kuc1;
  w->kuc2 = kuc2;
  w->jedzenie = jedzenie;
  w->miejsce = miejsce;
  w->muza = muza;
  w->dataSlubu = date;
  for (const auto& k : guests)
    if (k) w->listaZaproszonych.push_back(k);
  // Added before sprawdzDni, which marks only weddings in the list. One that got no date is added
  // as well and stays undated until a day is found.
  listaSlubow.push_back(w);
  sprawdzDni();
  return 0;
}

TData TWorldTime::najblizszaSobota() {
  TData date;
  // Today is index day - 1, so the search begins tomorrow and ends with this month.
  for (int i = day; i < kDays; ++i) {
    if (i < 0 || !dzien[i]) continue;
    if (dzien[i]->nrDnia == 5 && jestSlub(i + startowyDzienMiesiaca) == 0) {
      date.day = i + startowyDzienMiesiaca;
      date.month = month;
      date.year = year;
      date.g = 16;
      date.m = 0;
      date.pomoc = i;
      return date;
    }
  }
  date.day = -1;
  date.month = -1;
  date.year = -1;
  return date;
}

// Expects the stored form of the day, offset included, not a calendar index.
int TWorldTime::jestSlub(int storedDay) {
  for (const auto& w : listaSlubow)
    if (w && w->dataSlubu.day == storedDay && w->dataSlubu.month == month &&
        w->dataSlubu.year == year)
      return 1;
  return 0;
}

int TWorldTime::sprawdzDni() {
  for (const auto& w : listaSlubow) {
    if (!w) continue;
    // An undated wedding tries again on each call; those earlier in the list choose first.
    if (w->dataSlubu.day == -1) w->dataSlubu = najblizszaSobota();
    if (w->dataSlubu.month != month || w->dataSlubu.year != year) continue;
    const int i = w->dataSlubu.day - startowyDzienMiesiaca;
    // A date from a damaged save must not write outside the month.
    if (i < 0 || i >= kDays || !dzien[i]) continue;
    TDzien& d = *dzien[i];
    d.rodzajKonkursu = 3;
    d.kuc1 = w->kuc1;
    d.kuc2 = w->kuc2;
    d.godzinaK = 16;
  }
  return 0;
}

int TWorldTime::sprawdzSluby() {
  const TDzien& t = dzisiaj();
  // With godzinaK 16, hour 15 returns here and hour 16 goes on.
  if (t.rodzajKonkursu != 3 || t.godzinaK > g) return 0;
  auto w = TSlub::getByData(day, month, year);
  if (w && w->zaliczony == 0 && farma && !farmaDoMenu()) {
    farma->celPoFade = 4;
    farma->dFade = 1.0f;
  }
  return 0;
}

std::shared_ptr<TSlub> TWorldTime::getSlub() {
  auto w = TSlub::getByData(day, month, year);
  if (!w)
    plat::print("No wedding planned for " + std::to_string(day) + "/" + std::to_string(month) +
                "/" + std::to_string(year));
  return w;
}

std::shared_ptr<TSlub> TWorldTime::getSlubByDay(int d) { return TSlub::getByData(d, month, year); }
