// The wish explanation window's texts for a kind and its title-font choice.
#include "shell/info_zachcianki.h"

#include "foundation/text/fonts.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/tsc/tsc_file.h"
#include "hud_fixture.h"
#include "platform/font.h"
#include "shell/zachcianka.h"
#include "support/temp_dir.h"

namespace {

// Checks which texts the wish window collects for a kind of wish, and which title font it picks
// for a given width. Both tests work by replacing globals: the text file, the table of wish names
// and the five fonts. TearDown puts the text file back and drops the fonts, while the names are
// restored by the test that changes them.
class WishWindowTest : public hudtest::HudTest {
 protected:
  void TearDown() override {
    Teksty = oldTeksty;
    for (auto* f : {&font, &fontTytul, &fontTytulSredni, &fontTytulDuzy, &smallFont}) f->reset();
    HudTest::TearDown();
  }
  // Initialised when the fixture is constructed, before SetUp runs, so it holds the texts from
  // before the test.
  std::shared_ptr<TTSCFile> oldTeksty = Teksty;
};

TEST_F(WishWindowTest, TextsComeFromTheKindsOwnKeys) {
  // The po2 entry is a trap: a key built from only the first digit of kind 29 would pick up
  // "wrong".
  testutil::writeFile(dir.file("t.tsc"),
                      "teksty{\n zachcianki{\n  tytul=\"Wish\"\n  pojawiaSie=\"Comes\"\n"
                      "  znika=\"Goes\"\n  po7=\"When alone\"\n  zn7=\"With friends\"\n"
                      "  po29=\"po 29\"\n  zn29=\"zn 29\"\n  po2=\"wrong\"\n }\n}\n");
  Teksty = std::make_shared<TTSCFile>();
  ASSERT_EQ(LoadTSCFile(Teksty, dir.file("t.tsc")), 0);
  // A copy of the whole table, put back at the end. The checks in between are EXPECTs, so a failed
  // one does not skip the restore.
  const auto savedText = TZachcianka::trescZachcianki;
  TZachcianka::trescZachcianki[7] = "Lonely";
  // Another test of the process may have named every wish.
  TZachcianka::trescZachcianki[29] = "";
  for (int kind : {7, 29}) {
    TZachcianka wish;
    wish.typ = kind;
    TInfoZachcianki window;
    window.przygotuj(wish);
    const std::string k = std::to_string(kind);
    EXPECT_EQ(window.tekst[0], kind == 7 ? "Lonely" : "");
    EXPECT_EQ(window.tekst[1], "Comes");
    EXPECT_EQ(window.tekst[2], kind == 7 ? "When alone" : "po 29");
    EXPECT_EQ(window.tekst[3], "Goes");
    EXPECT_EQ(window.tekst[4], kind == 7 ? "With friends" : "zn 29");
    EXPECT_EQ(window.tytul, "Wish");
  }
  TZachcianka::trescZachcianki = savedText;
}

TEST_F(WishWindowTest, FindFontTakesTheLargestFontTheTextFitsExactly) {
  const std::string sans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  // The sizes fall from 30 to 14 in the order findFont should try them, so each narrower limit
  // moves the choice down the row.
  fontTytulDuzy = plat::loadImageFont(sans, 30);
  fontTytulSredni = plat::loadImageFont(sans, 20);
  fontTytul = plat::loadImageFont(sans, 18);
  font = plat::loadImageFont(sans, 16);
  smallFont = plat::loadImageFont(sans, 14);
  ASSERT_TRUE(fontTytulDuzy && font && smallFont);
  const std::string t = "Looking for a partner";
  const int big = plat::textWidth(fontTytulDuzy.get(), t);
  const int mid = plat::textWidth(fontTytulSredni.get(), t);
  const int body = plat::textWidth(font.get(), t);
  TInfoZachcianki window;
  // A text exactly as wide as the limit still fits; one pixel less moves on to the next font.
  EXPECT_EQ(window.findFont(t, big), fontTytulDuzy);
  EXPECT_EQ(window.findFont(t, big - 1), fontTytulSredni);
  // The 18 and 20 point widths depend on the font's rendering, so the expected font is worked out
  // from the measured width.
  EXPECT_EQ(window.findFont(t, mid - 1),
            mid - 1 >= plat::textWidth(fontTytul.get(), t) ? fontTytul : font);
  EXPECT_EQ(window.findFont(t, body - 1), smallFont);
  // The last call returned smallFont, yet the current font is the body font: findFont does not
  // leave its choice selected.
  EXPECT_EQ(plat::getImageFont(), font);
}

}  // namespace
