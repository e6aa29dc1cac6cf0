// The shipped texts the clock and the calendar window read, and that they fit where the
// window draws them in the starter fonts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/shipped_texts.h"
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

}  // namespace
