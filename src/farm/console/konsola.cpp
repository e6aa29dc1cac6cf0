/*
 * Collects typed keys into a command line, runs it on Enter and shows a coloured log of the
 * answers. update toggles the panel and passes characters to dodaj; enter picks the command and
 * either acts on the shared game objects itself or hands the remaining words to a ustaw method or
 * zmienPozycje. Answers go through dopiszWpis, where the first character is a colour tag that draw
 * reads and cuts off. Ponies are addressed by their place in listaKucykow, counted from 1.
 */
#include "farm/console/konsola.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "contests/wyscigi.h"
#include "farm/farma.h"
#include "foundation/gfx/utils.h"
#include "foundation/wallet/kasa.h"
#include "park/park.h"
#include "platform/app.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "ponies/kucyk.h"
#include "profiles/profile_manager.h"
#include "shell/start.h"
#include "town/znajomosc.h"
#include "world/deszcz.h"
#include "world/gazeta.h"
#include "world/world_time.h"

std::list<std::string> listaLog;
std::shared_ptr<TKonsola> konsola;

namespace {

using plat::keys::kBackspace;
using plat::keys::kEnter;
using plat::keys::kSpace;
constexpr int kToggleKey = 192, kComma = 188;

// A number word's value; `fallback` for a word that is not one.
int number(const std::vector<std::string>& words, std::size_t at, int fallback) {
  // A minus sign is not a digit, so "-5" gives the fallback just as "12a" or a missing word does.
  // Callers pass -1 where 0 is a valid value, such as an hour. The test also keeps atoi within the
  // range of an int.
  if (at >= words.size() || czyLiczba(words[at]) != 1) return fallback;
  return words[at].empty() ? 0 : std::atoi(words[at].c_str());
}

// The digits at the start of a word; 0 when it starts with none.
float leadingNumber(const std::vector<std::string>& words, std::size_t at) {
  // Reading stops at the first character that is not a digit: "12.5" gives 12, and "-3" gives 0.
  if (at >= words.size()) return 0;
  float v = 0;
  for (char c : words[at]) {
    if (c < '0' || c > '9') break;
    v = v * 10 + static_cast<float>(c - '0');
  }
  return v;
}

// The # flag keeps trailing zeros, so 12 is written as 12.0000000, nine significant digits in all.
std::string nine(float v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%#.9g", static_cast<double>(v));
  return buf;
}

// Every pony an acquaintance of every other at the top level.
void befriendAll() {
  for (const auto& a : listaKucykow) {
    if (!a) continue;
    for (const auto& b : listaKucykow) {
      if (!b || b == a) continue;
      a->dodajZnajomego(b);
      // The entry is looked up by its pony after the adding, so an acquaintance known from before
      // is raised to 10 as well. The outer loop reaches b in its turn and raises its entry for a.
      for (const auto& z : a->listaZnajomych)
        if (z && z->kucyk == b) {
          z->stan = 10;
          break;
        }
    }
  }
}

// Commands that use front() or back() of the list ask here first, since both are undefined on an
// empty list. The error line is already written when this returns false.
bool enoughPonies(std::size_t n) {
  if (listaKucykow.size() >= n) return true;
  TKonsola::dopiszWpis("EZa malo kucykow!");
  return false;
}

// The current profile's game read again, as the chooser reads it: the player is told what
// went wrong, and a save that could not be loaded or read is saved to no more. The farm loop
// goes on with the loaded farm, or back to the main menu when nothing is left to play.
void reloadProfile() {
  if (!profileManager || !profileManager->actProfile) return;
  TProfileManager& pm = *profileManager;
  const bool finished = pm.loadCurrent(1, 0);
  // Taken after the load, so it is the profile the load left as the current one. Holding it here
  // keeps it alive while its message is shown.
  const std::shared_ptr<TProfile> profile = pm.actProfile;
  if (!profile) return;
  if (!finished)
    TKonsola::dopiszWpis("EProfil nie zostal wczytany!");
  else if (profile->bladOdczytu != TProfile::kReadWhole)
    TKonsola::dopiszWpis("EProfil wczytany z bledami!");
  if (profile->bladOdczytu != TProfile::kReadWhole && !profile->loadMessage.empty())
    farmwin::info(profile->loadMessage);
  // A load that did not finish is dropped by the manager, and a finished one whose save was
  // unreadable only stops being current. A profile read with lesser errors stays current.
  if (!finished)
    pm.dropFailedProfile();
  else if (profile->bladOdczytu == TProfile::kUnreadable)
    pm.actProfile.reset();
}

}  // namespace

int czyLiczba(const std::string& text) {
  long long v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    v = v * 10 + (c - '0');
    // Checked after each digit, so v is at most INT_MAX before the next multiplication and cannot
    // overflow: 2147483647 passes, 2147483648 does not.
    if (v > INT_MAX) return 0;
  }
  return 1;
}

int getKucykNrByName(const std::string& name) {
  int nr = 0, found = -1;
  for (const auto& k : listaKucykow) {
    // Empty slots are counted too, which keeps this number in step with the one getKucykByNr
    // counts.
    ++nr;
    if (k && k->imie == name) found = nr;
  }
  return found;
}

std::shared_ptr<TKucyk> getKucykByNr(int nr) {
  int i = 0;
  for (const auto& k : listaKucykow) {
    ++i;
    if (k) plat::print(k->imie);
    // The slot of that number may itself be empty, so a caller can get null even for a number
    // within the list.
    if (i == nr) return k;
  }
  return nullptr;
}

TKonsola::TKonsola()
    : konsolaFont(plat::loadImageFont("gfx/fonts/bluehigh.ttf", 14, plat::kFontSmooth)) {}

int TKonsola::dopiszWpis(const std::string& line) {
  listaLog.push_front(line);
  if (static_cast<int>(listaLog.size()) > kMaxLog) listaLog.pop_back();
  return 0;
}

int TKonsola::wyslij(const std::string&) { return dopiszWpis(wpis); }

int TKonsola::show() {
  pokazuj = 1;
  return 0;
}

int TKonsola::hide() {
  pokazuj = 0;
  return 0;
}

int TKonsola::dodaj(const std::string& text) {
  // update adds one character at a time, so typing stops at exactly kMaxLine characters.
  if (static_cast<int>(wpis.size()) < kMaxLine) wpis += text;
  return 0;
}

int TKonsola::update() {
  // The toggle is read before the check for a hidden panel, otherwise a closed console could not
  // be opened again. Without debugOptions the key does nothing.
  if (debugOptions && plat::keyHit(kToggleKey) > 0) pokazuj = pokazuj ? 0 : 1;
  if (!pokazuj) return 0;
  // At 0.05 an update the cursor flips about every 20 updates, whatever the frame time.
  mig += 0.05f;
  if (mig >= 1) {
    kursorTak = kursorTak ? 0 : 1;
    mig = 0;
  }
  // Keys pressed within one frame go in as they arrived, not in key-code order.
  auto typed = [](int k) {
    // Letters and digits are accepted by codes that equal their characters, so the last branch
    // below can append the code as it is. A minus or a decimal point is not accepted, so neither
    // can be typed into a command.
    return (k >= 65 && k <= 90) || (k >= 97 && k <= 122) || (k >= 48 && k <= 57) || k == kSpace ||
           k == kComma || k == kBackspace || k == kEnter;
  };
  for (int k : plat::takeKeyPresses(typed)) {
    if (k == kSpace)
      dodaj(" ");
    else if (k == kComma)
      dodaj(",");
    else if (k == kBackspace) {
      if (!wpis.empty()) wpis.pop_back();
    } else if (k == kEnter)
      enter();
    else
      dodaj(std::string(1, static_cast<char>(k)));
  }
  return 0;
}

int TKonsola::draw() {
  if (!pokazuj) return 0;
  plat::setColor(255, 255, 255);
  plat::drawRect(0, 0, 800, 300);
  plat::setColor(0, 0, 0);
  plat::drawLine(0, 300, 800, 300);
  plat::drawLine(0, 280, 800, 280);
  if (konsolaFont) plat::setImageFont(konsolaFont);
  const std::string line = "> " + wpis;
  plat::drawText(line, 5, 283);
  if (kursorTak) {
    const float x = static_cast<float>(plat::textWidth(line) + 8);
    plat::drawLine(x, 283, x, 298);
  }
  plat::setColor(160, 160, 160);
  int i = 0;
  for (const auto& e : listaLog) {
    if (!e.empty()) {
      // A line with another tag keeps the colour of the line drawn before it, or the grey set
      // above the loop. Its first character is cut off all the same.
      if (e[0] == 'E') plat::setColor(255, 0, 0);
      if (e[0] == 'P') plat::setColor(0, 0, 0);
      if (e[0] == 'G') plat::setColor(255, 0, 255);
      // The newest line stands at y 260 and each older one 15 higher, so the 18th lands at 260 -
      // 15 * 17 = 5, still inside the panel.
      plat::drawText(e.substr(1), 5, static_cast<float>(260 - 15 * i));
    }
    ++i;
  }
  plat::setColor(255, 255, 255);
  return 0;
}

int TKonsola::enter() {
  // A copy, because the SETPOSITION branch assigns to wpis while the command runs.
  const std::string line = wpis;
  auto words = splitString(line, " ");
  // Only the parameters are left: "SETTIME 12 30" passes on 12 and 30, so index 0 is the first
  // parameter in the methods below.
  if (!words.empty()) words.erase(words.begin());
  // Matches the beginning of the line, which leaves room for parameters. Commands compared with ==
  // need the whole line to match, so a trailing blank makes them unknown.
  const auto starts = [&line](const char* w) { return line.rfind(w, 0) == 0; };
  bool known = true;
  if (starts("SETPOSITION")) {
    wpis = zmienPozycje(words);
  } else if (starts("DESZCZ")) {
    ustawDeszcz(words);
  } else if (starts("GAZETA") || line == "NEWS") {
    if (gazeta) gazeta->wygeneruj(0);
  } else if (starts("SETTIME")) {
    ustawCzas(words);
  } else if (starts("SETDATE")) {
    ustawDate(words);
  } else if (line == "DOSLUBU") {
    if (WorldTime) {
      const TData d = WorldTime->najblizszaSobota();
      plat::print("Najblizsza sobota: " + std::to_string(d.day) + "." + std::to_string(d.month) +
                  "." + std::to_string(d.year) + " " + std::to_string(d.g) + ":00");
    }
    dopiszWpis("GPatrz na DEBUG LOG");
  } else if (line == "LOC") {
    for (const auto& k : listaKucykow)
      if (k && k->obcy == 1) {
        const std::string t = k->imie + " - " + k->lokalizacja;
        plat::print(t);
        dopiszWpis("G" + t);
      }
  } else if (line == "KAWALERIA VASK") {
    if (KasaGracza) KasaGracza->dodajKase(50000);
    dopiszWpis("PKasa + 50000");
    dopiszWpis("GDo kawaleri wstapic chcialem!");
    dopiszWpis("GI duzo Vaskow na raz wypic musialem!");
  } else if (line == "GRID ON" || line == "GRID OFF") {
    const bool on = line == "GRID ON";
    if (farma) farma->siatka = on ? 1 : 0;
    dopiszWpis(on ? "PSiatka wlaczona." : "PSiatka wylaczona.");
  } else if (line == "HAPPYPONYS") {
    for (const auto& k : listaKucykow)
      if (k)
        for (auto& c : k->Cechy) c = 100;
    dopiszWpis("PCechy wszystkich kucykow na maxa!");
  } else if (line == "MAKELOVE") {
    if (enoughPonies(1)) {
      befriendAll();
      listaKucykow.front()->oswiadczyny = listaKucykow.back();
      dopiszWpis("PWszystkie kucyki kochaja sie na wzajem!");
      dopiszWpis("GHop siup Tralala!");
    }
  } else if (line == "NARODZINY") {
    if (enoughPonies(1)) {
      befriendAll();
      if (WorldTime) WorldTime->narodziny(listaKucykow.front());
      dopiszWpis("PNarodzil sie nowy kucyk.");
    }
  } else if (line == "SAVEPROFILE") {
    if (profileManager && profileManager->actProfile &&
        profileManager->actProfile->SaveProfile("pelny", "") != 0)
      dopiszWpis("EZapis nie powiodl sie!");
  } else if (line == "PONYRACE") {
    if (enoughPonies(2) && wyscigi) wyscigi->start(getKucykByNr(2));
  } else if (line == "PONYPARK") {
    if (park) park->start(getKucykByNr(3));
  } else if (line == "LOADPROFILE") {
    reloadProfile();
  } else if (line == "WESELE") {
    // The party needs a couple of two and a wedding planned for today.
    if (enoughPonies(2)) {
      if (!WorldTime || !WorldTime->getSlub()) {
        dopiszWpis("EBrak slubu na dzisiaj!");
      } else {
        // Days count from 1 and the slots of dzien from 0, so day 1 is slot 0. The range check
        // keeps the index inside, and an empty slot is passed over.
        if (WorldTime->day >= 1 && WorldTime->day <= TWorldTime::kDays)
          if (auto& d = WorldTime->dzien[static_cast<std::size_t>(WorldTime->day - 1)]) {
            d->kuc1 = listaKucykow.front();
            d->kuc2 = listaKucykow.back();
          }
        if (farma) {
          farma->celPoFade = 4;
          farma->dFade = 1;
        }
        dopiszWpis("PI po slubie...");
      }
    }
  } else {
    known = false;
  }
  // Only a line that matched no command gets this answer; a known command that could not run has
  // written its own error.
  if (!known) dopiszWpis("ENieznane polecenie");
  wpis.clear();
  return 0;
}

int TKonsola::ustawDeszcz(const std::vector<std::string>& words) {
  const int duration = number(words, 0, 0), density = number(words, 1, 0);
  if (duration < 0) dopiszWpis("ENieprawidlowa wartosc parametru: CZAS TRWANIA");
  if (density < 1) dopiszWpis("Enieprawidlowa wartosc parametru: GESTOSC");
  if (duration > 0 && density > 1) {
    // A longer rain is cut to kMaxMinutes, and the log line names the cut length, not the typed
    // one.
    const int minutes = std::min(duration, TDeszcz::kMaxMinutes);
    if (Deszcz) Deszcz->Create(minutes, density);
    dopiszWpis("PDeszcz zastartowany. Bedzie padal przez " + std::to_string(minutes) +
               " minut z gestoscia " + std::to_string(density));
  }
  return 0;
}

std::string TKonsola::ustawCzas(const std::vector<std::string>& words) {
  const int hour = number(words, 0, -1), minute = number(words, 1, -1);
  // Hour and minute are judged apart, so two wrong values give two error lines, but the clock is
  // set only when both are right.
  const bool hourOk = hour >= 0 && hour <= 23, minuteOk = minute >= 0 && minute <= 59;
  if (!hourOk) dopiszWpis("ENieprawidlowa wartosc GODZINA");
  if (!minuteOk) dopiszWpis("ENieprawidlowa wartosc MINUTA");
  if (hourOk && minuteOk && WorldTime) {
    WorldTime->g = hour;
    WorldTime->m = minute;
    // Called after both fields are set, so the contests are checked against the new time.
    WorldTime->sprawdzKonkursy();
    dopiszWpis("PUstawiony czas : " + std::to_string(hour) + ":" + std::to_string(minute));
  }
  return "";
}

std::string TKonsola::ustawDate(const std::vector<std::string>& words) {
  const int day = number(words, 0, -1), month = number(words, 1, -1);
  const bool dayOk = day >= 1 && day <= 30, monthOk = month >= 1 && month <= 12;
  if (!dayOk) dopiszWpis("ENieprawidlowa wartosc DZIEN");
  if (!monthOk) dopiszWpis("ENieprawidlowa wartosc MIESIAC");
  if (!dayOk || !monthOk || !WorldTime) return "";
  TWorldTime& w = *WorldTime;
  if (w.month != month) {
    // The loop makes one pass more than the difference, and a pass that finds the month reached
    // changes nothing. The direction follows the plain numbers: from 11 to 2 it steps back, not
    // forward over the year's end.
    const int k = std::abs(w.month - month);
    for (int i = 0; i <= k; ++i) {
      if (w.month > month) w.prefmonth();
      if (w.month < month) w.addmonth();
    }
  }
  // w.day carries the month's starting offset: day 5 with an offset of 2 is 7. The offset is read
  // after the month steps, so it is the one in force once the month has changed.
  const int target = day + w.startowyDzienMiesiaca;
  if (w.day != target) {
    const int k = std::abs(w.day - target);
    for (int i = 0; i <= k; ++i) {
      if (w.day > target) w.prefday();
      if (w.day < target) w.addday();
    }
  }
  w.sprawdzKonkursy();
  dopiszWpis("PUstawiona data : " + std::to_string(target) + "." + std::to_string(month));
  return "";
}

std::string TKonsola::zmienPozycje(const std::vector<std::string>& words) {
  const bool pony = !words.empty() && words[0] == "K";
  int nr = 0;
  if (words.size() > 1) {
    // Digits are taken as a number first, so a pony whose name is all digits can be reached only
    // by its number.
    if (czyLiczba(words[1]) == 1)
      nr = number(words, 1, 0);
    else if (pony)
      nr = getKucykNrByName(words[1]);
  }
  const float x = leadingNumber(words, 2), y = leadingNumber(words, 3);
  bool bad = false;
  if (!pony) {
    dopiszWpis("EBLAD: nieprawidlowy rodzaj obiektu!");
    bad = true;
  }
  // Covers a missing word (0), a name not found (-1) and a number beyond the list. Both checks run
  // before the return, so a wrong kind and a wrong number are reported together.
  if (nr == -1 || nr < 1 || nr > static_cast<int>(listaKucykow.size())) {
    dopiszWpis("EBLAD: obiekt o podanym identyfikatorze nie istnieje!");
    bad = true;
  }
  if (bad) return "";
  auto k = getKucykByNr(nr);
  if (!k) return "";
  // x is the pony's own x, y its z: the two that place it on the map.
  k->x = x;
  k->z = y;
  // Must follow both assignments, as the screen position is worked out anew from the moved pony.
  k->makeScreenCoords();
  dopiszWpis("P Kucyk " + k->imie + " przesuniety na pozycje " + nine(x) + ", " + nine(y));
  return "";
}
