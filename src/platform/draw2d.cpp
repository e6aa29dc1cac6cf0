// The 2D drawing layer over fixed-function OpenGL. Every draw sets the whole state it
// depends on, because the 3D engine changes state freely between 2D draws. Pictures are
// queued: neighbours drawn with the same texture and state go to OpenGL as one vertex
// array, set up once; anything else that draws or reads the picture flushes them first.
#include "platform/draw2d.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>

#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/pending_draws.h"
#include "platform/pixmap.h"

namespace plat {

namespace {

struct State {
  int blend = kBlendMask;
  int r = 255, g = 255, b = 255;
  float alpha = 1.0f;
  float sx = 1.0f, sy = 1.0f;
  float rotation = 0.0f;
  bool viewportSet = false;
  int vx = 0, vy = 0, vw = 0, vh = 0;
};

State g_state;
bool g_drawWhole = false;
std::function<void(const DrawRecord&)> g_recorder;
std::vector<HeldDraw>* g_held = nullptr;

// The drawing state a held or recorded draw keeps beside its own arguments.
template <class D>
void copyDrawState(D& d) {
  d.blend = g_state.blend;
  d.r = g_state.r;
  d.g = g_state.g;
  d.b = g_state.b;
  d.alpha = g_state.alpha;
  d.sx = g_state.sx;
  d.sy = g_state.sy;
  d.rotation = g_state.rotation;
}

// Adds a draw to the held list when one is being kept; true when it was held.
bool held(HeldDraw::Kind kind, Image* img, float x, float y, float x2, float y2, int frame) {
  if (!g_held) return false;
  HeldDraw d;
  d.kind = kind;
  d.img = img;
  if (img) {
    d.imgSerial = img->serial();
    d.hx = img->handleX();
    d.hy = img->handleY();
  }
  d.x = x;
  d.y = y;
  d.x2 = x2;
  d.y2 = y2;
  d.frame = frame;
  copyDrawState(d);
  d.viewportSet = g_state.viewportSet;
  d.vx = g_state.vx;
  d.vy = g_state.vy;
  d.vw = g_state.vw;
  d.vh = g_state.vh;
  g_held->push_back(std::move(d));
  return true;
}

// Scale and rotation applied to an offset from the drawing point.
struct Transform {
  float a, b, c, d;  // x' = a*x + b*y, y' = c*x + d*y
  void apply(float x, float y, float& ox, float& oy) const {
    ox = a * x + b * y;
    oy = c * x + d * y;
  }
};

Transform currentTransform() {
  const double rad = g_state.rotation * 0.017453292519943295;
  const float cs = float(std::cos(rad)), sn = float(std::sin(rad));
  // y grows downward, so this turns clockwise on screen.
  return {cs * g_state.sx, -sn * g_state.sy, sn * g_state.sx, cs * g_state.sy};
}

// The scissor box of the 2D viewport in OpenGL's window coordinates; off for the whole picture.
struct Scissor {
  bool on = false;
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Scissor&) const = default;
};

Scissor currentScissor() {
  const int W = graphicsWidth(), H = graphicsHeight();
  int x, y, w, h;
  getViewport(x, y, w, h);
  if (x <= 0 && y <= 0 && x + w >= W && y + h >= H) return {};
  return {true, x, H - y - h, std::max(w, 0), std::max(h, 0)};
}

void applyScissor(const Scissor& s) {
  if (!s.on) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  glEnable(GL_SCISSOR_TEST);
  glScissor(s.x, s.y, s.w, s.h);
}

// A property of the context, not state: asked once per context.
int textureUnits() {
  static int unitsGeneration = -1;
  static GLint units = 1;
  if (unitsGeneration != contextGeneration()) {
    units = 1;
    glGetIntegerv(GL_MAX_TEXTURE_UNITS_ARB, &units);
    unitsGeneration = contextGeneration();
  }
  return units;
}

void disableTexturing() {
  glDisable(GL_TEXTURE_1D);
  glDisable(GL_TEXTURE_2D);
  if (GLEW_VERSION_1_2) glDisable(GL_TEXTURE_3D);
  if (GLEW_VERSION_1_3 || GLEW_ARB_texture_cube_map) glDisable(GL_TEXTURE_CUBE_MAP);
  glDisable(GL_TEXTURE_GEN_S);
  glDisable(GL_TEXTURE_GEN_T);
  glDisable(GL_TEXTURE_GEN_R);
  glDisable(GL_TEXTURE_GEN_Q);
}

// Units 1-3 off, unit 0 active with plain 2D texturing (or none), and every capability the
// 3D engine may have left on switched off.
void prepare(bool textured, int blend, float red, float green, float blue, float alpha,
             const Scissor& scissor) {
  if (glActiveTextureARB) {
    const int units = textureUnits();
    for (int u = 1; u < std::min(units, 4); ++u) {
      glActiveTextureARB(GL_TEXTURE0_ARB + u);
      disableTexturing();
    }
    glActiveTextureARB(GL_TEXTURE0_ARB);
  }
  disableTexturing();
  if (textured) {
    glEnable(GL_TEXTURE_2D);
    // A mesh's texture transform can stay on unit 0 when its last surface used more units.
    // Reset only then: loading a matrix makes OpenGL set up its pipeline again.
    GLfloat tm[16];
    glGetFloatv(GL_TEXTURE_MATRIX, tm);
    static constexpr GLfloat kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    if (!std::equal(tm, tm + 16, kIdentity)) {
      GLint mode = GL_MODELVIEW;
      glGetIntegerv(GL_MATRIX_MODE, &mode);
      glMatrixMode(GL_TEXTURE);
      glLoadIdentity();
      glMatrixMode(GLenum(mode));
    }
  }
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);

  glDisable(GL_LIGHTING);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_FOG);
  glDisable(GL_CULL_FACE);
  glDisable(GL_STENCIL_TEST);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

  switch (blend) {
    case kBlendMask:
      glDisable(GL_BLEND);
      glEnable(GL_ALPHA_TEST);
      glAlphaFunc(GL_GEQUAL, 0.5f);
      break;
    case kBlendAlpha:
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      glDisable(GL_ALPHA_TEST);
      break;
    case kBlendLight:
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE);
      glDisable(GL_ALPHA_TEST);
      break;
    case kBlendShade:
      glEnable(GL_BLEND);
      glBlendFunc(GL_DST_COLOR, GL_ZERO);
      glDisable(GL_ALPHA_TEST);
      break;
    default:  // solid
      glDisable(GL_BLEND);
      glDisable(GL_ALPHA_TEST);
      break;
  }
  glColor4f(red, green, blue, alpha);
  applyScissor(scissor);
}

// Where 2D units land: the projection and modelview matrices multiplied, and the viewport.
struct View {
  GLfloat p[16], m[16];  // projection and modelview as they stand
  GLfloat c[16];         // projection * modelview, column-major
  GLint vp[4];

  bool sameAs(const View& o) const {
    return std::equal(p, p + 16, o.p) && std::equal(m, m + 16, o.m) && std::equal(vp, vp + 4, o.vp);
  }
  // No perspective: a point's clip coordinates need no division.
  bool affine() const { return c[3] == 0 && c[7] == 0 && c[15] == 1; }

  static View current() {
    View v;
    glGetFloatv(GL_PROJECTION_MATRIX, v.p);
    glGetFloatv(GL_MODELVIEW_MATRIX, v.m);
    glGetIntegerv(GL_VIEWPORT, v.vp);
    for (int col = 0; col < 4; ++col)
      for (int row = 0; row < 4; ++row) {
        GLfloat sum = 0;
        for (int k = 0; k < 4; ++k) sum += v.p[k * 4 + row] * v.m[col * 4 + k];
        v.c[col * 4 + row] = sum;
      }
    return v;
  }

  // Whether a 2D point lands on a pixel corner with 2D units one to one on pixels (no
  // scale, turn or fraction).
  bool pixelAligned(float x, float y) const {
    const float hx = vp[2] / 2.0f, hy = vp[3] / 2.0f;
    // Pixels per unit along x and y, the cross terms, and no perspective.
    const float xx = c[0] * hx, xy = c[4] * hx, yx = c[1] * hy, yy = c[5] * hy;
    if (std::fabs(std::fabs(xx) - 1) > 1e-5f || std::fabs(std::fabs(yy) - 1) > 1e-5f ||
        std::fabs(xy) > 1e-5f || std::fabs(yx) > 1e-5f || !affine())
      return false;
    const float px = vp[0] + (c[0] * x + c[4] * y + c[12] + 1) * hx;
    const float py = vp[1] + (c[1] * x + c[5] * y + c[13] + 1) * hy;
    return std::fabs(px - std::round(px)) < 1e-3f && std::fabs(py - std::round(py)) < 1e-3f;
  }

  // Whether a quad (four 2D points) lies wholly beyond one edge of the picture, where
  // OpenGL would clip all of it away.
  bool outside(const float (&xs)[4], const float (&ys)[4]) const {
    if (!affine()) return false;
    bool left = true, right = true, below = true, above = true;
    for (int i = 0; i < 4; ++i) {
      const float nx = c[0] * xs[i] + c[4] * ys[i] + c[12];
      const float ny = c[1] * xs[i] + c[5] * ys[i] + c[13];
      // On the edge itself it covers no pixel's centre.
      left = left && nx <= -1;
      right = right && nx >= 1;
      below = below && ny <= -1;
      above = above && ny >= 1;
    }
    return left || right || below || above;
  }
};

// Pictures waiting to be drawn as one: same texture, blending, filtering, scissor box and
// matrices; each corner carries its own colour and alpha.
struct BatchKey {
  const void* texture = nullptr;
  int blend = 0;
  GLint mag = 0, min = 0;  // 0: the texture's own filtering
  Scissor scissor;
  bool operator==(const BatchKey&) const = default;
};

struct Corner {
  GLfloat x, y, u, v, r, g, b, a;
};

struct Batch {
  BatchKey key;
  // Binds the texture: a freed image draws what waits first.
  Image* img = nullptr;
  int frame = 0;
  View view;
  std::vector<Corner> corners;
};

Batch g_batch;
std::uint64_t g_batchesDrawn = 0;

// Lines waiting to be drawn as one: the same blending, colour, alpha, scissor box and
// matrices, and the same kind of primitive (pixel points or the quads of level and upright
// runs), in the order they were drawn.
struct LineBatch {
  GLenum mode = GL_POINTS;
  int blend = 0;
  GLfloat r = 0, g = 0, b = 0, a = 0;
  Scissor scissor;
  View view;
  std::vector<GLfloat> xy;

  bool takes(GLenum m, const View& v) const {
    return !xy.empty() && mode == m && blend == g_state.blend && r == g_state.r / 255.0f &&
           g == g_state.g / 255.0f && b == g_state.b / 255.0f && a == g_state.alpha &&
           scissor == currentScissor() && view.sameAs(v);
  }
};
LineBatch g_lines;
constexpr std::size_t kFewCorners = 4 * 8;

// Every client array but the batch's own is off while it draws (the 3D engine leaves its
// normals on, pointing at a mesh), and each comes back as it was after. Done by hand: the
// client attribute stack may be full.
void drawCorners(const std::vector<Corner>& corners) {
  struct Array {
    GLenum name;
    bool want;
    GLboolean was = GL_FALSE;
  };
  Array arrays[] = {{GL_VERTEX_ARRAY, true},     {GL_TEXTURE_COORD_ARRAY, true},
                    {GL_COLOR_ARRAY, true},      {GL_NORMAL_ARRAY, false},
                    {GL_INDEX_ARRAY, false},     {GL_EDGE_FLAG_ARRAY, false},
                    {GL_FOG_COORD_ARRAY, false}, {GL_SECONDARY_COLOR_ARRAY, false}};
  const int count = GLEW_VERSION_1_4 ? 8 : 6;
  GLint clientUnit = GL_TEXTURE0_ARB;
  unsigned otherUnits = 0;  // units above 0 whose coordinate array was on
  if (glClientActiveTextureARB) {
    glGetIntegerv(GL_CLIENT_ACTIVE_TEXTURE_ARB, &clientUnit);
    for (int u = 1; u < std::min(textureUnits(), 8); ++u) {
      glClientActiveTextureARB(GL_TEXTURE0_ARB + u);
      if (glIsEnabled(GL_TEXTURE_COORD_ARRAY)) {
        otherUnits |= 1u << u;
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
      }
    }
    glClientActiveTextureARB(GL_TEXTURE0_ARB);
  }
  auto set = [](GLenum name, bool on) {
    if (on)
      glEnableClientState(name);
    else
      glDisableClientState(name);
  };
  for (int i = 0; i < count; ++i) {
    arrays[i].was = glIsEnabled(arrays[i].name);
    if (bool(arrays[i].was) != arrays[i].want) set(arrays[i].name, arrays[i].want);
  }
  const GLsizei stride = sizeof(Corner);
  glVertexPointer(2, GL_FLOAT, stride, &corners[0].x);
  glTexCoordPointer(2, GL_FLOAT, stride, &corners[0].u);
  glColorPointer(4, GL_FLOAT, stride, &corners[0].r);
  glDrawArrays(GL_QUADS, 0, GLsizei(corners.size()));
  for (int i = 0; i < count; ++i)
    if (bool(arrays[i].was) != arrays[i].want) set(arrays[i].name, arrays[i].was);
  if (glClientActiveTextureARB) {
    for (int u = 1; u < 8; ++u)
      if (otherUnits & (1u << u)) {
        glClientActiveTextureARB(GL_TEXTURE0_ARB + u);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
      }
    glClientActiveTextureARB(GLenum(clientUnit));
  }
}

// Runs `draw` with the matrices and viewport of `then` (what the waiting draws were placed
// with), leaving the caller's as they were.
template <class F>
void inViewOf(const View& then, F draw) {
  const View now = View::current();
  const bool moved = !now.sameAs(then);
  GLint mode = GL_MODELVIEW;
  if (moved) {
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(then.p);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(then.m);
    glViewport(then.vp[0], then.vp[1], then.vp[2], then.vp[3]);
  }
  draw();
  if (moved) {
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(now.p);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(now.m);
    glMatrixMode(GLenum(mode));
    glViewport(now.vp[0], now.vp[1], now.vp[2], now.vp[3]);
  }
}

void flushLines() {
  LineBatch& l = g_lines;
  if (!graphicsOpen()) {
    l.xy.clear();
    return;
  }
  prepare(false, l.blend, l.r, l.g, l.b, l.a, l.scissor);
  glDisable(GL_POINT_SMOOTH);
  glPointSize(1.0f);
  inViewOf(l.view, [&] {
    glBegin(l.mode);
    for (std::size_t i = 0; i + 1 < l.xy.size(); i += 2) glVertex2f(l.xy[i], l.xy[i + 1]);
    glEnd();
  });
  l.xy.clear();
}

void flushBatch() {
  if (!g_lines.xy.empty()) flushLines();
  if (g_batch.corners.empty()) return;
  if (!graphicsOpen()) {
    g_batch.corners.clear();
    return;
  }
  const BatchKey& k = g_batch.key;
  prepare(true, k.blend, 1, 1, 1, 1, k.scissor);
  ++g_batchesDrawn;
  if (!g_batch.img->bind(g_batch.frame)) {
    g_batch.corners.clear();
    return;
  }
  if (k.mag) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, k.mag);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, k.min);
  }
  // The corners were placed with the matrices of their draws.
  inViewOf(g_batch.view, [] {
    const std::vector<Corner>& corners = g_batch.corners;
    if (corners.size() <= kFewCorners) {
      // Too few to pay for setting up the arrays.
      glBegin(GL_QUADS);
      for (const Corner& c : corners) {
        glColor4f(c.r, c.g, c.b, c.a);
        glTexCoord2f(c.u, c.v);
        glVertex2f(c.x, c.y);
      }
      glEnd();
    } else {
      drawCorners(corners);
    }
  });
  g_batch.corners.clear();
}

void prepareCurrent(bool textured) {
  flushBatch();
  pictureTouched();
  prepare(textured, g_state.blend, g_state.r / 255.0f, g_state.g / 255.0f, g_state.b / 255.0f,
          g_state.alpha, currentScissor());
}

}  // namespace

void flushDraws() {
  if ((g_batch.corners.empty() && g_lines.xy.empty()) || !graphicsOpen()) {
    g_batch.corners.clear();
    g_lines.xy.clear();
    return;
  }
  // The caller (a 3D pass set up already, a clear) expects its state as it left it.
  GLint depth = 0, max = 0;
  glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &depth);
  glGetIntegerv(GL_MAX_ATTRIB_STACK_DEPTH, &max);
  const bool keep = depth < max;
  if (keep)
    glPushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_COLOR_BUFFER_BIT | GL_CURRENT_BIT |
                 GL_SCISSOR_BIT | GL_POLYGON_BIT | GL_POINT_BIT);
  flushBatch();
  if (keep) glPopAttrib();
}

std::uint64_t batchesDrawn() { return g_batchesDrawn; }

void setDrawWhole(bool whole) {
  flushDraws();
  g_drawWhole = whole;
}

void setDrawRecorder(std::function<void(const DrawRecord&)> recorder) {
  g_recorder = std::move(recorder);
}

void recordDraw(DrawRecord::Kind kind, const Image* img, float x, float y, float x2, float y2,
                int frame, const std::string& text) {
  if (!g_recorder) return;
  DrawRecord d;
  d.kind = kind;
  d.img = img;
  d.x = x;
  d.y = y;
  d.x2 = x2;
  d.y2 = y2;
  d.frame = frame;
  copyDrawState(d);
  d.text = text;
  g_recorder(d);
}

void setBlend(int mode) {
  if (mode >= kBlendMask && mode <= kBlendShade) g_state.blend = mode;
}
int getBlend() { return g_state.blend; }

void setColor(int r, int g, int b) {
  g_state.r = std::clamp(r, 0, 255);
  g_state.g = std::clamp(g, 0, 255);
  g_state.b = std::clamp(b, 0, 255);
}
void getColor(int& r, int& g, int& b) {
  r = g_state.r;
  g = g_state.g;
  b = g_state.b;
}

void setAlpha(float a) { g_state.alpha = a > 0.0f ? std::min(a, 1.0f) : 0.0f; }
float getAlpha() { return g_state.alpha; }

void setScale(float sx, float sy) {
  g_state.sx = sx;
  g_state.sy = sy;
}
void getScale(float& sx, float& sy) {
  sx = g_state.sx;
  sy = g_state.sy;
}

void setRotation(float deg) { g_state.rotation = deg; }
float getRotation() { return g_state.rotation; }

void setViewport(int x, int y, int w, int h) {
  g_state.viewportSet = true;
  g_state.vx = x;
  g_state.vy = y;
  g_state.vw = w;
  g_state.vh = h;
}
void getViewport(int& x, int& y, int& w, int& h) {
  if (!g_state.viewportSet) {
    x = 0;
    y = 0;
    w = graphicsWidth();
    h = graphicsHeight();
    return;
  }
  x = g_state.vx;
  y = g_state.vy;
  w = g_state.vw;
  h = g_state.vh;
}

namespace {

// Drawn larger than itself a picture samples only its own size, never a halved copy (a light
// spark as it grows).
bool drawnLarger() { return std::fabs(g_state.sx) > 1.0f && std::fabs(g_state.sy) > 1.0f; }

// The copies of a mipmapped frame that a filtered draw smaller than the frame can sample, at
// the given scale and turn in the given view: OpenGL picks them from the texels a pixel spans,
// give or take its rounding (and, turned, its way of measuring the span); false when it
// cannot be told.
bool sampledLevels(const Image* img, int frame, const View& view, const Transform& t, int& first,
                   int& last) {
  if (!view.affine()) return false;
  const double hx = view.vp[2] / 2.0, hy = view.vp[3] / 2.0;
  // Window pixels per texel along the frame's x (u) and y (v).
  const double ux = (view.c[0] * t.a + view.c[4] * t.c) * hx;
  const double uy = (view.c[1] * t.a + view.c[5] * t.c) * hy;
  const double vx = (view.c[0] * t.b + view.c[4] * t.d) * hx;
  const double vy = (view.c[1] * t.b + view.c[5] * t.d) * hy;
  const double det = ux * vy - vx * uy;
  if (!(std::fabs(det) > 1e-12)) return false;
  // Texels per window pixel, along the window's x and y.
  const double dudx = vy / det, dudy = -vx / det, dvdx = -uy / det, dvdy = ux / det;
  const double rx = std::hypot(dudx, dvdx), ry = std::hypot(dudy, dvdy);
  const bool upright = std::fabs(dudy) <= 1e-9 * rx && std::fabs(dvdx) <= 1e-9 * ry;
  const double margin = upright ? 0.1 : 0.5;
  const double lo = std::log2(std::min(rx, ry)) - margin, hi = std::log2(std::max(rx, ry)) + margin;
  if (!std::isfinite(lo) || !std::isfinite(hi)) return false;
  const int levels = img->levelCount(frame);
  first = int(std::clamp(std::floor(lo), 0.0, double(levels - 1)));
  last = int(std::clamp(std::floor(hi) + 1, 0.0, double(levels - 1)));
  return true;
}

// The part of a frame that can change a pixel at the current blending and alpha, as
// fractions of the frame (left, top, right, bottom); false when no part can. A texel whose
// alpha after the draw's own comes to less than half a step of 255 leaves the pixel under it
// as it was (masked: fails the test), and filtering reaches one texel further, in each copy
// the draw samples: faint puffs of smoke cover a fraction of their square.
bool visiblePart(const Image* img, int frame, bool exact, const View& view, const Transform& t,
                 float (&part)[4]) {
  part[0] = part[1] = 0;
  part[2] = part[3] = 1;
  if (g_drawWhole) return true;
  float minAlpha = 0;  // in texel alpha, 0-255
  switch (g_state.blend) {
    case kBlendAlpha:
    case kBlendLight:
      minAlpha = 0.49f / g_state.alpha;
      break;
    case kBlendMask:
      minAlpha = 127.0f / g_state.alpha;
      break;
    default:
      return true;
  }
  // Drawn smaller, the halved copies spread a texel's alpha wider.
  int first = 0, last = 0;
  if ((img->flags() & kMipmapped) && !exact && !drawnLarger() &&
      !sampledLevels(img, frame, view, t, first, last))
    return true;
  const Pixmap& pm = img->frame(frame);
  int w = pm.width(), h = pm.height();
  for (int l = 0; l < first; ++l) w = std::max(1, w / 2), h = std::max(1, h / 2);
  bool any = false;
  for (int l = first; l <= last; ++l) {
    const Image::Box box = img->alphaBox(frame, minAlpha, l);
    if (!box.empty()) {
      const float left = float(std::max(box.x0 - 1, 0)) / float(w);
      const float top = float(std::max(box.y0 - 1, 0)) / float(h);
      const float right = float(std::min(box.x1 + 1, w)) / float(w);
      const float bottom = float(std::min(box.y1 + 1, h)) / float(h);
      part[0] = any ? std::min(part[0], left) : left;
      part[1] = any ? std::min(part[1], top) : top;
      part[2] = any ? std::max(part[2], right) : right;
      part[3] = any ? std::max(part[3], bottom) : bottom;
      any = true;
    }
    w = std::max(1, w / 2);
    h = std::max(1, h / 2);
  }
  return any;
}

void imageNow(Image* img, float x, float y, int frame) {
  if (!img || !graphicsOpen() || frame < 0 || frame >= img->frameCount()) return;
  // Blended or masked at no alpha it leaves every pixel as it was (fading smoke).
  if (g_state.alpha <= 0.0f && g_state.blend != kBlendSolid && g_state.blend != kBlendShade &&
      !g_drawWhole)
    return;
  const View view = View::current();
  // Drawn unturned and unscaled onto whole pixels it samples its texels' centres.
  const bool exact = g_state.sx == 1.0f && g_state.sy == 1.0f && g_state.rotation == 0.0f &&
                     view.pixelAligned(x - img->handleX(), y - img->handleY());
  const Transform t = currentTransform();
  float part[4];
  if (!visiblePart(img, frame, exact, view, t, part)) return;
  const float left = -img->handleX(), top = -img->handleY();
  const float u0 = left + part[0] * img->width(), v0 = top + part[1] * img->height();
  const float u1 = left + part[2] * img->width(), v1 = top + part[3] * img->height();
  float xs[4], ys[4];
  t.apply(u0, v0, xs[0], ys[0]);
  t.apply(u1, v0, xs[1], ys[1]);
  t.apply(u1, v1, xs[2], ys[2]);
  t.apply(u0, v1, xs[3], ys[3]);
  for (int i = 0; i < 4; ++i) {
    xs[i] += x;
    ys[i] += y;
  }
  // A picture off the screen (much of a scrolled farm) costs nothing.
  if (view.outside(xs, ys) && !g_drawWhole) return;
  pictureTouched();
  if (!g_lines.xy.empty()) flushBatch();
  const void* texture = img->textureOf(frame);
  const bool joins = !g_batch.corners.empty() && g_batch.key.texture == texture;
  // Uploads the frame at its first draw; then whether it is opaque is known.
  if (!joins) {
    if (glActiveTextureARB) glActiveTextureARB(GL_TEXTURE0_ARB);
    if (!img->bind(frame)) return;
  }
  BatchKey key;
  key.texture = texture;
  key.blend = g_state.blend;
  // Cheaper ways to the same pixels (a software renderer spends most of a frame here): an
  // opaque picture at full alpha covers whatever is behind it, so it needs no blending;
  // one drawn unturned and unscaled onto whole pixels samples its texels' centres, where
  // filtering gives each texel as it is.
  if ((key.blend == kBlendAlpha || key.blend == kBlendMask) && g_state.alpha >= 1.0f &&
      img->opaque(frame))
    key.blend = kBlendSolid;
  if (img->flags() & kFiltered) {
    const bool mip = (img->flags() & kMipmapped) && !drawnLarger();
    key.mag = exact ? GL_NEAREST : GL_LINEAR;
    key.min = exact ? GL_NEAREST : mip ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
  } else if (img->flags() & kMipmapped) {
    // Unscaled, the halved copies are never sampled; leaving them out of the filter spares
    // a software renderer their level choice at every pixel.
    key.mag = GL_NEAREST;
    key.min = exact ? GL_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
  }
  key.scissor = currentScissor();
  if (!g_batch.corners.empty() && !(g_batch.key == key && g_batch.view.sameAs(view))) flushBatch();
  if (g_batch.corners.empty()) {
    g_batch.key = key;
    g_batch.img = img;
    g_batch.frame = frame;
    g_batch.view = view;
  }
  const GLfloat r = g_state.r / 255.0f, g = g_state.g / 255.0f, b = g_state.b / 255.0f;
  float tu0, tv0, tu1, tv1;
  img->texRect(frame, tu0, tv0, tu1, tv1);
  const float su0 = tu0 + part[0] * (tu1 - tu0), sv0 = tv0 + part[1] * (tv1 - tv0);
  const float su1 = tu0 + part[2] * (tu1 - tu0), sv1 = tv0 + part[3] * (tv1 - tv0);
  const float us[4] = {su0, su1, su1, su0}, vs[4] = {sv0, sv0, sv1, sv1};
  for (int i = 0; i < 4; ++i)
    g_batch.corners.push_back({xs[i], ys[i], us[i], vs[i], r, g, b, g_state.alpha});
}

// Rectangles, lines and ovals take the scale and rotation about their first point.
void rectNow(float x, float y, float w, float h) {
  if (!graphicsOpen()) return;
  prepareCurrent(false);
  const Transform t = currentTransform();
  float px, py;
  glBegin(GL_QUADS);
  t.apply(0, 0, px, py);
  glVertex2f(x + px, y + py);
  t.apply(w, 0, px, py);
  glVertex2f(x + px, y + py);
  t.apply(w, h, px, py);
  glVertex2f(x + px, y + py);
  t.apply(0, h, px, py);
  glVertex2f(x + px, y + py);
  glEnd();
}

// The whole-pixel points (2D units, each standing for the point at its centre) that can land
// on a pixel the viewport and scissor box let through, with room for rounding; false when
// it cannot be told (perspective, a view squashed flat).
bool reachablePoints(const View& view, const Scissor& scissor, double (&box)[4]) {
  if (!view.affine()) return false;
  // The pixels let through, in OpenGL's window coordinates.
  double wx0 = view.vp[0], wy0 = view.vp[1];
  double wx1 = wx0 + view.vp[2], wy1 = wy0 + view.vp[3];
  if (scissor.on) {
    wx0 = std::max(wx0, double(scissor.x));
    wy0 = std::max(wy0, double(scissor.y));
    wx1 = std::min(wx1, double(scissor.x) + scissor.w);
    wy1 = std::min(wy1, double(scissor.y) + scissor.h);
  }
  if (wx0 >= wx1 || wy0 >= wy1 || view.vp[2] <= 0 || view.vp[3] <= 0) {
    box[0] = box[1] = 1;
    box[2] = box[3] = 0;  // nothing
    return true;
  }
  // Window point to 2D units: the matrices' x and y rows inverted.
  const double a = view.c[0], b = view.c[4], c = view.c[1], d = view.c[5];
  const double det = a * d - b * c;
  if (!(std::fabs(det) > 0)) return false;
  box[0] = box[1] = HUGE_VAL;
  box[2] = box[3] = -HUGE_VAL;
  for (double wx : {wx0, wx1})
    for (double wy : {wy0, wy1}) {
      const double nx = (wx - view.vp[0]) * 2 / view.vp[2] - 1 - view.c[12];
      const double ny = (wy - view.vp[1]) * 2 / view.vp[3] - 1 - view.c[13];
      const double ux = (d * nx - b * ny) / det, uy = (a * ny - c * nx) / det;
      box[0] = std::min(box[0], ux);
      box[1] = std::min(box[1], uy);
      box[2] = std::max(box[2], ux);
      box[3] = std::max(box[3], uy);
    }
  if (!std::isfinite(box[0] + box[1] + box[2] + box[3])) return false;
  box[0] -= 2;
  box[1] -= 2;
  box[2] += 2;
  box[3] += 2;
  return true;
}

// Makes the waiting lines take primitives of `mode` in the current state, drawing first
// what waits unlike them.
void queueLines(GLenum mode, const View& view) {
  if (!g_lines.takes(mode, view)) {
    flushBatch();
    g_lines.mode = mode;
    g_lines.blend = g_state.blend;
    g_lines.r = g_state.r / 255.0f;
    g_lines.g = g_state.g / 255.0f;
    g_lines.b = g_state.b / 255.0f;
    g_lines.a = g_state.alpha;
    g_lines.scissor = currentScissor();
    g_lines.view = view;
  }
}

void lineNow(float x1, float y1, float x2, float y2) {
  if (!graphicsOpen()) return;
  pictureTouched();
  const Transform t = currentTransform();
  float ex, ey;
  t.apply(x2 - x1, y2 - y1, ex, ey);
  // Stepped on the CPU and drawn as pixel-centre points: rasterisers differ on which end
  // pixel of a GL line they light, and no pixel is drawn twice (which would show under
  // alpha blending).
  const float limit = 1 << 20;  // keeps the integer stepping safe and bounded
  for (float v : {x1, y1, x1 + ex, y1 + ey})
    if (!(std::fabs(v) < limit)) return;
  int x = int(std::floor(x1)), y = int(std::floor(y1));
  const int xe = int(std::floor(x1 + ex)), ye = int(std::floor(y1 + ey));
  // Points that could not land on a pixel let through are left out (a long grid line
  // mostly off the screen); a level or upright run onto whole pixels is the one quad that
  // covers the same pixel centres.
  int bx0 = -(1 << 21), by0 = bx0, bx1 = 1 << 21, by1 = bx1;
  const View view = View::current();
  double reach[4];
  if (!g_drawWhole && reachablePoints(view, currentScissor(), reach)) {
    const double far = 1 << 21;
    bx0 = int(std::floor(std::clamp(reach[0], -far, far)));
    by0 = int(std::floor(std::clamp(reach[1], -far, far)));
    bx1 = int(std::ceil(std::clamp(reach[2], -far, far)));
    by1 = int(std::ceil(std::clamp(reach[3], -far, far)));
    if (std::max(x, xe) < bx0 || std::min(x, xe) > bx1 || std::max(y, ye) < by0 ||
        std::min(y, ye) > by1)
      return;
    if ((x == xe || y == ye) && view.pixelAligned(float(x), float(y))) {
      const float l = float(std::max(std::min(x, xe), bx0));
      const float r = float(std::min(std::max(x, xe), bx1) + 1);
      const float top = float(std::max(std::min(y, ye), by0));
      const float bottom = float(std::min(std::max(y, ye), by1) + 1);
      queueLines(GL_QUADS, view);
      g_lines.xy.insert(g_lines.xy.end(), {l, top, r, top, r, bottom, l, bottom});
      return;
    }
  }
  const int dx = std::abs(xe - x), dy = -std::abs(ye - y);
  const int stepX = x < xe ? 1 : -1, stepY = y < ye ? 1 : -1;
  int err = dx + dy;
  bool entered = false;
  queueLines(GL_POINTS, view);
  std::vector<GLfloat>& xy = g_lines.xy;
  for (;;) {
    if (x >= bx0 && x <= bx1 && y >= by0 && y <= by1) {
      xy.push_back(x + 0.5f);
      xy.push_back(y + 0.5f);
      entered = true;
    } else if (entered) {
      break;  // the points only move away from the box
    }
    if (x == xe && y == ye) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += stepX;
    }
    if (e2 <= dx) {
      err += dx;
      y += stepY;
    }
  }
}

void ovalNow(float x, float y, float w, float h) {
  if (!graphicsOpen()) return;
  prepareCurrent(false);
  const Transform t = currentTransform();
  const float rx = w / 2, ry = h / 2;
  const int segments = std::clamp(int(std::fabs(rx) + std::fabs(ry)), 16, 256);
  float px, py;
  glBegin(GL_TRIANGLE_FAN);
  t.apply(rx, ry, px, py);
  glVertex2f(x + px, y + py);
  for (int i = 0; i <= segments; ++i) {
    const double a = 2.0 * 3.14159265358979323846 * i / segments;
    t.apply(rx + rx * float(std::cos(a)), ry + ry * float(std::sin(a)), px, py);
    glVertex2f(x + px, y + py);
  }
  glEnd();
}

// Drawn through a short-lived texture so it clips like everything else; untinted,
// in the current blend mode.
void pixmapNow(const Pixmap& pm, int x, int y) {
  if (!graphicsOpen() || pm.width() <= 0 || pm.height() <= 0) return;
  flushBatch();
  Image tmp({pm.converted(pm.format())}, 0);
  pictureTouched();
  prepare(true, g_state.blend, 1.0f, 1.0f, 1.0f, 1.0f, currentScissor());
  if (!tmp.bind(0)) return;
  const float x0 = float(x), y0 = float(y);
  const float x1 = x0 + pm.width(), y1 = y0 + pm.height();
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex2f(x0, y0);
  glTexCoord2f(1, 0);
  glVertex2f(x1, y0);
  glTexCoord2f(1, 1);
  glVertex2f(x1, y1);
  glTexCoord2f(0, 1);
  glVertex2f(x0, y1);
  glEnd();
}

}  // namespace

void drawImage(Image* img, float x, float y, int frame) {
  if (img) recordDraw(DrawRecord::kImage, img, x, y, 0, 0, frame);
  if (img && held(HeldDraw::kImage, img, x, y, 0, 0, frame)) return;
  imageNow(img, x, y, frame);
}

void drawRect(float x, float y, float w, float h) {
  recordDraw(DrawRecord::kRect, nullptr, x, y, w, h, 0);
  if (!held(HeldDraw::kRect, nullptr, x, y, w, h, 0)) rectNow(x, y, w, h);
}

void drawLine(float x1, float y1, float x2, float y2) {
  recordDraw(DrawRecord::kLine, nullptr, x1, y1, x2, y2, 0);
  if (!held(HeldDraw::kLine, nullptr, x1, y1, x2, y2, 0)) lineNow(x1, y1, x2, y2);
}

void drawOval(float x, float y, float w, float h) {
  recordDraw(DrawRecord::kOval, nullptr, x, y, w, h, 0);
  if (!held(HeldDraw::kOval, nullptr, x, y, w, h, 0)) ovalNow(x, y, w, h);
}

void drawPixmap(const Pixmap& pm, int x, int y) {
  if (held(HeldDraw::kPixmap, nullptr, float(x), float(y), 0, 0, 0)) {
    g_held->back().pixmap = pm.converted(pm.format());
    return;
  }
  pixmapNow(pm, x, y);
}

bool samePixels(const HeldDraw& a, const HeldDraw& b) {
  return a.kind == b.kind && a.kind != HeldDraw::kPixmap && a.img == b.img &&
         a.imgSerial == b.imgSerial && a.hx == b.hx && a.hy == b.hy && a.x == b.x &&
         a.y == b.y && a.x2 == b.x2 && a.y2 == b.y2 && a.frame == b.frame &&
         a.blend == b.blend && a.r == b.r && a.g == b.g && a.b == b.b && a.alpha == b.alpha &&
         a.sx == b.sx && a.sy == b.sy && a.rotation == b.rotation &&
         a.viewportSet == b.viewportSet && a.vx == b.vx && a.vy == b.vy && a.vw == b.vw &&
         a.vh == b.vh;
}

bool samePixels(const std::vector<HeldDraw>& a, const std::vector<HeldDraw>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!samePixels(a[i], b[i])) return false;
  return true;
}

void holdDraws(std::vector<HeldDraw>* into) { g_held = into; }

void drawHeld(const std::vector<HeldDraw>& draws) {
  std::vector<HeldDraw>* keep = g_held;
  g_held = nullptr;
  const State saved = g_state;
  for (const HeldDraw& d : draws) {
    g_state.blend = d.blend;
    g_state.r = d.r;
    g_state.g = d.g;
    g_state.b = d.b;
    g_state.alpha = d.alpha;
    g_state.sx = d.sx;
    g_state.sy = d.sy;
    g_state.rotation = d.rotation;
    g_state.viewportSet = d.viewportSet;
    g_state.vx = d.vx;
    g_state.vy = d.vy;
    g_state.vw = d.vw;
    g_state.vh = d.vh;
    switch (d.kind) {
      case HeldDraw::kImage:
        if (d.img) {
          // The handle may have moved since; draw with the one it was held with.
          const float hx = d.img->handleX(), hy = d.img->handleY();
          d.img->setHandle(d.hx, d.hy);
          imageNow(d.img, d.x, d.y, d.frame);
          d.img->setHandle(hx, hy);
        }
        break;
      case HeldDraw::kRect:
        rectNow(d.x, d.y, d.x2, d.y2);
        break;
      case HeldDraw::kLine:
        lineNow(d.x, d.y, d.x2, d.y2);
        break;
      case HeldDraw::kOval:
        ovalNow(d.x, d.y, d.x2, d.y2);
        break;
      case HeldDraw::kPixmap:
        if (d.pixmap) pixmapNow(*d.pixmap, int(d.x), int(d.y));
        break;
    }
  }
  g_state = saved;
  g_held = keep;
}

void setup2DMatrices(int width, int height) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, width, height, 0, -1000, 1000);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

}  // namespace plat
