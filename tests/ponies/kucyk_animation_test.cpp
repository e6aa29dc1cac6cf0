// The fifteen animations, the posing of the meshes and the idle animation.
#include <gtest/gtest.h>

#include <cmath>

#include "engine3d/procedural.h"
#include "ponies/kucyk.h"
#include "pony_fixture.h"

namespace {

// Gives each test a pony with a body mesh, because animuj does nothing without one. The mesh is
// released before the base fixture is torn down.
class AnimationTest : public PonyTest {
 protected:
  void SetUp() override {
    PonyTest::SetUp();
    k.mesh = CreateMesh();
  }
  void TearDown() override {
    k.mesh.reset();
    PonyTest::TearDown();
  }
  TKucyk k;
};

TEST_F(AnimationTest, StepsByKindOfAnimation) {
  struct Case {
    const char* name;
    int anim;
    float from, step;
    // 1 runs forward, -1 runs backward, and 0 means that no direction has been set yet.
    int direction;
    // animuj returns 1 on the call that finds the animation finished and 0 while it goes on; loops
    // give 0 even when they wrap.
    int result;
    float to;
    int directionAfter;
  } cases[] = {
      {"loop lifts to its start", 0, 0, 0.3f, 0, 0, 10, 0},
      {"loop steps", 0, 12, 0.5f, 0, 0, 12.5f, 0},
      {"loop drops its overshoot", 0, 28.9f, 0.5f, 0, 0, 10, 0},
      {"gallop wraps", 1, 67.9f, 0.2f, 0, 0, 50, 0},
      {"once ends at its start", 7, 186.5f, 0.8f, 0, 1, 150, 0},
      {"once from beyond its range", 7, 500, 0.8f, 0, 1, 150, 0},
      {"once steps", 7, 150, 0.8f, 0, 0, 150.8f, 0},
      {"lying down from standing", 11, 0, 0.4f, 0, 0, 505.4f, 0},
      {"lying down ends", 11, 518.9f, 0.4f, 0, 1, 519, 0},
      {"lying stays down", 11, 519, 0.4f, 0, 1, 519, 0},
      {"getting up", 12, 519, 0.4f, 0, 0, 518.6f, 0},
      {"getting up when not lying", 12, 300, 0.4f, 0, 1, 505, 0},
      {"back and forth turns at its end", 10, 236.8f, 0.4f, 1, 0, 236, -1},
      {"back and forth turns at its start", 10, 187.2f, 0.4f, -1, 0, 187, 1},
      {"back and forth sets a direction", 10, 200, 0.4f, 0, 0, 200.4f, 1},
      {"empty ends at once", 4, 77, 0.4f, 0, 1, 77, 0},
      {"unknown number only poses", 15, 77, 0.4f, 0, 0, 77, 0},
  };
  // One pony serves all cases, so time and direction are set afresh each time. A loop at 28.9
  // stepped by 0.5 passes its end and restarts at 10, not at 10.4. The back and forth one at 236.8
  // would reach 237.2, so it is put at 236 and turned to -1.
  for (const Case& c : cases) {
    k.anim_time = c.from;
    k.kierunekAnimacji = c.direction;
    EXPECT_EQ(k.animuj(c.anim, c.step), c.result) << c.name;
    EXPECT_NEAR(k.anim_time, c.to, 1e-4) << c.name;
    EXPECT_EQ(k.kierunekAnimacji, c.directionAfter) << c.name;
  }
}

TEST_F(AnimationTest, WithoutABodyNothingSteps) {
  k.mesh.reset();
  k.anim_time = 186.5f;
  // With a body this same step would end the animation and return 1, as the table above shows.
  EXPECT_EQ(k.animuj(7, 0.8f), 0);
  EXPECT_EQ(k.anim_time, 186.5f);
  EXPECT_EQ(k.uaktualnijAnimacje(), 0);
}

TEST_F(AnimationTest, PosingSkipsATimeAlreadyShown) {
  auto mane = CreateMesh(k.mesh);
  k.grzywa = mane;
  k.anim_time = 12;
  k.uaktualnijAnimacje();
  EXPECT_EQ(k.mesh->anim_time, 12);
  EXPECT_EQ(mane->anim_time, 12);
  // A pose at the same time is not made again; a new time is.
  k.mesh->anim_time = -1;
  k.uaktualnijAnimacje();
  EXPECT_EQ(k.mesh->anim_time, -1);
  k.animuj(0, 0.5f);
  EXPECT_EQ(k.mesh->anim_time, 12.5f);
  EXPECT_EQ(mane->anim_time, 12.5f);
  // A new model is posed even at the old time.
  k.mesh->anim_time = -1;
  // The pony's own time stays at 12.5, so only the removal of the old model can cause the new mesh
  // to be posed.
  k.usunModel();
  k.mesh = CreateMesh();
  k.uaktualnijAnimacje();
  EXPECT_EQ(k.mesh->anim_time, 12.5f);
}

TEST_F(AnimationTest, IdlePonyAlternatesPausesAndIdleAnimations) {
  WorldTime->g = 1;  // stamp 60
  k.akcja = k.akcja2 = "noaction";
  // A new pony draws a first idle choice on its first frame.
  k.animowaniePuste();
  ASSERT_GE(k.pomocniczyPrzelacznik, 1);
  // End frames indexed by the idle choice. Entry 0 stands for the pause and is not looked up,
  // since the choice is asserted to be at least 1.
  const int ends[5] = {0, 555, 320, 360, 390};
  EXPECT_EQ(k.pomocniczyCzas, ends[k.pomocniczyPrzelacznik]);
  EXPECT_EQ(k.anim_time, 0);
  // Played through: a pause of one to two game minutes from the stamp it ends at.
  for (int frame = 0; frame < 2000 && k.pomocniczyPrzelacznik != 0; ++frame) k.animowaniePuste();
  EXPECT_EQ(k.pomocniczyPrzelacznik, 0);
  // pomocniczyCzas has two meanings: the end frame while an idle animation plays, and a clock
  // stamp during a pause. Here it is the stamp 60 plus 1.
  EXPECT_EQ(k.pomocniczyCzas, 61);
  EXPECT_EQ(k.anim_time, 0);
}

TEST_F(AnimationTest, PauseEndsOnTheFirstFrameTwoMinutesOn) {
  k.pomocniczyPrzelacznik = 1;
  WorldTime->m = 1000;  // stamp 1000
  k.wylosujAnimke();    // animation 14 ended
  EXPECT_EQ(k.pomocniczyPrzelacznik, 0);
  EXPECT_EQ(k.pomocniczyCzas, 1001);
  // The stamp must be passed, not just reached: at 1001 the pause still holds, and at 1002 a new
  // choice is drawn.
  WorldTime->m = 1001;
  k.animowaniePuste();
  EXPECT_EQ(k.pomocniczyPrzelacznik, 0);
  WorldTime->m = 1002;
  k.animowaniePuste();
  EXPECT_GE(k.pomocniczyPrzelacznik, 1);
}

TEST_F(AnimationTest, IdleChoiceMetBeyondItsEndFrameTurnsIntoAPause) {
  k.pomocniczyPrzelacznik = 4;
  k.pomocniczyCzas = 390;
  // 505 lies past the end frame 390, so the choice counts as played through on its first frame and
  // the time goes back to 0.
  k.anim_time = 505;  // left by lying down
  k.animowaniePuste();
  EXPECT_EQ(k.pomocniczyPrzelacznik, 0);
  EXPECT_EQ(k.anim_time, 0);
}

TEST_F(AnimationTest, IdleStepsAreDividedByTheClock) {
  WorldTime->licznikCzasu = 0.25f;
  k.pomocniczyPrzelacznik = 1;
  k.pomocniczyCzas = 555;
  k.anim_time = 540;
  k.animowaniePuste();
  // The step is 0.2 / 0.25 = 0.8, so a smaller licznikCzasu makes the idle animation run faster.
  EXPECT_NEAR(k.anim_time, 540.8f, 1e-4);
}

}  // namespace
