#include "foundation/gfx/switch2d.h"

#include <GL/glew.h>

#include <array>
#include <deque>

#include "platform/draw2d.h"
#include "platform/graphics.h"

namespace {

struct SavedMatrices {
  std::array<GLfloat, 16> projection;
  std::array<GLfloat, 16> modelview;
};

// Saved here rather than on the GL stacks: a farm frame switches to 2D once more than it
// switches back, and on the GL stacks that surplus would pile up until they overflow and
// a mesh got an old frame's camera. Entries beyond the limit are never restored anyway.
constexpr std::size_t kMaxSaved = 16;
std::deque<SavedMatrices> saved;

}  // namespace

int savedMatrixDepth() { return static_cast<int>(saved.size()); }

void resetSavedMatrices() { saved.clear(); }

int ViewOrtho() {
  SavedMatrices m;
  glGetFloatv(GL_PROJECTION_MATRIX, m.projection.data());
  glGetFloatv(GL_MODELVIEW_MATRIX, m.modelview.data());
  saved.push_back(m);
  if (saved.size() > kMaxSaved) saved.pop_front();

  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  int w = plat::graphicsWidth();
  int h = plat::graphicsHeight();
  if (w <= 0 || h <= 0) {
    w = 800;
    h = 600;
  }
  glOrtho(0, w, h, 0, -1000, 1000);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  return 0;
}

int ViewPerspective() {
  if (!saved.empty()) {
    const SavedMatrices& m = saved.back();
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(m.projection.data());
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(m.modelview.data());
    saved.pop_back();
  }
  glMatrixMode(GL_MODELVIEW);
  return 0;
}

int Use2D() {
  int vx, vy, vw, vh;
  plat::getViewport(vx, vy, vw, vh);
  glDisable(GL_LIGHTING);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_FOG);
  glDisable(GL_CULL_FACE);
  glMatrixMode(GL_TEXTURE);
  glLoadIdentity();
  ViewOrtho();
  // Re-applying the viewport brings back the scissor box of a partial viewport.
  plat::setViewport(vx, vy, vw, vh);
  plat::drawRect(-10, -10, 5, 5);
  return 0;
}

int EnableStates() {
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_LIGHTING);
  glEnable(GL_SCISSOR_TEST);
  glEnable(GL_FOG);
  glEnable(GL_CULL_FACE);
  glLoadIdentity();
  ViewPerspective();
  return 0;
}
