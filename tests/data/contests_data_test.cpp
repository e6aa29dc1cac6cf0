// The contests' shipped texts and trophies: every key the contest windows read exists, the
// texts fit where they are drawn, and the trophy catalogue is whole and on the screen.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>

#include "data/shipped_texts.h"
#include "foundation/text/text_draw.h"
#include "foundation/tsc/tsc_file.h"
#include "platform/font.h"
#include "platform/fs.h"
#include "platform/pixmap.h"

namespace contests_data_test {

namespace {

const std::string kGame = std::string(GAME_BUILD_DIR) + "/";
// A long name as the windows show it with their texts.
const std::string kName = "Marigoldbell";

class ContestData : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::internal::CaptureStdout();
    t.Load(shipped::kDane + "teksty.tsc");
    trophies.Load(shipped::kDane + "trofea.tsc");
    testing::internal::GetCapturedStdout();
    for (int px : {16, 18, 20, 30}) {
      fonts[px] = plat::loadImageFont(kGame + "gfx/fonts/aklatan.ttf", px, plat::kFontSmooth);
      ASSERT_TRUE(fonts[px]) << px;
    }
    small = plat::loadImageFont(kGame + "gfx/fonts/bluebold.ttf", 14, plat::kFontSmooth);
    ASSERT_TRUE(small);
  }
  std::string text(const std::string& group, const std::string& key) {
    return shipped::text(t, group, key);
  }
  int width(int px, const std::string& s) { return plat::textWidth(fonts[px].get(), s); }
  // Lines of the text word-wrapped to `room` pixels, and the height they take.
  int lines(const plat::ImageFont* f, const std::string& s, int room) {
    const auto measure = [f](const std::string& x) { return plat::textWidth(f, x); };
    return static_cast<int>(layoutText(s, 0, 0, room, 0, measure, plat::textHeight(f)).size());
  }
  int lines(int px, const std::string& s, int room) { return lines(fonts[px].get(), s, room); }
  int height(int px) { return plat::textHeight(fonts[px].get()); }

  TTSCFile t, trophies;
  std::map<int, std::shared_ptr<plat::ImageFont>> fonts;
  std::shared_ptr<plat::ImageFont> small;
};

TEST_F(ContestData, TheAnnouncementFitsItsFrame) {
  EXPECT_LE(width(20, text("Teksty::konkursy", "tytulK")), 400);
  // The caption and the prize are centred on x 280, left of the picture at x 460.
  EXPECT_LE(width(20, text("Teksty::konkursy", "nagrodaK")), 2 * (460 - 280));
  for (const char* kind : {"pieknosci", "wyscigi", "pamiec"}) {
    const std::string group = std::string("Teksty::konkursy::") + kind;
    EXPECT_LE(width(30, text(group, "tytul")), 400) << kind;
    EXPECT_FALSE(text(group, "powrot").empty()) << kind;
    ASSERT_TRUE(t.ResolveKey(group, "iloscWstepow")) << kind;
    const int n = static_cast<int>(t.GetNumberKey(group, "iloscWstepow", 0));
    EXPECT_EQ(n, 2) << kind;
    // From y 170 down to the prize's caption at y 340: eight lines of the 16-point font.
    for (int i = 1; i <= n; ++i)
      EXPECT_LE(lines(16, text(group, "wstep" + std::to_string(i)), 250), 8) << kind << i;
  }
  for (const auto& [group, key] :
       {std::pair{"teksty::noweKonkursy", "opusc"}, {"teksty::noweKonkursy", "opuscRzucanie"},
        {"teksty", "usunProfil"}})
    EXPECT_FALSE(text(group, key).empty()) << key;
}

TEST_F(ContestData, TheChooserTheRefusalAndTheCardFitTheirFrames) {
  EXPECT_LE(width(30, text("Teksty", "listaKucykow")), 360);
  // The refusal: a name and its reason from y 240 above the OK button at y 355.
  for (const char* key : {"txt1", "txt2"})
    EXPECT_LE(lines(18, kName + text("teksty::konkursy", key), 400) * height(18), 355 - 240)
        << key;
  // Labels end at x 490, right of the list box (x 311); values run from x 510 to the frame's
  // inner right edge at x 690.
  for (const char* key : {"plec", "wiek", "aspiracje", "status", "zawod"})
    EXPECT_LE(width(16, text("Teksty::Kucyk", key) + " :"), 490 - 320) << key;
  for (int s = 1; s <= 10; ++s)
    EXPECT_LE(width(16, text("Teksty::Statusy", "s" + std::to_string(s))), 690 - 510) << s;
  EXPECT_LE(width(16, "999 " + text("Teksty::Kucyk", "dni")), 690 - 510);
  EXPECT_LE(lines(16, text("Teksty", "niemaKuca"), 280) * height(16), 435 - 290);
}

// The card's job line is a career title with the no-job text right after it: that text
// brings its own gap, and with the longest title it still ends inside the frame, whose
// 620-wide middle runs from x 90 to x 710.
TEST_F(ContestData, TheCardsJobLineKeepsTheTitleApartFromNoJobAndFits) {
  TTSCFile careers;
  testing::internal::CaptureStdout();
  careers.Load(shipped::kDane + "kariera.tsc");
  testing::internal::GetCapturedStdout();
  const int trees = static_cast<int>(careers.GetNumberKey("kariera", "ilosc", 0));
  ASSERT_GT(trees, 0);
  for (const char* sex : {"K", "M"}) {
    const std::string none = text("Teksty", std::string("bezrobotny") + sex);
    ASSERT_FALSE(none.empty()) << sex;
    EXPECT_FALSE(std::isalnum(static_cast<unsigned char>(none.front()))) << none;
    EXPECT_LE(width(16, none), 710 - 510) << none;
    for (int tree = 1; tree <= trees; ++tree)
      for (int level = 1; level <= 5; ++level) {
        const std::string title =
            shipped::text(careers, "kariera::zawod" + std::to_string(tree),
                          "stopien" + std::to_string(level) + sex);
        EXPECT_LE(width(16, title + none), 710 - 510) << title << none;
      }
  }
  EXPECT_LE(width(16, text("Teksty", "zaMlody")), 710 - 510);
}

TEST_F(ContestData, TheResultLinesFitTheWindow) {
  const std::string g = "Teksty::Konkursy::Pieknosci";
  // A 440-wide frame centred on the screen, under the 360-wide title strip.
  EXPECT_LE(width(20, text(g, "tytul")), 360);
  EXPECT_LE(width(20, text(g, "wyniki")), 440);
  for (const char* key : {"punkty1", "punkty2", "punkty3"})
    EXPECT_LE(width(16, text(g, key) + "-20"), 440) << key;
  for (const char* verb : {"zajal", "zajela"})
    EXPECT_LE(width(20, text(g, "wRezultacie") + " " + kName + " " + text(g, verb)), 440) << verb;
  for (int m = 1; m <= 6; ++m)
    EXPECT_LE(width(30, text("Teksty::zajeteMiejsca", "m" + std::to_string(m)) +
                            text(g, "miejsce")),
              440)
        << m;
  EXPECT_LE(width(18, text(g, "nagroda") + " 600 $"), 440);
}

TEST_F(ContestData, EachRulesTextEndsAboveItsOkButton) {
  struct Panel {
    const char* group;
    const char* titleGroup;
    int textY, okY;
  };
  const Panel panels[] = {
      {"Teksty::Konkursy::Pieknosci", "Teksty::konkursy::pieknosci", 250, 374},
      {"Teksty::Konkursy::wyscigi", "Teksty::konkursy::wyscigi", 250, 374},
      {"Teksty::Konkursy::pamiec", "Teksty::konkursy::pamiec", 220, 395},
      {"Teksty::noweKonkursy::rzucanie", "Teksty::nowekonkursy::rzucanie", 250, 374},
      {"Teksty::noweKonkursy::taniec", "Teksty::nowekonkursy::taniec", 250, 374}};
  for (const Panel& p : panels) {
    EXPECT_LE(width(20, text(p.group, "tytulTutoriala")), 440) << p.group;
    EXPECT_LE(width(20, text(p.titleGroup, "tytul")), 360) << p.group;
    EXPECT_LE(lines(18, text(p.group, "tutorial"), 460) * height(18), p.okY - p.textY)
        << p.group;
  }
}

TEST_F(ContestData, TheAwardWindowsLinesFitItsFrame) {
  EXPECT_LE(width(18, text("teksty::trofea", "tytul")), 330);
  EXPECT_FALSE(text("teksty::trofea", "tytulPanelu").empty());
  EXPECT_LE(width(16, text("teksty::trofea", "click")), 800);
  // The winner line keeps the 16-point font for a long name and for the farm.
  EXPECT_LE(width(16, kName + text("teksty::trofea", "tekst")), 340);
  EXPECT_LE(width(16, text("teksty::trofea", "losowy") + text("teksty::trofea", "tekst")), 340);
}

TEST_F(ContestData, TheTrophyCatalogueHoldsEachKindOnceOnTheScreen) {
  const int n = static_cast<int>(trophies.GetNumberKey("trofea", "ilosc", 0));
  std::set<int> ids;
  for (int i = 1; i <= n; ++i) {
    const std::string g = "trofea::trofeum" + std::to_string(i);
    auto num = [&](const char* key, int at) {
      EXPECT_TRUE(trophies.ResolveKey(g, key)) << g << "::" << key;
      return static_cast<int>(trophies.GetNumberKey(g, key, at));
    };
    const int id = num("id", 0);
    EXPECT_TRUE(ids.insert(id).second) << id;
    const std::string file = trophies.GetStringKey(g, "gfx", 0);
    EXPECT_EQ(file, "gfx/trofea/t" + std::to_string(id) + ".png");
    const auto picture = plat::loadPixmap(kGame + file);
    ASSERT_TRUE(picture) << file;
    // In the room, at full size, and in the award window around (400, 300), race cup at 0.6.
    const int x = num("pozycja", 0), y = num("pozycja", 1), w = num("pozycja", 2);
    const int pw = picture->width(), ph = picture->height();
    EXPECT_TRUE(x - pw / 2 >= 0 && x + pw / 2 <= 800 && y - ph / 2 >= 0 && y + ph / 2 <= 600)
        << id;
    EXPECT_LE(w, pw) << id;
    const float scale = id == 1 ? 0.6f : 1.0f;
    EXPECT_LE(ph * scale, 2 * (455 - 300)) << id;  // above the trophy's title
    // The description panel: a frame from (xP - 90, yP - 50), 180 + 40 wide and wh + 40
    // high, its text from yP - 15 inside it.
    const int xP = num("panel", 0), yP = num("panel", 1), wh = num("panel", 2);
    EXPECT_TRUE(xP - 90 >= 0 && xP - 90 + 220 <= 800 && yP - 50 >= 0 && yP - 50 + wh + 40 <= 600)
        << id;
    const std::string title = trophies.GetStringKey(g, "tytul", 0);
    EXPECT_LE(width(18, title), 330) << id;
    EXPECT_LE(width(16, title), 220) << id;
    EXPECT_LE(lines(small.get(), trophies.GetStringKey(g, "opis", 0), 200) *
                  plat::textHeight(small.get()),
              wh - 15)
        << id;
    const int xt = num("tekst", 0), yt = num("tekst", 1);
    const int half = width(18, title + " (9)") / 2;
    EXPECT_TRUE(xt - half >= 0 && xt + half <= 800 && yt >= 0 && yt + height(18) <= 520) << id;
  }
  EXPECT_EQ(ids, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
}

}  // namespace

}  // namespace contests_data_test
