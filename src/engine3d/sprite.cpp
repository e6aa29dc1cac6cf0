/*
 * Builds a sprite as a mesh of four vertices and two triangles, and records the roll, scale,
 * handle and view mode its drawing matrix is made from. The setters store plain values and leave
 * the vertices alone, so they can be called in any order and as often as needed. Loading runs the
 * plain creation first, then adds the texture and blend mode. The free functions forward to the
 * methods, and those that take a sprite need a non-null one.
 */
#include "engine3d/sprite.h"

#include "engine3d/surface.h"
#include "engine3d/texture.h"

std::shared_ptr<TSprite> TSprite::CreateSprite(const TEntityPtr& parent) {
  auto s = std::make_shared<TSprite>();
  s->class_name = "SPRITE";
  s->AddParent(parent);
  s->EntityListAdd();
  if (parent) {
    s->mat.Overwrite(parent->mat);
    s->UpdateMat(0);
  } else {
    s->UpdateMat(1);
  }
  auto surf = s->CreateSurface(nullptr);
  // v runs down while y runs up: the corners at y = -1 get v = 1 and those at y = 1 get v = 0, so
  // the picture's first row lies along the top edge.
  surf->AddVertex(-1, -1, 0, 0, 1, 0);
  surf->AddVertex(-1, 1, 0, 0, 0, 0);
  surf->AddVertex(1, 1, 0, 1, 0, 0);
  surf->AddVertex(1, -1, 0, 1, 1, 0);
  surf->AddTriangle(0, 1, 2);
  surf->AddTriangle(0, 2, 3);
  s->EntityFX(1);
  return s;
}

std::shared_ptr<TSprite> TSprite::LoadSprite(const std::string& file, int flags,
                                             const TEntityPtr& parent) {
  auto s = CreateSprite(parent);
  s->EntityTexture(TTexture::LoadTexture(file, flags), 0, 0);
  s->EntityBlend(3);
  return s;
}

TEntityPtr TSprite::CopyEntity(const TEntityPtr& parent) {
  auto s = std::make_shared<TSprite>();
  s->CopyFrom(*this, parent);
  s->brush = brush->Copy();
  // Only the brush is the copy's own: a vertex moved through one sprite moves in the other too.
  s->surf_list = surf_list;
  s->no_surfs = no_surfs;
  s->mat_sp.Overwrite(mat_sp);
  s->angle = angle;
  s->x_scale = x_scale;
  s->y_scale = y_scale;
  s->x_handle = x_handle;
  s->y_handle = y_handle;
  s->view_mode = view_mode;
  return s;
}

int TSprite::RotateSprite(float a) {
  angle = a;
  return 0;
}

int TSprite::ScaleSprite(float x, float y) {
  x_scale = x;
  y_scale = y;
  return 0;
}

int TSprite::HandleSprite(float x, float y) {
  x_handle = x;
  y_handle = y;
  return 0;
}

int TSprite::SpriteViewMode(int mode) {
  view_mode = mode;
  return 0;
}

TSpritePtr CreateSprite(const TEntityPtr& parent) { return TSprite::CreateSprite(parent); }
TSpritePtr LoadSprite(const std::string& file, int flags, const TEntityPtr& parent) {
  return TSprite::LoadSprite(file, flags, parent);
}
int RotateSprite(const TSpritePtr& sprite, float angle) { return sprite->RotateSprite(angle); }
int ScaleSprite(const TSpritePtr& sprite, float x, float y) { return sprite->ScaleSprite(x, y); }
int HandleSprite(const TSpritePtr& sprite, float x, float y) { return sprite->HandleSprite(x, y); }
int SpriteViewMode(const TSpritePtr& sprite, int mode) { return sprite->SpriteViewMode(mode); }
