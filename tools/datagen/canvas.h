// Small software painter for the generated placeholder art: anti-aliased shapes and
// fitted text on an RGBA pixmap.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/pixmap.h"

namespace datagen {

struct Rgba {
  int r = 0, g = 0, b = 0, a = 255;
};

Rgba rgb(int r, int g, int b, int a = 255);
// "#rrggbb" or "#rrggbbaa"; grey for anything else.
Rgba parseColour(const std::string& text);
// Blends toward white (t > 0) or toward a dark tone (t < 0), t in -1..1.
Rgba shade(Rgba c, float t);
Rgba withAlpha(Rgba c, int a);

struct Pt {
  float x, y;
};

class Canvas {
 public:
  explicit Canvas(plat::Pixmap& pm) : pm_(pm) {}
  int width() const { return pm_.width(); }
  int height() const { return pm_.height(); }
  plat::Pixmap& pixmap() { return pm_; }

  // Source-over blend of one pixel with an extra coverage factor 0..1.
  void blend(int x, int y, Rgba c, float coverage = 1.f);
  void clear(Rgba c);
  void fillRect(float x0, float y0, float x1, float y1, Rgba c);
  // Vertical gradient from `top` to `bottom` over the given rows.
  void gradient(float x0, float y0, float x1, float y1, Rgba top, Rgba bottom);
  void fillRoundRect(float x0, float y0, float x1, float y1, float radius, Rgba c);
  void strokeRoundRect(float x0, float y0, float x1, float y1, float radius, float width, Rgba c);
  void fillEllipse(float cx, float cy, float rx, float ry, Rgba c);
  // Radial fall-off: full `c` at the centre, transparent at the rim.
  void softEllipse(float cx, float cy, float rx, float ry, Rgba c);
  void ring(float cx, float cy, float r, float width, Rgba c);
  void fillPolygon(const std::vector<Pt>& pts, Rgba c);
  void line(float x0, float y0, float x1, float y1, float width, Rgba c);
  // Rounded button body with a light top edge and a dark bottom edge.
  void bevel(float x0, float y0, float x1, float y1, float radius, Rgba c);

  // Text in the largest size from maxPx down to 6 px that fits maxW x maxH, centred on
  // (cx, cy). Returns the size used, or 0 when nothing fits; a text that does not fit is
  // kept in unfitted() so that the picture is not written without its label.
  int textCentred(const std::string& text, float cx, float cy, int maxW, int maxH, Rgba c,
                  bool bold = true, int maxPx = 64);
  // The same with a one-pixel outline in `outline`.
  int textOutlined(const std::string& text, float cx, float cy, int maxW, int maxH, Rgba c,
                   Rgba outline, bool bold = true, int maxPx = 64);
  void textAt(const std::string& text, int x, int y, int px, Rgba c, bool bold = true);

  // Texts that fitted their box at no size, in the order they were tried. A caller that
  // fits text itself notes what it could not draw.
  const std::vector<std::string>& unfitted() const { return unfitted_; }
  void noteUnfitted(const std::string& text) { unfitted_.push_back(text); }

  // Opaque pure black turns transparent when the game loads a picture masked; lift it.
  void liftBlack();

 private:
  plat::Pixmap& pm_;
  std::vector<std::string> unfitted_;
  float coverageRoundRect(float px, float py, float x0, float y0, float x1, float y1,
                          float radius) const;
};

// Fonts the painter draws text with; set once from the command line.
void setFontFiles(const std::string& regular, const std::string& bold);
// Width and height of text at a pixel size (0, 0 when no font is available).
void measureText(const std::string& text, int px, bool bold, int& w, int& h);

}  // namespace datagen
