// The pony block of a saved game: one group per pony of listaKucykow with its place,
// action, talk bubble, target, looks, traits and wishes (the rest of each group is in
// save_pony_records.cpp). Pass 1 recreates the ponies; pass 2, once all of them exist,
// links them to the ponies and farm objects they were busy with.
#include <algorithm>
#include <array>
#include <vector>

#include "economy/artykuly.h"
#include "economy/obiekt.h"
#include "farm/farma.h"
#include "foundation/sound/music.h"
#include "foundation/tsc/tsc_store.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/convert.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_detail.h"
#include "ponies/kucyk_manager.h"
#include "profiles/save_blocks.h"
#include "profiles/save_lists.h"
#include "profiles/save_pony_records.h"
#include "shell/zachcianka.h"

using ponydetail::trunc32;

namespace {

constexpr const char* kBlock = "Profile::Kucyki";

// Keys of the wish flags, by wish kind.
constexpr std::array<const char*, TZachcianka::kKinds> kWishKeys = {"Zlosc",
                                                                    "Zmeczony",
                                                                    "Sennosc",
                                                                    "ChceJescPic",
                                                                    "ChceJescSlodycze",
                                                                    "Znudzenie",
                                                                    "SzukaniePartnera",
                                                                    "SzukanieTowazystwa",
                                                                    "ChceMiecDziecko",
                                                                    "ZakochanieSie",
                                                                    "Milosc",
                                                                    "ZlamaneSerce",
                                                                    "ChceSiusiu",
                                                                    "Zakupy",
                                                                    "Zabawa",
                                                                    "ChceDoFryzjera",
                                                                    "ChceDoKosmetyczki",
                                                                    "ChceGdziesWyjsc",
                                                                    "ChceUrzadzicParty",
                                                                    "Szczesliwy",
                                                                    "Smutek",
                                                                    "Kwiaty",
                                                                    "Chory",
                                                                    "Kawiarnia",
                                                                    "Teatr",
                                                                    "biblioteka",
                                                                    "dyskoteka",
                                                                    "quiz",
                                                                    "Slodycze",
                                                                    "Koszykowka"};

constexpr std::array<const char*, 6> kTraitKeys = {"GlodIPragnienie", "Towazystwo", "Energia",
                                                   "Uroda",           "Szczescie",  "Komfort"};

// The nine looks in the order they are written and read, with their valid ranges.
struct Look {
  const char* key;
  int TKucyk::*field;
  int first, last;
};
constexpr std::array<Look, 9> kLooks = {{
    {"aktywnaTexturaWlosow", &TKucyk::aktywnaTexturaWlosow, 0, 8},
    {"aktywnaTexturaOgona", &TKucyk::aktywnaTexturaOgona, 0, 8},
    {"aktywnaTexturaBody", &TKucyk::aktywnaTexturaBody, 0, 8},
    {"aktywneOkulary", &TKucyk::aktywneOkulary, 0, 3},
    {"aktywnyOgon", &TKucyk::aktywnyOgon, 0, 4},
    {"aktywneWlosy", &TKucyk::aktywneWlosy, 0, 4},
    {"aktywneSkarpety", &TKucyk::aktywneSkarpety, 0, 8},
    {"aktywnaChusta", &TKucyk::aktywnaChusta, 0, 8},
    {"aktywnyTatuaz", &TKucyk::aktywnyTatuaz, 0, 8},
}};

std::string ponyGroup(int n) {
  std::string g = kBlock;
  g += "::Kucyk_";
  g += std::to_string(n);
  return g;
}

float savePoniesWhole(float v) { return static_cast<float>(trunc32(v)); }

void savePoniesPrintSince(const saveio::Writer& out, const std::string& label = "") {
  plat::print(label + std::to_string(out.elapsed()));
}

// What the pony's current order is about, as the save names it: a pony by its identity,
// a farm object by its key, prefixed by the letter of the list it is looked for in.
std::string targetReference(const TKucyk& k) {
  if (auto other = k.dPrzedmiot.as<TKucyk>()) return "K- " + other->stworzId();
  auto obj = k.dPrzedmiot.as<TObiekt>();
  if (!obj) return "";
  const std::string& a = k.akcja2;
  if (a == "prysznic") return "P- " + obj->textID();
  if (a == "szczotka") return "S- " + obj->textID();
  if (a == "idzieZbierac" || a == "obracaDoZbierania") return "Z- " + obj->textID();
  if (a == "spi" || a == "kladzieSie") return "L- " + obj->textID();
  if (auto food = std::dynamic_pointer_cast<TZywnosc>(k.dJedzenie))
    return "J- " + std::to_string(food->id) + " " + obj->textID();
  return "";
}

void writePony(saveio::Writer& out, TKucyk& k, int n) {
  const std::string g = ponyGroup(n);
  out.group(kBlock, "Kucyk_" + std::to_string(n));
  out.text(g, "Lokacja", k.lokalizacja);
  out.number(g, "numerMiejsca", static_cast<float>(k.numerMiejsca));
  out.text(g, "id", k.stworzId());
  if (k.lokalizacja == "WESELE" && kucykManager) kucykManager->init3d(k.shared_from_this(), 0.3f);

  const std::string lok = g + "::Lokalizacja";
  out.group(g, "Lokalizacja");
  globalMusicUpdate();
  out.number(lok, "Position", k.x);
  out.number(lok, "Position", k.y, 1);
  out.number(lok, "Position", k.z, 2);
  out.number(lok, "Rotation", savePoniesWhole(k.xr));
  out.number(lok, "Rotation", savePoniesWhole(k.yr), 1);
  out.number(lok, "Rotation", savePoniesWhole(k.zr), 2);
  out.number(lok, "ScreenPosition", static_cast<float>(k.screenx));
  globalMusicUpdate();
  out.number(lok, "ScreenPosition", static_cast<float>(k.screeny), 1);
  out.number(lok, "CzasPowrotu", static_cast<float>(k.czasPowrotu));
  out.number(lok, "pozycjaNaOkregu", static_cast<float>(k.pozycjaNaOkregu));
  out.number(lok, "PomPosition", savePoniesWhole(k.xPom));
  out.number(lok, "PomPosition", savePoniesWhole(k.yPom), 1);
  globalMusicUpdate();
  out.number(lok, "PomPosition", savePoniesWhole(k.zPom), 2);
  out.number(lok, "PomRotation", savePoniesWhole(k.xrPom));
  out.number(lok, "PomRotation", savePoniesWhole(k.yrPom), 1);
  out.number(lok, "PomRotation", savePoniesWhole(k.zrPom), 2);
  globalMusicUpdate();
  out.number(lok, "NumerFarmy", static_cast<float>(k.numerFarmy));

  const std::string akc = g + "::Akction";
  out.group(g, "Akction");
  out.text(akc, "akcja", k.akcja);
  out.text(akc, "akcja2", k.akcja2);
  out.number(akc, "nrAkcji", static_cast<float>(k.nrAkcji));
  globalMusicUpdate();
  // The walk target is not kept: a loaded pony stands on its own spot.
  out.number(akc, "dX", k.x);
  out.number(akc, "dZ", k.z);
  out.number(akc, "krokow", static_cast<float>(k.krokow));
  out.text(akc, "rodzajRozmowy", k.rodzajRozmowy);
  globalMusicUpdate();
  savePoniesPrintSince(out, "--- ");
  out.text(akc, "oswiadczyny", k.oswiadczyny ? k.oswiadczyny->stworzId() : std::string("null"));

  globalMusicUpdate();
  const std::string emot = akc + "::emotRozmowy";
  out.group(akc, "emotRozmowy");
  if (const auto& e = k.emotRozmowy) {
    out.number(emot, "jest", 1);
    out.number(emot, "k", static_cast<float>(e->k));
    out.number(emot, "b", e->b);
    globalMusicUpdate();
    out.number(emot, "db", e->db);
    out.number(emot, "scale", e->scale);
    out.number(emot, "dscale", e->dscale);
    out.number(emot, "y", e->y);
    globalMusicUpdate();
    out.number(emot, "zanika", static_cast<float>(e->zanika));
    out.number(emot, "typ", static_cast<float>(e->typ));
  } else {
    out.number(emot, "jest", 0);
  }

  savePoniesPrintSince(out);
  globalMusicUpdate();
  const std::string target = targetReference(k);
  globalMusicUpdate();
  savePoniesPrintSince(out);
  out.text(akc, "dPrzedmiot", target);

  const std::string tex = g + "::Texturing";
  out.group(g, "Texturing");
  for (std::size_t i = 0; i < kLooks.size(); ++i) {
    if (i == 0 || i == 3 || i == 8) globalMusicUpdate();
    out.number(tex, kLooks[i].key, static_cast<float>(k.*kLooks[i].field));
  }

  const std::string cechy = g + "::Cechy";
  out.group(g, "Cechy");
  globalMusicUpdate();
  for (std::size_t i = 0; i < kTraitKeys.size(); ++i) {
    if (i == 4) globalMusicUpdate();
    out.number(cechy, kTraitKeys[i], k.Cechy[i]);
  }
  savePoniesPrintSince(out);

  // Every pony starts from no flags, so no wish of one pony reaches the next.
  std::array<int, TZachcianka::kKinds + 1> flags{};
  out.group(g, "Emocje");
  globalMusicUpdate();
  for (int kind = 0; kind < TZachcianka::kKinds; ++kind)
    if (k.jest_zachcianka(kind)) flags[std::size_t(kind)] = 1;
  for (int kind = 0; kind < TZachcianka::kKinds; ++kind)
    out.number(g + "::Emocje", kWishKeys[std::size_t(kind)],
               static_cast<float>(flags[std::size_t(kind)]));

  zapiszKucykaHistorie(out, g, k);
  globalMusicUpdate();
  savePoniesPrintSince(out, "koniec petli: ");
}

// ---- pass 1 ----

// Numbers of the pony groups the block holds ("Kucyk_" and decimal digits, any case).
std::vector<int> ponyGroupNumbers(const saveio::Reader& in) {
  std::vector<int> numbers;
  if (!in.file()) return numbers;
  for (const auto& grp : in.file()->GetGroupList(kBlock)) {
    const std::string& name = grp->Name;
    if (name.size() <= 6 || name.size() > 6 + 9 || !tsc::equalsFolded(name.substr(0, 6), "Kucyk_"))
      continue;
    const std::string digits = name.substr(6);
    if ((digits.size() > 1 && digits[0] == '0') ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    numbers.push_back(std::stoi(digits));
  }
  std::sort(numbers.begin(), numbers.end());
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  return numbers;
}

void readBubble(saveio::Reader& in, const std::string& g, TKucyk& k) {
  const std::string emot = g + "::Akction::emotRozmowy";
  if (in.real(emot, "jest") != 1.0f) return;
  const int typ = in.number(emot, "typ");
  if (typ < 0 || typ >= TZachcianka::kEmotes) {
    in.problem(emot, "typ", std::to_string(typ) + " is no talk bubble", "no bubble");
    return;
  }
  auto e = std::make_shared<TZachcianka>();
  e->typ = typ;
  e->emot = 1;
  e->gadanie = 1;
  e->k = in.number(emot, "k");
  e->b = in.real(emot, "b");
  e->db = in.real(emot, "db");
  e->scale = in.real(emot, "scale");
  e->dscale = in.real(emot, "dscale");
  e->nad_glowa = 1;
  e->x = k.screenx;
  e->y = in.real(emot, "y");
  e->ys = k.screeny;
  e->dy = 30;
  e->zanika = in.number(emot, "zanika");
  e->update();
  k.emotRozmowy = std::move(e);
}

void readLooks(saveio::Reader& in, const std::string& g, TKucyk& k) {
  const std::string tex = g + "::Texturing";
  for (const Look& l : kLooks) {
    int v = in.number(tex, l.key);
    // Glasses below 0 are none, as 0 is.
    const bool fine =
        (v >= l.first && v <= l.last) || (l.field == &TKucyk::aktywneOkulary && v < 0);
    if (!fine) {
      const int fixed = v < l.first ? l.first : l.last;
      in.problem(tex, l.key,
                 std::to_string(v) + " is outside " + std::to_string(l.first) + " to " +
                     std::to_string(l.last),
                 std::to_string(fixed));
      v = fixed;
    }
    k.*l.field = v;
  }
}

void savePoniesReadPony(saveio::Reader& in, int n) {
  const std::string g = ponyGroup(n);
  const std::string lok = g + "::Lokalizacja";
  // The place is read as it stands, however far out: the pony's id is made from it, and
  // every link the save holds names the id the writer made. A coordinate that is not a
  // finite number reads 0, with a line.
  const float x = in.real(lok, "Position", 0, 0);
  const float z = in.real(lok, "Position", 0, 2);
  const std::string place = in.text(g, "lokacja");
  const auto kp = kucykManager->dodajKucyka(0.28f, trunc32(x), trunc32(z), place);
  TKucyk& k = *kp;
  k.y = in.real(lok, "Position", 0, 1);

  k.xr = in.real(lok, "Rotation", 0, 0);
  k.yr = in.real(lok, "Rotation", 0, 1);
  k.zr = in.real(lok, "Rotation", 0, 2);
  // Beyond where the game ever puts a pony on screen, the sums with a view would overflow.
  k.screenx =
      in.bounded(lok, "ScreenPosition", -TKucyk::kFarthestScreen, TKucyk::kFarthestScreen, 0, 0);
  k.screeny =
      in.bounded(lok, "ScreenPosition", -TKucyk::kFarthestScreen, TKucyk::kFarthestScreen, 0, 1);
  k.pozycjaNaOkregu = in.number(lok, "pozycjaNaOkregu");
  k.numerMiejsca = in.number(g, "numerMiejsca");
  if (k.numerMiejsca < 0 || k.numerMiejsca > 2) {
    in.problem(g, "numerMiejsca", std::to_string(k.numerMiejsca) + " is no park map", "0");
    k.numerMiejsca = 0;
  }

  const std::string akc = g + "::Akction";
  k.akcja = in.text(akc, "akcja");
  k.akcja2 = in.text(akc, "akcja2");
  k.nrAkcji = in.number(akc, "nrAkcji");
  k.dX = trunc32(k.x);
  k.dZ = trunc32(k.z);
  k.krokow = in.number(akc, "krokow");

  readLooks(in, g, k);
  for (std::size_t i = 0; i < kTraitKeys.size(); ++i)
    k.Cechy[i] = in.real(g + "::Cechy", kTraitKeys[i]);

  wczytajKucykaCzasy(in, g, k);

  // Only a flag of exactly 1 gives the wish back, settled, in kind order.
  for (int kind = 0; kind < TZachcianka::kKinds; ++kind)
    if (in.real(g + "::Emocje", kWishKeys[std::size_t(kind)]) == 1.0f) k.dodajGotowa(kind);

  wczytajKucykaHistorie(in, g, k);
  readBubble(in, g, k);

  // A stranger caught stepping into the park is sent home instead.
  if (k.akcja == "wchodziDoParku") {
    k.akcja = "noaction";
    k.lokalizacja = "NIGDZIE";
    // A saved stamp near the int's end wraps as the clock's stamps do.
    k.czasPobytu = plat::add32(k.czasPobytu, 1000);
  }
  if (k.obcy == 0) {
    kucykManager->init3d(kp, 0.3f);
    k.numerFarmy = -1;
  } else {
    k.numerFarmy = in.number(lok, "NumerFarmy");
    plat::print("NUMER FARMY : " + k.imie + " - " + std::to_string(k.numerFarmy));
  }
}

// ---- pass 2 ----

// The text after the n-th blank; the whole text when it has fewer blanks.
std::string afterBlanks(const std::string& text, int n) {
  std::size_t at = 0;
  for (int i = 0; i < n; ++i) {
    const std::size_t blank = text.find(' ', at);
    if (blank == std::string::npos) return text;
    at = blank + 1;
  }
  return text.substr(at);
}

void readTarget(saveio::Reader& in, const std::string& akc, TKucyk& k) {
  const std::string ref = in.text(akc, "dPrzedmiot");
  if (ref.empty()) return;
  const char letter = ref[0];
  // A name may hold blanks: the key is everything after the prefix (and a meal's food).
  const std::string key = afterBlanks(ref, letter == 'J' ? 2 : 1);
  const auto inList = [&](const TFarma::ObjList TFarma::*list) -> std::shared_ptr<TObiekt> {
    return farma ? TObiekt::getObjectByTextID((*farma).*list, key) : nullptr;
  };
  std::shared_ptr<TObiekt> obj;
  switch (letter) {
    case 'K': {
      auto other = TKucyk::getById(key);
      k.dPrzedmiot = other;
      if (!other) in.problem(akc, "dPrzedmiot", "names no pony (\"" + ref + "\")", "none");
      return;
    }
    case 'P':
    case 'S':
      obj = inList(&TFarma::specjale);
      break;
    case 'Z':
      obj = inList(&TFarma::listaKolektorow);
      break;
    case 'L':
      obj = inList(&TFarma::podlogi);
      break;
    case 'J':
      obj = inList(&TFarma::konstrukcje);
      break;
    default:
      in.problem(akc, "dPrzedmiot", "is no reference (\"" + ref + "\")", "none");
      return;
  }
  k.dPrzedmiot = obj;
  if (!obj) {
    in.problem(akc, "dPrzedmiot", "names no farm object (\"" + ref + "\")", "none");
    return;
  }
  // Equipment, beds and troughs in use are not offered to a second pony; collectables
  // carry no such flag.
  if (letter != 'Z') obj->uzywany = 1;
}

}  // namespace

void zapiszKucyki(SaveState& s) {
  int n = 0;
  for (const auto& k : listaKucykow) {
    if (!k) continue;
    plat::print("start petli zapis kucykow: " + std::to_string(s.out.elapsed()));
    globalMusicUpdate();
    writePony(s.out, *k, n);
    ++n;
  }
}

void wczytajKucyki(LoadState& s) {
  auto& in = s.in;
  const auto present = ponyGroupNumbers(in);
  const int count = std::max(s.liczbaKucykow, 0);
  s.ponyGroups.clear();
  // Groups past the count are not read: the ponies they hold are lost.
  const auto beyond = std::lower_bound(present.begin(), present.end(), count);
  const int past = static_cast<int>(present.end() - beyond);
  if (past > 0)
    in.loss(kBlock, "Kucyk_" + std::to_string(*beyond),
            "lies past the pony count " + std::to_string(count),
            std::to_string(past) + " pony groups not read");
  // The pass ends with the last group the file holds, whatever the count says.
  const int last = beyond == present.begin() ? -1 : *(beyond - 1);
  s.poniesSaved = last + 1 + past;
  if (last + 1 < count)
    in.loss("Profile", "LiczbaKucykow",
            "is " + std::to_string(count) + ", but " +
                (last < 0 ? std::string("no pony group is within it")
                          : "the last pony group within it is Kucyk_" + std::to_string(last)),
            "no pony made for the numbers after it");
  // Groups past the ponies one load makes are lost as well.
  const SaveSteps& steps = saveSteps();
  const int limit = std::max(steps.ponyLimit, 0);
  const auto made = present.begin() + std::min<std::ptrdiff_t>(beyond - present.begin(), limit);
  if (made != beyond)
    in.loss(kBlock, "Kucyk_" + std::to_string(*made),
            "lies past the " + std::to_string(limit) + " ponies one load makes",
            std::to_string(beyond - made) + " pony groups not read");
  if (last < 0) return;
  if (!kucykManager) {
    in.problem("Profile", "LiczbaKucykow", "ponies cannot be made yet", "none read");
    return;
  }
  // A group missing between two others is a pony lost: none is made in its place.
  saveio::ListLines gaps(in, kBlock);
  int next = 0;
  for (auto it = present.begin(); it != made; ++it) {
    const int n = *it;
    if (next < n)
      gaps.lose(kBlock, "Kucyk_" + std::to_string(next),
                n - next == 1 ? "is missing" : "to Kucyk_" + std::to_string(n - 1) + " are missing",
                "no pony made");
    savePoniesReadPony(in, n);
    s.ponyGroups.push_back(n);
    ++s.poniesRead;
    next = n + 1;
    if (steps.ponyMade) steps.ponyMade(s.poniesRead);
  }
}

void wczytajRelacje(LoadState& s) {
  // Each pony of the list reads the group pass 1 made it from.
  auto group = s.ponyGroups.begin();
  for (const auto& k : listaKucykow) {
    if (!k) continue;
    if (group == s.ponyGroups.end()) break;
    const int n = *group++;
    const std::string g = ponyGroup(n);
    wczytajKucykaZnajomych(s.in, g, *k);
    readTarget(s.in, g + "::Akction", *k);
    k->oswiadczyny =
        s.in.pony("Profile::kucyki::kucyk_" + std::to_string(n) + "::Akction", "oswiadczyny");
  }
}
