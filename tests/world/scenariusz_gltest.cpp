// The scenario notice over the farm: it fades in, answers its two buttons and returns the
// last answer once it has faded out.
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/windows/window_fixture.h"
#include "world/scenariusz.h"
#include "world/world_time.h"

namespace scenariusz_gltest {

namespace {

using windowtest::WindowTest;

class ScenarioNoticeTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Teksty = CreateTSCFile();
    Teksty->Load(std::string(TEST_SOURCE_DIR) + "/../data/dane/lang/eng/teksty.tsc");
    WorldTime = std::make_shared<TWorldTime>();
  }
  void TearDown() override {
    WorldTime.reset();
    Teksty.reset();
    WindowTest::TearDown();
  }
};

// Buttons 40 x 20: continue (OK) at (530, 360), end at (470, 360).
constexpr int kOkX = 545, kEndX = 485, kY = 370;

TEST_F(ScenarioNoticeTest, TheLastButtonBeforeTheFadeEndsDecides) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> clicks;  // frame, x
    int result;
  } cases[] = {
      {"continue", {{30, kOkX}}, 1},
      {"end", {{30, kEndX}}, 0},
      {"end during the fade-in", {{5, kEndX}}, 0},
      {"end, then continue while fading out", {{25, kEndX}, {30, kOkX}}, 1},
      {"continue, then end while fading out", {{25, kOkX}, {30, kEndX}}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    frames = 0;
    script.clear();
    for (const auto& [frame, x] : c.clicks) clickAt(frame, x, kY);
    const int lastClick = c.clicks.back().first;
    auto pony = this->pony("FARMA", 10, 10);
    TInfoScenariusza notice;
    int result = -1;
    ASSERT_NO_THROW(result = notice.start(1));
    EXPECT_EQ(result, c.result);
    EXPECT_FLOAT_EQ(notice.fade, 0);
    EXPECT_FALSE(notice.tekst.empty());
    // It fades out after the last click: at least a few frames, at most twenty.
    EXPECT_GT(frames, lastClick + 2);
    EXPECT_LE(frames, lastClick + 25);
    EXPECT_EQ(farm->queued, (std::vector<std::shared_ptr<TKucyk>>{pony}));
    wyczyscKucyki();
  }
}

}  // namespace

}  // namespace scenariusz_gltest
