// The 2D drawing layer: global state (blend, colour, alpha, scale, rotation, viewport)
// read by every draw. Each draw sets all OpenGL state it needs and uses the current
// matrices as they stand (the 2D/3D switch owns the matrix stacks).
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat {

class Image;
class Pixmap;

enum BlendMode { kBlendMask = 1, kBlendSolid = 2, kBlendAlpha = 3, kBlendLight = 4, kBlendShade = 5 };

void setBlend(int mode);
int getBlend();
// Clamped to 0..255.
void setColor(int r, int g, int b);
void getColor(int& r, int& g, int& b);
// Clamped to 0..1.
void setAlpha(float a);
float getAlpha();
void setScale(float sx, float sy);
void getScale(float& sx, float& sy);
// Degrees, clockwise on screen, about the image's handle.
void setRotation(float deg);
float getRotation();
// Full picture: no scissor; otherwise the scissor box clips every draw.
void setViewport(int x, int y, int w, int h);
void getViewport(int& x, int& y, int& w, int& h);

// The image's handle lands on (x, y).
void drawImage(Image* img, float x, float y, int frame = 0);
inline void drawImage(const std::shared_ptr<Image>& img, float x, float y, int frame = 0) {
  drawImage(img.get(), x, y, frame);
}
// Covers [x, x+w) x [y, y+h).
void drawRect(float x, float y, float w, float h);
// One pixel wide, both end pixels included.
void drawLine(float x1, float y1, float x2, float y2);
void drawOval(float x, float y, float w, float h);
// Unscaled, unrotated, at integer coordinates.
void drawPixmap(const Pixmap& pm, int x, int y);

// One draw as a recorder sees it: what, where, and the drawing state it is drawn in.
struct DrawRecord {
  enum Kind { kImage, kRect, kLine, kOval, kText };
  Kind kind = kImage;
  const Image* img = nullptr;
  // Image and text: the drawing point; rect and oval: x, y, w, h; line: both ends.
  float x = 0, y = 0, x2 = 0, y2 = 0;
  int frame = 0;
  int blend = 0;
  int r = 0, g = 0, b = 0;
  float alpha = 1, sx = 1, sy = 1, rotation = 0;
  std::string text;
};
// Test seam: every draw is handed to the recorder before it is drawn, with or without a
// window (glyphs of a text come as image draws after its text record). Empty stops it.
void setDrawRecorder(std::function<void(const DrawRecord&)> recorder);
void recordDraw(DrawRecord::Kind kind, const Image* img, float x, float y, float x2, float y2,
                int frame, const std::string& text = std::string());

// Test seam: with true every line is drawn point by point, each of its pixels' points sent
// whether or not it lands on the picture, and every picture over its whole frame, even one
// that cannot change a pixel, to hold the shortcuts to the same pixels.
void setDrawWhole(bool whole);

// One draw held back instead of drawn, with everything that decides its pixels.
struct HeldDraw {
  enum Kind { kImage, kRect, kLine, kOval, kPixmap };
  Kind kind = kImage;
  Image* img = nullptr;
  std::uint64_t imgSerial = 0;
  float hx = 0, hy = 0;  // the image's handle then
  float x = 0, y = 0, x2 = 0, y2 = 0;
  int frame = 0;
  int blend = 0, r = 0, g = 0, b = 0;
  float alpha = 1, sx = 1, sy = 1, rotation = 0;
  bool viewportSet = false;
  int vx = 0, vy = 0, vw = 0, vh = 0;
  std::shared_ptr<Pixmap> pixmap;
};
// Same pixels for certain: pixmaps are never taken as equal.
bool samePixels(const HeldDraw& a, const HeldDraw& b);
bool samePixels(const std::vector<HeldDraw>& a, const std::vector<HeldDraw>& b);
// While `into` is set, draws are appended to it instead of drawn (a recorder still sees
// them as they come); nullptr draws again. The images must outlive the held draws' use.
void holdDraws(std::vector<HeldDraw>* into);
// Draws held draws, each in the state it was held in; the current state stays as it was.
void drawHeld(const std::vector<HeldDraw>& draws);

// Sets the orthographic 800 x 600 (or given size) matrices the way the 2D switch does; tests
// and the load screen use it before anything of the game exists.
void setup2DMatrices(int width, int height);

}  // namespace plat
