// OpenGL texture record. Only the settings that brushes and meshes read are here;
// loading, caching and uploading live with the texture code.
#pragma once

#include <string>

class TTexture {
 public:
  virtual ~TTexture() = default;

  std::string file;      // name the texture was loaded under
  std::string file_abs;  // absolute form with "/" separators
  int flags = 0;   // 2 alpha, 4 masked, 8 mipmapped, 16/32 clamp u/v, 64 sphere map, 128 cube map
  int blend = 2;   // combine mode with the layer below
  int coords = 0;  // texture-coordinate set of the surface: 0 or 1
  float u_scale = 1.0f, v_scale = 1.0f;
  float u_pos = 0.0f, v_pos = 0.0f;
  float angle = 0.0f;
  int width = 0, height = 0;
  unsigned int gltex = 0;  // OpenGL texture name
  int cube_face = 0;
  int cube_mode = 1;
  int no_mipmaps = 0;
};
