// The shipped texts the clock, the calendar window, the random events and the decision
// quests read, and that they fit where their windows draw them in the starter fonts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "data/shipped_texts.h"
#include "foundation/text/text_draw.h"
#include "foundation/tsc/tsc_file.h"
#include "platform/font.h"
#include "platform/text.h"
#include "world/questy.h"
#include "world/zdazenia.h"

namespace world_data_test {

namespace {

using shipped::kDane;
using shipped::kFont;
using shipped::text;

// Missing texts and texts too wide both fail here: each limit is the pixel width of the place
// where the calendar draws the text, measured in the font and size used there.
TEST(WorldData, CalendarTextsExistAndFitTheirPlaces) {
  TTSCFile t;
  // gtest allows one stdout capture at a time, so each CaptureStdout is paired with
  // GetCapturedStdout before the next begins. The captured text is dropped, which keeps whatever
  // the load prints out of the test log.
  testing::internal::CaptureStdout();
  t.Load(kDane + "teksty.tsc");
  testing::internal::GetCapturedStdout();
  auto title = plat::loadImageFont(kFont, 18, plat::kFontSmooth);
  auto large = plat::loadImageFont(kFont, 30, plat::kFontSmooth);
  // An ASSERT, because the measurements below go through these pointers and the test has to stop
  // if a font did not load.
  ASSERT_TRUE(title && large);
  auto width = [](const std::shared_ptr<plat::ImageFont>& f, const std::string& s) {
    return plat::textWidth(f.get(), s);
  };
  for (int d = 1; d <= 7; ++d) {
    // Heads stand right-aligned over 74-pixel columns; the top bar shows the same names.
    const std::string head = text(t, "Teksty", "d" + std::to_string(d));
    EXPECT_FALSE(head.empty());
    EXPECT_LE(width(title, head), 60) << head;
    // The column's date line: the full name and "(30)", centred in the 200-pixel frame.
    const std::string full = text(t, "Teksty", "d" + std::to_string(d) + "p");
    // The full name must be strictly longer than the short one, so an empty full name fails here
    // as well.
    EXPECT_GT(full.size(), head.size());
    EXPECT_LE(width(title, full + " (30)"), 190) << full;
  }
  for (int m = 1; m <= 12; ++m)
    EXPECT_LE(width(large, text(t, "Teksty", "m" + std::to_string(m))), 200);
  EXPECT_LE(width(large, text(t, "Teksty", "Kalendarz")), 340);
  // Texts of several groups are gathered first because they share one limit, the 190 pixels
  // checked in the loop below.
  std::vector<std::string> column = {text(t, "Teksty", "slub"),
                                     text(t, "Teksty::Konkursy", "godz")};
  for (const char* kind : {"Pieknosci", "wyscigi", "pamiec"}) {
    const std::string group = std::string("Teksty::Konkursy::") + kind;
    column.push_back(text(t, group, "tytul"));
    EXPECT_FALSE(text(t, group, "zapowiedz").empty()) << kind;
  }
  for (const auto& s : column) {
    EXPECT_FALSE(s.empty());
    EXPECT_LE(width(title, s), 190) << s;
  }
  // The introduction wraps above the event's title, at most three lines.
  EXPECT_LE(width(title, text(t, "Teksty::Konkursy", "wstep1")), 3 * 193);
  EXPECT_FALSE(text(t, "teksty::scenariusz::s1", "koniec").empty());
  for (const char* s : {"s2", "s3"}) {
    EXPECT_FALSE(text(t, std::string("teksty::scenariusz::") + s, "poczatek").empty());
    EXPECT_FALSE(text(t, std::string("teksty::scenariusz::") + s, "koniec").empty());
  }
}

TEST(WorldData, TheFirstScenariosHintsAreInTheTutorialFile) {
  TTSCFile t;
  testing::internal::CaptureStdout();
  t.Load(kDane + "tutorial.tsc");
  testing::internal::GetCapturedStdout();
  // The count has to reach the last hint looked up below, h35.
  EXPECT_GE(t.GetNumberKey("tutorial::hinty", "ilosc", 0), 35);
  for (int h = 30; h <= 35; ++h)
    EXPECT_FALSE(text(t, "tutorial::hinty", "h" + std::to_string(h)).empty()) << h;
}

// Every tutorial tip fits its window: the title across the strip, the text wrapped in its
// column (from x 410, 230 wide, or from x 200, 440 wide when stretched) and ending above
// the OK button at y 374, in the font its size names.
TEST(WorldData, TutorialTipsFitTheirWindow) {
  TTSCFile t;
  testing::internal::CaptureStdout();
  t.Load(kDane + "tutorial.tsc");
  testing::internal::GetCapturedStdout();
  const std::string fonts = std::string(GAME_BUILD_DIR) + "/gfx/fonts/";
  auto small = plat::loadImageFont(fonts + "bluebold.ttf", 14, plat::kFontSmooth);
  auto normal = plat::loadImageFont(fonts + "aklatan.ttf", 16, plat::kFontSmooth);
  auto title = plat::loadImageFont(fonts + "aklatan.ttf", 18, plat::kFontSmooth);
  ASSERT_TRUE(small && normal && title);
  const int n = int(t.GetNumberKey("tutorial::tips", "ilosc", 0));
  // With a count of zero the loop would check nothing and the test would pass, so that stops it
  // here.
  ASSERT_GT(n, 0);
  for (int i = 1; i <= n; ++i) {
    const std::string g = "tutorial::tips::tip" + std::to_string(i);
    EXPECT_LE(plat::textWidth(title.get(), text(t, g, "tytul")), 400) << g;
    const int size = int(t.GetNumberKey(g, "size", 0));
    // Size 1 picks the 14-point font, 2 the 16-point one, and any other value the 18-point font
    // that also measures the titles.
    const auto& f = size == 1 ? small : size == 2 ? normal : title;
    const bool wide = t.GetNumberKey(g, "rozciagnij", 0) != 0;
    const auto measure = [&f](const std::string& s) { return plat::textWidth(f.get(), s); };
    // Both layouts start at y 200, which leaves 174 pixels down to the button at 374. Only the
    // left edge and the width change with the stretched form.
    const auto lines = layoutText(text(t, g, "tekst"), wide ? 200 : 410, 200, wide ? 440 : 230, 0,
                                  measure, plat::textHeight(f.get()));
    // back() on an empty vector is undefined, so an empty layout must end the test before the next
    // line.
    ASSERT_FALSE(lines.empty());
    EXPECT_LE(int(lines.back().y) + plat::textHeight(f.get()), 374) << g;
    // Spaces left at the end of a wrapped line are cut before measuring, as they draw nothing. For
    // a line of nothing but spaces find_last_not_of gives npos, npos + 1 wraps to 0, and the
    // measured text is empty.
    for (const auto& l : lines)
      EXPECT_LE(measure(l.text.substr(0, l.text.find_last_not_of(' ') + 1)), wide ? 440 : 230)
          << g << ": " << l.text;
  }
}

// Fills the caller's object and returns that same object, so callers may ignore the result. It
// makes its own stdout capture and must not be called while another is open.
TTSCFile& loaded(TTSCFile& f, const std::string& name) {
  testing::internal::CaptureStdout();
  f.Load(kDane + name);
  testing::internal::GetCapturedStdout();
  return f;
}

// A key that does not resolve fails the test by name, but the test goes on with the value read. It
// has to be an EXPECT: gtest's ASSERT macros work only in functions returning void. A fraction is
// cut off.
int number(const TTSCFile& f, const std::string& group, const std::string& key) {
  EXPECT_TRUE(f.ResolveKey(group, key)) << group << "::" << key;
  return static_cast<int>(f.GetNumberKey(group, key, 0));
}

// Splits on single spaces and keeps empty words: "A B" gives "A" and "B", while "A " gives "A" and
// "". A doubled or trailing space in the data therefore reaches the word checks as an empty word.
// An empty line gives no words at all.
std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> out;
  std::size_t from = 0;
  // from may equal the size after a trailing space; substr accepts that position and returns the
  // empty last word.
  while (from <= line.size() && !line.empty()) {
    const std::size_t space = line.find(' ', from);
    out.push_back(line.substr(from, space == std::string::npos ? space : space - from));
    if (space == std::string::npos) break;
    from = space + 1;
  }
  return out;
}

// The text as a window shows it about a pony with a long name.
std::string named(const std::string& text) {
  // The two name marks are replaced before the single # signs are removed, since the marks contain
  // # themselves and would no longer match afterwards.
  return plat::replaceAll(plat::replaceAll(plat::replaceAll(text, "#@IMIE@#", "Mmmmmmmmmmmm"),
                                           "#@LOSOWY@#", "Mmmmmmmmmmmm"),
                          "#", "");
}

// Lines of the text wrapped to the width in the font.
int lines(const std::shared_ptr<plat::ImageFont>& f, const std::string& text, int width) {
  // The text is laid out from 0, 0 because only the number of lines is wanted, not where they
  // stand.
  const auto measure = [&](const std::string& s) { return plat::textWidth(f.get(), s); };
  return static_cast<int>(layoutText(text, 0, 0, width, 0, measure, 19).size());
}

TEST(WorldData, RandomEventsHaveTheirIdsKnownWordsAndFitTheWindow) {
  TTSCFile f;
  loaded(f, "zadania.tsc");
  auto title = plat::loadImageFont(kFont, 18, plat::kFontSmooth);
  auto body = plat::loadImageFont(kFont, 16, plat::kFontSmooth);
  ASSERT_TRUE(title && body);
  const std::string heading = text(f, "zadania", "tytul");
  EXPECT_LE(plat::textWidth(title.get(), heading), 340);
  const int n = number(f, "zadania", "ilosc");
  EXPECT_EQ(n, 8);
  std::set<int> ids;
  std::set<std::string> conditions;
  for (int i = 1; i <= n; ++i) {
    const std::string g = "zadania::z" + std::to_string(i);
    SCOPED_TRACE(g);
    // A repeated id collapses in the set, so the comparison after the loop fails on duplicates as
    // well as on gaps: ids 1, 2, 2 would leave two entries where three are expected.
    ids.insert(number(f, g, "id"));
    EXPECT_LE(plat::textWidth(title.get(), text(f, g, "tytul")), 340);
    // Between the name and the OK button at y 400.
    EXPECT_LE(lines(body, named(text(f, g, "tresc")), 320), 9);
    const std::string condition = text(f, g, "warunek");
    conditions.insert(condition);
    // An event without a condition gives no words, so this loop passes over it.
    for (const auto& w : words(condition)) EXPECT_TRUE(znanyWarunek(w)) << w;
    for (const auto& w : words(text(f, g, "skrypt"))) EXPECT_TRUE(znaneSlowoSkryptu(w)) << w;
    EXPECT_TRUE(f.ResolveKey(g, "img"));
  }
  std::set<int> expected;
  for (int i = 1; i <= n; ++i) expected.insert(i);
  EXPECT_EQ(ids, expected);
  // Whole condition lines are compared, not single words, and in both directions: a new condition
  // in the file fails, and so does one that no event uses any more.
  EXPECT_EQ(conditions, (std::set<std::string>{"", "PRYSZNIC", "PRZEDMIOT", "DYNIA", "PARK"}));
  // Event 1 can happen on any farm by day.
  EXPECT_EQ(number(f, "zadania::z1", "id"), 1);
  EXPECT_EQ(text(f, "zadania::z1", "warunek"), "");
  EXPECT_EQ(text(f, "zadania::z1", "skrypt"), "ATRAKCYJNOSC+");
}

TEST(WorldData, DecisionQuestsUseEveryCommandAndFitTheWindow) {
  TTSCFile f;
  loaded(f, "questyd.tsc");
  auto title = plat::loadImageFont(kFont, 18, plat::kFontSmooth);
  auto medium = plat::loadImageFont(kFont, 20, plat::kFontSmooth);
  auto body = plat::loadImageFont(kFont, 16, plat::kFontSmooth);
  ASSERT_TRUE(title && medium && body);
  EXPECT_LE(plat::textWidth(title.get(), text(f, "questy", "tytul")), 360);
  const int n = number(f, "questy", "ilosc");
  EXPECT_EQ(n, 8);
  std::set<std::string> used;
  // A multiset, because two quests share type 7 and a plain set would hide the second.
  std::multiset<int> types;
  std::set<std::string> selectors;
  for (int i = 1; i <= n; ++i) {
    const std::string g = "questy::q" + std::to_string(i);
    SCOPED_TRACE(g);
    types.insert(number(f, g, "t"));
    EXPECT_LE(plat::textWidth(medium.get(), text(f, g, "nazwa")), 400);
    // Six lines from y 230 stay above the answers at y 360.
    EXPECT_LE(lines(body, named(text(f, g, "tresc")), 410), 6);
    const int answers = number(f, g, "odpowiedzi");
    const int results = number(f, g, "rezultaty");
    EXPECT_GE(answers, 2);
    EXPECT_LE(answers, 4);
    for (int j = 1; j <= answers; ++j) {
      const std::string o = text(f, g, "o" + std::to_string(j));
      EXPECT_LE(plat::textWidth(body.get(), o), 350) << o;
      const std::string s = text(f, g, "wyb" + std::to_string(j));
      // rfind with position 0 tests for a prefix. Random selectors are kept by name, while the
      // plain numbers are folded into the single entry "number".
      selectors.insert(s.rfind("RAND", 0) == 0 ? s : "number");
      // The highest result the answer can lead to, which must exist in this quest: RAND34 needs at
      // least four results. An unknown word makes atoi return 0 and fails the check for at least
      // 1.
      const int top = s == "RAND12" ? 2 : s == "RAND34" ? 4 : s == "RAND56" ? 6 : std::atoi(s.c_str());
      EXPECT_GE(top, 1) << s;
      EXPECT_LE(top, results) << s;
    }
    for (int j = 1; j <= results; ++j) {
      EXPECT_LE(lines(body, named(text(f, g, "r" + std::to_string(j))), 410), 6);
      for (const auto& w : words(text(f, g, "p" + std::to_string(j)))) {
        EXPECT_TRUE(znanePolecenie(w)) << w;
        // Collected over all results of all quests, so that the last check can demand that each
        // listed command is used somewhere and that no other one is.
        used.insert(w);
      }
    }
  }
  EXPECT_EQ(types, (std::multiset<int>{1, 2, 3, 4, 5, 6, 7, 7}));
  EXPECT_EQ(selectors, (std::set<std::string>{"number", "RAND12", "RAND34", "RAND56"}));
  const std::set<std::string> all = {
      "SZCZESCIE+ALL", "ENERGIA-ALL", "ENERGIA+ALL", "GRZYBY",   "OTRUJ",    "URODA+",
      "SYMPATIA+ALL",  "SYMPATIA-ALL", "DARCZYNCA",  "JABLKA",   "GLOD+ALL", "PORZADNY",
      "KASA-5",        "KASA-1",      "KASA+250",    "KASA-25",  "KASA-50",  "KASA-100",
      "OWOCE",         "PLAGA",       "KASA+25",     "TOWAZYSTWO+", "WYCIECZKA", "PRZERWA"};
  EXPECT_EQ(used, all);
}

// Events and quests refer to goods by id or type, so the entries are searched by those values and
// not by their place in the catalogue.
TEST(WorldData, TheCataloguesHoldWhatEventsAndQuestsName) {
  TTSCFile shop, kit, finds;
  loaded(shop, "artykuly.tsc");
  loaded(kit, "sprzet.tsc");
  loaded(finds, "zbieranie.tsc");
  std::set<int> food;
  for (int i = 1; i <= number(shop, "artykuly::zywnosc", "ilosc"); ++i)
    food.insert(number(shop, "artykuly::zywnosc::Z" + std::to_string(i), "id"));
  for (int id : {1, 4, 5, 9}) EXPECT_TRUE(food.count(id)) << "food " << id;
  bool shower = false;
  for (int i = 1; i <= number(kit, "sprzet", "Ilosc"); ++i)
    shower = shower || text(kit, "sprzet::s" + std::to_string(i), "typ") == "PRYSZNIC";
  EXPECT_TRUE(shower);
  // Once a match is found, || skips the remaining lookups, so the loop reads entries only up to
  // the first with item number 13.
  bool pumpkin = false;
  for (int i = 1; i <= number(finds, "Zbieranie", "Ilosc"); ++i)
    pumpkin = pumpkin || number(finds, "Zbieranie::R" + std::to_string(i), "nrPrzedmiotu") == 13;
  EXPECT_TRUE(pumpkin);
}

}  // namespace

}  // namespace world_data_test
