// Surface material: colour, alpha, shininess, blend mode, effect bits and eight
// texture slots. Every entity owns one; surfaces share theirs.
#pragma once

#include <array>
#include <memory>
#include <string>

class TTexture;

class TBrush {
 public:
  static constexpr int kSlots = 8;

  int no_texs = 0;  // slots 0 .. no_texs - 1 are drawn (a slot below it may be empty)
  std::string name;
  float red = 1.0f, green = 1.0f, blue = 1.0f;  // 0 to 1
  float alpha = 1.0f;
  float shine = 0.0f;
  int blend = 0;  // 0 and 1 alpha, 2 multiply, 3 add
  int fx = 0;     // 1 full-bright, 2 vertex colours, 4 flat, 16 two-sided, 32 force blending
  std::array<std::shared_ptr<TTexture>, kSlots> tex;

  // New brush with the same values; the textures are shared.
  std::shared_ptr<TBrush> Copy() const;
  // Brushes go with their last holder; kept for the procedural interface.
  void FreeBrush() {}
  // Colour on the 0-to-255 scale.
  static std::shared_ptr<TBrush> CreateBrush(float red, float green, float blue);
  // A brush whose slot 0 holds the texture loaded with these flags (empty when the file
  // cannot be loaded) and no_texs 1; the two floats have no effect.
  static std::shared_ptr<TBrush> LoadBrush(const std::string& file, int flags = 1, float u = 1.0f,
                                           float v = 1.0f);
  void BrushColor(float red, float green, float blue);
  void BrushAlpha(float a) { alpha = a; }
  void BrushShininess(float s) { shine = s; }
  // Index outside 0..7 does nothing.
  void BrushTexture(std::shared_ptr<TTexture> texture, int index);
  void BrushBlend(int b) { blend = b; }
  void BrushFX(int f) { fx = f; }

  // 1 when both are null or both hold equal values and equal textures (by GL name,
  // blend and coordinate set); name is not compared.
  static int CompareBrushes(const TBrush* a, const TBrush* b);
  static int CompareBrushes(const std::shared_ptr<TBrush>& a, const std::shared_ptr<TBrush>& b) {
    return CompareBrushes(a.get(), b.get());
  }

  // Copies every value and texture slot of b into this brush (the object stays).
  void CopyValuesFrom(const TBrush& b);
  // Alpha below 1, blend 2 or 3, fx 32, or an alpha texture in slot 0.
  bool NeedsBlending() const;
};

// What the renderer draws with: an entity's brush over a surface's brush.
struct TBrushMix {
  float red = 1.0f, green = 1.0f, blue = 1.0f, alpha = 1.0f;
  float shine = 0.0f;
  int blend = 0;
  int fx = 0;
  int no_texs = 0;                                 // slots to visit
  std::array<TTexture*, TBrush::kSlots> tex = {};  // null where both are empty
};

// Combines the entity brush e with the surface brush s (null: e alone).
TBrushMix CombineBrushes(const TBrush& e, const TBrush* s);
