// Starter-data generator: writes the pictures, sounds and fonts that the manifest lists
// into an output folder (the build tree's game folder). Same manifest, same bytes.
//
//   datagen --manifest tools/manifest.tsv [--manifest more.tsv ...] --out build/game
//           [--font-regular DejaVuSans.ttf] [--font-bold DejaVuSans-Bold.ttf]
#include <filesystem>
#include <fstream>
#include <iostream>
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

bool readFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

bool make(const datagen::Entry& e, const fs::path& target, std::string& why) {
  std::error_code ec;
  fs::create_directories(target.parent_path(), ec);
  if (ec) {
    why = "cannot create " + target.parent_path().string();
    return false;
  }
  const std::string out = target.string();
  if (e.isImage()) {
    auto pm = datagen::renderImage(e);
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
    if (!readFile(e.label, source)) {
      why = "cannot read " + e.label;
      return false;
    }
    if (!datagen::condenseFont(source, e.percent / 100.0, font, why)) return false;
    std::ofstream f(out, std::ios::binary);
    f << font;
    if (!f.flush()) why = "cannot write";
    return bool(f);
  }
  // A file copied as it is (fonts and their licence).
  fs::copy_file(e.label, target, fs::copy_options::overwrite_existing, ec);
  if (ec) why = "cannot copy " + e.label + ": " + ec.message();
  return !ec;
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
      if (!paths.insert(e.path).second) {
        std::cerr << "datagen: " << manifest << ":" << e.line << ": " << e.path << " is listed twice\n";
        bad = true;
      }
      entries.push_back({manifest, std::move(e)});
    }
    for (const auto& e : errors) std::cerr << "datagen: " << manifest << ": " << e << "\n";
    if (!errors.empty()) bad = true;
  }
  if (bad) return 1;
  if (!fs::exists(regular) || !fs::exists(bold)) {
    std::cerr << "datagen: fonts not found (" << regular << ", " << bold << ")\n";
    return 1;
  }
  datagen::setFontFiles(regular, bold);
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
