#include "engine3d/keys.h"

#include <gtest/gtest.h>

namespace {

std::vector<int> trackLengths(const TKeys& k) {
  return {int(k.flags.size()), int(k.px.size()), int(k.py.size()), int(k.pz.size()),
          int(k.sx.size()),    int(k.sy.size()), int(k.sz.size()), int(k.qw.size()),
          int(k.qx.size()),    int(k.qy.size()), int(k.qz.size())};
}

TEST(Keys, SizingGivesOneEntryPerFrame) {
  struct Case {
    int frames, length;
  } cases[] = {{-5, 0}, {-1, 0}, {0, 1}, {30, 31}};
  EXPECT_EQ(trackLengths(TKeys()), std::vector<int>(11, 1));
  EXPECT_EQ(TKeys().flags[0], 0);
  for (const auto& c : cases) {
    TKeys k;
    k.Resize(c.frames);
    EXPECT_EQ(k.frames, c.frames);
    EXPECT_EQ(trackLengths(k), std::vector<int>(11, c.length)) << c.frames;
    EXPECT_EQ(trackLengths(*k.Copy()), std::vector<int>(11, c.length)) << c.frames;
    // Made at its size: the same record.
    const TKeys made(c.frames);
    EXPECT_EQ(made.frames, c.frames);
    EXPECT_EQ(trackLengths(made), std::vector<int>(11, c.length)) << c.frames;
    EXPECT_EQ(made.flags, k.flags);
    EXPECT_EQ(made.qz, k.qz);
  }
}

TEST(Keys, KindsAreAddedPerFrame) {
  TKeys k;
  k.Resize(20);
  TKeyValues v;
  v.px = 1;
  v.qw = 0.5f;
  v.sx = 9;
  ASSERT_TRUE(k.AddKey(10, 1, v));
  ASSERT_TRUE(k.AddKey(10, 4, v));
  EXPECT_EQ(k.flags[10], 5);
  EXPECT_EQ(k.px[10], 1);
  EXPECT_EQ(k.qw[10], 0.5f);
  EXPECT_EQ(k.sx[10], 0);  // no scale key stored

  ASSERT_TRUE(k.AddKey(3, 7, v));
  EXPECT_EQ(k.flags[3], 7);
  EXPECT_EQ(k.sx[3], 9);

  // The same kind twice: added, so bit 1 is gone; the later values stay.
  v.px = 2;
  ASSERT_TRUE(k.AddKey(5, 1, v));
  ASSERT_TRUE(k.AddKey(5, 1, v));
  EXPECT_EQ(k.flags[5], 2);
  EXPECT_EQ(k.px[5], 2);

  // Frames outside the tracks are dropped, never written.
  EXPECT_FALSE(k.AddKey(21, 1, v));
  EXPECT_FALSE(k.AddKey(-1, 1, v));
  EXPECT_EQ(k.Length(), 21);
}

TEST(Keys, CopyIsIndependent) {
  TKeys k;
  k.Resize(4);
  TKeyValues v;
  v.pz = 3;
  k.AddKey(2, 1, v);
  auto c = k.Copy();
  EXPECT_EQ(c->frames, 4);
  EXPECT_EQ(c->pz[2], 3);
  c->pz[2] = 8;
  c->flags[2] = 0;
  EXPECT_EQ(k.pz[2], 3);
  EXPECT_EQ(k.flags[2], 1);
}

// Bones are copied for every pony: their tracks are one set of entries until a side writes,
// and a write on either side never shows on the other. Posing reads through constant
// records, which never part the copies.
TEST(Keys, CopiesShareEntriesUntilEitherWrites) {
  TKeys k(30);
  TKeyValues v;
  v.qx = 0.25f;
  k.AddKey(7, 4, v);
  auto a = k.Copy(), b = k.Copy();
  const TKeys &ca = *a, &cb = *b;
  EXPECT_TRUE(ca.qx.shared());
  k.qx[7] = 1;  // the source writes after the copies were made
  k.Resize(40);
  a->flags[7] = 0;
  EXPECT_EQ(ca.qx[7], 0.25f);
  EXPECT_EQ(cb.qx[7], 0.25f);
  EXPECT_EQ(ca.Length(), 31);
  EXPECT_EQ(cb.flags[7], 4);
  EXPECT_EQ(ca.flags[7], 0);
  EXPECT_EQ(k.flags[7], 4);
  EXPECT_EQ(k.qx[7], 1);
  EXPECT_EQ(k.Length(), 41);
  EXPECT_FALSE(k.qx.shared());
  EXPECT_TRUE(ca.qx.shared() && cb.qx.shared());  // the copies still read one set
  EXPECT_FALSE(cb.flags.shared());
}

}  // namespace
