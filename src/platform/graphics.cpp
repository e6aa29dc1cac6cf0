// The window and its OpenGL context. Where the window's drawable is the picture's size
// the game draws straight into its back buffer; otherwise it draws into an offscreen
// picture of the mode's size (a framebuffer object) that the flip copies into the window,
// scaled and letterboxed, before the swap. A frame that may be presented again
// (flipAgain) is drawn offscreen whatever the window. Switching window <-> full screen
// only changes the window, so the context and every texture live for the whole run.
#include "platform/graphics.h"

#include <GL/glew.h>
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/clock.h"
#include "platform/internal.h"
#include "platform/letterbox.h"
#include "platform/pacing.h"
#include "platform/pending_draws.h"
#include "platform/pixmap.h"

namespace plat {
namespace {

struct State {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool full = false;
  int width = 0, height = 0, rate = 60;
  int generation = 0;
  bool pacing = true;
  int swapInterval = -2;  // not set yet
  FramePacer pacer{millis, sleepMs};
  bool videoStartedHere = false;

  // Offscreen picture; fbo 0 means the game draws straight into the window.
  bool fboSupported = false, blitSupported = false, packedDepthStencil = false;
  bool presentByBlit = true;
  GLuint fbo = 0, colorTex = 0, depthRb = 0;
  // Frames go to the window's back buffer: it is the picture's size and its depth buffer
  // is as fine as the offscreen one's.
  bool direct = false, directAllowed = true, windowDepthOk = false;
  // The frame being built goes offscreen although the window could take it.
  bool offscreenFrame = false;
  // The offscreen picture holds the frame presented last.
  bool offscreenShown = false;
  // The picture serial right after the last flip.
  unsigned long long flippedAt = 0;
  // Presenting an unchanged picture again is skipped while the window keeps what it was
  // last given: until an event says its content may be gone, its drawable changes size,
  // or a second's frames went by.
  std::atomic<bool> contentMayBeLost{true};
  int presentedW = 0, presentedH = 0;
  int framesKept = 0;
  unsigned long long presents = 0;

  int clsR = 0, clsG = 0, clsB = 0;
  unsigned long long serial = 1;
};
State g;

std::string glText(GLenum name) {
  const GLubyte* s = glGetString(name);
  return s ? reinterpret_cast<const char*>(s) : "";
}

bool hasExtension(const char* name) {
  std::string all = glText(GL_EXTENSIONS);
  std::string want = name;
  for (size_t pos = all.find(want); pos != std::string::npos; pos = all.find(want, pos + 1)) {
    size_t end = pos + want.size();
    if ((pos == 0 || all[pos - 1] == ' ') && (end == all.size() || all[end] == ' ')) return true;
  }
  return false;
}

template <typename Fn>
void loadProc(Fn& fn, const char* name) {
  if (!fn) fn = reinterpret_cast<Fn>(SDL_GL_GetProcAddress(name));
}

// GLEW needs GLX; where it fails (an EGL-only driver) the entry points the game uses are
// fetched by hand.
void initEntryPoints() {
  glewExperimental = GL_TRUE;
  GLenum err = glewInit();
  if (err == GLEW_OK) {
    debugLog("glewInit: ok, GLEW " +
             std::string(reinterpret_cast<const char*>(glewGetString(GLEW_VERSION))));
  } else {
    debugLog("glewInit failed (" + std::to_string(err) + ": " +
             reinterpret_cast<const char*>(glewGetErrorString(err)) +
             "); loading entry points through SDL");
  }
  loadProc(glActiveTexture, "glActiveTexture");
  loadProc(glClientActiveTexture, "glClientActiveTexture");
  loadProc(glActiveTextureARB, "glActiveTextureARB");
  loadProc(glClientActiveTextureARB, "glClientActiveTextureARB");
  loadProc(glMultiTexCoord2fARB, "glMultiTexCoord2fARB");
  loadProc(glGenFramebuffersEXT, "glGenFramebuffersEXT");
  loadProc(glDeleteFramebuffersEXT, "glDeleteFramebuffersEXT");
  loadProc(glBindFramebufferEXT, "glBindFramebufferEXT");
  loadProc(glFramebufferTexture2DEXT, "glFramebufferTexture2DEXT");
  loadProc(glFramebufferRenderbufferEXT, "glFramebufferRenderbufferEXT");
  loadProc(glCheckFramebufferStatusEXT, "glCheckFramebufferStatusEXT");
  loadProc(glGenRenderbuffersEXT, "glGenRenderbuffersEXT");
  loadProc(glDeleteRenderbuffersEXT, "glDeleteRenderbuffersEXT");
  loadProc(glBindRenderbufferEXT, "glBindRenderbufferEXT");
  loadProc(glRenderbufferStorageEXT, "glRenderbufferStorageEXT");
  loadProc(glBlitFramebufferEXT, "glBlitFramebufferEXT");

  // glXGetProcAddress hands out stubs for anything, so the extension string decides.
  g.fboSupported = hasExtension("GL_EXT_framebuffer_object") && glGenFramebuffersEXT &&
                   glBindFramebufferEXT && glFramebufferTexture2DEXT &&
                   glFramebufferRenderbufferEXT && glCheckFramebufferStatusEXT &&
                   glGenRenderbuffersEXT && glRenderbufferStorageEXT;
  g.blitSupported =
      g.fboSupported && hasExtension("GL_EXT_framebuffer_blit") && glBlitFramebufferEXT;
  g.packedDepthStencil = hasExtension("GL_EXT_packed_depth_stencil");
  if (!glActiveTextureARB || !glClientActiveTextureARB)
    debugLog("ERROR: multitexture entry points missing");
}

void destroyTarget() {
  flushDraws();
  if (g.fbo) glDeleteFramebuffersEXT(1, &g.fbo);
  if (g.depthRb) glDeleteRenderbuffersEXT(1, &g.depthRb);
  if (g.colorTex) glDeleteTextures(1, &g.colorTex);
  g.fbo = g.depthRb = g.colorTex = 0;
}

bool attachTarget(GLenum depthFormat, bool withStencil) {
  glGenRenderbuffersEXT(1, &g.depthRb);
  glBindRenderbufferEXT(GL_RENDERBUFFER_EXT, g.depthRb);
  glRenderbufferStorageEXT(GL_RENDERBUFFER_EXT, depthFormat, g.width, g.height);
  glBindRenderbufferEXT(GL_RENDERBUFFER_EXT, 0);
  glGenFramebuffersEXT(1, &g.fbo);
  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, g.fbo);
  glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D, g.colorTex,
                            0);
  glFramebufferRenderbufferEXT(GL_FRAMEBUFFER_EXT, GL_DEPTH_ATTACHMENT_EXT, GL_RENDERBUFFER_EXT,
                               g.depthRb);
  if (withStencil)
    glFramebufferRenderbufferEXT(GL_FRAMEBUFFER_EXT, GL_STENCIL_ATTACHMENT_EXT, GL_RENDERBUFFER_EXT,
                                 g.depthRb);
  GLenum status = glCheckFramebufferStatusEXT(GL_FRAMEBUFFER_EXT);
  if (status == GL_FRAMEBUFFER_COMPLETE_EXT) return true;
  debugLog("Offscreen picture incomplete (status " + std::to_string(status) + ")");
  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
  glDeleteFramebuffersEXT(1, &g.fbo);
  glDeleteRenderbuffersEXT(1, &g.depthRb);
  g.fbo = g.depthRb = 0;
  return false;
}

// Makes the offscreen picture of the mode's size; without framebuffer objects the game
// draws into the window's back buffer.
void makeTarget() {
  destroyTarget();
  if (!g.fboSupported) {
    debugLog("No framebuffer objects: drawing straight into the window");
    return;
  }
  GLint prevTex = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &prevTex);
  glGenTextures(1, &g.colorTex);
  glBindTexture(GL_TEXTURE_2D, g.colorTex);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, g.width, g.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               nullptr);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(prevTex));

  // Depth alone, as the window has; a driver that offers 24 bits of depth only beside a
  // stencil gets the packed buffer.
  bool stencil = false;
  bool ok = attachTarget(GL_DEPTH_COMPONENT24, false);
  if (!ok && g.packedDepthStencil) ok = stencil = attachTarget(GL_DEPTH24_STENCIL8_EXT, true);
  if (!ok) {
    destroyTarget();
    debugLog("Offscreen picture unavailable: drawing straight into the window");
    return;
  }
  ++g.serial;
  debugLog("Offscreen picture " + std::to_string(g.width) + "x" + std::to_string(g.height) +
           (stencil ? " with depth and stencil" : " with depth"));
}

bool drawsDirect() { return g.direct && !g.offscreenFrame; }

// Binds where the frame being built goes.
void bindTarget() {
  flushDraws();
  if (g.fbo && !drawsDirect()) {
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, g.fbo);
  } else {
    if (g.fboSupported) glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    glDrawBuffer(GL_BACK);
    glReadBuffer(GL_BACK);
  }
}

// Window events after which the window may no longer show the last presented frame.
int watchWindowContent(void*, SDL_Event* e) {
  if (e->type == SDL_DISPLAYEVENT) {
    g.contentMayBeLost = true;
  } else if (e->type == SDL_WINDOWEVENT) {
    switch (e->window.event) {
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_RESIZED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        g.contentMayBeLost = true;
        break;
      default:
        break;
    }
  }
  return 0;
}

bool createWindow(int width, int height, bool full) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "1");
    // SIGTERM and SIGINT are the platform's own (app.cpp), never a window close.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      debugLog(std::string("SDL video init failed: ") + SDL_GetError());
      return false;
    }
    g.videoStartedHere = true;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  debugLog(std::string("Video driver: ") + (driver ? driver : "?"));

  // Full screen is made at the desktop's size: without a window manager the request alone
  // leaves the window at the size asked for while SDL reports the desktop's.
  SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height};
  if (full && SDL_GetDisplayBounds(0, &place) != 0)
    place = {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height};

  // No stencil: nothing draws with one, and a depth buffer packed with stencil bits is
  // cleared pixel by pixel around them on a software renderer, at every depth clear.
  struct Attempt {
    int alpha, depth;
  };
  const Attempt attempts[] = {{8, 24}, {0, 24}, {0, 16}};
  for (const Attempt& a : attempts) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, a.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, a.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    Uint32 flags = SDL_WINDOW_OPENGL | (full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    std::string attrs = "alpha " + std::to_string(a.alpha) + " depth " + std::to_string(a.depth);
    g.window = SDL_CreateWindow(appTitle().c_str(), place.x, place.y, place.w, place.h, flags);
    if (!g.window) {
      debugLog("Window (" + attrs + ") failed: " + SDL_GetError());
      continue;
    }
    g.context = SDL_GL_CreateContext(g.window);
    if (!g.context) {
      debugLog("OpenGL context (" + attrs + ") failed: " + SDL_GetError());
      SDL_DestroyWindow(g.window);
      g.window = nullptr;
      continue;
    }
    debugLog("Window and OpenGL context: " + attrs);
    break;
  }
  if (!g.window) {
    if (g.videoStartedHere) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      g.videoStartedHere = false;
    }
    return false;
  }
  SDL_GL_MakeCurrent(g.window, g.context);
  SDL_AddEventWatch(watchWindowContent, nullptr);
  ++g.generation;
  g.swapInterval = -2;
  int depthBits = 0;
  g.windowDepthOk = SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &depthBits) == 0 && depthBits >= 24;
  debugLog("GL_VENDOR " + glText(GL_VENDOR) + ", GL_RENDERER " + glText(GL_RENDERER) +
           ", GL_VERSION " + glText(GL_VERSION));
  initEntryPoints();
  return true;
}

bool switchWindow(int width, int height, bool full) {
  if (full != g.full) {
    if (full) {
      // Cover the desktop first: without a window manager the full-screen request alone
      // leaves the window at its old size while SDL reports the desktop's.
      SDL_Rect bounds;
      int display = SDL_GetWindowDisplayIndex(g.window);
      if (SDL_GetDisplayBounds(display < 0 ? 0 : display, &bounds) == 0) {
        SDL_SetWindowPosition(g.window, bounds.x, bounds.y);
        SDL_SetWindowSize(g.window, bounds.w, bounds.h);
      }
    }
    if (SDL_SetWindowFullscreen(g.window, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
      debugLog(std::string("Switching full screen failed: ") + SDL_GetError());
      return false;
    }
  }
  if (!full) {
    SDL_SetWindowSize(g.window, width, height);
    SDL_SetWindowPosition(g.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  SDL_GL_MakeCurrent(g.window, g.context);
  debugLog(std::string("Switched to ") + (full ? "full screen" : "window"));
  return true;
}

// Black bars around the letterboxed picture.
void clearWindow() {
  GLfloat clear[4];
  GLboolean mask[4];
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
  glGetBooleanv(GL_COLOR_WRITEMASK, mask);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glClearColor(clear[0], clear[1], clear[2], clear[3]);
  glColorMask(mask[0], mask[1], mask[2], mask[3]);
}

// Draws the picture as one textured quad, leaving every bit of the game's state as it was.
void presentByQuad(const Letterbox& lb, int dw, int dh) {
  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  if (glActiveTextureARB) {
    GLint units = 1;
    glGetIntegerv(GL_MAX_TEXTURE_UNITS_ARB, &units);
    for (GLint u = units - 1; u >= 0; --u) {
      glActiveTextureARB(GL_TEXTURE0_ARB + u);
      glDisable(GL_TEXTURE_2D);
      glDisable(GL_TEXTURE_CUBE_MAP);
      glDisable(GL_TEXTURE_GEN_S);
      glDisable(GL_TEXTURE_GEN_T);
      glDisable(GL_TEXTURE_GEN_R);
      glDisable(GL_TEXTURE_GEN_Q);
    }
  }
  const GLenum off[] = {GL_LIGHTING,   GL_DEPTH_TEST,    GL_FOG,          GL_CULL_FACE,
                        GL_BLEND,      GL_ALPHA_TEST,    GL_STENCIL_TEST, GL_SCISSOR_TEST,
                        GL_TEXTURE_1D, GL_COLOR_MATERIAL};
  for (GLenum cap : off) glDisable(cap);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDrawBuffer(GL_BACK);
  glViewport(0, 0, dw, dh);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glViewport(lb.x, dh - lb.y - lb.h, lb.w, lb.h);

  const GLenum stacks[] = {GL_TEXTURE, GL_PROJECTION, GL_MODELVIEW};
  for (GLenum m : stacks) {
    glMatrixMode(m);
    glPushMatrix();
    glLoadIdentity();
  }
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, g.colorTex);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glColor4f(1, 1, 1, 1);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex2f(-1, -1);
  glTexCoord2f(1, 0);
  glVertex2f(1, -1);
  glTexCoord2f(1, 1);
  glVertex2f(1, 1);
  glTexCoord2f(0, 1);
  glVertex2f(-1, 1);
  glEnd();
  for (GLenum m : stacks) {
    glMatrixMode(m);
    glPopMatrix();
  }
  glPopAttrib();
}

// Draws straight into the window from the next frame on when the window is the picture's
// size, offscreen otherwise.
void chooseTarget(int dw, int dh) {
  g.direct = g.directAllowed && g.windowDepthOk && dw == g.width && dh == g.height;
}

void present() {
  flushDraws();
  int dw = 0, dh = 0;
  SDL_GL_GetDrawableSize(g.window, &dw, &dh);
  const bool fromOffscreen = g.fbo && !drawsDirect();
  g.offscreenShown = fromOffscreen;
  if (fromOffscreen && dw > 0 && dh > 0) {
    Letterbox lb = fitPicture(dw, dh, g.width, g.height);
    bool scissor = glIsEnabled(GL_SCISSOR_TEST);
    if (scissor) glDisable(GL_SCISSOR_TEST);
    if (g.blitSupported && g.presentByBlit) {
      glBindFramebufferEXT(GL_READ_FRAMEBUFFER_EXT, g.fbo);
      glBindFramebufferEXT(GL_DRAW_FRAMEBUFFER_EXT, 0);
      if (lb.w != dw || lb.h != dh) clearWindow();
      bool exact = lb.w == g.width && lb.h == g.height;
      int y0 = dh - lb.y - lb.h;
      glBlitFramebufferEXT(0, 0, g.width, g.height, lb.x, y0, lb.x + lb.w, y0 + lb.h,
                           GL_COLOR_BUFFER_BIT, exact ? GL_NEAREST : GL_LINEAR);
    } else {
      presentByQuad(lb, dw, dh);
    }
    if (scissor) glEnable(GL_SCISSOR_TEST);
  }
  SDL_GL_SwapWindow(g.window);
  g.contentMayBeLost = false;
  g.presentedW = dw;
  g.presentedH = dh;
  g.framesKept = 0;
  ++g.presents;
  g.offscreenFrame = false;
  chooseTarget(dw, dh);
  bindTarget();
}

void setSwapInterval(int interval) {
  if (interval == g.swapInterval) return;
  if (SDL_GL_SetSwapInterval(interval) != 0)
    debugLog("Swap interval " + std::to_string(interval) + " unavailable: " + SDL_GetError());
  g.swapInterval = interval;
}

}  // namespace

bool openGraphics(int width, int height, int depth, int rate, int flags) {
  (void)flags;  // the buffers asked for are always made
  bool full = depth != 0;
  debugLog("Graphics(" + std::to_string(width) + "," + std::to_string(height) + "," +
           std::to_string(depth) + "," + std::to_string(rate) + ")" +
           (full ? " full screen" : " window"));
  if (width <= 0 || height <= 0) return false;
  if (g.window) flushDraws();
  bool ok = g.window ? switchWindow(width, height, full) : createWindow(width, height, full);
  if (!ok) return false;
  g.full = full;
  g.rate = rate > 0 ? rate : 60;
  g.pacer.setRate(g.rate);
  if (g.width != width || g.height != height || (g.fboSupported && !g.fbo)) {
    g.width = width;
    g.height = height;
    makeTarget();
  }
  g.offscreenFrame = false;
  g.offscreenShown = false;
  g.contentMayBeLost = true;
  int dw = 0, dh = 0;
  SDL_GL_GetDrawableSize(g.window, &dw, &dh);
  chooseTarget(dw, dh);
  bindTarget();
  glViewport(0, 0, width, height);
  ++g.serial;
  SDL_StartTextInput();
  return true;
}

namespace {
std::vector<std::function<void()>> closingHooks;
}  // namespace

void onGraphicsClosing(std::function<void()> fn) {
  if (fn) closingHooks.push_back(std::move(fn));
}

void closeGraphics() {
  if (!g.window) return;
  SDL_GL_MakeCurrent(g.window, g.context);
  for (const auto& fn : closingHooks) fn();
  destroyTarget();
  SDL_DelEventWatch(watchWindowContent, nullptr);
  SDL_GL_MakeCurrent(g.window, nullptr);
  SDL_GL_DeleteContext(g.context);
  SDL_DestroyWindow(g.window);
  g.window = nullptr;
  g.context = nullptr;
  g.full = false;
  g.width = g.height = 0;
  if (g.videoStartedHere) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    g.videoStartedHere = false;
  }
  debugLog("Graphics closed");
}

bool graphicsOpen() { return g.window != nullptr; }
bool fullScreen() { return g.window && g.full; }
int graphicsWidth() { return g.width; }
int graphicsHeight() { return g.height; }
int contextGeneration() { return g.generation; }

static void pacedPresent(int sync) {
  // Waiting for the retrace is paced too: without a retrace to wait for (Xvfb, software
  // OpenGL) the swap returns at once.
  const bool paced = sync != 0 && g.pacing;
  setSwapInterval(sync == 1 || paced ? 1 : 0);
  if (paced) g.pacer.wait();
  present();
}

void flip(int sync) {
  if (g.window) {
    pacedPresent(sync);
    ++g.serial;
    g.flippedAt = g.serial;
  }
  pumpEvents();
}

unsigned long long pictureSerial() { return g.serial; }

void pictureTouched() { ++g.serial; }

bool reopenLastFrame() {
  if (!g.window || !g.fbo || g.serial != g.flippedAt) return true;
  const bool kept = g.offscreenShown;
  internal::drawFrameOffscreen();
  return kept;
}

// True when the window still shows the offscreen picture it was last given, so presenting
// it again would change nothing. Without pacing the swap is all that gives a loop's frames
// their length (and a fade its time to move), so a frame that asked to be paced is never
// skipped then.
static bool windowKeepsPicture(int sync) {
  if (g.contentMayBeLost || g.framesKept >= g.rate || (sync != 0 && !g.pacing)) return false;
  int dw = 0, dh = 0;
  SDL_GL_GetDrawableSize(g.window, &dw, &dh);
  return dw == g.presentedW && dh == g.presentedH;
}

bool flipAgain(int sync) {
  if (!g.window || !g.fbo || !g.offscreenShown) return false;
  if (windowKeepsPicture(sync)) {
    if (sync != 0 && g.pacing) g.pacer.wait();
    ++g.framesKept;
  } else {
    g.offscreenFrame = true;
    pacedPresent(sync);
  }
  pumpEvents();
  return true;
}


void setFramePacing(bool on) {
  g.pacing = on;
  g.pacer.restart();
}

void cls() {
  if (!g.window) return;
  flushDraws();
  ++g.serial;
  // Cameras change the clear colour and the masks, and a 2D viewport leaves a scissor box.
  GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
  GLboolean colorMask[4], depthMask = GL_TRUE;
  glGetBooleanv(GL_COLOR_WRITEMASK, colorMask);
  glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glClearColor(g.clsR / 255.0f, g.clsG / 255.0f, g.clsB / 255.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDepthMask(depthMask);
  glColorMask(colorMask[0], colorMask[1], colorMask[2], colorMask[3]);
  if (scissor) glEnable(GL_SCISSOR_TEST);
}

void setClsColor(int r, int g_, int b) {
  auto clamp = [](int v) { return v < 0 ? 0 : v > 255 ? 255 : v; };
  if (clamp(r) != g.clsR || clamp(g_) != g.clsG || clamp(b) != g.clsB) ++g.serial;
  g.clsR = clamp(r);
  g.clsG = clamp(g_);
  g.clsB = clamp(b);
}

std::shared_ptr<Pixmap> grabPixmap(int x, int y, int w, int h) {
  if (!g.window || w <= 0 || h <= 0) return nullptr;
  auto pm = std::make_shared<Pixmap>(w, h, PixFormat::RGB888);
  std::memset(pm->pixels(), 0, static_cast<size_t>(pm->pitch()) * h);
  // Only the part inside the picture is read; the rest stays black.
  int x0 = std::max(x, 0), y0 = std::max(y, 0);
  int x1 = std::min(x + w, g.width), y1 = std::min(y + h, g.height);
  if (x0 >= x1 || y0 >= y1) return pm;
  flushDraws();
  int rw = x1 - x0, rh = y1 - y0;
  std::string rows(static_cast<size_t>(rw) * 3 * rh, '\0');
  glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  glPixelStorei(GL_PACK_SKIP_ROWS, 0);
  glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
  glPixelStorei(GL_PACK_SWAP_BYTES, GL_FALSE);
  glReadPixels(x0, g.height - y1, rw, rh, GL_RGB, GL_UNSIGNED_BYTE, rows.data());
  glPopClientAttrib();
  // OpenGL rows run bottom-up.
  for (int r = 0; r < rh; ++r) {
    const char* src = rows.data() + static_cast<size_t>(rh - 1 - r) * rw * 3;
    std::uint8_t* dst = pm->pixels() + static_cast<size_t>(y0 - y + r) * pm->pitch() +
                        static_cast<size_t>(x0 - x) * 3;
    std::memcpy(dst, src, static_cast<size_t>(rw) * 3);
  }
  return pm;
}

namespace internal {

void windowToPicture(int& x, int& y) {
  if (!g.window || g.width <= 0) return;
  int ww = 0, wh = 0;
  SDL_GetWindowSize(g.window, &ww, &wh);
  windowPointToPicture(fitPicture(ww, wh, g.width, g.height), g.width, g.height, x, y);
}

void pictureToWindow(int& x, int& y) {
  if (!g.window || g.width <= 0) return;
  int ww = 0, wh = 0;
  SDL_GetWindowSize(g.window, &ww, &wh);
  picturePointToWindow(fitPicture(ww, wh, g.width, g.height), g.width, g.height, x, y);
}

unsigned windowId() { return g.window ? SDL_GetWindowID(g.window) : 0; }

void setPresentByBlit(bool on) { g.presentByBlit = on; }

unsigned long long presentCount() { return g.presents; }

void setDirectDrawing(bool allowed) {
  g.directAllowed = allowed;
  if (!g.window) return;
  int dw = 0, dh = 0;
  SDL_GL_GetDrawableSize(g.window, &dw, &dh);
  chooseTarget(dw, dh);
  bindTarget();
}

bool drawingDirect() { return g.window && (!g.fbo || drawsDirect()); }

// The frame being built goes offscreen, so that flipAgain can present it again.
void drawFrameOffscreen() {
  if (!g.window || !g.fbo || g.offscreenFrame) return;
  g.offscreenFrame = true;
  bindTarget();
}

}  // namespace internal

}  // namespace plat
