/*
 * Turns manifest text into a list of checked entries. parseManifest splits a line on tabs and
 * fills the columns that the kinds share; the kind then decides how the size, frames, hot spot and
 * label columns are read. A line that fails a check adds one message and gives no entry, and
 * parsing goes on with the next, so one call reports the bad lines together. The colour column is
 * stored without a check.
 */
#include "manifest.h"

#include <cstdlib>
#include <set>
#include <sstream>

namespace datagen {

namespace {

// A kind listed here makes parseManifest demand a picture's columns and makes the generator draw
// the entry with renderImage.
const std::set<std::string>& imageKinds() {
  static const std::set<std::string> kinds = {
      "bg",    "button", "caption", "icon",  "pointer", "panel", "frame", "fill",
      "particle", "letter", "arrow", "ring", "marker", "cloud", "emote", "plate",
      "slider", "card", "shadow", "glow", "item", "logo", "object", "ground",
      "fur", "band", "track", "citymap", "hotspot", "court", "launcher", "tab", "crop"};
  return kinds;
}

// Empty columns are kept, so n tabs give n + 1 columns. Carriage returns are dropped, which lets
// files with Windows line ends parse alike.
std::vector<std::string> splitTabs(const std::string& line) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : line) {
    if (c == '\t') {
      out.push_back(cur);
      cur.clear();
    } else if (c != '\r') {
      cur += c;
    }
  }
  out.push_back(cur);
  return out;
}

// The number must run to the end of the string: "12" passes, "12px" does not. A minus sign is
// accepted, so callers test the range. On false, `v` is unchanged.
bool parseInt(const std::string& s, int& v) {
  if (s.empty()) return false;
  char* end = nullptr;
  long n = std::strtol(s.c_str(), &end, 10);
  if (*end != '\0') return false;
  v = static_cast<int>(n);
  return true;
}

}  // namespace

bool Entry::isImage() const { return imageKinds().count(kind) != 0; }

std::vector<Entry> parseManifest(const std::string& text, std::vector<std::string>& errors) {
  std::vector<Entry> out;
  std::set<std::string> seen;
  std::istringstream in(text);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    if (line.empty() || line[0] == '#' || line.find_first_not_of(" \t\r") == std::string::npos)
      continue;
    auto bad = [&](const std::string& why) {
      errors.push_back("manifest line " + std::to_string(n) + ": " + why);
    };
    auto cols = splitTabs(line);
    if (cols.size() != 7) {
      bad("expected 7 tab-separated columns, found " + std::to_string(cols.size()));
      continue;
    }
    Entry e;
    e.line = n;
    e.path = cols[0];
    e.kind = cols[1];
    e.colour = cols[5];
    e.label = cols[6];
    if (e.path.empty() || e.path[0] == '/' || e.path.find("..") != std::string::npos) {
      bad("path must be relative and stay inside the output folder");
      continue;
    }
    // The path is taken before the checks by kind, so a second line with it is a duplicate even if
    // the first is then refused.
    if (!seen.insert(e.path).second) {
      bad("duplicate path " + e.path);
      continue;
    }
    if (e.isImage()) {
      auto x = cols[2].find('x');
      if (x == std::string::npos || !parseInt(cols[2].substr(0, x), e.width) ||
          !parseInt(cols[2].substr(x + 1), e.height) || e.width <= 0 || e.height <= 0) {
        bad("image size must be WxH");
        continue;
      }
      const std::string& f = cols[3];
      if (f == "1") {
        e.frames = 1;
      } else if (f.size() >= 2 && (f.back() == 'h' || f.back() == 'v') &&
                 parseInt(f.substr(0, f.size() - 1), e.frames) && e.frames >= 1) {
        e.vertical = f.back() == 'v';
      } else {
        bad("frames must be 1, <n>h or <n>v");
        continue;
      }
      // Frames must share the size evenly, or cellWidth() and cellHeight() would round down: a
      // width of 100 with "3h" leaves 1 over and is refused.
      if ((e.vertical ? e.height : e.width) % e.frames != 0) {
        bad("size does not divide into " + std::to_string(e.frames) + " frames");
        continue;
      }
      const std::string& h = cols[4];
      if (h == "c") {
        // The centre is that of one frame, so the frames column has to be read first. A 300x50
        // file with "3h" gets 50,25.
        e.hotX = e.cellWidth() / 2;
        e.hotY = e.cellHeight() / 2;
      } else if (h != "-") {
        auto c = h.find(',');
        if (c == std::string::npos || !parseInt(h.substr(0, c), e.hotX) ||
            !parseInt(h.substr(c + 1), e.hotY)) {
          bad("hot spot must be x,y, c or -");
          continue;
        }
      }
      if (e.kind == "band") {
        const auto dash = e.label.find('-'), space = e.label.find(' ');
        // In "64-159 heart" the dash is at 2 and the space at 6, which gives rows 64 and 159; the
        // height must then be at least 160.
        if (dash == std::string::npos || space == std::string::npos || dash > space ||
            !parseInt(e.label.substr(0, dash), e.bandFirst) ||
            !parseInt(e.label.substr(dash + 1, space - dash - 1), e.bandLast) || e.bandFirst < 0 ||
            e.bandFirst > e.bandLast || e.bandLast >= e.height) {
          bad("band needs its rows inside the picture and a design: <first>-<last> <design>");
          continue;
        }
        e.design = e.label.substr(space + 1);
      }
      auto ext = e.path.size() >= 4 ? e.path.substr(e.path.size() - 4) : std::string();
      if (ext != ".png" && ext != ".jpg") {
        bad("image path must end in .png or .jpg");
        continue;
      }
    } else if (e.isSound()) {
      const std::string& s = cols[2];
      if (s.size() < 3 || s.substr(s.size() - 2) != "ms" ||
          !parseInt(s.substr(0, s.size() - 2), e.millis) || e.millis <= 0) {
        bad("sound length must be <n>ms");
        continue;
      }
      if (cols[3] != "loop" && cols[3] != "once") {
        bad("sound frames must be loop or once");
        continue;
      }
      e.loop = cols[3] == "loop";
      if (e.path.size() < 4 || e.path.substr(e.path.size() - 4) != ".ogg") {
        bad("sound path must end in .ogg");
        continue;
      }
    } else if (e.isFont()) {
      const std::string& w = cols[2];
      if (w.size() < 2 || w.back() != '%' || !parseInt(w.substr(0, w.size() - 1), e.percent) ||
          e.percent < 10 || e.percent > 100) {
        bad("font width must be <n>% from 10 to 100");
        continue;
      }
      if (e.label.empty()) {
        bad("font needs its source file in the label column");
        continue;
      }
    } else if (e.isCopy()) {
      if (e.label.empty()) {
        bad("copy needs its source file in the label column");
        continue;
      }
    } else {
      bad("unknown kind " + e.kind);
      continue;
    }
    out.push_back(e);
  }
  return out;
}

}  // namespace datagen
