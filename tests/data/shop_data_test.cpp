// The shipped shop and kiosk: their texts exist and fit, the tabs and the grid lie where
// the window expects them, the first toy is a ball, and the treats' slots, titles and
// prices stay inside the kiosk's picture above its cancel button.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "economy/artykuly.h"
#include "economy/kiosk.h"
#include "economy/sklep.h"
#include "foundation/text/text_draw.h"
#include "foundation/tsc/tsc_file.h"
#include "platform/font.h"
#include "platform/fs.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "shell/user_folders.h"

namespace shop_data_test {

namespace {

const std::string kGame = std::string(GAME_BUILD_DIR) + "/";

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Inside the game's folder, in English, for the readers that take relative paths.
class InGameGuard {
 public:
  explicit InGameGuard(const std::string& folder) {
    EXPECT_TRUE(plat::changeDir(folder));
    lang = "eng";
  }
  ~InGameGuard() {
    plat::changeDir(cwd_);
    lang = lang_;
  }
  InGameGuard(const InGameGuard&) = delete;
  InGameGuard& operator=(const InGameGuard&) = delete;

 private:
  std::string cwd_ = plat::currentDir();
  std::string lang_ = lang;
};

class ShopData : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::internal::CaptureStdout();
    t.Load(kGame + "dane/lang/eng/teksty.tsc");
    testing::internal::GetCapturedStdout();
    font = plat::loadImageFont(kGame + "gfx/fonts/aklatan.ttf", 16, plat::kFontSmooth);
    title = plat::loadImageFont(kGame + "gfx/fonts/aklatan.ttf", 18, plat::kFontSmooth);
    small = plat::loadImageFont(kGame + "gfx/fonts/bluebold.ttf", 14, plat::kFontSmooth);
    ASSERT_TRUE(font && title && small);
  }
  std::string text(const std::string& group, const std::string& key) {
    EXPECT_TRUE(t.ResolveKey(group, key)) << group << "::" << key;
    return t.GetStringKey(group, key, 0);
  }
  static std::shared_ptr<plat::Image> picture(const std::string& rel) {
    return plat::loadImage(kGame + rel);
  }
  TTSCFile t;
  std::shared_ptr<plat::ImageFont> font, title, small;
};

TEST_F(ShopData, TextsExistAndTheKioskIntroFitsAboveTheSlots) {
  for (auto [group, key] :
       {std::pair{"Teksty", "sklep"}, std::pair{"TEKSTY", "wybierzKucyka"},
        std::pair{"teksty", "calkowity"}, std::pair{"Teksty::Zakupy", "nazwa"},
        std::pair{"Teksty::Zakupy", "cena"}, std::pair{"Teksty::Zakupy", "opis"},
        std::pair{"teksty::sklep", "maloMiejsca"}, std::pair{"teksty::tytuly", "kiosk"}})
    EXPECT_FALSE(text(group, key).empty()) << group << "::" << key;
  // The kiosk's introduction: at most three lines of 360 pixels between y 125 and 200.
  const std::string intro = text("teksty", "wprowadzenie");
  int lines = 1;
  std::string line;
  for (std::size_t at = 0; at <= intro.size();) {
    const std::size_t end = std::min(intro.find(' ', at), intro.size());
    const std::string word = intro.substr(at, end - at) + " ";
    if (plat::textWidth(font.get(), line + word) > 360) {
      ++lines;
      line = word;
    } else {
      line += word;
    }
    at = end + 1;
  }
  EXPECT_LE(lines, 3);
  EXPECT_LE(125 + lines * plat::textHeight(font.get()), 200);
}

TEST_F(ShopData, TabsSitAboveTheGridAndTheGridEndsAboveTheMessageOk) {
  const struct {
    const char* file;
    int x, y;
  } tabs[] = {
      {"jedzenie", 150, 102}, {"zabawki", 260, 103}, {"upominki", 370, 95}, {"higiena", 480, 95}};
  int right = 0;
  for (const auto& tab : tabs) {
    const auto img = picture(std::string("gfx/sklep/lang/eng/") + tab.file + ".png");
    ASSERT_TRUE(img) << tab.file;
    EXPECT_LE(tab.y + img->height(), 145) << tab.file;
    EXPECT_GE(tab.x, right) << tab.file << " overlaps the tab before it";
    right = tab.x + img->width();
  }
  EXPECT_LE(right, 580);
  const auto field = picture("gfx/sklep/pole.png");
  ASSERT_TRUE(field);
  // Rows step by the width: the third row's fields end above the message window's OK.
  EXPECT_LE(145 + 2 * field->width() + field->height(), 355);
  EXPECT_LE(140 + 7 * field->width(), 660);
}

TEST_F(ShopData, FirstToyIsABallWithEveryFrame) {
  InGameGuard guard(kGame);
  std::string jedn;
  testing::internal::CaptureStdout();
  readArticles("dane/lang/eng/artykuly.tsc", jedn);
  testing::internal::GetCapturedStdout();
  const auto ball = TZabawka::getZabawkabyID(1);
  ASSERT_TRUE(ball);
  EXPECT_NE(ball->typ, "rakieta");
  EXPECT_NE(ball->typ, "klasy");
  ASSERT_GE(ball->frames, 1);
  for (int f = 0; f < ball->frames; ++f) EXPECT_TRUE(ball->frame[static_cast<std::size_t>(f)]) << f;
  EXPECT_EQ(ball->Cena, 15);
  listaZywnosci.clear();
  listaZabawek.clear();
  listaUpominkow.clear();
  listaRzeczyOsobistych.clear();
}

// The detail row under the grid: the name wrapped to 120 around x 280 and the description
// wrapped to 200 from x 470, both from y 395 in the small font, end above the total and
// the Cancel and OK buttons at y 435, inside the window's frame.
TEST_F(ShopData, EveryArticlesNameAndDescriptionFitTheDetailRow) {
  InGameGuard guard(kGame);
  const auto clearLists = [] {
    listaZywnosci.clear();
    listaZabawek.clear();
    listaUpominkow.clear();
    listaRzeczyOsobistych.clear();
  };
  clearLists();
  std::string jedn;
  testing::internal::CaptureStdout();
  readArticles("dane/lang/eng/artykuly.tsc", jedn);
  testing::internal::GetCapturedStdout();
  const auto measure = [this](const std::string& s) { return plat::textWidth(small.get(), s); };
  const int lineHeight = plat::textHeight(small.get());
  int articles = 0;
  const auto check = [&](const auto& list) {
    for (const auto& a : list) {
      SCOPED_TRACE(a->tytul);
      const auto name = layoutText(a->tytul, 220, 395, 120, 1, measure, lineHeight);
      const auto about = layoutText(a->opis, 470, 395, 200, 0, measure, lineHeight);
      ASSERT_FALSE(name.empty());
      ASSERT_FALSE(about.empty());
      EXPECT_LE(name.back().y + lineHeight, 435);
      EXPECT_LE(about.back().y + lineHeight, 435) << a->opis;
      for (const auto& line : about) EXPECT_LE(line.x + measure(line.text), 680) << line.text;
      ++articles;
    }
  };
  check(listaZywnosci);
  check(listaZabawek);
  check(listaUpominkow);
  check(listaRzeczyOsobistych);
  EXPECT_GT(articles, 20);
  clearLists();
}

// Every picture the catalogue names carries its lettering: a label too wide for the
// placeholder is left out by the generator, which leaves a blank coloured shape in the grid.
TEST_F(ShopData, EveryArticlePictureCarriesItsLabel) {
  const std::string catalogue = slurp(kGame + "dane/lang/eng/artykuly.tsc");
  const std::regex file("plik=\"([^\"]+)\"");
  int pictures = 0;
  for (std::sregex_iterator it(catalogue.begin(), catalogue.end(), file), end; it != end; ++it) {
    const std::string rel = (*it)[1];
    const auto pm = plat::loadPixmap(kGame + rel);
    ASSERT_TRUE(pm) << rel;
    int white = 0;
    for (int y = 0; y < pm->height(); ++y)
      for (int x = 0; x < pm->width(); ++x) white += pm->readPixel(x, y) == 0xFFFFFFFFu;
    EXPECT_GE(white, 12) << rel << " shows no lettering";
    ++pictures;
  }
  EXPECT_GT(pictures, 20);
}

TEST_F(ShopData, TreatsFitTheKioskWindowAboveItsCancelButton) {
  InGameGuard guard(kGame);
  testing::internal::CaptureStdout();
  TSmakolyk::loadAll();
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_EQ(printed, "dane/lang/eng/smakolyki.tsc\n");
  const auto window = picture("gfx/sklep/okno.png"), field = picture("gfx/sklep/pole.png");
  ASSERT_TRUE(window && field);
  ASSERT_EQ(listaSmakolykow.size(), 6u);
  int id = 1;
  for (const auto& treat : listaSmakolykow) {
    SCOPED_TRACE(treat->tytul);
    EXPECT_EQ(treat->id, id++);
    EXPECT_TRUE(treat->img);
    EXPECT_GE(treat->cena, 5);
    EXPECT_LE(treat->cena, 40);
    EXPECT_GT(treat->addGlod, 0);
    EXPECT_GT(treat->addSzczescie, 0);
    const int mid = treat->x + field->width() / 2;
    const std::string price = "Cena : " + std::to_string(treat->cena) + " $";
    const int half =
        std::max(plat::textWidth(font.get(), treat->tytul), plat::textWidth(small.get(), price)) /
        2;
    EXPECT_GE(mid - half, 200);
    EXPECT_LE(mid + half, 200 + window->width());
    EXPECT_GE(treat->y, 60);
    // The price line ends above the cancel button at y 422.
    EXPECT_LE(treat->y + field->height() + 26 + plat::textHeight(small.get()), 422);
  }
  listaSmakolykow.clear();
}

}  // namespace

}  // namespace shop_data_test
