// Clouds, newspaper, calendar and planned weddings of a saved game.
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "farm/chmura.h"
#include "farm/farma.h"
#include "park/park.h"
#include "platform/app.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "profiles/save_blocks.h"
#include "profiles/save_lists.h"
#include "world/deszcz.h"
#include "world/gazeta.h"
#include "world/slub.h"
#include "world/world_time.h"

namespace {

const char* const kChmury = "profile::chmury";
const char* const kGazeta = "Profile::Gazeta";
const char* const kKalendarz = "Profile::Kalendarz";
const char* const kSluby = "Profile::sluby";

// True when some key stands directly in the group.
bool present(const saveio::Reader& in, const std::string& group) { return in.holdsKeys(group); }

// The save's progress line: the milliseconds since it began, alone on the line.
void saveWorldElapsed(const saveio::Writer& out) { plat::print(std::to_string(out.elapsed())); }

void writeCloud(saveio::Writer& out, const std::string& key, const TChmura& c) {
  const float values[] = {c.speed,
                          static_cast<float>(c.r),
                          c.x,
                          c.y,
                          static_cast<float>(c.nrImg),
                          static_cast<float>(c.stan),
                          static_cast<float>(c.lifeTime),
                          c.a,
                          static_cast<float>(c.opoznienie)};
  for (int i = 0; i < 9; ++i) out.number(kChmury, key, values[i], i);
}

// The cloud of the key, or null (with a line) when its picture or state is none of the
// cloud's own.
std::shared_ptr<TChmura> readCloud(saveio::Reader& in, const std::string& key) {
  auto c = std::make_shared<TChmura>();
  c->speed = in.real(kChmury, key, 0, 0);
  c->r = in.number(kChmury, key, 0, 1);
  c->x = in.real(kChmury, key, 0, 2);
  c->y = in.real(kChmury, key, 0, 3);
  c->nrImg = in.number(kChmury, key, 0, 4);
  c->stan = in.number(kChmury, key, 0, 5);
  c->lifeTime = in.number(kChmury, key, 0, 6);
  c->a = in.real(kChmury, key, 0, 7);
  c->opoznienie = in.number(kChmury, key, 0, 8);
  if (c->nrImg < 0 || c->nrImg > 4 || c->stan < TChmura::st_czeka || c->stan > TChmura::st_zanika) {
    in.problem(kChmury, key,
               "has picture " + std::to_string(c->nrImg) + " and state " + std::to_string(c->stan),
               "left out");
    return nullptr;
  }
  return c;
}

// The path of a numbered subgroup: group::name<n>.
std::string numbered(const char* group, const char* name, int n) {
  std::string path = group;
  path += "::";
  path += name;
  path += std::to_string(n);
  return path;
}

std::string newsGroup(int n) { return numbered(kGazeta, "News", n); }
std::string offerGroup(int n) { return numbered(kGazeta, "Oferta", n); }
std::string dayGroup(int i) { return numbered(kKalendarz, "dzien", i); }
std::string weddingGroup(int n) { return numbered(kSluby, "s", n); }

}  // namespace

void zapiszChmury(SaveState& s) {
  auto& out = s.out;
  out.group("profile", "chmury");
  int n = 0;
  if (farma)
    n = static_cast<int>(std::count_if(farma->listaChmur.begin(), farma->listaChmur.end(),
                                       [](const auto& c) { return c != nullptr; }));
  out.number(kChmury, "iloscFarma", static_cast<float>(n));
  if (farma) {
    int k = 1;
    for (const auto& c : farma->listaChmur)
      if (c) writeCloud(out, "ChmuraFarma" + std::to_string(k++), *c);
  }
  saveWorldElapsed(out);
  if (park) {
    int k = 1;
    for (const auto& c : park->listaChmur)
      if (c) writeCloud(out, "ChmuraPark" + std::to_string(k++), *c);
  }
}

void zapiszGazete(SaveState& s) {
  auto& out = s.out;
  out.group("Profile", "Gazeta");
  const TGazeta fresh;
  const TGazeta& g = gazeta ? *gazeta : fresh;
  int n = 1;
  for (const auto& item : g.listaInformacji) {
    if (!item) continue;
    const std::string group = newsGroup(n);
    out.group(kGazeta, "News" + std::to_string(n++));
    out.text(group, "tytul", item->tytul);
    out.text(group, "tresc", item->tresc);
    out.text(group, "info", item->info);
    out.number(group, "rodzaj", static_cast<float>(item->rodzaj));
    for (int i = 0; i < 4; ++i)
      out.text(group, "miejsce" + std::to_string(i + 1), item->miejsce[std::size_t(i)]);
  }
  saveWorldElapsed(out);
  n = 1;
  for (const auto& offer : g.listaOfertPracy) {
    if (!offer) continue;
    const std::string group = offerGroup(n);
    out.group(kGazeta, "Oferta" + std::to_string(n++));
    out.number(group, "galaz", static_cast<float>(offer->galaz));
    out.number(group, "stopien", static_cast<float>(offer->stopien));
    out.number(group, "id", static_cast<float>(offer->id));
    out.text(group, "zaklad", offer->zaklad);
    out.text(group, "tekst", offer->tekst);
    out.text(group, "tytul", offer->tytul);
  }
  if (g.czyChmurka != 0) {
    out.number(kGazeta, "chmurka", 1);
    out.number(kGazeta, "godzinaChmur", static_cast<float>(g.godzinaChmur));
    out.number(kGazeta, "czasChmur", static_cast<float>(g.czasChmur));
    out.number(kGazeta, "gestosc", static_cast<float>(g.gestoscChmur));
  } else {
    out.number(kGazeta, "chmurka", 0);
  }
  if (g.czyDeszcz != 0) {
    out.number(kGazeta, "deszcz", 1);
    out.number(kGazeta, "godzina", static_cast<float>(g.godzinaDeszczu));
    out.number(kGazeta, "czasTrwania", static_cast<float>(g.czasTrwania));
  } else {
    out.number(kGazeta, "deszcz", 0);
  }
}

void zapiszKalendarz(SaveState& s) {
  auto& out = s.out;
  saveWorldElapsed(out);
  out.group("Profile", "Kalendarz");
  const TWorldTime fresh;
  const TWorldTime& t = WorldTime ? *WorldTime : fresh;
  out.number(kKalendarz, "startowyDzien", static_cast<float>(t.startowyDzienMiesiaca));
  const TDzien empty;
  for (int i = 0; i < TWorldTime::kDays; ++i) {
    const auto& cell = t.dzien[std::size_t(i)];
    const TDzien& d = cell ? *cell : empty;
    const std::string group = dayGroup(i);
    out.group(kKalendarz, "dzien" + std::to_string(i));
    out.number(group, "rodzajKonkursu", static_cast<float>(d.rodzajKonkursu));
    out.number(group, "nrDnia", static_cast<float>(d.nrDnia));
    out.number(group, "godzinaKonkursu", static_cast<float>(d.godzinaK));
    for (int k = 0; k < 4; ++k)
      out.number(group, "spektakl" + std::to_string(k + 1),
                 static_cast<float>(d.spektakl[std::size_t(k)]));
    out.number(group, "nagroda1", static_cast<float>(d.nagroda[0]));
    out.number(group, "odbyloSie", static_cast<float>(d.odbyloSie));
    out.number(group, "nagroda2", static_cast<float>(d.nagroda[1]));
    out.number(group, "nagroda3", static_cast<float>(d.nagroda[2]));
    out.pony(group, "kuc1", d.kuc1);
    out.pony(group, "kuc2", d.kuc2);
  }
}

void zapiszSluby(SaveState& s) {
  auto& out = s.out;
  out.group("Profile", "sluby");
  const auto weddings = std::count_if(listaSlubow.begin(), listaSlubow.end(),
                                      [](const auto& w) { return w != nullptr; });
  out.number(kSluby, "ilosc", static_cast<float>(weddings));
  saveWorldElapsed(out);
  int n = 1;
  for (const auto& w : listaSlubow) {
    if (!w) continue;
    const std::string group = weddingGroup(n);
    out.group(kSluby, "s" + std::to_string(n++));
    out.pony(group, "kuc1", w->kuc1);
    out.pony(group, "kuc2", w->kuc2);
    // Only guests that are ponies get a key, but the count takes in every place, so an
    // empty place comes back as one.
    out.number(group, "goscie", static_cast<float>(w->listaZaproszonych.size()));
    out.number(group, "miejsce", static_cast<float>(w->miejsce));
    out.number(group, "jedzenie", static_cast<float>(w->jedzenie));
    out.number(group, "muza", static_cast<float>(w->muza));
    out.number(group, "zaliczony", static_cast<float>(w->zaliczony));
    int k = 1;
    for (const auto& g : w->listaZaproszonych)
      if (g) out.pony(group, "g" + std::to_string(k++), g);
    out.number(group, "data", static_cast<float>(w->dataSlubu.day), 0);
    out.number(group, "data", static_cast<float>(w->dataSlubu.month), 1);
    out.number(group, "data", static_cast<float>(w->dataSlubu.year), 2);
  }
}

void wczytajChmury(LoadState& s) {
  auto& in = s.in;
  const int count = in.count(kChmury, "iloscFarma");
  saveio::entriesPastCount(in, kChmury, "ChmuraFarma", count, [&](int k) {
    return in.has(kChmury, "ChmuraFarma" + std::to_string(k));
  });
  if (farma) {
    farma->listaChmur.clear();
    // A cloud missing from the file is one of zeros, and the clouds after it are read.
    saveio::ListLines lines(in, kChmury);
    for (int k = 1; k <= count; ++k) {
      const std::string key = "ChmuraFarma" + std::to_string(k);
      if (!in.has(kChmury, key)) {
        lines.missing(kChmury, key);
        farma->listaChmur.push_back(std::make_shared<TChmura>());
      } else if (auto c = readCloud(in, key)) {
        farma->listaChmur.push_back(c);
      }
    }
  }
  // The park's clouds are written but not read back: the park keeps the clouds it has.
}

void wczytajGazete(LoadState& s) {
  auto& in = s.in;
  auto& p = s.paper;
  if (gazeta) gazeta->wylosujKrzyzowke();
  p = LoadState::Paper{};
  // A save without the paper gives empty items and offers and no forecast, told once.
  const bool whole = present(in, kGazeta) || present(in, newsGroup(1));
  if (!whole) in.problem(kGazeta, "*", "is missing", "an empty paper");
  for (int n = 1; n <= 2; ++n) {
    auto item = std::make_shared<TNews>();
    const std::string group = newsGroup(n);
    if (whole && present(in, group)) {
      item->tytul = in.text(group, "tytul");
      item->tresc = in.text(group, "tresc");
      item->info = in.text(group, "info");
      item->rodzaj = in.number(group, "rodzaj");
      for (int i = 0; i < 4; ++i)
        item->miejsce[std::size_t(i)] = in.text(group, "miejsce" + std::to_string(i + 1));
    } else if (whole) {
      in.problem(group, "*", "is missing", "an empty item");
    }
    p.news[std::size_t(n - 1)] = item;
  }
  for (int n = 1; n <= 4; ++n) {
    auto offer = std::make_shared<TOferta>();
    const std::string group = offerGroup(n);
    if (whole && present(in, group)) {
      offer->galaz = in.number(group, "galaz");
      offer->stopien = in.number(group, "stopien");
      offer->id = in.number(group, "id");
      offer->zaklad = in.text(group, "zaklad");
      offer->tekst = in.text(group, "tekst");
      offer->tytul = in.text(group, "tytul");
    } else if (whole) {
      in.problem(group, "*", "is missing", "an empty offer");
    }
    p.offers[std::size_t(n - 1)] = offer;
  }
  if (!whole) return;
  p.clouds = in.number(kGazeta, "chmurka");
  p.rain = in.number(kGazeta, "deszcz");
  if (p.rain != 0) {
    p.rainHour = in.number(kGazeta, "godzina");
    p.rainLength = in.number(kGazeta, "czasTrwania");
  }
  if (p.clouds != 0) {
    p.cloudHour = in.number(kGazeta, "godzinaChmur");
    p.cloudLength = in.number(kGazeta, "czasChmur");
    // Each unit of density is four more clouds at once; a paper forecasts 2 to 6. One
    // below 0 brings none and is kept as it stands.
    const int density = in.number(kGazeta, "gestosc");
    p.density = std::min(density, TGazeta::kMaxDensity);
    if (p.density != density)
      in.problem(kGazeta, "gestosc", "is out of range (" + std::to_string(density) + ")",
                 std::to_string(p.density));
  }
}

void wczytajKalendarz(LoadState& s) {
  auto& in = s.in;
  if (!WorldTime) return;
  TWorldTime& t = *WorldTime;
  // A save without the calendar gives an empty month, told once: its contests and
  // weddings are lost.
  const bool whole = present(in, kKalendarz) || present(in, dayGroup(0));
  if (!whole) in.loss(kKalendarz, "*", "is missing", "an empty month");
  t.startowyDzienMiesiaca = whole ? in.number(kKalendarz, "startowyDzien") : 0;
  for (int i = 0; i < TWorldTime::kDays; ++i) {
    auto& cell = t.dzien[std::size_t(i)];
    if (!cell) cell = std::make_shared<TDzien>();
    TDzien& d = *cell;
    const std::string group = dayGroup(i);
    if (!whole || !present(in, group)) {
      if (whole) in.loss(group, "*", "is missing", "a day without events");
      d = TDzien();
      continue;
    }
    d.rodzajKonkursu = in.number(group, "rodzajKonkursu");
    const int weekday = in.number(group, "nrDnia");
    d.nrDnia = std::clamp(weekday, 0, 6);
    if (weekday != d.nrDnia)
      in.problem(group, "nrDnia", "is out of range (" + std::to_string(weekday) + ")",
                 std::to_string(d.nrDnia));
    d.odbyloSie = in.number(group, "odbyloSie");
    d.godzinaK = in.number(group, "godzinaKonkursu");
    for (int k = 0; k < 4; ++k)
      d.spektakl[std::size_t(k)] = in.number(group, "spektakl" + std::to_string(k + 1));
    for (int k = 0; k < 3; ++k)
      d.nagroda[std::size_t(k)] = in.number(group, "nagroda" + std::to_string(k + 1));
    d.kuc1 = in.pony(group, "kuc1");
    d.kuc2 = in.pony(group, "kuc2");
  }
}

void odtworzGazete(LoadState& s) {
  const auto& p = s.paper;
  if (!gazeta) return;
  gazeta->odtworz(p.news[0], p.news[1], p.offers[0], p.offers[1], p.offers[2], p.offers[3], p.rain,
                  p.clouds);
  gazeta->godzinaDeszczu = p.rainHour;
  gazeta->czasTrwania = p.rainLength;
  gazeta->czasChmur = p.cloudLength;
  gazeta->godzinaChmur = p.cloudHour;
  gazeta->gestoscChmur = p.density;

  // A spell that was falling at the saved time of day falls on for the rest of its length.
  if (!WorldTime || !Deszcz || p.rain == 0) return;
  const int now = 60 * WorldTime->g + WorldTime->m;
  // A damaged hour or length keeps the spell within the day.
  const int from = 60 * std::clamp(p.rainHour, 0, 24);
  const int until = from + std::clamp(p.rainLength, 0, TDeszcz::kMaxMinutes);
  if (now < from || now >= until) return;
  // The ponies took the spell's happiness loss when it began; a load does not take it again.
  std::vector<std::pair<TKucyk*, float>> happiness;
  for (const auto& k : listaKucykow)
    if (k) happiness.emplace_back(k.get(), k->Cechy[4]);
  Deszcz->Create(until - now, plat::randInt(150, 300));
  for (const auto& [k, h] : happiness) k->Cechy[4] = h;
}

void wczytajSluby(LoadState& s) {
  auto& in = s.in;
  listaSlubow.clear();
  const int count = in.count(kSluby, "ilosc");
  saveio::entriesPastCount(in, kSluby, "s", count,
                           [&](int n) { return in.has(weddingGroup(n), "kuc1"); });
  saveio::ListLines weddings(in, kSluby);
  for (int n = 1; n <= count; ++n) {
    const std::string group = weddingGroup(n);
    auto w = std::make_shared<TSlub>();
    // A wedding missing from the file keeps its place with nothing in it.
    if (!present(in, group)) {
      weddings.missing(group, "kuc1");
      w->dataSlubu = TData{};
      listaSlubow.push_back(w);
      continue;
    }
    w->kuc1 = in.pony(group, "kuc1");
    w->kuc2 = in.pony(group, "kuc2");
    w->miejsce = in.number(group, "miejsce");
    w->jedzenie = in.number(group, "jedzenie");
    w->muza = in.number(group, "muza");
    w->zaliczony = in.number(group, "zaliczony");
    // The list holds "goscie" places: a key that names no pony keeps its place empty. The
    // writer numbers only the ponies, so the places past the last key are the empty ones
    // it counted: they read empty with the missing-key line and are no loss. A key missing
    // before the last one was lost.
    const int guests = in.count(group, "goscie");
    saveio::entriesPastCount(in, group, "g", guests,
                             [&](int k) { return in.has(group, "g" + std::to_string(k)); });
    int numbered = guests;
    while (numbered > 0 && !in.has(group, "g" + std::to_string(numbered))) --numbered;
    saveio::ListLines places(in, group);
    for (int k = 1; k <= guests; ++k) {
      const std::string key = "g" + std::to_string(k);
      std::shared_ptr<TKucyk> guest;
      if (k > numbered)
        places.missing(group, key, false);
      else if (in.has(group, key))
        guest = in.pony(group, key);
      else
        places.missing(group, key);
      w->listaZaproszonych.push_back(std::move(guest));
    }
    w->dataSlubu = TData{};
    w->dataSlubu.day = in.number(group, "data", 0, 0);
    w->dataSlubu.month = in.number(group, "data", 0, 1);
    w->dataSlubu.year = in.number(group, "data", 0, 2);
    listaSlubow.push_back(w);
  }
}
