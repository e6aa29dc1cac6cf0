// The pony chooser with more ponies at the place than its four rows: opened by the top
// bar's pony-list button on the farm and by the contest start panel, driven frame by frame
// with the game's scroll-bar pictures, the rows each looked-at frame draws recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "contest_fixture.h"
#include "contests/beauty_contest.h"
#include "contests/konkurs_start.h"
#include "contests/lista_kucykow.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/dim.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/slider/suwak.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "platform/draw2d.h"
#include "platform/image.h"
#include "platform/input.h"
#include "ponies/kucyk.h"
#include "shell/gorne_gui.h"
#include "support/list_scroll_input.h"
#include "world/world_time.h"

namespace pony_chooser_scroll_test {
namespace {

using Rows = std::array<std::string, TListaKucykow::kRows>;

struct Case {
  const char* what;
  bool contest;   // through the contest start panel, else the top bar on the farm
  int ponies;     // the player's ponies on the farm
  int lastUnfit;  // the last one: 0 fit, 1 ill, 2 tired
};

std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.what; }

// The chooser's rows: names at x 160, 118 + 51 n down.
constexpr int kNameX = 160, kNameY = 118, kRowH = 51;

class PonyChooserScroll : public contests::ContestTest {
 protected:
  void SetUp() override {
    ContestTest::SetUp();
    pictures.emplace();
    ASSERT_TRUE(pictures->loaded());
    // The frame factor follows the clock's step: 20 ms a frame is 1.
    oldTimer = deltatime;
    deltatime = TDeltaTime::Create(50);
    deltatime->OldTime = now;
    chooser = std::make_shared<TListaKucykow>();
    panelKucykow = chooser;
    // A farm large enough for the view to centre on any pony of the test.
    farma->szerokosc = farma->wysokosc = 64;
    farma->ox = farma->oy = 8;
    // The bar's down arrow ends at the list box's bottom edge.
    bar = {TListaKucykow::kSuwakX, TListaKucykow::kSuwakY,
           TListaKucykow::kDolListy - TListaKucykow::kSuwakY -
               TSuwak::dolnyWskaznikSuwaka[0]->height()};
    plat::setDrawRecorder([this](const plat::DrawRecord& d) {
      draws.push_back(d);
      const int top = static_cast<int>(d.y) - kNameY;
      if (d.kind == plat::DrawRecord::kText && d.x == kNameX && top >= 0 && top % kRowH == 0 &&
          top / kRowH < TListaKucykow::kRows)
        seen.drawn[static_cast<std::size_t>(top / kRowH)] = d.text;
    });
    // The bar's input is keyed by the frames since the chooser opened.
    everyFrame = [this] {
      if (opened < 0 && chooser->visible == 1) opened = frames;
      if (opened < 0) return;
      const auto it = steps.find(frames - opened);
      if (it != steps.end()) it->second();
    };
  }
  void TearDown() override {
    everyFrame = nullptr;
    gornegui.reset();
    deltatime = oldTimer;
    pictures.reset();
    ContestTest::TearDown();
  }

  // "P1" to "P<n>" of the player's on the farm in list order, with a stranger on the farm
  // after the first and another before the last, and one of the player's away; no other
  // pony.
  void farmOf(int n) {
    wyczyscKucyki();
    ponies.clear();
    for (int i = 1; i <= n; ++i) {
      if (i == n) {
        own("Away", "PRACA");
        own("S2")->obcy = 1;
      }
      ponies.push_back(own("P" + std::to_string(i)));
      if (i == 1) own("S1")->obcy = 1;
    }
  }
  // The rows when ponies first to first + 3 (from 0) fill them.
  static Rows rowsFrom(int first) {
    Rows r;
    for (int i = 0; i < TListaKucykow::kRows; ++i) r[i] = "P" + std::to_string(first + i + 1);
    return r;
  }
  // A fresh run: the script and the bar's input from their start, the chooser not yet
  // opened.
  void fresh() {
    frames = 0;
    script.clear();
    next = 0;
    steps.clear();
    opened = -1;
    seen.views.clear();
    draws.clear();
  }
  // The first pony the top row drew ("P1" is the first), and the thumb.
  testutil::BarWatch barWatch() {
    return testutil::watchRows(seen, 'P', 1, [this] { return chooser->suwak.get(); });
  }

  // Opens the chooser from the top bar's pony-list button on the farm.
  void openFromTheTopBar() {
    auto top = std::make_shared<TGorneGui>();
    gornegui = top;
    top->setup();
    top->update("FARMA", 0);
    auto b = top->gorneMenu->GetItem(TGorneGui::kPonyList);
    ASSERT_TRUE(b && b->visible && b->dim);
    mouse->x = static_cast<int>(b->dim->x + b->dim->width / 2);
    mouse->y = static_cast<int>(b->dim->y + b->dim->height / 2);
    mouse->leftPressed = 1;
    ASSERT_NO_THROW(top->update("FARMA", 0));
  }
  // Cancel, once the bar's input is done.
  void cancelAfter(int frame) {
    clickWhen([this, frame] { return opened >= 0 && frames >= opened + frame; }, 150, 445);
  }

  std::shared_ptr<TListaKucykow> chooser;
  std::vector<std::shared_ptr<TKucyk>> ponies;
  std::optional<testutil::GameListPictures> pictures;
  testutil::BarInput bar;
  testutil::FrameSteps steps;
  testutil::RowsSeen<TListaKucykow::kRows> seen;
  int opened = -1;
  std::shared_ptr<TDeltaTime> oldTimer;
};

class PonyChooserScrollTest : public PonyChooserScroll, public ::testing::WithParamInterface<Case> {
 protected:
  // Locate or OK, whichever the mode shows.
  void confirm() {
    auto b = chooser->but->GetItem(GetParam().contest ? 3 : 2);
    ASSERT_TRUE(b && b->dim);
    click(static_cast<int>(b->dim->x + b->dim->width / 2),
          static_cast<int>(b->dim->y + b->dim->height / 2));
  }
  void step(int wait, std::function<void()> act) {
    then([this, wait] { return frames >= lastStep + wait; },
         [this, act] {
           lastStep = frames;
           act();
         });
  }
  void click(int x, int y) {
    step(1, [this, x, y] {
      plat::test::mouseMove(x, y);
      plat::test::mouseButton(1, true);
      releaseNext = true;
    });
  }

  std::vector<plat::DrawRecord> barDraws() const {
    std::vector<plat::DrawRecord> out;
    for (const auto& d : draws) {
      if (d.kind != plat::DrawRecord::kImage) continue;
      for (const auto* set :
           {&TSuwak::gornyWskaznikSuwaka, &TSuwak::dolnyWskaznikSuwaka, &TSuwak::suwak})
        for (const auto& img : *set)
          if (img && d.img == img.get()) out.push_back(d);
      for (const auto& img : TSuwak::poleSuwaka)
        if (img && d.img == img.get()) out.push_back(d);
    }
    return out;
  }

  int lastStep = 0;
};

// The thumb at its lowest shows the last pony in the bottom row, where a click picks it:
// the top bar then selects it and centres the farm on it, the contest takes it, or an ill
// or tired one is refused with its reason. Dragged back up, the first shows again; an
// arrow held from two ponies short of either end and the wheel reach it. With four ponies
// there is no bar and the four always show.
TEST_P(PonyChooserScrollTest, TheLastPonyAtThePlaceCanBeShownAndPicked) {
  const Case& c = GetParam();
  farmOf(c.ponies);
  const auto last = ponies.back();
  if (c.lastUnfit == 1) last->zdrowie = 2;
  if (c.lastUnfit == 2) last->Cechy[2] = 49;
  const bool refused = c.contest && c.lastUnfit != 0;
  const int end = std::max(0, c.ponies - 4);
  const int travel = bar.travel();
  // Frames an arrow needs to take the thumb across its whole travel.
  const int across = travel / bar.arrowStep(1) + 2;

  auto contest = std::make_shared<contests::RecordedContest>();
  konkursPieknosci = contest;
  if (c.contest) {
    PanelKonkursu = std::make_shared<TKonkursStart>();
    PanelKonkursu->setup();
    WorldTime->g = 12;
    clickWhen(atFrame(3), 600, 425);
  }
  // The bar's input, by the frames since the chooser opened.
  int f = 2;
  std::map<std::string, Rows> wanted;
  std::map<std::string, int> thumbs;
  const auto look = [&](const std::string& what, const Rows& want) {
    wanted[what] = want;
    seen.look(steps, f, what);
    testutil::alsoAt(steps, f + 1, [this, &thumbs, what] {
      thumbs[what] = chooser->suwak ? chooser->suwak->aktY : -1;
    });
    f += 3;
  };
  look("opened", rowsFrom(0));
  bar.drag(steps, f, 0, travel + 60);
  f += 4;
  look("dragged to the bottom", rowsFrom(end));
  testutil::wheelAt(steps, f, 2, 1);
  f += 3;
  look("two up by the wheel", rowsFrom(std::max(0, end - 2)));
  bar.holdArrowDown(steps, f, across);
  f += across + 2;
  look("the arrow to the bottom", rowsFrom(end));
  testutil::wheelAt(steps, f, 3, -1);
  f += 4;
  look("the wheel to the bottom", rowsFrom(end));
  bar.drag(steps, f, travel, -60);
  f += 4;
  look("dragged to the top", rowsFrom(0));
  testutil::wheelAt(steps, f, 2, -1);
  f += 3;
  look("two down by the wheel", rowsFrom(std::min(2, end)));
  bar.holdArrowUp(steps, f, across);
  f += across + 2;
  look("the arrow to the top", rowsFrom(0));
  testutil::wheelAt(steps, f, 3, 1);
  f += 4;
  look("the wheel to the top", rowsFrom(0));
  bar.drag(steps, f, 0, travel + 60);
  f += 4;
  look("picked at the bottom", rowsFrom(end));
  then([this, f] { return opened >= 0 && frames >= opened + f; }, [this] { lastStep = frames; });
  click(200, 140 + 51 * 3);
  std::shared_ptr<TKucyk> picked;
  if (refused) {
    step(1, [] {});
    click(215, 370);  // the refusal's OK
    step(3, [this, &picked] { picked = chooser->wybrany; });
    click(150, 445);  // cancel
  } else {
    step(3, [this, &picked] { picked = chooser->wybrany; });
    confirm();
    if (c.contest) clickWhen(windowsOpened(1), 215, 370);  // the way-home message
  }

  if (c.contest) {
    ASSERT_NO_THROW(PanelKonkursu->start(1));
  } else {
    openFromTheTopBar();
  }
  EXPECT_TRUE(scriptDone());
  for (const auto& [what, rows] : wanted) EXPECT_EQ(seen.views[what], rows) << what;

  // The pony clicked in the bottom row with the thumb at its lowest.
  if (refused) {
    EXPECT_TRUE(
        drawnLine(last->imie + tekst("teksty::konkursy", "txt" + std::to_string(c.lastUnfit))));
    EXPECT_EQ(picked, nullptr);
    EXPECT_TRUE(contest->entrants.empty());
  } else {
    EXPECT_EQ(picked, last);
    if (c.contest) {
      EXPECT_EQ(contest->entrants, std::vector<std::shared_ptr<TKucyk>>{last});
    } else {
      EXPECT_EQ(farma->kucyk, last);
      last->makeScreenCoords();
      EXPECT_NEAR(last->screenx, 400, 1);
      EXPECT_NEAR(last->screeny, 300, 1);
    }
  }

  // The bar: only with more than four, left of the box inside the frame, its down arrow
  // ending at the box's bottom; its thumb at its lowest with the last pony shown.
  const auto pictures = barDraws();
  if (c.ponies <= 4) {
    EXPECT_TRUE(pictures.empty());
    EXPECT_EQ(chooser->suwak, nullptr);
    return;
  }
  ASSERT_TRUE(chooser->suwak);
  EXPECT_EQ(thumbs["dragged to the bottom"], travel);
  EXPECT_EQ(chooser->suwak->maxOffset(), travel);
  EXPECT_EQ(thumbs["dragged to the top"], 0);
  for (const auto& d : pictures) {
    // Right of the frame's border line (x 70 to 72), left of the box's edge at x 109.
    EXPECT_GT(d.x, 72);
    EXPECT_LT(d.x + static_cast<float>(d.img->width()), 109);
    EXPECT_GE(d.y, 115);
    EXPECT_LE(d.y + static_cast<float>(d.img->height()) * d.sy, 421.01f);
  }
  const auto downs = std::count_if(pictures.begin(), pictures.end(), [](const plat::DrawRecord& d) {
    return d.img == TSuwak::dolnyWskaznikSuwaka[0].get() &&
           d.y + static_cast<float>(d.img->height()) == 421;
  });
  EXPECT_GT(downs, 0);
}

const Case kCases[] = {
    {"place4", false, 4, 0},         {"place6", false, 6, 0},
    {"place9", false, 9, 0},         {"place30", false, 30, 0},
    {"place9LastIll", false, 9, 1},  {"contest4", true, 4, 0},
    {"contest6", true, 6, 0},        {"contest9", true, 9, 0},
    {"contest30", true, 30, 0},      {"contest4LastIll", true, 4, 1},
    {"contest9LastIll", true, 9, 1}, {"contest30LastTired", true, 30, 2},
};

INSTANTIATE_TEST_SUITE_P(Ponies, PonyChooserScrollTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.what); });

// The button held on the track moves the thumb toward the pointer until it lies under it,
// and there the list stands still: a press every 10 pixels down the track.
TEST_F(PonyChooserScroll, APressHeldOnTheTrackSettlesUnderThePointer) {
  // 30 ponies: 26 first entries on a travel of 240 pixels; 300: 296 on it, less than a
  // pixel each.
  for (const int n : {5, 6, 9, 30, 300}) {
    SCOPED_TRACE(n);
    farmOf(n);
    fresh();
    testutil::TrackHolds holds(bar, 10);
    auto watch = barWatch();
    const int end = holds.schedule(steps, 3, watch);
    cancelAfter(end + 1);
    frameLimit = end + 50;
    openFromTheTopBar();
    EXPECT_TRUE(scriptDone());
    holds.check(watch, n - TListaKucykow::kRows);
  }
}

// A held arrow moves the thumb a fifth of its height a frame, twice that at half the frame
// rate, and the list follows the thumb.
TEST_F(PonyChooserScroll, TheArrowsKeepTheSlidersPace) {
  farmOf(30);
  fresh();
  testutil::ArrowHolds holds(bar);
  auto watch = barWatch();
  const int end = holds.schedule(steps, 3, watch, [this](int f) { frameMs = 20 * f; });
  cancelAfter(end + 1);
  openFromTheTopBar();
  EXPECT_TRUE(scriptDone());
  holds.check(watch, 30 - TListaKucykow::kRows);
}

}  // namespace
}  // namespace pony_chooser_scroll_test
