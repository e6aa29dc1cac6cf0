// The progress lines of a full save (the milliseconds since it began, alone on a line)
// and what the file held when each was printed, so a test tells where a line stands by
// the keys and groups written before it.
#pragma once
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "foundation/tsc/tsc_file.h"
#include "platform/app.h"
#include "profiles/profile.h"

namespace profiletest {

class ProgressLines {
 public:
  // Saves `p` in full; every printed line also goes to `printed`.
  ProgressLines(TProfile& p, std::vector<std::string>& printed) {
    plat::setPrintSink([&](const std::string& line) {
      printed.push_back(line);
      if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos && p.zapis)
        held_.push_back(contents(*p.zapis));
    });
    p.SaveProfile("pelny", "");
    plat::setPrintSink([&printed](const std::string& line) { printed.push_back(line); });
  }

  // Progress lines printed while the file held `after` and not yet `before`: a key as its
  // path and name ("profile::farma::ox"), a group with a brace ("profile::farma{"), in
  // small letters.
  int between(const std::string& after, const std::string& before) const {
    int n = 0;
    for (const auto& h : held_) n += h.count(after) && !h.count(before);
    return n;
  }
  std::size_t size() const { return held_.size(); }

 private:
  static std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  }
  static std::set<std::string> contents(const TTSCFile& f) {
    std::set<std::string> out;
    for (const TTSCKey* k : f.KeyList) out.insert(lower(k->Path + "::" + k->Name));
    for (const auto& g : f.GroupList) out.insert(lower(g->fullPath()) + "{");
    return out;
  }

  std::vector<std::set<std::string>> held_;
};

}  // namespace profiletest
