// The shipped data the building window, the building tool and its refusal window rely
// on: their texts, and that those fit where they are drawn in the starter fonts; the bed
// that is bought as equipment and refunded as a floor at one price.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "data/shipped_texts.h"
#include "economy/katalog.h"
#include "economy/stajnia.h"
#include "farm/catalogues/catalogue_lists.h"
#include "farm/farma.h"
#include "foundation/tsc/tsc_file.h"
#include "platform/font.h"

namespace building_data_test {

namespace {

using shipped::kDane;
using shipped::kFont;
using shipped::text;

// Lines the word wrap of the text drawing makes at that width.
int lines(const plat::ImageFont* font, const std::string& text, int width) {
  std::istringstream words(text);
  int n = 1;
  std::string line;
  for (std::string w; words >> w;) {
    if (!line.empty() && plat::textWidth(font, line + w + " ") > width) {
      ++n;
      line.clear();
    }
    line += w + " ";
  }
  return n;
}

TEST(BuildingData, TextsExistAndFitTheirPlaces) {
  TTSCFile t;
  testing::internal::CaptureStdout();
  t.Load(kDane + "teksty.tsc");
  testing::internal::GetCapturedStdout();
  auto body = plat::loadImageFont(kFont, 16, plat::kFontSmooth);
  auto title = plat::loadImageFont(kFont, 20, plat::kFontSmooth);
  auto large = plat::loadImageFont(kFont, 30, plat::kFontSmooth);
  ASSERT_TRUE(body && title && large);
  // The window's title over its 360-pixel strip, the hint across the screen's foot.
  EXPECT_LE(plat::textWidth(large.get(), text(t, "Teksty", "Budowanie")), 340);
  const std::string hint = text(t, "teksty", "cancelBuilding");
  EXPECT_FALSE(hint.empty());
  EXPECT_LE(plat::textWidth(body.get(), hint), 780);
  EXPECT_EQ(text(t, "Teksty", "Cena"), "Price: ");
  // The refusal window: a title over its 350-pixel panel, three lines of 370 pixels.
  for (int kind : {1, 2}) {
    SCOPED_TRACE(kind);
    const std::string head = text(t, "teksty::usunInfo", "tytul" + std::to_string(kind));
    const std::string message = text(t, "teksty::usunInfo", "tekst" + std::to_string(kind));
    EXPECT_FALSE(head.empty());
    EXPECT_LE(plat::textWidth(title.get(), head), 340);
    EXPECT_LE(lines(body.get(), message, 370), 3) << message;
  }
}

TEST(BuildingData, BedFloorRefundsWhatTheBedCosts) {
  InGameFolder game(GAME_BUILD_DIR);
  ASSERT_TRUE(game.entered);
  testing::internal::CaptureStdout();
  ASSERT_EQ(farma->reloadElements(), 0);
  testing::internal::GetCapturedStdout();
  int beds = 0;
  for (const auto& e : listaSpecjalnych) {
    if (e->typ != "LEZE") continue;
    ++beds;
    ASSERT_FALSE(e->podlogi.empty());
    const auto floor = TObrazek::getObiektByID(listaPodlog, e->podlogi.front()->id);
    ASSERT_TRUE(floor);
    EXPECT_EQ(floor->typ, "leze");
    EXPECT_EQ(floor->cena, e->cena);
  }
  EXPECT_GE(beds, 1);
  // The lesson's crop field.
  EXPECT_EQ(TSpecjalny::getById(5)->typ.rfind("POLETKO-", 0), 0u);
}

}  // namespace

}  // namespace building_data_test
