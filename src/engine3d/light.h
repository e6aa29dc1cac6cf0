// Light: directional, point or spot, through the eight fixed-function OpenGL lights.
// OpenGL light numbers are handed out anew on every render pass, in list order.
#pragma once

#include <array>
#include <list>
#include <memory>

#include "engine3d/entity.h"

class TLight : public TEntity {
 public:
  using LightList = std::list<std::shared_ptr<TLight>>;

  static LightList light_list;  // created and copied lights, in creation order
  static std::array<int, 8> gl_light;
  static int no_lights;  // created and not yet freed
  static int max_lights;
  static int light_no;  // hands out light numbers during render passes; never reset

  int light_type = 0;    // 1 directional, 2 point, 3 spot
  float range = 0.001f;  // linear attenuation: 1 / range
  float red = 1, green = 1, blue = 1;
  float inner_ang = 0;   // half angles, degrees
  float outer_ang = 45;  // spot cut-off

  // Null once eight lights exist.
  static std::shared_ptr<TLight> CreateLight(int light_type = 1,
                                             const TEntityPtr& parent = nullptr);
  TEntityPtr CopyEntity(const TEntityPtr& parent) override;
  // Sets the next OpenGL light for this light under the current view matrix.
  int Update() override;

  int LightRange(float r);
  // 0 to 255 scale, not clamped.
  int LightColor(float r, float g, float b);
  // Full cone angles in degrees.
  int LightConeAngles(float inner, float outer);

 protected:
  void OnFreed() override;
};

// Procedural forms.
using TLightPtr = std::shared_ptr<TLight>;
TLightPtr CreateLight(int light_type = 1, const TEntityPtr& parent = nullptr);
int LightRange(const TLightPtr& light, float range);
int LightColor(const TLightPtr& light, float red, float green, float blue);
int LightConeAngles(const TLightPtr& light, float inner, float outer);
