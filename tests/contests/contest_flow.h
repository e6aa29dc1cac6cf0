// What the contest flows share: the facts they report at the end, the texts drawn since
// the stage began, the language's texts and the game's ponies by name.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "platform/draw2d.h"
#include "ponies/kucyk.h"
#include "world/world_time.h"

namespace contestflow {

inline std::string result;
// The texts drawn since the stage began.
inline std::vector<std::string> seen;

inline void fact(const std::string& name, const std::string& value) {
  result += " " + name + "=" + value;
}
inline void fact(const std::string& name, bool ok) { fact(name, std::to_string(ok)); }

inline std::string tekst(const std::string& group, const std::string& key) {
  return GetTSCStringKey(Teksty, group, key, 0);
}

// Word-wrapped lines keep the space that ended their last word.
inline bool shown(const std::string& text) {
  for (const auto& s : seen)
    if (s == text || s == text + " ") return true;
  return false;
}

// A wrapped message: its first line, longer than its first word (a name drawn alone, as
// on the podium, is no message), is one of the texts drawn.
inline bool shownStart(const std::string& text) {
  const std::size_t firstWord = text.find(' ');
  for (std::string s : seen) {
    if (!s.empty() && s.back() == ' ') s.pop_back();
    if (s.size() > firstWord && text.rfind(s, 0) == 0) return true;
  }
  return false;
}

inline std::shared_ptr<TKucyk> named(const std::string& name) {
  for (const auto& k : listaKucykow)
    if (k && k->imie == name) return k;
  return nullptr;
}

// The first day of the month with a contest of `kind`, a minute before its hour.
inline bool toContestHour(int kind) {
  for (int d = 1; d <= TWorldTime::kDays; ++d) {
    const auto& day = WorldTime->dzien[d - 1];
    if (day && day->rodzajKonkursu == kind) {
      WorldTime->ustawDate(d, WorldTime->month, WorldTime->year, day->godzinaK - 1, 59);
      return true;
    }
  }
  return false;
}

inline void watchDraws(const plat::DrawRecord& d) {
  if (d.kind == plat::DrawRecord::kText) seen.push_back(d.text);
}

}  // namespace contestflow
