// The place registry: registered scenes answer, unregistered places do nothing; a change of
// screen leaves the keys struck before it behind.
#include "foundation/places/places.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input.h"

namespace {

constexpr const char* kPlace = "REGISTRY-TEST";

class PlacesRegistry : public ::testing::Test {
 protected:
  void TearDown() override { places::remove(kPlace); }
};

TEST_F(PlacesRegistry, UnregisteredPlaceDoesNothing) {
  EXPECT_EQ(places::find(kPlace), nullptr);
  places::queue(kPlace, places::Window::Message);
  places::draw(kPlace, places::Window::Question);
  int x = 7, y = 8;
  EXPECT_FALSE(places::origin(kPlace, x, y));
  EXPECT_FALSE(places::selectedPony(kPlace, x, y));
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, 8);
}

TEST_F(PlacesRegistry, LaterRegistrationReplacesTheScene) {
  std::vector<std::string> calls;
  places::Scene first;
  first.draw = [&](places::Window) { calls.push_back("first"); };
  places::add(kPlace, first);
  places::Scene second;
  second.draw = [&](places::Window w) {
    calls.push_back(w == places::Window::NameEntry ? "second name entry" : "second");
  };
  places::add(kPlace, second);
  places::draw(kPlace, places::Window::NameEntry);
  // A scene without a queue or an origin queues nothing and has no view.
  places::queue(kPlace, places::Window::Message);
  int x = 1, y = 1;
  EXPECT_FALSE(places::origin(kPlace, x, y));
  EXPECT_EQ(calls, std::vector<std::string>{"second name entry"});

  places::remove(kPlace);
  places::draw(kPlace, places::Window::Message);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(PlacesRegistry, OriginStartsAtZeroForAMissingScreen) {
  places::Scene s;
  s.origin = [](int&, int&) {};  // its screen does not exist
  places::add(kPlace, s);
  int x = 5, y = 6;
  EXPECT_TRUE(places::origin(kPlace, x, y));
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
}

}  // namespace

// Keys struck on one screen and not read there do not act on the next screen; on the same
// screen they wait to be read, and a key held through the change stays down.
TEST(PlaceChange, PendingKeysAndTypedCharactersStayOnTheScreenTheyWereStruckOn) {
  const auto strike = [] {
    plat::flushKeys();
    plat::test::keyEvent(13, true);
    plat::test::keyEvent(13, false);
    plat::test::charEvent('y');
    plat::test::keyEvent(37, true);
  };
  places::enter("PLACE-A");
  strike();
  places::enter("PLACE-A");
  EXPECT_EQ(plat::keyHit(13), 1);
  EXPECT_EQ(plat::getChar(), 13);
  EXPECT_EQ(plat::getChar(), 'y');

  strike();
  places::enter("PLACE-B");
  EXPECT_EQ(places::current(), "PLACE-B");
  EXPECT_TRUE(plat::takeKeyPresses([](int) { return true; }).empty());
  EXPECT_EQ(plat::keyHit(13), 0);
  EXPECT_EQ(plat::keyHit(37), 0);
  EXPECT_EQ(plat::getChar(), 0);
  EXPECT_TRUE(plat::keyDown(37));

  // What is struck after the change is read there.
  plat::test::keyEvent(27, true);
  places::enter("PLACE-B");
  EXPECT_EQ(plat::keyHit(27), 1);

  plat::flushKeys();
  places::enter("");
}

// A screen opened in the middle of another's frame returns into that frame: what was struck
// on it and not read there (Escape, a click) does not reach the rest of the outer frame,
// while what is struck after the return is read. A button held through both changes stays
// down.
TEST(PlaceChange, AScreenThatClosesLeavesItsUnreadKeysAndClicksBehind) {
  plat::flushKeys();
  plat::flushMouse();
  places::enter("OUTER");
  {
    places::Stay inner("INNER");
    EXPECT_EQ(places::current(), "INNER");
    plat::test::keyEvent(27, true);
    plat::test::keyEvent(27, false);
    plat::test::mouseButton(1, true);
    plat::test::mouseButton(2, true);
    plat::test::mouseButton(2, false);
  }
  EXPECT_EQ(places::current(), "OUTER");
  EXPECT_EQ(plat::keyHit(27), 0);
  EXPECT_EQ(plat::getChar(), 0);
  EXPECT_EQ(plat::mouseHit(1), 0);
  EXPECT_EQ(plat::mouseHit(2), 0);
  EXPECT_TRUE(plat::mouseDown(1));

  plat::test::keyEvent(27, true);
  plat::test::mouseButton(2, true);
  places::enter("OUTER");
  EXPECT_EQ(plat::keyHit(27), 1);
  EXPECT_EQ(plat::mouseHit(2), 1);

  plat::flushKeys();
  plat::flushMouse();
  places::enter("");
}
