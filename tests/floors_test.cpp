// The include graph is a set of floors: platform < engine3d < foundation < the game's
// folders. A file includes headers of its own floor and below; only the platform layer
// includes the libraries it wraps.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace floors_test {

namespace {

namespace fs = std::filesystem;

// The rank decides who may include whom: a folder reaches its own number and lower ones. The
// game's folders share 3, so they may include one another. An unlisted name gives -1, which the
// caller reports whether it is the including or the included side.
int floorOf(const std::string& folder) {
  static const std::map<std::string, int> floors = {
      {"platform", 0}, {"engine3d", 1}, {"foundation", 2}, {"shell", 3},
      {"farm", 3},     {"ponies", 3},   {"profiles", 3},   {"world", 3},
      {"economy", 3},  {"town", 3},     {"park", 3},       {"contests", 3},
  };
  auto it = floors.find(folder);
  return it == floors.end() ? -1 : it->second;
}

// Library headers that only the platform layer includes.
bool platformOnlyLibrary(const std::string& header) {
  // regex_match must consume the whole header, so the alternatives are anchored at the start and
  // the trailing .* takes the rest. "SDL2/SDL.h" matches through SDL2?/, while "GL/glew.h" matches
  // nothing and stays open to engine3d.
  static const std::regex libs(
      R"((SDL2?/|SDL[_.]|AL/|ft2build\.h|freetype|png\.h|jpeglib\.h|vorbis/|ogg/).*)");
  return std::regex_match(header, libs);
}

// Every include under `src` that breaks the floors, as "file: include".
std::vector<std::string> floorViolations(const fs::path& src) {
  // The backslash before the last quote keeps )" from ending the raw string early; the regex reads
  // it as a plain quote.
  static const std::regex quoted(R"(^\s*#\s*include\s*"([^"]+)\")");
  static const std::regex angled(R"(^\s*#\s*include\s*<([^>]+)>)");
  std::vector<std::string> out;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    const auto ext = entry.path().extension();
    if (ext != ".h" && ext != ".cpp" && ext != ".inc") continue;
    const fs::path rel = fs::relative(entry.path(), src);
    const std::string name = rel.generic_string();
    // For a file lying directly in src this is the file's own name, which has no floor, so it gets
    // reported as well.
    const std::string folder = rel.begin()->string();
    const int own = floorOf(folder);
    // Reported once per file and the includes are not read: without a rank there is nothing to
    // compare them with.
    if (own < 0) {
      out.push_back(name + ": a folder without a floor");
      continue;
    }
    std::ifstream in(entry.path());
    std::string line;
    std::smatch m;
    while (std::getline(in, line)) {
      if (std::regex_search(line, m, quoted)) {
        const std::string header = m[1];
        const auto slash = header.find('/');
        if (slash == std::string::npos) continue;  // beside the file
        const int theirs = floorOf(header.substr(0, slash));
        // Equal floors pass. From foundation (2), "engine3d/mesh.h" (1) is fine and "farm/farma.h"
        // (3) is a violation.
        if (theirs < 0 || theirs > own) out.push_back(name + ": " + header);
      } else if (std::regex_search(line, m, angled) && own > 0 && platformOnlyLibrary(m[1])) {
        out.push_back(name + ": <" + std::string(m[1]) + ">");
      }
    }
  }
  return out;
}

TEST(Floors, SourceTreeKeepsItsFloors) {
  const fs::path src = fs::path(TEST_SOURCE_DIR).parent_path() / "src";
  // Guards against a wrong path: an existing folder with no sources in it would give an empty list
  // and pass.
  ASSERT_TRUE(fs::is_directory(src / "foundation"));
  EXPECT_EQ(floorViolations(src), std::vector<std::string>{});
}

TEST(Floors, CheckCatchesAnIncludeFromAbove) {
  testutil::TempDir dir;
  struct File {
    const char* path;
    const char* include;
    bool breaks;
  } files[] = {
      {"foundation/windows/a.cpp", "#include \"farm/farma.h\"", true},
      {"foundation/windows/b.h", "  #  include \"shell/fonts.h\"", true},
      {"engine3d/c.cpp", "#include \"foundation/text/fonts.h\"", true},
      {"platform/d.cpp", "#include \"engine3d/mesh.h\"", true},
      {"foundation/e.cpp", "#include \"tools/gen.h\"", true},
      {"newfolder/f.cpp", "#include \"platform/app.h\"", true},
      {"farm/g.cpp", "#include <SDL2/SDL.h>", true},
      {"foundation/h.cpp", "#include <png.h>", true},
      {"farm/i.cpp", "#include \"shell/fonts.h\"", false},
      {"shell/j.cpp", "#include \"contests/wyscigi.h\"", false},
      {"foundation/k.cpp", "#include \"engine3d/mesh.h\"", false},
      {"foundation/l.cpp", "#include \"builtin.inc\"", false},
      {"platform/m.cpp", "#include <SDL2/SDL.h>", false},
      {"engine3d/n.cpp", "#include <GL/glew.h>", false},
      {"farm/o.cpp", "// #include is a word here", false},
  };
  std::vector<std::string> want;
  for (const File& f : files) {
    const fs::path p = fs::path(dir.path()) / f.path;
    fs::create_directories(p.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // scan reads it.
    std::ofstream(p) << "// a file\n" << f.include << "\n";
    if (f.breaks) want.push_back(f.path);
  }
  std::vector<std::string> got;
  // Cuts "path: include" down to the path. Both lists are then sorted, because directory iteration
  // has no specified order.
  for (const std::string& v : floorViolations(dir.path())) got.push_back(v.substr(0, v.find(':')));
  std::sort(got.begin(), got.end());
  std::sort(want.begin(), want.end());
  EXPECT_EQ(got, want);
}

}  // namespace

}  // namespace floors_test
