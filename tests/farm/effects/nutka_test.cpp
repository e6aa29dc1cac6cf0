// Music notes follow the scene whose view they were made in; sleep marks tied to the farm
// map stay over their spot while the view scrolls; both end once faded.
#include "farm/farm_fixture.h"
#include "park/wesele.h"

namespace farmdraw {
namespace {

class NoteTest : public FarmTest {
 protected:
  void SetUp() override {
    FarmTest::SetUp();
    listaNutek.clear();
    listaZzz.clear();
    TNutka::img = image(10, 10);
    TZzz::img = image(10, 10);
    wesele = std::make_shared<TWesele>();
  }
  void TearDown() override {
    listaNutek.clear();
    listaZzz.clear();
    TNutka::img.reset();
    TZzz::img.reset();
    wesele.reset();
    FarmTest::TearDown();
  }
};

TEST_F(NoteTest, ANoteFollowsTheSceneWhoseOriginItWasMadeWith) {
  struct Case {
    const char* name;
    int ox;
    int followed;
  } cases[] = {{"the farm's", 1, 0}, {"the wedding's", 2, 1}, {"neither", 5, 0}};
  farm->ox = 1;
  wesele->ox = 2;
  for (const auto& c : cases) {
    listaNutek.clear();
    TNutka::dodaj(300, 300, c.ox, 0, 0, 0);
    EXPECT_EQ(listaNutek.back()->nrL, c.followed) << c.name;
  }
  // Both the same: the wedding's.
  wesele->ox = 1;
  TNutka::dodaj(300, 300, 1, 0, 0, 0);
  EXPECT_EQ(listaNutek.back()->nrL, 1);
}

TEST_F(NoteTest, FarmSleepMarksStayOverTheirMapSpot) {
  farm->ox = 1;
  TZzz::dodaj(100, 200, 1);
  TZzz::dodaj(100, 200, 0);
  farm->ox = 2;  // the view scrolls 128 right
  draws.clear();
  TZzz::drawAll();
  auto drawn = imagesOf(TZzz::img.get());
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_FLOAT_EQ(drawn[0].x, 100 - 128);
  EXPECT_FLOAT_EQ(drawn[1].x, 100);
  EXPECT_EQ(drawn[0].r, 255);
}

TEST_F(NoteTest, MarksRiseAndEndWhenFaded) {
  TZzz::dodaj(100, 200, 0);
  auto z = listaZzz.back();
  int frames = 0;
  while (!listaZzz.empty() && frames < 300) {
    TZzz::updateAll();
    ++frames;
  }
  EXPECT_NEAR(frames, 200, 1);
  EXPECT_NEAR(z->y, 100, 1);
  delta = 2;
  TZzz::dodaj(100, 200, 0);
  frames = 0;
  while (!listaZzz.empty() && frames < 300) {
    TZzz::updateAll();
    ++frames;
  }
  EXPECT_NEAR(frames, 100, 1);
}

}  // namespace
}  // namespace farmdraw
