// The quests' command lines: words that change the player's money, ponies, storage and
// crops, or award a trophy.
#include <algorithm>
#include <climits>

#include "contests/trofea.h"
#include "economy/artykuly.h"
#include "economy/zakupy.h"
#include "farm/farma.h"
#include "foundation/gfx/utils.h"
#include "foundation/wallet/kasa.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "world/questy.h"
#include "world/world_time.h"

namespace {

// Indexes into a pony's Cechy, in the numbering that kucykiGracza and UstawCechyKucyka also take.
constexpr int kHunger = 0, kCompany = 1, kEnergy = 2, kBeauty = 3, kHappiness = 4;

// A payment is taken whole, as every other payment: the cash may fall below 0.
void questyPoleceniaCash(int amount) {
  if (KasaGracza) KasaGracza->dodajKase(amount);
}

// Every player pony away on a trip until `minutes` from now, except those on a shift.
void trip(TWyswietlaczQuestowD& q, int minutes) {
  // The return time is an absolute game minute: 420 at minute 1000 gives 1420. Without a WorldTime
  // the count starts from 0.
  const int back = (WorldTime ? WorldTime->liczbaMinut() : 0) + minutes;
  for (const auto& k : listaKucykow)
    if (k && k->obcy == 0 && k->lokalizacja != "PRACA") k->czasPowrotu = back;
  // Set even when no pony qualified for the trip.
  q.przerwa = 1;
}

void plague() {
  if (!farma) return;
  bool gone = false;
  // The loop header has no increment because erase already returns the next crop; advancing again
  // after it would skip one.
  for (auto it = farma->listaChodowlanych.begin(); it != farma->listaChodowlanych.end();) {
    if (plat::randInt(1, 2) == 1) {
      it = farma->listaChodowlanych.erase(it);
      gone = true;
    } else {
      ++it;
    }
  }
  // The lost crops no longer block the walk grid.
  if (gone) farma->sprawdzVA();
}

// One row of the table. The lambdas capture nothing, so they convert to plain function pointers
// and get the window as their argument.
struct Polecenie {
  const char* word;
  void (*run)(TWyswietlaczQuestowD&);
};

// In the order the interpreter tests them.
constexpr Polecenie kPolecenia[] = {
    {"SZCZESCIE+ALL",
     [](TWyswietlaczQuestowD& q) { q.kucykiGracza(kHappiness, plat::randInt(15, 30)); }},
    {"ENERGIA-ALL",
     [](TWyswietlaczQuestowD& q) { q.kucykiGracza(kEnergy, -plat::randInt(10, 15)); }},
    {"ENERGIA+ALL",
     [](TWyswietlaczQuestowD& q) { q.kucykiGracza(kEnergy, plat::randInt(15, 30)); }},
    {"GRZYBY", [](TWyswietlaczQuestowD& q) { q.dajGraczowi(9, plat::randInt(3, 5)); }},
    {"OTRUJ",
     [](TWyswietlaczQuestowD& q) {
       // An assignment, not a subtraction: running the word twice leaves the same value, and only
       // the quest's pony is touched.
       if (q.kucyk) q.kucyk->zdrowie = 1;
     }},
    {"URODA+",
     [](TWyswietlaczQuestowD& q) {
       // Added, as the other trait words add theirs.
       if (q.kucyk)
         q.kucyk->UstawCechyKucyka(q.kucyk->Cechy[kBeauty] + static_cast<float>(plat::randInt(15, 30)),
                                   kBeauty);
     }},
    {"SYMPATIA+ALL", [](TWyswietlaczQuestowD& q) { q.sympatia(1); }},
    {"SYMPATIA-ALL", [](TWyswietlaczQuestowD& q) { q.sympatia(-1); }},
    {"DARCZYNCA",
     [](TWyswietlaczQuestowD& q) {
       if (dajTrofeum) dajTrofeum->start(5, "FARMA", q.kucyk);
     }},
    {"JABLKA", [](TWyswietlaczQuestowD& q) { q.dajGraczowi(1, plat::randInt(3, 5)); }},
    {"GLOD+ALL", [](TWyswietlaczQuestowD& q) { q.kucykiGracza(kHunger, plat::randInt(15, 30)); }},
    {"PORZADNY",
     [](TWyswietlaczQuestowD& q) {
       if (dajTrofeum) dajTrofeum->start(6, "FARMA", q.kucyk);
     }},
    {"KASA-5", [](TWyswietlaczQuestowD&) { questyPoleceniaCash(-5); }},
    {"KASA-1", [](TWyswietlaczQuestowD&) { questyPoleceniaCash(-1); }},
    {"KASA+250", [](TWyswietlaczQuestowD&) { questyPoleceniaCash(250); }},
    {"KASA-25", [](TWyswietlaczQuestowD&) { questyPoleceniaCash(-25); }},
    {"KASA-50", [](TWyswietlaczQuestowD&) { questyPoleceniaCash(-50); }},
    {"KASA-100", [](TWyswietlaczQuestowD&) { questyPoleceniaCash(-100); }},
    {"OWOCE",
     [](TWyswietlaczQuestowD& q) {
       // Three separate draws, so the amounts can differ. Article 1 is the one that JABLKA gives
       // too.
       q.dajGraczowi(1, plat::randInt(1, 2));
       q.dajGraczowi(4, plat::randInt(1, 2));
       q.dajGraczowi(5, plat::randInt(1, 2));
     }},
    {"PLAGA", [](TWyswietlaczQuestowD&) { plague(); }},
    {"KASA+25", [](TWyswietlaczQuestowD&) { questyPoleceniaCash(25); }},
    {"TOWAZYSTWO+",
     [](TWyswietlaczQuestowD& q) { q.kucykiGracza(kCompany, plat::randInt(15, 30)); }},
    {"WYCIECZKA", [](TWyswietlaczQuestowD& q) { trip(q, 420); }},
    {"PRZERWA", [](TWyswietlaczQuestowD& q) { trip(q, 60); }},
};

// Compares whole words, so "KASA-5" never matches the row of "KASA-50" and the order of the rows
// cannot change the result. The pointer refers to the static table and stays valid.
const Polecenie* find(const std::string& word) {
  for (const auto& p : kPolecenia)
    if (word == p.word) return &p;
  return nullptr;
}

}  // namespace

// Uses the same lookup as wykonaj, so both accept exactly the same words.
bool znanePolecenie(const std::string& word) { return find(word) != nullptr; }

int zmienCechyGracza(int i, int n) {
  // Checked before Cechy is indexed; a trait outside 0 to 5 changes nothing.
  if (i < 0 || i > 5) return 0;
  for (const auto& k : listaKucykow)
    if (k && k->obcy == 0)
      k->UstawCechyKucyka(k->Cechy[static_cast<std::size_t>(i)] + static_cast<float>(n), i);
  return 0;
}

int TWyswietlaczQuestowD::kucykiGracza(int i, int n) { return zmienCechyGracza(i, n); }

// Raises the count of an article already in storage, or appends a new entry when none has the id.
// The sum is made in long long, so INT_MAX - 2 plus 5 gives INT_MAX instead of overflowing.
int TWyswietlaczQuestowD::dajGraczowi(int id, int count) {
  if (!farma) return 0;
  bool stored = false;
  for (const auto& a : farma->listaKupionejZywnosci)
    if (a && a->id == id) {
      // A saved count at the int's end stays there.
      a->liczba = static_cast<int>(std::min(static_cast<long long>(a->liczba) + count,
                                            static_cast<long long>(INT_MAX)));
      stored = true;
    }
  if (stored) return 0;
  auto a = std::make_shared<TArt>();
  a->id = id;
  // An id that the food list does not know is still stored, just without a picture taken from an
  // article.
  if (auto article = TObjectSprzedazy::getById(listaZywnosci, id)) a->img = article->img;
  a->liczba = count;
  farma->listaKupionejZywnosci.push_back(a);
  return 0;
}

// Both SYMPATIA words end here; their rows keep them known to znanePolecenie.
int TWyswietlaczQuestowD::sympatia(int) { return 0; }

// Words run from left to right, a repeated word runs again, and an unknown one is skipped without
// stopping the line. "KASA-25 GLOD+ALL" takes 25 from the cash, then raises trait 0 by a random
// amount.
int TWyswietlaczQuestowD::wykonaj(const std::string& line) {
  if (line.empty()) return 0;
  for (const auto& word : splitString(line, " "))
    if (const auto* p = find(word)) p->run(*this);
  return 0;
}
