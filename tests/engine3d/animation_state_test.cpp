/*
 * Checks how an entity keeps its animation time, mode and sequences, by reading its fields after
 * each call rather than any vertex positions. WrapAnimTime is tested alone first, as a plain
 * function of a time and a frame range. The entity tests then set anim and the last frame of
 * sequence 0 by hand, which makes an empty mesh count as animated without loading a model.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "engine3d/animate.h"
#include "engine3d/mesh.h"
#include "engine3d/pivot.h"
#include "scene_fixture.h"

namespace {

using AnimationState = SceneTest;

// Whole turns end differently by side: 20 in 0..10 gives the last frame, 10, while -10 gives the
// first, 0. A range that is empty or reversed returns the time as it is, and infinity or NaN gives
// the first frame.
TEST(WrapAnimTime, BringsTimesIntoTheSequence) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float time;
    int first, last;
    float expect;
  } cases[] = {
      {25, 0, 10, 5},
      {10, 0, 10, 10},
      {20, 0, 10, 10},
      {-3, 0, 10, 7},
      {-10, 0, 10, 0},
      {0, 0, 10, 0},
      {4, 0, 0, 4},
      {4, 5, 3, 4},
      {35, 10, 20, 15},
      {2.5f, 10, 20, 12.5f},
      {inf, 0, 10, 0},
      {-inf, 3, 10, 3},
      {std::numeric_limits<float>::quiet_NaN(), 2, 10, 2},
  };
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(WrapAnimTime(c.time, c.first, c.last), c.expect)
        << c.time << " in " << c.first << ".." << c.last;
}

// At 1e30 a float does not change when 7 is subtracted, so wrapping by repeated steps would never
// end; the time limit guards against that.
TEST(WrapAnimTime, HugeTimesFinishAndLandInRange) {
  const auto start = std::chrono::steady_clock::now();
  for (float t : {1e30f, -1e30f, 3.4e38f, 123456789.0f}) {
    const float w = WrapAnimTime(t, 0, 7);
    EXPECT_GE(w, 0) << t;
    EXPECT_LE(w, 7) << t;
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST_F(AnimationState, SetAnimTimeOnAnAnimatedMeshIsManualPosing) {
  auto mesh = TMesh::CreateMesh();
  mesh->anim = 1;
  mesh->anim_seqs_last[0] = 10;
  // Starts a transition, so that the checks below show it being cancelled.
  mesh->Animate(1, 0.5f, 0, 3);
  mesh->SetAnimTime(25, 0);
  EXPECT_EQ(mesh->anim_mode, -1);
  EXPECT_EQ(mesh->anim_trans, 0);
  EXPECT_EQ(mesh->anim_update, 0);
  EXPECT_EQ(mesh->anim_render, 1);
  EXPECT_EQ(mesh->AnimTime(), 25);  // the time passed in, not the wrapped one
  EXPECT_EQ(mesh->Animating(), 0);

  mesh->SetAnimTime(std::numeric_limits<float>::infinity(), 0);  // returns at once
  EXPECT_EQ(mesh->AnimTime(), 0);
  mesh->SetAnimTime(1e30f, 0);
  EXPECT_EQ(mesh->anim_mode, -1);
}

TEST_F(AnimationState, NonAnimatedEntityOnlyStoresTheState) {
  auto p = TPivot::CreatePivot();
  p->SetAnimTime(3, 0);
  EXPECT_EQ(p->anim_mode, -1);
  EXPECT_EQ(p->anim_render, 0);
  EXPECT_EQ(p->AnimTime(), 3);
  EXPECT_EQ(p->AnimLength(), 0);
  p->SetAnimTime(3, 7);  // no such sequence: nothing read out of range
  EXPECT_EQ(p->anim_seq, 7);
}

TEST_F(AnimationState, ExtractedSequencesAndAutomaticAnimation) {
  auto mesh = TMesh::CreateMesh();
  EXPECT_EQ(mesh->AnimLength(), 0);
  EXPECT_EQ(mesh->AnimTime(), 0);
  mesh->anim = 1;
  mesh->anim_seqs_last[0] = 100;
  EXPECT_EQ(mesh->ExtractAnimSeq(10, 20, 0), 1);
  EXPECT_EQ(mesh->ExtractAnimSeq(2, 5, 1), 2);  // relative to sequence 1
  // Sequence 1 starts at frame 10, so 2..5 within it becomes 12..15.
  EXPECT_EQ(mesh->anim_seqs_first[2], 12);
  EXPECT_EQ(mesh->anim_seqs_last[2], 15);
  EXPECT_EQ(mesh->no_seqs, 2);

  mesh->Animate(1, 0.5f, 1, 5);
  // During a transition anim_time starts from 0; without one, as below, it starts at the
  // sequence's first frame, 10.
  EXPECT_EQ(mesh->anim_time, 0);
  EXPECT_EQ(mesh->Animating(), 1);
  EXPECT_EQ(mesh->AnimTime(), 0);
  EXPECT_EQ(mesh->anim_update, 1);
  mesh->Animate(1, 0.5f, 1, 0);
  EXPECT_EQ(mesh->anim_time, 10);
  EXPECT_EQ(mesh->AnimLength(), 10);
  mesh->Animate(0, 1, 2, 0);
  EXPECT_EQ(mesh->AnimTime(), 0);  // mode 0 reports nothing
  EXPECT_EQ(mesh->Animating(), 0);
}

}  // namespace
