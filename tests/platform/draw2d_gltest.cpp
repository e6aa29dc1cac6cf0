#include <GL/glew.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/draw2d.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/pending_draws.h"
#include "platform/pixmap.h"
#include "support/gl_fixture.h"

namespace draw2d_gltest {

using plat::PixFormat;
using plat::Pixmap;

namespace {

class Draw2DTest : public GLTest {
 protected:
  // A solid rectangle of colour 0xRRGGBB through the layer itself.
  static void fillRect(float x, float y, float w, float h, std::uint32_t rgb) {
    int r, g, b;
    plat::getColor(r, g, b);
    const int blend = plat::getBlend();
    const float alpha = plat::getAlpha();
    plat::setBlend(plat::kBlendSolid);
    plat::setColor(int(rgb >> 16), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
    plat::drawRect(x, y, w, h);
    plat::setColor(r, g, b);
    plat::setBlend(blend);
    plat::setAlpha(alpha);
  }

  // Rows of 0xAARRGGBB as an RGBA image, nearest sampling, no mask.
  static std::shared_ptr<plat::Image> imageOf(const std::vector<std::vector<std::uint32_t>>& rows,
                                              int flags = 0) {
    Pixmap pm(int(rows[0].size()), int(rows.size()), PixFormat::RGBA8888);
    for (int y = 0; y < pm.height(); ++y)
      for (int x = 0; x < pm.width(); ++x) pm.writePixel(x, y, rows[y][x]);
    return plat::loadImage(pm, flags);
  }

  // '#' where the colour is `ink`, '.' elsewhere, for the box [x0,x1) x [y0,y1).
  static std::string coverage(int x0, int y0, int x1, int y1, std::uint32_t ink) {
    auto pm = plat::grabPixmap(x0, y0, x1 - x0, y1 - y0);
    std::string out;
    for (int y = 0; y < y1 - y0; ++y) {
      for (int x = 0; x < x1 - x0; ++x) out += (pm->readPixel(x, y) & 0xFFFFFF) == ink ? '#' : '.';
      out += '\n';
    }
    return out;
  }
};

constexpr std::uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kWhite = 0xFFFFFF, kBlack = 0;

// The picture shards draw on the tests' own thread.
TEST_F(Draw2DTest, DrawsWithNoRasteriserThread) { expectNoRasteriserThreads(); }

TEST_F(Draw2DTest, BlendModesCombineWithThePicture) {
  struct Case {
    const char* name;
    int blend;
    int r, g, b;
    float alpha;
    std::uint32_t texel;       // 0xAARRGGBB of the drawn image
    std::uint32_t background;  // 0xRRGGBB
    std::uint32_t want;
  };
  const std::vector<Case> cases = {
      {"alpha: half red over blue", plat::kBlendAlpha, 255, 0, 0, 0.5f, 0xFFFFFFFF, kBlue,
       0x80007F},
      {"alpha: image alpha counts too", plat::kBlendAlpha, 255, 255, 255, 1.0f, 0x80FF0000, kBlue,
       0x80007F},
      {"light: adds", plat::kBlendLight, 255, 0, 0, 0.5f, 0xFFFFFFFF, 0x4000FF, 0xC000FF},
      {"shade: multiplies", plat::kBlendShade, 128, 255, 64, 1.0f, 0xFFFFFFFF, 0xC86432, 0x64640C},
      {"solid: alpha ignored", plat::kBlendSolid, 255, 0, 0, 0.2f, 0x10FFFFFF, kBlue, kRed},
      {"mask: alpha 128 drawn", plat::kBlendMask, 255, 255, 255, 1.0f, 0x80FF0000, kBlue, kRed},
      {"mask: alpha 127 dropped", plat::kBlendMask, 255, 255, 255, 1.0f, 0x7FFF0000, kBlue, kBlue},
      {"mask: drawn opaque, no blending", plat::kBlendMask, 255, 0, 0, 0.6f, 0xFFFFFFFF, kBlue,
       kRed},
      {"alpha: none leaves the picture", plat::kBlendAlpha, 255, 0, 0, 0.0f, 0xFFFFFFFF, kBlue,
       kBlue},
      {"light: none adds nothing", plat::kBlendLight, 255, 0, 0, 0.0f, 0xFFFFFFFF, kBlue, kBlue},
      {"mask: none drops it", plat::kBlendMask, 255, 0, 0, 0.0f, 0xFFFFFFFF, kBlue, kBlue},
      {"solid: drawn at no alpha", plat::kBlendSolid, 255, 0, 0, 0.0f, 0xFFFFFFFF, kBlue, kRed},
      {"shade: multiplies at no alpha", plat::kBlendShade, 128, 255, 64, 0.0f, 0xFFFFFFFF, 0xC86432,
       0x64640C},
  };
  int x = 10;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fillRect(float(x), 10, 4, 4, c.background);
    auto img = imageOf({{c.texel, c.texel}, {c.texel, c.texel}});
    plat::setBlend(c.blend);
    plat::setColor(c.r, c.g, c.b);
    plat::setAlpha(c.alpha);
    plat::drawImage(img, float(x + 1), 11);
    EXPECT_TRUE(near(pixel(x + 1, 11), c.want)) << std::hex << pixel(x + 1, 11);
    EXPECT_TRUE(near(pixel(x + 2, 12), c.want)) << std::hex << pixel(x + 2, 12);
    EXPECT_EQ(pixel(x, 10), c.background) << "outside the image";
    x += 10;
  }
}

TEST_F(Draw2DTest, RectsBlendLikeImages) {
  fillRect(0, 0, 10, 10, kBlue);
  plat::setBlend(plat::kBlendAlpha);
  plat::setColor(255, 0, 0);
  plat::setAlpha(0.5f);
  plat::drawRect(0, 0, 10, 10);
  EXPECT_TRUE(near(pixel(5, 5), 0x80007F)) << std::hex << pixel(5, 5);
}

TEST_F(Draw2DTest, AlphaAndColourAreClampedWhenSet) {
  plat::setAlpha(1.5f);
  EXPECT_EQ(plat::getAlpha(), 1.0f);
  plat::setAlpha(-0.25f);
  EXPECT_EQ(plat::getAlpha(), 0.0f);
  plat::setColor(300, -5, 128);
  int r, g, b;
  plat::getColor(r, g, b);
  EXPECT_EQ(r, 255);
  EXPECT_EQ(g, 0);
  EXPECT_EQ(b, 128);

  plat::setBlend(plat::kBlendAlpha);
  fillRect(0, 0, 20, 10, kBlue);
  plat::setAlpha(1.0001f + 0.2f);  // a fade one step past the end draws fully opaque
  plat::drawRect(0, 0, 10, 10);
  plat::setAlpha(-0.05f);  // and one step before the start fully clear
  plat::drawRect(10, 0, 10, 10);
  EXPECT_EQ(pixel(5, 5), 0xFF0080u);
  EXPECT_EQ(pixel(15, 5), kBlue);
}

TEST_F(Draw2DTest, ColourTintsImagesByMultiplying) {
  auto img = imageOf({{0xFF808080}});
  plat::setBlend(plat::kBlendSolid);
  plat::setColor(255, 128, 0);
  plat::drawImage(img, 3, 3);
  EXPECT_TRUE(near(pixel(3, 3), 0x804000)) << std::hex << pixel(3, 3);
}

TEST_F(Draw2DTest, HandleScaleAndRotationPlaceTheImage) {
  // 2 x 2 quadrants: red, green / blue, white.
  const std::uint32_t R = 0xFFFF0000, G = 0xFF00FF00, B = 0xFF0000FF, W = 0xFFFFFFFF;
  auto img = imageOf({{R, G}, {B, W}});
  plat::setBlend(plat::kBlendSolid);
  struct Case {
    const char* name;
    float hx, hy, sx, sy, rot;
    float x, y;
    int left, top;          // top-left of the expected picture
    std::uint32_t quad[4];  // expected top-left, top-right, bottom-left, bottom-right
    int cell;               // pixel size of each quadrant on screen
  };
  const std::vector<Case> cases = {
      {"plain", 0, 0, 1, 1, 0, 100, 100, 100, 100, {R, G, B, W}, 1},
      {"handle lands on the point", 1, 1, 1, 1, 0, 200, 100, 199, 99, {R, G, B, W}, 1},
      {"scale 2 about the handle", 1, 1, 2, 2, 0, 300, 100, 298, 98, {R, G, B, W}, 2},
      // Clockwise on screen about the top-left handle: the picture swings to the left.
      {"90 degrees, scale 2", 0, 0, 2, 2, 90, 400, 100, 396, 100, {B, R, W, G}, 2},
      {"180 degrees about the centre", 1, 1, 1, 1, 180, 500, 100, 499, 99, {W, B, G, R}, 1},
      {"mirrored by a negative scale", 0, 0, -1, 1, 0, 600, 100, 598, 100, {G, R, W, B}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    img->setHandle(c.hx, c.hy);
    plat::setScale(c.sx, c.sy);
    plat::setRotation(c.rot);
    plat::drawImage(img, c.x, c.y);
    const int n = c.cell;
    for (int q = 0; q < 4; ++q) {
      const int qx = c.left + (q % 2) * n, qy = c.top + (q / 2) * n;
      for (int dy = 0; dy < n; ++dy)
        for (int dx = 0; dx < n; ++dx)
          EXPECT_EQ(pixel(qx + dx, qy + dy), c.quad[q] & 0xFFFFFF)
              << "quadrant " << q << " pixel " << qx + dx << "," << qy + dy;
    }
    // Nothing spills past the picture.
    EXPECT_EQ(pixel(c.left - 1, c.top), kBlack);
    EXPECT_EQ(pixel(c.left + 2 * n, c.top), kBlack);
    EXPECT_EQ(pixel(c.left, c.top - 1), kBlack);
    EXPECT_EQ(pixel(c.left, c.top + 2 * n), kBlack);
  }
}

TEST_F(Draw2DTest, RectCoversHalfOpenBox) {
  plat::setBlend(plat::kBlendSolid);
  plat::setColor(255, 255, 255);
  plat::drawRect(10, 10, 5, 3);
  EXPECT_EQ(coverage(8, 8, 17, 15, kWhite),
            ".........\n"
            ".........\n"
            "..#####..\n"
            "..#####..\n"
            "..#####..\n"
            ".........\n"
            ".........\n");
  // Scale stretches a rectangle from its corner.
  plat::setScale(2, 1);
  plat::drawRect(30, 10, 2, 1);
  EXPECT_EQ(coverage(29, 10, 35, 11, kWhite), ".####.\n");
}

TEST_F(Draw2DTest, LinesIncludeBothEndPixels) {
  plat::setBlend(plat::kBlendSolid);
  struct Case {
    const char* name;
    float x1, y1, x2, y2;
    std::string want;  // over the 7 x 5 box from (0, 0) of each case's cell
  };
  const std::vector<Case> cases = {
      {"horizontal", 1, 2, 5, 2, ".......\n.......\n.#####.\n.......\n.......\n"},
      {"reversed", 5, 2, 1, 2, ".......\n.......\n.#####.\n.......\n.......\n"},
      {"vertical", 3, 0, 3, 4, "...#...\n...#...\n...#...\n...#...\n...#...\n"},
      {"diagonal", 1, 0, 5, 4, ".#.....\n..#....\n...#...\n....#..\n.....#.\n"},
      {"a single point", 3, 2, 3, 2, ".......\n.......\n...#...\n.......\n.......\n"},
  };
  int ox = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    plat::drawLine(c.x1 + ox, c.y1 + 50, c.x2 + ox, c.y2 + 50);
    EXPECT_EQ(coverage(ox, 50, ox + 7, 55, kWhite), c.want);
    ox += 20;
  }
  // Under alpha blending every pixel of a line, ends included, is blended once.
  plat::setBlend(plat::kBlendAlpha);
  plat::setColor(255, 0, 0);
  plat::setAlpha(0.5f);
  for (auto [x1, y1, x2, y2] :
       {std::tuple{200, 50, 210, 50}, std::tuple{230, 60, 220, 50}, std::tuple{240, 50, 240, 60}}) {
    SCOPED_TRACE(x1);
    plat::drawLine(float(x1), float(y1), float(x2), float(y2));
    EXPECT_TRUE(near(pixel(x1, y1), 0x800000)) << std::hex << pixel(x1, y1);
    EXPECT_TRUE(near(pixel((x1 + x2) / 2, (y1 + y2) / 2), 0x800000));
    EXPECT_TRUE(near(pixel(x2, y2), 0x800000)) << std::hex << pixel(x2, y2);
  }
}

// Lines light the pixels their points do, however they reach OpenGL: for a table of lines,
// each drawing state gives the picture that every line's every point sent one by one gives.
TEST_F(Draw2DTest, LinesDrawTheSamePixelsAsTheirPoints) {
  struct Line {
    float x1, y1, x2, y2;
  };
  const Line lines[] = {
      {100.3f, 50.7f, 300.2f, 50.7f},  // level, fractional ends
      {120, 20, 120, 400},             // upright
      {10, 10, 200, 200},              // diagonal
      {400, 10, 430, 500},             // steep
      {10, 300, 700, 330},             // shallow
      {600, 120, 450, 120},            // level, reversed
      {700, 590, 690, 200},            // steep, reversed
      {33.9f, 77.1f, 35.2f, 77.8f},    // short, fractional
      {500.5f, 500.5f, 500.5f, 500.5f},  // one point
      {-500, 220, 200, 240},           // from far left
      {250, -1000, 250, 5000},         // upright through the whole picture
      {-1500, 410, 1500, 410},         // a grid line: level through the whole picture
      {-200, 650, 900, -50},           // in at the bottom, out at the top
      {0, 599, 799, 599},              // the last row
      {799, 0, 799, 599},              // the last column
      {-0.5f, 10, 5, 10},              // from half a pixel off the left edge
      {-300, -50, -10, -20},           // wholly off: left and above
      {900, 100, 1200, 500},           // wholly off: right
      {100, 700, 500, 650},            // wholly off: below
      {-900, 800, 1900, 800},          // wholly off: level, below
      {150, 140, 160, 140}, {155, 135, 155, 145},  // a level and an upright line crossing
  };
  struct State {
    const char* name;
    std::function<void()> set;
  };
  const State states[] = {
      {"solid", [] { plat::setBlend(plat::kBlendSolid); }},
      // Crossings and any pixel drawn twice show.
      {"alpha", [] {
         plat::setBlend(plat::kBlendAlpha);
         plat::setColor(255, 80, 0);
         plat::setAlpha(0.5f);
       }},
      {"light", [] {
         plat::setBlend(plat::kBlendLight);
         plat::setColor(40, 90, 200);
         plat::setAlpha(0.4f);
       }},
      // Scale and rotation move the second end about the first.
      {"scaled and turned", [] {
         plat::setBlend(plat::kBlendAlpha);
         plat::setAlpha(0.5f);
         plat::setScale(1.7f, 0.6f);
         plat::setRotation(33);
       }},
      {"scaled level", [] {
         plat::setBlend(plat::kBlendAlpha);
         plat::setAlpha(0.5f);
         plat::setScale(2, 1);
       }},
      {"viewport", [] {
         plat::setBlend(plat::kBlendAlpha);
         plat::setAlpha(0.5f);
         plat::setViewport(100, 80, 300, 200);
       }},
      // Whole pixels moved by the matrices, then units that are not pixels.
      {"moved view", [] {
         plat::setBlend(plat::kBlendAlpha);
         plat::setAlpha(0.5f);
         glMatrixMode(GL_MODELVIEW);
         glTranslatef(3, -2, 0);
       }},
      {"stretched view", [] {
         plat::setBlend(plat::kBlendAlpha);
         plat::setAlpha(0.5f);
         glMatrixMode(GL_MODELVIEW);
         glTranslatef(0.5f, 0.25f, 0);
         glScalef(1.5f, 0.75f, 1);
       }},
  };
  for (const State& st : states) {
    SCOPED_TRACE(st.name);
    std::shared_ptr<Pixmap> grabs[2];
    for (bool whole : {true, false}) {
      plat::cls();
      fillRect(0, 0, 800, 600, 0x204060);
      plat::setDrawWhole(whole);
      st.set();
      for (const Line& l : lines) plat::drawLine(l.x1, l.y1, l.x2, l.y2);
      plat::flushDraws();
      plat::setDrawWhole(false);
      glMatrixMode(GL_MODELVIEW);
      glLoadIdentity();
      reset2D();
      grabs[whole] = plat::grabPixmap(0, 0, kWidth, kHeight);
    }
    int differ = 0, lit = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        differ += grabs[0]->readPixel(x, y) != grabs[1]->readPixel(x, y);
        lit += (grabs[1]->readPixel(x, y) & 0xFFFFFF) != 0x204060;
      }
    EXPECT_EQ(differ, 0);
    EXPECT_GT(lit, 300);
  }
}

TEST_F(Draw2DTest, OvalIsAFilledEllipseInsideItsBox) {
  plat::setBlend(plat::kBlendSolid);
  plat::drawOval(100, 100, 40, 20);
  for (auto [x, y] : {std::pair{120, 110}, std::pair{101, 110}, std::pair{138, 110},
                      std::pair{120, 101}, std::pair{120, 118}})
    EXPECT_EQ(pixel(x, y), kWhite) << x << "," << y;
  for (auto [x, y] :
       {std::pair{100, 100}, std::pair{139, 100}, std::pair{100, 119}, std::pair{139, 119},
        std::pair{99, 110}, std::pair{140, 110}, std::pair{120, 99}, std::pair{120, 120}})
    EXPECT_EQ(pixel(x, y), kBlack) << x << "," << y;
}

TEST_F(Draw2DTest, ViewportClipsEveryDraw) {
  plat::setBlend(plat::kBlendSolid);
  plat::setViewport(100, 50, 30, 20);
  int x, y, w, h;
  plat::getViewport(x, y, w, h);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(h, 20);
  glDisable(GL_SCISSOR_TEST);  // whatever ran in between, the viewport holds at each draw
  plat::drawRect(0, 0, 800, 600);
  EXPECT_EQ(pixel(100, 50), kWhite);
  EXPECT_EQ(pixel(129, 69), kWhite);
  EXPECT_EQ(pixel(99, 50), kBlack);
  EXPECT_EQ(pixel(130, 50), kBlack);
  EXPECT_EQ(pixel(100, 49), kBlack);
  EXPECT_EQ(pixel(100, 70), kBlack);
  auto img = imageOf({{0xFFFF0000}});
  plat::setScale(800, 600);
  plat::drawImage(img, 0, 0);
  EXPECT_EQ(pixel(110, 60), kRed);
  EXPECT_EQ(pixel(90, 60), kBlack);

  // The full picture switches the scissor off, even one left by someone else.
  plat::setScale(1, 1);
  plat::setViewport(0, 0, 800, 600);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 1, 1);
  plat::drawRect(0, 0, 800, 600);
  EXPECT_EQ(pixel(400, 300), kWhite);
  EXPECT_EQ(pixel(799, 0), kWhite);
  EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
}

TEST_F(Draw2DTest, DrawPixmapIsUnscaledAndUntinted) {
  Pixmap pm(3, 2, PixFormat::RGB888);
  pm.writePixel(0, 0, 0xFF112233u);
  pm.writePixel(2, 1, 0xFF445566u);
  plat::setBlend(plat::kBlendSolid);
  plat::setColor(0, 0, 0);
  plat::setScale(3, 3);
  plat::setRotation(45);
  plat::drawPixmap(pm, 50, 60);
  EXPECT_EQ(pixel(50, 60), 0x112233u);
  EXPECT_EQ(pixel(52, 61), 0x445566u);
  EXPECT_EQ(pixel(51, 60), kBlack);
  EXPECT_EQ(pixel(53, 61), kBlack);
  EXPECT_EQ(pixel(52, 62), kBlack);
}

TEST_F(Draw2DTest, DrawsWhatever3DStateWasLeftOn) {
  // A texture on unit 1 and texture generation, lighting, fog, depth and culling as a
  // 3D pass might leave them.
  GLuint other = 0;
  glGenTextures(1, &other);
  glActiveTextureARB(GL_TEXTURE1_ARB);
  glBindTexture(GL_TEXTURE_2D, other);
  const GLubyte black[4] = {0, 0, 0, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, black);
  glEnable(GL_TEXTURE_2D);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glActiveTextureARB(GL_TEXTURE0_ARB);
  glEnable(GL_TEXTURE_GEN_S);
  glEnable(GL_TEXTURE_GEN_T);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glEnable(GL_LIGHTING);
  glEnable(GL_FOG);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_NEVER);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_FRONT_AND_BACK);
  glColor4f(0, 0, 0, 0);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glMatrixMode(GL_TEXTURE);  // a mesh's texture transform left on unit 0
  glScalef(-3, 2, 1);
  glMatrixMode(GL_MODELVIEW);

  const std::uint32_t R = 0xFFFF0000, G = 0xFF00FF00;
  auto img = imageOf({{R, G}});
  plat::setBlend(plat::kBlendSolid);
  plat::setColor(255, 255, 255);
  plat::drawImage(img, 10, 10);
  plat::setColor(0, 0, 255);
  plat::drawRect(20, 10, 2, 2);
  EXPECT_EQ(pixel(10, 10), kRed);
  EXPECT_EQ(pixel(11, 10), 0x00FF00u);
  EXPECT_EQ(pixel(20, 10), kBlue);

  glActiveTextureARB(GL_TEXTURE1_ARB);
  glDisable(GL_TEXTURE_2D);
  glActiveTextureARB(GL_TEXTURE0_ARB);
  glDisable(GL_TEXTURE_GEN_S);
  glDisable(GL_TEXTURE_GEN_T);
  glDisable(GL_LIGHTING);
  glDisable(GL_FOG);
  glDepthFunc(GL_LESS);
  glCullFace(GL_BACK);
  glDeleteTextures(1, &other);
}

TEST_F(Draw2DTest, UsesTheCurrentMatricesAndLeavesThemAlone) {
  glMatrixMode(GL_MODELVIEW);
  glTranslatef(50, 20, 0);
  GLint depthBefore = 0, projDepthBefore = 0;
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthBefore);
  glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &projDepthBefore);
  GLfloat mvBefore[16], projBefore[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, mvBefore);
  glGetFloatv(GL_PROJECTION_MATRIX, projBefore);

  plat::setBlend(plat::kBlendSolid);
  plat::drawRect(0, 0, 2, 2);
  plat::drawImage(imageOf({{0xFFFF0000}}), 10, 0);
  plat::drawLine(20, 0, 21, 0);

  EXPECT_EQ(pixel(50, 20), kWhite);
  EXPECT_EQ(pixel(60, 20), kRed);
  EXPECT_EQ(pixel(71, 20), kWhite);
  EXPECT_EQ(pixel(0, 0), kBlack);
  GLint depthAfter = 0, projDepthAfter = 0;
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthAfter);
  glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &projDepthAfter);
  EXPECT_EQ(depthAfter, depthBefore);
  EXPECT_EQ(projDepthAfter, projDepthBefore);
  GLfloat mvAfter[16], projAfter[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, mvAfter);
  glGetFloatv(GL_PROJECTION_MATRIX, projAfter);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(mvAfter[i], mvBefore[i]);
    EXPECT_EQ(projAfter[i], projBefore[i]);
  }
  GLint mode = 0;
  glGetIntegerv(GL_MATRIX_MODE, &mode);
  EXPECT_EQ(mode, GL_MODELVIEW);
}

TEST_F(Draw2DTest, Setup2DMatricesMapsPixelsTopDown) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glTranslatef(5, 5, 0);
  plat::setup2DMatrices(kWidth, kHeight);
  plat::setBlend(plat::kBlendSolid);
  plat::drawRect(0, 599, 1, 1);
  EXPECT_EQ(pixel(0, 599), kWhite);
  EXPECT_EQ(pixel(0, 0), kBlack);
}

// A filtered picture drawn unscaled and unturned onto whole pixels shows every pixel as it
// is, whatever blend mode draws an opaque one; anywhere else it is filtered and blended.
TEST_F(Draw2DTest, FilteredPictureOnWholePixelsShowsItsPixelsExactly) {
  Pixmap pm(37, 23, PixFormat::RGB888);
  std::uint32_t x = 7;
  for (int py = 0; py < pm.height(); ++py)
    for (int px = 0; px < pm.width(); ++px) {
      x = x * 1103515245u + 12345u;
      pm.writePixel(px, py, 0xFF000000u | ((x >> 8) & 0xFFFFFF) | 0x010101);  // never black
    }
  auto img = plat::loadImage(pm, plat::kFiltered | plat::kMasked);
  ASSERT_TRUE(img);
  for (int blend : {plat::kBlendMask, plat::kBlendAlpha, plat::kBlendSolid}) {
    plat::cls();
    fillRect(0, 0, 200, 200, kRed);
    plat::setBlend(blend);
    plat::drawImage(img, 13, 7);
    auto out = plat::grabPixmap(13, 7, pm.width(), pm.height());
    int wrong = 0;
    for (int py = 0; py < pm.height(); ++py)
      for (int px = 0; px < pm.width(); ++px)
        wrong += (out->readPixel(px, py) & 0xFFFFFF) != (pm.readPixel(px, py) & 0xFFFFFF);
    EXPECT_EQ(wrong, 0) << "blend " << blend;
  }
  // Half a pixel off, doubled, or at half alpha the picture is filtered or blended.
  auto two = imageOf({{0xFF000000u | kBlack, 0xFF000000u | kWhite}}, plat::kFiltered);
  plat::cls();
  plat::setBlend(plat::kBlendAlpha);
  plat::setScale(8, 1);
  plat::drawImage(two, 100, 100);
  plat::setScale(1, 1);
  const std::uint32_t mid = pixel(107, 100);
  EXPECT_TRUE(mid != kBlack && mid != kWhite) << std::hex << mid;
  fillRect(300, 300, 50, 50, kRed);
  plat::setAlpha(0.5f);
  plat::drawImage(img, 310, 310);
  EXPECT_TRUE(near(pixel(310, 310), 0x800000 + ((pm.readPixel(0, 0) >> 1) & 0x7F7F7F), 2))
      << std::hex << pixel(310, 310);
}

// A picture with see-through pixels still blends them at full alpha.
TEST_F(Draw2DTest, PictureWithSeeThroughPixelsStillBlends) {
  auto img = imageOf({{0xFF00FF00u, 0x800000FFu}}, plat::kFiltered);
  fillRect(0, 0, 100, 100, kRed);
  plat::setBlend(plat::kBlendAlpha);
  plat::drawImage(img, 20, 20);
  EXPECT_EQ(pixel(20, 20), 0x00FF00u);
  EXPECT_TRUE(near(pixel(21, 20), 0x7F0080, 2)) << std::hex << pixel(21, 20);
}

// Pictures wholly off the screen are not handed to OpenGL at all; one that shows even a
// pixel is drawn as ever.
TEST_F(Draw2DTest, PicturesOffTheScreenAreSkipped) {
  // 10 x 10, red.
  std::vector<std::vector<std::uint32_t>> rows(10, std::vector<std::uint32_t>(10, 0xFFFF0000u));
  auto img = imageOf(rows);
  struct Case {
    const char* name;
    float x, y, scale, rotation;
    bool drawn;
    int seenX, seenY;  // a pixel it covers when drawn
  };
  const std::vector<Case> cases = {
      {"left of the screen", -10, 100, 1, 0, false, 0, 0},
      {"right of it", 800, 100, 1, 0, false, 0, 0},
      {"above it", 100, -10, 1, 0, false, 0, 0},
      {"below it", 100, 600, 1, 0, false, 0, 0},
      {"one column in on the left", -9, 100, 1, 0, true, 0, 105},
      {"one row in at the bottom", 100, 599, 1, 0, true, 105, 599},
      {"brought in by its scale", -20, 100, 3, 0, true, 5, 105},
      {"turned wholly off the left", -1, 100, 1, 180, false, 0, 0},
      {"turned half off the left", 5, 100, 1, 180, true, 2, 95},
      {"turned down onto it from above", 100, -5, 1, 90, true, 95, 2},
      {"turned up off the top but a row", 100, 1, 1, 180, true, 95, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    plat::cls();
    plat::setScale(c.scale, c.scale);
    plat::setRotation(c.rotation);
    const auto before = plat::pictureSerial();
    plat::drawImage(img, c.x, c.y);
    EXPECT_EQ(plat::pictureSerial() != before, c.drawn);
    if (c.drawn) {
      EXPECT_EQ(pixel(c.seenX, c.seenY), kRed);
    }
    reset2D();
  }
}

// Pictures wait to be drawn together with their like; whatever is drawn between two of
// them still lands between them.
TEST_F(Draw2DTest, DrawsBetweenTwoPicturesLandBetweenThem) {
  std::vector<std::vector<std::uint32_t>> rows(10, std::vector<std::uint32_t>(10, 0xFFFF0000u));
  auto img = imageOf(rows);
  Pixmap blue(10, 10, PixFormat::RGBA8888);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) blue.writePixel(x, y, 0xFF0000FFu);
  struct Case {
    const char* name;
    std::function<void()> between;  // blue over x 5..14 of row 5
  };
  const std::vector<Case> cases = {
      {"rect", [] { plat::drawRect(5, 0, 10, 10); }},
      {"line", [] { plat::drawLine(5, 5, 14, 5); }},
      {"oval", [] { plat::drawOval(5, 0, 10, 10); }},
      {"pixmap", [&] { plat::drawPixmap(blue, 5, 0); }},
      {"another picture", [&] { plat::drawImage(imageOf({{0xFF0000FFu}}), 7, 5); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    plat::cls();
    plat::setBlend(plat::kBlendSolid);
    plat::setColor(255, 255, 255);
    plat::drawImage(img, 0, 0);
    plat::setColor(0, 0, 255);
    c.between();
    plat::setColor(255, 255, 255);
    plat::drawImage(img, 10, 0);
    EXPECT_EQ(pixel(2, 5), kRed);
    EXPECT_EQ(pixel(7, 5), kBlue);
    EXPECT_EQ(pixel(12, 5), kRed);
    reset2D();
  }
}

// One picture drawn again and again keeps each draw's colour, alpha, blending, viewport
// and matrices, however the draws are put together.
TEST_F(Draw2DTest, EachDrawOfAPictureKeepsItsOwnState) {
  std::vector<std::vector<std::uint32_t>> rows(10, std::vector<std::uint32_t>(10, 0xFFFFFFFFu));
  auto img = imageOf(rows);
  plat::setBlend(plat::kBlendSolid);
  plat::setColor(255, 0, 0);
  plat::drawImage(img, 0, 0);
  plat::setBlend(plat::kBlendAlpha);
  plat::setColor(0, 255, 0);
  plat::setAlpha(0.5f);
  plat::drawImage(img, 20, 0);
  plat::setAlpha(1);
  plat::setColor(0, 0, 255);
  plat::setViewport(40, 0, 5, kHeight);
  plat::drawImage(img, 40, 0);
  plat::setViewport(0, 0, kWidth, kHeight);
  plat::setBlend(plat::kBlendLight);
  plat::drawImage(img, 0, 0);  // adds blue onto the red
  glMatrixMode(GL_MODELVIEW);
  glTranslatef(0, 20, 0);
  plat::setBlend(plat::kBlendSolid);
  plat::setColor(255, 255, 255);
  plat::drawImage(img, 60, 0);
  glTranslatef(0, 100, 0);  // moved after the last draw: that draw stays where it was drawn

  EXPECT_EQ(pixel(5, 5), 0xFF00FFu);
  EXPECT_TRUE(near(pixel(25, 5), 0x008000)) << std::hex << pixel(25, 5);
  EXPECT_EQ(pixel(42, 5), kBlue);
  EXPECT_EQ(pixel(47, 5), kBlack);
  EXPECT_EQ(pixel(65, 25), kWhite);
  EXPECT_EQ(pixel(65, 125), kBlack);
  // The caller's matrices are left as they stand.
  GLfloat mv[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, mv);
  EXPECT_EQ(mv[13], 120.0f);
  glLoadIdentity();
}

// A picture freed while its draw waits still shows, even when its texture name is reused
// at once.
TEST_F(Draw2DTest, PictureFreedAfterItsDrawStillShows) {
  plat::setBlend(plat::kBlendSolid);
  {
    auto gone = imageOf({{0xFFFF0000u, 0xFFFF0000u}});
    plat::drawImage(gone, 0, 0);
  }
  auto next = imageOf({{0xFF0000FFu, 0xFF0000FFu}});
  plat::drawImage(next, 10, 0);
  EXPECT_EQ(pixel(1, 0), kRed);
  EXPECT_EQ(pixel(11, 0), kBlue);
}

// Pictures packed into one texture draw the pixels they drew apart, filtered, turned,
// scaled and tinted, edges and all; a run of draws alternating between them goes to OpenGL
// as one batch.
TEST_F(Draw2DTest, PackedPicturesDrawAsApartInOneBatch) {
  // Two 8 x 8 pictures with a clear border and different insides, as the confetti's are.
  auto piece = [](std::uint32_t seed) {
    Pixmap pm(8, 8, PixFormat::RGBA8888);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        seed = seed * 1103515245u + 12345u;
        const bool inside = x > 0 && y > 0 && x < 7 && y < 7;
        pm.writePixel(x, y, inside ? 0xFF000000u | ((seed >> 8) & 0xFFFFFF) : 0x00FFFFFFu);
      }
    auto img = plat::loadImage(pm, plat::kFiltered | plat::kMasked);
    img->midHandle();
    return img;
  };
  auto drawAll = [](const std::shared_ptr<plat::Image>& a, const std::shared_ptr<plat::Image>& b) {
    plat::cls();
    fillRect(0, 0, 400, 100, 0x305070);
    plat::setBlend(plat::kBlendAlpha);
    for (int i = 0; i < 40; ++i) {
      plat::setRotation(float(i * 37 % 360));
      plat::setScale(1 + float(i % 3), 1 + float(i % 3));
      plat::setAlpha(0.5f + float(i % 5) / 10);
      plat::setColor(255 - i * 3, 100 + i * 2, 200);
      plat::drawImage(i % 2 ? b : a, 10.3f + float(i) * 9.5f, 30.7f + float(i % 4) * 11);
    }
    reset2D();
    return plat::grabPixmap(0, 0, 400, 100);
  };
  auto batchesOfARun = [](const std::shared_ptr<plat::Image>& a,
                           const std::shared_ptr<plat::Image>& b) {
    const auto before = plat::batchesDrawn();
    plat::setBlend(plat::kBlendAlpha);
    for (int i = 0; i < 3; ++i) plat::drawImage(i % 2 ? b : a, 100.0f + float(i) * 20, 200);
    plat::flushDraws();
    reset2D();
    return plat::batchesDrawn() - before;
  };
  auto a = piece(1), b = piece(2);
  const auto apart = drawAll(a, b);
  EXPECT_EQ(batchesOfARun(a, b), 3u);
  ASSERT_TRUE(plat::packImages({a, b}));
  EXPECT_EQ(batchesOfARun(a, b), 1u);
  const auto packed = drawAll(a, b);
  int worst = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 400; ++x) {
      const std::uint32_t p = apart->readPixel(x, y), q = packed->readPixel(x, y);
      for (int shift : {0, 8, 16})
        worst = std::max(worst, std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)));
    }
  EXPECT_LE(worst, 1);
}

namespace {

// A white puff, 12 x 12: alpha 255 x (1 - d)^2, d the distance from the centre over 6.
std::vector<std::vector<std::uint32_t>> softPuff() {
  std::vector<std::vector<std::uint32_t>> rows(12, std::vector<std::uint32_t>(12));
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x) {
      const double d = std::min(1.0, std::hypot(x + 0.5 - 6, y + 0.5 - 6) / 6);
      rows[y][x] = (std::uint32_t(std::lround(255 * (1 - d) * (1 - d))) << 24) | kWhite;
    }
  return rows;
}

}  // namespace

// Texels too faint to change a pixel are left out of a blended picture's quad; every pixel
// the whole quad would change is still changed. Drawn half a pixel off, each pixel shows the
// mean of four texels, so what it must show is known.
TEST_F(Draw2DTest, FaintEdgesLeftOutKeepEveryPixelThePictureChanges) {
  const auto rows = softPuff();
  auto img = imageOf(rows, plat::kFiltered);
  auto texel = [&](int x, int y) {
    return double(rows[std::clamp(y, 0, 11)][std::clamp(x, 0, 11)] >> 24);
  };
  struct Case {
    int blend;
    float alpha;
    // Filtering weights are rounded: from this strength up to 2 either answer is fine (at
    // full alpha a quarter-step texel mean may show as 1).
    double firstStep = 0.3;
  };
  for (const Case c : {Case{plat::kBlendAlpha, 1, 0.2}, Case{plat::kBlendAlpha, 0.25f},
                       Case{plat::kBlendAlpha, 0.02f}, Case{plat::kBlendLight, 0.05f},
                       Case{plat::kBlendMask, 1}, Case{plat::kBlendMask, 0.75f}}) {
    SCOPED_TRACE(testing::Message() << "blend " << c.blend << " alpha " << c.alpha);
    plat::cls();
    plat::setBlend(c.blend);
    plat::setAlpha(c.alpha);
    plat::drawImage(img, 100.5f, 100.5f);
    reset2D();
    auto out = plat::grabPixmap(95, 95, 25, 25);
    int wrong = 0, shown = 0;
    for (int py = 95; py < 120; ++py)
      for (int px = 95; px < 120; ++px) {
        const int u = px - 100, v = py - 100;
        // Centres on the quad's own edge go by the rasteriser's rule.
        if (u == 0 || u == 12 || v == 0 || v == 12) continue;
        const bool inside = u > 0 && u < 12 && v > 0 && v < 12;
        const double mean =
            inside ? (texel(u - 1, v - 1) + texel(u, v - 1) + texel(u - 1, v) + texel(u, v)) / 4
                   : 0;
        const double strength = mean * c.alpha;
        const int got = int(out->readPixel(px - 95, py - 95) & 0xFF);
        if (c.blend == plat::kBlendMask) {
          if (std::fabs(strength - 127.5) < 2) continue;  // on the test's edge
          wrong += got != (strength >= 127.5 ? 255 : 0);
        } else {
          if (strength > c.firstStep && strength < 2) continue;
          wrong += std::fabs(got - strength) > 3 || (got == 0) != (strength < c.firstStep);
        }
        shown += got != 0;
      }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(shown, 0);
  }
}

// A mipmapped picture drawn larger than itself shows what the same picture without mipmaps
// shows (its halved copies take no part), turned, off the pixel grid and at a faint alpha; a
// little smaller than itself the halved copies show.
TEST_F(Draw2DTest, AMipmappedPictureDrawnLargerShowsOnlyItsOwnSize) {
  const auto rows = softPuff();
  auto mip = imageOf(rows, plat::kFiltered | plat::kMipmapped);
  auto plain = imageOf(rows, plat::kFiltered);
  mip->midHandle();
  plain->midHandle();
  struct Case {
    float scale, rotation;
    int blend;
    float alpha;
    bool same;
  };
  const Case cases[] = {{1.01f, 0, plat::kBlendLight, 0.3f, true},
                        {1.3f, 20, plat::kBlendLight, 0.05f, true},
                        {2.5f, 0, plat::kBlendAlpha, 0.5f, true},
                        {0.9f, 0, plat::kBlendLight, 0.3f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    auto draw = [&](const std::shared_ptr<plat::Image>& img) {
      plat::cls();
      fillRect(0, 0, 80, 80, 0x404040);
      plat::setBlend(c.blend);
      plat::setAlpha(c.alpha);
      plat::setScale(c.scale, c.scale);
      plat::setRotation(c.rotation);
      plat::drawImage(img, 40.3f, 40.6f);
      reset2D();
      return plat::grabPixmap(0, 0, 80, 80);
    };
    const auto a = draw(mip), b = draw(plain);
    int differ = 0;
    for (int y = 0; y < 80; ++y)
      for (int x = 0; x < 80; ++x) differ += a->readPixel(x, y) != b->readPixel(x, y);
    if (c.same) {
      EXPECT_EQ(differ, 0);
    } else {
      EXPECT_GT(differ, 0);
    }
  }
}

namespace {

// A 16 x 16 picture: a 4 x 4 heart at full alpha in a ring of alpha 2. Its first halved copy
// (each texel the mean of two pairs) keeps a 2 x 2 heart in faint texels, its second spreads
// the heart to alpha 129 over its middle and faint texels at its edge.
std::vector<std::vector<std::uint32_t>> heartInFaintRing() {
  std::vector<std::vector<std::uint32_t>> rows(16, std::vector<std::uint32_t>(16, 0x02FFFFFFu));
  for (int y = 6; y < 10; ++y)
    for (int x = 6; x < 10; ++x) rows[y][x] = 0xFFFFFFFFu;
  return rows;
}

// Fragments OpenGL makes for what `draw` sends, waited for.
unsigned fragmentsOf(const std::function<void()>& draw) {
  GLuint query = 0;
  glGenQueries(1, &query);
  glBeginQuery(GL_SAMPLES_PASSED, query);
  draw();
  plat::flushDraws();
  glEndQuery(GL_SAMPLES_PASSED);
  GLuint n = 0;
  glGetQueryObjectuiv(query, GL_QUERY_RESULT, &n);
  glDeleteQueries(1, &query);
  return n;
}

}  // namespace

// A mipmapped picture drawn smaller than itself is cut to what the copies it samples can show
// at the draw's alpha: each pixel is as the whole quad leaves it. At alpha 0.1 a texel under
// 4.9 changes nothing; drawn at 0.7 (copies 0 and 1) only the middle half of the picture can
// show, 5.6 pixels across, so at most 7 x 7 pixels are filled against 11 x 11 or more for the
// whole; at 0.4 (copies 1 and 2) and turned (copies 0 to 2) the second copy reaches every edge.
TEST_F(Draw2DTest, AMipmappedPictureDrawnSmallerIsCutToWhatItsCopiesShow) {
  auto img = imageOf(heartInFaintRing(), plat::kFiltered | plat::kMipmapped);
  img->midHandle();
  struct Case {
    float scale, rotation;
    int blend;
    float alpha;
    unsigned least;  // fragments of the whole quad at least
    unsigned most;   // fragments at most; 0: the whole quad's
  };
  const Case cases[] = {{0.7f, 0, plat::kBlendAlpha, 0.1f, 121, 49},
                        {0.7f, 0, plat::kBlendLight, 0.1f, 121, 49},
                        {0.7f, 0, plat::kBlendAlpha, 0.002f, 121, 49},
                        {0.4f, 0, plat::kBlendAlpha, 0.1f, 36, 0},
                        {0.7f, 30, plat::kBlendLight, 0.1f, 100, 0},
                        {0.7f, 0, plat::kBlendAlpha, 1.0f, 121, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "scale " << c.scale << " turn " << c.rotation << " blend "
                                    << c.blend << " alpha " << c.alpha);
    auto draw = [&](bool whole, unsigned& fragments) {
      plat::cls();
      fillRect(0, 0, 60, 60, 0x404040);
      plat::flushDraws();
      plat::setDrawWhole(whole);
      fragments = fragmentsOf([&] {
        plat::setBlend(c.blend);
        plat::setAlpha(c.alpha);
        plat::setScale(c.scale, c.scale);
        plat::setRotation(c.rotation);
        plat::drawImage(img, 30.3f, 30.6f);
      });
      plat::setDrawWhole(false);
      reset2D();
      return plat::grabPixmap(0, 0, 60, 60);
    };
    unsigned cut = 0, whole = 0;
    const auto a = draw(false, cut), b = draw(true, whole);
    int differ = 0, shown = 0;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 60; ++x) {
        differ += a->readPixel(x, y) != b->readPixel(x, y);
        shown += (b->readPixel(x, y) & 0xFFFFFF) != 0x404040;
      }
    EXPECT_EQ(differ, 0);
    EXPECT_GT(shown, 0);
    EXPECT_GE(whole, c.least);
    if (c.most) {
      EXPECT_LE(cut, c.most);
    } else {
      EXPECT_EQ(cut, whole);
    }
  }
}

// A picture whose strongest texel cannot change a pixel at the draw's alpha is not handed to
// OpenGL at all.
TEST_F(Draw2DTest, PictureTooFaintToShowIsSkipped) {
  std::vector<std::vector<std::uint32_t>> rows(4, std::vector<std::uint32_t>(4, 0));
  rows[1][2] = 0xC8FFFFFFu;  // alpha 200
  auto img = imageOf(rows, plat::kFiltered);
  struct Case {
    int blend;
    float alpha;
    bool drawn;
  };
  for (const Case c : {Case{plat::kBlendAlpha, 0.002f, false}, Case{plat::kBlendAlpha, 0.004f, true},
                       Case{plat::kBlendLight, 0.002f, false}, Case{plat::kBlendLight, 0.004f, true},
                       Case{plat::kBlendMask, 0.6f, false}, Case{plat::kBlendMask, 0.7f, true},
                       Case{plat::kBlendShade, 0.002f, true}}) {
    SCOPED_TRACE(testing::Message() << "blend " << c.blend << " alpha " << c.alpha);
    plat::cls();
    plat::setBlend(c.blend);
    plat::setAlpha(c.alpha);
    const auto before = plat::pictureSerial();
    plat::drawImage(img, 50.5f, 50.5f);
    EXPECT_EQ(plat::pictureSerial() != before, c.drawn);
    reset2D();
  }
}

}  // namespace
}  // namespace draw2d_gltest
