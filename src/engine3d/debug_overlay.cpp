/*
 * Prints an entity's placement and matrix over the 3D picture. DebugEntity has DebugEntityLines
 * choose a descendant and lay out the text, then hands each line to DebugText, which switches to
 * pixel coordinates, draws and switches back. The selection lives in TGlobal::cno, so it carries
 * over from call to call and from one entity to another.
 */
#include "engine3d/debug_overlay.h"

#include <GL/glew.h>

#include <algorithm>

#include "engine3d/entity.h"
#include "engine3d/global.h"
#include "platform/convert.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/input.h"
#include "platform/pending_draws.h"

namespace {

constexpr int kNextKey = 190;  // full stop
constexpr int kPrevKey = 188;  // comma

// Tiny values print as 0 rather than as float noise.
std::string shown(float v) {
  if (v > -0.0001f && v < 0.0001f) v = 0;
  return plat::toText(v);
}

// The built-in font in plain white at 1:1, whatever the 2D layer was set to.
void drawPlainText(int x, int y, const std::string& text) {
  // The 2D settings are read before any is changed and put back after the text, so the caller's
  // own 2D drawing is not affected.
  const int blend = plat::getBlend();
  int r = 0, g = 0, b = 0;
  plat::getColor(r, g, b);
  const float alpha = plat::getAlpha(), rotation = plat::getRotation();
  float sx = 1, sy = 1;
  plat::getScale(sx, sy);
  auto font = plat::getImageFont();

  plat::setBlend(plat::kBlendAlpha);
  plat::setColor(255, 255, 255);
  plat::setAlpha(1);
  plat::setScale(1, 1);
  plat::setRotation(0);
  plat::setImageFont(nullptr);
  plat::drawText(text, static_cast<float>(x), static_cast<float>(y));

  plat::setImageFont(font);
  plat::setRotation(rotation);
  plat::setScale(sx, sy);
  plat::setAlpha(alpha);
  plat::setColor(r, g, b);
  plat::setBlend(blend);
}

}  // namespace

int DebugText(int x, int y, const std::string& text) {
  glMatrixMode(GL_TEXTURE);
  glLoadIdentity();
  // GLEW leaves these pointers null where the multitexture extension is absent; there is then one
  // unit and nothing to select.
  if (glActiveTextureARB) glActiveTextureARB(GL_TEXTURE0_ARB);
  if (glClientActiveTextureARB) glClientActiveTextureARB(GL_TEXTURE0_ARB);
  glEnable(GL_TEXTURE_2D);
  glDisable(GL_LIGHTING);
  glColor3f(1, 1, 1);

  // Pixel matrices over the current viewport for the text alone; the 3D state the
  // 2D draw changes comes back afterwards.
  GLint vp[4] = {};
  glGetIntegerv(GL_VIEWPORT, vp);
  // glPushAttrib does not save matrix contents, so projection and modelview are pushed separately
  // below.
  glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_SCISSOR_BIT | GL_TEXTURE_BIT);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  // Bottom and top are swapped so that y 0 is the upper edge and y grows downward, one unit to a
  // pixel.
  glOrtho(0, vp[2], vp[3], 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  drawPlainText(x, y, text);
  // The text has to be issued while the pixel matrices are loaded; after the pops it would be
  // drawn with the 3D ones.
  plat::flushDraws();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glPopAttrib();

  glColor3f(1, 1, 1);
  glEnable(GL_LIGHTING);
  glDisable(GL_TEXTURE_2D);
  glMatrixMode(GL_TEXTURE);
  return 0;
}

std::vector<DebugLine> DebugEntityLines(const TEntity& entity) {
  // Both keys are read every time so that an old hit of either never lingers.
  const bool next = plat::keyHit(kNextKey) > 0;
  const bool prev = plat::keyHit(kPrevKey) > 0;
  if (next) ++TGlobal::cno;
  if (prev) --TGlobal::cno;
  const int n = TEntity::CountAllChildren(entity, 0);
  // Clamped after stepping, so the selection stops at either end instead of wrapping: with 5
  // descendants, a step up from 5 stays at 5.
  TGlobal::cno = std::clamp(TGlobal::cno, 0, n);

  int counter = 0;
  // The search counts from 1, so cno 0 finds nothing and the entity itself is shown.
  TEntityPtr child = entity.GetChildFromAll(TGlobal::cno, counter);
  const TEntity& e = child ? *child : entity;

  std::vector<DebugLine> lines;
  lines.push_back({0, 80, plat::toText(TGlobal::cno) + ". " + e.name + " (" + e.class_name + ")"});
  const char* labels[6] = {"X", "Y: ", "Z: ", "Pitch: ", "Yaw: ", "Roll: "};
  for (int global = 1; global >= 0; --global) {
    const float values[6] = {e.EntityX(global),     e.EntityY(global),   e.EntityZ(global),
                             e.EntityPitch(global), e.EntityYaw(global), e.EntityRoll(global)};
    // Six rows 20 pixels apart: global values at y 120 to 220, local ones at 260 to 360.
    const int top = global ? 120 : 260;
    for (int i = 0; i < 6; ++i) {
      std::string label = i ? labels[i] : (global ? "X (g): " : "X (l): ");
      lines.push_back({0, top + 20 * i, label + shown(values[i])});
    }
  }
  // The first grid index runs across the screen, so the position in grid[3] appears as the
  // rightmost column.
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i < 4; ++i) lines.push_back({100 * i, 400 + 20 * k, shown(e.mat.grid[i][k])});
  return lines;
}

int DebugEntity(const std::shared_ptr<TEntity>& entity) {
  for (const DebugLine& line : DebugEntityLines(*entity)) DebugText(line.x, line.y, line.text);
  return 0;
}

int MouseXSpeed() {
  // Starting from 0, the first call returns the mouse position itself rather than a movement.
  static int last = 0;
  const int x = plat::mouseX();
  const int speed = x - last;
  last = x;
  return speed;
}

int MouseYSpeed() {
  static int last = 0;
  const int y = plat::mouseY();
  const int speed = y - last;
  last = y;
  return speed;
}
