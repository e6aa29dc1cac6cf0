// Starter-data generator: writes the pictures, sounds and fonts that the manifest lists
// into an output folder (the build tree's game folder). Same manifest, same bytes.
//
//   datagen --manifest tools/manifest.tsv [--manifest more.tsv ...] --out build/game
//           [--font-regular DejaVuSans.ttf] [--font-bold DejaVuSans-Bold.ttf]
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "canvas.h"
#include "font.h"
#include "images.h"
#include "manifest.h"
#include "platform/audio.h"
#include "platform/pixmap.h"
#include "synth.h"

namespace fs = std::filesystem;

namespace {

const char* kDefaultRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* kDefaultBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Binary mode keeps fonts byte for byte. The result is false when the file cannot be opened, and
// `out` is then left as it was; an empty file gives an empty string and true.
bool readFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

// Picks the way to produce one output file by the entry's kind, with a plain copy as the last
// case. On false, `why` holds the reason, which main prints after the manifest line and the path.
bool make(const datagen::Entry& e, const fs::path& target, std::string& why) {
  std::error_code ec;
  fs::create_directories(target.parent_path(), ec);
  // The error code is tested instead of the return value, because create_directories also returns
  // false when the folder is already there.
  if (ec) {
    why = "cannot create " + target.parent_path().string();
    return false;
  }
  const std::string out = target.string();
  if (e.isImage()) {
    std::vector<std::string> unfitted;
    auto pm = datagen::renderImage(e, unfitted);
    // A picture without its label is a blank placeholder: none is written.
    if (!unfitted.empty()) {
      why = "label \"" + e.label + "\" does not fit at any size down to 6 px";
      // The single texts are listed only when they tell more than the label. With label "Buy now"
      // and just "now" unfitted, the message ends in ("now"); with just "Buy now" unfitted,
      // nothing is added.
      if (unfitted.size() > 1 || unfitted[0] != e.label) {
        why += " (";
        for (std::size_t i = 0; i < unfitted.size(); ++i)
          why += (i ? ", \"" : "\"") + unfitted[i] + "\"";
        why += ")";
      }
      return false;
    }
    bool ok = out.size() >= 4 && out.compare(out.size() - 4, 4, ".jpg") == 0
                  ? plat::savePixmapJPEG(*pm, out, 92)
                  : plat::savePixmapPNG(*pm, out, 9);
    if (!ok) why = "cannot write";
    return ok;
  }
  if (e.isSound()) {
    auto samples = datagen::synthesise(e.label, e.millis, e.loop);
    if (samples.empty()) {
      why = "unknown sound recipe " + e.label;
      return false;
    }
    if (!plat::saveOggVorbis(out, samples, datagen::kSampleRate, 1, 0.1f)) {
      why = "cannot encode";
      return false;
    }
    return true;
  }
  if (e.isFont()) {
    std::string source, font;
    // The label is opened as written, so a relative path starts at the working directory, not at
    // the manifest's folder as for a city map.
    if (!readFile(e.label, source)) {
      why = "cannot read " + e.label;
      return false;
    }
    if (!datagen::condenseFont(source, e.percent / 100.0, font, why)) return false;
    std::ofstream f(out, std::ios::binary);
    f << font;
    // Flushing brings out write errors still hidden in the stream's buffer, and a failed open too,
    // before the stream's state becomes the result.
    if (!f.flush()) why = "cannot write";
    return bool(f);
  }
  // A file copied as it is (fonts and their licence).
  fs::copy_file(e.label, target, fs::copy_options::overwrite_existing, ec);
  if (ec) why = "cannot copy " + e.label + ": " + ec.message();
  return !ec;
}

// The groups of a hand-written text-configuration file as "a::b" -> key -> value (quotes
// taken off); enough for the places and farms files.
std::map<std::string, std::map<std::string, std::string>> readGroups(const std::string& text) {
  std::map<std::string, std::map<std::string, std::string>> out;
  // The names of the groups open at the current line, outermost first. The lines "farmy {", "f1 {"
  // and "id = 3" store "3" under out["farmy::f1"]["id"].
  std::vector<std::string> path;
  std::istringstream in(text);
  std::string line;
  auto trim = [](std::string v) {
    const auto a = v.find_first_not_of(" \t\r");
    const auto b = v.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : v.substr(a, b - a + 1);
  };
  while (std::getline(in, line)) {
    line = trim(line);
    if (line.empty() || line.rfind("//", 0) == 0) continue;
    // The brace test comes before the '=' test, so a line ending in '{' opens a group whatever
    // else it holds. The name must stand on the same line as its brace.
    if (line.back() == '{') {
      path.push_back(trim(line.substr(0, line.size() - 1)));
    } else if (line == "}") {
      if (!path.empty()) path.pop_back();
    } else if (const auto eq = line.find('='); eq != std::string::npos) {
      std::string group;
      for (const auto& p : path) group += (group.empty() ? "" : "::") + p;
      std::string value = trim(line.substr(eq + 1));
      if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
      // A key given twice in a group keeps its last value, and keys outside a group go under the
      // empty name.
      out[group][trim(line.substr(0, eq))] = value;
    }
  }
  return out;
}

// The spots of a city map: each town place at its hot spot and each farm at its button,
// sized by the manifest entries of their pictures.
bool citySpots(datagen::Entry& e, const fs::path& manifestDir,
               const std::map<std::string, const datagen::Entry*>& byPath, std::string& why) {
  const auto bar = e.label.find('|');
  if (bar == std::string::npos) {
    why = "a city map names its places file and its farms file";
    return false;
  }
  std::string places, farms;
  if (!readFile((manifestDir / e.label.substr(0, bar)).string(), places) ||
      !readFile((manifestDir / e.label.substr(bar + 1)).string(), farms)) {
    why = "cannot read " + e.label;
    return false;
  }
  // The size is that of one frame, not of the whole sheet. A picture that the manifests do not
  // list counts as 96 by 64.
  auto sizeOf = [&](const std::string& path, int& w, int& h) {
    const auto it = byPath.find(path);
    w = it != byPath.end() ? it->second->cellWidth() : 96;
    h = it != byPath.end() ? it->second->cellHeight() : 64;
  };
  // The map hands out groups in the order of their names, not of the file, so O10 comes before O2
  // and the spots keep one order from run to run.
  for (const auto& [group, keys] : readGroups(places)) {
    if (group.rfind("Odwiedziny::O", 0) != 0) continue;
    datagen::Entry::Spot s;
    s.x = std::atoi(keys.count("x") ? keys.at("x").c_str() : "0");
    s.y = std::atoi(keys.count("y") ? keys.at("y").c_str() : "0");
    s.text = keys.count("tytul") ? keys.at("tytul") : "";
    sizeOf(keys.count("przycisk") ? keys.at("przycisk") : "", s.w, s.h);
    e.spots.push_back(s);
  }
  for (const auto& [group, keys] : readGroups(farms)) {
    // A farm without a position is left out, whereas a place without x or y lands at 0.
    if (group.rfind("farmy::f", 0) != 0 || !keys.count("pos")) continue;
    datagen::Entry::Spot s;
    // Two values, x and y, separated by a comma.
    std::string xy = keys.at("pos");
    // Number extraction stops at a comma but skips blanks: "120,45" becomes "120 45" and gives x
    // 120 and y 45.
    for (char& c : xy)
      if (c == ',') c = ' ';
    std::istringstream pos(xy);
    pos >> s.x >> s.y;
    s.text = "Farm " + (keys.count("id") ? keys.at("id") : "");
    sizeOf(keys.count("gfx") ? keys.at("gfx") : "", s.w, s.h);
    e.spots.push_back(s);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> manifests;
  std::string outDir, regular = kDefaultRegular, bold = kDefaultBold;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i];
    if (a == "--manifest") manifests.push_back(argv[i + 1]);
    else if (a == "--out") outDir = argv[i + 1];
    else if (a == "--font-regular") regular = argv[i + 1];
    else if (a == "--font-bold") bold = argv[i + 1];
    else {
      std::cerr << "datagen: unknown option " << a << "\n";
      return 2;
    }
  }
  if (manifests.empty() || outDir.empty()) {
    std::cerr << "usage: datagen --manifest FILE [--manifest FILE...] --out DIR [--font-regular TTF] [--font-bold TTF]\n";
    return 2;
  }
  // Every manifest is read and checked before anything is written.
  struct Source {
    std::string manifest;
    datagen::Entry entry;
  };
  std::vector<Source> entries;
  std::set<std::string> paths;
  bool bad = false;
  for (const auto& manifest : manifests) {
    std::string text;
    if (!readFile(manifest, text)) {
      std::cerr << "datagen: cannot read " << manifest << "\n";
      return 1;
    }
    std::vector<std::string> errors;
    for (auto& e : datagen::parseManifest(text, errors)) {
      // parseManifest finds duplicates within one manifest; this set spans them all, so a path
      // repeated in a second manifest is caught too.
      if (!paths.insert(e.path).second) {
        std::cerr << "datagen: " << manifest << ":" << e.line << ": " << e.path << " is listed twice\n";
        bad = true;
      }
      entries.push_back({manifest, std::move(e)});
    }
    for (const auto& e : errors) std::cerr << "datagen: " << manifest << ": " << e << "\n";
    if (!errors.empty()) bad = true;
  }
  // Tested after the loop, so one run can show the bad lines of several manifests.
  if (bad) return 1;
  if (!fs::exists(regular) || !fs::exists(bold)) {
    std::cerr << "datagen: fonts not found (" << regular << ", " << bold << ")\n";
    return 1;
  }
  std::map<std::string, const datagen::Entry*> byPath;
  // The pointers lead into `entries`, so that vector must not grow or be reordered from here on.
  // Filling in spots below changes an entry in place and leaves them valid.
  for (const auto& src : entries) byPath[src.entry.path] = &src.entry;
  for (auto& [manifest, e] : entries) {
    if (e.kind != "citymap") continue;
    std::string why;
    if (!citySpots(e, fs::path(manifest).parent_path(), byPath, why)) {
      std::cerr << "datagen: " << manifest << ":" << e.line << ": " << e.path << ": " << why << "\n";
      return 1;
    }
  }
  datagen::setFontFiles(regular, bold);
  // From here a failure is counted and the loop goes on. With 10 entries and 2 failures, 8 files
  // are reported as written and the exit code is 1.
  int failed = 0;
  for (const auto& [manifest, e] : entries) {
    std::string why;
    if (!make(e, fs::path(outDir) / e.path, why)) {
      std::cerr << "datagen: " << manifest << ":" << e.line << ": " << e.path << ": " << why << "\n";
      ++failed;
    }
  }
  std::cout << "datagen: " << (entries.size() - failed) << " files written to " << outDir << "\n";
  return failed ? 1 : 0;
}
