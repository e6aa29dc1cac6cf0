// Wish bubbles: their steps toward the targets, the arc, the shared talking frame, the
// hover test and the panel's pass over a pony's icons.
#include "shell/zachcianka.h"

#include <array>

#include "economy/sklep.h"
#include "hud_fixture.h"

namespace {

// aktFrame and animTime are shared by all bubbles, so they start from 0 in each test; otherwise
// the frames seen would depend on the tests run before. The pictures start empty, and a test sets
// just the ones it needs.
class WishBubbleTest : public hudtest::HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    saved = TZachcianka::images;
    TZachcianka::images = {};
    TZachcianka::aktFrame = 0;
    TZachcianka::animTime = 0;
    TZachcianka::Overed = nullptr;
  }
  void TearDown() override {
    TZachcianka::images = saved;
    TZachcianka::Overed = nullptr;
    HudTest::TearDown();
  }
  std::array<TZachcianka::ImagePtr, 41> saved;
};

TEST_F(WishBubbleTest, AlphaLandsExactlyOnItsTargetAndStays) {
  for (float from : {0.0f, 1.0f}) {
    SCOPED_TRACE(from);
    TZachcianka z;
    z.b = from;
    z.db = 1 - from;
    for (int i = 0; i < 99; ++i) z.update();
    // Still short after 99 updates and there by 104, in both directions. The comparison is exact,
    // so the last step has to land on the target itself: a sum of small float steps could stop
    // just beside it.
    EXPECT_NE(z.b, z.db);
    for (int i = 0; i < 5; ++i) z.update();
    EXPECT_EQ(z.b, z.db);
  }
}

TEST_F(WishBubbleTest, ScaleRisingNeverEndsAboveItsTarget) {
  TZachcianka z;
  z.dscale = 1;
  for (int i = 0; i < 300; ++i) {
    z.update();
    ASSERT_LE(z.scale, 1.0f);
  }
  EXPECT_GT(z.scale, 0.98f);
}

// The angle may rest one degree off its target: starting from 0, a target of 85 settles at 84, -15
// at -16, and 120 is met exactly.
TEST_F(WishBubbleTest, PanelAngleSettlesInWholeStepsAndWrapsBelowMinus360) {
  struct Case {
    int from, to, settles;
  } cases[] = {{0, 85, 84}, {0, -15, -16}, {0, 120, 120}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    TZachcianka z;
    z.nad_glowa = 0;
    z.k = c.from;
    z.setk(static_cast<float>(c.to));
    for (int i = 0; i < 200; ++i) z.update();
    EXPECT_EQ(z.k, c.settles);
  }
  TZachcianka wrap;
  wrap.nad_glowa = 0;
  wrap.k = -361;
  wrap.dk = 0;
  wrap.update();
  // One update takes -361 to 0, not to the -1 that adding a full turn would give.
  EXPECT_EQ(wrap.k, 0);
}

// The points lie on a circle of radius 80 around (735, 540), with x = 735 - 80 sin k and y = 540 -
// 80 cos k. For 120 degrees x is 665.72, cut to the whole number 665, and y is 580.
TEST_F(WishBubbleTest, ArcPointsFromTheAngle) {
  struct Case {
    int k, x;
    float y;
  } cases[] = {{0, 735, 460}, {90, 655, 540}, {120, 665, 580}, {-90, 815, 540}};
  for (const auto& c : cases) {
    TZachcianka z;
    z.k = c.k;
    z.obliczxy();
    EXPECT_EQ(z.x, c.x) << c.k;
    EXPECT_NEAR(z.y, c.y, 1e-4) << c.k;
  }
}

TEST_F(WishBubbleTest, OverTheHeadTheBubbleRisesToItsHeight) {
  TZachcianka z;
  z.dy = 30;
  for (int i = 0; i < 150; ++i) z.update();
  EXPECT_NEAR(z.y, 30, 0.31);
  EXPECT_EQ(z.k, 0);
}

TEST_F(WishBubbleTest, TalkingFrameAdvancesAtMostEvery150ms) {
  TZachcianka a, b;
  std::vector<int> seen;
  for (int step = 0; step < 12; ++step) {
    a.update();
    b.update();  // a second bubble in the same frame does not advance it again
    seen.push_back(TZachcianka::aktFrame);
    now += 50;
  }
  // The first update moves the frame from 0 to 1 at once; after that three steps of 50 ms pass
  // before each change, and frame 3 is followed by 0.
  EXPECT_EQ(seen, (std::vector<int>{1, 1, 1, 2, 2, 2, 3, 3, 3, 0, 0, 0}));
}

// Strict means that the edge itself is outside: x = 86 is 14 from the centre and hovers, x = 85 is
// exactly 15 away and does not. Vertically 191 is 9 away and hovers, 190 is 10 away and does not.
TEST_F(WishBubbleTest, HoverBoxLiesFivePixelsInsideThePictureAndIsStrict) {
  TZachcianka::images[3] = image(41, 31);  // box 20 +- 15 by 15 +- 10 around the centre
  TZachcianka z;
  z.typ = 3;
  z.nad_glowa = 0;
  z.x = 100;
  z.y = 200;
  struct Case {
    int x, y, over;
  } cases[] = {{100, 200, 1}, {86, 200, 1},  {85, 200, 0},  {114, 200, 1}, {115, 200, 0},
               {100, 191, 1}, {100, 190, 0}, {100, 209, 1}, {100, 210, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    TZachcianka::Overed = nullptr;
    pointer(c.x, c.y);
    z.RysujIkone(0);
    EXPECT_EQ(z.onOver, c.over);
    EXPECT_EQ(TZachcianka::Overed, c.over ? &z : nullptr);
  }
}

TEST_F(WishBubbleTest, KindsWithoutAPictureNeitherHoverNorDraw) {
  TZachcianka::images[3] = image(41, 31);
  // -1, 41 and 500 lie outside the 41 slots, while 30 and 40 are valid slots left empty.
  for (int typ : {-1, 30, 40, 41, 500}) {
    TZachcianka z;
    z.typ = typ;
    z.nad_glowa = 0;
    z.x = 100;
    z.y = 200;
    // Set beforehand, so the call has to clear an old hover and not merely leave it alone.
    z.onOver = 1;
    pointer(100, 200);
    TZachcianka::Overed = nullptr;
    z.RysujIkone(1);
    EXPECT_EQ(z.onOver, 0) << typ;
    EXPECT_EQ(TZachcianka::Overed, nullptr) << typ;
  }
}

TEST_F(WishBubbleTest, OfSeveralHoveredIconsTheLastInTheListShowsItsText) {
  TZachcianka::images[1] = image(41, 31);
  TZachcianka::images[2] = image(41, 31);
  auto k = pony("FARMA");
  for (int typ : {1, 2}) {
    auto z = std::make_shared<TZachcianka>();
    z->typ = typ;
    z->nad_glowa = 0;
    z->x = 100;
    z->y = 200;
    // Both icons share one spot and size, so the pointer is over both and only their order in the
    // list can decide.
    k->listaZachcianek.push_back(z);
  }
  TZachcianka stale;
  // Starts on a bubble outside the list, so the pass has to replace it; the second pass, with the
  // pointer away, has to end at null.
  TZachcianka::Overed = &stale;
  pointer(100, 200);
  k->rysujEmotyGUI(0);
  EXPECT_EQ(TZachcianka::Overed, k->listaZachcianek.back().get());
  pointer(0, 0);
  k->rysujEmotyGUI(0);
  EXPECT_EQ(TZachcianka::Overed, nullptr);
}

// The shared frame moves in a bubble's own update, as the talking-frame test shows; this call
// leaves it at 2.
TEST_F(WishBubbleTest, UpdateAllChangesNothing) {
  TZachcianka::aktFrame = 2;
  EXPECT_EQ(TZachcianka::updateALL(), 0);
  EXPECT_EQ(TZachcianka::aktFrame, 2);
}

}  // namespace
