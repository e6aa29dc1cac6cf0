// OpenGL textures: loaded from image files through a cache, or created empty; cube maps
// of six faces side by side; filter rules that add flags to loads by file name.
//
// A texture and its cache hits share one OpenGL texture name, deleted with the last
// texture object that holds it (FreeTexture or destruction), so re-composed files do
// not leak. Needs the graphics context for loading, creating and copying.
#pragma once

#include <array>
#include <list>
#include <memory>
#include <string>

namespace plat {
class Pixmap;
}

// An OpenGL texture name with its owners' count; deletes the name when the last owner
// lets go, while the context that made it is still the current one.
class TGLTexName {
 public:
  explicit TGLTexName(unsigned name);
  ~TGLTexName();
  TGLTexName(const TGLTexName&) = delete;
  TGLTexName& operator=(const TGLTexName&) = delete;

  const unsigned name;

 private:
  int generation_;
};

// A rule: loads whose file name contains `text` (case-sensitive) get `flags` ORed in.
class TTextureFilter {
 public:
  std::string text;
  int flags = 0;

  // In the order added.
  static std::list<std::shared_ptr<TTextureFilter>> filter_list;
};

class TTexture {
 public:
  using TexList = std::list<std::shared_ptr<TTexture>>;

  // Uploaded textures in upload order: the load cache. Cache hits are not entered.
  static TexList tex_list;

  virtual ~TTexture() = default;

  std::string file;        // name the texture was loaded under (maybe its last component)
  std::string file_abs;    // what TextureName answers (AbsoluteName of file)
  std::string cache_path;  // where the file is; with flags, the cache key
  int flags = 0;   // 2 alpha, 4 masked, 8 mipmapped, 16/32 clamp u/v, 64 sphere map, 128 cube map
  int blend = 2;   // combine mode with the layer below
  int coords = 0;  // texture-coordinate set of the surface: 0 or 1
  float u_scale = 1.0f, v_scale = 1.0f;
  float u_pos = 0.0f, v_pos = 0.0f;
  float angle = 0.0f;
  int width = 0, height = 0;  // level 0 as uploaded (a face for cube maps); 0 on cache hits
  std::shared_ptr<plat::Pixmap> pixmap;  // last level uploaded (whole strip for cube maps)
  unsigned int gltex = 0;                // OpenGL texture name
  std::array<std::shared_ptr<plat::Pixmap>, 6> cube_pixmap;
  int no_mipmaps = 0;  // last level uploaded by a creation or cube map
  int cube_face = 0;
  int cube_mode = 1;                    // 1 reflection map, 2 normal map
  std::shared_ptr<TGLTexName> gl_name;  // owner of gltex, shared with cache hits

  // Null when the file (or its last path component) does not exist or does not decode.
  static std::shared_ptr<TTexture> LoadTexture(const std::string& file, int flags = 1);
  static std::shared_ptr<TTexture> LoadCubeMapTexture(const std::string& file, int flags = 1);
  // A 2D load of `file` whose pixels the caller has just written to it (or null: read
  // them): the name, flags and cache as LoadTexture, without decoding the file again.
  static std::shared_ptr<TTexture> LoadDecoded(const std::string& file,
                                               std::shared_ptr<plat::Pixmap> pixels,
                                               int flags = 1);
  // A texture of pixels in memory, named `name` and kept out of the cache; null without
  // pixels.
  static std::shared_ptr<TTexture> FromPixmap(std::shared_ptr<plat::Pixmap> img,
                                              const std::string& name, int flags = 1);
  // frames is not used.
  static std::shared_ptr<TTexture> CreateTexture(int width, int height, int flags = 1,
                                                 int frames = 1);
  static std::shared_ptr<TTexture> CreateCubeMapTexture(int width, int height, int flags = 1,
                                                        int frames = 1);

  // Out of the cache; drops the image and this object's hold on the GL texture.
  int FreeTexture();
  int TextureBlend(int b);
  int TextureCoords(int c);
  // Stores the reciprocals.
  int ScaleTexture(float u, float v);
  // Stores the negations.
  int PositionTexture(float u, float v);
  int RotateTexture(float a);
  int TextureWidth() const { return width; }
  int TextureHeight() const { return height; }
  const std::string& TextureName() const { return file_abs; }
  static int ClearTextureFilters();
  static int TextureFilter(const std::string& text, int flags);
  int SetCubeFace(int face);
  int SetCubeMode(int mode);
  // Copies the texture-sized top-left corner of the picture into the given level.
  int BackBufferToTex(int frame = 0);
  int BackBufferToCubeTex(int frame = 0);
  int CountMipmaps() const { return no_mipmaps; }
  // Size of a level, 0 for a level outside 0..no_mipmaps.
  int MipmapWidth(int level) const;
  int MipmapHeight(int level) const;

  // Takes every cache entry loaded from `file` (as given, or the same absolute path) out
  // of tex_list without freeing it, so the next load reads the file again. Textures
  // still held elsewhere keep drawing; their GL texture goes with the last of them.
  static int UncacheTexture(const std::string& file);
  // The file's own absolute path, "/"-separated and normalised, as the cache keys it: a
  // name read in another folder is another file.
  static std::string AbsolutePath(const std::string& name);
  // What TextureName answers for a name: the name itself when it holds ":" or starts with
  // "/", else the current folder, "/" and the name; every "\" made "/". Not normalised.
  static std::string AbsoluteName(const std::string& name);
  // Flags the filter rules give a name loaded with `flags`.
  static int FilteredFlags(const std::string& name, int flags);
};

// Raises each value to the smallest power of two not below it (below 2: 1), at most 2^30.
int GLAdjustTexSize(int& width, int& height);

// Procedural forms.
using TTexturePtr = std::shared_ptr<TTexture>;
TTexturePtr LoadTexture(const std::string& file, int flags = 1);
TTexturePtr CreateTexture(int width, int height, int flags = 1, int frames = 1);
int FreeTexture(const TTexturePtr& tex);
int TextureBlend(const TTexturePtr& tex, int blend);
int TextureCoords(const TTexturePtr& tex, int coords);
int ScaleTexture(const TTexturePtr& tex, float u, float v);
int PositionTexture(const TTexturePtr& tex, float u, float v);
int RotateTexture(const TTexturePtr& tex, float angle);
int TextureWidth(const TTexturePtr& tex);
int TextureHeight(const TTexturePtr& tex);
std::string TextureName(const TTexturePtr& tex);
int ClearTextureFilters();
int TextureFilter(const std::string& text, int flags);
int SetCubeFace(const TTexturePtr& tex, int face);
int SetCubeMode(const TTexturePtr& tex, int mode);
int BackBufferToTex(const TTexturePtr& tex);
int BackBufferToCubeTex(const TTexturePtr& tex);
