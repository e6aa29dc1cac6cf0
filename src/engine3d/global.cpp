/*
 * Opens the graphics mode, sets the fixed-function OpenGL state, and animates and renders the
 * scene. Graphics3D comes first, because GraphicsInit and the render passes need its context.
 * UpdateWorld poses the entities; RenderWorld then sends the cameras that are not hidden through
 * RenderPass, which sets view and lights, sorts the visible meshes into a local list, turns the
 * sprites towards that camera and draws in list order. Settings are static and shared by the whole
 * program.
 */
#include "engine3d/global.h"

#include <GL/glew.h>

#include "engine3d/animate.h"
#include "engine3d/camera.h"
#include "engine3d/entity.h"
#include "engine3d/light.h"
#include "engine3d/mesh.h"
#include "engine3d/sprite.h"
#include "engine3d/texture.h"
#include "platform/convert.h"
#include "platform/fs.h"
#include "platform/graphics.h"
#include "platform/pending_draws.h"
#include "platform/textfile.h"

int TGlobal::width = 0;
int TGlobal::height = 0;
int TGlobal::mode = 0;
int TGlobal::depth = 0;
int TGlobal::rate = 0;
float TGlobal::ambient_red = 0.5f;
float TGlobal::ambient_green = 0.5f;
float TGlobal::ambient_blue = 0.5f;
int TGlobal::renderedTris = 0;
int TGlobal::cno = 0;
std::string TGlobal::_ttt;

namespace {
std::string log_folder;  // empty: the per-user folder
}

void TGlobal::SetLogFolder(const std::string& folder) { log_folder = folder; }

std::string TGlobal::LogFolder() {
  return log_folder.empty() ? plat::userDataRoot() + "/Saddlebrook-Lustrine" : log_folder;
}

// _ttt keeps the lines of the whole run, so each call rewrites the file in full and costs more as
// the log grows.
int TGlobal::_dodajLog(const std::string& text) {
  _ttt += text;
  _ttt += '\n';
  const std::string dir = LogFolder() + "/data";
  if (plat::fileType(dir) != plat::kFolder) plat::createDirs(dir);
  // Written as the saves are: a link in its place is replaced, never followed.
  plat::saveTextAtomic(dir + "/errorLog.txt", _ttt);
  return 0;
}

int TGlobal::Graphics3D(int w, int h, int d, int m, int r) {
  width = w;
  height = h;
  depth = d;
  mode = m;
  rate = r;
  // Graphics3D(800, 600, 32, 2, 60) opens with depth 0; mode 1 would keep the 32.
  if (mode != 1) depth = 0;

  _dodajLog("SetGraphicsDriver(GLGraphicsDriver())");
  _dodajLog("Graphics(width,height,depth,rate,GRAPHICS_BACKBUFFER|GRAPHICS_DEPTHBUFFER)");
  // Back buffer 2, depth buffer 8 and accumulation buffer 32.
  const bool opened = plat::openGraphics(width, height, depth, rate, 42);
  // Logged before the check, so the line appears even when opening failed and GraphicsInit is
  // skipped.
  _dodajLog("GraphicsInit()");
  // Without a context there is no state to set; the platform has reported the failure.
  if (opened) GraphicsInit();
  return 0;
}

int TGlobal::GraphicsInit() {
  TTexture::TextureFilter("", 9);

  // Must be set before glewInit, which reads it to load entry points the driver does not
  // advertise.
  glewExperimental = GL_TRUE;
  glewInit();

  // Saved once per opening and never restored; a stack that is full is left alone
  // rather than overflowed.
  GLint attrib_depth = 0, attrib_max = 0, client_depth = 0, client_max = 0;
  glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &attrib_depth);
  glGetIntegerv(GL_MAX_ATTRIB_STACK_DEPTH, &attrib_max);
  glGetIntegerv(GL_CLIENT_ATTRIB_STACK_DEPTH, &client_depth);
  glGetIntegerv(GL_MAX_CLIENT_ATTRIB_STACK_DEPTH, &client_max);
  if (attrib_depth < attrib_max) glPushAttrib(GL_ALL_ATTRIB_BITS);
  if (client_depth < client_max) glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);

  struct Stack {
    GLenum mode, depth, max;
  };
  const Stack stacks[] = {
      {GL_MODELVIEW, GL_MODELVIEW_STACK_DEPTH, GL_MAX_MODELVIEW_STACK_DEPTH},
      {GL_PROJECTION, GL_PROJECTION_STACK_DEPTH, GL_MAX_PROJECTION_STACK_DEPTH},
      {GL_TEXTURE, GL_TEXTURE_STACK_DEPTH, GL_MAX_TEXTURE_STACK_DEPTH},
      {GL_COLOR, GL_COLOR_MATRIX_STACK_DEPTH, GL_MAX_COLOR_MATRIX_STACK_DEPTH},
  };
  for (const Stack& s : stacks) {
    // Zero in both means a failed query leaves cur < max false, and nothing is pushed.
    GLint cur = 0, max = 0;
    if (s.mode == GL_COLOR) {
      // Drivers without the colour matrix refuse its queries (some still name the
      // imaging extension); leave it out there.
      while (glGetError() != GL_NO_ERROR) {
      }
      // The error queue was emptied just above, so an error now belongs to this query. It runs
      // before glMatrixMode, which such drivers would refuse too.
      glGetIntegerv(s.max, &max);
      if (glGetError() != GL_NO_ERROR) continue;
    }
    glMatrixMode(s.mode);
    glGetIntegerv(s.depth, &cur);
    glGetIntegerv(s.max, &max);
    if (cur < max) glPushMatrix();
  }

  EnableStates();
  // Adds specular light after texturing, so a dark texture does not dim the highlights.
  glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR);
  glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 1);
  glClearDepth(1.0);
  glDepthFunc(GL_LEQUAL);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  // Sets the threshold only; the alpha test itself is not enabled here or in EnableStates.
  glAlphaFunc(GL_GEQUAL, 0.5f);
  return 0;
}

int TGlobal::EnableStates() {
  glEnable(GL_LIGHTING);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_FOG);
  glEnable(GL_CULL_FACE);
  glEnable(GL_SCISSOR_TEST);
  // A scaled modelview matrix scales normals too; without this, lit brightness would change with
  // an object's size.
  glEnable(GL_NORMALIZE);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  glEnableClientState(GL_NORMAL_ARRAY);
  return 0;
}

int TGlobal::Wireframe(int enable) {
  // Back faces stay filled, which does not show while they are culled.
  glPolygonMode(GL_FRONT, enable != 0 ? GL_LINE : GL_FILL);
  return 0;
}

int TGlobal::AmbientLight(float red, float green, float blue) {
  ambient_red = red / 255.0f;
  ambient_green = green / 255.0f;
  ambient_blue = blue / 255.0f;
  return 0;
}

// ---- render pass ----

int TGlobal::UpdateWorld(float speed) {
  // Copied: posing never changes the list, but the handles keep entities alive.
  const TEntity::EntityList entities = TEntity::entity_list;
  for (const auto& e : entities) UpdateEntityAnimation(*e, speed);
  return 0;
}

int TGlobal::RenderWorld() {
  // The copy holds a handle on each camera, so a change to cam_list during a pass can neither free
  // the current one nor break the loop.
  const TCamera::CameraList cameras = TCamera::cam_list;
  for (const auto& cam : cameras)
    if (cam->EntityHidden() != 1) RenderCamera(*cam);
  return 0;
}

int TGlobal::RenderCamera(TCamera& camera) { return RenderPass(camera, true, true); }

int TGlobal::RenderCamAndLite(TCamera& camera, int perspective, int draw) {
  // Tests the camera's own flag, where RenderWorld asks EntityHidden().
  if (camera.hidden == 1) return 0;
  return RenderPass(camera, perspective != 0, draw != 0);
}

int TGlobal::RenderPass(TCamera& camera, bool perspective, bool draw) {
  plat::flushDraws();
  if (perspective)
    camera.Update();
  else
    camera.UpdateISO();

  // Lights follow the camera because GL transforms a light's position by the modelview matrix in
  // force when it is set.
  const TLight::LightList lights = TLight::light_list;
  for (const auto& light : lights) light->Update();

  // A pass that draws nothing only places the sprites: with none, no list is needed.
  const bool listed = draw || TSprite::Alive() > 0;
  RenderList list;
  for (const auto& e : TEntity::entity_list) {
    TMesh* mesh = e->AsMesh();
    if (!mesh || mesh->EntityHidden() == 1) continue;
    // A cull_radius of 0 turns the frustum test off, so such a mesh is kept wherever it lies.
    if (mesh->cull_radius != 0 && plat::trunc32(camera.EntityInFrustum(*mesh)) == 0) continue;

    // RenderListAdd reads 0 as unblended. Squared distances sort like distances: 3 and 5 give 9
    // and 25.
    mesh->alpha_order = mesh->Alpha(nullptr) == 1 ? camera.EntityDistanceSquared(*mesh) : 0.0f;
    // Shares ownership with e while pointing at the mesh, so no cast is needed.
    if (listed) RenderListAdd(std::shared_ptr<TMesh>(e, mesh), list);
  }
  // Runs once per pass because mat_sp depends on the camera; the next camera's pass overwrites it.
  UpdateSprites(camera, list);
  if (draw)
    for (const auto& mesh : list) mesh->Update();
  return 0;
}

// Adding A (order 0, alpha_order 0), B (0, 25), C (0, 100), D (-1, 0) and E (2, 0) in turn gives
// E, A, C, B, D.
int TGlobal::RenderListAdd(const std::shared_ptr<TMesh>& mesh, RenderList& list) {
  const int o = mesh->order;
  const float a = mesh->alpha_order;
  if (o > 0 || (o == 0 && a <= 0)) {
    // Higher orders first, newest first among equals; unblended order-0 meshes go in
    // front of the order-0 and negative entries.
    const int stop_at = o;
    auto it = list.begin();
    while (it != list.end() && (*it)->order > stop_at) ++it;
    list.insert(it, mesh);
    return 0;
  }
  auto it = list.end();
  while (it != list.begin()) {
    const auto& prev = *std::prev(it);
    // Negative orders ignore alpha_order: a new -1 goes behind an existing -1 but ahead of a -2.
    if (o < 0) {
      if (prev->order >= o) break;
    } else if (prev->order >= 0 && (prev->alpha_order >= a || prev->alpha_order == 0)) {
      // Blended order-0 meshes: after the unblended ones, farthest first.
      break;
    }
    --it;
  }
  list.insert(it, mesh);
  return 0;
}

int TGlobal::UpdateSprites(TCamera& camera, RenderList& list) {
  // Declared outside the loop because the default case reuses what the previous sprite left,
  // including any parent angles already subtracted.
  float pitch = 0, yaw = 0, roll = 0;
  for (const auto& mesh : list) {
    TSprite* sprite = mesh->AsSprite();
    if (!sprite) continue;
    if (sprite->view_mode == 2) {
      // Mode 2 keeps the entity's own orientation; angle, scale and handle below are not applied.
      sprite->mat_sp.Overwrite(sprite->mat);
      continue;
    }
    switch (sprite->view_mode) {
      case 1:
        pitch = camera.EntityPitch(1);
        yaw = camera.EntityYaw(1);
        roll = 0;
        break;
      case 3:
        pitch = camera.EntityPitch(1);
        yaw = camera.EntityYaw(1);
        roll = camera.EntityRoll(1);
        break;
      case 4:
        pitch = 0;
        yaw = camera.EntityYaw(1);
        roll = camera.EntityRoll(1);
        break;
      default:  // keeps the angles of the previous sprite
        break;
    }
    TMatrix& m = sprite->mat_sp;
    if (auto parent = sprite->GetParent()) {
      // The parent's matrix brings its own rotation, so it is taken off first: camera yaw 90 under
      // parent yaw 30 leaves 60. Camera roll is dropped.
      pitch -= parent->EntityPitch(1);
      yaw -= parent->EntityYaw(1);
      roll = 0;
      m.Overwrite(parent->mat);
    } else {
      m.LoadIdentity();
    }
    m.Translate(sprite->px, sprite->py, sprite->pz);
    m.RotateYaw(yaw);
    // Queries give pitch in the interface's sign, while the matrix takes the stored, negated one:
    // 10 becomes -10.
    m.RotatePitch(-pitch);
    m.RotateRoll(roll + sprite->angle);
    m.Scale(sprite->x_scale, sprite->y_scale, 1);
    // Appended last, so it acts on the vertices first and the handle is in unscaled units: 0.5 at
    // scale 4 shifts by 2.
    m.Translate(-sprite->x_handle, -sprite->y_handle, 0);
  }
  return 0;
}

int Graphics3D(int width, int height, int depth, int mode, int rate) {
  return TGlobal::Graphics3D(width, height, depth, mode, rate);
}
int Wireframe(int enable) { return TGlobal::Wireframe(enable); }
int AmbientLight(float red, float green, float blue) {
  return TGlobal::AmbientLight(red, green, blue);
}
int UpdateWorld() { return TGlobal::UpdateWorld(1.0f); }
int RenderWorld() { return TGlobal::RenderWorld(); }
// Dereferenced unchecked, so the handle must not be null.
int RenderCamera(const std::shared_ptr<TCamera>& camera) { return TGlobal::RenderCamera(*camera); }
