// Tutorial tips read from the text file and the tip window's loop: closing, the top bar's
// remembered tip, fireworks, the ponies behind it, the fade speed and missing tips.
#include "shell/tutorial.h"

#include <functional>
#include <stdexcept>
#include <vector>

#include "farm/effects/dym.h"
#include "farm/effects/fajerwerki.h"
#include "farm/effects/rakieta.h"
#include "farm/swiatelko.h"
#include "foundation/places/places.h"
#include "foundation/sound/global_snd.h"
#include "foundation/text/fonts.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "hud_fixture.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/input.h"
#include "shell/gorne_gui.h"
#include "support/temp_dir.h"

namespace {

// Counts the bursts instead of launching them.
class BurstCounter : public TTutorial {
 public:
  // Clock times in milliseconds, one entry per burst; `at` holds the screen position of the same
  // burst under the same index.
  std::vector<int> bursts;
  std::vector<std::pair<int, int>> at;

 protected:
  // Stands in for the launch, so a test can read when and where the window fired without any
  // sparks being made. The times follow the fixture's `now`, which moves only 20 ms a frame.
  void wystrzel(int x, int y) override {
    bursts.push_back(plat::millis());
    at.emplace_back(x, y);
  }
};

// Builds one numbered group of the text file. The group number `n` goes into the title and text
// while `id` is separate, so a test can tell position from id. A negative `size` leaves that key
// out altogether; 0 writes it as 0.
std::string tipGroup(int n, int id, const std::string& file, int size) {
  return "  tip" + std::to_string(n) + "{\n   tytul=\"Title " + std::to_string(n) +
         "\"\n   tekst=\"Text " + std::to_string(n) + "\"\n   id=" + std::to_string(id) +
         "\n   fileName=\"" + file + "\"\n   potwierdzenie=\"OK\"\n   rozciagnij=0\n" +
         (size >= 0 ? "   size=" + std::to_string(size) + "\n" : "") + "  }\n";
}

// Runs the real tip window on a small text file in a temporary folder. The window's loop blocks
// inside start(), so a test acts through `onFrame`, which the frame hook calls after moving the
// clock, and reads the counters once start() has returned.
class TipTest : public hudtest::HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    deltatime.reset();
    oldGui = gornegui;
    // A fresh top bar has no remembered tip, which the tests that start tip -1 depend on.
    gornegui = std::make_shared<TGorneGui>();
    picture("gfx/budowanie/but-ok-s.png", 100, 30);
    picture("gfx/tutorial/pic.png", 60, 40);
    // Five groups, three counted; the first holds id 7; the third has no size.
    std::string tips = tipGroup(1, 7, "gfx/tutorial/pic.png", 0) + tipGroup(2, 2, "", 3) +
                       tipGroup(3, 3, "", -1) + tipGroup(4, 4, "", 1) + tipGroup(5, 5, "", 2);
    // Must be written before setup() below, which reads it. The counts disagree with the content
    // on purpose: three tips are announced and five present, two hints are announced and one
    // present.
    testutil::writeFile(dir.file("dane/lang/eng/tutorial.tsc"),
                        "tutorial{\n tips{\n  ilosc=3\n" + tips +
                            " }\n hinty{\n  ilosc=2\n  h1=\"Walk\"\n }\n}\n");
    // Set before setup(), so that the lines printed while the text file is read are caught too.
    plat::setPrintSink([this](const std::string& l) { lines.push_back(l); });
    window = std::make_shared<BurstCounter>();
    window->setup();
    tutorial = window;
    // One call is one frame of 20 ms. `frames` keeps rising across several windows of one test
    // unless the test zeroes it. The throw breaks out of a loop that would otherwise hang the test
    // run.
    modal::frameHook = [this] {
      now += 20;
      ++frames;
      if (frames > 3000) throw std::runtime_error("the window did not close");
      if (onFrame) onFrame();
    };
    modal::clickWatcher = [this] { ++clicks; };
  }
  void TearDown() override {
    // The hooks and the print sink capture this fixture, so they are taken off before it is
    // destroyed.
    modal::frameHook = nullptr;
    modal::clickWatcher = nullptr;
    TGlobalSnd::playWatcher = nullptr;
    plat::setPrintSink(nullptr);
    tutorial.reset();
    // The tip and hint lists, the text file and the tip picture are shared by the whole program;
    // left filled, they would leak into the next test.
    listaPorad = {};
    listaHintow = {};
    plikTekstow.reset();
    TTutorialTip::img.reset();
    gornegui = oldGui;
    HudTest::TearDown();
  }
  void key(int code) {
    plat::test::keyEvent(code, true);
    plat::test::keyEvent(code, false);
  }
  // Closes with `code` (0: a click on OK) on frame n.
  void closeAt(int n, int code) {
    // Acts only when `frames` equals n exactly. A test that opens a second window must therefore
    // set `frames` back to 0 first, or the key never comes and the hook throws after 3000 frames.
    onFrame = [this, n, code] {
      if (frames != n) return;
      if (code) return key(code);
      plat::test::mouseMove(200, 380);
      plat::test::mouseButton(1, true);
      plat::test::mouseButton(1, false);
    };
  }

  std::shared_ptr<TGorneGui> oldGui;
  std::shared_ptr<BurstCounter> window;
  std::vector<std::string> lines;
  std::function<void()> onFrame;
  int frames = 0;
  int clicks = 0;
};

TEST_F(TipTest, ReadsTheCountedGroupsAndHints) {
  ASSERT_EQ(listaPorad.size(), 3u);
  std::vector<std::string> titles;
  for (const auto& t : listaPorad) titles.push_back(t->tytul);
  EXPECT_EQ(titles, (std::vector<std::string>{"Title 1", "Title 2", "Title 3"}));
  ASSERT_TRUE(TTutorialTip::getByID(7));
  EXPECT_EQ(TTutorialTip::getByID(7)->tekst, "Text 1");
  // Lookup goes by the id key and not by position: group 1 carries id 7, so id 1 finds nothing. Id
  // 4 exists in the file but lies past the announced three.
  EXPECT_FALSE(TTutorialTip::getByID(1));
  EXPECT_FALSE(TTutorialTip::getByID(4));
  // The absent second hint still takes its place in the list, as an empty string, and is reported
  // once.
  EXPECT_EQ(listaHintow, (std::list<std::string>{"Walk", ""}));
  int missingHint = 0, hintLine = 0;
  for (const auto& l : lines) {
    missingHint += l.find("hinty::h2") != std::string::npos;
    hintLine += l == "HINTY : 2";
  }
  EXPECT_EQ(missingHint, 1);
  EXPECT_EQ(hintLine, 1);
  EXPECT_EQ(TTutorialTip::getByID(3)->size, 0);
  EXPECT_TRUE(plikTekstow);
}

TEST_F(TipTest, HugeCountsAreCutAndEveryTipAndHintUpToTheCapIsRead) {
  testutil::writeFile(dir.file("dane/lang/eng/tutorial.tsc"),
                      "tutorial{\n tips{\n  ilosc=2000000000\n" + tipGroup(1, 7, "", 0) +
                          tipGroup(2, 2, "", 3) + " }\n hinty{\n  ilosc=2000000000\n  h1=\"Walk\"\n }\n}\n");
  // Drops the lines from the read in SetUp, which has already reported a missing hint.
  lines.clear();
  TTutorial fresh;
  fresh.setup();
  // Exactly the cap: the three tips read in SetUp were replaced, not added to. Tips past the two
  // written ones have id 0 and empty texts.
  ASSERT_EQ(listaPorad.size(), 10000u);
  EXPECT_EQ(listaPorad.back()->id, 0);
  EXPECT_EQ(listaPorad.back()->tytul, "");
  EXPECT_EQ(listaHintow.size(), 10000u);
  const std::string file = "dane/lang/eng/tutorial.tsc";
  int cuts = 0, ends = 0, missing = 0, counted = 0;
  for (const auto& l : lines) {
    cuts += l.rfind(file + ": tutorial::", 0) == 0 && l.find("is more than 10000; cut to 10000") != std::string::npos;
    ends += l.find(" is missing; ") != std::string::npos;
    missing += l.find("does not exist") != std::string::npos;
    // 9998 tips of seven keys and 9999 hints are missing: twenty lines, then one that
    // counts the rest.
    counted += l == file + ": 79965 more missing keys not shown";
  }
  // One cut for the tips' count and one for the hints'.
  EXPECT_EQ(cuts, 2);
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(missing, 20);
  // The sum: 9998 x 7 + 9999 = 79985 missing keys, less the 20 shown, leaves 79965.
  EXPECT_EQ(counted, 1);
}

TEST_F(TipTest, SetAllClearsOnlyTheShownFlags) {
  for (const auto& t : listaPorad) t->byla = t->byloPotwierdzenie = 1;
  TTutorialTip::setAll();
  for (const auto& t : listaPorad) {
    EXPECT_EQ(t->byla, 0);
    EXPECT_EQ(t->byloPotwierdzenie, 0);
  }
  EXPECT_EQ(TTutorialTip::getByID(2)->tytul, "Title 2");
}

TEST_F(TipTest, ATipWithoutPictureClearsTheClassPicture) {
  TTutorialTip::getByID(7)->loadgfx();
  ASSERT_TRUE(TTutorialTip::img);
  // The handle is the middle of the 60 x 40 picture.
  EXPECT_EQ(TTutorialTip::img->handleX(), 30);
  EXPECT_EQ(TTutorialTip::img->handleY(), 20);
  TTutorialTip::getByID(2)->loadgfx();
  // The picture belongs to the class and not to the tip, so a tip with an empty file name has to
  // clear it; otherwise the previous tip's picture would stay in the window.
  EXPECT_FALSE(TTutorialTip::img);
}

TEST_F(TipTest, BodyFontFollowsSize) {
  const std::string sans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  fontTytul = plat::loadImageFont(sans, 18);
  font = plat::loadImageFont(sans, 16);
  smallFont = plat::loadImageFont(sans, 14);
  struct Case {
    int size;
    std::shared_ptr<plat::ImageFont> expected;
  } cases[] = {{0, fontTytul}, {3, fontTytul}, {1, smallFont}, {2, font}};
  // The tip is set directly and drawn once, without the window's loop. Sizes 0 and 3 both give the
  // title's font. The recorder skips the title and notes the font in force at the last other text.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    window->porada = TTutorialTip::getByID(2);
    window->porada->size = c.size;
    std::shared_ptr<plat::ImageFont> used;
    plat::setDrawRecorder([&](const plat::DrawRecord& r) {
      if (r.kind == plat::DrawRecord::kText && r.text.rfind("Title", 0) != 0)
        used = plat::getImageFont();
    });
    window->draw();
    plat::setDrawRecorder(nullptr);
    EXPECT_EQ(used, c.expected);
  }
  fontTytul.reset();
  font.reset();
  smallFont.reset();
}

TEST_F(TipTest, LayoutOfTheWindow) {
  // A picture made here can be recognised in the recorded drawing by its pointer.
  window->listwa = image(300, 30);
  window->porada = TTutorialTip::getByID(7);
  window->porada->loadgfx();
  window->fade = 0.5f;
  for (int stretch : {0, 1}) {
    SCOPED_TRACE(stretch);
    window->porada->rozciagnij = stretch;
    std::vector<plat::DrawRecord> d;
    plat::setDrawRecorder([&](const plat::DrawRecord& r) { d.push_back(r); });
    window->draw();
    plat::setDrawRecorder(nullptr);
    bool strip = false, pic = false, title = false, body = false;
    for (const auto& r : d) {
      // The strip is drawn with the window's fade as its alpha, hence 0.5.
      if (r.img == window->listwa.get()) strip = r.x == 400 && r.y == 163 && r.alpha == 0.5f;
      if (r.img == TTutorialTip::img.get()) pic = r.x == 290 && r.y == 280;
      if (r.kind == plat::DrawRecord::kText && r.text == "Title 1") title = r.y == 153;
      if (r.kind == plat::DrawRecord::kText && r.text.rfind("Text", 0) == 0)
        body = r.x == (stretch ? 200 : 410) && r.y == 200;
    }
    EXPECT_TRUE(strip);
    EXPECT_TRUE(pic);
    EXPECT_TRUE(title);
    EXPECT_TRUE(body);
  }
}

// The body text fills lines of 230 pixels from x 410, or of 440 from x 200 when stretched:
// each line fits with its trailing space, and the next line's first word would not.
TEST_F(TipTest, BodyTextWrapsToTheWindowsWidth) {
  const auto keptFont = font;
  font = plat::loadImageFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 16);
  ASSERT_TRUE(font);
  window->porada = TTutorialTip::getByID(2);
  window->porada->size = 2;
  window->porada->tekst =
      "Click the Town icon in the pony panel and choose the park, where your pony can make a "
      "new friend, then walk back home to the farm before the evening comes and rest";
  // Both layouts end at the same right edge: 410 + 230 = 200 + 440 = 640.
  struct Case {
    int stretch, x, width;
  } cases[] = {{0, 410, 230}, {1, 200, 440}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stretch);
    window->porada->rozciagnij = c.stretch;
    std::vector<std::string> lines;
    plat::setDrawRecorder([&](const plat::DrawRecord& r) {
      if (r.kind == plat::DrawRecord::kText && r.x == c.x && r.y >= 200) lines.push_back(r.text);
    });
    window->draw();
    plat::setDrawRecorder(nullptr);
    // With a single line the check on where lines break would have nothing to compare.
    ASSERT_GE(lines.size(), 2u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_LE(plat::textWidth(font.get(), lines[i]), c.width) << lines[i];
      if (i + 1 == lines.size()) break;
      const std::string next = lines[i + 1].substr(0, lines[i + 1].find(' ') + 1);
      // Fitting alone would also pass for lines broken too early; this shows that the next word
      // really had no room.
      EXPECT_GT(plat::textWidth(font.get(), lines[i] + next), c.width) << lines[i] << "| " << next;
    }
  }
  font = keptFont;
}

// A wedding rocket and a burst's sparks fly over the window: drawn after its OK button.
TEST_F(TipTest, RocketsAndBurstsAreDrawnOverTheWindow) {
  // The rocket and spark pictures are shared by their classes, so they are kept here and put back
  // at the end. The small ones set instead can be told apart by pointer.
  const auto keptRocket = TRakieta::img, keptSpark = TDym::img;
  TRakieta::img = image(6, 12);
  TDym::img = image(4, 4);
  listaRakiet.clear();
  TFireWork::destroyAll();
  TSwiatelko::destroyAll();
  TRakieta::dodaj(300, 500, 0, "NIGDZIE");
  TFireWork::wygeneruj(400, 300, 1, "NIGDZIE");
  window->porada = TTutorialTip::getByID(2);
  window->fade = 1;
  std::vector<plat::DrawRecord> d;
  // Sparks show a little after they are laid.
  for (int i = 0; i < 6; ++i) {
    now += 20;
    // Only the last frame's drawing is judged, 120 ms after the rocket and burst were added.
    d.clear();
    // As the window's frame does: the button's state before the drawing.
    window->butt->State();
    plat::setDrawRecorder([&](const plat::DrawRecord& r) { d.push_back(r); });
    window->draw();
    plat::setDrawRecorder(nullptr);
  }
  // `ok` ends as the last drawing of the button, and the first rocket and spark are compared with
  // it, so none of them lies under the button.
  int ok = -1, rocket = -1, spark = -1, firstRocket = -1, firstSpark = -1;
  for (int i = 0; i < static_cast<int>(d.size()); ++i) {
    if (d[i].kind != plat::DrawRecord::kImage) continue;
    if (d[i].img == window->butt->GetItem(1)->image.get()) ok = i;
    if (d[i].img == TRakieta::img.get()) rocket = i, firstRocket = firstRocket < 0 ? i : firstRocket;
    if (d[i].img == TDym::img.get()) spark = i, firstSpark = firstSpark < 0 ? i : firstSpark;
  }
  ASSERT_GE(ok, 0) << "no OK button drawn";
  ASSERT_GE(rocket, 0) << "no rocket drawn";
  ASSERT_GE(spark, 0) << "no spark drawn";
  EXPECT_GT(firstRocket, ok);
  EXPECT_GT(firstSpark, ok);
  listaRakiet.clear();
  listaDymkow.clear();
  TFireWork::destroyAll();
  TSwiatelko::destroyAll();
  TRakieta::img = keptRocket;
  TDym::img = keptSpark;
}

TEST_F(TipTest, EscapeInTheFirstFrameClosesAfterTwoFrames) {
  // One frame of fading in needs one frame of fading out, which makes two.
  closeAt(1, 27);
  auto tip = tutorial->start(7, "", nullptr, 0);
  ASSERT_TRUE(tip);
  EXPECT_EQ(tip->id, 7);
  EXPECT_EQ(tip->byla, 1);
  EXPECT_EQ(frames, 2);
  EXPECT_EQ(gornegui->tutorialTip, tip);
  EXPECT_EQ(mouse->leftPressed, 0);
}

TEST_F(TipTest, OnlyTheOkButtonClicks) {
  struct Case {
    int code;
    int clicks;
  } cases[] = {{0, 1}, {27, 0}, {13, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // Both counters start anew for each case, since closeAt compares the frame number exactly.
    frames = clicks = 0;
    closeAt(25, c.code);
    ASSERT_TRUE(tutorial->start(2, "", nullptr, 0));
    EXPECT_EQ(clicks, c.clicks);
    // The window is fully open by frame 20, so closing on frame 25 adds the whole fade-out: 25 +
    // 20 = 45.
    EXPECT_EQ(frames, 45);
  }
}

TEST_F(TipTest, MinusOneShowsTheRememberedTipAgainWithoutMarkingIt) {
  closeAt(1, 27);
  auto first = tutorial->start(3, "", nullptr, 0);
  // Cleared by hand, so that a second marking by start(-1) would show.
  first->byla = 0;
  frames = 0;
  closeAt(1, 27);
  EXPECT_EQ(tutorial->start(-1, "", nullptr, 0), first);
  EXPECT_EQ(first->byla, 0);
  EXPECT_EQ(frames, 2);
}

TEST_F(TipTest, FireworksComeAtOnceThenEveryHalfSecond) {
  int bangs = 0;
  TGlobalSnd::playWatcher = [&](int slot) { bangs += slot == 23; };
  closeAt(100, 27);
  tutorial->start(2, "", nullptr, 0);
  EXPECT_TRUE(window->bursts.empty());
  EXPECT_EQ(bangs, 0);
  frames = 0;
  const int opened = now;
  closeAt(100, 27);
  tutorial->start(2, "", nullptr, 1);
  ASSERT_GE(window->bursts.size(), 2u);
  EXPECT_EQ(window->bursts.front(), opened + 20);
  for (std::size_t i = 1; i < window->bursts.size(); ++i)
    EXPECT_GT(window->bursts[i] - window->bursts[i - 1], 500);
  // 100 open frames and 20 closing ones of 20 ms: 2.4 s.
  EXPECT_EQ(window->bursts.size(), 5u);
  TGlobalSnd::playWatcher = nullptr;
  EXPECT_EQ(bangs, 5);
  for (const auto& [x, y] : window->at) {
    const bool upperLeft = x >= 50 && x <= 200 && y >= 30 && y <= 400;
    const bool lowerRight = x >= 600 && x <= 750 && y >= 200 && y <= 570;
    EXPECT_TRUE(upperLeft || lowerRight) << x << "," << y;
  }
}

TEST_F(TipTest, WindowsOverTheFarmsScreensQueueTheFarmsPonies) {
  std::vector<std::string> queued;
  // The scene table is shared, so scenes already registered are copied here and put back after the
  // test's own are removed.
  std::vector<std::pair<std::string, places::Scene>> before;
  for (const char* p : {"FARMA", "SKLEP", "SEN", "GARDEROBA"})
    if (const auto* s = places::find(p)) before.emplace_back(p, *s);
  for (const char* p : {"FARMA", "SKLEP", "SEN", "GARDEROBA"}) {
    places::Scene s;
    // `p` is captured by value because the loop variable is gone by the time a window calls this.
    s.queue = [&queued, p](places::Window) { queued.push_back(p); };
    places::add(p, s);
  }
  for (const char* p : {"SKLEP", "SEN", "GARDEROBA"}) {
    frames = 0;
    closeAt(1, 27);
    tutorial->start(2, p, nullptr, 0);
  }
  for (const char* p : {"FARMA", "SKLEP", "SEN", "GARDEROBA"}) places::remove(p);
  for (const auto& [name, scene] : before) places::add(name, scene);
  // The shop and the sleep screen queue the farm's ponies, not their own scene's, and the wardrobe
  // queues none.
  EXPECT_EQ(queued, (std::vector<std::string>{"FARMA", "FARMA"}));
}

TEST_F(TipTest, RocketsFlyOnWhileTheWindowIsOpen) {
  listaRakiet.clear();
  TRakieta::dodaj(300, 500, 0, "NIGDZIE");
  ASSERT_EQ(listaRakiet.size(), 1u);
  // This copy keeps the rocket readable even if the list lets go of it.
  const auto rocket = listaRakiet.front();
  // Closing on frame 10 finds the window half faded in, so about ten more frames follow before
  // start() returns.
  closeAt(10, 27);
  tutorial->start(2, "", nullptr, 0);
  // One flight step a frame: it climbs, and no higher than its burst line.
  EXPECT_LT(rocket->y, 500.0f);
  EXPECT_GT(rocket->y, 250.0f);
  listaRakiet.clear();
  listaDymkow.clear();
}

TEST_F(TipTest, HalfTheFrameRateHalvesTheFadeFrames) {
  delta = 2;
  int full = 0;
  onFrame = [&] {
    if (window->fade == 1 && full == 0) {
      // The hook sees the full fade at the beginning of the frame after the one that completed it,
      // hence the 1 taken off. At delta 2 that is frame 11, and ten closing frames make 21.
      full = frames - 1;
      key(27);
    }
  };
  tutorial->start(2, "", nullptr, 0);
  EXPECT_EQ(full, 10);
  EXPECT_EQ(frames, 21);
}

TEST_F(TipTest, MissingTipsOpenNoWindowAndCountAsShownForGates) {
  EXPECT_FALSE(tutorial->start(-1, "", nullptr, 0));
  EXPECT_FALSE(tutorial->start(59, "", nullptr, 0));
  EXPECT_EQ(frames, 0);
  int missing = 0;
  for (const auto& l : lines) missing += l == "No tutorial tip 59";
  EXPECT_EQ(missing, 1);
  // A missing tip counts as shown, so whatever waits for it is not held up for good, yet it may
  // not be displayed, as the last check tells. An existing tip goes by its own flag.
  EXPECT_EQ(TTutorialTip::pokazana(59), 1);
  EXPECT_EQ(TTutorialTip::pokazana(2), 0);
  TTutorialTip::getByID(2)->byla = 1;
  EXPECT_EQ(TTutorialTip::pokazana(2), 1);
  EXPECT_EQ(TTutorialTip::moznaWyswietlic(59), 0);
}

}  // namespace
