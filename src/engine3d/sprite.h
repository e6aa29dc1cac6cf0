// Sprite: a textured square mesh that turns towards the camera (a billboard). The
// render pass builds its drawing matrix (mat_sp) from the camera and these fields.
#pragma once

#include <memory>
#include <string>

#include "engine3d/mesh.h"
#include "engine3d/vector.h"

class TSprite : public TMesh {
 public:
  float angle = 0;  // extra roll, degrees
  float x_scale = 1, y_scale = 1;
  float x_handle = 0, y_handle = 0;  // pivot within the square, in its own units
  int view_mode = 1;                 // 1 face the camera, 2 own matrix, 3 with roll, 4 upright
  TVector vPoint0, vPoint1, vPoint2, vPoint3;

 private:
  struct Counted {
    static inline int count = 0;
    Counted() { ++count; }
    Counted(const Counted&) { ++count; }
    Counted& operator=(const Counted&) = default;
    ~Counted() { --count; }
  } counted_;

 public:

  // Full-bright square from -1 to 1 with one surface.
  static std::shared_ptr<TSprite> CreateSprite(const TEntityPtr& parent = nullptr);
  // Textured with the file (slot 0; empty when missing) and additive blending.
  static std::shared_ptr<TSprite> LoadSprite(const std::string& file, int flags = 1,
                                             const TEntityPtr& parent = nullptr);
  // The copy shares the source's surfaces.
  TEntityPtr CopyEntity(const TEntityPtr& parent) override;
  TSprite* AsSprite() override { return this; }
  // Sprites alive, listed or not: a render pass that draws nothing skips its list when
  // there are none.
  static int Alive() { return Counted::count; }

  int RotateSprite(float a);
  int ScaleSprite(float x, float y);
  int HandleSprite(float x, float y);
  int SpriteViewMode(int mode);
};

// Procedural forms.
using TSpritePtr = std::shared_ptr<TSprite>;
TSpritePtr CreateSprite(const TEntityPtr& parent = nullptr);
TSpritePtr LoadSprite(const std::string& file, int flags = 1, const TEntityPtr& parent = nullptr);
int RotateSprite(const TSpritePtr& sprite, float angle);
int ScaleSprite(const TSpritePtr& sprite, float x, float y);
int HandleSprite(const TSpritePtr& sprite, float x, float y);
int SpriteViewMode(const TSpritePtr& sprite, int mode);
