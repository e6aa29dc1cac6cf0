/*
 * Builds, copies, compares and merges materials. Textures are passed around by pointer, so brushes
 * copied from one another draw with the same texture objects. CombineBrushes lays an entity's
 * brush over a surface's and leaves both unchanged.
 */
#include "engine3d/brush.h"

#include <algorithm>

#include "engine3d/texture.h"

std::shared_ptr<TBrush> TBrush::Copy() const {
  auto b = std::make_shared<TBrush>();
  b->CopyValuesFrom(*this);
  return b;
}

std::shared_ptr<TBrush> TBrush::CreateBrush(float r, float g, float b) {
  auto brush = std::make_shared<TBrush>();
  brush->BrushColor(r, g, b);
  return brush;
}

std::shared_ptr<TBrush> TBrush::LoadBrush(const std::string& file, int flags, float, float) {
  auto brush = std::make_shared<TBrush>();
  brush->tex[0] = TTexture::LoadTexture(file, flags);
  brush->no_texs = 1;
  return brush;
}

void TBrush::BrushColor(float r, float g, float b) {
  red = r / 255.0f;
  green = g / 255.0f;
  blue = b / 255.0f;
}

void TBrush::BrushTexture(std::shared_ptr<TTexture> texture, int index) {
  if (index < 0 || index >= kSlots) return;
  tex[index] = std::move(texture);
  // The count grows to cover the slot but does not shrink when a slot is set to null: filling slot
  // 2 of a new brush gives 3, with slots 0 and 1 empty.
  if (index + 1 > no_texs) no_texs = index + 1;
}

int TBrush::CompareBrushes(const TBrush* a, const TBrush* b) {
  if (!a || !b) return a == b ? 1 : 0;
  if (a->no_texs != b->no_texs || a->red != b->red || a->green != b->green || a->blue != b->blue ||
      a->alpha != b->alpha || a->shine != b->shine || a->blend != b->blend || a->fx != b->fx)
    return 0;
  // All eight slots are compared, also those at or above no_texs.
  for (int i = 0; i < kSlots; ++i) {
    const TTexture* ta = a->tex[i].get();
    const TTexture* tb = b->tex[i].get();
    if (!ta || !tb) {
      if (ta != tb) return 0;
      continue;
    }
    if (ta->gltex != tb->gltex || ta->blend != tb->blend || ta->coords != tb->coords) return 0;
  }
  return 1;
}

void TBrush::CopyValuesFrom(const TBrush& b) {
  if (&b == this) return;
  no_texs = b.no_texs;
  name = b.name;
  red = b.red;
  green = b.green;
  blue = b.blue;
  alpha = b.alpha;
  shine = b.shine;
  blend = b.blend;
  fx = b.fx;
  tex = b.tex;
}

bool TBrush::NeedsBlending() const {
  return alpha < 1.0f || blend == 2 || blend == 3 || (fx & 32) != 0 ||
         (tex[0] && (tex[0]->flags & 2) != 0);
}

TBrushMix CombineBrushes(const TBrush& e, const TBrush* s) {
  TBrushMix m;
  m.red = e.red;
  m.green = e.green;
  m.blue = e.blue;
  m.alpha = e.alpha;
  m.shine = e.shine;
  m.blend = e.blend;
  m.fx = e.fx;
  m.no_texs = e.no_texs;
  // The mix holds plain pointers, so both brushes must keep their textures for as long as it is
  // used.
  for (int i = 0; i < TBrush::kSlots; ++i) m.tex[i] = e.tex[i].get();
  if (!s) return m;

  m.red *= s->red;
  m.green *= s->green;
  m.blue *= s->blue;
  m.alpha *= s->alpha;
  if (m.shine == 0.0f) m.shine = s->shine;
  if (m.shine != 0.0f && s->shine != 0.0f) m.shine *= s->shine;
  if (m.blend == 0) m.blend = s->blend;
  m.fx |= s->fx;
  // With one entity texture and three surface textures the count is 3: slot 0 stays the entity's,
  // and slots 1 and 2 come from the surface.
  m.no_texs = std::max(e.no_texs, s->no_texs);
  for (int i = 0; i < TBrush::kSlots; ++i)
    if (!m.tex[i]) m.tex[i] = s->tex[i].get();
  return m;
}
