#include "engine3d/global.h"

#include <GL/glew.h>

#include <fstream>

#include "engine3d/texture.h"
#include "platform/fs.h"
#include "platform/graphics.h"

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

int TGlobal::_dodajLog(const std::string& text) {
  _ttt += text;
  _ttt += '\n';
  const std::string dir = LogFolder() + "/data";
  if (plat::fileType(dir) != plat::kFolder) plat::createDirs(dir);
  std::ofstream out(dir + "/errorLog.txt", std::ios::binary | std::ios::trunc);
  out << _ttt;
  return 0;
}

int TGlobal::Graphics3D(int w, int h, int d, int m, int r) {
  width = w;
  height = h;
  depth = d;
  mode = m;
  rate = r;
  if (mode != 1) depth = 0;

  _dodajLog("SetGraphicsDriver(GLGraphicsDriver())");
  _dodajLog("Graphics(width,height,depth,rate,GRAPHICS_BACKBUFFER|GRAPHICS_DEPTHBUFFER)");
  // Back buffer 2, depth buffer 8 and accumulation buffer 32.
  const bool opened = plat::openGraphics(width, height, depth, rate, 42);
  _dodajLog("GraphicsInit()");
  // Without a context there is no state to set; the platform has reported the failure.
  if (opened) GraphicsInit();
  return 0;
}

int TGlobal::GraphicsInit() {
  TTexture::TextureFilter("", 9);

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
    // The colour matrix exists only with the imaging subset.
    if (s.mode == GL_COLOR && !GLEW_ARB_imaging) continue;
    glMatrixMode(s.mode);
    GLint cur = 0, max = 0;
    glGetIntegerv(s.depth, &cur);
    glGetIntegerv(s.max, &max);
    if (cur < max) glPushMatrix();
  }

  EnableStates();
  glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR);
  glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 1);
  glClearDepth(1.0);
  glDepthFunc(GL_LEQUAL);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  glAlphaFunc(GL_GEQUAL, 0.5f);
  return 0;
}

int TGlobal::EnableStates() {
  glEnable(GL_LIGHTING);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_FOG);
  glEnable(GL_CULL_FACE);
  glEnable(GL_SCISSOR_TEST);
  glEnable(GL_NORMALIZE);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  glEnableClientState(GL_NORMAL_ARRAY);
  return 0;
}

int TGlobal::Wireframe(int enable) {
  glPolygonMode(GL_FRONT, enable != 0 ? GL_LINE : GL_FILL);
  return 0;
}

int TGlobal::AmbientLight(float red, float green, float blue) {
  ambient_red = red / 255.0f;
  ambient_green = green / 255.0f;
  ambient_blue = blue / 255.0f;
  return 0;
}

int Graphics3D(int width, int height, int depth, int mode, int rate) {
  return TGlobal::Graphics3D(width, height, depth, mode, rate);
}
int Wireframe(int enable) { return TGlobal::Wireframe(enable); }
int AmbientLight(float red, float green, float blue) {
  return TGlobal::AmbientLight(red, green, blue);
}
