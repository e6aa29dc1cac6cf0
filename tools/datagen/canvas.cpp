/*
 * Paints anti-aliased shapes and text into a 32-bit ARGB pixmap. The shape methods walk the pixels
 * of a bounding box, work out what share of each one is covered and pass that share to blend,
 * which clips to the pixmap and mixes the colours; compound shapes such as bevel and line are
 * built from the simpler ones. clear and liftBlack write pixels directly, and text is drawn by the
 * platform's font code. The font paths are shared by every Canvas, and setFontFiles has to run
 * before the first text is measured or drawn, because loaded fonts are cached.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "platform/font.h"

namespace datagen {

namespace {

// An empty path means no font: fontFor then gives null, measureText reports 0 x 0 and textAt draws
// nothing.
std::string g_regular, g_bold;

// Loaded fonts by (bold, pixel size); kept for the whole run.
std::shared_ptr<plat::ImageFont> fontFor(bool bold, int px) {
  // The key does not hold the path, so a size that was asked for before setFontFiles keeps its
  // earlier result. Null results are cached as well, so a failed load is not tried again.
  static std::map<std::pair<bool, int>, std::shared_ptr<plat::ImageFont>> cache;
  auto key = std::make_pair(bold, px);
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  const std::string& path = bold ? g_bold : g_regular;
  auto f = path.empty() ? nullptr : plat::loadImageFont(path, px, plat::kFontSmooth);
  cache[key] = f;
  return f;
}

float clamp01(float v) { return v < 0.f ? 0.f : (v > 1.f ? 1.f : v); }

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

Rgba rgb(int r, int g, int b, int a) { return Rgba{r, g, b, a}; }

// Without an alpha pair the colour is opaque: "#ff8000" gives 255, 128, 0, 255. One bad digit
// turns the whole colour grey.
Rgba parseColour(const std::string& text) {
  if ((text.size() == 7 || text.size() == 9) && text[0] == '#') {
    int v[4] = {0, 0, 0, 255};
    // Both accepted lengths are odd, so i + 1 stays inside the text; i = 1, 3, 5, 7 fills v[0] to
    // v[3].
    for (std::size_t i = 1; i < text.size(); i += 2) {
      int hi = hexDigit(text[i]), lo = hexDigit(text[i + 1]);
      if (hi < 0 || lo < 0) return rgb(128, 128, 128);
      v[(i - 1) / 2] = hi * 16 + lo;
    }
    return rgb(v[0], v[1], v[2], v[3]);
  }
  return rgb(128, 128, 128);
}

Rgba shade(Rgba c, float t) {
  auto mix = [t](int v) {
    if (t >= 0) return static_cast<int>(std::lround(v + (255 - v) * t));
    return static_cast<int>(std::lround(v + (12 - v) * -t));
  };
  return rgb(mix(c.r), mix(c.g), mix(c.b), c.a);
}

Rgba withAlpha(Rgba c, int a) { return rgb(c.r, c.g, c.b, a); }

void setFontFiles(const std::string& regular, const std::string& bold) {
  g_regular = regular;
  g_bold = bold;
}

// Callers take 0 x 0 as the sign that there is no font. The height comes from the font alone, not
// from the text.
void measureText(const std::string& text, int px, bool bold, int& w, int& h) {
  auto f = fontFor(bold, px);
  if (!f) {
    w = h = 0;
    return;
  }
  w = plat::textWidth(f.get(), text);
  h = plat::textHeight(f.get());
}

// Pixels hold colour that is not multiplied by alpha, so the mixed colour is divided by the
// resulting alpha oa. Half-covered opaque red over a fully transparent pixel stays red 255 and
// gets alpha 128; over opaque black it gives red 128 with alpha 255.
void Canvas::blend(int x, int y, Rgba c, float coverage) {
  if (x < 0 || y < 0 || x >= pm_.width() || y >= pm_.height()) return;
  float sa = clamp01(coverage) * static_cast<float>(c.a) / 255.f;
  // Keeps oa above 0 for the division below, and also drops the negative coverages a caller may
  // pass.
  if (sa <= 0.f) return;
  std::uint32_t d = pm_.readPixel(x, y);
  float da = static_cast<float>(d >> 24) / 255.f;
  float oa = sa + da * (1.f - sa);
  auto mix = [&](int s, int dc) {
    return static_cast<std::uint32_t>(
        std::lround((static_cast<float>(s) * sa + static_cast<float>(dc) * da * (1.f - sa)) / oa));
  };
  std::uint32_t r = mix(c.r, (d >> 16) & 255), g = mix(c.g, (d >> 8) & 255), b = mix(c.b, d & 255);
  std::uint32_t a = static_cast<std::uint32_t>(std::lround(oa * 255.f));
  pm_.writePixel(x, y, (a << 24) | (r << 16) | (g << 8) | b);
}

// Replaces the pixels instead of blending, so a transparent colour really empties the pixmap.
void Canvas::clear(Rgba c) {
  std::uint32_t v = (std::uint32_t(c.a) << 24) | (std::uint32_t(c.r) << 16) |
                    (std::uint32_t(c.g) << 8) | std::uint32_t(c.b);
  for (int y = 0; y < pm_.height(); ++y)
    for (int x = 0; x < pm_.width(); ++x) pm_.writePixel(x, y, v);
}

// Coverage is the overlap in x times the overlap in y. From x0 = 2.25 to x1 = 4.5, columns 2, 3
// and 4 get 0.75, 1 and 0.5. Swapped edges draw nothing.
void Canvas::fillRect(float x0, float y0, float x1, float y1, Rgba c) {
  int ix0 = static_cast<int>(std::floor(x0)), iy0 = static_cast<int>(std::floor(y0));
  int ix1 = static_cast<int>(std::ceil(x1)), iy1 = static_cast<int>(std::ceil(y1));
  for (int y = iy0; y < iy1; ++y) {
    float cy = clamp01(std::min(y1, y + 1.f) - std::max(y0, static_cast<float>(y)));
    for (int x = ix0; x < ix1; ++x) {
      float cx = clamp01(std::min(x1, x + 1.f) - std::max(x0, static_cast<float>(x)));
      blend(x, y, c, cx * cy);
    }
  }
}

// Colour is sampled at row centres, so four rows from y0 = 0 use t = 0.125, 0.375, 0.625 and
// 0.875. Rows are painted at full height, so only the left and right edges are softened.
void Canvas::gradient(float x0, float y0, float x1, float y1, Rgba top, Rgba bottom) {
  float span = std::max(1.f, y1 - y0);
  for (int y = static_cast<int>(y0); y < static_cast<int>(std::ceil(y1)); ++y) {
    float t = clamp01((y + 0.5f - y0) / span);
    Rgba c = rgb(static_cast<int>(std::lround(top.r + (bottom.r - top.r) * t)),
                 static_cast<int>(std::lround(top.g + (bottom.g - top.g) * t)),
                 static_cast<int>(std::lround(top.b + (bottom.b - top.b) * t)),
                 static_cast<int>(std::lround(top.a + (bottom.a - top.a) * t)));
    fillRect(x0, static_cast<float>(y), x1, static_cast<float>(y + 1), c);
  }
}

float Canvas::coverageRoundRect(float px, float py, float x0, float y0, float x1, float y1,
                                float radius) const {
  // Signed distance to a rounded box, turned into a one-pixel soft edge.
  float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  // Half the box less the radius: the distance to this inner box, minus the radius, rounds the
  // corners.
  float hx = (x1 - x0) / 2 - radius, hy = (y1 - y0) / 2 - radius;
  float qx = std::fabs(px - cx) - hx, qy = std::fabs(py - cy) - hy;
  float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
  float dist = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - radius;
  // A pixel centre on the edge gets 0.5, one half a pixel inside gets 1 and one half a pixel
  // outside gets 0, so straight edges on whole coordinates stay sharp.
  return clamp01(0.5f - dist);
}

void Canvas::fillRoundRect(float x0, float y0, float x1, float y1, float radius, Rgba c) {
  // A radius above half the shorter side would make the inner box negative; a 20 x 8 box asked for
  // radius 10 gets 4 and round ends.
  radius = std::min(radius, std::min(x1 - x0, y1 - y0) / 2);
  for (int y = static_cast<int>(std::floor(y0)); y < static_cast<int>(std::ceil(y1)); ++y)
    for (int x = static_cast<int>(std::floor(x0)); x < static_cast<int>(std::ceil(x1)); ++x)
      blend(x, y, c, coverageRoundRect(x + 0.5f, y + 0.5f, x0, y0, x1, y1, radius));
}

void Canvas::strokeRoundRect(float x0, float y0, float x1, float y1, float radius, float width,
                             Rgba c) {
  radius = std::min(radius, std::min(x1 - x0, y1 - y0) / 2);
  // The inner corner shares its centre with the outer one, which keeps the band equally thick
  // around the bend.
  float ir = std::max(0.f, radius - width);
  for (int y = static_cast<int>(std::floor(y0)); y < static_cast<int>(std::ceil(y1)); ++y)
    for (int x = static_cast<int>(std::floor(x0)); x < static_cast<int>(std::ceil(x1)); ++x) {
      float outer = coverageRoundRect(x + 0.5f, y + 0.5f, x0, y0, x1, y1, radius);
      float inner = coverageRoundRect(x + 0.5f, y + 0.5f, x0 + width, y0 + width, x1 - width,
                                      y1 - width, ir);
      // Inside the hole both coverages are 1 and cancel, so what was painted there before stays.
      blend(x, y, c, outer - inner);
    }
}

void Canvas::fillEllipse(float cx, float cy, float rx, float ry, Rgba c) {
  if (rx <= 0 || ry <= 0) return;
  for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry)); ++y)
    for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(std::ceil(cx + rx));
         ++x) {
      float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
      float d = std::sqrt(dx * dx + dy * dy);
      // Distance to the rim in pixels, roughly.
      float edge = (1.f - d) * std::min(rx, ry);
      blend(x, y, c, clamp01(edge + 0.5f));
    }
}

void Canvas::softEllipse(float cx, float cy, float rx, float ry, Rgba c) {
  if (rx <= 0 || ry <= 0) return;
  for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry)); ++y)
    for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(std::ceil(cx + rx));
         ++x) {
      float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
      float d = std::sqrt(dx * dx + dy * dy);
      // The squared fall-off leaves a quarter of the strength halfway to the rim.
      if (d < 1.f) blend(x, y, c, (1.f - d) * (1.f - d));
    }
}

// r is the outer radius and the band lies inside it. With r = 10 and width = 2, coverage is full
// from 8.5 to 9.5, half at 8 and 10, and zero from 10.5 on, which is why the box is one pixel
// larger.
void Canvas::ring(float cx, float cy, float r, float width, Rgba c) {
  for (int y = static_cast<int>(std::floor(cy - r - 1)); y <= static_cast<int>(std::ceil(cy + r + 1));
       ++y)
    for (int x = static_cast<int>(std::floor(cx - r - 1));
         x <= static_cast<int>(std::ceil(cx + r + 1)); ++x) {
      float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
      float cov = clamp01(0.5f + width / 2 - std::fabs(d - (r - width / 2)));
      blend(x, y, c, cov);
    }
}

void Canvas::fillPolygon(const std::vector<Pt>& pts, Rgba c) {
  if (pts.size() < 3) return;
  float minY = pts[0].y, maxY = pts[0].y, minX = pts[0].x, maxX = pts[0].x;
  for (const Pt& p : pts) {
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
  }
  // 4x4 supersampling with the even-odd rule.
  const int kSub = 4;
  for (int y = static_cast<int>(std::floor(minY)); y < static_cast<int>(std::ceil(maxY)); ++y)
    for (int x = static_cast<int>(std::floor(minX)); x < static_cast<int>(std::ceil(maxX)); ++x) {
      int inside = 0;
      for (int sy = 0; sy < kSub; ++sy)
        for (int sx = 0; sx < kSub; ++sx) {
          float px = x + (sx + 0.5f) / kSub, py = y + (sy + 0.5f) / kSub;
          bool in = false;
          for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const Pt &a = pts[i], &b = pts[j];
            // The two strict comparisons count a vertex shared by two edges once and skip
            // horizontal edges, so b.y - a.y is not zero in the division.
            if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x)
              in = !in;
          }
          inside += in;
        }
      if (inside) blend(x, y, c, static_cast<float>(inside) / (kSub * kSub));
    }
}

// Builds a rectangle by moving both ends half the width along the normal; the ends are cut flat at
// the given points.
void Canvas::line(float x0, float y0, float x1, float y1, float width, Rgba c) {
  float dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
  if (len <= 0) return;
  float nx = -dy / len * width / 2, ny = dx / len * width / 2;
  fillPolygon({{x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}}, c);
}

// The order matters: each smaller layer leaves a strip of the one below showing. That gives a dark
// rim, a light line at the top and left, and a darker line at the right and bottom, two pixels
// high there.
void Canvas::bevel(float x0, float y0, float x1, float y1, float radius, Rgba c) {
  fillRoundRect(x0, y0, x1, y1, radius, shade(c, -0.45f));
  fillRoundRect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, radius - 1, shade(c, 0.45f));
  fillRoundRect(x0 + 2, y0 + 2, x1 - 1, y1 - 1, radius - 1, shade(c, -0.2f));
  float h = y1 - y0;
  fillRoundRect(x0 + 2, y0 + 2, x1 - 2, y1 - 3, radius - 2, c);
  // A glossy upper half.
  fillRoundRect(x0 + 3, y0 + 3, x1 - 3, y0 + h * 0.45f, radius - 3, withAlpha(shade(c, 0.35f), 110));
}

int Canvas::textCentred(const std::string& text, float cx, float cy, int maxW, int maxH, Rgba c,
                        bool bold, int maxPx) {
  for (int px = maxPx; px >= 6; --px) {
    int w = 0, h = 0;
    measureText(text, px, bold, w, h);
    if (w == 0 && h == 0) break;  // no font to draw with
    if (w <= maxW && h <= maxH) {
      textAt(text, static_cast<int>(std::lround(cx - w / 2.f)),
             static_cast<int>(std::lround(cy - h / 2.f)), px, c, bold);
      return px;
    }
  }
  // Reached both when no size fits and when there is no font, so a missing font is reported like a
  // text that is too long.
  if (!text.empty()) noteUnfitted(text);
  return 0;
}

int Canvas::textOutlined(const std::string& text, float cx, float cy, int maxW, int maxH, Rgba c,
                         Rgba outline, bool bold, int maxPx) {
  for (int px = maxPx; px >= 6; --px) {
    int w = 0, h = 0;
    measureText(text, px, bold, w, h);
    if (w == 0 && h == 0) break;  // no font to draw with
    // The outline adds one pixel on each side, hence the 2.
    if (w + 2 <= maxW && h + 2 <= maxH) {
      int x = static_cast<int>(std::lround(cx - w / 2.f)), y = static_cast<int>(std::lround(cy - h / 2.f));
      // Eight shifted copies form the outline; the text itself comes last so that they do not
      // cover it.
      for (int oy = -1; oy <= 1; ++oy)
        for (int ox = -1; ox <= 1; ++ox)
          if (ox || oy) textAt(text, x + ox, y + oy, px, outline, bold);
      textAt(text, x, y, px, c, bold);
      return px;
    }
  }
  if (!text.empty()) noteUnfitted(text);
  return 0;
}

void Canvas::textAt(const std::string& text, int x, int y, int px, Rgba c, bool bold) {
  auto f = fontFor(bold, px);
  if (!f) return;
  unsigned argb = (unsigned(c.a) << 24) | (unsigned(c.r) << 16) | (unsigned(c.g) << 8) | unsigned(c.b);
  plat::drawTextToPixmap(pm_, f.get(), text, x, y, argb);
}

// Turns 0xFF000000 into 0xFF010101 and leaves fully transparent pixels alone. It belongs after the
// painting, since later shapes can bring black back.
void Canvas::liftBlack() {
  for (int y = 0; y < pm_.height(); ++y)
    for (int x = 0; x < pm_.width(); ++x) {
      std::uint32_t v = pm_.readPixel(x, y);
      if ((v & 0xFFFFFFu) == 0 && (v >> 24) != 0) pm_.writePixel(x, y, v | 0x010101u);
    }
}

}  // namespace datagen
