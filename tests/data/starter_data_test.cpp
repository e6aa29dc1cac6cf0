// Checks of the shipped starter data: the hand-written text files parse and hold the keys
// the shell reads, the generated files in build/game match the manifest, and the
// generator makes the same bytes on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/text/fonts.h"
#include "foundation/text/text_draw.h"
#include "foundation/tsc/tsc_file.h"
#include "platform/audio.h"
#include "platform/font.h"
#include "platform/fs.h"
#include "platform/pixmap.h"
#include "profiles/profile.h"
#include "support/temp_dir.h"

namespace starter_data_test {

namespace fs = std::filesystem;

namespace {

const std::string kRoot = std::string(TEST_SOURCE_DIR) + "/..";
const std::string kGame = GAME_BUILD_DIR;
const std::string kManifest = kRoot + "/tools/manifest.tsv";
const std::string kGenerator = std::string(GAME_BUILD_DIR) + "/../tools/datagen";

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : s) {
    if (c == sep) {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  out.push_back(cur);
  return out;
}

struct Row {
  std::string where;  // manifest file and line
  std::vector<std::string> col;  // path kind size frames hot colour label
};

// tools/manifest.tsv and every area manifest in tools/manifest.d/, as the build reads them.
std::vector<std::string> manifests() {
  std::vector<std::string> files = {kManifest};
  std::vector<std::string> more;
  if (fs::is_directory(kRoot + "/tools/manifest.d"))
    for (const auto& e : fs::directory_iterator(kRoot + "/tools/manifest.d"))
      if (e.path().extension() == ".tsv") more.push_back(e.path().string());
  std::sort(more.begin(), more.end());
  files.insert(files.end(), more.begin(), more.end());
  return files;
}

std::string manifestArgs() {
  std::string args;
  for (const auto& m : manifests()) args += " --manifest " + m;
  return args;
}

std::vector<Row> manifestRows() {
  std::vector<Row> rows;
  for (const auto& m : manifests()) {
    std::istringstream in(slurp(m));
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      if (line.empty() || line[0] == '#') continue;
      rows.push_back({m + ":" + std::to_string(n), split(line, '\t')});
    }
  }
  return rows;
}

// Loads a .tsc through the game's reader and returns what it printed besides the path.
std::vector<std::string> loadTsc(TTSCFile& f, const std::string& path) {
  testing::internal::CaptureStdout();
  f.Load(path);
  std::istringstream out(testing::internal::GetCapturedStdout());
  std::vector<std::string> extra;
  for (std::string l; std::getline(out, l);)
    if (l != path) extra.push_back(l);
  return extra;
}

std::string dane(const std::string& rel) { return kRoot + "/data/dane/" + rel; }

bool has(const TTSCFile& f, const std::string& path, const std::string& key) {
  return f.ResolveKey(path, key) != nullptr;
}

int run(const std::string& cmd) { return std::system((cmd + " >/dev/null 2>&1").c_str()); }

}  // namespace

TEST(StarterData, EveryTextFileParsesWithoutErrors) {
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(kRoot + "/data")) {
    if (entry.path().extension() != ".tsc") continue;
    // The word search's list is plain text, one word a line, despite its extension.
    if (entry.path().filename() == "slowa.tsc") continue;
    ++files;
    TTSCFile f;
    auto printed = loadTsc(f, entry.path().string());
    EXPECT_TRUE(printed.empty()) << entry.path() << ": " << printed.front();
    EXPECT_FALSE(f.GroupList.empty()) << entry.path();
    // Plain ASCII: read the same whatever encoding the reader assumes.
    std::string bytes = slurp(entry.path().string());
    for (unsigned char c : bytes) ASSERT_LT(c, 128) << entry.path();
  }
  EXPECT_GE(files, 4);
}

// Every number the shipped texts hold lies inside the int's range as the game reads it, in
// single precision (whose last value below 2^31 is 2147483520): a number past the range reads
// its nearer end, so none of the starter data is read otherwise than it is written.
TEST(StarterData, EveryNumberOfTheShippedTextsLiesInsideTheIntsRange) {
  static const std::regex number(R"([0-9]+(\.[0-9]+)?([eE][-+]?[0-9]+)?)");
  int numbers = 0;
  for (const auto& entry : fs::recursive_directory_iterator(kRoot + "/data")) {
    if (entry.path().extension() != ".tsc") continue;
    const std::string text = slurp(entry.path().string());
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator();
         ++it) {
      const double v = std::strtod(it->str().c_str(), nullptr);
      EXPECT_LE(v, 2147483520.0) << entry.path() << ": " << it->str();
      ++numbers;
    }
  }
  EXPECT_GT(numbers, 1000);
}

// Money in the shipped texts reads one way, as the top bar and the shop write it: the amount,
// a space, then the sign ("50 $"). A text the game ends with an amount (a label before the
// pay) holds no sign, and one that follows an amount starts with " $".
TEST(StarterData, MoneyInTheTextsIsTheAmountThenTheSign) {
  const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  int signs = 0;
  for (const auto& entry : fs::recursive_directory_iterator(kRoot + "/data")) {
    if (entry.path().extension() != ".tsc" || entry.path().filename() == "slowa.tsc") continue;
    TTSCFile f;
    loadTsc(f, entry.path().string());
    for (const TTSCKey* key : f.KeyList)
      for (int i = 0; i < key->ValueCount; ++i) {
        const std::string& v = key->value(i);
        if (v == "$") continue;  // the shop's unit on its own
        for (std::size_t p = v.find('$'); p != std::string::npos; p = v.find('$', p + 1)) {
          ++signs;
          const std::size_t next = v.find_first_not_of(' ', p + 1);
          const bool amountAfter = next != std::string::npos && digit(v[next]);
          const bool amountBefore = p == 1 || (p >= 2 && digit(v[p - 2]));
          EXPECT_TRUE(p >= 1 && v[p - 1] == ' ' && amountBefore && !amountAfter)
              << entry.path().filename() << " " << key->Path << "::" << key->Name << ": " << v;
        }
      }
  }
  EXPECT_GE(signs, 10);
}

TEST(StarterData, ShellTextsHoldTheKeysTheShellReads) {
  TTSCFile t;
  loadTsc(t, dane("lang/eng/teksty.tsc"));
  const std::vector<std::pair<std::string, std::string>> keys = {
      {"teksty", "Paused"},
      {"teksty", "pressKey"},
      {"teksty", "powitanie"},
      {"teksty", "ustawienia"},
      {"teksty", "zapisz"},
      {"teksty", "zapiszTytul"},
      {"teksty", "czyNowy"},
      {"teksty", "czyNowyTytul"},
      {"teksty::tytuly", "menu"},
      {"Teksty::profileManager", "zapisywanie"},
      {"Teksty::ProfileManager", "tytul"},
      {"teksty::profileManager", "ladowanie"},
      {"teksty::profileManager", "nowaNazwa"},
      {"teksty::profileManager", "tytulNowy"},
      {"teksty::profileManager", "zmianaNazwy"},
      {"teksty::profileManager", "tytulZmiana"},
      {"teksty::zachcianki", "tytul"},
      {"teksty::zachcianki", "pojawiaSie"},
      {"teksty::zachcianki", "znika"},
      {"teksty::tworzenieKuca", "imie"},
      {"Teksty::tworzenieKuca", "zmiana"},
      {"Teksty::pomocnicze", "tytul"},
      {"teksty::Pomocnicze", "narodzinyK"},
      {"teksty::Pomocnicze", "narodzinyM"},
      {"teksty::slub", "no"},
      {"teksty", "usunProfil"},
      {"Teksty::profileManager", "bladOdczytu"},
      {"Teksty::profileManager", "bladZapisu"},
      {"Teksty::profileManager", "odczytBezGry"},
      {"Teksty::profileManager", "odczytKucyki"},
      {"Teksty::profileManager", "odczytCzesc"},
      {"Teksty::profileManager", "odczytKopia"},
      {"Teksty::profileManager", "odczytBezKopii"},
      {"Teksty::profileManager", "zwrotZabawek"},
      {"Teksty::profileManager", "odczytZablokowany"},
      {"Teksty::profileManager", "bladZapisuBezFolderu"},
      {"Teksty::profileManager", "bladZapisuBezProfilu"},
      {"Teksty::profileManager", "powodZablokowany"},
      {"Teksty::profileManager", "bladZapisuListy"},
      {"Teksty::profileManager", "listaZablokowana"},
      {"Teksty::profileManager", "powodFolder"},
      {"Teksty::profileManager", "powodNiePlik"},
  };
  for (const auto& [group, key] : keys) EXPECT_TRUE(has(t, group, key)) << group << "::" << key;
  // Every wish kind has its name and both explanations.
  for (int k = 0; k < 30; ++k)
    for (const char* prefix : {"z", "po", "zn"})
      EXPECT_TRUE(has(t, "teksty::zachcianki", prefix + std::to_string(k))) << prefix << k;
  for (int d = 1; d <= 7; ++d) EXPECT_TRUE(has(t, "teksty", "d" + std::to_string(d)));
  for (int m = 1; m <= 12; ++m) EXPECT_TRUE(has(t, "teksty", "m" + std::to_string(m)));
  EXPECT_EQ(t.GetStringKey("teksty", "Paused", 0), "Paused");
}

// The save question and the new-game confirmation: the text, wrapped in the window's
// 340-pixel column from y 220 in the window font, ends above the buttons at y 295.
TEST(StarterData, YesNoWindowTextsEndAboveTheirButtons) {
  TTSCFile t;
  loadTsc(t, dane("lang/eng/teksty.tsc"));
  auto f = plat::loadImageFont(kGame + "/gfx/fonts/aklatan.ttf", 16, plat::kFontSmooth);
  ASSERT_TRUE(f);
  const auto measure = [&f](const std::string& s) { return plat::textWidth(f.get(), s); };
  for (const char* key : {"zapisz", "czyNowy"}) {
    const auto lines = layoutText(t.GetStringKey("teksty", key, 0), 240, 220, 340, 0, measure,
                                  plat::textHeight(f.get()));
    ASSERT_FALSE(lines.empty()) << key;
    EXPECT_LE(int(lines.back().y) + plat::textHeight(f.get()), 295) << key;
  }
}

// What a load could not read or a save could not write, in the message window: wrapped in
// its 400-pixel column from y 240 in the title font, it ends above the OK button at y 355,
// for the longest name the name window takes, a copy numbered far beyond the few kept, the
// usual folder and the system's longest reasons.
TEST(StarterData, LoadAndSaveMessagesEndAboveTheirButton) {
  TTSCFile t;
  loadTsc(t, dane("lang/eng/teksty.tsc"));
  auto f = plat::loadImageFont(kGame + "/gfx/fonts/aklatan.ttf", 18, plat::kFontSmooth);
  ASSERT_TRUE(f);
  const auto oldFont = fontTytul;
  fontTytul = f;
  const std::string name = "WWWWWWWWWWWW";
  const std::string profiles = plat::homeDir() + "/.local/share/Saddlebrook-Lustrine/profiles";
  const std::string folder = messagePath(profiles);
  const std::string index = messagePath(profiles + "/profile.tsc");
  const std::string save = messagePath(profiles + "/" + name + "-99.prof");
  fontTytul = oldFont;
  const auto measure = [&f](const std::string& s) { return plat::textWidth(f.get(), s); };
  const auto text = [&t](const char* key, std::vector<std::string> values) {
    std::string s = t.GetStringKey("Teksty::profileManager", key, 0);
    for (std::size_t i = 0; i < values.size(); ++i) {
      const std::string mark = "%" + std::to_string(i + 1);
      for (std::size_t at = s.find(mark); at != std::string::npos; at = s.find(mark))
        s.replace(at, mark.size(), values[i]);
    }
    return s;
  };
  const std::string kept = text("odczytKopia", {name + "-99.prof.bad.999", folder});
  for (const std::string& message :
       {text("odczytKucyki", {name, "9999", "9999"}) + kept, text("odczytBezGry", {name}) + kept,
        text("odczytCzesc", {name}) + kept,
        text("odczytCzesc", {name}) + text("odczytBezKopii", {}), text("bladOdczytu", {name}),
        text("odczytZablokowany", {name, name + "-99.prof"}),
        text("bladZapisu", {save, "Inappropriate ioctl for device"}),
        text("bladZapisu", {save, text("powodZablokowany", {})}),
        text("bladZapisu", {save, text("powodFolder", {})}),
        text("bladZapisu", {save, text("powodNiePlik", {})}),
        text("bladZapisuListy", {index, "Inappropriate ioctl for device"}),
        text("bladZapisuListy", {index, text("powodZablokowany", {})}),
        text("bladZapisuListy", {index, text("powodNiePlik", {})}),
        text("bladZapisuBezFolderu", {}), text("bladZapisuBezProfilu", {}),
        text("listaZablokowana", {index})}) {
    SCOPED_TRACE(message);
    EXPECT_EQ(message.find('%'), std::string::npos);
    const auto lines = layoutText(message, 205, 240, 400, 0, measure, plat::textHeight(f.get()));
    ASSERT_FALSE(lines.empty());
    EXPECT_LE(int(lines.back().y) + plat::textHeight(f.get()), 355);
    for (const auto& l : lines) EXPECT_LE(measure(l.text), 400) << l.text;
  }
}

// The hint over the farm while the can or the fertiliser is in hand: drawn from x 510 in
// the small font that the top bar leaves selected when no task box shows, it ends inside
// its strip, which reaches the right edge of the screen.
TEST(StarterData, ToolHintFitsItsStrip) {
  auto f = plat::loadImageFont(kGame + "/gfx/fonts/bluebold.ttf", 14, plat::kFontSmooth);
  ASSERT_TRUE(f);
  EXPECT_LE(510 + plat::textWidth(f.get(), "Click Right Mouse Button or SPACE to turn off this action"),
            795);
}

TEST(StarterData, TutorialTipsCoverEveryIdTheGameShows) {
  TTSCFile t;
  loadTsc(t, dane("lang/eng/tutorial.tsc"));
  int n = static_cast<int>(t.GetNumberKey("tutorial::tips", "ilosc", 0));
  std::vector<bool> seen(61, false);
  for (int i = 1; i <= n; ++i) {
    std::string g = "tutorial::tips::tip" + std::to_string(i);
    for (const char* k : {"tytul", "tekst", "id", "fileName", "potwierdzenie", "rozciagnij", "size"})
      ASSERT_TRUE(has(t, g, k)) << g << "::" << k;
    int id = static_cast<int>(t.GetNumberKey(g, "id", 0));
    ASSERT_GE(id, 1);
    ASSERT_LE(id, 60);
    EXPECT_FALSE(seen[id]) << "tip id " << id << " twice";
    seen[id] = true;
    EXPECT_FALSE(t.GetStringKey(g, "tekst", 0).empty()) << g;
  }
  for (int id = 1; id <= 59; ++id) EXPECT_TRUE(seen[id]) << "no tip with id " << id;
  // Hints 1 to 29 are set by the tutorial script.
  int hints = static_cast<int>(t.GetNumberKey("tutorial::hinty", "ilosc", 0));
  EXPECT_GE(hints, 29);
  for (int h = 1; h <= hints; ++h) EXPECT_TRUE(has(t, "tutorial::hinty", "h" + std::to_string(h)));
  for (const char* p : {"wlosy", "okulary", "body", "tatuaz", "ogon", "ubranie", "imie"}) {
    EXPECT_TRUE(has(t, std::string("tutorial::pomoce::") + p, "tytul")) << p;
    EXPECT_TRUE(has(t, std::string("tutorial::pomoce::") + p, "tekst")) << p;
  }
}

TEST(StarterData, CreditLinesHaveFiveFieldsOfTheRightKinds) {
  TTSCFile t;
  loadTsc(t, dane("lang/eng/credits.tsc"));
  ASSERT_TRUE(has(t, "CREDITS", "tytul"));
  int n = static_cast<int>(t.GetNumberKey("CREDITS", "ilosc", 0));
  ASSERT_GT(n, 0);
  for (int i = 1; i <= n; ++i) {
    std::string key = "t" + std::to_string(i);
    ASSERT_TRUE(has(t, "CREDITS", key)) << key;
    // A short line ends the program, so every line must have its five fields.
    auto f = split(t.GetStringKey("CREDITS", key, 0), ' ');
    ASSERT_GE(f.size(), 5u) << key;
    for (std::size_t j = 0; j < 5; ++j) EXPECT_FALSE(f[j].empty()) << key << " field " << j;
    EXPECT_TRUE(f[1] == "1" || f[1] == "2") << key;
    EXPECT_TRUE(f[4] == "L" || f[4] == "P" || f[4] == "SL" || f[4] == "SP") << key;
    int x = std::atoi(f[2].c_str()), y = std::atoi(f[3].c_str());
    EXPECT_TRUE(x > 0 && x < 800 && y > 30 && y < 600) << key;
  }
}

TEST(StarterData, ScenarioListNamesEachScenarioFully) {
  TTSCFile t;
  loadTsc(t, dane("scenario/lang/eng/scenariusze.tsc"));
  ASSERT_TRUE(has(t, "scenariusze", "tytul"));
  int n = static_cast<int>(t.GetNumberKey("scenariusze", "ilosc", 0));
  ASSERT_GT(n, 0);
  for (int i = 1; i <= n; ++i) {
    std::string g = "scenariusze::scenario" + std::to_string(i);
    for (const char* k : {"file", "tytul", "opis"}) EXPECT_TRUE(has(t, g, k)) << g << "::" << k;
    EXPECT_NE(t.GetStringKey(g, "file", 0).find(".tsc"), std::string::npos) << g;
  }
}

TEST(StarterData, BuildTreeHoldsEveryManifestFileAsDescribed) {
  auto rows = manifestRows();
  ASSERT_GT(rows.size(), 100u);
  for (const Row& r : rows) {
    ASSERT_EQ(r.col.size(), 7u) << r.where;
    const std::string path = kGame + "/" + r.col[0];
    const std::string& kind = r.col[1];
    SCOPED_TRACE(r.col[0]);
    ASSERT_TRUE(fs::is_regular_file(path));
    if (kind == "copy") {
      EXPECT_EQ(slurp(path), slurp(r.col[6]));
    } else if (kind == "font") {
      // A narrower copy of its source: the same text measures the given share of the width.
      auto made = plat::loadImageFont(path, 100, plat::kFontSmooth);
      auto source = plat::loadImageFont(r.col[6], 100, plat::kFontSmooth);
      ASSERT_TRUE(made && source);
      const std::string sample = "The quick brown fox jumps over 23:59";
      const double share = double(plat::textWidth(made.get(), sample)) /
                           double(plat::textWidth(source.get(), sample));
      EXPECT_NEAR(share * 100, std::atof(r.col[2].c_str()), 2);
      EXPECT_EQ(plat::textHeight(made.get()), plat::textHeight(source.get()));
    } else if (kind == "sound") {
      std::vector<short> samples;
      int rate = 0, channels = 0;
      ASSERT_TRUE(plat::decodeOggVorbis(path, samples, rate, channels));
      EXPECT_EQ(channels, 1);
      long expected = std::atol(r.col[2].c_str()) * rate / 1000;
      EXPECT_NEAR(static_cast<double>(samples.size()), static_cast<double>(expected), rate * 0.01);
      short peak = 0;
      for (short s : samples) peak = std::max<short>(peak, static_cast<short>(std::abs(s)));
      EXPECT_GT(peak, 3000) << "silent";
    } else {
      auto pm = plat::loadPixmap(path);
      ASSERT_TRUE(pm);
      auto size = split(r.col[2], 'x');
      EXPECT_EQ(pm->width(), std::atoi(size[0].c_str()));
      EXPECT_EQ(pm->height(), std::atoi(size[1].c_str()));
      const std::string& frames = r.col[3];
      if (frames != "1") {
        int n = std::atoi(frames.c_str());
        int side = frames.back() == 'v' ? pm->height() : pm->width();
        EXPECT_EQ(side % n, 0) << "frames do not divide the picture";
      }
      bool jpeg = r.col[0].size() > 4 && r.col[0].substr(r.col[0].size() - 4) == ".jpg";
      std::string head = slurp(path).substr(0, 3);
      EXPECT_EQ(head, jpeg ? std::string("\xFF\xD8\xFF") : std::string("\x89PN"));
      if (!jpeg) {
        // Opaque pure black would turn transparent when the game masks the picture.
        int black = 0, visible = 0;
        for (int y = 0; y < pm->height(); ++y)
          for (int x = 0; x < pm->width(); ++x) {
            auto v = pm->readPixel(x, y);
            if ((v >> 24) != 0) ++visible;
            if ((v >> 24) != 0 && (v & 0xFFFFFFu) == 0) ++black;
          }
        EXPECT_EQ(black, 0);
        EXPECT_GT(visible, 0) << "nothing drawn";
      }
    }
  }
}

// Overlays are laid over a body image whole: outside their rows nothing may show.
TEST(StarterData, BandOverlaysAreClearOutsideTheirRows) {
  int bands = 0;
  for (const Row& r : manifestRows()) {
    if (r.col.size() != 7 || r.col[1] != "band") continue;
    SCOPED_TRACE(r.col[0]);
    ++bands;
    auto pm = plat::loadPixmap(kGame + "/" + r.col[0]);
    ASSERT_TRUE(pm);
    const auto rows = split(split(r.col[6], ' ')[0], '-');
    const int first = std::atoi(rows[0].c_str()), last = std::atoi(rows[1].c_str());
    int outside = 0, inside = 0;
    for (int y = 0; y < pm->height(); ++y)
      for (int x = 0; x < pm->width(); ++x) {
        const bool shown = (pm->readPixel(x, y) >> 24) != 0;
        (y >= first && y <= last ? inside : outside) += shown;
      }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(inside, 60);
  }
  EXPECT_EQ(bands, 8 + 8 + 8);  // tattoos, scarves, socks
}

TEST(StarterData, TextFilesAreCopiedBesideTheGame) {
  for (const auto& entry : fs::recursive_directory_iterator(kRoot + "/data/dane")) {
    if (!entry.is_regular_file()) continue;
    auto rel = fs::relative(entry.path(), kRoot + "/data").string();
    EXPECT_EQ(slurp(kGame + "/" + rel), slurp(entry.path().string())) << rel;
  }
}

TEST(StarterData, GeneratorMakesTheSameBytesTwice) {
  testutil::TempDir a, b;
  ASSERT_EQ(run(kGenerator + manifestArgs() + " --out " + a.path()), 0);
  ASSERT_EQ(run(kGenerator + manifestArgs() + " --out " + b.path()), 0);
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(a.path())) {
    if (!entry.is_regular_file()) continue;
    ++files;
    auto rel = fs::relative(entry.path(), a.path()).string();
    ASSERT_EQ(slurp(entry.path().string()), slurp(b.file(rel))) << rel;
  }
  EXPECT_EQ(files, static_cast<int>(manifestRows().size()));
}

TEST(StarterData, GeneratorRefusesABadManifestAndWritesNothing) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"too few columns", "gfx/a.png\tpanel\t10x10\t1\t-\t#ffffff\n"},
      {"unknown kind", "gfx/a.png\tblob\t10x10\t1\t-\t#ffffff\t-\n"},
      {"bad size", "gfx/a.png\tpanel\t10by10\t1\t-\t#ffffff\t-\n"},
      {"frames that do not divide", "gfx/a.png\tbutton\t11x10\t2h\t-\t#ffffff\tOK\n"},
      {"path outside the output", "../a.png\tpanel\t10x10\t1\t-\t#ffffff\t-\n"},
      {"duplicate path", "gfx/a.png\tpanel\t10x10\t1\t-\t#ffffff\t-\ngfx/a.png\tpanel\t10x10\t1\t-\t#ffffff\t-\n"},
      {"sound without length", "sfx/a.ogg\tsound\t-\tonce\t-\t-\tclick\n"},
      {"unknown sound recipe", "sfx/a.ogg\tsound\t100ms\tonce\t-\t-\tkazoo\n"},
      {"band below the picture", "gfx/a.png\tband\t10x10\t1\t-\t#ffffff\t5-10 plain\n"},
      {"band rows upside down", "gfx/a.png\tband\t10x10\t1\t-\t#ffffff\t6-2 plain\n"},
      {"band without a design", "gfx/a.png\tband\t10x10\t1\t-\t#ffffff\t2-6\n"},
      {"font width out of range", "gfx/a.png\tfont\t5%\t-\t-\t-\t/no/such.ttf\n"},
      {"font that is no font", "gfx/a.png\tfont\t70%\t-\t-\t-\t" + kManifest + "\n"},
      {"city map without its files", "gfx/a.png\tcitymap\t80x60\t1\t-\t#ffffff\tnone.tsc\n"},
      {"city map of missing files", "gfx/a.png\tcitymap\t80x60\t1\t-\t#ffffff\ta.tsc|b.tsc\n"},
  };
  for (const auto& [what, text] : cases) {
    testutil::TempDir dir;
    testutil::writeFile(dir.file("m.tsv"), "# comment\n" + text);
    EXPECT_NE(run(kGenerator + " --manifest " + dir.file("m.tsv") + " --out " + dir.file("out")), 0)
        << what;
    EXPECT_FALSE(fs::exists(dir.file("out/gfx/a.png"))) << what;
  }
}

TEST(StarterData, GeneratorRefusesAPathListedInTwoManifests) {
  testutil::TempDir dir;
  const std::string row = "gfx/a.png\tpanel\t10x10\t1\t-\t#ffffff\t-\n";
  testutil::writeFile(dir.file("one.tsv"), row);
  testutil::writeFile(dir.file("two.tsv"), "gfx/b.png\tpanel\t10x10\t1\t-\t#ffffff\t-\n" + row);
  EXPECT_NE(run(kGenerator + " --manifest " + dir.file("one.tsv") + " --manifest " +
                dir.file("two.tsv") + " --out " + dir.file("out")),
            0);
  EXPECT_FALSE(fs::exists(dir.file("out/gfx/a.png")));
  EXPECT_FALSE(fs::exists(dir.file("out/gfx/b.png")));
}

// A file deleted from the game folder is made again by the next build, whichever rule
// makes it, with the same bytes; a build with nothing missing rewrites nothing.
TEST(StarterData, BuildMakesADeletedFileAgain) {
  testutil::TempDir dir;
  const std::string tools = kGame + "/../tools";
  // A project of only the starter-data rules, over the generators built already.
  testutil::writeFile(
      dir.file("src/CMakeLists.txt"),
      "cmake_minimum_required(VERSION 3.25)\nproject(starter NONE)\n"
      "add_executable(datagen IMPORTED)\n"
      "set_target_properties(datagen PROPERTIES IMPORTED_LOCATION " + tools + "/datagen)\n"
      "add_executable(b3dgen IMPORTED)\n"
      "set_target_properties(b3dgen PROPERTIES IMPORTED_LOCATION " + tools + "/b3dgen)\n"
      "set(GAME_DIR " + dir.file("game") + ")\n"
      "include(" + kRoot + "/cmake/StarterData.cmake)\n");
  const std::string build = "cmake --build " + dir.file("build");
  ASSERT_EQ(run("cmake -S " + dir.file("src") + " -B " + dir.file("build") + " -G Ninja"), 0);
  ASSERT_EQ(run(build), 0);
  const std::vector<std::string> files = {
      "dane/lang/eng/teksty.tsc", "gfx/logo/k.png", "sfx/fx/ponys-buy.ogg",
      "gfx/fonts/aklatan.ttf",    "gfx/3d/kucyk.b3d"};
  std::vector<std::string> bytes;
  for (const auto& f : files) {
    bytes.push_back(slurp(dir.file("game/" + f)));
    ASSERT_FALSE(bytes.back().empty()) << f;
  }
  const auto mesh = fs::last_write_time(dir.file("game/gfx/3d/dj.b3d"));
  for (const auto& f : files) fs::remove(dir.file("game/" + f));
  ASSERT_EQ(run(build), 0);
  for (std::size_t i = 0; i < files.size(); ++i)
    EXPECT_EQ(slurp(dir.file("game/" + files[i])), bytes[i]) << files[i];
  // The meshes that were there stayed as they were.
  EXPECT_EQ(fs::last_write_time(dir.file("game/gfx/3d/dj.b3d")), mesh);
  const auto remade = fs::last_write_time(dir.file("game/gfx/logo/o.png"));
  ASSERT_EQ(run(build), 0);
  EXPECT_EQ(fs::last_write_time(dir.file("game/gfx/logo/o.png")), remade);
  EXPECT_EQ(fs::last_write_time(dir.file("game/gfx/3d/dj.b3d")), mesh);
}

// The two volume rows of the settings screen name themselves in one size of lettering.
TEST(StarterData, VolumeCaptionsShareOneLetteringSize) {
  // Rows of the picture that hold lettering (opaque pixels): first and last.
  auto letteringRows = [](const std::string& rel) {
    auto pm = plat::loadPixmap(kGame + "/gfx/gui/mainmenu/lang/eng/ustawienia/" + rel);
    EXPECT_TRUE(pm) << rel;
    int top = -1, bottom = -1;
    for (int y = 0; pm && y < pm->height(); ++y)
      for (int x = 0; x < pm->width(); ++x)
        if ((pm->readPixel(x, y) >> 24) > 128) {
          if (top < 0) top = y;
          bottom = y;
          break;
        }
    return std::pair{top, bottom};
  };
  const auto music = letteringRows("mainb_07.png");
  const auto sound = letteringRows("mainb_23.png");
  ASSERT_GE(music.first, 0);
  ASSERT_GE(sound.first, 0);
  EXPECT_NEAR(music.second - music.first, sound.second - sound.first, 1);
}

}  // namespace starter_data_test
