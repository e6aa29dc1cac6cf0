// The shipped texts and pictures of the pony windows: every key exists, the statistics'
// captions and values fit their boxes, and every picture the windows load is made.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "foundation/tsc/tsc_file.h"
#include "platform/font.h"
#include "platform/fs.h"
#include "platform/image.h"
#include "platform/pixmap.h"

namespace pony_windows_data_test {

namespace {

const std::string kDane = std::string(TEST_SOURCE_DIR) + "/../data/dane/lang/eng/";
const std::string kGame = std::string(GAME_BUILD_DIR) + "/";

class PonyWindowData : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::internal::CaptureStdout();
    t.Load(kDane + "teksty.tsc");
    testing::internal::GetCapturedStdout();
    font = plat::loadImageFont(kGame + "gfx/fonts/aklatan.ttf", 16, plat::kFontSmooth);
    small = plat::loadImageFont(kGame + "gfx/fonts/bluebold.ttf", 14, plat::kFontSmooth);
    ASSERT_TRUE(font && small);
  }
  std::string text(const std::string& group, const std::string& key) {
    EXPECT_TRUE(t.ResolveKey(group, key)) << group << "::" << key;
    return t.GetStringKey(group, key, 0);
  }
  int width(const std::string& s) { return plat::textWidth(font.get(), s); }
  TTSCFile t;
  std::shared_ptr<plat::ImageFont> font, small;
};

TEST_F(PonyWindowData, StatisticsCaptionsAndValuesFitTheirBoxes) {
  struct Column {
    std::vector<const char*> keys;
    int room;
  } captions[] = {
      {{"plec", "wiek", "aspiracje", "zadowolenie"}, 255 - 80},
      {{"liczbaZnajomych", "lubi", "ulubiony", "nielubiany", "atrakcyjnosc"}, 230 - 80},
      {{"udzialKonkursy", "zwyciestwaKonkursy", "udzialQuizy", "wygraneQuizy", "udzialWyscigi",
        "zwyciestwaWyscigi", "zarobione"},
       620 - 430},
      {{"zawod", "statusPraca", "awanse", "przychod", "godziny", "stanCywilny", "zdrowie"},
       580 - 430}};
  for (const Column& c : captions)
    for (const char* key : c.keys) EXPECT_LE(width(text("Teksty::statystyki", key)), c.room) << key;
  for (const char* key : {"osobowosc", "znajomi", "potrzeby", "osiagniecia", "kariera", "status",
                          "tytul", "brakTekst", "slubK", "slubM", "singleK", "singleM"})
    EXPECT_FALSE(text("Teksty::statystyki", key).empty()) << key;
  // Values start 10 px after the captions and end inside the 310 and 290 wide boxes.
  for (const char* key :
       {"kobieta", "mezczyzna", "zaMlody", "pracuje", "bezrobotnyK", "bezrobotnyM"})
    EXPECT_LE(width(text("Teksty", key)), 130) << key;
  EXPECT_LE(width("100" + text("teksty", "days")), 120);
  EXPECT_FALSE(text("teksty", "day").empty());
  for (int a = 1; a <= 4; ++a) {
    EXPECT_LE(width(text("Teksty::aspiracje", "a" + std::to_string(a))), 120);
    EXPECT_LE(width(text("Teksty::aspiracje", "r" + std::to_string(a))), 145);
  }
  for (const char* key : {"krytyczny", "niski", "sredni", "normalny", "wysoki"})
    EXPECT_LE(width(text("Teksty::Szczescie", key)), 120) << key;
  for (int z = 0; z <= 6; ++z)
    EXPECT_LE(width(text("teksty::zdrowie", "z" + std::to_string(z))), 130);
}

TEST_F(PonyWindowData, PopUpMenuAndWardrobeTextsExist) {
  for (const char* key : {"park", "farma", "restauracja", "kawiarnia", "kosmetyczka", "fryzjer",
                          "praca", "plac", "teatr", "biblio", "skate", "goscie", "powrot", "sen"})
    EXPECT_LE(plat::textWidth(small.get(), text("Teksty::miejsca", key)), 200) << key;
  for (const char* key : {"stoi", "idzie", "prysznic", "szczotka", "spi", "zbiera", "odpoczywa"})
    EXPECT_FALSE(text("teksty::czynnosci", key).empty()) << key;
  for (int n = 1; n <= 7; ++n) {
    EXPECT_FALSE(text("teksty::podreczneMenu", "tekst" + std::to_string(n)).empty());
    const std::string icon = text("teksty::podreczneMenu", "img" + std::to_string(n));
    auto img = plat::loadImage(kGame + icon);
    ASSERT_TRUE(img) << icon;
    EXPECT_EQ(img->width(), 40);
  }
  for (const char* key : {"FRYZJER", "KOSMETYCZKA", "SALON", "infoPowrot", "brakKasy"})
    EXPECT_FALSE(text("teksty::strojenie", key).empty()) << key;
  EXPECT_FALSE(text("teksty::tytuly", "jedzenie").empty());
  EXPECT_FALSE(text("teksty", "tworzenie").empty());
}

TEST_F(PonyWindowData, EveryPictureTheWindowsLoadIsMade) {
  std::vector<std::string> files = {"gfx/strojenie/strojenie.jpg",
                                    "gfx/strojenie/strzalka-luk-lewo.png",
                                    "gfx/strojenie/strzalka-luk-prawo.png",
                                    "gfx/strojenie/wyjscie.png",
                                    "gfx/gui/gwiazdka.png",
                                    "gfx/gui/man.png",
                                    "gfx/gui/woman.png",
                                    "gfx/sklep/okno.png",
                                    "gfx/sklep/pole.png",
                                    "gfx/strojenie/guziki/prawe/okul1.png"};
  for (int n : {1, 3, 4, 5, 7, 8})
    files.push_back("gfx/strojenie/guziki/lewe/" + std::to_string(n) + ".png");
  for (int n = 1; n <= 5; ++n) {
    files.push_back("gfx/strojenie/guziki/lewe/f0" + std::to_string(n) + ".png");
    files.push_back("gfx/strojenie/guziki/lewe/og0" + std::to_string(n) + ".png");
  }
  for (int n = 1; n <= 8; ++n) {
    files.push_back("gfx/strojenie/guziki/prawe/tatuic" + std::to_string(n) + ".png");
    files.push_back("gfx/strojenie/guziki/prawe/chusty/chust0" + std::to_string(n) + ".png");
    files.push_back("gfx/strojenie/guziki/prawe/s" + std::to_string(n) + ".png");
  }
  for (const char* c : {"biale", "blue", "czarne", "fiolet", "pomar", "siwe", "ziel", "zolte"})
    files.push_back(std::string("gfx/strojenie/guziki/prawe/ow-") + c + ".png");
  for (const char* c :
       {"black", "blue", "brown", "green", "orange", "pink", "red", "viol", "white"})
    files.push_back(std::string("gfx/strojenie/guziki/prawe/body-") + c + "-ic.png");
  for (const auto& f : files) EXPECT_TRUE(plat::loadImage(kGame + f)) << f;
  // The bar fill is one pixel wide: a full bar stretches it 96 times.
  auto fill = plat::loadImage(kGame + "gfx/maingui/bar-p_02b.png");
  ASSERT_TRUE(fill);
  EXPECT_EQ(fill->width(), 1);
  EXPECT_EQ(fill->height(), 12);
}

// Messages made of a pony's name and a text: the text brings its own blank, so the name
// never runs into its first word ("Maplehas").
TEST_F(PonyWindowData, TextsThatFollowAPonysNameStartWithABlank) {
  std::vector<std::pair<std::string, std::string>> keys = {
      {"Teksty", "nieMaSzczotki"},           {"teksty::strojenie", "infoPowrot"},
      {"teksty::kucyk", "wylany"},           {"teksty::kucyk", "powrotZPracy"},
      {"teksty::kucyk", "awans"},            {"teksty::Pomocnicze", "narodzinyK"},
      {"teksty::Pomocnicze", "narodzinyM"}};
  for (int kind : {1, 2, 3, 4, 5, 6, 100})
    for (const char* sex : {"K", "M"})
      keys.push_back({"teksty::chorowanie", "ch" + std::to_string(kind) + sex});
  for (const auto& [group, key] : keys) {
    const std::string t = text(group, key);
    ASSERT_FALSE(t.empty()) << group << "::" << key;
    EXPECT_EQ(t.front(), ' ') << group << "::" << key << ": " << t;
  }
}

// The two tips of the pony creator tell the player to press its exit button by the word
// that button shows.
TEST_F(PonyWindowData, TheCreatorsTipsNameItsExitButtonAsItReads) {
  std::string label;
  std::ifstream manifest(std::string(TEST_SOURCE_DIR) + "/../tools/manifest.d/strojenie.tsv");
  for (std::string line; std::getline(manifest, line);)
    if (line.rfind("gfx/strojenie/wyjscie.png\t", 0) == 0) label = line.substr(line.rfind('\t') + 1);
  ASSERT_FALSE(label.empty());
  TTSCFile tips;
  testing::internal::CaptureStdout();
  tips.Load(kDane + "tutorial.tsc");
  testing::internal::GetCapturedStdout();
  int presses = 0;
  for (int tip : {1, 2}) {
    const std::string t = tips.GetStringKey("tutorial::tips::tip" + std::to_string(tip), "tekst", 0);
    for (auto at = t.find("press "); at != std::string::npos; at = t.find("press ", at + 1)) {
      EXPECT_EQ(t.substr(at + 6, label.size()), label) << t;
      ++presses;
    }
  }
  EXPECT_GE(presses, 1);
}

// White and yellow texts stand on the window frames and the shop's window: the placeholder
// panels are dark enough for both to read (a contrast of at least 4.5 to 1).
TEST_F(PonyWindowData, PanelsBehindLightTextsAreDark) {
  const auto luminance = [](std::uint32_t argb) {
    double l = 0;
    const double weights[3] = {0.2126, 0.7152, 0.0722};
    for (int i = 0; i < 3; ++i) {
      const double c = double((argb >> (16 - 8 * i)) & 0xFF) / 255.0;
      l += weights[i] * (c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return l;
  };
  const double white = 1.0, yellow = luminance(0xFFFFFF00u);
  for (const char* file : {"gfx/gui/okno_s.png", "gfx/sklep/okno.png"}) {
    auto pm = plat::loadPixmap(kGame + file);
    ASSERT_TRUE(pm) << file;
    const double panel = luminance(pm->readPixel(pm->width() / 2, pm->height() / 2));
    EXPECT_GE((white + 0.05) / (panel + 0.05), 4.5) << file;
    EXPECT_GE((yellow + 0.05) / (panel + 0.05), 4.5) << file;
  }
}

// The small OK and Cancel buttons stand 60 pixels apart in the food choice, the yes/no
// window and the scenario notice: neither may cover the other.
TEST_F(PonyWindowData, SmallAnswerButtonsFitTheirSpacing) {
  for (const char* file : {"gfx/budowanie/but-ok-s.png", "gfx/budowanie/cancel-s.png"}) {
    auto img = plat::loadImage(kGame + file);
    ASSERT_TRUE(img) << file;
    EXPECT_LE(img->width() / 2, 60) << file;  // two frames side by side
  }
}

// The list field: no taller than wide, since the shop steps its rows by the field's width,
// and tall enough for the stock count the food choice draws at H / 2 + 18 in the normal
// font: the digits' ink ends inside the field.
TEST_F(PonyWindowData, ListFieldHoldsItsStockCount) {
  auto field = plat::loadImage(kGame + "gfx/sklep/pole.png");
  ASSERT_TRUE(field);
  EXPECT_LE(field->height(), field->width());
  plat::Pixmap digits(200, 60, plat::PixFormat::RGBA8888);
  plat::drawTextToPixmap(digits, font.get(), "0123456789", 0, 0, 0xFF000000u);
  int lastInked = -1;
  for (int y = 0; y < digits.height(); ++y)
    for (int x = 0; x < digits.width(); ++x)
      if (digits.readPixel(x, y) >> 24) lastInked = y;
  ASSERT_GE(lastInked, 0);
  EXPECT_LT(field->height() / 2 + 18 + lastInked, field->height());
}

}  // namespace

}  // namespace pony_windows_data_test
