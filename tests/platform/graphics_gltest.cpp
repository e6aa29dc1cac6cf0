#include <GL/glew.h>
#include <SDL2/SDL.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/internal.h"
#include "platform/letterbox.h"
#include "platform/pixmap.h"
#include "support/gl_fixture.h"
#include "support/sdl_events.h"

namespace {

// Fills [x0,x1) x [y0,y1) of the picture with a flat colour (0xRRGGBB).
void fill(int x0, int y0, int x1, int y1, std::uint32_t rgb) {
  glColor3ub((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
  glBegin(GL_QUADS);
  glVertex2i(x0, y0);
  glVertex2i(x1, y0);
  glVertex2i(x1, y1);
  glVertex2i(x0, y1);
  glEnd();
}

// What the window got at the last flip (window pixels, top-left origin). Mesa's software
// swap copies, so the window's back buffer still holds the presented frame.
std::uint32_t shownPixel(int x, int y, int windowHeight = 600) {
  GLint target = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING_EXT, &target);
  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
  glReadBuffer(GL_BACK);
  GLubyte p[4] = {};
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, windowHeight - 1 - y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, p);
  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, target);
  return (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
}

class GraphicsTest : public GLTest {
 protected:
  void TearDown() override {
    plat::setClsColor(0, 0, 0);
    plat::setFramePacing(false);
    plat::internal::setPresentByBlit(true);
    plat::internal::setDirectDrawing(true);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glColor3ub(255, 255, 255);
  }
};

TEST_F(GraphicsTest, OpensAnEightHundredBySixHundredWindow) {
  EXPECT_TRUE(plat::graphicsOpen());
  EXPECT_FALSE(plat::fullScreen());
  EXPECT_EQ(plat::graphicsWidth(), 800);
  EXPECT_EQ(plat::graphicsHeight(), 600);
  EXPECT_GE(plat::contextGeneration(), 1);
  EXPECT_NE(plat::internal::windowId(), 0u);
  // A window of the picture's size is drawn into straight, with no pass to copy it.
  EXPECT_TRUE(plat::internal::drawingDirect());
  GLint target = -1;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING_EXT, &target);
  EXPECT_EQ(target, 0);
  plat::internal::setDirectDrawing(false);
  EXPECT_FALSE(plat::internal::drawingDirect());
  glGetIntegerv(GL_FRAMEBUFFER_BINDING_EXT, &target);
  EXPECT_NE(target, 0);
}

// The window and the offscreen picture each have at least 24 bits of depth and no stencil,
// which nothing draws with.
TEST_F(GraphicsTest, WindowAndOffscreenPictureHaveDepthAndNoStencil) {
  for (bool direct : {true, false}) {
    plat::internal::setDirectDrawing(direct);
    ASSERT_EQ(plat::internal::drawingDirect(), direct);
    GLint depth = 0, stencil = -1;
    glGetIntegerv(GL_DEPTH_BITS, &depth);
    glGetIntegerv(GL_STENCIL_BITS, &stencil);
    EXPECT_GE(depth, 24) << (direct ? "window" : "offscreen");
    EXPECT_EQ(stencil, 0) << (direct ? "window" : "offscreen");
  }
}

// The large screen's shard draws on the tests' own thread, as the others do.
TEST_F(GraphicsTest, DrawsWithNoRasteriserThread) { expectNoRasteriserThreads(); }

// A frame drawn straight into the window and the same frame drawn offscreen and copied
// give the same pixels: smooth colours, blending and depth-tested overlaps.
TEST_F(GraphicsTest, DirectAndOffscreenFramesShowTheSamePixels) {
  auto scene = [] {
    plat::setClsColor(20, 40, 60);
    plat::cls();
    glBegin(GL_QUADS);
    glColor3ub(255, 0, 0);
    glVertex2i(0, 0);
    glColor3ub(0, 255, 0);
    glVertex2i(800, 0);
    glColor3ub(0, 0, 255);
    glVertex2i(800, 300);
    glColor3ub(255, 255, 255);
    glVertex2i(0, 300);
    glEnd();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4ub(255, 255, 0, 100);
    glRecti(100, 100, 500, 500);
    glDisable(GL_BLEND);
    // Two planes crossing at depth: the nearer one wins pixel by pixel.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glBegin(GL_QUADS);
    glColor3ub(200, 0, 200);
    glVertex3f(300, 320, -0.5f);
    glVertex3f(700, 320, 0.5f);
    glVertex3f(700, 580, 0.5f);
    glVertex3f(300, 580, -0.5f);
    glColor3ub(0, 200, 200);
    glVertex3f(300, 320, 0.4f);
    glVertex3f(700, 320, -0.4f);
    glVertex3f(700, 580, -0.4f);
    glVertex3f(300, 580, 0.4f);
    glEnd();
    glDisable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glColor3ub(255, 255, 255);
  };
  std::shared_ptr<plat::Pixmap> shown[2];
  for (bool direct : {true, false}) {
    plat::internal::setDirectDrawing(direct);
    ASSERT_EQ(plat::internal::drawingDirect(), direct);
    scene();
    plat::flip(0);
    // What the window shows.
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    glReadBuffer(GL_BACK);
    shown[direct] = plat::grabPixmap(0, 0, 800, 600);
    plat::internal::setDirectDrawing(direct);  // binds the frame's target again
    ASSERT_TRUE(shown[direct]);
  }
  ASSERT_EQ(shown[0]->pitch(), shown[1]->pitch());
  EXPECT_EQ(0, std::memcmp(shown[0]->pixels(), shown[1]->pixels(),
                           static_cast<size_t>(shown[0]->pitch()) * 600));
  EXPECT_TRUE(near(shownPixel(0, 0), 0xFF0000, 8)) << std::hex << shownPixel(0, 0);
  EXPECT_NE(shownPixel(310, 450), shownPixel(690, 450));  // each plane in front at one end
}

// Every pixel the window got at the last present (see shownPixel), rows bottom-up.
std::vector<GLubyte> shownPixels() {
  GLint target = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING_EXT, &target);
  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
  glReadBuffer(GL_BACK);
  std::vector<GLubyte> rgb(800 * 600 * 3);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, 800, 600, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, target);
  return rgb;
}

// Overwrites what the window was given, so a later present shows.
void spoilShownPixels() {
  GLint target = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING_EXT, &target);
  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
  glDrawBuffer(GL_BACK);
  glClearColor(0, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, target);
}

void sendWindowEvent(Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = plat::internal::windowId();
  e.window.event = event;
  ASSERT_EQ(SDL_PushEvent(&e), 1);
}

// Flips a patterned frame drawn offscreen and presents it again until a call leaves the
// window alone.
void flipStillFrame() {
  plat::internal::drawFrameOffscreen();
  fill(0, 0, 800, 600, 0x00FF00);
  fill(100, 100, 300, 250, 0xFF0000);
  plat::flip(0);
  for (int i = 0; i < 10; ++i) {
    const auto before = plat::internal::presentCount();
    ASSERT_TRUE(plat::flipAgain(0));
    if (plat::internal::presentCount() == before) return;
  }
  FAIL() << "every flipAgain presented";
}

// Where frames go straight into the window, a frame can be presented again only when it
// was drawn offscreen for that purpose.
TEST_F(GraphicsTest, OnlyAFrameDrawnOffscreenIsPresentedAgain) {
  ASSERT_TRUE(plat::internal::drawingDirect());
  fill(0, 0, 800, 600, 0xFF0000);
  plat::flip(0);
  EXPECT_FALSE(plat::flipAgain(0));

  plat::internal::drawFrameOffscreen();
  EXPECT_FALSE(plat::internal::drawingDirect());
  fill(0, 0, 800, 600, 0x00FF00);
  plat::flip(0);
  EXPECT_TRUE(plat::internal::drawingDirect()) << "the next frame goes to the window again";
  fill(0, 0, 800, 600, 0x0000FF);  // drawn, never flipped
  sendWindowEvent(SDL_WINDOWEVENT_EXPOSED);  // so the window is given the frame again
  plat::pumpEvents();
  EXPECT_TRUE(plat::flipAgain(0));
  EXPECT_TRUE(near(shownPixel(400, 300), 0x00FF00)) << std::hex << shownPixel(400, 300);
  EXPECT_TRUE(plat::flipAgain(0));
  EXPECT_TRUE(near(shownPixel(10, 590), 0x00FF00)) << std::hex << shownPixel(10, 590);
  // A frame drawn into the window in between ends it.
  plat::cls();
  plat::flip(0);
  EXPECT_FALSE(plat::flipAgain(0));
}

TEST_F(GraphicsTest, AnUnchangedFrameIsPresentedAgainOnlyWhenTheWindowMayHaveLostIt) {
  flipStillFrame();
  const std::vector<GLubyte> shown = shownPixels();
  const auto presents = plat::internal::presentCount();
  spoilShownPixels();
  EXPECT_TRUE(plat::flipAgain(0));
  EXPECT_EQ(plat::internal::presentCount(), presents);
  EXPECT_TRUE(near(shownPixel(400, 300), 0x0000FF)) << "the window was given nothing";

  sendWindowEvent(SDL_WINDOWEVENT_EXPOSED);
  EXPECT_TRUE(plat::flipAgain(0));
  EXPECT_EQ(plat::internal::presentCount(), presents + 1);
  EXPECT_TRUE(shownPixels() == shown) << "the same picture again";
}

TEST_F(GraphicsTest, WindowEventsThatMayLoseItsContentPresentTheFrameAgain) {
  struct Case {
    Uint8 event;
    bool presents;
  };
  const Case cases[] = {
      {SDL_WINDOWEVENT_EXPOSED, true},      {SDL_WINDOWEVENT_SHOWN, true},
      {SDL_WINDOWEVENT_RESIZED, true},      {SDL_WINDOWEVENT_SIZE_CHANGED, true},
      {SDL_WINDOWEVENT_MAXIMIZED, true},    {SDL_WINDOWEVENT_RESTORED, true},
      {SDL_WINDOWEVENT_DISPLAY_CHANGED, true}, {SDL_WINDOWEVENT_MOVED, false},
      {SDL_WINDOWEVENT_FOCUS_GAINED, false}, {SDL_WINDOWEVENT_ENTER, false},
  };
  flipStillFrame();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.event));
    sendWindowEvent(c.event);
    plat::pumpEvents();
    const auto before = plat::internal::presentCount();
    EXPECT_TRUE(plat::flipAgain(0));
    EXPECT_EQ(plat::internal::presentCount(), before + (c.presents ? 1 : 0));
    EXPECT_TRUE(plat::flipAgain(0));
    EXPECT_EQ(plat::internal::presentCount(), before + (c.presents ? 1 : 0)) << "once only";
  }
  // A display change (mode, orientation) counts too.
  SDL_Event e{};
  e.type = SDL_DISPLAYEVENT;
  e.display.event = SDL_DISPLAYEVENT_ORIENTATION;
  ASSERT_EQ(SDL_PushEvent(&e), 1);
  const auto before = plat::internal::presentCount();
  EXPECT_TRUE(plat::flipAgain(0));
  EXPECT_EQ(plat::internal::presentCount(), before + 1);
}

// Without any event the kept picture still reaches the window once a second's frames, and
// in an unpaced loop every frame that asks to be paced is presented.
TEST_F(GraphicsTest, AKeptFrameIsPresentedOnceASecondAndWhereTheSwapPaces) {
  flipStillFrame();
  sendWindowEvent(SDL_WINDOWEVENT_EXPOSED);
  plat::pumpEvents();
  auto before = plat::internal::presentCount();
  ASSERT_TRUE(plat::flipAgain(0));
  ASSERT_EQ(plat::internal::presentCount(), before + 1);
  before = plat::internal::presentCount();
  for (int i = 0; i < 60; ++i) ASSERT_TRUE(plat::flipAgain(0));
  EXPECT_EQ(plat::internal::presentCount(), before);
  ASSERT_TRUE(plat::flipAgain(0));
  EXPECT_EQ(plat::internal::presentCount(), before + 1);

  // Unpaced (as here), a frame that asks for the retrace or for the paced default is
  // presented every time.
  for (int sync : {1, -1}) {
    SCOPED_TRACE(sync);
    before = plat::internal::presentCount();
    ASSERT_TRUE(plat::flipAgain(sync));
    ASSERT_TRUE(plat::flipAgain(sync));
    EXPECT_EQ(plat::internal::presentCount(), before + 2);
  }
}

TEST_F(GraphicsTest, ClsUsesItsOwnColourWhateverGlClearColorSays) {
  plat::setClsColor(10, 200, 30);
  glClearColor(1, 0, 1, 1);  // a camera's clear colour
  plat::cls();
  for (auto [x, y] : {std::pair{0, 0}, {799, 0}, {0, 599}, {799, 599}, {400, 300}})
    EXPECT_EQ(pixel(x, y), 0x0AC81Eu) << x << "," << y;
}

TEST_F(GraphicsTest, ClsColourIsClamped) {
  plat::setClsColor(-5, 300, 128);
  plat::cls();
  EXPECT_EQ(pixel(5, 5), 0x00FF80u);
}

TEST_F(GraphicsTest, ClsClearsWholePictureDespiteScissorBoxAndKeepsIt) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(100, 100, 10, 10);
  plat::setClsColor(0, 0, 255);
  plat::cls();
  EXPECT_EQ(pixel(0, 0), 0x0000FFu);
  EXPECT_EQ(pixel(799, 599), 0x0000FFu);
  EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
}

TEST_F(GraphicsTest, ClsClearsDepthEvenWithDepthWritesOff) {
  glClearDepth(0.0);
  glClear(GL_DEPTH_BUFFER_BIT);
  glClearDepth(1.0);
  glDepthMask(GL_FALSE);
  plat::cls();
  GLfloat depth = 0;
  glReadPixels(400, 300, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
  EXPECT_FLOAT_EQ(depth, 1.0f);
  GLboolean mask = GL_TRUE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
  EXPECT_FALSE(mask);
}

TEST_F(GraphicsTest, GrabReadsTopRowAsYZero) {
  fill(0, 0, 100, 50, 0xFF0000);       // top-left
  fill(700, 550, 800, 600, 0x00FF00);  // bottom-right
  EXPECT_EQ(pixel(0, 0), 0xFF0000u);
  EXPECT_EQ(pixel(99, 49), 0xFF0000u);
  EXPECT_EQ(pixel(100, 49), 0x000000u);
  EXPECT_EQ(pixel(0, 599), 0x000000u);
  EXPECT_EQ(pixel(799, 599), 0x00FF00u);

  auto pm = plat::grabPixmap(0, 0, 800, 600);
  ASSERT_TRUE(pm);
  EXPECT_EQ(pm->format(), plat::PixFormat::RGB888);
  ASSERT_EQ(pm->width(), 800);
  ASSERT_EQ(pm->height(), 600);
  const std::uint8_t* top = pm->pixels();
  EXPECT_EQ(top[0], 255);
  EXPECT_EQ(top[1], 0);
  const std::uint8_t* last = pm->pixels() + 599 * pm->pitch() + 799 * 3;
  EXPECT_EQ(last[0], 0);
  EXPECT_EQ(last[1], 255);
}

TEST_F(GraphicsTest, GrabOutsideThePictureIsBlack) {
  plat::setClsColor(255, 255, 255);
  plat::cls();
  auto pm = plat::grabPixmap(790, 595, 20, 10);
  ASSERT_TRUE(pm);
  ASSERT_EQ(pm->width(), 20);
  auto at = [&](int x, int y) { return pm->pixels()[y * pm->pitch() + x * 3]; };
  EXPECT_EQ(at(0, 0), 255);  // (790,595)
  EXPECT_EQ(at(9, 4), 255);  // (799,599)
  EXPECT_EQ(at(10, 0), 0);   // x = 800
  EXPECT_EQ(at(0, 5), 0);    // y = 600
  EXPECT_FALSE(plat::grabPixmap(0, 0, 0, 10));
}

// Both ways of presenting: the framebuffer blit and the textured quad used where the blit
// extension is missing.
TEST_F(GraphicsTest, FlipShowsThePictureAndKeepsDrawingOffscreen) {
  plat::internal::setDirectDrawing(false);
  for (bool blit : {true, false}) {
    SCOPED_TRACE(blit ? "blit" : "quad");
    plat::internal::setPresentByBlit(blit);
    plat::cls();
    fill(0, 0, 400, 300, 0xFF0000);
    fill(400, 300, 800, 600, 0x0000FF);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    GLint before = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_EXT, &before);
    plat::flip(0);
    GLint after = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_EXT, &after);
    EXPECT_EQ(after, before);
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
    glDisable(GL_SCISSOR_TEST);
    EXPECT_TRUE(near(shownPixel(10, 10), 0xFF0000)) << std::hex << shownPixel(10, 10);
    EXPECT_TRUE(near(shownPixel(790, 590), 0x0000FF)) << std::hex << shownPixel(790, 590);
    EXPECT_TRUE(near(shownPixel(790, 10), 0x000000)) << std::hex << shownPixel(790, 10);
  }
}

TEST_F(GraphicsTest, FullScreenAndBackKeepsContextAndTextures) {
  GLuint tex = 0;
  glGenTextures(1, &tex);
  glBindTexture(GL_TEXTURE_2D, tex);
  const GLubyte texel[4] = {1, 2, 3, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
  glBindTexture(GL_TEXTURE_2D, 0);
  int generation = plat::contextGeneration();

  ASSERT_TRUE(plat::openGraphics(800, 600, 32, 60));
  EXPECT_TRUE(plat::fullScreen());
  EXPECT_TRUE(glIsTexture(tex));
  EXPECT_EQ(plat::contextGeneration(), generation);
  // Still an 800 x 600 picture to draw into.
  plat::setClsColor(0, 128, 0);
  plat::cls();
  plat::flip(0);
  plat::cls();
  EXPECT_EQ(pixel(799, 599), 0x008000u);

  ASSERT_TRUE(plat::openGraphics(800, 600, 0, 60));
  EXPECT_FALSE(plat::fullScreen());
  EXPECT_TRUE(glIsTexture(tex));
  EXPECT_EQ(plat::contextGeneration(), generation);
  glDeleteTextures(1, &tex);
}

// Full screen covers the whole desktop even with no window manager to honour the request
// (the test servers run none): the picture reaches the screen's far corner, whether the
// window switched to full screen or the game opened full screen straight away.
TEST_F(GraphicsTest, FullScreenFillsTheDesktop) {
  SDL_Rect desktop;
  ASSERT_EQ(SDL_GetDisplayBounds(0, &desktop), 0);
  for (bool fromWindow : {true, false}) {
    SCOPED_TRACE(fromWindow ? "from a window" : "opened full screen");
    if (fromWindow) {
      ASSERT_TRUE(plat::openGraphics(800, 600, 32, 60));
    } else {
      pinLoadedLibraries();
      plat::closeGraphics();
      // An X server with no client left resets itself and refuses connections for a moment.
      bool opened = false;
      for (int attempt = 0; attempt < 40 && !opened; ++attempt) {
        if (attempt) plat::sleepMs(50);
        opened = plat::openGraphics(800, 600, 32, 60);
      }
      ASSERT_TRUE(opened);
    }
    SDL_Window* window = SDL_GetWindowFromID(plat::internal::windowId());
    ASSERT_TRUE(window);
    int w = 0, h = 0;
    for (int i = 0; i < 200 && w != desktop.w; ++i) {
      plat::sleepMs(2);
      plat::pumpEvents();
      SDL_GL_GetDrawableSize(window, &w, &h);
    }
    ASSERT_EQ(w, desktop.w);
    plat::setClsColor(0, 255, 0);
    plat::cls();
    plat::flip(0);  // Mesa resizes the window's buffers at a swap
    plat::cls();
    plat::flip(0);
    plat::Letterbox lb = plat::fitPicture(w, h, 800, 600);
    const int corner_x = lb.x + lb.w - 2, corner_y = lb.y + lb.h - 2;
    EXPECT_TRUE(near(shownPixel(corner_x, corner_y, h), 0x00FF00))
        << std::hex << shownPixel(corner_x, corner_y, h);
    EXPECT_TRUE(near(shownPixel(lb.x + 1, lb.y + 1, h), 0x00FF00))
        << std::hex << shownPixel(lb.x + 1, lb.y + 1, h);
    ASSERT_TRUE(plat::openGraphics(800, 600, 0, 60));
    SDL_GetWindowSize(window, &w, &h);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
  }
}

TEST_F(GraphicsTest, WindowPointsMapOneToOneInAWindow) {
  for (auto [x, y] : {std::pair{0, 0}, {799, 599}, {400, 300}}) {
    int wx = x, wy = y;
    plat::internal::windowToPicture(wx, wy);
    EXPECT_EQ(wx, x);
    EXPECT_EQ(wy, y);
  }
}

// The default flip and the flip that waits for the retrace (which Xvfb does not have)
// both hold the rate.
TEST_F(GraphicsTest, PacedFlipHoldsTheRate) {
  plat::setFramePacing(true);
  for (int sync : {-1, 1}) {
    plat::flip(sync);  // starts the rhythm
    int start = plat::millis();
    for (int i = 0; i < 10; ++i) plat::flip(sync);
    // Ten frames at 60 a second take about 167 ms; unpaced they take a few ms. The bound
    // is loose so a busy machine cannot make it flaky.
    EXPECT_GE(plat::millis() - start, 100) << "sync " << sync;
  }
}

// A window wider than the picture shows it centred between black bars, and pointer
// positions map back through the bars.
TEST_F(GraphicsTest, WiderWindowLetterboxesThePicture) {
  SDL_Window* window = SDL_GetWindowFromID(plat::internal::windowId());
  ASSERT_TRUE(window);
  SDL_SetWindowSize(window, 1000, 600);  // picture at x 100..899
  int w = 0, h = 0;
  for (int i = 0; i < 100 && w != 1000; ++i) {
    plat::sleepMs(2);
    plat::pumpEvents();
    SDL_GL_GetDrawableSize(window, &w, &h);
  }
  ASSERT_EQ(w, 1000);
  plat::flip(0);  // Mesa resizes the window's buffers at a swap
  EXPECT_FALSE(plat::internal::drawingDirect());
  for (bool blit : {true, false}) {
    SCOPED_TRACE(blit ? "blit" : "quad");
    plat::internal::setPresentByBlit(blit);
    plat::setClsColor(0, 255, 0);
    plat::cls();
    fill(0, 0, 1, 600, 0xFF0000);  // the picture's left column
    plat::flip(0);
    EXPECT_TRUE(near(shownPixel(50, 300), 0x000000)) << std::hex << shownPixel(50, 300);
    EXPECT_TRUE(near(shownPixel(100, 300), 0xFF0000)) << std::hex << shownPixel(100, 300);
    EXPECT_TRUE(near(shownPixel(500, 300), 0x00FF00)) << std::hex << shownPixel(500, 300);
    EXPECT_TRUE(near(shownPixel(950, 300), 0x000000)) << std::hex << shownPixel(950, 300);
  }
  const int points[][4] = {{100, 0, 0, 0}, {899, 599, 799, 599}, {20, 300, 0, 300}};
  for (auto& p : points) {
    int x = p[0], y = p[1];
    plat::internal::windowToPicture(x, y);
    EXPECT_EQ(x, p[2]);
    EXPECT_EQ(y, p[3]);
  }
  ASSERT_TRUE(plat::openGraphics(800, 600, 0, 60));
  SDL_GetWindowSize(window, &w, &h);
  EXPECT_EQ(w, 800);
  EXPECT_EQ(h, 600);
  plat::flip(0);
  EXPECT_TRUE(plat::internal::drawingDirect());
}

TEST_F(GraphicsTest, PointerHidesAndShows) {
  plat::hidePointer();
  EXPECT_FALSE(plat::pointerVisible());
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
  plat::showPointer();
  EXPECT_TRUE(plat::pointerVisible());
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}

TEST_F(GraphicsTest, MoveMouseWarpsThePointerThere) {
  plat::moveMouse(123, 456);
  EXPECT_EQ(plat::mouseX(), 123);
  EXPECT_EQ(plat::mouseY(), 456);
  int x = -1, y = -1;
  for (int i = 0; i < 50 && (x != 123 || y != 456); ++i) {
    plat::sleepMs(2);
    plat::pumpEvents();
    SDL_GetMouseState(&x, &y);
  }
  EXPECT_EQ(x, 123);
  EXPECT_EQ(y, 456);
  EXPECT_EQ(plat::mouseX(), 123);
  EXPECT_EQ(plat::mouseY(), 456);
}

TEST_F(GraphicsTest, OnlyThisWindowsEventsCount) {
  plat::pumpEvents();
  plat::flushMouse();
  plat::flushKeys();
  const Uint32 mine = plat::internal::windowId();
  struct Case {
    const char* what;
    SDL_Event (*make)(Uint32 windowId);
    int (*read)();  // what reached the game
  } cases[] = {
      {"a click",
       [](Uint32 id) {
         SDL_Event e{};
         e.type = SDL_MOUSEBUTTONDOWN;
         e.button.windowID = id;
         e.button.button = SDL_BUTTON_LEFT;
         e.button.state = SDL_PRESSED;
         e.button.x = 5;
         e.button.y = 6;
         return e;
       },
       [] { return plat::mouseHit(1); }},
      {"a key",
       [](Uint32 id) {
         SDL_Event e = sdlKeyEvent(true, SDL_SCANCODE_B, SDLK_b);
         e.key.windowID = id;
         return e;
       },
       [] { return plat::keyHit('B'); }},
      {"a text",
       [](Uint32 id) {
         SDL_Event e = sdlTextEvent("b");
         e.text.windowID = id;
         return e;
       },
       [] {
         int typed = 0;
         for (int c = plat::getChar(); c != 0; c = plat::getChar()) typed += c == 'b';
         return typed;
       }},
  };
  for (const Case& c : cases) {
    for (Uint32 id : {mine + 100, mine}) {
      SCOPED_TRACE(std::string(c.what) + (id == mine ? " of this window" : " of another"));
      SDL_Event e = c.make(id);
      ASSERT_EQ(SDL_PushEvent(&e), 1);
      plat::pumpEvents();
      EXPECT_EQ(c.read(), id == mine ? 1 : 0);
      plat::flushMouse();
      plat::flushKeys();
    }
  }
}

TEST_F(GraphicsTest, InjectedOnlyInputDropsTheWindowSystemsPointerAndFocus) {
  plat::pumpEvents();
  plat::flushMouse();
  plat::test::mouseMove(300, 200);
  const auto push = [] {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.windowID = plat::internal::windowId();
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.x = 5;
    e.button.y = 6;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    SDL_Event f{};
    f.type = SDL_WINDOWEVENT;
    f.window.windowID = plat::internal::windowId();
    f.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    ASSERT_EQ(SDL_PushEvent(&f), 1);
  };
  plat::test::onlyInjectedInput(true);
  push();
  plat::test::mouseButton(1, true);
  plat::pumpEvents();
  // The injected press survives: no late focus change flushed it.
  EXPECT_EQ(plat::mouseHit(1), 1);
  EXPECT_EQ(plat::mouseX(), 300);
  EXPECT_EQ(plat::mouseY(), 200);
  plat::test::mouseButton(1, false);
  plat::test::onlyInjectedInput(false);
  push();
  plat::pumpEvents();
  EXPECT_EQ(plat::mouseX(), 5);
  EXPECT_EQ(plat::mouseHit(1), 0);  // the focus loss flushed the press
  plat::test::focusEvent(true);
  plat::flushMouse();
}

}  // namespace
