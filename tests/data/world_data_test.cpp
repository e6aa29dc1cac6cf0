// The shipped texts the clock and the calendar window read, and that they fit where the
// window draws them in the starter fonts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/shipped_texts.h"
#include "foundation/text/text_draw.h"
#include "foundation/tsc/tsc_file.h"
#include "platform/font.h"

namespace {

using shipped::kDane;
using shipped::kFont;
using shipped::text;

TEST(WorldData, CalendarTextsExistAndFitTheirPlaces) {
  TTSCFile t;
  testing::internal::CaptureStdout();
  t.Load(kDane + "teksty.tsc");
  testing::internal::GetCapturedStdout();
  auto title = plat::loadImageFont(kFont, 18, plat::kFontSmooth);
  auto large = plat::loadImageFont(kFont, 30, plat::kFontSmooth);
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
    EXPECT_GT(full.size(), head.size());
    EXPECT_LE(width(title, full + " (30)"), 190) << full;
  }
  for (int m = 1; m <= 12; ++m)
    EXPECT_LE(width(large, text(t, "Teksty", "m" + std::to_string(m))), 200);
  EXPECT_LE(width(large, text(t, "Teksty", "Kalendarz")), 340);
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
  ASSERT_GT(n, 0);
  for (int i = 1; i <= n; ++i) {
    const std::string g = "tutorial::tips::tip" + std::to_string(i);
    EXPECT_LE(plat::textWidth(title.get(), text(t, g, "tytul")), 400) << g;
    const int size = int(t.GetNumberKey(g, "size", 0));
    const auto& f = size == 1 ? small : size == 2 ? normal : title;
    const bool wide = t.GetNumberKey(g, "rozciagnij", 0) != 0;
    const auto measure = [&f](const std::string& s) { return plat::textWidth(f.get(), s); };
    const auto lines = layoutText(text(t, g, "tekst"), wide ? 200 : 410, 200, wide ? 440 : 230, 0,
                                  measure, plat::textHeight(f.get()));
    ASSERT_FALSE(lines.empty());
    EXPECT_LE(int(lines.back().y) + plat::textHeight(f.get()), 374) << g;
    for (const auto& l : lines)
      EXPECT_LE(measure(l.text.substr(0, l.text.find_last_not_of(' ') + 1)), wide ? 440 : 230)
          << g << ": " << l.text;
  }
}

}  // namespace
