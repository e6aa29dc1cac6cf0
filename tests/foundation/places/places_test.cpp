// The place registry: registered scenes answer, unregistered places do nothing.
#include "foundation/places/places.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
