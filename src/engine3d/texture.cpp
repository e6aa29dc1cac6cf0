/*
 * Turns image files, pixels in memory or empty pictures into OpenGL textures. A load resolves the
 * name, adds the filter flags and searches tex_list; on a hit the new object shares the existing
 * upload, otherwise the picture is decoded, brought to RGBA, uploaded and entered in the list.
 * Texture objects own the OpenGL name jointly through gl_name, while gltex is a plain copy of its
 * number for binding. The list holds owners too, so an entry's upload lives at least until it is
 * freed or uncached. Blend, scale, position and rotation are only recorded here.
 */
#include "engine3d/texture.h"

#include <GL/glew.h>

#include <filesystem>

#include "engine3d/global.h"
#include "platform/app.h"
#include "platform/fs.h"
#include "platform/graphics.h"
#include "platform/pending_draws.h"
#include "platform/pixmap.h"

std::list<std::shared_ptr<TTextureFilter>> TTextureFilter::filter_list;
TTexture::TexList TTexture::tex_list;

TGLTexName::TGLTexName(unsigned n) : name(n), generation_(plat::contextGeneration()) {}

// Names are numbered per context, so after a context change the same number may belong to a
// different texture, which deleting it here would destroy.
TGLTexName::~TGLTexName() {
  // A name from a context that is gone died with it.
  if (name != 0 && plat::graphicsOpen() && generation_ == plat::contextGeneration()) {
    GLuint n = name;
    glDeleteTextures(1, &n);
  }
}

namespace {

using plat::Pixmap;
using PixmapPtr = std::shared_ptr<Pixmap>;

// Null passes through, and a picture already in RGBA is returned as the same object, not a copy.
PixmapPtr toRGBA(PixmapPtr pm) {
  if (!pm || pm->format() == plat::PixFormat::RGBA8888) return pm;
  return pm->converted(plat::PixFormat::RGBA8888);
}

// Uploads img as level 0 of target and, with flag 8, each smaller level down to 1 x 1.
// Returns the last level's index; `last` receives the last level's image.
int uploadLevels(GLenum target, PixmapPtr img, int w, int h, int flags, PixmapPtr& last) {
  int level = 0;
  for (;;) {
    // OpenGL counts the row length in pixels, hence pitch over four bytes. It is set for each
    // level because a cube face is a window into a wider strip, while its smaller levels are
    // pictures of their own.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, img->pitch() / 4);
    glTexImage2D(target, level, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, img->pixels());
    last = img;
    // A face narrower than 1 pixel would never reach 1 x 1 by halving.
    if (!(flags & 8) || (w <= 1 && h <= 1)) break;
    // Each side stops at 1 while the other goes on halving: 8 x 2 is followed by 4 x 1, 2 x 1 and
    // 1 x 1, and the function returns 3. Each level is made from the one before it.
    if (w > 1) w /= 2;
    if (h > 1) h /= 2;
    img = img->resized(w, h);
    ++level;
  }
  return level;
}

// Pixel unpacking as the uploads need it, restored afterwards with the binding.
class UploadState {
 public:
  UploadState(GLenum binding) : binding_(binding) {
    glGetIntegerv(binding, &saved_);
    // Saves the whole pixel-store state, including the row length that uploadLevels changes later,
    // so the destructor's single pop restores all of it.
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_SWAP_BYTES, GL_FALSE);
    glPixelStorei(GL_UNPACK_LSB_FIRST, GL_FALSE);
  }
  ~UploadState() {
    glPopClientAttrib();
    glBindTexture(binding_ == GL_TEXTURE_BINDING_2D ? GL_TEXTURE_2D : GL_TEXTURE_CUBE_MAP,
                  GLuint(saved_));
  }

 private:
  GLenum binding_;
  GLint saved_ = 0;
};

std::shared_ptr<TGLTexName> genTexture() {
  GLuint n = 0;
  glGenTextures(1, &n);
  return std::make_shared<TGLTexName>(n);
}

// The size and flags must be set in t beforehand, and img must already have that size, because the
// levels are cut from those fields. The state object comes before the bind so that it saves the
// caller's binding.
void upload2D(TTexture& t, PixmapPtr img) {
  UploadState state(GL_TEXTURE_BINDING_2D);
  t.gl_name = genTexture();
  t.gltex = t.gl_name->name;
  glBindTexture(GL_TEXTURE_2D, t.gltex);
  t.no_mipmaps = uploadLevels(GL_TEXTURE_2D, std::move(img), t.width, t.height, t.flags, t.pixmap);
}

// Upload targets of faces 0 to 5.
constexpr GLenum kFaceTargets[6] = {GL_TEXTURE_CUBE_MAP_NEGATIVE_X, GL_TEXTURE_CUBE_MAP_POSITIVE_Z,
                                    GL_TEXTURE_CUBE_MAP_POSITIVE_X, GL_TEXTURE_CUBE_MAP_NEGATIVE_Z,
                                    GL_TEXTURE_CUBE_MAP_POSITIVE_Y, GL_TEXTURE_CUBE_MAP_NEGATIVE_Y};
// The back-buffer copy swaps the two Y faces.
constexpr GLenum kCopyTargets[6] = {GL_TEXTURE_CUBE_MAP_NEGATIVE_X, GL_TEXTURE_CUBE_MAP_POSITIVE_Z,
                                    GL_TEXTURE_CUBE_MAP_POSITIVE_X, GL_TEXTURE_CUBE_MAP_NEGATIVE_Z,
                                    GL_TEXTURE_CUBE_MAP_NEGATIVE_Y, GL_TEXTURE_CUBE_MAP_POSITIVE_Y};

// strip holds six faces of face_w x face_h side by side.
void uploadCube(TTexture& t, const PixmapPtr& strip, int face_w, int face_h) {
  t.pixmap = strip;
  t.width = face_w;
  t.height = face_h;
  // Face i starts at column i * face_w: in a strip of 384 x 64, face 2 covers columns 128 to 191.
  for (int i = 0; i < 6; ++i) t.cube_pixmap[i] = strip->window(i * face_w, 0, face_w, face_h);

  UploadState state(GL_TEXTURE_BINDING_CUBE_MAP);
  t.gl_name = genTexture();
  t.gltex = t.gl_name->name;
  glBindTexture(GL_TEXTURE_CUBE_MAP, t.gltex);
  for (int i = 0; i < 6; ++i) {
    PixmapPtr last;
    t.no_mipmaps = uploadLevels(kFaceTargets[i], t.cube_pixmap[i], face_w, face_h, t.flags, last);
    // A separate variable receives the last level, so t.pixmap keeps the whole strip. With flag 8
    // the face's picture is then its 1 x 1 level.
    t.cube_pixmap[i] = last;
  }
}

// The name a load reads: as given, else its last path component. Empty when neither
// exists.
std::string resolveName(const std::string& file) {
  if (plat::fileType(file) != plat::kNoFile) return file;
  std::string name = file;
  // Cuts at the last backslash and then at the last slash, so names with mixed separators work:
  // "gfx/old\tree.png" becomes "tree.png".
  std::size_t cut = name.rfind('\\');
  if (cut != std::string::npos) name = name.substr(cut + 1);
  cut = name.rfind('/');
  if (cut != std::string::npos) name = name.substr(cut + 1);
  if (plat::fileType(name) == plat::kNoFile) {
    plat::debugLog("ERROR: Cannot find texture: " + name);
    return {};
  }
  return name;
}

// Resolves the file and looks in the cache. Null when the file is missing; `hit` tells
// whether the new texture shares an upload.
std::shared_ptr<TTexture> resolveAndLookUp(const std::string& file, int flags, bool& hit) {
  hit = false;
  const std::string name = resolveName(file);
  if (name.empty()) return nullptr;
  auto t = std::make_shared<TTexture>();
  t->file_abs = TTexture::AbsoluteName(name);
  t->cache_path = TTexture::AbsolutePath(name);
  t->file = name;
  // The rules apply before the search, since the resulting flags are half of the key: one file
  // loaded with flags 1 and then 9 gives two uploads.
  t->flags = TTexture::FilteredFlags(name, flags);
  for (const auto& e : TTexture::tex_list) {
    if (e->cache_path == t->cache_path && e->flags == t->flags) {
      // Only the upload is shared. Blend, scale, position and the other settings keep their
      // defaults, so changing them on this object does not affect the cached one.
      t->pixmap = e->pixmap;
      t->gltex = e->gltex;
      t->gl_name = e->gl_name;
      hit = true;
    }
  }
  return t;
}

// A picture without any width or height counts as undecodable, so callers get either null or
// something they can upload.
PixmapPtr decode(const std::string& name) {
  PixmapPtr pm = toRGBA(plat::loadPixmap(name));
  if (!pm || pm->width() <= 0 || pm->height() <= 0) {
    plat::debugLog("ERROR: Cannot decode texture: " + name);
    return nullptr;
  }
  return pm;
}

}  // namespace

int GLAdjustTexSize(int& width, int& height) {
  // Gives 300 -> 512, 256 -> 256 and 0 -> 1. The second condition ends the doubling before it
  // would overflow an int.
  auto raise = [](int v) {
    int t = 1;
    while (t < v && t < (1 << 30)) t *= 2;
    return t;
  };
  width = raise(width);
  height = raise(height);
  return 0;
}

std::string TTexture::AbsolutePath(const std::string& name) {
  std::string abs = !name.empty() && name[0] == '/' ? name : plat::currentDir() + "/" + name;
  // Backslashes must become slashes before normalising, because the path library need not treat
  // them as separators. In the folder "/game", "gfx\..\tree.png" then becomes "/game/tree.png".
  for (char& c : abs)
    if (c == '\\') c = '/';
  return std::filesystem::path(abs).lexically_normal().generic_string();
}

std::string TTexture::AbsoluteName(const std::string& name) {
  // A drive or volume name (":") or, here, a leading "/" already names the whole path.
  const bool whole = name.find(':') != std::string::npos || (!name.empty() && name[0] == '/');
  std::string abs = whole ? name : plat::currentDir() + "/" + name;
  for (char& c : abs)
    if (c == '\\') c = '/';
  return abs;
}

int TTexture::FilteredFlags(const std::string& name, int flags) {
  // Every matching rule adds its flags, so the order of the rules does not matter and none can
  // take a flag away.
  for (const auto& rule : TTextureFilter::filter_list)
    if (name.find(rule->text) != std::string::npos) flags |= rule->flags;
  return flags;
}

std::shared_ptr<TTexture> TTexture::LoadTexture(const std::string& file, int flags) {
  if (flags & 128) return LoadCubeMapTexture(file, flags);
  return LoadDecoded(file, nullptr, flags);
}

std::shared_ptr<TTexture> TTexture::LoadDecoded(const std::string& file,
                                                std::shared_ptr<plat::Pixmap> pixels,
                                                int flags) {
  bool hit = false;
  auto t = resolveAndLookUp(file, flags, hit);
  // A hit returns before the given pixels are looked at. A caller that has rewritten the file must
  // call UncacheTexture first, or it gets the earlier upload.
  if (!t || hit) return t;

  PixmapPtr img = pixels ? toRGBA(std::move(pixels)) : decode(t->file);
  if (!img || img->width() <= 0 || img->height() <= 0) return nullptr;
  int w = img->width(), h = img->height();
  GLAdjustTexSize(w, h);
  if (w != img->width() || h != img->height()) img = img->resized(w, h);
  t->width = w;
  t->height = h;
  upload2D(*t, std::move(img));
  t->no_mipmaps = 0;  // only creations record their levels
  // Entered only after the upload, so a file that failed to decode is tried again on the next
  // load.
  tex_list.push_back(t);
  return t;
}

std::shared_ptr<TTexture> TTexture::FromPixmap(std::shared_ptr<plat::Pixmap> img,
                                               const std::string& name, int flags) {
  // The upload reads four bytes a pixel: a picture of any other layout is converted first.
  img = toRGBA(std::move(img));
  if (!img) return nullptr;
  // file_abs and cache_path stay empty, so TextureName answers an empty string for such a texture.
  auto t = std::make_shared<TTexture>();
  t->flags = flags;
  t->file = name;
  int w = img->width(), h = img->height();
  GLAdjustTexSize(w, h);
  if (w != img->width() || h != img->height()) img = img->resized(w, h);
  t->width = w;
  t->height = h;
  upload2D(*t, std::move(img));
  return t;
}

std::shared_ptr<TTexture> TTexture::LoadCubeMapTexture(const std::string& file, int flags) {
  bool hit = false;
  auto t = resolveAndLookUp(file, flags, hit);
  if (!t || hit) return t;

  PixmapPtr img = decode(t->file);
  if (!img) return nullptr;
  // Whole division: columns left over after six equal faces are not used. Unlike 2D loads, the
  // faces are not resized to powers of two.
  uploadCube(*t, img, img->width() / 6, img->height());
  tex_list.push_back(t);
  return t;
}

std::shared_ptr<TTexture> TTexture::CreateTexture(int width, int height, int flags, int frames) {
  if (flags & 128) return CreateCubeMapTexture(width, height, flags, frames);
  auto t = std::make_shared<TTexture>();
  t->flags = flags;
  GLAdjustTexSize(width, height);
  t->width = width;
  t->height = height;
  upload2D(*t, plat::createPixmap(width, height));
  // cache_path is empty here, and AbsolutePath never gives an empty path, so no load can hit this
  // entry. The list keeps the texture alive until FreeTexture.
  tex_list.push_back(t);
  return t;
}

std::shared_ptr<TTexture> TTexture::CreateCubeMapTexture(int width, int height, int flags,
                                                         int /*frames*/) {
  auto t = std::make_shared<TTexture>();
  t->flags = flags;
  if (width < 0) width = 0;
  if (height < 0) height = 0;
  uploadCube(*t, plat::createPixmap(width * 6, height), width, height);
  tex_list.push_back(t);
  return t;
}

int TTexture::FreeTexture() {
  // The caller must hold a reference of its own: the list may let go of its one here, and the
  // lines below still write to this object. Cache hits are not in the list, so freeing one leaves
  // the cached entry in place.
  tex_list.remove_if([this](const std::shared_ptr<TTexture>& e) { return e.get() == this; });
  pixmap.reset();
  gltex = 0;
  gl_name.reset();
  return 0;
}

int TTexture::UncacheTexture(const std::string& name) {
  const std::string abs = AbsolutePath(name);
  // Flags are not compared, so all versions of the file leave the cache together.
  tex_list.remove_if(
      [&](const std::shared_ptr<TTexture>& e) { return e->file == name || e->cache_path == abs; });
  return 0;
}

int TTexture::TextureBlend(int b) {
  blend = b;
  return 0;
}

int TTexture::TextureCoords(int c) {
  coords = c;
  return 0;
}

int TTexture::ScaleTexture(float u, float v) {
  // Neither value may be 0. ScaleTexture(2, 4) stores 0.5 and 0.25.
  u_scale = 1.0f / u;
  v_scale = 1.0f / v;
  return 0;
}

int TTexture::PositionTexture(float u, float v) {
  u_pos = -u;
  v_pos = -v;
  return 0;
}

int TTexture::RotateTexture(float a) {
  angle = a;
  return 0;
}

int TTexture::ClearTextureFilters() {
  TTextureFilter::filter_list.clear();
  return 0;
}

int TTexture::TextureFilter(const std::string& text, int flags) {
  auto rule = std::make_shared<TTextureFilter>();
  rule->text = text;
  rule->flags = flags;
  TTextureFilter::filter_list.push_back(std::move(rule));
  return 0;
}

int TTexture::SetCubeFace(int face) {
  cube_face = face;
  return 0;
}

int TTexture::SetCubeMode(int mode) {
  cube_mode = mode;
  return 0;
}

int TTexture::BackBufferToTex(int frame) {
  // Draws still waiting have to reach the back buffer before it is copied.
  plat::flushDraws();
  glBindTexture(GL_TEXTURE_2D, gltex);
  // OpenGL counts rows from the bottom, so the top-left corner starts at the difference in
  // heights: 600 - 256 = 344 for a 256-pixel texture. The texture stays bound afterwards.
  glCopyTexImage2D(GL_TEXTURE_2D, frame, GL_RGBA8, 0, TGlobal::height - height, width, height, 0);
  return 0;
}

int TTexture::BackBufferToCubeTex(int frame) {
  plat::flushDraws();
  glBindTexture(GL_TEXTURE_CUBE_MAP, gltex);
  // With a face outside 0 to 5 nothing is copied, though the cube map is already bound by then.
  if (cube_face < 0 || cube_face > 5) return 0;
  glCopyTexImage2D(kCopyTargets[cube_face], frame, GL_RGBA8, 0, TGlobal::height - height, width,
                   height, 0);
  return 0;
}

namespace {
// Halves as the upload does and stops at 1: size 256 at level 3 gives 32. A 2D load records 0 as
// its last level, so for it only level 0 has a size.
int mipmapSize(int size, int level, int last) {
  if (level < 0 || level > last) return 0;
  for (int i = 0; i < level && size > 1; ++i) size /= 2;
  return size;
}
}  // namespace

int TTexture::MipmapWidth(int level) const { return mipmapSize(width, level, no_mipmaps); }
int TTexture::MipmapHeight(int level) const { return mipmapSize(height, level, no_mipmaps); }

// ---- procedural forms ----

TTexturePtr LoadTexture(const std::string& file, int flags) {
  return TTexture::LoadTexture(file, flags);
}
TTexturePtr CreateTexture(int width, int height, int flags, int frames) {
  return TTexture::CreateTexture(width, height, flags, frames);
}
// This and the forms below that take a texture call straight through the pointer, so it must not
// be null.
int FreeTexture(const TTexturePtr& tex) { return tex->FreeTexture(); }
int TextureBlend(const TTexturePtr& tex, int blend) { return tex->TextureBlend(blend); }
int TextureCoords(const TTexturePtr& tex, int coords) { return tex->TextureCoords(coords); }
int ScaleTexture(const TTexturePtr& tex, float u, float v) { return tex->ScaleTexture(u, v); }
int PositionTexture(const TTexturePtr& tex, float u, float v) { return tex->PositionTexture(u, v); }
int RotateTexture(const TTexturePtr& tex, float angle) { return tex->RotateTexture(angle); }
int TextureWidth(const TTexturePtr& tex) { return tex->TextureWidth(); }
int TextureHeight(const TTexturePtr& tex) { return tex->TextureHeight(); }
std::string TextureName(const TTexturePtr& tex) { return tex->TextureName(); }
int ClearTextureFilters() { return TTexture::ClearTextureFilters(); }
int TextureFilter(const std::string& text, int flags) {
  return TTexture::TextureFilter(text, flags);
}
int SetCubeFace(const TTexturePtr& tex, int face) { return tex->SetCubeFace(face); }
int SetCubeMode(const TTexturePtr& tex, int mode) { return tex->SetCubeMode(mode); }
// The procedural copies always write level 0; smaller levels keep their earlier picture.
int BackBufferToTex(const TTexturePtr& tex) { return tex->BackBufferToTex(0); }
int BackBufferToCubeTex(const TTexturePtr& tex) { return tex->BackBufferToCubeTex(0); }
