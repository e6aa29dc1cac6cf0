// Header keys, the decision-quest queue and the wedding party of a saved game.
#include <algorithm>
#include <string>
#include <vector>

#include "farm/stawiacz.h"
#include "foundation/gfx/utils.h"
#include "foundation/wallet/kasa.h"
#include "park/wesele.h"
#include "platform/convert.h"
#include "ponies/kucyk.h"
#include "profiles/save_blocks.h"
#include "world/questy.h"
#include "world/world_time.h"

namespace {

// Writes the header of a saved game through SaveState's writer and restores it through LoadState's
// reader. Each zapisz function writes a complete set of keys, putting default values in place of a
// game object that does not exist. The matching wczytaj function reads the keys back, pulls bad
// values into range or drops them, and reports each such repair through the reader. A wedding that
// cannot be resumed sends the game to the farm by setting the load state's miejsce.
const char* const kProfile = "Profile";
const char* const kWesele = "Profile::Wesele";

}  // namespace

void zapiszNaglowek(SaveState& s) {
  auto& out = s.out;
  // With no WorldTime the goal and date of a default clock are written, so the header keeps the
  // same shape.
  const TWorldTime fresh;
  const TWorldTime& t = WorldTime ? *WorldTime : fresh;
  out.text(kProfile, "Warunek", (saveio::Record() << t.warunek << t.wartosc << t.takNie).str());
  if (t.warunek == 3) {
    out.pony(kProfile, "kucScenario", t.kucScenario);
    out.number(kProfile, "dodWarunek", static_cast<float>(t.dodWarunek));
  }
  // Toys paid for and not placed yet come back as money: the toy placer starts empty.
  double money = KasaGracza ? KasaGracza->cash : 0;
  if (stawiacz) money += static_cast<double>(stawiacz->pendingValue());
  out.number(kProfile, "Konto", static_cast<float>(money));
  out.number(kProfile, "LiczbaKucykow", static_cast<float>(listaKucykow.size()));
  // All five numbers go under one key at indexes 0 to 4. readDate takes them back by position, so
  // the order here must match its arrays.
  const int date[] = {t.day, t.month, t.year, t.g, t.m};
  for (int i = 0; i < 5; ++i) out.number(kProfile, "Data", static_cast<float>(date[i]), i);
  out.number(kProfile, "licznikTygodnia", static_cast<float>(t.licznikTygodnia));
  out.number(kProfile, "licznikTygodnia", static_cast<float>(t.licznikTygodnia));
}

// The text is the next number followed by the type of each queued quest, each ending in a space:
// next 2 with types 5 and 7 gives "2 5 7 ". Empty slots in the queue are skipped.
void zapiszQuestyD(SaveState& s) {
  std::string text = std::to_string(questyD ? questyD->nastepny : 0) + " ";
  if (questyD)
    for (const auto& q : questyD->listaZdazen)
      if (q) text += std::to_string(q->typ) + " ";
  s.out.text(kProfile, "questyD", text);
}

// The group is written even when there is no party, from a default TWesele, so wczytajWesele can
// take a group without keys as missing.
void zapiszWesele(SaveState& s) {
  auto& out = s.out;
  const TWesele fresh;
  const TWesele& w = wesele ? *wesele : fresh;
  out.group(kProfile, "wesele");
  out.number(kWesele, "Zywnosc", static_cast<float>(w.wybraneJedzenie));
  out.number(kWesele, "Muzyka", static_cast<float>(w.wybranaMuzyka));
  out.number(kWesele, "Miejsce", static_cast<float>(w.wybraneMiejsce));
  out.text(kWesele, "akcja", w.akcja);
  out.number(kWesele, "ox", static_cast<float>(w.ox));
  out.number(kWesele, "oy", static_cast<float>(w.oy));
  out.number(kWesele, "osx", static_cast<float>(w.osx));
  out.number(kWesele, "osy", static_cast<float>(w.osy));
  out.pony(kWesele, "mlodyKucyk1", w.mlodyKucyk1);
  out.pony(kWesele, "mlodyKucyk2", w.mlodyKucyk2);
}

namespace {

// The goal's three pieces; pieces the text lacks are 0.
void readGoal(saveio::Reader& in, TWorldTime& t) {
  int goal[3] = {0, 0, 0};
  if (in.has(kProfile, "warunek")) {
    const auto parts = splitString(in.text(kProfile, "warunek"), " ");
    // Extra pieces are ignored and absent ones stay 0: "3 50" gives 3, 50, 0 and one report.
    for (std::size_t i = 0; i < 3 && i < parts.size(); ++i) goal[i] = plat::textToInt(parts[i]);
    if (parts.size() < 3)
      in.problem(kProfile, "warunek", "has " + std::to_string(parts.size()) + " of 3 pieces",
                 "the rest 0");
  } else {
    in.missing(kProfile, "warunek");
  }
  t.warunek = goal[0];
  t.wartosc = goal[1];
  t.takNie = goal[2];
  // Only a goal of kind 3 reads these back; no other game's survive.
  t.kucScenario.reset();
  // This wipes whatever the clock held, so the pony and number of a kind 3 goal have to be
  // restored after this call.
  t.dodWarunek = 0;
}

// Day, month, year, hour and minute, each within the clock's range.
void readDate(saveio::Reader& in, TWorldTime& t) {
  // A save without the date key starts at 1.1.1, 0:00.
  int v[5] = {1, 1, 1, 0, 0};
  if (!in.has(kProfile, "data")) {
    in.missing(kProfile, "data");
  } else {
    for (int i = 0; i < 5; ++i) v[i] = in.number(kProfile, "data", 0, i);
    const int low[] = {1, 1, 1, 0, 0};
    const int high[] = {TWorldTime::kDays, 12, TWorldTime::kLastYear, 23, 59};
    std::string saved;
    bool clamped = false;
    for (int i = 0; i < 5; ++i) {
      // The saved numbers are collected before clamping overwrites them, so the single report
      // shows the whole original date. Month 13 becomes 12 and hour 24 becomes 23.
      saved += (i ? " " : "") + std::to_string(v[i]);
      const int c = std::clamp(v[i], low[i], high[i]);
      clamped = clamped || c != v[i];
      v[i] = c;
    }
    if (clamped)
      in.problem(kProfile, "data", "is out of range (" + saved + ")",
                 std::to_string(v[0]) + "." + std::to_string(v[1]) + "." + std::to_string(v[2]) +
                     " " + std::to_string(v[3]) + ":" + std::to_string(v[4]));
  }
  t.day = v[0];
  t.month = v[1];
  t.year = v[2];
  t.g = v[3];
  t.m = v[4];
}

}  // namespace

void wczytajPodstawy(LoadState& s) {
  auto& in = s.in;
  // The money as it stands, a debt too: only what an int cannot hold is cut, to its end.
  const int cash = in.number(kProfile, "Konto");
  if (KasaGracza) KasaGracza->cash = cash;
  // The count is set before the WorldTime check, so it is there even without a clock. in.count
  // turns a negative number into 0 and cuts one that is too large.
  s.liczbaKucykow = in.count(kProfile, "LiczbaKucykow");
  if (!WorldTime) return;
  TWorldTime& t = *WorldTime;
  readGoal(in, t);
  readDate(in, t);
  const int week = in.number(kProfile, "licznikTygodnia");
  // Kept within 0 to 6: a saved 9 becomes 6 and is reported.
  t.licznikTygodnia = std::clamp(week, 0, 6);
  if (week != t.licznikTygodnia)
    in.problem(kProfile, "licznikTygodnia", "is out of range (" + std::to_string(week) + ")",
               std::to_string(t.licznikTygodnia));
}

void wczytajQuestyD(LoadState& s) {
  std::string text = s.in.text(kProfile, "questyD");
  if (!questyD) return;
  // The cast keeps bytes above 127 from turning negative where char is signed and passing for
  // blanks.
  const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  while (!text.empty() && blank(text.back())) text.pop_back();
  std::size_t lead = 0;
  while (lead < text.size() && blank(text[lead])) ++lead;
  const auto parts = splitString(text.substr(lead), " ");
  questyD->nastepny = parts.empty() ? 0 : plat::textToInt(parts[0]);
  // The queue is replaced, not extended; types that name no quest are left out and the rest keep
  // their order.
  questyD->listaZdazen.clear();
  for (std::size_t i = 1; i < parts.size(); ++i) {
    const int typ = plat::textToInt(parts[i]);
    if (auto q = TQuestDecyzyjny::getByTyp(typ))
      questyD->listaZdazen.push_back(q);
    else
      s.in.problem(kProfile, "questyD", "names no quest of type " + std::to_string(typ),
                   "left out");
  }
}

void wczytajWesele(LoadState& s) {
  auto& in = s.in;
  // With no file at all this test is passed over, and the reads below report their keys as
  // missing.
  if (in.file() && !in.holdsKeys(kWesele)) {
    in.problem(kWesele, "*", "is missing", "the game resumes on the farm");
    s.miejsce = "FARMA";
    return;
  }
  // Everything is read into locals first, so a bad venue leaves the current party untouched.
  const int food = in.number(kWesele, "Zywnosc");
  const int music = in.number(kWesele, "Muzyka");
  const int venue = in.number(kWesele, "Miejsce");
  const std::string phase = in.text(kWesele, "akcja");
  if (venue < 1 || venue > 3) {
    // No map to resume on: the game goes on at the farm.
    in.problem(kWesele, "Miejsce", "is not a venue (" + std::to_string(venue) + ")",
               "the game resumes on the farm");
    s.miejsce = "FARMA";
    return;
  }
  if (!wesele) return;
  wesele->wybraneJedzenie = food;
  wesele->wybranaMuzyka = music;
  wesele->wybraneMiejsce = venue;
  wesele->akcja = phase;
  // The venue is part of the map's file name, 2 loading dane/wesele2.tsc, which is why it had to
  // be 1 to 3.
  wesele->loadmap("dane/wesele" + std::to_string(venue) + ".tsc");
  // The couple the party was saved with names its wedding; the calendar may already hold
  // a later wedding's couple. Ids that name no pony leave the choice to the weddings.
  const auto saved = [&in](const char* key) {
    // Testing the key first keeps an absent one from being counted as a problem, as in.text would
    // do.
    return in.has(kWesele, key) ? TKucyk::getById(in.text(kWesele, key)) : nullptr;
  };
  const WeseleDoWznowienia resumed = weseleDoWznowienia(saved("mlodyKucyk1"), saved("mlodyKucyk2"));
  wesele->mlodyKucyk1 = resumed.kuc1;
  wesele->mlodyKucyk2 = resumed.kuc2;
  wesele->setup3d();
}
