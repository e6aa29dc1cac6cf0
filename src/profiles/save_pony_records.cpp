// Identity, history, relations, belongings and food of each pony in a saved game.
#include "profiles/save_pony_records.h"

#include <memory>
#include <string>
#include <vector>

#include "contests/trofea.h"
#include "economy/artykuly.h"
#include "economy/zakupy.h"
#include "foundation/gfx/utils.h"
#include "platform/app.h"
#include "platform/convert.h"
#include "ponies/kucyk.h"
#include "profiles/save_blocks.h"
#include "profiles/save_lists.h"
#include "town/teatr.h"
#include "town/znajomosc.h"
#include "world/kariera.h"
#include "world/world_time.h"

namespace {

using saveio::Reader;
using saveio::Writer;

struct PonyInt {
  const char* key;
  int TKucyk::*field;
};

constexpr PonyInt kAchievements[] = {
    {"wygraneKonkursy", &TKucyk::wygraneKonkursy},
    {"udzialKonkursy", &TKucyk::udzialKonkursy},
    {"wygraneQuizy", &TKucyk::wygraneQuizy},
    {"udzialQuizy", &TKucyk::udzialQuizy},
    {"wygraneWyscigi", &TKucyk::WygraneWyscigi},
    {"udzialWyscigi", &TKucyk::udzialWyscigi},
    {"zarobionePieniadze", &TKucyk::zarobionePieniadze},
    {"liczbaAwansow", &TKucyk::liczbaAwansow},
    {"stanCywilny", &TKucyk::stanCywilny},
};

struct PonyDate {
  const char* key;
  TData TKucyk::*field;
};

// In the order the file holds them.
constexpr PonyDate kServices[] = {
    {"dataStrzyzenia", &TKucyk::dataStrzyzenia},
    {"dataModelowania", &TKucyk::dataModelowania},
    {"dataFarbowania", &TKucyk::dataFarbowania},
    {"dataUkladania", &TKucyk::dataUkladania},
    {"dataSzczotkowania", &TKucyk::dataSzczotkowania},
    {"dataCzyszczenia", &TKucyk::dataCzyszczenia},
};

struct RecordInt {
  const char* key;
  int TZnajomosc::*field;
};

// The record's keys after "kucId", "stan" and "wskaznikstanu".
constexpr RecordInt kRecordStamps[] = {
    {"ostatniaPogawedka", &TZnajomosc::ostatniaPogawedka},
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
    {"czasZlamanegoSerca", &TZnajomosc::czasZlamanegoSerca},
};

float real(int v) { return static_cast<float>(v); }

// Day, month, year, hour and minute joined by single blanks.
std::string dateText(const TData& d) {
  saveio::Record r;
  r << d.day << d.month << d.year << d.g << d.m;
  return r.str();
}

// Pieces split at every single blank, so a doubled blank moves the later ones on; a short
// text fills what it holds and zeroes the rest, with one line.
void savePonyRecordsReadDate(Reader& in, const std::string& group, const std::string& key,
                             TData& d) {
  int* const fields[] = {&d.day, &d.month, &d.year, &d.g, &d.m};
  std::vector<std::string> parts;
  if (in.has(group, key)) {
    parts = splitString(in.text(group, key), " ");
    if (parts.size() < 5)
      in.problem(group, key, "has " + std::to_string(parts.size()) + " of 5 pieces", "the rest 0");
  } else {
    in.missing(group, key);
  }
  for (std::size_t i = 0; i < 5; ++i) *fields[i] = i < parts.size() ? plat::textToInt(parts[i]) : 0;
}

// Entries prefix1 to prefix<count> of a numbered list: `each` gets every key the file
// holds, `gap` (after its line) every key it lacks, and the entries after a gap are read.
// A gap is a loss unless the writer leaves such keys out (`lost` false).
template <class Each, class Gap>
void eachEntry(Reader& in, const std::string& group, const std::string& prefix, int count,
               bool lost, Each&& each, Gap&& gap) {
  saveio::entriesPastCount(in, group, prefix, count,
                           [&](int n) { return in.has(group, prefix + std::to_string(n)); });
  saveio::ListLines lines(in, group, lost);
  for (int n = 1; n <= count; ++n) {
    const std::string key = prefix + std::to_string(n);
    if (!in.has(group, key)) {
      lines.missing(group, key);
      gap();
      continue;
    }
    each(key);
  }
}

void dropped(Reader& in, const std::string& group, const std::string& key,
             const std::string& what) {
  in.problem(group, key, what, "dropped");
}

// The article an item entry names: the kind picks the list, the id the article.
std::shared_ptr<TObjectSprzedazy> itemArticle(Reader& in, const std::string& group,
                                              const std::string& key, const std::string& kind,
                                              int id) {
  std::shared_ptr<TObjectSprzedazy> article;
  if (kind == "PIERSCIONEK" || kind == "OBRACZKA" || kind == "UPOMINEK_K" || kind == "UPOMINEK_M")
    article = TObjectSprzedazy::getById(listaUpominkow, id);
  else if (kind == "SZCZOTKA" || kind == "MYCIE")
    article = TObjectSprzedazy::getById(listaRzeczyOsobistych, id);
  else if (kind == "ZYWNOSC" || kind == "ZYWNOSC-TRUJACA")
    article = TObjectSprzedazy::getById(listaZywnosci, id);
  else {
    dropped(in, group, key, "has an unknown kind (\"" + kind + "\")");
    return nullptr;
  }
  if (!article)
    dropped(in, group, key, "names no " + kind + " article (" + std::to_string(id) + ")");
  return article;
}

void readItems(Reader& in, const std::string& grupa, TKucyk& k) {
  const std::string group = grupa + "::RzeczyOsobiste";
  k.listaRzeczy.clear();
  eachEntry(in, group, "P", in.count(group, "ilosc"), true, [&](const std::string& key) {
    const auto parts = splitString(in.text(group, key), " ");
    const std::string kind = parts.empty() ? std::string() : parts[0];
    const int id = parts.size() > 1 ? plat::textToInt(parts[1]) : 0;
    // The wear, written as a float, comes back as a whole number (73.5000000 gives 73).
    const int wear = parts.size() > 2 ? saveio::wholeOfFloat(parts[2]) : 100;
    auto article = itemArticle(in, group, key, kind, id);
    if (!article) return;
    auto item = std::make_shared<TPrzedmiotKuca>();
    item->img = article->img;
    item->stan = real(wear);
    item->wskaznik = std::move(article);
    k.listaRzeczy.push_back(std::move(item));
  }, [] {});
}

void savePonyRecordsReadTrophies(Reader& in, const std::string& grupa, TKucyk& k) {
  k.trofeaKucyka.clear();
  saveio::readTrophyIds(in, grupa, k.trofeaKucyka);
}

void readShows(Reader& in, const std::string& grupa, TKucyk& k) {
  const std::string group = grupa + "::Spektakle";
  k.listaSpektakli.clear();
  // The writer counts the empty entries it leaves unwritten: each comes back empty.
  saveio::ListLines lines(in, group);
  eachEntry(
      in, group, "S", in.count(group, "ilosc"), false,
      [&](const std::string& key) {
        const std::string uid = in.text(group, key);
        auto show = TSpektakl::getByUID(uid);
        if (!show) lines.tell(group, key, "names no show (\"" + uid + "\")", "an empty entry");
        k.listaSpektakli.push_back(std::move(show));
      },
      [&] { k.listaSpektakli.push_back(nullptr); });
}

std::shared_ptr<TObjectSprzedazy> food(Reader& in, const std::string& group, const std::string& key,
                                       int id) {
  auto article = TObjectSprzedazy::getById(listaZywnosci, id);
  if (!article) dropped(in, group, key, "names no food (" + std::to_string(id) + ")");
  return article;
}

void readFood(Reader& in, const std::string& grupa, TKucyk& k) {
  const std::string group = grupa + "::Jedzenie";
  k.listaJedzenia.clear();
  const int count = in.count(group, "ilosc");
  saveio::entriesPastCount(in, group, "J", count,
                           [&](int n) { return in.has(group, "J" + std::to_string(n)); });
  // The count takes in the queue's empty places, which get no key and so come last: a key
  // missing before one the file holds is a food lost.
  saveio::ListLines lines(in, group);
  int run = 0;  // keys missing since the last one present
  const auto missed = [&](int upTo, bool lost) {
    for (int n = upTo - run + 1; n <= upTo; ++n) lines.missing(group, "J" + std::to_string(n), lost);
    run = 0;
  };
  for (int n = 1; n <= count; ++n) {
    const std::string key = "J" + std::to_string(n);
    if (!in.has(group, key)) {
      ++run;
      continue;
    }
    missed(n - 1, true);
    if (auto f = food(in, group, key, in.number(group, key))) k.listaJedzenia.push_back(std::move(f));
  }
  missed(count, false);
  // 0 is no food and is never looked up.
  const int now = in.number(group, "aktualny");
  k.dJedzenie = now == 0 ? nullptr : food(in, group, "aktualny", now);
}

void readCareerStart(Reader& in, const std::string& group, TKucyk& k) {
  const int job = in.number(group, "zawod");
  k.zawod = nullptr;
  if (job != 0) {
    k.zawod = TZawod::getById(job);
    if (!k.zawod) in.problem(group, "zawod", "names no job (" + std::to_string(job) + ")", "none");
  }
  k.dniOdAwansu = in.number(group, "dniOdAwansu");
  savePonyRecordsReadDate(in, group, "dataZwolnienia", k.dataZwolnienia);
  k.dniOdWolnego = in.number(group, "dniOdWOlnego");
}

}  // namespace

void zapiszKucykaHistorie(Writer& out, const std::string& grupa, TKucyk& k) {
  const std::string who = grupa + "::Osobowosc";
  out.group(grupa, "Osobowosc");
  out.text(who, "Imie", k.imie);
  out.text(who, "Plec", k.plec);
  out.number(who, "aspiracje", real(k.aspiracje));
  out.number(who, "status", real(k.status));
  out.number(who, "obcy", real(k.obcy));
  out.number(who, "wiek", real(k.wiek));
  out.number(who, "atrakcyjnosc", k.atrakcyjnosc);

  const std::string won = grupa + "::Osiagniecia";
  out.group(grupa, "Osiagniecia");
  for (const auto& a : kAchievements) out.number(won, a.key, real(k.*(a.field)));

  const std::string other = grupa + "::Inne";
  out.group(grupa, "Inne");
  out.number(other, "d", real(k.d));
  out.number(other, "AnimTime", k.anim_time);
  out.number(other, "ciaza", real(k.ciaza));
  out.number(other, "godzinaCiazy", real(k.godzinaCiazy));
  out.number(other, "zdrowie", real(k.zdrowie));
  out.number(other, "szybkoscChodzenia", real(k.szybkoscChodzenia));

  // No job is 0; the job catalogue starts its ids at 1.
  const std::string career = grupa + "::Kariera";
  out.group(grupa, "Kariera");
  out.number(career, "zawod", real(k.zawod ? k.zawod->id : 0));
  out.number(career, "dniOdAwansu", real(k.dniOdAwansu));
  out.text(career, "dataZwolnienia", dateText(k.dataZwolnienia));
  out.number(career, "dniOdWolnego", real(k.dniOdWolnego));
  out.number(career, "pracuje", k.pracuje != 0 ? 1.0f : 0.0f);
  out.number(career, "czasPracy", real(k.czasPracy));
  out.number(career, "praca", real(k.praca));

  const std::string services = grupa + "::Uslugi";
  out.group(grupa, "Uslugi");
  for (const auto& s : kServices) out.text(services, s.key, dateText(k.*(s.field)));

  const std::string times = grupa + "::Czasy";
  out.group(grupa, "Czasy");
  out.number(times, "czasKucyka", real(k.czasKucyka));
  out.number(times, "czasJedzenia", real(k.czasJedzenia));
  out.number(times, "czasRozmowy", real(k.czasRozmowy));
  out.number(times, "czasEmotaRozmowy", real(k.czasEmotaRozmowy));
  out.number(times, "skokRozmowy", k.skokRozmowy);
  out.number(times, "adSkokRozmowy", k.adSkokRozmowy);
  out.number(times, "czasPobytu", real(k.czasPobytu));
  out.number(times, "czasPowrotu", real(k.czasPowrotu));
  out.number(times, "czasSpania", real(k.czasSpania));

  // Counts are of the entries written, so a reader never asks for a key that is not there.
  const std::string friends = grupa + "::Znajomosci";
  out.group(grupa, "Znajomosci");
  int known = 0;
  for (const auto& rec : k.listaZnajomych)
    if (rec && rec->kucyk) ++known;
  out.text(friends, "ilosc", std::to_string(known));
  plat::print(std::to_string(out.elapsed()));
  int n = 1;
  for (const auto& rec : k.listaZnajomych) {
    if (!rec || !rec->kucyk) continue;
    const std::string name = "ZN" + std::to_string(n++);
    const std::string g = friends + "::" + name;
    out.group(friends, name);
    out.text(g, "kucId", rec->kucyk->stworzId());
    out.number(g, "stan", real(rec->stan));
    out.number(g, "wskaznikstanu", rec->wskaznikStanu);
    for (const auto& s : kRecordStamps) out.number(g, s.key, real((*rec).*(s.field)));
  }

  const std::string items = grupa + "::RzeczyOsobiste";
  out.group(grupa, "RzeczyOsobiste");
  int owned = 0;
  for (const auto& item : k.listaRzeczy)
    if (item && item->wskaznik) ++owned;
  out.number(items, "ilosc", real(owned));
  n = 1;
  for (const auto& item : k.listaRzeczy) {
    if (!item || !item->wskaznik) continue;
    saveio::Record r;
    r << item->wskaznik->typP << item->wskaznik->id << item->stan;
    out.text(items, "P" + std::to_string(n++), r.str());
  }
  plat::print(std::to_string(out.elapsed()));

  plat::print(std::to_string(out.elapsed()));
  const std::string trophyCount = std::to_string(k.trofeaKucyka.size());
  plat::print("TROFEA : " + trophyCount);
  saveio::Record trophies;
  for (const auto& t : k.trofeaKucyka)
    if (t) trophies << t->id;
  plat::print("WPIS : " + trophies.str());
  plat::print("COUNT : " + trophyCount);
  out.text(grupa, "trofea", trophies.str());

  const std::string shows = grupa + "::Spektakle";
  out.group(grupa, "Spektakle");
  // Every entry counts, an empty one too, though only the shows get a key: the list keeps
  // its length from save to save.
  out.number(shows, "ilosc", real(static_cast<int>(k.listaSpektakli.size())));
  n = 1;
  for (const auto& s : k.listaSpektakli)
    if (s) out.text(shows, "S" + std::to_string(n++), s->UID);

  const std::string meal = grupa + "::Jedzenie";
  out.group(grupa, "Jedzenie");
  // Every element counts, an empty one too, though only the foods get a key.
  out.number(meal, "ilosc", real(static_cast<int>(k.listaJedzenia.size())));
  n = 1;
  for (const auto& f : k.listaJedzenia)
    if (f) out.number(meal, "J" + std::to_string(n++), real(f->id));
  out.number(meal, "aktualny", real(k.dJedzenie ? k.dJedzenie->id : 0));
}

void wczytajKucykaCzasy(Reader& in, const std::string& grupa, TKucyk& k) {
  const std::string times = grupa + "::czasy";
  k.czasKucyka = in.number(times, "czasKucyka");
  k.czasJedzenia = in.number(times, "czasJedzenia");
  k.czasRozmowy = in.number(times, "czasRozmowy");
  k.czasEmotaRozmowy = in.number(times, "czasEmotaRozmowy");
  k.skokRozmowy = in.real(times, "skokRozmowy");
  k.adSkokRozmowy = in.real(times, "adskokrozmowy");
  k.czasPobytu = in.number(times, "czasPobytu");
  k.czasPowrotu = in.number(times, "czasPowrotu");
  k.czasSpania = in.number(times, "czasSpania");

  const std::string services = grupa + "::uslugi";
  for (const auto& s : kServices) savePonyRecordsReadDate(in, services, s.key, k.*(s.field));

  k.d = in.number(grupa + "::Inne", "d");
}

void wczytajKucykaHistorie(Reader& in, const std::string& grupa, TKucyk& k) {
  const std::string who = grupa + "::Osobowosc";
  k.imie = in.text(who, "imie");
  k.plec = in.text(who, "plec");
  k.aspiracje = in.number(who, "aspiracje");
  k.status = in.number(who, "status");
  k.obcy = in.number(who, "obcy");
  // The game knows only its own ponies (0) and strangers (1).
  if (k.obcy != 0 && k.obcy != 1) {
    in.problem(who, "obcy", "is " + std::to_string(k.obcy), "1");
    k.obcy = 1;
  }
  k.wiek = in.bounded(who, "wiek", 0, TKucyk::kOldest);
  k.atrakcyjnosc = in.real(who, "atrakcyjnosc");

  const std::string other = grupa + "::Inne";
  k.ciaza = in.bounded(other, "ciaza", 0, TKucyk::kLastPregnancyStage);
  k.godzinaCiazy = in.number(other, "godzinaCiazy");
  k.zdrowie = in.number(other, "zdrowie");
  // An illness the game does not know is none.
  if (k.zdrowie < 0 || k.zdrowie > TKucyk::kIllnesses) {
    in.problem(other, "zdrowie", "is " + std::to_string(k.zdrowie) + ", no illness", "0");
    k.zdrowie = 0;
  }

  const std::string career = grupa + "::Kariera";
  readCareerStart(in, career, k);
  savePonyRecordsReadTrophies(in, grupa, k);
  // Only the number 1 itself is employed.
  k.pracuje = in.real(career, "pracuje") == 1.0f ? 1 : 0;
  if (k.akcja == "noaction") k.wylosujAnimke();
  k.czasPracy = in.number(career, "czasPracy");
  k.praca = in.number(career, "praca");

  const std::string won = grupa + "::Osiagniecia";
  for (const auto& a : kAchievements) k.*(a.field) = in.number(won, a.key);

  readItems(in, grupa, k);
  readShows(in, grupa, k);
  readFood(in, grupa, k);

  // A pony made on the farm has its model already: show the saved looks and pose.
  if (k.mesh) {
    k.zmienModeleITekstury();
    k.anim_time = in.real(other, "animTime");
    k.uaktualnijAnimacje();
  }
}

void wczytajKucykaZnajomych(Reader& in, const std::string& grupa, TKucyk& k) {
  const std::string friends = grupa + "::Znajomosci";
  // The count is a text of a decimal whole number: "$10" reads 0.
  const std::string saved = in.text(friends, "ilosc");
  int count = plat::decimalToInt(saved);
  if (in.has(friends, "ilosc") && !saveio::wholeNumberText(saved))
    in.problem(friends, "ilosc", "is \"" + saved + "\", not a number", std::to_string(count));
  if (count < 0) {
    in.loss(friends, "ilosc", "is below 0", "0");
    count = 0;
  }
  if (count > saveio::kMaxCount) {
    in.loss(friends, "ilosc", "is above " + std::to_string(saveio::kMaxCount),
            std::to_string(saveio::kMaxCount));
    count = saveio::kMaxCount;
  }
  count = in.bound(friends, "ilosc", count);
  saveio::entriesPastCount(in, friends, "ZN", count, [&](int n) {
    return in.has(friends + "::ZN" + std::to_string(n), "kucId");
  });
  // Every record is read whole, then one without its pony is dropped; the records after
  // it are read. The missing keys of a record that names no pony at all (a record missing
  // from the file) are told among the list's own lines.
  saveio::ListLines lines(in, friends);
  for (int n = 1; n <= count; ++n) {
    const std::string g = friends + "::ZN" + std::to_string(n);
    const bool named = in.has(g, "kucId");
    const auto unread = [&](const char* key) {
      if (named || in.has(g, key)) return false;
      lines.missing(g, key);
      return true;
    };
    auto rec = std::make_shared<TZnajomosc>();
    std::string id;
    if (!unread("kucId")) id = in.text(g, "kucId");
    rec->kucyk = named ? TKucyk::getById(id) : nullptr;
    rec->stan = unread("stan") ? 0 : in.number(g, "stan");
    rec->wskaznikStanu = unread("wskaznikstanu") ? 0 : in.real(g, "wskaznikstanu");
    for (const auto& s : kRecordStamps) (*rec).*(s.field) = unread(s.key) ? 0 : in.number(g, s.key);
    if (rec->kucyk)
      k.listaZnajomych.push_back(std::move(rec));
    else if (named)
      dropped(in, g, "kucId", "names no pony (\"" + id + "\")");
  }
}

void wczytajKucScenario(LoadState& s) {
  if (!WorldTime || WorldTime->warunek != 3) return;
  WorldTime->dodWarunek = s.in.number("PROFILE", "dodWarunek");
  WorldTime->kucScenario = s.in.pony("PROFILE", "kucScenario");
}
