// The tutorial's tip and the building tool let go of the keys held down as they start, also
// when no window opens: a tip the tutorial does not have, the building tool kept shut by the
// lesson. The key then reads up, its auto-repeats do nothing, and a fresh press counts.
#include <functional>
#include <memory>

#include "economy/budowanie.h"
#include "farm/farm_fixture.h"
#include "platform/input.h"
#include "shell/tutorial.h"
#include "world/world_time.h"

namespace held_keys_without_window_test {
namespace {

constexpr int kLeftKey = 37;

class HeldKeysWithoutWindowTest : public farmdraw::FarmTest {
 protected:
  void TearDown() override {
    plat::test::keyEvent(kLeftKey, false);
    plat::flushKeys();
    tutorial.reset();
    budowanie.reset();
    listaPorad = {};
    FarmTest::TearDown();
  }
};

TEST_F(HeldKeysWithoutWindowTest, TheTipAndTheBuildingToolLetGoAlsoWhenNoWindowOpens) {
  struct Row {
    const char* name;
    std::function<void()> start;
  } rows[] = {
      {"a tip the tutorial does not have",
       [] {
         listaPorad = {};
         tutorial = std::make_shared<TTutorial>();
         EXPECT_FALSE(tutorial->start(59, "FARMA", nullptr, 0));
       }},
      {"the tip shown again when there is none",
       [] {
         listaPorad = {};
         tutorial = std::make_shared<TTutorial>();
         EXPECT_FALSE(tutorial->start(-1, "FARMA", nullptr, 0));
       }},
      {"the building tool kept shut by the lesson",
       [] {
         WorldTime->warunek = 4;
         WorldTime->lekcja = 0;
         WorldTime->krokTutoriala = 1;
         budowanie = std::make_shared<TBudowanie>();
         EXPECT_EQ(budowanie->start(), 0);
       }},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    plat::test::keyEvent(kLeftKey, true);
    ASSERT_TRUE(plat::keyDown(kLeftKey));
    r.start();
    EXPECT_FALSE(plat::keyDown(kLeftKey)) << "after the start";
    plat::test::keyEvent(kLeftKey, true, /*repeat=*/true);
    EXPECT_FALSE(plat::keyDown(kLeftKey)) << "after an auto-repeat";
    EXPECT_EQ(plat::keyHit(kLeftKey), 0);
    plat::test::keyEvent(kLeftKey, false);
    plat::test::keyEvent(kLeftKey, true);
    EXPECT_TRUE(plat::keyDown(kLeftKey)) << "after a fresh press";
    plat::test::keyEvent(kLeftKey, false);
    plat::flushKeys();
  }
}

}  // namespace
}  // namespace held_keys_without_window_test
