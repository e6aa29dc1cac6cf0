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

using Rows = std::array<std::string, 4>;

class RecordedContest : public TBeautyContest {
 public:
  int execute(const std::shared_ptr<TKucyk>& pony) override {
    entrants.push_back(pony);
    return 0;
  }
  std::vector<std::shared_ptr<TKucyk>> entrants;
};

struct Case {
  const char* what;
  bool contest;   // through the contest start panel, else the top bar on the farm
  int ponies;     // the player's ponies on the farm
  int lastUnfit;  // the last one: 0 fit, 1 ill, 2 tired
};

std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.what; }

class PonyChooserScrollTest : public contests::ContestTest,
                              public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    ContestTest::SetUp();
    pictures.emplace();
    ASSERT_TRUE(pictures->loaded());
    chooser = std::make_shared<TListaKucykow>();
    panelKucykow = chooser;
    // A farm large enough for the view to centre on any pony of the test.
    farma->szerokosc = farma->wysokosc = 64;
    farma->ox = farma->oy = 8;
  }
  void TearDown() override {
    gornegui.reset();
    pictures.reset();
    ContestTest::TearDown();
  }

  // "P1" to "P<n>" of the player's on the farm in list order, with a stranger on the farm
  // after the first and another before the last, and one of the player's away.
  void farmOf(int n) {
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
  Rows rowsFrom(int first) const {
    Rows r;
    for (int i = 0; i < 4; ++i) r[i] = "P" + std::to_string(first + i + 1);
    return r;
  }

  // ---- a script of steps, each `wait` frames after the one before it ----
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
  // The thumb grabbed 10 pixels into it and dragged to `offset` pixels down its travel
  // (it follows 12 pixels above the pointer); where the bar would be when there is none.
  void drag(int offset) {
    const int x = TListaKucykow::kSuwakX + 3 + TSuwak::suwak[0]->width() / 2;
    const int top = TListaKucykow::kSuwakY + TSuwak::gornyWskaznikSuwaka[0]->height();
    step(2, [this, x, top] {
      plat::test::mouseMove(x, top + (chooser->suwak ? chooser->suwak->aktY : 0) + 10);
      plat::test::mouseButton(1, true);
    });
    step(1, [x, top, offset] { plat::test::mouseMove(x, top + 12 + offset); });
    step(1, [] { plat::test::mouseButton(1, false); });
  }
  void wheel(int notches, int dz) {
    for (int i = 0; i < notches; ++i) step(i == 0 ? 2 : 1, [dz] { plat::test::mouseWheel(dz); });
  }
  void upArrow(int clicks) {
    const int x = TListaKucykow::kSuwakX + TSuwak::gornyWskaznikSuwaka[0]->width() / 2;
    for (int i = 0; i < clicks; ++i)
      click(x, TListaKucykow::kSuwakY + TSuwak::gornyWskaznikSuwaka[0]->height() / 2);
  }
  void downArrow(int clicks) {
    const int x = TListaKucykow::kSuwakX + TSuwak::dolnyWskaznikSuwaka[0]->width() / 2;
    for (int i = 0; i < clicks; ++i)
      click(x, TListaKucykow::kDolListy - TSuwak::dolnyWskaznikSuwaka[0]->height() / 2);
  }
  // What the next frame shows in its rows goes under `what`, expected to be `want`.
  void look(const std::string& what, const Rows& want) {
    wanted[what] = want;
    step(2, [this] { mark = draws.size(); });
    step(1, [this, what] {
      Rows r;
      for (std::size_t i = mark; i < draws.size(); ++i) {
        const auto& d = draws[i];
        const int row = (static_cast<int>(d.y) - 118) / 51;
        if (d.kind == plat::DrawRecord::kText && d.x == 160 && row >= 0 && row < 4 &&
            (static_cast<int>(d.y) - 118) % 51 == 0)
          r[static_cast<std::size_t>(row)] = d.text;
      }
      views[what] = r;
      thumbs[what] = chooser->suwak ? chooser->suwak->aktY : -1;
    });
  }
  // Locate or OK, whichever the mode shows.
  void confirm() {
    auto b = chooser->but->GetItem(GetParam().contest ? 3 : 2);
    ASSERT_TRUE(b && b->dim);
    click(static_cast<int>(b->dim->x + b->dim->width / 2),
          static_cast<int>(b->dim->y + b->dim->height / 2));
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

  std::shared_ptr<TListaKucykow> chooser;
  std::vector<std::shared_ptr<TKucyk>> ponies;
  int lastStep = 0;
  std::size_t mark = 0;
  std::map<std::string, Rows> views, wanted;
  std::map<std::string, int> thumbs;
  std::optional<testutil::GameListPictures> pictures;
};

// The thumb at its lowest shows the last pony in the bottom row, where a click picks it:
// the top bar then selects it and centres the farm on it, the contest takes it, or an ill
// or tired one is refused with its reason. Dragged back up, the first shows again; the
// arrows and the wheel from two ponies short of either end reach it. With four ponies
// there is no bar and the four always show.
TEST_P(PonyChooserScrollTest, TheLastPonyAtThePlaceCanBeShownAndPicked) {
  const Case& c = GetParam();
  farmOf(c.ponies);
  const auto last = ponies.back();
  if (c.lastUnfit == 1) last->zdrowie = 2;
  if (c.lastUnfit == 2) last->Cechy[2] = 49;
  const bool refused = c.contest && c.lastUnfit != 0;
  const int end = std::max(0, c.ponies - 4);
  const int maxOffset = 300;  // past either end of the thumb's travel

  auto contest = std::make_shared<RecordedContest>();
  konkursPieknosci = contest;
  if (c.contest) {
    PanelKonkursu = std::make_shared<TKonkursStart>();
    PanelKonkursu->setup();
    WorldTime->g = 12;
    clickWhen(atFrame(3), 600, 425);
  }
  then([this] { return chooser->visible == 1; }, [this] { lastStep = frames; });
  look("opened", rowsFrom(0));
  drag(maxOffset);
  look("dragged to the bottom", rowsFrom(end));
  upArrow(2);
  look("two up by the arrow", rowsFrom(std::max(0, end - 2)));
  wheel(3, -1);
  look("the wheel to the bottom", rowsFrom(end));
  wheel(2, 1);
  look("two up by the wheel", rowsFrom(std::max(0, end - 2)));
  downArrow(3);
  look("the arrow to the bottom", rowsFrom(end));
  drag(-maxOffset);
  look("dragged to the top", rowsFrom(0));
  downArrow(2);
  look("two down by the arrow", rowsFrom(std::min(2, end)));
  wheel(3, 1);
  look("the wheel to the top", rowsFrom(0));
  wheel(2, -1);
  look("two down by the wheel", rowsFrom(std::min(2, end)));
  upArrow(3);
  look("the arrow to the top", rowsFrom(0));
  drag(maxOffset);
  look("picked at the bottom", rowsFrom(end));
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
  EXPECT_TRUE(scriptDone());
  for (const auto& [what, rows] : wanted) EXPECT_EQ(views[what], rows) << what;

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
  const auto bar = barDraws();
  if (c.ponies <= 4) {
    EXPECT_TRUE(bar.empty());
    EXPECT_EQ(chooser->suwak, nullptr);
    return;
  }
  ASSERT_TRUE(chooser->suwak);
  EXPECT_EQ(thumbs["dragged to the bottom"], chooser->suwak->maxOffset());
  EXPECT_EQ(thumbs["dragged to the top"], 0);
  for (const auto& d : bar) {
    // Right of the frame's border line (x 70 to 72), left of the box's edge at x 109.
    EXPECT_GT(d.x, 72);
    EXPECT_LT(d.x + static_cast<float>(d.img->width()), 109);
    EXPECT_GE(d.y, 115);
    EXPECT_LE(d.y + static_cast<float>(d.img->height()) * d.sy, 421.01f);
  }
  const auto downs = std::count_if(bar.begin(), bar.end(), [](const plat::DrawRecord& d) {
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

}  // namespace
}  // namespace pony_chooser_scroll_test
