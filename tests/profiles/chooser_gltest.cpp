// The chooser and the name window driven frame by frame over a temporary per-user folder.
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/slider/suwak.h"
#include "foundation/text/fonts.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/window_fixture.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/input.h"
#include "platform/internal.h"
#include "platform/textfile.h"
#include "profiles/nazwa_profilu.h"
#include "profiles/profile_manager.h"
#include "profiles/save_blocks.h"
#include "shell/fonts.h"
#include "shell/user_folders.h"
#include "support/list_scroll_input.h"
#include "support/sdl_events.h"
#include "world/world_time.h"

namespace chooser_gltest {

namespace {

using windowtest::WindowTest;

class Chooser : public TProfileManager {
 public:
  void komunikat(const std::string& text) override { messages.push_back(text); }
  int pytanieUsun() override { return 1; }
  void logo() override {}
  // Runs while the name window would be open.
  std::function<void()> duringName;
  std::string podajNazwe(const std::string& current, int mustEnter) override {
    if (duringName) {
      duringName();
      return "Zed";
    }
    return TProfileManager::podajNazwe(current, mustEnter);
  }
  std::vector<std::string> messages;
};

class ChooserTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    oldLang = lang;
    lang = "eng";
    ASSERT_TRUE(plat::createDirs(dir.file("gfx/gui/profiles/lang/eng")));
    for (const char* f : {"napisyA_12", "napisyA_10", "napisyA_03", "napisyA_08", "napisyA_06"})
      button(std::string("gfx/gui/profiles/lang/eng/") + f + ".png", 0xFFFFFFFFu);
    oldDocs = myDocsFolder;
    myDocsFolder = dir.file("user");
    ASSERT_TRUE(plat::createDirs(myDocsFolder + "/profiles"));
    WorldTime = std::make_shared<TWorldTime>();
    TProfileManager::listaProfili.clear();
    chooser = std::make_shared<Chooser>();
    profileManager = chooser;
    saveSteps().setup3d = nullptr;
  }
  void TearDown() override {
    saveSteps() = defaultSaveSteps();
    TProfileManager::listaProfili.clear();
    profileManager.reset();
    WorldTime.reset();
    myDocsFolder = oldDocs;
    lang = oldLang;
    WindowTest::TearDown();
  }
  void profiles(int n) {
    for (int i = 1; i <= n; ++i) chooser->dodajProfil("P" + std::to_string(i));
  }
  int rowHeight() {
    plat::setImageFont(fontTytulDuzy);
    return plat::textHeight();
  }
  // The middle of row r (from 0).
  int rowY(int r) { return 120 + r * rowHeight() + rowHeight() / 2; }
  void keyAt(int frame, int key) {
    script[frame] = [key] {
      plat::test::keyEvent(key, true);
      plat::test::keyEvent(key, false);
    };
  }
  void at(int frame, std::function<void()> f) { script[frame] = std::move(f); }

  std::shared_ptr<Chooser> chooser;
  std::string oldDocs, oldLang;
};

TEST_F(ChooserTest, SevenProfilesGetAScrollBarSixDoNot) {
  chooser->setup();
  profiles(6);
  EXPECT_EQ(chooser->suwak, nullptr);
  chooser->dodajProfil("P7");
  EXPECT_NE(chooser->suwak, nullptr);
  chooser->wybrany = 7;
  chooser->usunProfil();
  EXPECT_EQ(chooser->suwak, nullptr);
}

TEST_F(ChooserTest, ARowIsPickedInTheFrameOfItsClickAButtonActsTheFrameAfter) {
  chooser->setup();
  profiles(3);
  std::vector<int> chosen;
  std::vector<float> target;
  // A click counts in the frame of its release (31 and 34); the frame after a click
  // decides nothing, so the second press waits a frame with the button up.
  clickAt(30, 400, rowY(1));
  clickAt(33, 280, 390);  // choose
  // Each records what the frames before it left.
  for (int f = 30; f <= 36; ++f) {
    auto old = script[f];
    script[f] = [this, old, &chosen, &target] {
      chosen.push_back(chooser->wybrany);
      target.push_back(chooser->dFade);
      if (old) old();
    };
  }
  ASSERT_NO_THROW(chooser->start(""));
  ASSERT_EQ(chosen.size(), 7u);
  // Released in frame 31, chosen in frame 31.
  EXPECT_EQ(chosen[1], 0);
  EXPECT_EQ(chosen[2], 2);
  // Choose released in frame 34 acts in frame 35.
  EXPECT_EQ(target[5], 1.0f);
  EXPECT_EQ(target[6], 0.0f);
  ASSERT_NE(chooser->actProfile, nullptr);
  EXPECT_EQ(chooser->actProfile->name, "P2");
}

TEST_F(ChooserTest, ChooseThenEscapeStillLoadsTheChosenProfile) {
  chooser->setup();
  profiles(2);
  chooser->wybrany = 2;
  clickAt(25, 280, 390);
  keyAt(28, 27);
  ASSERT_NO_THROW(chooser->start(""));
  EXPECT_LT(frames, 30);
  ASSERT_NE(chooser->actProfile, nullptr);
  EXPECT_EQ(chooser->actProfile->name, "P2");
}

TEST_F(ChooserTest, AChoiceWhoseLoadCannotFinishOpensTheChooserAgain) {
  chooser->setup();
  profiles(2);
  // P2's load runs out of memory; what is chosen after it loads.
  saveSteps().setup3d = [calls = 0]() mutable {
    if (++calls == 1) throw std::bad_alloc();
  };
  chooser->wybrany = 2;
  clickAt(25, 280, 390);
  float back = 0;
  at(70, [this, &back] { back = chooser->fade; });
  clickAt(72, 400, rowY(0));
  clickAt(75, 280, 390);
  ASSERT_NO_THROW(chooser->start(""));
  EXPECT_GT(back, 0.5f);
  ASSERT_EQ(chooser->messages.size(), 1u);
  EXPECT_EQ(TProfileManager::listaProfili.back()->bladOdczytu, TProfile::kLoadFailed);
  ASSERT_NE(chooser->actProfile, nullptr);
  EXPECT_EQ(chooser->actProfile->name, "P1");
  EXPECT_EQ(chooser->wybrany, 1);
}

TEST_F(ChooserTest, EscapeAloneLoadsNothing) {
  chooser->setup();
  profiles(2);
  chooser->wybrany = 1;
  keyAt(3, 27);
  ASSERT_NO_THROW(chooser->start(""));
  EXPECT_EQ(chooser->actProfile, nullptr);
  EXPECT_EQ(chooser->wybrany, 1);
}

TEST_F(ChooserTest, AnEmptyListAsksForANameThatCannotBeCancelled) {
  chooser->setup();
  keyAt(3, 27);  // ignored: the name must be given
  typeAt(5, U"Ann\r");
  ASSERT_NO_THROW(chooser->start(""));
  ASSERT_EQ(TProfileManager::listaProfili.size(), 1u);
  EXPECT_EQ(TProfileManager::listaProfili.front()->fileName, "Ann.prof");
  EXPECT_EQ(chooser->actProfile, TProfileManager::listaProfili.front());
  EXPECT_EQ(chooser->wybrany, 1);
  EXPECT_EQ(chooser->fade, 0.0f);
}

TEST_F(ChooserTest, OtherWindowsDrawingTheChooserPickNoRow) {
  chooser->setup();
  profiles(3);
  chooser->nr = 1;
  chooser->wybrany = 1;
  mouse->x = 400;
  mouse->y = rowY(2);
  mouse->leftPressed = 1;
  chooser->draw();
  EXPECT_EQ(chooser->wybrany, 1);
}

TEST_F(ChooserTest, RenameActsOnTheProfileChosenAtThePress) {
  chooser->setup();
  profiles(3);
  chooser->wybrany = 1;
  // A row picked while the window is open does not move the rename.
  chooser->duringName = [this] { chooser->wybrany = 3; };
  clickAt(3, 335 + 5, 420 + 5);
  keyAt(10, 27);
  ASSERT_NO_THROW(chooser->start(""));
  auto first = TProfileManager::listaProfili.front();
  EXPECT_EQ(first->name, "Zed");
  // The save keeps the name it was made with.
  EXPECT_EQ(first->fileName, "P1.prof");
  EXPECT_EQ(TProfileManager::listaProfili.back()->name, "P3");
}

// Whatever an index holds, each row the chooser shows is one of its saves and a click on it
// chooses that save: a row without a name, or with one that draws nothing or is too wide
// for the panel, answers a click in its middle and a little right of it, in the game's own
// font.
// Every name is white, whatever its save: only the row under the pointer (yellow) and the
// chosen one (magenta) differ.
TEST_F(ChooserTest, EveryNameIsWhiteButTheHoveredAndTheChosenOne) {
  const auto oldFont = fontTytulDuzy;
  fontTytulDuzy = plat::loadImageFont(std::string(GAME_BUILD_DIR) + "/gfx/fonts/aklatan.ttf", 30,
                                      plat::kFontSmooth);
  ASSERT_TRUE(fontTytulDuzy);
  chooser->setup();
  for (const char* name : {"Whole", "Gone", "Damaged", "Lost", "Chosen", "Hovered"})
    chooser->dodajProfil(name);
  auto at = [](int i) { return *std::next(TProfileManager::listaProfili.begin(), i); };
  ASSERT_TRUE(plat::deleteFile(at(1)->path()));
  at(2)->bladOdczytu = TProfile::kReadErrors;
  at(3)->bladOdczytu = TProfile::kLoadFailed;
  chooser->wybrany = 5;
  chooser->nr = 1;
  mouse->x = 400;
  mouse->y = rowY(5);
  plat::setBlend(plat::kBlendAlpha);
  plat::setAlpha(1);
  plat::setColor(255, 255, 255);
  chooser->rysujProfile();
  const std::uint32_t colours[] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFF00FF, 0xFFFF00};
  for (int r = 0; r < 6; ++r) {
    SCOPED_TRACE(at(r)->name);
    const int top = 120 + r * rowHeight();
    // The row's full-strength pixels are its colour (a grey name has none of white), and
    // no other row colour shows in it.
    EXPECT_TRUE(anyPixel(300, top, 200, rowHeight(), colours[r]));
    for (const std::uint32_t other : {0xFFFFFFu, 0xFF00FFu, 0xFFFF00u}) {
      if (other == colours[r]) continue;
      EXPECT_FALSE(anyPixel(300, top, 200, rowHeight(), other)) << other;
    }
  }
  fontTytulDuzy = oldFont;
}

// A row answers the pointer only strictly inside the width of its name, however narrow:
// from 400 - w / 2 to 400 + w / 2, both ends left out.
TEST_F(ChooserTest, ANarrowNameAnswersOnlyWithinItsOwnWidth) {
  const auto oldFont = fontTytulDuzy;
  fontTytulDuzy = plat::loadImageFont(std::string(GAME_BUILD_DIR) + "/gfx/fonts/aklatan.ttf", 30,
                                      plat::kFontSmooth);
  ASSERT_TRUE(fontTytulDuzy);
  chooser->setup();
  chooser->dodajProfil("'");
  chooser->dodajProfil("Bob");
  const int half = plat::textWidth(fontTytulDuzy.get(), "'") / 2;
  ASSERT_GE(half, 1);
  // Narrow enough that a row of some least width would reach further.
  ASSERT_LT(half, 20);
  const struct {
    int x;
    bool picks;
  } clicks[] = {{400 - half, false}, {401 - half, true}, {400, true}, {399 + half, true},
                {400 + half, false}, {380, false},       {420, false}};
  std::vector<std::string> chosen;
  int frame = 5;
  for (const auto& c : clicks) {
    at(frame - 1, [this] { chooser->wybrany = 2; });
    clickAt(frame, c.x, rowY(0));
    at(frame + 2, [this, &chosen] { chosen.push_back(chooser->getPro()->name); });
    frame += 4;
  }
  keyAt(frame, 27);
  ASSERT_NO_THROW(chooser->start(""));
  std::vector<std::string> want;
  for (const auto& c : clicks) want.push_back(c.picks ? "'" : "Bob");
  EXPECT_EQ(chosen, want);
  fontTytulDuzy = oldFont;
}

TEST_F(ChooserTest, AClickOnEveryRowOfADamagedIndexChoosesThatRowsSave) {
  const auto oldFont = fontTytulDuzy;
  fontTytulDuzy = plat::loadImageFont(std::string(GAME_BUILD_DIR) + "/gfx/fonts/aklatan.ttf", 30,
                                      plat::kFontSmooth);
  ASSERT_TRUE(fontTytulDuzy);
  const std::string wide(300, 'W');
  const std::string longFile = std::string(300, 'a') + ".prof";
  struct Case {
    const char* what;
    std::string entries;
    std::vector<std::string> saves;
    std::vector<std::string> rows;  // each row's save, top down
  } cases[] = {
      {"an empty name",
       "profil1=\"Ann.prof\",\"\"\nprofil2=\"Bob.prof\",\"Bob\"\n",
       {"Ann.prof", "Bob.prof"},
       {"Ann.prof", "Bob.prof"}},
      {"a file name alone",
       "profil1=\"Ann.prof\"\nprofil2=\"Bob.prof\",\"Bob\"\n",
       {"Ann.prof", "Bob.prof"},
       {"Ann.prof", "Bob.prof"}},
      {"names of blanks",
       "profil1=\"Ann.prof\",\"   \"\nprofil2=\"Bob.prof\",\"\u3000\u200B\"\n"
       "profil3=\"Cid.prof\",\"Cid\"\n",
       {"Ann.prof", "Bob.prof", "Cid.prof"},
       {"Ann.prof", "Bob.prof", "Cid.prof"}},
      {"a name of marks that draw nothing on their own",
       "profil1=\"Ann.prof\",\"\u0301\u0301\"\nprofil2=\"Bob.prof\",\"Bob\"\n",
       {"Ann.prof", "Bob.prof"},
       {"Ann.prof", "Bob.prof"}},
      {"a name wider than the panel",
       "profil1=\"Ann.prof\",\"" + wide + "\"\nprofil2=\"Bob.prof\",\"Bob\"\n",
       {"Ann.prof", "Bob.prof"},
       {"Ann.prof", "Bob.prof"}},
      {"a file name longer than any file system allows",
       "profil1=\"" + longFile + "\",\"Long\"\nprofil2=\"Bob.prof\",\"Bob\"\n",
       {"Bob.prof"},
       {"Long.prof", "Bob.prof"}},
      {"an index read with errors",
       "profil1=\"Ann.prof\",\"\"\n@@@\nprofil2=\"Bob.prof\",\"Bob\"\n",
       {"Ann.prof", "Bob.prof"},
       {"Ann.prof", "Bob.prof"}},
      {"saves no entry names",
       "profil1=\"Bob.prof\",\"\"\n",
       {"Ann.prof", "Bob.prof", "\u200B.prof"},
       {"Bob.prof", "Ann.prof", "\u200B.prof"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(myDocsFolder + "/profiles");
    ASSERT_TRUE(plat::createDirs(myDocsFolder + "/profiles"));
    for (const auto& f : c.saves)
      testutil::writeFile(myDocsFolder + "/profiles/" + f, "Profile{\n\trodzaj=\"niePelny\"\n}\n");
    testutil::writeFile(TProfileManager::indexPath(),
                        plat::encodeText("profile{\nilosc=9\nwybrany=0\n" + c.entries + "}\n"));
    TProfileManager::listaProfili.clear();
    chooser->setup();
    ASSERT_EQ(TProfileManager::listaProfili.size(), c.rows.size());
    frames = 0;
    script.clear();
    // Each row in its middle, then each a little right of it: every click moves the choice.
    std::vector<std::string> chosen;
    int frame = 5;
    for (const int x : {400, 420}) {
      for (int r = 0; r < static_cast<int>(c.rows.size()); ++r) {
        clickAt(frame, x, rowY(r));
        at(frame + 2, [this, &chosen] {
          const auto p = chooser->getPro();
          chosen.push_back(p ? p->fileName : "none");
        });
        frame += 3;
      }
    }
    keyAt(frame, 27);
    // Every row's text stands between the scroll bar and the panel's right edge.
    std::vector<plat::DrawRecord> rowTexts;
    plat::setDrawRecorder([&rowTexts](const plat::DrawRecord& d) {
      if (d.kind == plat::DrawRecord::kText && d.y >= 120 && d.y < 380) rowTexts.push_back(d);
    });
    ASSERT_NO_THROW(chooser->start(""));
    plat::setDrawRecorder({});
    std::vector<std::string> want = c.rows;
    want.insert(want.end(), c.rows.begin(), c.rows.end());
    EXPECT_EQ(chosen, want);
    ASSERT_FALSE(rowTexts.empty());
    for (const auto& d : rowTexts) {
      EXPECT_GE(d.x, 220) << d.text;
      EXPECT_LE(d.x + plat::textWidth(fontTytulDuzy.get(), d.text), 580) << d.text;
      EXPECT_GT(plat::textWidth(fontTytulDuzy.get(), d.text), 0) << d.text;
    }
  }
  fontTytulDuzy = oldFont;
}

// The chooser over a crafted index of "P1" to "P<n>" with the game's own fonts and scroll
// bar pictures, the rows each frame draws recorded top down.
class ChooserScrollTest : public ChooserTest {
 protected:
  void SetUp() override {
    ChooserTest::SetUp();
    pictures.emplace();
    ASSERT_TRUE(pictures->loaded());
    bound = 200;
    plat::setDrawRecorder([this](const plat::DrawRecord& d) {
      const int h = plat::textHeight(fontTytulDuzy.get());
      const int top = static_cast<int>(d.y) - 120;
      if (d.kind == plat::DrawRecord::kText && top >= 0 && top % h == 0 &&
          top / h < TProfileManager::kRows)
        seen.drawn[static_cast<std::size_t>(top / h)] = d.text;
    });
  }
  void TearDown() override {
    plat::setDrawRecorder({});
    pictures.reset();
    ChooserTest::TearDown();
  }
  // An index of n profiles, of which only the last has a save to load.
  void craft(int n) {
    std::filesystem::remove_all(myDocsFolder + "/profiles");
    ASSERT_TRUE(plat::createDirs(myDocsFolder + "/profiles"));
    std::string index = "profile{\nilosc=" + std::to_string(n) + "\nwybrany=0\n";
    for (int i = 1; i <= n; ++i) {
      const std::string name = "P" + std::to_string(i);
      index += "profil" + std::to_string(i) + "=\"" + name + ".prof\",\"" + name + "\"\n";
    }
    testutil::writeFile(TProfileManager::indexPath(), plat::encodeText(index + "}\n"));
    testutil::writeFile(myDocsFolder + "/profiles/P" + std::to_string(n) + ".prof",
                        "Profile{\n\trodzaj=\"niePelny\"\n}\n");
    TProfileManager::listaProfili.clear();
    chooser->setup();
    ASSERT_EQ(TProfileManager::listaProfili.size(), static_cast<std::size_t>(n));
  }
  // A fresh run of the chooser's loop with its bar's thumb at the top.
  void fresh() {
    frames = 0;
    script.clear();
    seen.views.clear();
    chooser->sprawdzSuwak();
  }
  void also(int frame, std::function<void()> f) { testutil::alsoAt(script, frame, std::move(f)); }
  void look(int frame, const std::string& what) { seen.look(script, frame, what); }
  void drag(int frame, int from, int to) { kBar.drag(script, frame, from, to); }
  void wheel(int frame, int notches, int dz) { testutil::wheelAt(script, frame, notches, dz); }
  // The rows when profiles first to first + 6 fill them.
  static std::array<std::string, TProfileManager::kRows> rowsFrom(int first) {
    std::array<std::string, TProfileManager::kRows> rows;
    for (int r = 0; r < TProfileManager::kRows; ++r) rows[r] = "P" + std::to_string(first + r);
    return rows;
  }

  // The first profile the top row drew ("P1" is the first), and the thumb.
  testutil::BarWatch barWatch() {
    return testutil::watchRows(seen, 'P', 1, [this] { return chooser->suwak.get(); });
  }

  // The chooser's bar: x 190 to 210, the up arrow from y 120, the down arrow from y 380.
  const testutil::BarInput kBar{190, 120, 260};
  std::optional<testutil::GameListPictures> pictures;
  testutil::RowsSeen<TProfileManager::kRows> seen;
};

// With the thumb at the bottom of its travel the last profile is in the bottom row, where
// a click chooses it, however long the list; arrow clicks and wheel notches down bring it
// there too, and up bring back the first profile.
TEST_F(ChooserScrollTest, TheBottomOfTheBarShowsTheLastProfile) {
  for (const int n : {7, 30, 100, 10000}) {
    SCOPED_TRACE(n);
    craft(n);
    const int end = chooser->suwak->maxOffset();
    const auto top = rowsFrom(1);
    const auto bottom = rowsFrom(n - 6);

    // Dragged past the bottom; ten wheel notches and ten arrow clicks on; up past the top
    // and down again; the bottom row clicked and chosen, and Escape.
    fresh();
    drag(5, 0, end + 200);
    look(10, "dragged down");
    wheel(12, 10, -1);
    kBar.arrowDown(script, 23, 10);
    look(45, "pushed on");
    drag(48, end, -200);
    look(53, "dragged up");
    drag(56, 0, end + 200);
    clickAt(61, 400, rowY(6));
    clickAt(64, 280, 390);
    keyAt(70, 27);  // the choice loads all the same
    ASSERT_NO_THROW(chooser->start(""));
    EXPECT_EQ(seen.views["dragged down"], bottom);
    EXPECT_EQ(seen.views["pushed on"], bottom);
    EXPECT_EQ(seen.views["dragged up"], top);
    EXPECT_EQ(chooser->wybrany, n);
    EXPECT_EQ(chooser->actProfile ? chooser->actProfile->name : "none", "P" + std::to_string(n));

    // From 20 pixels short of either end, five arrow clicks (6 pixels each) reach it; from
    // three rows short, three wheel notches.
    fresh();
    drag(5, 0, end - 20);
    look(8, "near the bottom");
    kBar.arrowDown(script, 10, 5);
    look(20, "arrows down");
    drag(22, end, 20);
    look(25, "near the top");
    kBar.arrowUp(script, 27, 5);
    look(37, "arrows up");
    drag(39, 0, end + 200);
    wheel(42, 3, 1);
    look(46, "three up from the bottom");
    wheel(48, 3, -1);
    look(52, "wheel down");
    drag(54, end, -200);
    wheel(57, 3, -1);
    look(61, "three down from the top");
    wheel(63, 3, 1);
    look(67, "wheel up");
    keyAt(69, 27);
    ASSERT_NO_THROW(chooser->start(""));
    if (n > 7) {
      EXPECT_NE(seen.views["near the bottom"], bottom);
      EXPECT_NE(seen.views["near the top"], top);
    }
    EXPECT_EQ(seen.views["arrows down"], bottom);
    EXPECT_EQ(seen.views["arrows up"], top);
    EXPECT_EQ(seen.views["three up from the bottom"], rowsFrom(std::max(1, n - 9)));
    EXPECT_EQ(seen.views["wheel down"], bottom);
    EXPECT_EQ(seen.views["three down from the top"], rowsFrom(std::min(4, n - 6)));
    EXPECT_EQ(seen.views["wheel up"], top);
  }
}

// Whether the thumb at `offset` of a travel of `travel` pixels stands where the first entry
// `first` of a list whose first entries run from 0 to `last` does, for an entry off the
// list's ends: off the travel's ends too, on the pixel nearest the entry's place,
// first * travel / last pixels down.
bool thumbStandsFor(long long offset, long long first, long long travel, long long last) {
  if (offset <= 0 || offset >= travel) return false;
  const long long off = 2 * (offset * last - first * travel);
  return (off < 0 ? -off : off) <= last;
}

// A long list has more rows than the thumb has pixels: from wherever the thumb leaves the
// list, each wheel notch brings the next profile to the top row, so none is out of reach,
// and puts the thumb where that profile stands on the travel.
TEST_F(ChooserScrollTest, EachWheelNotchMovesTheListByOneProfile) {
  // 100 profiles give each about 2.3 pixels of the thumb's travel of 214; 10,000 put about
  // 47 of them on each pixel.
  const struct { int n, notches; } cases[] = {{100, 30}, {10000, 50}};
  for (const auto [n, kNotches] : cases) {
    SCOPED_TRACE(n);
    craft(n);
    const int end = chooser->suwak->maxOffset();
    ASSERT_EQ(end, 214);
    fresh();
    drag(5, 0, end / 2);
    std::vector<std::string> tops;
    std::vector<int> thumbs;
    for (int i = 0; i <= kNotches; ++i) {
      also(10 + 2 * i, [this] { seen.drawn = {}; });
      also(11 + 2 * i, [this, &tops, &thumbs] {
        tops.push_back(seen.drawn[0]);
        thumbs.push_back(chooser->suwak->aktY);
      });
      if (i < kNotches) wheel(11 + 2 * i, 1, -1);
    }
    look(12 + 2 * kNotches, "after");
    wheel(13 + 2 * kNotches, 1, 1);
    look(15 + 2 * kNotches, "one back");
    keyAt(17 + 2 * kNotches, 27);
    ASSERT_NO_THROW(chooser->start(""));
    ASSERT_EQ(tops.size(), static_cast<std::size_t>(kNotches + 1));
    ASSERT_EQ(tops[0].rfind('P', 0), 0u) << tops[0];
    const int first = std::stoi(tops[0].substr(1));
    EXPECT_GT(first, 1);
    for (int i = 0; i <= kNotches; ++i)
      EXPECT_EQ(tops[static_cast<std::size_t>(i)], "P" + std::to_string(first + i)) << i;
    // After each notch the thumb stands on the pixel of the profile now at the top (the
    // first, P1, is entry 0); the thumb the drag left stands where it was let go.
    const int last = n - TProfileManager::kRows;
    EXPECT_EQ(thumbs[0], end / 2);
    for (int i = 1; i <= kNotches; ++i)
      EXPECT_TRUE(thumbStandsFor(thumbs[static_cast<std::size_t>(i)], first - 1 + i, end, last))
          << "notch " << i << ": the thumb at " << thumbs[static_cast<std::size_t>(i)]
          << " for entry " << first - 1 + i << " of " << last;
    // 30 notches move 100 profiles' thumb by about 69 pixels; 50 notches of 10,000 by one.
    EXPECT_GT(thumbs.back(), thumbs[0]);
    EXPECT_EQ(seen.views["one back"], rowsFrom(first + kNotches - 1));
  }
}

// The button held on the track moves the thumb toward the pointer until it lies under it,
// and there the list stands still: a press every 10 pixels down the track.
TEST_F(ChooserScrollTest, APressHeldOnTheTrackSettlesUnderThePointer) {
  // 10,000 profiles: about 47 of them on each pixel of the thumb's travel.
  for (const int n : {8, 9, 30, 10000}) {
    SCOPED_TRACE(n);
    craft(n);
    fresh();
    testutil::TrackHolds holds(kBar, 10);
    auto watch = barWatch();
    const int end = holds.schedule(script, 5, watch);
    keyAt(end + 1, 27);
    bound = end + 10;
    ASSERT_NO_THROW(chooser->start(""));
    holds.check(watch, n - TProfileManager::kRows);
  }
}

// A held arrow moves the thumb a fifth of its height a frame, twice that at half the frame
// rate, and the list follows the thumb.
TEST_F(ChooserScrollTest, TheArrowsKeepTheSlidersPace) {
  for (const int n : {12, 10000}) {
    SCOPED_TRACE(n);
    craft(n);
    fresh();
    testutil::ArrowHolds holds(kBar);
    auto watch = barWatch();
    const int end = holds.schedule(script, 5, watch, [this](int f) { frameMs = 20 * f; });
    keyAt(end + 1, 27);
    ASSERT_NO_THROW(chooser->start(""));
    holds.check(watch, n - TProfileManager::kRows);
  }
}

// Notches turned before the chooser opens (on the main menu, which reads no wheel) do not
// move its list; notches turned while it is open do.
TEST_F(ChooserScrollTest, OnlyTheWheelTurnedWhileOpenMovesTheList) {
  craft(100);
  fresh();
  plat::test::mouseWheel(-50);
  look(3, "opened");
  wheel(5, 2, -1);
  look(8, "two notches");
  keyAt(10, 27);
  ASSERT_NO_THROW(chooser->start(""));
  EXPECT_EQ(seen.views["opened"], rowsFrom(1));
  EXPECT_EQ(seen.views["two notches"], rowsFrom(3));
}

class NameWindowTest : public ChooserTest {
 protected:
  std::string run(const std::string& current, int mustEnter) {
    TNazwaProfilu w;
    return w.start(current, mustEnter);
  }
};

TEST_F(NameWindowTest, Typing) {
  struct Case {
    const char* what;
    std::u32string typed;
    const char* result;
  } cases[] = {
      {"twelve characters at most", U"abcdefghijklm\r", "abcdefghijkl"},
      {"control codes never enter",
       U"A\t\x1b\x7f\x01"
       U"B\r",
       "AB"},
      {"backspace", U"\bAx\b\r", "A"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    frames = 0;
    script.clear();
    typeAt(2, c.typed);
    std::string got;
    ASSERT_NO_THROW(got = run("", 0));
    EXPECT_EQ(got, c.result);
  }
}

// Nor on a name that shows nothing: blanks, or characters that draw nothing.
TEST_F(NameWindowTest, OkOnAnEmptyNameDoesNothing) {
  for (const std::u32string blank : {U"", U"  ", U"\u3000\u200B"}) {
    SCOPED_TRACE(blank.size());
    frames = 0;
    script.clear();
    typeAt(2, blank + U"\r");
    clickAt(6, 503 + 5, 324 + 5);
    typeAt(12, U"\b\bQ\r");
    std::string got;
    ASSERT_NO_THROW(got = run("", 0));
    EXPECT_EQ(got, "Q");
    EXPECT_GT(frames, 12);
  }
}

TEST_F(NameWindowTest, AMustEnterWindowHasNoCancel) {
  keyAt(2, 27);
  clickAt(4, 233 + 5, 324 + 5);
  typeAt(30, U"B\r");
  TNazwaProfilu w;
  std::string got;
  ASSERT_NO_THROW(got = w.start("", 1));
  EXPECT_EQ(got, "B");
  EXPECT_GT(frames, 30);
  auto cancel = w.butt->GetItem(2);
  ASSERT_NE(cancel, nullptr);
  EXPECT_FALSE(cancel->visible);
}

// A key held down since before the rename window opened reads as up until pressed again.
// Kept down, it would act in the window: the auto-repeats of a held Enter would accept the
// old name, those of a held Backspace erase it, and a held left Shift (Control or Alt) would
// turn the click on OK into the secondary button's, which the buttons do not answer. The
// player types "Ann" behind the old name "Bo" while the key repeats, then clicks OK.
TEST_F(NameWindowTest, AKeyHeldAsTheWindowOpensActsOnlyOncePressedAgain) {
  struct Case {
    const char* what;
    int key;
  } cases[] = {
      {"Enter held from before", 13},
      {"Backspace held from before", 8},
      {"left Shift held from before", 160},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    frames = 0;
    script.clear();
    plat::test::keyEvent(c.key, true);
    // The key's auto-repeats, a few frames apart, while the player types and clicks.
    for (int f = 2; f <= 14; f += 3) {
      at(f, [key = c.key] { plat::test::keyEvent(key, true, /*repeat=*/true); });
    }
    typeAt(6, U"Ann");
    clickAt(16, 503 + 5, 324 + 5);  // OK
    // Should the click have been lost, the player types on and takes Return.
    typeAt(40, U"x\r");
    std::string got;
    ASSERT_NO_THROW(got = run("Bo", 0));
    plat::test::keyEvent(c.key, false);
    EXPECT_EQ(got, "BoAnn");
  }
}

// The window system's own key and text events, with a key held since before the window
// opened still repeating. A remapped key, an unmapped one or an input method brings its
// text with no key event, here right after the held key's repeat: it reaches the name. The
// held key's own repeats and their text type nothing, whatever they read (Shift pressed in
// the window, the keypad). Once the held key is let go the player types "ab" with the keys.
TEST_F(NameWindowTest, TextTypedUnderAKeyHeldFromBeforeReachesTheName) {
  struct Case {
    const char* what;
    const char* current;
    SDL_Scancode scancode;
    SDL_Keycode sym;
    const char* pressText;   // what the held key's press brought
    SDL_Scancode inside;     // a key pressed in the window while the held key repeats
    const char* repeatText;  // what the held key's repeats bring
    std::vector<const char*> typed;
    const char* result;
  } cases[] = {
      {"Right held",
       "Bo",
       SDL_SCANCODE_RIGHT,
       SDLK_RIGHT,
       "",
       SDL_SCANCODE_UNKNOWN,
       "",
       {"\xC5\xBA", "\xC3\xA9", "a"},
       "Bo\xC5\xBA\xC3\xA9"
       "aab"},
      {"Up held",
       "Bo",
       SDL_SCANCODE_UP,
       SDLK_UP,
       "",
       SDL_SCANCODE_UNKNOWN,
       "",
       {"\xC3\xA9", "a", "\xC5\xBA"},
       "Bo\xC3\xA9"
       "a\xC5\xBA"
       "ab"},
      {"a letter held",
       "Bo",
       SDL_SCANCODE_K,
       SDLK_k,
       "k",
       SDL_SCANCODE_UNKNOWN,
       "k",
       {"A", "n", "n"},
       "BoAnnab"},
      // Keys that bring no text, a key the window system gives no position typing a letter.
      {"Menu held",
       "",
       SDL_SCANCODE_APPLICATION,
       SDLK_APPLICATION,
       "",
       SDL_SCANCODE_UNKNOWN,
       "",
       {"\xC5\x82"},
       "\xC5\x82"
       "ab"},
      {"the play key held",
       "Bo",
       SDL_SCANCODE_AUDIOPLAY,
       SDLK_AUDIOPLAY,
       "",
       SDL_SCANCODE_UNKNOWN,
       "",
       {"\xC5\x82", "\xC5\x82"},
       "Bo\xC5\x82\xC5\x82"
       "ab"},
      // A keysym SDL does not know: the microphone's mute key sits on F20's place, where keys
      // bring no text; a dead key on a typing place, whose repeats bring its accent.
      {"the microphone's mute key held",
       "",
       SDL_SCANCODE_F20,
       SDL_SCANCODE_TO_KEYCODE(SDL_SCANCODE_UNKNOWN),
       "",
       SDL_SCANCODE_UNKNOWN,
       "",
       {"\xC5\x82"},
       "\xC5\x82"
       "ab"},
      {"a dead key held",
       "Bo",
       SDL_SCANCODE_EQUALS,
       SDL_SCANCODE_TO_KEYCODE(SDL_SCANCODE_UNKNOWN),
       "",
       SDL_SCANCODE_UNKNOWN,
       "\xC2\xB4",
       {},
       "Boab"},
      {"the keypad's 1 held with Num Lock on",
       "",
       SDL_SCANCODE_KP_1,
       SDLK_KP_1,
       "1",
       SDL_SCANCODE_UNKNOWN,
       "1",
       {},
       "ab"},
      {"5 held and Shift pressed in the window",
       "Bo",
       SDL_SCANCODE_5,
       SDLK_5,
       "5",
       SDL_SCANCODE_LSHIFT,
       "%",
       {},
       "Boab"},
  };
  const auto key = [](SDL_Scancode sc, SDL_Keycode sym, bool down, bool repeat) {
    const SDL_Event e = sdlKeyEvent(down, sc, sym, repeat);
    plat::internal::handleEvent(&e);
  };
  const auto text = [](const char* t) {
    if (!*t) return;
    const SDL_Event e = sdlTextEvent(t);
    plat::internal::handleEvent(&e);
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    frames = 0;
    script.clear();
    key(c.scancode, c.sym, true, false);
    text(c.pressText);
    const SDL_Keycode insideSym = SDL_SCANCODE_TO_KEYCODE(c.inside);
    // The held key repeats every third frame; the player types right after a repeat.
    for (int i = 0; i < 5; ++i) {
      at(2 + 3 * i, [&, i] {
        if (i == 0 && c.inside != SDL_SCANCODE_UNKNOWN) key(c.inside, insideSym, true, false);
        key(c.scancode, c.sym, true, true);
        text(c.repeatText);
        if (i < static_cast<int>(c.typed.size())) text(c.typed[static_cast<std::size_t>(i)]);
      });
    }
    at(15, [&] {
      key(c.scancode, c.sym, false, false);
      if (c.inside != SDL_SCANCODE_UNKNOWN) key(c.inside, insideSym, false, false);
    });
    const auto typeKey = [&](SDL_Scancode sc, SDL_Keycode sym, const char* t) {
      key(sc, sym, true, false);
      text(t);
      key(sc, sym, false, false);
    };
    at(16, [&] { typeKey(SDL_SCANCODE_A, SDLK_a, "a"); });
    at(17, [&] { typeKey(SDL_SCANCODE_B, SDLK_b, "b"); });
    clickAt(19, 503 + 5, 324 + 5);  // OK
    std::string got;
    ASSERT_NO_THROW(got = run(c.current, 0));
    EXPECT_EQ(got, c.result);
  }
}

TEST_F(NameWindowTest, ReturnAndEscapeInOneFrameCancel) {
  typeAt(2, U"Ann");
  script[8] = [] {
    plat::test::charEvent(13);
    plat::test::keyEvent(27, true);
    plat::test::keyEvent(27, false);
  };
  std::string got = "x";
  ASSERT_NO_THROW(got = run("Bo", 0));
  EXPECT_EQ(got, "");
}

// A hand-edited profile index can give a name of hundreds of characters to rename. In the
// game's own font the field shows a name that fits whole with the cursor after it; a longer
// one loses its middle, so the text and the cursor stay between x 260 and 540 and the end,
// where backspace and typing act, stays in sight. What is typed and returned, and the
// twelve-character limit on typing, stay as they are.
TEST_F(NameWindowTest, TheFieldShowsTheEndOfANameTooLongForIt) {
  const auto oldFont = fontTytul;
  const std::string back = plat::currentDir();
  ASSERT_TRUE(plat::changeDir(GAME_BUILD_DIR));
  const auto oldFonts = std::vector{font, fontTytulSredni, fontTytulDuzy, smallFont};
  loadFonts();
  plat::changeDir(back);
  ASSERT_TRUE(fontTytul);
  const std::string digits = std::string(290, 'M') + "0123456789";
  struct Case {
    const char* what;
    std::string current;
    std::u32string typed;
    std::string result;
    bool whole;
  } cases[] = {
      {"a short name", "Ann", U"\r", "Ann", true},
      {"twelve wide letters typed", "", U"WWWWWWWWWWWW\r", std::string(12, 'W'), true},
      {"300 wide letters, one erased", std::string(300, 'W'), U"\b\r", std::string(299, 'W'),
       false},
      // Nothing can be added to a name longer than twelve characters.
      {"300 letters, three erased and one typed", digits, U"\b\b\bx\r", digits.substr(0, 297),
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    frames = 0;
    script.clear();
    // After the cursor first shows.
    typeAt(25, c.typed);
    std::vector<std::string> field;
    std::vector<float> cursors;
    plat::setDrawRecorder([&field, &cursors](const plat::DrawRecord& d) {
      if (d.kind == plat::DrawRecord::kText && d.x == 260 && d.y == 290) field.push_back(d.text);
      if (d.kind == plat::DrawRecord::kRect && d.y == 290 && d.x2 == 10) {
        ASSERT_FALSE(field.empty());
        // Right after the text drawn before it.
        EXPECT_EQ(d.x, 265 + plat::textWidth(fontTytul.get(), field.back())) << field.back();
        cursors.push_back(d.x + d.x2);
      }
    });
    std::string got;
    ASSERT_NO_THROW(got = run(c.current, 0));
    plat::setDrawRecorder({});
    EXPECT_EQ(got, c.result);
    ASSERT_FALSE(field.empty());
    ASSERT_FALSE(cursors.empty());
    for (const float right : cursors) EXPECT_LE(right, 540);
    for (const std::string& text : field) {
      EXPECT_LE(260 + plat::textWidth(fontTytul.get(), text) + 15, 540) << text;
      EXPECT_EQ(text.find("...") == std::string::npos, c.whole) << text;
    }
    const std::string& last = field.back();
    if (c.whole) {
      EXPECT_EQ(last, c.result);
    } else {
      EXPECT_TRUE(last.starts_with(c.result.substr(0, 3))) << last;
      EXPECT_TRUE(last.ends_with(c.result.substr(c.result.size() - 4))) << last;
    }
  }
  fontTytul = oldFont;
  font = oldFonts[0];
  fontTytulSredni = oldFonts[1];
  fontTytulDuzy = oldFonts[2];
  smallFont = oldFonts[3];
}

}  // namespace

}  // namespace chooser_gltest
