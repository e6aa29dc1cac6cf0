// Escape on the park and at the wedding party, headless: struck on the screen it opens the
// game menu once; struck in a window opened from the screen's frame (a notice of the hour
// step) it stays with that window, whether the window reads it or not, and the screen still
// answers an Escape struck after the window has closed.
#include <string>
#include <vector>

#include "foundation/windows/modal_loop.h"
#include "platform/input.h"
#include "shell/game_menu.h"
#include "wesele_fixture.h"

namespace weseletest {
namespace screen_window_keys_test {
namespace {

constexpr int kEsc = 27;

void strikeEscape() {
  plat::test::keyEvent(kEsc, true);
  plat::test::keyEvent(kEsc, false);
}

// Notes where it was opened from and hands back at once.
class RecordingMenu : public TGameMenu {
 public:
  int start(const std::string& place) override {
    places.push_back(place);
    return 0;
  }
  std::vector<std::string> places;
};

// The hour step opens a notice of ten frames from the first update at frame `windowAt` or
// later; Escape is struck on the notice's second frame.
class NoticeClock : public StojacyZegar {
 public:
  int update(const std::string& place) override {
    StojacyZegar::update(place);
    if (windowAt == 0 || *frame < windowAt || noticeFrames > 0) return 0;
    for (int i = 0; i < 10; ++i) {
      modal::frameStart();
      ++noticeFrames;
      if (i == 1) strikeEscape();
      if (readsEscape && plat::keyHit(kEsc) > 0) break;
    }
    return 0;
  }
  const int* frame = nullptr;
  int windowAt = 0;
  bool readsEscape = false;
  int noticeFrames = 0;
};

struct Case {
  const char* name;
  int windowAt;      // 0: no notice
  bool readsEscape;  // the notice closes by Escape
  int escapeAt;      // Escape struck on the screen at this frame; 0: none
  int menus;         // game menus opened
  int noticeFrames;
};

const Case kCases[] = {
    {"OnTheScreen", 0, false, 40, 1, 0},
    {"InANoticeThatIgnoresIt", 40, false, 0, 0, 10},
    {"InANoticeThatClosesByIt", 40, true, 0, 0, 2},
    {"OnTheScreenAfterANotice", 40, false, 70, 1, 10},
};

enum class Screen { kPark, kWedding };

class ScreenWindowKeys : public WeseleTest,
                         public ::testing::WithParamInterface<std::tuple<Screen, Case>> {
 protected:
  void SetUp() override {
    WeseleTest::SetUp();
    clock = std::make_shared<NoticeClock>();
    clock->day = zegar->day;
    clock->month = zegar->month;
    clock->year = zegar->year;
    clock->g = zegar->g;
    clock->frame = &klatki;
    WorldTime = clock;
    menu = std::make_shared<RecordingMenu>();
    gameMenu = menu;
  }
  void TearDown() override {
    gameMenu.reset();
    plat::flushKeys();
    WeseleTest::TearDown();
  }
  std::shared_ptr<NoticeClock> clock;
  std::shared_ptr<RecordingMenu> menu;
};

TEST_P(ScreenWindowKeys, EscapeOpensTheGameMenuOnlyWhenStruckOnTheScreen) {
  const auto& [screen, c] = GetParam();
  clock->windowAt = c.windowAt;
  clock->readsEscape = c.readsEscape;
  // Past the park's fade-in, so its clock runs; the loop ends at frame 100.
  modal::frameHook = [&] {
    ++klatki;
    if (klatki == c.escapeAt) strikeEscape();
    if (klatki < 100) return;
    if (screen == Screen::kWedding) {
      wyjdz(514);
    } else {
      p->fade = 1;
      p->dFade = 1;
      p->celPoFade = 514;
    }
  };
  if (screen == Screen::kWedding) {
    auto a = gosc(100, 100, 0, "FARMA");
    auto b = gosc(140, 100, 1, "FARMA");
    std::list<std::shared_ptr<TKucyk>> guests;
    testing::internal::CaptureStdout();
    w->start(a, b, &guests, 2, 1, 3, 0);
    testing::internal::GetCapturedStdout();
  } else {
    pony(400, 300);  // a park without a pony of the player's sends everyone home
    p->start(nullptr);
  }
  const std::string place = screen == Screen::kWedding ? "WESELE" : "PARK";
  EXPECT_EQ(clock->noticeFrames, c.noticeFrames);
  EXPECT_EQ(menu->places, std::vector<std::string>(static_cast<std::size_t>(c.menus), place));
}

INSTANTIATE_TEST_SUITE_P(
    EscapeStruck, ScreenWindowKeys,
    ::testing::Combine(::testing::Values(Screen::kPark, Screen::kWedding),
                       ::testing::ValuesIn(kCases)),
    [](const auto& info) {
      return std::string(std::get<0>(info.param) == Screen::kPark ? "Park" : "Wedding") +
             std::get<1>(info.param).name;
    });

}  // namespace
}  // namespace screen_window_keys_test
}  // namespace weseletest
