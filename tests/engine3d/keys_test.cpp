#include "engine3d/keys.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <utility>

namespace {

std::vector<int> trackLengths(const TKeys& k) {
  return {int(k.flags.size()), int(k.px.size()), int(k.py.size()), int(k.pz.size()),
          int(k.sx.size()),    int(k.sy.size()), int(k.sz.size()), int(k.qw.size()),
          int(k.qx.size()),    int(k.qy.size()), int(k.qz.size())};
}

// Every entry of every track, in track order.
std::vector<float> entries(const TKeys& k) {
  std::vector<float> all(k.flags.begin(), k.flags.end());
  for (const auto* t : {&k.px, &k.py, &k.pz, &k.sx, &k.sy, &k.sz, &k.qw, &k.qx, &k.qy, &k.qz})
    all.insert(all.end(), t->begin(), t->end());
  return all;
}

TEST(Keys, SizingGivesOneEntryPerFrame) {
  struct Case {
    int frames, length;
  } cases[] = {{-5, 0}, {-1, 0}, {0, 1}, {30, 31}};
  EXPECT_EQ(trackLengths(TKeys()), std::vector<int>(11, 1));
  EXPECT_EQ(TKeys().frames, 0);
  EXPECT_EQ(TKeys().flags[0], 0);
  for (const auto& c : cases) {
    const TKeys made(c.frames);
    EXPECT_EQ(made.frames, c.frames);
    EXPECT_EQ(made.Length(), c.length);
    EXPECT_EQ(trackLengths(made), std::vector<int>(11, c.length)) << c.frames;
    EXPECT_EQ(entries(made), std::vector<float>(11 * std::size_t(c.length), 0)) << c.frames;
    // Built by a loader that adds no key: the same record.
    TKeysBuilder b(c.frames);
    EXPECT_EQ(b.Length(), c.length);
    const auto built = b.Freeze();
    ASSERT_TRUE(built);
    EXPECT_EQ(built->frames, c.frames);
    EXPECT_EQ(trackLengths(*built), std::vector<int>(11, c.length)) << c.frames;
    EXPECT_EQ(built->flags, made.flags);
    EXPECT_EQ(built->qz, made.qz);
  }
}

TEST(Keys, KindsAreAddedPerFrame) {
  TKeysBuilder b(20);
  TKeyValues v;
  v.px = 1;
  v.qw = 0.5f;
  v.sx = 9;
  ASSERT_TRUE(b.AddKey(10, 1, v));
  ASSERT_TRUE(b.AddKey(10, 4, v));
  ASSERT_TRUE(b.AddKey(3, 7, v));
  // The same kind twice: added, so bit 1 is gone; the later values stay.
  TKeyValues w = v;
  w.px = 2;
  ASSERT_TRUE(b.AddKey(5, 1, v));
  ASSERT_TRUE(b.AddKey(5, 1, w));
  // Frames outside the tracks are dropped, never written.
  EXPECT_FALSE(b.AddKey(21, 1, v));
  EXPECT_FALSE(b.AddKey(-1, 1, v));

  const auto k = b.Freeze();
  EXPECT_EQ(k->Length(), 21);
  EXPECT_EQ(k->flags[10], 5);
  EXPECT_EQ(k->px[10], 1);
  EXPECT_EQ(k->qw[10], 0.5f);
  EXPECT_EQ(k->sx[10], 0);  // no scale key stored
  EXPECT_EQ(k->flags[3], 7);
  EXPECT_EQ(k->sx[3], 9);
  EXPECT_EQ(k->qw[3], 0.5f);
  EXPECT_EQ(k->flags[5], 2);
  EXPECT_EQ(k->px[5], 2);
  // Each value went to its own track and frame only: the rest of the block is 0.
  float sum = 0;
  for (float e : entries(*k)) sum += e;
  EXPECT_FLOAT_EQ(sum, 5 + 1 + 0.5f + 7 + (1 + 9 + 0.5f) + 2 + 2);
}

// Nothing writes a record once its builder let it go: the bones that share it read the
// keys as loaded, whatever else happens.
TEST(Keys, AFrozenRecordTakesNoWrites) {
  static_assert(!std::is_assignable_v<decltype((std::declval<TKeys&>().px[0])), float>);
  static_assert(!std::is_assignable_v<decltype((std::declval<TKeys&>().px)), TKeyTrack<float>>);
  static_assert(!std::is_copy_constructible_v<TKeys> && !std::is_move_constructible_v<TKeys>);

  TKeysBuilder b(30);
  TKeyValues v;
  v.qx = 0.25f;
  ASSERT_TRUE(b.AddKey(7, 4, v));
  const auto k = b.Freeze();
  const std::vector<float> loaded = entries(*k);
  v.qx = 1;
  EXPECT_FALSE(b.AddKey(7, 4, v));
  EXPECT_EQ(b.Length(), 0);
  EXPECT_EQ(b.Freeze(), nullptr);
  EXPECT_EQ(entries(*k), loaded);
  EXPECT_EQ(k->qx[7], 0.25f);
  EXPECT_EQ(k->flags[7], 4);
}

// A builder or a track that was moved from answers its length; the builder takes no keys
// that could land in the record it handed on.
TEST(Keys, MovedFromBuilderAndTrackAreSafe) {
  TKeysBuilder a(10);
  TKeysBuilder b(std::move(a));
  EXPECT_EQ(a.Length(), 0);  // NOLINT(bugprone-use-after-move)
  EXPECT_FALSE(a.AddKey(3, 1, TKeyValues{1, 1, 1}));
  EXPECT_EQ(a.Freeze(), nullptr);
  TKeysBuilder c;
  c = std::move(b);
  EXPECT_EQ(b.Length(), 0);  // NOLINT(bugprone-use-after-move)
  ASSERT_TRUE(c.AddKey(3, 1, TKeyValues{2, 0, 0}));
  const auto k = c.Freeze();
  EXPECT_EQ(k->flags[3], 1);
  EXPECT_EQ(k->px[3], 2);

  TKeyTrack<float> t = k->px;
  const TKeyTrack<float> u = std::move(t);
  EXPECT_EQ(t.size(), 11u);  // NOLINT(bugprone-use-after-move)
  EXPECT_EQ(u.size(), 11u);
  EXPECT_EQ(u[3], 2);
  EXPECT_EQ(TKeyTrack<float>().size(), 0u);
}

}  // namespace
