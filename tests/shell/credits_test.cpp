// The credits file's lines, their show times and slides, and the screen's fade.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contests/memory_game.h"
#include "foundation/gfx/deltatime.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/font.h"
#include "platform/fs.h"
#include "platform/image.h"
#include "shell/credits.h"
#include "shell/fonts.h"
#include "shell/user_folders.h"
#include "shell/ustawienia.h"
#include "support/temp_dir.h"

namespace {

const std::string kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Tests write a credits file with writeCredits(), read it through loadUpOutput() and look at the
// result with lines(). The clock stands still unless a test changes now, and delta is set by hand,
// so show times and steps can be compared as exact numbers.
class CreditsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldDir = plat::currentDir();
    ASSERT_TRUE(plat::changeDir(dir.path()));
    lang = "eng";
    now = 10000;
    plat::setClockSource([this] { return now; });
    delta = 1;
    font = plat::loadImageFont(kFontFile, 16);
    fontTytulSredni = plat::loadImageFont(kFontFile, 20);
    // A fatal failure in SetUp keeps the test body from running, so a null font seen in a test
    // means the built-in one and not a font file that failed to load.
    ASSERT_NE(font, nullptr);
    ASSERT_NE(fontTytulSredni, nullptr);
    creditTeksty.clear();
  }
  void TearDown() override {
    plat::setClockSource({});
    // Deselected before the two fonts are released, so that neither stays the current font after
    // its test.
    plat::setImageFont(nullptr);
    font.reset();
    fontTytulSredni.reset();
    creditTeksty.clear();
    ustawienia.reset();
    lang = "pl";
    plat::changeDir(oldDir);
  }

  // The body has to end with a newline, because the closing brace is written straight after it.
  void writeCredits(const std::string& body) {
    testutil::writeFile(dir.file("dane/lang/eng/credits.tsc"), "CREDITS{\n" + body + "}\n");
  }
  // A copy of the list for access by index; the pointers are shared, so updating an element
  // updates the game's own line.
  std::vector<std::shared_ptr<TSpecTekst>> lines() const {
    return {creditTeksty.begin(), creditTeksty.end()};
  }
  // Output of loadUp() after the line naming the file.
  std::string loadUpOutput(TCredits& c) {
    testing::internal::CaptureStdout();
    c.loadUp();
    std::string out = testing::internal::GetCapturedStdout();
    const std::string path = "dane/lang/eng/credits.tsc\n";
    EXPECT_EQ(out.rfind(path, 0), 0u) << out;
    // The min keeps substr from throwing when the output is shorter than the path; the result is
    // then empty and the check above has already failed.
    return out.substr(std::min(out.size(), path.size()));
  }

  testutil::TempDir dir;
  std::string oldDir;
  int now = 0;
};

TEST_F(CreditsTest, SevenLinesAppearInPairs) {
  writeCredits(
      "ilosc=7\n tytul=\"Thanks\"\n"
      "t1=\"Made_by 2 400 70 SL\"\nt2=\"the_team 1 400 100 SP\"\nt3=\"Art 2 380 160 P\"\n"
      "t4=\"Generated 1 420 165 L\"\nt5=\"x 9 1 2 L\"\nt6=\"y 1 3 4 L\"\nt7=\"z 1 5 6 L\"\n");
  TCredits c;
  EXPECT_EQ(loadUpOutput(c), "");
  EXPECT_EQ(c.tytul, "Thanks");
  auto l = lines();
  ASSERT_EQ(l.size(), 7u);
  const int shown[7] = {100, 100, 300, 300, 500, 500, 700};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(l[i]->time, now + shown[i]) << "line " << i + 1;

  struct Expect {
    std::string txt, lp;
    std::shared_ptr<plat::ImageFont> font;
    float x, dX, y;
  };
  // Underscores in the file become spaces. L and SL lines start at 600, while P and SP lines start
  // with their right end at 200, so their x depends on the width in their own font. The last two
  // lines of the file are checked for their time only.
  const Expect want[] = {
      {"Made by", "SL", fontTytulSredni, 600, 400, 70},
      {"the team", "SP", font, float(200 - plat::textWidth(font.get(), "the team")), 400, 100},
      {"Art", "P", fontTytulSredni, float(200 - plat::textWidth(fontTytulSredni.get(), "Art")),
       380, 160},
      {"Generated", "L", font, 600, 420, 165},
      {"x", "L", nullptr, 600, 1, 2},  // font kinds other than 1 and 2: the built-in font
  };
  for (std::size_t i = 0; i < std::size(want); ++i) {
    const Expect& w = want[i];
    EXPECT_EQ(l[i]->txt, w.txt);
    EXPECT_EQ(l[i]->lp, w.lp);
    EXPECT_EQ(l[i]->fontex, w.font) << w.txt;
    EXPECT_FLOAT_EQ(l[i]->x, w.x) << w.txt;
    EXPECT_FLOAT_EQ(l[i]->dX, w.dX) << w.txt;
    EXPECT_FLOAT_EQ(l[i]->y, w.y) << w.txt;
    EXPECT_FLOAT_EQ(l[i]->dY, w.y) << w.txt;
    EXPECT_FLOAT_EQ(l[i]->a, 0);
    EXPECT_FLOAT_EQ(l[i]->da, 1);
  }
}

TEST_F(CreditsTest, MalformedAndMissingLinesAreSkippedWithOneLineEach) {
  writeCredits(
      "ilosc=5\n tytul=\"T\"\n"
      "t1=\"One 1 400 70 SL\"\nt2=\"Two 1 400 100\"\nt4=\"\"\nt5=\"Five  1 400 L extra\"\n");
  TCredits c;
  EXPECT_EQ(loadUpOutput(c),
            "Credits: line t2 has fewer than five fields, skipped\n"
            "Credits: no line t3\n"
            "Credits: line t4 has fewer than five fields, skipped\n");
  // The show time follows the number in the file, not the count of lines kept: t5 belongs to the
  // third pair and gets 100 + 2 * 200 = 500 although it is only the second line read.
  auto l = lines();
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0]->txt, "One");
  // Two spaces make an empty field (the font kind); fields after the fifth are ignored.
  EXPECT_EQ(l[1]->txt, "Five");
  EXPECT_EQ(l[1]->fontex, nullptr);
  EXPECT_FLOAT_EQ(l[1]->dX, 1);
  EXPECT_FLOAT_EQ(l[1]->y, 400);
  EXPECT_EQ(l[1]->lp, "L");
  EXPECT_EQ(l[1]->time, now + 500);
}

TEST_F(CreditsTest, TheCountIsCutTowardZeroAndAHugeOneCostsNothing) {
  struct Case {
    std::string ilosc;
    std::size_t lines;
    std::string out;
  };
  // The first part of each case is the whole ilosc line, so the empty one leaves the key out and
  // the count falls to 0. With a count of a billion, the absent lines must come out as a single
  // range, not as one message each.
  const Case cases[] = {
      {"ilosc=0\n", 0, ""},
      {"ilosc=-3\n", 0, ""},
      {"ilosc=2.9\n", 2, ""},
      {"ilosc=1000000000\n", 3, "Credits: no lines t4 to t1000000000\n"},
      {"", 0, "The key CREDITS::ilosc does not exist\n"},
  };
  for (const Case& k : cases) {
    writeCredits(k.ilosc + "tytul=\"T\"\nt1=\"a 1 1 1 L\"\nt2=\"b 1 1 1 L\"\nt3=\"c 1 1 1 L\"\n");
    creditTeksty.clear();
    TCredits c;
    EXPECT_EQ(loadUpOutput(c), k.out) << k.ilosc;
    EXPECT_EQ(creditTeksty.size(), k.lines) << k.ilosc;
  }
}

// A count past the int's range reads its end, and a line numbered with it is the last one
// shown; the lines before it that the file lacks are told on one line.
TEST_F(CreditsTest, ALineNumberedAtTheIntsEndIsTheLastOne) {
  writeCredits("ilosc=10000000000\ntytul=\"T\"\nt1=\"a 1 1 1 L\"\nt2147483647=\"z 1 1 1 L\"\n");
  TCredits c;
  EXPECT_EQ(loadUpOutput(c), "Credits: no lines t2 to t2147483646\n");
  const auto l = lines();
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[1]->txt, "z");
}

TEST_F(CreditsTest, AMissingTitleIsEmpty) {
  writeCredits("ilosc=0\n");
  TCredits c;
  // An old value is put in first to show that a missing key clears the title instead of leaving it
  // as it was.
  c.tytul = "old";
  EXPECT_EQ(loadUpOutput(c), "The key CREDITS::tytul does not exist\n");
  EXPECT_EQ(c.tytul, "");
}

TEST_F(CreditsTest, ALineWaitsForItsTimeThenFadesAndSlidesOntoItsTarget) {
  TSpecTekst::dodaj("L", 100, 570, 100, nullptr, "Hi", now + 100);
  auto line = lines().at(0);
  now += 100;  // not yet: the clock must be past the show time
  line->update();
  EXPECT_FLOAT_EQ(line->x, 600);
  EXPECT_FLOAT_EQ(line->a, 0);
  now += 1;
  // One unit of delta moves the line by 15 and fades it by 0.02, so 1.5 gives 600 - 22.5 = 577.5
  // and 0.03.
  delta = 1.5f;
  line->update();
  EXPECT_FLOAT_EQ(line->x, 577.5f);
  EXPECT_FLOAT_EQ(line->a, 0.03f);
  line->update();  // 22.5 more would pass 570: it stops there
  EXPECT_FLOAT_EQ(line->x, 570);
  EXPECT_FLOAT_EQ(line->y, 100);
  // With the two updates before, 42 * 0.03 = 1.26, so the result of exactly 1 shows that the fade
  // stops there.
  for (int i = 0; i < 40; ++i) line->update();
  EXPECT_FLOAT_EQ(line->a, 1);
}

// Stands in for the settings screen behind the credits: it draws nothing and counts how often the
// credits ask it to.
class CountingSettings : public TUstawienia {
 public:
  int draw() override {
    ++draws;
    return 0;
  }
  int draws = 0;
};

TEST_F(CreditsTest, TheScreenFadesInOverTheSettingsAndItsLinesFollowItOut) {
  auto settings = std::make_shared<CountingSettings>();
  ustawienia = settings;
  TCredits c;
  TSpecTekst::dodaj("SP", 50, 400, 50, nullptr, "Due later", now + 5000);
  c.dAlpha = 1;
  // The screen fades by 0.05 for each unit of delta, so every update is worth 0.2 and four of them
  // reach 0.8.
  delta = 4;
  for (int i = 0; i < 4; ++i) {
    c.update();
    c.draw();
  }
  EXPECT_FLOAT_EQ(c.alpha, 0.8f);
  EXPECT_EQ(settings->draws, 4);
  c.update();
  c.update();
  EXPECT_FLOAT_EQ(c.alpha, 1);
  c.draw();
  EXPECT_EQ(settings->draws, 4);  // no longer behind a fully opaque screen

  // After koniec() the lines take the screen's own alpha. This line is still 5000 ms from its show
  // time, yet it goes from 0 to 0.8 with the screen and then down with it.
  c.koniec();
  c.update();
  auto line = lines().at(0);
  EXPECT_FLOAT_EQ(c.alpha, 0.8f);
  EXPECT_FLOAT_EQ(line->a, 0.8f);
  EXPECT_FLOAT_EQ(line->da, 0.8f);
  // Four updates are enough to go from 0.8 to 0; the fifth shows that alpha does not drop below
  // it.
  for (int i = 0; i < 5; ++i) c.update();
  EXPECT_FLOAT_EQ(c.alpha, 0);
  EXPECT_FLOAT_EQ(line->a, 0);
}

// The background is the memory game's own picture object, loaded once by that game; where
// the game has none the screen has none, and no missing-picture box opens for it.
TEST_F(CreditsTest, TheBackgroundIsTheMemoryGamesPicture) {
  std::vector<std::string> boxes;
  plat::setMessageBoxHandler([&](const std::string& text, bool) { boxes.push_back(text); });
  const auto savedGame = memoryGame;
  struct Case {
    const char* name;
    bool game, starterData;
  } cases[] = {
      {"the starter data", true, true},
      {"the picture file gone", true, false},
      {"no memory game", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(plat::changeDir(c.starterData ? std::string(GAME_BUILD_DIR) : dir.path()));
    memoryGame = c.game ? std::make_shared<TMemoryGame>() : nullptr;
    // Runs after the change of folder, because the picture's path is relative. In the second case
    // the game exists but its setup is not run, so it has no picture to share.
    if (c.starterData) memoryGame->setup();
    // Drops any box the memory game's setup opened, so only those from the credits screen count.
    boxes.clear();
    TCredits screen;
    screen.setup();
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    if (c.starterData) {
      ASSERT_NE(screen.img, nullptr);
      // Comparing the pointers proves that the picture is shared; a second load of the same file
      // would give another object.
      EXPECT_EQ(screen.img, memoryGame->img);
      EXPECT_EQ(screen.img->width(), 800);
      EXPECT_EQ(screen.img->height(), 600);
    } else {
      EXPECT_EQ(screen.img, nullptr);
      screen.draw();  // the screen goes on without a background
    }
  }
  memoryGame = savedGame;
  // The handler refers to the local list of boxes, so it has to be removed before the test
  // returns.
  plat::setMessageBoxHandler(nullptr);
}

// The shipped file: every line well formed and on the screen at its place.
TEST_F(CreditsTest, TheShippedCreditsAreWellFormedAndFitTheScreen) {
  ASSERT_TRUE(plat::changeDir(std::string(TEST_SOURCE_DIR) + "/../data"));
  TCredits c;
  // Empty output means that no line up to the count is missing or short of fields and that both
  // keys are there.
  EXPECT_EQ(loadUpOutput(c), "");
  EXPECT_FALSE(c.tytul.empty());
  ASSERT_GE(creditTeksty.size(), 2u);
  for (const auto& line : creditTeksty) {
    // A null font comes from a font kind other than 1 or 2; its width could not be measured below.
    ASSERT_NE(line->fontex, nullptr) << line->txt;
    int w = plat::textWidth(line->fontex.get(), line->txt);
    float left = line->dX;
    if (line->lp == "P") left -= w;
    if (line->lp == "SL" || line->lp == "SP") left -= w / 2;
    EXPECT_TRUE(line->lp == "L" || line->lp == "P" || line->lp == "SL" || line->lp == "SP")
        << line->txt;
    // Clear of the screen's edges.
    EXPECT_GE(left, 10) << line->txt;
    EXPECT_LE(left + w, 790) << line->txt;
    EXPECT_GE(line->dY, 40) << line->txt;  // below the title
    EXPECT_LE(line->dY + plat::textHeight(line->fontex.get()), 600) << line->txt;
  }
}

}  // namespace
