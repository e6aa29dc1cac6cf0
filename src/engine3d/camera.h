// Camera: viewport, clearing, range, zoom, linear fog, the view set up in perspective
// or in a fixed orthographic box, frustum tests and projection of points to the window.
#pragma once

#include <array>
#include <list>
#include <memory>

#include "engine3d/entity.h"

class TCamera : public TEntity {
 public:
  using CameraList = std::list<std::shared_ptr<TCamera>>;

  // Every camera, in entity order; the render pass renders them in this order.
  static CameraList cam_list;
  // Window coordinates of the last CameraProject of any camera.
  static float projected_x, projected_y, projected_z;

  TCamera();

  int vx = 0, vy = 0;  // vy: bottom edge, pixels up from the bottom of the screen
  int vwidth = 0, vheight = 0;
  float cls_r = 0, cls_g = 0, cls_b = 0;
  int cls_color = 1;    // cleared when exactly 1
  int cls_zbuffer = 1;  // cleared when exactly 1
  float range_near = 1, range_far = 1000;
  float zoom = 1;
  int fog_mode = 0;  // linear fog when above 0
  float fog_r = 0, fog_g = 0, fog_b = 0;
  float fog_range_near = 1, fog_range_far = 1000;
  // Read back at the last perspective update.
  std::array<double, 16> mod_mat{};
  std::array<double, 16> proj_mat{};
  std::array<int, 4> viewport{};
  // Right, left, bottom, top, far, near: a, b, c, d normalised.
  std::array<std::array<float, 4>, 6> frustum{};

  static std::shared_ptr<TCamera> CreateCamera(const TEntityPtr& parent = nullptr);
  TEntityPtr CopyEntity(const TEntityPtr& parent) override;
  // Perspective set-up of the frame.
  int Update() override;
  // The same with the orthographic box -1000..1000 on every axis; nothing at all
  // when the camera or its parent is hidden.
  int UpdateISO();

  // y counts from the top of the screen; stored flipped against TGlobal::height.
  int CameraViewport(int x, int y, int width, int height);
  // 0 to 255 scale.
  int CameraClsColor(float red, float green, float blue);
  int CameraClsMode(int color, int zbuffer);
  int CameraRange(float near_range, float far_range);
  int CameraZoom(float z);
  int CameraFogMode(int m);
  int CameraFogColor(float red, float green, float blue);
  int CameraFogRange(float near_range, float far_range);
  // Projects an internal-frame point with the matrices of the last perspective update.
  int CameraProject(float x, float y, float z);
  static float ProjectedX() { return projected_x; }
  static float ProjectedY() { return projected_y; }
  static float ProjectedZ() { return projected_z; }
  // 0 when outside (or the entity has no radius); otherwise near distance + radius.
  float EntityInView(const TEntity& entity) const;
  int ExtractFrustum();
  float EntityInFrustum(const TEntity& entity) const;
  float SphereInFrustum(float x, float y, float z, float radius) const;

 protected:
  void OnFreed() override;
  void OrderChanged() override;

 private:
  // Viewport, scissor, clearing and fog: the steps both updates share.
  void SetUpViewport();
  void LoadViewMatrix();
  void AddToCameraList();
};

// Procedural forms.
using TCameraPtr = std::shared_ptr<TCamera>;
TCameraPtr CreateCamera(const TEntityPtr& parent = nullptr);
int CameraViewport(const TCameraPtr& cam, int x, int y, int width, int height);
int CameraClsColor(const TCameraPtr& cam, float red, float green, float blue);
int CameraClsMode(const TCameraPtr& cam, int color, int zbuffer);
int CameraRange(const TCameraPtr& cam, float near_range, float far_range);
int CameraZoom(const TCameraPtr& cam, float zoom);
int CameraFogMode(const TCameraPtr& cam, int mode);
int CameraFogColor(const TCameraPtr& cam, float red, float green, float blue);
int CameraFogRange(const TCameraPtr& cam, float near_range, float far_range);
int CameraProject(const TCameraPtr& cam, float x, float y, float z);
float ProjectedX();
float ProjectedY();
float ProjectedZ();
// The camera's answer truncated toward zero: 0 outside the view, and below 1.
int EntityInView(const TEntityPtr& entity, const TCameraPtr& cam);
