// Mesh drawing with the fixed-function pipeline: one material, blend state, effect
// bits and up to eight texture layers per surface, one indexed draw per surface.
#include <GL/glew.h>

#include <algorithm>
#include <cmath>

#include "engine3d/brush.h"
#include "engine3d/global.h"
#include "engine3d/mesh.h"
#include "engine3d/sprite.h"
#include "engine3d/surface.h"
#include "engine3d/texture.h"
#include "platform/graphics.h"
#include "platform/pending_draws.h"

namespace {

// Texture units the context offers, at most a brush's eight slots; asked once per context.
int unitCount() {
  static int generation = -1;
  static int units = 1;
  if (generation != plat::contextGeneration()) {
    generation = plat::contextGeneration();
    GLint n = 1;
    if (glActiveTextureARB && glClientActiveTextureARB) glGetIntegerv(GL_MAX_TEXTURE_UNITS_ARB, &n);
    units = std::clamp(int(n), 1, TBrush::kSlots);
  }
  return units;
}

void selectUnit(int i) {
  if (glActiveTextureARB) glActiveTextureARB(GL_TEXTURE0_ARB + i);
  if (glClientActiveTextureARB) glClientActiveTextureARB(GL_TEXTURE0_ARB + i);
}

// Texturing off on a unit, its coordinate array too, leaving the unit selected.
void switchOffUnit(int i) {
  selectUnit(i);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_TEXTURE_CUBE_MAP);
  glDisable(GL_TEXTURE_GEN_S);
  glDisable(GL_TEXTURE_GEN_T);
  glDisable(GL_TEXTURE_GEN_R);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
}

void setTexEnv(int blend) {
  switch (blend) {
    case 0:
    case 1:
      glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
      break;
    case 3:
      glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_ADD);
      break;
    case 4:
      glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
      glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, GL_DOT3_RGB_EXT);
      break;
    case 5:
      glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
      glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, GL_MODULATE);
      glTexEnvi(GL_TEXTURE_ENV, GL_RGB_SCALE, 2);
      break;
    default:  // 2 and anything else
      glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
      break;
  }
}

// Binds one layer and sets its filtering, wrapping, coordinate generation, environment,
// coordinate array and texture matrix.
void setUpLayer(int unit, const TTexture& tex, const TSurface& surf) {
  selectUnit(unit);
  const int flags = tex.flags;
  glEnable(GL_TEXTURE_2D);
  // A cube map's name cannot be bound as a 2D texture; its cube target takes over below.
  if (!(flags & 128)) glBindTexture(GL_TEXTURE_2D, tex.gltex);

  if (flags & 4)
    glEnable(GL_ALPHA_TEST);
  else
    glDisable(GL_ALPHA_TEST);

  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  (flags & 8) ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, (flags & 16) ? GL_CLAMP_TO_EDGE : GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, (flags & 32) ? GL_CLAMP_TO_EDGE : GL_REPEAT);

  if (flags & 64) {
    glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
    glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
    glEnable(GL_TEXTURE_GEN_S);
    glEnable(GL_TEXTURE_GEN_T);
  } else {
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
  }

  if (flags & 128) {
    glEnable(GL_TEXTURE_CUBE_MAP);
    glBindTexture(GL_TEXTURE_CUBE_MAP, tex.gltex);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glEnable(GL_TEXTURE_GEN_S);
    glEnable(GL_TEXTURE_GEN_T);
    glEnable(GL_TEXTURE_GEN_R);
    const GLint gen = tex.cube_mode == 1   ? GL_REFLECTION_MAP
                      : tex.cube_mode == 2 ? GL_NORMAL_MAP
                                           : 0;
    if (gen != 0) {
      glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, gen);
      glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, gen);
      glTexGeni(GL_R, GL_TEXTURE_GEN_MODE, gen);
    }
  } else {
    glDisable(GL_TEXTURE_CUBE_MAP);
    glDisable(GL_TEXTURE_GEN_R);
  }

  setTexEnv(tex.blend);

  const std::vector<float>& set = tex.coords == 0 ? surf.vert_tex_coords0 : surf.vert_tex_coords1;
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glTexCoordPointer(2, GL_FLOAT, 0, set.data());

  glMatrixMode(GL_TEXTURE);
  glLoadIdentity();
  if (tex.u_pos != 0 || tex.v_pos != 0) glTranslatef(tex.u_pos, tex.v_pos, 0);
  if (tex.angle != 0) glRotatef(tex.angle, 0, 0, 1);
  if (tex.u_scale != 0 || tex.v_scale != 0) glScalef(tex.u_scale, tex.v_scale, 1);
  if (flags & 128) {
    glScalef(1, -1, -1);
    // The inverse of the view's rotation, so reflections stay fixed to the world.
    GLdouble view[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, view);
    GLfloat inv[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) inv[4 * r + c] = GLfloat(view[4 * c + r]);
    glMultMatrixf(inv);
  }
}

// Vertex positions of a surface: its animated copy's when the mesh is posed and the copy
// holds every vertex, the shared surface's otherwise.
const float* positions(const TMesh& mesh, const TSurface& surf, const TSurface* anim_copy) {
  if (mesh.anim_render != 0 && anim_copy &&
      anim_copy->vert_coords.size() >= std::size_t(surf.no_verts) * 3)
    return anim_copy->vert_coords.data();
  return surf.vert_coords.data();
}

// Screen pixels per unit of the mesh's own space at its origin, by its longest axis;
// 0 where that cannot be told.
float pixelsPerUnit(const TMatrix& world) {
  GLfloat proj[16], view[16];
  GLint vp[4];
  glGetFloatv(GL_PROJECTION_MATRIX, proj);
  glGetFloatv(GL_MODELVIEW_MATRIX, view);
  glGetIntegerv(GL_VIEWPORT, vp);
  const float* m = world.data();
  float pv[16], c[16];
  auto mul = [](const float* a, const float* b, float* out) {
    for (int col = 0; col < 4; ++col)
      for (int row = 0; row < 4; ++row) {
        float sum = 0;
        for (int k = 0; k < 4; ++k) sum += a[k * 4 + row] * b[col * 4 + k];
        out[col * 4 + row] = sum;
      }
  };
  mul(proj, view, pv);
  mul(pv, m, c);
  const float w = c[15];
  if (!(w > 0)) return 0;
  float best = 0;
  for (int axis = 0; axis < 3; ++axis) {
    const float x = c[axis * 4] * float(vp[2]) * 0.5f, y = c[axis * 4 + 1] * float(vp[3]) * 0.5f;
    best = std::max(best, std::sqrt(x * x + y * y) / w);
  }
  return std::isfinite(best) ? best : 0;
}

// Meshes drawn this small (radius in pixels) with this many triangles get a lighter
// triangle list whose surface stays within half a pixel of the full one.
constexpr float kSmallRadius = 100;
constexpr int kManyTriangles = 512;
constexpr float kTolerancePixels = 0.5f;

// The triangles to draw for a surface: the full list, or a lighter one where the mesh is
// small on screen. The tolerance is a power of two in the mesh's units, so ponies of a few
// sizes share a handful of lists.
const std::uint16_t* trianglesToDraw(TSurface& surf, float pixels_per_unit, int& count) {
  count = surf.no_tris * 3;
  if (surf.no_tris < kManyTriangles || !(pixels_per_unit > 0)) return surf.tris.data();
  if (surf.Radius() * pixels_per_unit > kSmallRadius) return surf.tris.data();
  const float tolerance = std::exp2(std::floor(std::log2(kTolerancePixels / pixels_per_unit)));
  const std::vector<std::uint16_t>& lighter = surf.LighterTriangles(tolerance);
  if (lighter.empty()) return surf.tris.data();
  count = int(lighter.size());
  return lighter.data();
}

}  // namespace

int TMesh::Update() {
  plat::flushDraws();
  const bool fog = glIsEnabled(GL_FOG) == GL_TRUE;
  if (order != 0) {
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
  } else {
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
  }

  const int units = unitCount();
  const TMatrix& draw_mat = dynamic_cast<const TSprite*>(this) ? mat_sp : mat;
  const float pixels_per_unit = pixelsPerUnit(draw_mat);
  std::size_t anim_index = 0;

  for (const auto& surf_ptr : *surf_list) {
    TSurface& surf = *surf_ptr;
    // Posed positions come from the copy in step with this surface; a mesh with fewer
    // copies than surfaces draws the rest from the shared vertices.
    const TSurface* anim_copy = nullptr;
    if (anim != 0 && anim_index < anim_surf_list.size())
      anim_copy = anim_surf_list[anim_index].get();

    const TBrushMix mix = CombineBrushes(*brush, surf.brush.get());

    if (Alpha(&surf) == 1) {
      glEnable(GL_BLEND);
      glDepthMask(GL_FALSE);
    } else {
      glDisable(GL_BLEND);
      glDepthMask(GL_TRUE);
    }
    switch (mix.blend) {
      case 0:
      case 1:
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        break;
      case 2:
        glBlendFunc(GL_DST_COLOR, GL_ZERO);
        break;
      case 3:
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        break;
      default:
        break;
    }

    GLfloat ambient[4] = {TGlobal::ambient_red, TGlobal::ambient_green, TGlobal::ambient_blue, 1};
    if (mix.fx & 1) ambient[0] = ambient[1] = ambient[2] = 1;
    if (mix.fx & 2)
      glEnable(GL_COLOR_MATERIAL);
    else
      glDisable(GL_COLOR_MATERIAL);
    glShadeModel((mix.fx & 4) ? GL_FLAT : GL_SMOOTH);
    glDisable(GL_FOG);
    if (mix.fx & 16)
      glDisable(GL_CULL_FACE);
    else
      glEnable(GL_CULL_FACE);

    glVertexPointer(3, GL_FLOAT, 0, positions(*this, surf, anim_copy));
    glColorPointer(4, GL_FLOAT, 0, surf.vert_col.data());
    glNormalPointer(GL_FLOAT, 0, surf.vert_norm.data());

    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    const GLfloat colour[4] = {mix.red, mix.green, mix.blue, mix.alpha};
    const GLfloat specular[4] = {mix.shine, mix.shine, mix.shine, mix.shine};
    const GLfloat shininess = 100;
    glMaterialfv(GL_FRONT, GL_AMBIENT, colour);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, colour);
    glMaterialfv(GL_FRONT, GL_SPECULAR, specular);
    glMaterialfv(GL_FRONT, GL_SHININESS, &shininess);

    const int layers = std::clamp(mix.no_texs, 0, units);
    for (int i = 0; i < layers; ++i)
      if (mix.tex[i]) setUpLayer(i, *mix.tex[i], surf);
    // 2D drawing can leave texturing on with its last picture bound on unit 0: a surface
    // without a texture there would be drawn with one texel of that picture.
    if (layers == 0 || !mix.tex[0]) switchOffUnit(0);

    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glMultMatrixf(draw_mat.data());
    if (surf.no_tris > 0 && surf.tris.size() >= std::size_t(surf.no_tris) * 3) {
      plat::pictureTouched();
      int count = 0;
      const std::uint16_t* indices = trianglesToDraw(surf, pixels_per_unit, count);
      glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT, indices);
    }
    glPopMatrix();

    // Coordinate arrays go off with their units: a later draw with fewer layers must not
    // read this surface's arrays after it is gone.
    for (int i = 0; i < layers; ++i) switchOffUnit(i);

    if (fog) glEnable(GL_FOG);
    if (anim != 0) ++anim_index;
  }
  return 0;
}
