// The chooser and the name window driven frame by frame over a temporary per-user folder.
#include <new>

#include "foundation/text/fonts.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/window_fixture.h"
#include "platform/font.h"
#include "profiles/nazwa_profilu.h"
#include "profiles/profile_manager.h"
#include "profiles/save_blocks.h"
#include "shell/user_folders.h"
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
      {"control codes never enter", U"A\t\x1b\x7f\x01" U"B\r", "AB"},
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

TEST_F(NameWindowTest, OkOnAnEmptyNameDoesNothing) {
  typeAt(2, U"\r");
  clickAt(6, 503 + 5, 324 + 5);
  typeAt(12, U"Q\r");
  std::string got;
  ASSERT_NO_THROW(got = run("", 0));
  EXPECT_EQ(got, "Q");
  EXPECT_GT(frames, 12);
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

}  // namespace

}  // namespace chooser_gltest
