/*
 * Keeps one pony's view of another: a level, stan, and an indicator, wskaznikStanu, that collects
 * the effect of talks until it moves the level. The record belongs to the owner passed in by the
 * caller and points at the other pony through kucyk, so a pair has a separate record on each side.
 * rozmowa() applies a topic to the indicator, calls update() to turn it into a level step, and
 * then adds wishes, the floating sign and status changes. The small predicates tell which acts the
 * current state allows, and updateEmotyRozmowy() picks the emote and settles whether a joke
 * succeeds. zapisz() and wczytaj() store and restore the record.
 */
#include "town/znajomosc.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "economy/artykuly.h"
#include "economy/zakupy.h"
#include "foundation/gfx/utils.h"
#include "foundation/sound/global_snd.h"
#include "foundation/text/floating_text.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "park/wesele.h"
#include "platform/app.h"
#include "platform/convert.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "town/info_oswiadczyn.h"
#include "world/world_now.h"
#include "world/world_time.h"

namespace {

// A spaced act runs once at least `minutes` passed since its stamp, either way.
bool spaced(int stamp, int minutes) {
  // Wide: a stamp read from a file may lie anywhere in the int's range.
  return std::llabs(static_cast<long long>(worldMinutes()) - stamp) >= minutes;
}

// Compares the type of the article behind each item; empty slots and items without an article are
// passed over.
bool owns(const TKucyk& k, const std::string& typ) {
  for (const auto& item : k.listaRzeczy)
    if (item && item->wskaznik && item->wskaznik->typP == typ) return true;
  return false;
}

// The numbers of a record in the order they are stored, after "kucId".
struct Stored {
  const char* key;
  // A pointer to a member lets one loop write the fields and another read them. A new entry in the
  // table is therefore saved and loaded without further code.
  int TZnajomosc::*field;
};
// The keys are the saved names, so changing one leaves the value stored under the old name unread.
// obrazony is a flag rather than a time, but is stored in the same way.
constexpr Stored kStamps[] = {{"ostatniaPogawedka", &TZnajomosc::ostatniaPogawedka},
                              {"ostatniDowcip", &TZnajomosc::ostatniDowcip},
                              {"ostatniKomplement", &TZnajomosc::ostatniKomplement},
                              {"ostatniPodarunek", &TZnajomosc::ostatniPodarunek},
                              {"ostatniaObraza", &TZnajomosc::ostatniaObraza},
                              {"ostatniePrzeprosiny", &TZnajomosc::ostatniePrzeprosiny},
                              {"ostatnieOswiadczyny", &TZnajomosc::ostatnieOswiadczyny},
                              {"ostatniePocieszenie", &TZnajomosc::ostatniePocieszenie},
                              {"ostatnieLove", &TZnajomosc::ostatnieLove},
                              {"obrazony", &TZnajomosc::obrazony},
                              {"zakochany", &TZnajomosc::zakochany},
                              {"ostatniaRozmowa", &TZnajomosc::ostatniaRozmowa},
                              {"czasZlamanegoSerca", &TZnajomosc::czasZlamanegoSerca}};

// Chat subjects are the one-character topics "1" to "9"; 0 for any other topic.
int chatSubject(const std::string& topic) {
  // "5" gives 5, while "10" gives 0 because of its length. As 0 is never a subject, callers can
  // use the result directly as a condition.
  return topic.size() == 1 && topic[0] >= '1' && topic[0] <= '9' ? topic[0] - '0' : 0;
}

// Gift topics carry the article type after a space, so "obdarowywany UPOMINEK_K" gives
// "obdarowywany".
std::string firstWord(const std::string& topic) {
  const auto pieces = splitString(topic, " ");
  return pieces.empty() ? std::string() : pieces.front();
}

}  // namespace

bool TZnajomosc::lubiTemat(const TKucyk& owner, int n) {
  if (!Teksty) return false;
  // The owner's aspiration chooses the group and the subject chooses the key: subject 1 reads P4
  // and subject 9 reads P12. Only a value of exactly 1 means liked.
  const std::string group = "Teksty::rozmowa::a" + std::to_string(owner.aspiracje);
  return GetTSCNumberKey(Teksty, group, "P" + std::to_string(n + 3), 0) == 1.0f;
}

int TZnajomosc::zadenNieJestWCiazy(const TKucyk& a, const TKucyk& b) const {
  // Both must be exactly 0 here, while moznaMiecDzieci() also accepts values below 0.
  return a.ciaza == 0 && b.ciaza == 0 ? 1 : 0;
}

// Called by rozmowa() when the level goes from 8 to 9. A pair of the same sex gets no wish, and a
// pony with nonzero obcy gets its wish by a separate call.
int TZnajomosc::dodajFascynacje(TKucyk& owner) {
  if (!kucyk || owner.plec == kucyk->plec) return 0;
  if (owner.obcy == 0)
    owner.zachcianka(9);
  else
    owner.uposledzonaZachcianka(9);
  return 0;
}

// Shifts a talk's effect by the owner's condition, and the sign may flip. From 15, a draw of 3 for
// zdrowie and 20 for a low Cechy[5] leave -8, so a good joke then lowers the indicator.
int TZnajomosc::sprawdzChoroby(const TKucyk& owner, int value) const {
  if (owner.zdrowie > 0) value -= plat::randInt(1, 5);
  if (owner.poziomNiski(owner.Cechy[5]) || owner.poziomKrytyczny(owner.Cechy[5]))
    value -= plat::randInt(15, 25);
  if (owner.poziomWysoki(owner.Cechy[3])) value += plat::randInt(5, 10);
  return value;
}

int TZnajomosc::dodajZlosc(TKucyk& owner) {
  // Anger is added only at levels below 3; from 3 upwards a bad talk costs points but brings no
  // wish.
  if (stan >= 3) return 0;
  if (owner.obcy == 0)
    owner.zachcianka(0);
  else
    owner.uposledzonaZachcianka(0);
  return 0;
}

int TZnajomosc::dodajMilosc(TKucyk& owner) {
  if (owner.obcy != 0) {
    owner.uposledzonaZachcianka(10);
    return 0;
  }
  // The sound belongs to a newly added wish, so a pony that already holds it stays silent.
  if (owner.jest_zachcianka(10)) return 0;
  owner.zachcianka(10);
  if (globalSnd) globalSnd->play(10, nullptr, 0);
  return 0;
}

int TZnajomosc::update(TKucyk& owner) {
  // Between two of the player's ponies the indicator never moves the level.
  const bool moves = owner.obcy != 0 || (kucyk && kucyk->obcy != 0);
  // A step resets the indicator to 0 and drops the surplus, so 62 does not carry 12 over. The
  // reset happens even when moves is false and the level stays.
  if (wskaznikStanu >= 50 && stan < 10) {
    obrazony = 0;
    if (moves) ++stan;
    wskaznikStanu = 0;
  }
  // Level 1 is the floor for this path; a refused proposal in rozmowa() can go lower.
  if (wskaznikStanu <= -50 && stan > 1) {
    if (moves) --stan;
    wskaznikStanu = 0;
  }
  // Matters at the ends of the scale, where no step is taken: at level 10 the indicator stops at
  // 50, and at level 1 it stops at -50.
  wskaznikStanu = std::clamp(wskaznikStanu, -50.0f, 50.0f);
  if (stan > 5) obrazony = 0;
  // Level 10 is kept for a pair of different sexes and for one love at a time; otherwise it falls
  // back to 9. This applies even when moves is false.
  if (stan == 10 && kucyk && owner.plec == kucyk->plec) stan = 9;
  if (stan == 10) {
    const auto loved = owner.kochanyKucyk();
    if (loved && loved != kucyk) stan = 9;
  }
  return 0;
}

int TZnajomosc::mozliwaPogawedka() const { return stan >= 3 && stan <= 10 ? 1 : 0; }
int TZnajomosc::mozliwyDowcip() const { return stan > 5 ? 1 : 0; }
int TZnajomosc::mozliwePrzeprosiny() const { return obrazony != 0 ? 1 : 0; }
int TZnajomosc::mozliwaGadkaOweselu(const TKucyk& a, const TKucyk&) const {
  return a.lokalizacja == "WESELE" ? 1 : 0;
}
int TZnajomosc::mozliwaObraza() const { return stan < 6 ? 1 : 0; }

int TZnajomosc::mozliweOswiadczyny(const TKucyk& a, const TKucyk& b) const {
  // The ring must be among the things of a, the one who proposes.
  return a.plec != b.plec && stan == 10 && owns(a, "PIERSCIONEK") ? 1 : 0;
}

int TZnajomosc::mozliwyPrezent(const TKucyk& a) const {
  return stan > 4 && (owns(a, "UPOMINEK_M") || owns(a, "UPOMINEK_K")) ? 1 : 0;
}

int TZnajomosc::mozliwyKomplement(const TKucyk& a, const TKucyk& b) const {
  return a.plec != b.plec && stan > 6 ? 1 : 0;
}

int TZnajomosc::moznaPocieszyc(const TKucyk& a, const TKucyk& b) const {
  // The level plays no part: b must hold wish 20, and a needs at least 50 in Cechy[4] itself.
  return b.jest_zachcianka(20) && a.Cechy[4] >= 50 ? 1 : 0;
}

int TZnajomosc::moznaUkochac(const TKucyk& a, const TKucyk& b) const {
  return a.obcy == 0 && b.obcy == 0 && stan >= 10 ? 1 : 0;
}

int TZnajomosc::moznaMiecDzieci(const TKucyk& a, const TKucyk& b) const {
  // A foal's record can stand at 10 too, and two stallions have no foals.
  return a.ciaza <= 0 && b.ciaza <= 0 && stan >= 10 && a.obcy == 0 && b.obcy == 0 &&
                 a.dorosly() && b.dorosly() && a.plec != b.plec
             ? 1
             : 0;
}

std::shared_ptr<TZnajomosc> TZnajomosc::getByKucyk(const TKucyk& owner, const TKucyk* other) {
  // Matches by address, so other must be the same object the record points at. Returns null when
  // the owner has no such record.
  for (const auto& zn : owner.listaZnajomych)
    if (zn && zn->kucyk.get() == other) return zn;
  return nullptr;
}

// Returns the emote number for the owner's side of the talk. It mostly just reads state, but
// "sluchaDowcipu" also draws the joke's outcome, so calling it twice may give different results.
int TZnajomosc::updateEmotyRozmowy(TKucyk& owner, const std::string& topic) {
  if (topic == "zapoznanie") return 0;
  if (topic == "obraz") return 1;
  if (topic == "obrazany") return 2;
  if (topic == "dupaMaryny") return stan >= 5 ? 3 : 2;
  // Must stay a test for nonzero, so that other topics fall through to the comparisons below.
  if (const int n = chatSubject(topic)) return lubiTemat(owner, n) ? 5 : 4;
  if (topic == "komplement") return 6;
  if (topic == "komplementowany") return obrazony == 0 && stan >= 5 ? 7 : 2;
  const std::string first = firstWord(topic);
  if (first == "prezent") return 0;
  if (first == "obdarowywany") return 5;
  if (topic == "oswiadczyny") return 8;
  if (topic == "oswiadczany") return 9;
  if (topic == "pocieszany") return 3;
  if (topic == "sluchaDowcipu") {
    // Half the jokes go down well.
    if (plat::randInt(1, 6) <= 3) {
      // The outcome is stored as a topic name; rozmowa() has branches for exactly these two
      // spellings.
      owner.rodzajRozmowy = "udanyDowcip";
      return 10;
    }
    owner.rodzajRozmowy = "nieUdanyDowcip";
    return 4;
  }
  if (topic == "opowiadaDowcip") return 10;
  return 0;
}

int TZnajomosc::rozmowa(TKucyk& owner, const std::string& topic) {
  // The signed effect of the talk. It stays 0 when an act comes too soon, and later decides anger,
  // the floating sign and the status change.
  int e = 0;
  const int t = worldMinutes();
  auto gain = [&](int value) {
    e = value;
    wskaznikStanu += static_cast<float>(e);
  };
  if (topic == "dupaMaryny") {
    if (spaced(ostatniaPogawedka, 15)) {
      // Small talk grows with the level: at level 6 the draw is 4 to 8 plus 0 to 3, so 4 to 11
      // before the owner's condition is counted.
      gain(sprawdzChoroby(owner, plat::randInt(4, 8) + plat::randInt(0, stan / 2)));
      ostatniaPogawedka = t;
    }
  } else if (topic == "wesele") {
    if (spaced(ostatniaPogawedka, 5)) {
      if (wesele) ++wesele->FAJNOSC;
      ostatniaPogawedka = t;
    }
  } else if (const int n = chatSubject(topic)) {
    // Small talk, wedding talk and subjects share one stamp with different waits. After a talk at
    // minute 100, a subject counts again from 105 and small talk from 115.
    if (spaced(ostatniaPogawedka, 5)) {
      const int value = lubiTemat(owner, n) ? plat::randInt(20, 30) : plat::randInt(-2, 2);
      gain(sprawdzChoroby(owner, value));
      ostatniaPogawedka = t;
    }
  } else if (topic == "komplement") {
    if (spaced(ostatniKomplement, 10)) {
      gain(sprawdzChoroby(owner, 2));
      ostatniKomplement = t;
    }
  } else if (topic == "komplementowany") {
    gain(sprawdzChoroby(owner, plat::randInt(20, 30)));
    ostatniKomplement = t;
  } else if (topic == "obrazany") {
    gain(sprawdzChoroby(owner, -plat::randInt(30, 53)));
    ostatniaObraza = t;
  } else if (topic == "obraz") {
    // The one who insults only sets its flag here; its indicator does not move. update() below
    // clears the flag again if the level is above 5.
    obrazony = 1;
  } else if (topic == "oswiadczyny") {
    const auto partner = kucyk;
    // A partner that holds no record back refuses.
    const auto back = partner ? getByKucyk(*partner, &owner) : nullptr;
    // The partner's feelings decide: its record of the owner must stand at 10, whatever this
    // record says.
    const int accepted = back && back->stan == 10 ? 1 : 0;
    auto window = std::make_shared<TInfoOswiadczyn>();
    window->start(owner.weak_from_this().lock(), partner, accepted);
    if (accepted) {
      owner.oswiadczyny = partner;
    } else if (owner.obcy == 0 && !owner.jest_zachcianka(11)) {
      owner.zachcianka(11);
      // Sets the trait to a flat 15 rather than lowering it by 15, and only when wish 11 was not
      // already held.
      owner.UstawCechyKucyka(15, 4);
    }
    ostatnieOswiadczyny = t;
  } else if (topic == "oswiadczany") {
    if (stan < 10) {
      // A refusal never takes the level below 0.
      stan = stan > 0 ? stan - 1 : 0;
      // The level has already dropped by one, and update() may take another step. At level 7 with
      // the indicator at -5, a draw of 45 gives level 6 and -50, which becomes level 5 if either
      // pony has nonzero obcy.
      wskaznikStanu -= static_cast<float>(plat::randInt(40, 50));
    }
  } else if (topic == "przepraszany") {
    if (spaced(ostatniePrzeprosiny, 10)) {
      gain(sprawdzChoroby(owner, plat::randInt(33, 42)));
      ostatniePrzeprosiny = t;
    }
  }
  // Every talk's outcome is logged, whatever its topic.
  std::cout << "kuc:" << owner.imie << " - " << topic << '\n';
  // This second chain shares no topic with the first, so at most one branch of the two runs for a
  // talk.
  if (topic == "przepros") {
    gain(plat::randInt(13, 16));
    obrazony = 0;
    ostatniePrzeprosiny = t;
    std::cout << "OK\n";
  } else if (topic == "nieUdanyDowcip") {
    gain(sprawdzChoroby(owner, -plat::randInt(15, 20)));
    ostatniDowcip = t;
  } else if (topic == "udanyDowcip") {
    gain(sprawdzChoroby(owner, plat::randInt(15, 20)));
    ostatniDowcip = t;
  } else if (topic == "opowiadaDowcip") {
    if (spaced(ostatniDowcip, 5)) {
      gain(sprawdzChoroby(owner, plat::randInt(2, 4)));
      ostatniDowcip = t;
    }
  } else if (topic == "pocieszany") {
    // Comfort raises the owner's Cechy[4] instead of the indicator, so it sets e directly and does
    // not go through gain().
    e = sprawdzChoroby(owner, plat::randInt(5, 10));
    owner.UstawCechyKucyka(owner.Cechy[4] + static_cast<float>(e), 4);
  } else if (topic == "pociesza") {
    if (spaced(ostatniePocieszenie, 10)) ostatniePocieszenie = t;
  } else if (topic == "dzieci") {
    if (kucyk && zadenNieJestWCiazy(owner, *kucyk)) {
      auto window = std::make_shared<TInfoDzieci>();
      // Only an answer of 1 from the window starts a pregnancy.
      if (window->start(owner.weak_from_this().lock(), kucyk) == 1) {
        // Only a mare of the pair carries the foal.
        TKucyk* mare = owner.plec == "K" ? &owner : kucyk->plec == "K" ? kucyk.get() : nullptr;
        if (mare) {
          mare->ciaza = 1;
          mare->godzinaCiazy = plat::randInt(8, 20);
        }
      }
    }
  }

  // Taken just before update(), so the two wishes below answer only to a rise made by the
  // indicator in this call.
  const int before = stan;
  update(owner);
  if (before == 8 && stan == 9) dodajFascynacje(owner);
  if (before == 9 && stan == 10) dodajMilosc(owner);
  if (e < 0) dodajZlosc(owner);

  const auto pieces = splitString(topic, " ");
  // Gifts are settled after update(), so the points they move can change the level only at the
  // next update().
  if (!pieces.empty() && pieces.front() == "obdarowywany") {
    const std::string& kind = pieces.back();
    const std::string sex = kind == "UPOMINEK_K" ? "K" : kind == "UPOMINEK_M" ? "M" : "";
    // The gift's type must fit the receiver: "UPOMINEK_K" for an owner whose plec is "K" draws 15
    // to 25 in its favour, and any other match takes points off the indicator.
    if (sex == owner.plec) {
      gain(sprawdzChoroby(owner, plat::randInt(15, 25)));
    } else {
      e = sprawdzChoroby(owner, plat::randInt(10, 20));
      wskaznikStanu -= static_cast<float>(e);
    }
    ostatniPodarunek = t;
  }

  // "?" stands for no effect, which includes an act repeated before its wait was over.
  const std::string sign = e > 0 ? "+" : e == 0 ? "?" : "-";
  TLecacyTekst::dodajTekst(sign, owner.obliczPozycjeMapX(), owner.obliczPozycjeMapY() - 70, 1, 1,
                           255, 0, 255, -50, nullptr, nullptr,
                           owner.lokalizacja == "PARK" ? 2 : 0);
  if (e > 0) {
    owner.atrakcyjnosc += 0.06f;
    owner.stopienStatusu += plat::randInt(1, 2);
  } else if (e < 0) {
    owner.atrakcyjnosc += 0.02f;
    owner.stopienStatusu -= plat::randInt(1, 2);
  }
  return 0;
}

// Writes the record into the given group, so each record needs a group of its own or the later one
// replaces the earlier.
int TZnajomosc::zapisz(const std::shared_ptr<TTSCFile>& file, const std::string& group) const {
  SetTSCStringKey(file, group, "kucId", kucyk ? kucyk->stworzId() : std::string(), 0, 0);
  SetTSCNumberKey(file, group, "stan", static_cast<float>(stan), 0, 0);
  SetTSCNumberKey(file, group, "wskaznikstanu", wskaznikStanu, 0, 0);
  for (const auto& s : kStamps)
    SetTSCNumberKey(file, group, s.key, static_cast<float>(this->*(s.field)), 0, 0);
  return 0;
}

std::shared_ptr<TZnajomosc> TZnajomosc::wczytaj(const std::shared_ptr<TTSCFile>& file,
                                                const std::string& group) {
  auto rec = std::make_shared<TZnajomosc>();
  // The other pony must already be findable by its id at this point, or the record ends up
  // dropped.
  rec->kucyk = TKucyk::getById(GetTSCStringKey(file, group, "kucId", 0));
  // Every key is read, so each missing one is told, before a record of no pony is dropped.
  rec->stan = plat::trunc32(GetTSCNumberKey(file, group, "stan", 0));
  rec->wskaznikStanu = GetTSCNumberKey(file, group, "wskaznikstanu", 0);
  // As a saved real: one that is no finite number would hold the level where it is for good.
  if (!std::isfinite(rec->wskaznikStanu)) {
    // Comparisons with NaN are false, so it would pass both threshold tests in update() without
    // ever causing a step.
    plat::print("The key " + group + "::wskaznikstanu is not a finite number; read 0");
    rec->wskaznikStanu = 0;
  }
  for (const auto& s : kStamps)
    (*rec).*(s.field) = plat::trunc32(GetTSCNumberKey(file, group, s.key, 0));
  // Null means the stored id led to no pony, so the caller has to check before adding the record.
  return rec->kucyk ? rec : nullptr;
}
