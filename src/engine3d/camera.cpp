/*
 * Sets up OpenGL for a camera and answers visibility and projection questions from what that
 * set-up left behind. Update clears the viewport, loads the projection and then the inverse of the
 * camera's matrix, reads both back and derives six clip planes. The frustum tests and
 * CameraProject depend on those stored results, so they describe the last update and not a camera
 * moved since. Cameras live in cam_list beside the general entity list, and creating, copying,
 * reordering and freeing one keep that list in step.
 */
#include "engine3d/camera.h"

#include <GL/glew.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>

#include "engine3d/global.h"
#include "engine3d/quaternion.h"
#include "platform/convert.h"
#include "platform/graphics.h"
#include "platform/pending_draws.h"

TCamera::CameraList TCamera::cam_list;
float TCamera::projected_x = 0;
float TCamera::projected_y = 0;
float TCamera::projected_z = 0;

TCamera::TCamera() = default;

// Uses shared_from_this, so the camera must already be held by a shared_ptr; that rules out a call
// from the constructor.
void TCamera::AddToCameraList() {
  auto self = std::static_pointer_cast<TCamera>(shared_from_this());
  InsertByOrder(cam_list, self);
}

std::shared_ptr<TCamera> TCamera::CreateCamera(const TEntityPtr& parent) {
  auto cam = std::make_shared<TCamera>();
  cam->CameraViewport(0, 0, TGlobal::width, TGlobal::height);
  cam->class_name = "CAMERA";
  cam->AddParent(parent);
  cam->EntityListAdd();
  cam->AddToCameraList();
  // UpdateMat(0) builds on the matrix already in mat, so the parent's must be put there first; a
  // root starts from the identity instead.
  if (parent) {
    cam->mat.Overwrite(parent->mat);
    cam->UpdateMat(0);
  } else {
    cam->UpdateMat(1);
  }
  return cam;
}

TEntityPtr TCamera::CopyEntity(const TEntityPtr& parent) {
  auto cam = std::make_shared<TCamera>();
  cam->CopyFrom(*this, parent);
  // Follows CopyFrom, which has by then set the order that decides the place in cam_list.
  cam->AddToCameraList();
  cam->vx = vx;
  cam->vy = vy;
  cam->vwidth = vwidth;
  cam->vheight = vheight;
  cam->cls_r = cls_r;
  cam->cls_g = cls_g;
  cam->cls_b = cls_b;
  cam->cls_color = cls_color;
  cam->cls_zbuffer = cls_zbuffer;
  cam->range_near = range_near;
  cam->range_far = range_far;
  cam->zoom = zoom;
  cam->fog_mode = fog_mode;
  cam->fog_r = fog_r;
  cam->fog_g = fog_g;
  cam->fog_b = fog_b;
  cam->fog_range_near = fog_range_near;
  cam->fog_range_far = fog_range_far;
  return cam;
}

void TCamera::OnFreed() {
  // The list holds a strong reference. Dropping it here does not destroy the camera in the middle
  // of the call, because FreeEntity keeps its own until it returns.
  cam_list.remove_if([this](const std::shared_ptr<TCamera>& c) { return c.get() == this; });
}

void TCamera::OrderChanged() {
  auto self = std::static_pointer_cast<TCamera>(shared_from_this());
  auto it = std::find(cam_list.begin(), cam_list.end(), self);
  if (it == cam_list.end()) return;  // freed
  // Taken out and inserted afresh, since the list is sorted only on insertion; self keeps the
  // camera alive between the two steps.
  cam_list.erase(it);
  InsertByOrder(cam_list, self);
}

// ---- settings ----

int TCamera::CameraViewport(int x, int y, int w, int h) {
  vx = x;
  // OpenGL measures from the bottom edge: on a screen 600 high, y 50 with h 200 is stored as 350.
  // The height is read at this moment, so a later change of TGlobal::height needs a new call.
  vy = TGlobal::height - h - y;
  vwidth = w;
  vheight = h;
  return 0;
}

int TCamera::CameraClsColor(float red, float green, float blue) {
  cls_r = red / 255.0f;
  cls_g = green / 255.0f;
  cls_b = blue / 255.0f;
  return 0;
}

int TCamera::CameraClsMode(int color, int zbuffer) {
  cls_color = color;
  cls_zbuffer = zbuffer;
  return 0;
}

int TCamera::CameraRange(float near_range, float far_range) {
  range_near = near_range;
  range_far = far_range;
  return 0;
}

int TCamera::CameraZoom(float z) {
  zoom = z;
  return 0;
}

int TCamera::CameraFogMode(int m) {
  fog_mode = m;
  return 0;
}

int TCamera::CameraFogColor(float red, float green, float blue) {
  fog_r = red / 255.0f;
  fog_g = green / 255.0f;
  fog_b = blue / 255.0f;
  return 0;
}

int TCamera::CameraFogRange(float near_range, float far_range) {
  fog_range_near = near_range;
  fog_range_far = far_range;
  return 0;
}

// ---- frame set-up ----

void TCamera::SetUpViewport() {
  // Draws still queued must go out before the viewport, clear and fog settings below change the
  // state they would be drawn with.
  plat::flushDraws();
  plat::pictureTouched();
  glViewport(vx, vy, vwidth, vheight);
  // glClear disregards the viewport but obeys the scissor box while the scissor test is on, so the
  // box gets the same rectangle.
  glScissor(vx, vy, vwidth, vheight);
  glClearColor(cls_r, cls_g, cls_b, 1.0f);
  if (cls_color == 1 && cls_zbuffer == 1) {
    // The depth mask also governs glClear: with depth writes left off by earlier drawing, the
    // depth buffer would keep its old contents.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (cls_color == 1) {
    glClear(GL_COLOR_BUFFER_BIT);
  } else if (cls_zbuffer == 1) {
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  if (fog_mode > 0) {
    glEnable(GL_FOG);
    glFogi(GL_FOG_MODE, GL_LINEAR);
    glFogf(GL_FOG_START, fog_range_near);
    glFogf(GL_FOG_END, fog_range_far);
    const GLfloat colour[4] = {fog_r, fog_g, fog_b, 1.0f};
    glFogfv(GL_FOG_COLOR, colour);
  } else {
    glDisable(GL_FOG);
  }
}

void TCamera::LoadViewMatrix() {
  glMatrixMode(GL_MODELVIEW);
  // The camera's matrix takes camera space to the world; drawing needs the opposite direction,
  // hence the inverse. Modelview stays the selected matrix mode afterwards.
  const TMatrix view = MatInverse(mat);
  glLoadMatrixf(view.data());
}

int TCamera::Update() {
  SetUpViewport();
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // An empty viewport draws nothing; keep its projection finite.
  const double aspect = vheight != 0 ? double(float(vwidth) / float(vheight)) : 1.0;
  // Zoom fixes the horizontal angle and the vertical one follows from the aspect: at zoom 1 an 800
  // by 600 viewport sees 90 degrees across and about 73.7 degrees up and down. Zoom 2 halves the
  // tangent of the half angle.
  const double fovy = 2.0 * std::atan(1.0 / (aspect * zoom)) * 180.0 / M_PI;
  gluPerspective(fovy, aspect, range_near, range_far);
  LoadViewMatrix();
  // Read back once both matrices are loaded; CameraProject works from these copies, which
  // UpdateISO leaves alone.
  glGetDoublev(GL_MODELVIEW_MATRIX, mod_mat.data());
  glGetDoublev(GL_PROJECTION_MATRIX, proj_mat.data());
  glGetIntegerv(GL_VIEWPORT, viewport.data());
  ExtractFrustum();
  return 0;
}

int TCamera::UpdateISO() {
  auto p = parent.lock();
  if ((p && p->hidden == 1) || hidden == 1) return 0;
  SetUpViewport();
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-1000, 1000, -1000, 1000, -1000, 1000);
  LoadViewMatrix();
  ExtractFrustum();
  return 0;
}

int TCamera::ExtractFrustum() {
  float proj[16], modl[16], clip[16];
  glGetFloatv(GL_PROJECTION_MATRIX, proj);
  glGetFloatv(GL_MODELVIEW_MATRIX, modl);
  // Multiplies modelview by projection into one matrix, so the planes come out in world space and
  // points can be tested without being moved to camera space first.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      clip[4 * r + c] = modl[4 * r] * proj[c] + modl[4 * r + 1] * proj[4 + c] +
                        modl[4 * r + 2] * proj[8 + c] + modl[4 * r + 3] * proj[12 + c];
  // Each plane from column 3 plus or minus column 0, 1 or 2 of the clip matrix.
  const struct {
    int col;
    float sign;
  } planes[6] = {{0, -1}, {0, 1}, {1, 1}, {1, -1}, {2, -1}, {2, 1}};
  for (int p = 0; p < 6; ++p) {
    auto& plane = frustum[p];
    for (int k = 0; k < 4; ++k)
      plane[k] = clip[4 * k + 3] + planes[p].sign * clip[4 * k + planes[p].col];
    // Scaling the normal to length 1 turns the plane expression into a true distance, which the
    // sphere test compares with a radius.
    const float len = std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]);
    if (len > 0)  // a degenerate matrix leaves the plane as it came
      for (float& v : plane) v /= len;
  }
  return 0;
}

// ---- queries ----

float TCamera::SphereInFrustum(float x, float y, float z, float radius) const {
  float dist = 0;
  for (const auto& p : frustum) {
    dist = p[0] * x + p[1] * y + p[2] * z + p[3];
    // Wholly behind a single plane is enough to reject. A sphere that just touches a plane from
    // outside counts as outside, so a sphere that passes has dist + radius above 0.
    if (dist <= -radius) return 0;
  }
  // dist is left over from the last plane tested, the near one, so the plane order in
  // ExtractFrustum matters here. A centre 5 beyond the near plane with radius 2 gives 7.
  return dist + radius;
}

float TCamera::EntityInFrustum(const TEntity& e) const {
  return SphereInFrustum(e.mat.grid[3][0], e.mat.grid[3][1], e.mat.grid[3][2], e.cull_radius);
}

float TCamera::EntityInView(const TEntity& e) const {
  if (e.radius == 0) return 0;
  // EntityZ(1) is the negated internal z; negating it again returns to the frame of the planes,
  // the same point EntityInFrustum reads straight from the matrix.
  return SphereInFrustum(e.EntityX(1), e.EntityY(1), -e.EntityZ(1), e.cull_radius);
}

int TCamera::CameraProject(float x, float y, float z) {
  // Zeros give the shared results defined values even if gluProject fails. Its window y grows
  // upward from the bottom, unlike the y passed to CameraViewport.
  GLdouble wx = 0, wy = 0, wz = 0;
  gluProject(x, y, z, mod_mat.data(), proj_mat.data(), viewport.data(), &wx, &wy, &wz);
  projected_x = float(wx);
  projected_y = float(wy);
  projected_z = float(wz);
  return 0;
}

// ---- procedural forms ----

TCameraPtr CreateCamera(const TEntityPtr& parent) { return TCamera::CreateCamera(parent); }
int CameraViewport(const TCameraPtr& cam, int x, int y, int width, int height) {
  return cam->CameraViewport(x, y, width, height);
}
int CameraClsColor(const TCameraPtr& cam, float red, float green, float blue) {
  return cam->CameraClsColor(red, green, blue);
}
int CameraClsMode(const TCameraPtr& cam, int color, int zbuffer) {
  return cam->CameraClsMode(color, zbuffer);
}
int CameraRange(const TCameraPtr& cam, float near_range, float far_range) {
  return cam->CameraRange(near_range, far_range);
}
int CameraZoom(const TCameraPtr& cam, float zoom) { return cam->CameraZoom(zoom); }
int CameraFogMode(const TCameraPtr& cam, int mode) { return cam->CameraFogMode(mode); }
int CameraFogColor(const TCameraPtr& cam, float red, float green, float blue) {
  return cam->CameraFogColor(red, green, blue);
}
int CameraFogRange(const TCameraPtr& cam, float near_range, float far_range) {
  return cam->CameraFogRange(near_range, far_range);
}
int CameraProject(const TCameraPtr& cam, float x, float y, float z) {
  return cam->CameraProject(x, y, z);
}
float ProjectedX() { return TCamera::ProjectedX(); }
float ProjectedY() { return TCamera::ProjectedY(); }
float ProjectedZ() { return TCamera::ProjectedZ(); }
int EntityInView(const TEntityPtr& entity, const TCameraPtr& cam) {
  // NaN (an entity placed at an infinity) reads 0.
  return plat::trunc32(cam->EntityInView(*entity));
}
