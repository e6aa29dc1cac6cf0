#include "foundation/slider/list_scroll.h"

#include <gtest/gtest.h>

#include <memory>

#include "slider_fixture.h"

namespace list_scroll_test {

using namespace slidertest;

class ListScrollTest : public ::testing::Test {
 protected:
  void SetUp() override { setUpGlobals(); }
  void TearDown() override { tearDownGlobals(); }

  // A list of `entries` shown seven at a time behind the fixture's slider (travel 174).
  void make(long long entries) {
    bar = stworzSuwak(100, 100, 200, static_cast<int>(entries > 6 ? entries - 6 : 1));
    scroll.reset(entries, 7);
    // The window's first frame, before its bar is drawn.
    scroll.update(*bar);
  }
  // One frame with the thumb dragged so that its offset would be `offset`.
  void dragTo(int offset) {
    bar->suwakKlikniety = 1;
    snapshot(105, offset + 122, true);
    plat::test::mouseMove(105, offset + 122);
    scroll.update(*bar);
  }
  void release() {
    snapshot(105, 0, false);
    scroll.update(*bar);
  }
  void wheel(int dz) {
    plat::test::mouseWheel(dz);
    scroll.update(*bar);
  }
  // One frame after the bar's arrows moved the thumb by `pixels`.
  void arrow(int pixels) {
    bar->aktY += pixels;
    scroll.update(*bar);
  }

  std::shared_ptr<TSuwak> bar;
  ListScroll scroll;
};

// The thumb's ends are the list's ends, however long the list: the bar's own step would
// stop short of the last entries.
TEST_F(ListScrollTest, TheThumbsEndsShowTheListsEnds) {
  for (const long long n : {7LL, 8LL, 12LL, 30LL, 200LL, 10000LL}) {
    SCOPED_TRACE(n);
    make(n);
    EXPECT_EQ(scroll.first(), 0);
    EXPECT_EQ(scroll.last(), n - 7);
    dragTo(174 + 50);
    release();
    EXPECT_EQ(scroll.first(), n - 7);
    EXPECT_EQ(bar->aktY, 174);
    // Pushed on past the end, it stays there.
    arrow(5);
    wheel(-3);
    EXPECT_EQ(scroll.first(), n - 7);
    dragTo(-50);
    release();
    EXPECT_EQ(scroll.first(), 0);
    EXPECT_EQ(bar->aktY, 0);
    wheel(2);
    EXPECT_EQ(scroll.first(), 0);
  }
}

// A list with more entries than the thumb has pixels: a wheel notch moves it by one entry,
// an arrow by the entries its pixels stand for, and the thumb shows where the list
// stands, at an end only for the end's own entries.
TEST_F(ListScrollTest, TheWheelReachesEveryEntryAndTheArrowsTheEnds) {
  make(10000);
  dragTo(87);
  release();
  const long long mid = scroll.first();
  EXPECT_GT(mid, 4000);
  EXPECT_LT(mid, 6000);
  for (int i = 1; i <= 20; ++i) {
    wheel(-1);
    ASSERT_EQ(scroll.first(), mid + i);
  }
  wheel(1);
  EXPECT_EQ(scroll.first(), mid + 19);
  // One row short of the end the thumb is a pixel short of it; an arrow's pixel takes the
  // list to its end.
  dragTo(174);
  release();
  wheel(1);
  EXPECT_EQ(scroll.first(), 10000 - 8);
  EXPECT_EQ(bar->aktY, 173);
  arrow(1);
  EXPECT_EQ(scroll.first(), 10000 - 7);
  EXPECT_EQ(bar->aktY, 174);
  arrow(-1);
  EXPECT_GT(scroll.first(), 10000 - 7 - 70);
  EXPECT_LT(scroll.first(), 10000 - 7);
}

// The arrows and the track move the thumb at the slider's own pace; the list follows the
// thumb, which stays where the slider put it. A wheel notch still moves a short list by
// one entry and puts the thumb where that entry stands.
TEST_F(ListScrollTest, TheListFollowsTheThumbWhereverTheSliderPutsIt) {
  make(12);  // five entries past the rows: about 35 pixels of travel each
  const struct {
    int pixels;
    long long first;
  } steps[] = {{6, 0}, {11, 0}, {1, 1}, {34, 1}, {1, 2}, {104, 5}, {-40, 3}, {-117, 0}};
  int at = 0;
  for (const auto& s : steps) {
    SCOPED_TRACE(at + s.pixels);
    arrow(s.pixels);
    at += s.pixels;
    EXPECT_EQ(scroll.first(), s.first);
    EXPECT_EQ(scroll.first(), ListScroll::firstAt(at, 174, 5));
    EXPECT_EQ(bar->aktY, at);
    // A frame in which nothing moves changes neither.
    scroll.update(*bar);
    EXPECT_EQ(scroll.first(), s.first);
    EXPECT_EQ(bar->aktY, at);
  }
  wheel(-1);
  EXPECT_EQ(scroll.first(), 1);
  // Entry 1 of 5 stands 174 / 5 = 34.8 pixels down the travel.
  EXPECT_EQ(bar->aktY, 35);
  scroll.update(*bar);
  EXPECT_EQ(scroll.first(), 1);
}

// The wheel turned before the list was made does not move it; turned after, it does. A
// new list puts the thumb at the top.
TEST_F(ListScrollTest, AResetForgetsTheWheelTurnedBeforeIt) {
  plat::test::mouseWheel(-50);
  make(200);
  scroll.update(*bar);
  EXPECT_EQ(scroll.first(), 0);
  EXPECT_EQ(bar->aktY, 0);
  wheel(-2);
  EXPECT_EQ(scroll.first(), 2);
  // A new list on the same bar starts at its top, and so does the thumb.
  dragTo(100);
  release();
  scroll.reset(300, 7);
  scroll.update(*bar);
  EXPECT_EQ(scroll.first(), 0);
  EXPECT_EQ(bar->aktY, 0);
}

}  // namespace list_scroll_test
