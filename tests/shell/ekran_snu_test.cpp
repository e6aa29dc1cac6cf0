// The sleep screen's time skip, frame by frame without a window: its two modes, who
// wakes it, births, the lights and its lines on standard output.
#include "shell/ekran_snu.h"

#include <functional>
#include <stdexcept>

#include "farm/swiatelko.h"
#include "foundation/windows/modal_loop.h"
#include "hud_fixture.h"

namespace {

// Counts the clock's steps and answers the birth check.
class SkipClock : public TWorldTime {
 public:
  // Counts calls and ignores the amount passed, so an expected 2 * n minutes in the tests below
  // means two calls on each of n frames.
  int addMinute(const std::string& place, int) override {
    places.push_back(place);
    ++minutes;
    return 0;
  }
  int addhour(const std::string& place) override {
    places.push_back(place);
    ++hours;
    return 0;
  }
  // The default birthAtFrame of -1 matches no frame, as the count starts at 0 and only rises; a
  // test must set it to get a birth.
  int sprawdzCiaze(const std::string&) override { return birthAtFrame == frame ? 1 : 0; }
  int minutes = 0, hours = 0, frame = 0, birthAtFrame = -1;
  std::vector<std::string> places;
};

// Records its steps; wakes at a given frame.
class SleepingPony : public TKucyk {
 public:
  int Update(const std::string& place) override {
    updates.push_back(place);
    return 0;
  }
  int AKCJA_2_odpoczywa() override { return ++rests, 0; }
  std::vector<std::string> updates;
  int rests = 0;
};

class SleepScreenTest : public hudtest::HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    deltatime = TDeltaTime::Create(50);
    deltatime->OldTime = now;
    clock = std::make_shared<SkipClock>();
    WorldTime = clock;
    screen = std::make_shared<TEkranSnu>();
    // Drives each test from inside the blocking start(). The skip's frame number rises before
    // onFrame runs, so a script that waits for frame 10 acts within the tenth skip frame. The
    // throw turns a skip that would run forever into a failed test.
    modal::frameHook = [this] {
      now += 20;
      ++frames;
      if (frames > 2000) throw std::runtime_error("the skip did not end");
      if (inSkip()) ++clock->frame;
      if (onFrame) onFrame();
    };
  }
  void TearDown() override {
    // The hook holds a pointer to this fixture, so it must be gone before the fixture is
    // destroyed.
    modal::frameHook = nullptr;
    deltatime.reset();
    TSwiatelko::destroyAll();
    HudTest::TearDown();
  }
  // Frames drawn while the screen still fades don't count, which keeps clock->frame equal to the
  // number of skip frames.
  bool inSkip() const {
    return screen->aktywny == 1 && screen->fade == 0 && screen->wyswietlaj == 1;
  }

  // The pony need not be asleep: akcja2 decides. The list shares the returned pointer, so changes
  // made through it during the skip reach the screen.
  std::shared_ptr<SleepingPony> sleeper(const std::string& place, const std::string& akcja2) {
    auto k = std::make_shared<SleepingPony>();
    k->lokalizacja = place;
    k->akcja2 = akcja2;
    listaKucykow.push_back(k);
    return k;
  }
  // Wakes the pony on the n-th frame of the skip.
  void wakeAt(int n, const std::shared_ptr<TKucyk>& k, const std::string& place = "FARMA") {
    // Takes the single onFrame slot, so a test that needs its own script sets onFrame instead. The
    // place matters for a pony in hospital, which has to be moved to the farm as well.
    onFrame = [this, n, k, place] {
      if (inSkip() && clock->frame == n) {
        k->akcja2 = "noaction";
        k->lokalizacja = place;
      }
    };
  }
  std::string run() {
    testing::internal::CaptureStdout();
    screen->start();
    return testing::internal::GetCapturedStdout();
  }

  std::shared_ptr<SkipClock> clock;
  std::shared_ptr<TEkranSnu> screen;
  std::function<void()> onFrame;
  int frames = 0;
};

const std::string kOpening =
    "---------------------------------------------------------\n"
    "      ROZPOCZECIE PRZEWIJANIA CZASU\n"
    "---------------------------------------------------------\n";

TEST_F(SleepScreenTest, MinuteModeAddsTwoMinutesAFrameUntilAPonyWakes) {
  auto k = sleeper("FARMA", "spi");
  wakeAt(10, k);
  const std::string out = run();
  EXPECT_EQ(out, kOpening + "KONIEC SNU\n");
  // The waking frame still counts: the pony gets up in frame 10 and that frame adds its two
  // minutes too.
  EXPECT_EQ(clock->minutes, 2 * 10);
  EXPECT_EQ(clock->hours, 0);
  for (const auto& p : clock->places) EXPECT_EQ(p, "SEN");
  EXPECT_EQ(k->updates.size(), 10u);
  EXPECT_EQ(screen->aktywny, 0);
  EXPECT_EQ(screen->wyswietlaj, 0);
  EXPECT_TRUE(listaSwiatelek.empty());
}

TEST_F(SleepScreenTest, EveryOwnPonyInHospitalRunsAnHourAFrame) {
  auto a = sleeper("SZPITAL", "noaction");
  auto b = sleeper("SZPITAL", "noaction");
  sleeper("FARMA", "noaction")->obcy = 1;  // a stranger awake on the farm changes nothing
  wakeAt(5, b);
  b->akcja = "powrotNaFarme";  // counts in hour mode
  run();
  EXPECT_EQ(clock->hours, 5);
  EXPECT_EQ(clock->minutes, 0);
  EXPECT_EQ(a->updates.size(), 5u);
}

TEST_F(SleepScreenTest, OnlyPoniesBackOnTheFarmAndUpEndMinuteMode) {
  auto k = sleeper("FARMA", "spi");
  auto away = sleeper("PRACA", "noaction");
  // Up from frame 3 but still marked as returning, the pony doesn't end the skip; clearing akcja
  // in frame 6 does, hence 2 * 6 = 12 minutes.
  onFrame = [this, k] {
    if (!inSkip()) return;
    if (clock->frame == 3) {
      k->akcja2 = "noaction";
      k->akcja = "powrotNaFarme";
    }
    if (clock->frame == 6) k->akcja = "";
  };
  run();
  EXPECT_EQ(clock->minutes, 2 * 6);
  // On the waking frame the ponies after the awake one are not visited.
  EXPECT_EQ(away->updates.size(), 5u);
}

TEST_F(SleepScreenTest, RestingPonyRunsOnlyItsRestingStepInMinuteMode) {
  auto k = sleeper("FARMA", "odpoczywa");
  wakeAt(4, k);
  run();
  // Frames 1 to 3 take the resting step; in frame 4 the pony is already up and gets its one Update
  // instead.
  EXPECT_EQ(k->rests, 3);
  EXPECT_EQ(k->updates.size(), 1u);
}

TEST_F(SleepScreenTest, ABirthEndsTheSkipTowardTheBirthsScreen) {
  sleeper("FARMA", "spi");
  clock->birthAtFrame = 7;
  // Cleared first, so that the 1 and 3 expected below can only come from the skip.
  farma->dFade = 0;
  farma->celPoFade = 0;
  run();
  EXPECT_EQ(clock->minutes, 2 * 7);
  EXPECT_EQ(farma->dFade, 1);
  EXPECT_EQ(farma->celPoFade, 3);
  // Unlike an ordinary waking, which leaves 0 here, a birth leaves the screen displayed.
  EXPECT_EQ(screen->wyswietlaj, 1);
}

TEST_F(SleepScreenTest, EveryFrameAddsTwentyOneLightsAndTheEndRemovesThem) {
  auto k = sleeper("FARMA", "spi");
  std::vector<size_t> counts;
  onFrame = [this, k, &counts] {
    // The hook sees the list before its own frame adds lights: frame 2 reads 21, frame 3 reads 42
    // and frame 4 reads 63. Frame 1 is left out, as nothing has been added yet.
    if (inSkip() && clock->frame > 1) counts.push_back(listaSwiatelek.size());
    if (inSkip() && clock->frame == 4) k->akcja2 = "noaction";
  };
  run();
  // Lights live on for about 50 frames after their wait: each frame's 21 add up.
  EXPECT_EQ(counts, (std::vector<size_t>{21, 42, 63}));
  EXPECT_TRUE(listaSwiatelek.empty());
}

TEST_F(SleepScreenTest, WithoutAnyOwnPonyTheSkipReturnsAtOnce) {
  sleeper("FARMA", "spi")->obcy = 1;
  const std::string out = run();
  EXPECT_EQ(out, kOpening + "KONIEC SNU\n");
  EXPECT_EQ(clock->minutes + clock->hours, 0);
  EXPECT_EQ(screen->aktywny, 0);
}

TEST_F(SleepScreenTest, WakeUpCallGetsTheSleepersUp) {
  auto k = sleeper("FARMA", "spi");
  // Not zero, so that the reset by obudz shows.
  k->czasSpania = 30;
  auto stranger = sleeper("FARMA", "spi");
  stranger->obcy = 1;
  screen->obudz();
  EXPECT_EQ(k->akcja2, "noaction");
  EXPECT_EQ(k->akcja, "wstan");
  EXPECT_EQ(k->czasSpania, 0);
  EXPECT_EQ(stranger->akcja2, "spi");
}

}  // namespace
