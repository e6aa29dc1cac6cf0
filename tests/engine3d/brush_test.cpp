/*
 * Checks the brush as plain data: its defaults, colour scaling, texture slots, copying and
 * comparison, the merge of an entity's brush with a surface's, and the test for blending. Textures
 * are built in memory with made-up gl numbers, so nothing is loaded or drawn. The comparison and
 * blending tests run tables in which a row starts from a fresh brush, makes at most one change
 * through a function pointer and states the answer expected.
 */
#include "engine3d/brush.h"

#include <gtest/gtest.h>

#include "engine3d/texture.h"

namespace {

// The defaults let a test spell out only the field it varies.
std::shared_ptr<TTexture> tex(unsigned gl, int blend = 2, int coords = 0, int flags = 0) {
  auto t = std::make_shared<TTexture>();
  t->gltex = gl;
  t->blend = blend;
  t->coords = coords;
  t->flags = flags;
  return t;
}

TEST(Brush, Defaults) {
  TBrush b;
  EXPECT_EQ(b.no_texs, 0);
  EXPECT_TRUE(b.name.empty());
  EXPECT_EQ(b.red, 1.0f);
  EXPECT_EQ(b.green, 1.0f);
  EXPECT_EQ(b.blue, 1.0f);
  EXPECT_EQ(b.alpha, 1.0f);
  EXPECT_EQ(b.shine, 0.0f);
  EXPECT_EQ(b.blend, 0);
  EXPECT_EQ(b.fx, 0);
  for (const auto& t : b.tex) EXPECT_EQ(t, nullptr);
}

TEST(Brush, ColourIsDividedAndNotClamped) {
  auto b = TBrush::CreateBrush(255, 51, 0);
  EXPECT_FLOAT_EQ(b->red, 1.0f);
  EXPECT_FLOAT_EQ(b->green, 0.2f);
  EXPECT_FLOAT_EQ(b->blue, 0.0f);
  EXPECT_EQ(b->alpha, 1.0f);
  // Values outside 0 to 255 are kept: 510 / 255 = 2 and -255 / 255 = -1.
  b->BrushColor(510, -255, 0);
  EXPECT_FLOAT_EQ(b->red, 2.0f);
  EXPECT_FLOAT_EQ(b->green, -1.0f);
}

TEST(Brush, TextureSlotsRaiseButNeverLowerTheCount) {
  TBrush b;
  auto t = tex(1), u = tex(2);
  // The count becomes the slot index plus one, 3 + 1 = 4, although slots 0 to 2 are still empty.
  // Code that walks the slots below no_texs must therefore accept null.
  b.BrushTexture(t, 3);
  EXPECT_EQ(b.no_texs, 4);
  EXPECT_EQ(b.tex[3], t);
  EXPECT_EQ(b.tex[0], nullptr);
  b.BrushTexture(u, 1);
  EXPECT_EQ(b.no_texs, 4);
  b.BrushTexture(nullptr, 3);
  EXPECT_EQ(b.tex[3], nullptr);
  EXPECT_EQ(b.no_texs, 4);
  // Out-of-range slots are ignored. Had 8 been accepted, the count would have risen to 9.
  for (int bad : {-1, 8, 100}) {
    b.BrushTexture(t, bad);
    EXPECT_EQ(b.no_texs, 4);
  }
}

TEST(Brush, CopySharesTexturesButNotSlots) {
  TBrush b;
  b.no_texs = 2;
  b.name = "skin";
  auto t = tex(5);
  // Slot 5 lies beyond the count of 2, so the copy must take the whole array and not just the
  // first no_texs entries.
  b.tex[5] = t;
  auto c = b.Copy();
  EXPECT_EQ(c->no_texs, 2);
  EXPECT_EQ(c->name, "skin");
  EXPECT_EQ(c->tex[5], t);
  c->tex[5] = tex(6);
  EXPECT_EQ(b.tex[5], t);
}

TEST(Brush, CompareBrushes) {
  auto shared = tex(7);
  struct Case {
    const char* what;
    // A lambda converts to a plain function pointer only without captures, so the rows make their
    // own textures instead of using shared.
    void (*change)(TBrush&);
    int expect;
  } cases[] = {
      {"same defaults", [](TBrush&) {}, 1},
      {"name only", [](TBrush& b) { b.name = "x"; }, 1},
      {"alpha", [](TBrush& b) { b.alpha = 0.999f; }, 0},
      {"red", [](TBrush& b) { b.red = 0.5f; }, 0},
      {"shine", [](TBrush& b) { b.shine = 0.5f; }, 0},
      {"blend", [](TBrush& b) { b.blend = 1; }, 0},
      {"fx", [](TBrush& b) { b.fx = 1; }, 0},
      {"no_texs", [](TBrush& b) { b.no_texs = 1; }, 0},
      {"extra slot beyond no_texs", [](TBrush& b) { b.tex[4] = tex(9); }, 0},
      {"other object, same gl name", [](TBrush& b) { b.tex[0] = tex(7); }, 1},
      {"other gl name", [](TBrush& b) { b.tex[0] = tex(8); }, 0},
      {"other texture blend", [](TBrush& b) { b.tex[0] = tex(7, 3); }, 0},
      {"other coords", [](TBrush& b) { b.tex[0] = tex(7, 2, 1); }, 0},
  };
  for (const auto& c : cases) {
    TBrush a, b;
    // Both brushes hold the same texture with the count left at 0. Rows that change a slot thus
    // show that slots are compared whatever the count, and by the texture's fields rather than its
    // address.
    a.tex[0] = b.tex[0] = shared;
    a.no_texs = b.no_texs = 0;
    c.change(b);
    EXPECT_EQ(TBrush::CompareBrushes(&a, &b), c.expect) << c.what;
    // Swapping the arguments must not change the answer.
    EXPECT_EQ(TBrush::CompareBrushes(&b, &a), c.expect) << c.what;
  }
  TBrush a;
  EXPECT_EQ(TBrush::CompareBrushes(nullptr, nullptr), 1);
  EXPECT_EQ(TBrush::CompareBrushes(&a, nullptr), 0);
  EXPECT_EQ(TBrush::CompareBrushes(nullptr, &a), 0);
}

TEST(Brush, CombinationOfEntityOverSurface) {
  auto st = tex(1), et = tex(2);
  TBrush s;
  s.red = 0.5f;
  s.alpha = 0.25f;
  s.shine = 0.5f;
  s.blend = 3;
  s.fx = 16;
  s.no_texs = 2;
  s.tex[0] = st;
  s.tex[1] = st;

  // Default entity brush: the surface's values, shine squared.
  TBrush e;
  TBrushMix m = CombineBrushes(e, &s);
  EXPECT_FLOAT_EQ(m.red, 0.5f);
  EXPECT_FLOAT_EQ(m.alpha, 0.25f);
  EXPECT_FLOAT_EQ(m.shine, 0.25f);
  EXPECT_EQ(m.blend, 3);
  EXPECT_EQ(m.fx, 16);
  EXPECT_EQ(m.no_texs, 2);
  // The mix holds bare pointers, so the brushes' textures have to outlive it.
  EXPECT_EQ(m.tex[0], st.get());

  // Entity values win where set; colours multiply; fx is OR-ed; textures per slot.
  e.red = 0.5f;
  e.shine = 0.4f;
  e.blend = 1;
  e.fx = 1;
  e.BrushTexture(et, 0);
  m = CombineBrushes(e, &s);
  // Worked through: red 0.5 * 0.5 = 0.25, shine 0.4 * 0.5 = 0.2, fx 1 | 16 = 17. The count is the
  // larger of 1 and 2.
  EXPECT_FLOAT_EQ(m.red, 0.25f);
  EXPECT_FLOAT_EQ(m.shine, 0.2f);
  EXPECT_EQ(m.blend, 1);
  EXPECT_EQ(m.fx, 17);
  EXPECT_EQ(m.tex[0], et.get());
  EXPECT_EQ(m.tex[1], st.get());
  EXPECT_EQ(m.no_texs, 2);

  // Surface shine 0 leaves the entity's; no surface brush gives the entity's alone.
  s.shine = 0;
  EXPECT_FLOAT_EQ(CombineBrushes(e, &s).shine, 0.4f);
  m = CombineBrushes(e, nullptr);
  EXPECT_FLOAT_EQ(m.red, 0.5f);
  EXPECT_EQ(m.no_texs, 1);
  EXPECT_EQ(m.tex[1], nullptr);
}

TEST(Brush, NeedsBlending) {
  struct Case {
    const char* what;
    void (*change)(TBrush&);
    bool expect;
  } cases[] = {
      {"defaults", [](TBrush&) {}, false},
      {"alpha below 1", [](TBrush& b) { b.alpha = 0.99f; }, true},
      {"blend 1", [](TBrush& b) { b.blend = 1; }, false},
      {"blend 2", [](TBrush& b) { b.blend = 2; }, true},
      {"blend 3", [](TBrush& b) { b.blend = 3; }, true},
      {"fx 32", [](TBrush& b) { b.fx = 32 | 1; }, true},
      {"alpha texture in slot 0", [](TBrush& b) { b.tex[0] = tex(1, 2, 0, 2); }, true},
      {"alpha texture in slot 1 only", [](TBrush& b) { b.tex[1] = tex(1, 2, 0, 2); }, false},
  };
  for (const auto& c : cases) {
    TBrush b;
    c.change(b);
    EXPECT_EQ(b.NeedsBlending(), c.expect) << c.what;
  }
}

}  // namespace
