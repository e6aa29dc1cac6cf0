// Image fonts: TrueType faces rasterised by FreeType one character at a time, the first
// time each character is needed, plus a built-in 8 x 16 bitmap font.
#include "platform/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/draw2d.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/stream.h"
#include "platform/text.h"

namespace plat {

namespace {

// One string per character from code 32 up, 128 cells each, stored row by row from the top with
// '#' for ink.
constexpr const char* kBuiltinGlyphs[] = {
#include "platform/builtin_font.inc"
};
constexpr int kBuiltinFirst = 32;
constexpr int kBuiltinCount = 95;
constexpr int kBuiltinW = 8;
constexpr int kBuiltinH = 16;
constexpr int kBuiltinAscender = 13;

// Checked at compile time because builtin() indexes both the table and each string without bounds
// checks; a missing glyph or short row stops the build.
constexpr bool builtinGlyphsWellFormed() {
  for (const char* g : kBuiltinGlyphs) {
    if (std::string_view(g).size() != kBuiltinW * kBuiltinH) return false;
  }
  return true;
}
static_assert(std::size(kBuiltinGlyphs) == kBuiltinCount);
static_assert(builtinGlyphsWellFormed());

// Outline of the box drawn for characters the built-in font lacks.
bool boxPixel(int x, int y) {
  // The box spans columns 1 to 5 and rows 4 to 12. Row 12 is the last one above the baseline,
  // since the ascender is 13.
  if (x < 1 || x > 5 || y < 4 || y > 12) return false;
  return x == 1 || x == 5 || y == 4 || y == 12;
}

// Glyph bitmaps larger than this are dropped (a damaged font can ask for anything).
constexpr unsigned kMaxGlyphSide = 2048;

// Set up once, on first use. A failed start is kept as null, so later loads return null without
// trying again.
FT_Library ftLibrary() {
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) l = nullptr;
    return l;
  }();
  return lib;
}

// Converts FreeType's 26.6 fixed point (64 units to a pixel) to the nearest whole pixel, halves
// going up: 95 gives 1, 96 gives 2.
int round26_6(long v) { return static_cast<int>((v + 32) >> 6); }

}  // namespace

class ImageFont {
 public:
  struct Glyph {
    std::shared_ptr<Pixmap> coverage;  // white RGBA, alpha = coverage; null when nothing to draw
    std::shared_ptr<Image> image;      // made at the first draw
    // left runs from the pen to the bitmap's left edge, top from the baseline up to its first row.
    // Screen y grows downwards, so drawing starts at ascender minus top.
    int left = 0, top = 0, advance = 0;
  };

  // The built-in font.
  ImageFont() : ascender_(kBuiltinAscender), height_(kBuiltinH), imageFlags_(0) {}
  // Takes ownership of the face, whose pixel size must already be set because the metrics are read
  // here.
  ImageFont(FT_Face face, std::vector<unsigned char> data, int style)
      : face_(face), data_(std::move(data)), style_(style) {
    const FT_Size_Metrics& m = face_->size->metrics;
    ascender_ = round26_6(m.ascender);
    long span = m.ascender - m.descender;
    // The descender is normally negative, so subtracting it adds the depth below the baseline.
    // Rounds up so no part row is lost: a span of 1000 units gives 16 pixels.
    height_ = span > 0 ? static_cast<int>((span + 63) >> 6) : static_cast<int>(m.y_ppem);
    imageFlags_ = (style & kFontSmooth) ? (kFiltered | kMipmapped) : 0;
  }
  // The destructor body runs before the members are destroyed, so data_ is still there while the
  // face closes.
  ~ImageFont() {
    if (face_) FT_Done_Face(face_);
  }
  // A copy would close the same face twice.
  ImageFont(const ImageFont&) = delete;
  ImageFont& operator=(const ImageFont&) = delete;

  int ascender() const { return ascender_; }
  int height() const { return height_; }
  int imageFlags() const { return imageFlags_; }

  // Caches every result, including glyphs that failed to render, so each character is tried once.
  // Map nodes do not move on a rehash, so returned references stay valid while the font lives.
  Glyph& glyph(char32_t c) {
    auto it = glyphs_.find(c);
    if (it != glyphs_.end()) return it->second;
    return glyphs_.emplace(c, face_ ? render(c) : builtin(c)).first->second;
  }

 private:
  Glyph builtin(char32_t c) const {
    Glyph g;
    g.advance = kBuiltinW;
    g.top = kBuiltinAscender;
    const char* art = nullptr;
    // Codes 32 to 126 have art: 'A' (65) takes entry 33. Anything else leaves art null and gets
    // the box.
    if (c >= static_cast<char32_t>(kBuiltinFirst) &&
        c < static_cast<char32_t>(kBuiltinFirst + kBuiltinCount))
      art = kBuiltinGlyphs[c - kBuiltinFirst];
    auto pm = std::make_shared<Pixmap>(kBuiltinW, kBuiltinH, PixFormat::RGBA8888);
    bool ink = false;
    for (int y = 0; y < kBuiltinH; ++y) {
      for (int x = 0; x < kBuiltinW; ++x) {
        bool on = art ? art[y * kBuiltinW + x] == '#' : boxPixel(x, y);
        pm->writePixel(x, y, on ? 0xFFFFFFFFu : 0x00FFFFFFu);
        ink = ink || on;
      }
    }
    // A blank such as the space keeps coverage null: it draws nothing but still advances 8 pixels.
    if (ink) g.coverage = std::move(pm);
    return g;
  }

  Glyph render(char32_t c) {
    Glyph g;
    FT_UInt index = FT_Get_Char_Index(face_, c);
    if (index == 0) return g;  // no glyph: advances 0, draws nothing
    if (FT_Load_Glyph(face_, index, FT_LOAD_DEFAULT) != 0) return g;
    FT_GlyphSlot slot = face_->glyph;
    if ((style_ & kFontBold) && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
      // A twenty-fourth of the em height, in 26.6 units: at 24 pixels that is 64, one whole pixel.
      // Only the width grows, and the advance grows with it so that neighbours keep their
      // distance.
      FT_Pos strength = FT_MulFix(face_->units_per_EM, face_->size->metrics.y_scale) / 24;
      FT_Outline_EmboldenXY(&slot->outline, strength, 0);
      slot->advance.x += strength;
    }
    // Set before the checks below, so a glyph refused by them still moves the pen.
    g.advance = round26_6(slot->advance.x);
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
      // A broken font's outline can span thousands of pixels: refused before FreeType
      // makes (and clears) a bitmap of that size.
      FT_BBox box;
      FT_Outline_Get_CBox(&slot->outline, &box);
      if ((box.xMax - box.xMin) / 64 > kMaxGlyphSide || (box.yMax - box.yMin) / 64 > kMaxGlyphSide)
        return g;
    }
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
      return g;
    const FT_Bitmap& bm = slot->bitmap;
    if (bm.width == 0 || bm.rows == 0 || bm.width > kMaxGlyphSide || bm.rows > kMaxGlyphSide ||
        !bm.buffer)
      return g;
    // The loop below reads only one byte or one bit per pixel; other layouts would be misread.
    if (bm.pixel_mode != FT_PIXEL_MODE_GRAY && bm.pixel_mode != FT_PIXEL_MODE_MONO) return g;
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
    // Highest grey value, used to stretch coverage to 0..255: with 16 greys, 15 becomes 255.
    unsigned levels = bm.num_grays > 1 ? bm.num_grays - 1 : 255;
    auto pm = std::make_shared<Pixmap>(w, h, PixFormat::RGBA8888);
    std::uint8_t* out = pm->pixels();
    for (int y = 0; y < h; ++y) {
      // A negative pitch stores the rows bottom-up.
      const unsigned char* row = bm.pitch >= 0
                                     ? bm.buffer + static_cast<long>(y) * bm.pitch
                                     : bm.buffer + static_cast<long>(h - 1 - y) * -bm.pitch;
      for (int x = 0; x < w; ++x) {
        unsigned a;
        // Eight pixels to a byte, leftmost in the top bit: x = 10 tests byte 1 with mask 0x20.
        if (bm.pixel_mode == FT_PIXEL_MODE_MONO)
          a = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
        else
          a = std::min(255u, row[x] * 255u / levels);
        std::uint8_t* p = out + (static_cast<long>(y) * w + x) * 4;
        p[0] = p[1] = p[2] = 255;
        p[3] = static_cast<std::uint8_t>(a);
      }
    }
    g.coverage = std::move(pm);
    return g;
  }

  // Null marks the built-in font.
  FT_Face face_ = nullptr;
  std::vector<unsigned char> data_;  // the face reads from this buffer for its whole life
  int style_ = 0;
  int ascender_ = 0, height_ = 0, imageFlags_ = 0;
  std::unordered_map<char32_t, Glyph> glyphs_;
};

namespace {

ImageFont& builtinFont() {
  static ImageFont* font = new ImageFont();  // kept to the end: images may outlive statics
  return *font;
}

std::shared_ptr<ImageFont> g_current;

// Null selects the built-in font. The const is cast away because looking up a glyph may fill the
// cache.
ImageFont& fontOrBuiltin(const ImageFont* f) {
  return f ? const_cast<ImageFont&>(*f) : builtinFont();
}

// Sums unscaled advances, without kerning or line breaks. Measuring also rasterises and caches
// glyphs not seen before.
int widthIn(ImageFont& font, const std::string& text) {
  int w = 0;
  for (char32_t c : utf8Decode(text)) w += font.glyph(c).advance;
  return w;
}

}  // namespace

std::shared_ptr<ImageFont> loadImageFont(const std::string& path, int px, int style) {
  std::vector<unsigned char> data;
  if (!readFileBytes(path, data)) return nullptr;
  return loadImageFontFromBytes(std::move(data), px, style);
}

std::shared_ptr<ImageFont> loadImageFontFromBytes(std::vector<unsigned char> data, int px,
                                                  int style) {
  if (px <= 0 || px > 1000 || data.empty()) return nullptr;
  FT_Library lib = ftLibrary();
  if (!lib) return nullptr;
  FT_Face face = nullptr;
  // FreeType does not copy these bytes, so the buffer must outlive the face; that is why it is
  // handed on to the ImageFont.
  if (FT_New_Memory_Face(lib, data.data(), static_cast<FT_Long>(data.size()), 0, &face) != 0)
    return nullptr;
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(px)) != 0 || !face->size) {
    // No ImageFont owns the face yet, so it has to be closed by hand.
    FT_Done_Face(face);
    return nullptr;
  }
  if (style & kFontItalic) {
    FT_Matrix shear = {0x10000, 0x3800, 0, 0x10000};  // about 12 degrees
    // FreeType applies this as each glyph loads, so render() needs no slant step. The 16.16 factor
    // is 0.21875: a point 16 pixels above the baseline moves 3.5 to the right.
    FT_Set_Transform(face, &shear, nullptr);
  }
  // The vector's heap buffer does not move when the vector itself is moved.
  return std::make_shared<ImageFont>(face, std::move(data), style);
}

// Null goes back to the built-in font.
void setImageFont(std::shared_ptr<ImageFont> font) { g_current = std::move(font); }

std::shared_ptr<ImageFont> getImageFont() { return g_current; }

// The point (x, y) is the top left of the line, not its baseline. Each inked glyph goes through
// drawImage, which applies the current drawing state.
void drawText(const std::string& text, float x, float y) {
  recordDraw(DrawRecord::kText, nullptr, x, y, 0, 0, 0, text);
  ImageFont& font = fontOrBuiltin(g_current.get());
  float sx = 1, sy = 1;
  getScale(sx, sy);
  // Glyph offsets turn with the rotation so the line stays in one piece.
  double rad = getRotation() * 0.017453292519943295;
  float cs = static_cast<float>(std::cos(rad)), sn = static_cast<float>(std::sin(rad));
  int pen = 0;
  for (char32_t c : utf8Decode(text)) {
    ImageFont::Glyph& g = font.glyph(c);
    if (g.coverage) {
      // Made only here, so measuring text or drawing it into a pixmap creates no Image.
      if (!g.image) g.image = std::make_shared<Image>(std::vector{g.coverage}, font.imageFlags());
      // The pen counts unscaled pixels; the scale is applied once, to the whole offset.
      float dx = static_cast<float>(pen + g.left) * sx;
      float dy = static_cast<float>(font.ascender() - g.top) * sy;
      // At 90 degrees an offset of (8, 0) lands at (x, y + 8), so the text runs down the screen.
      drawImage(g.image, x + dx * cs - dy * sn, y + dx * sn + dy * cs);
    }
    pen += g.advance;
  }
}

int textWidth(const std::string& text) { return widthIn(fontOrBuiltin(g_current.get()), text); }

// The text is ignored: the result is the line height, even for an empty string.
int textHeight(const std::string&) { return fontOrBuiltin(g_current.get()).height(); }

int textWidth(const ImageFont* font, const std::string& text) {
  return widthIn(fontOrBuiltin(font), text);
}

int textHeight(const ImageFont* font) { return fontOrBuiltin(font).height(); }

// Blends straight into the pixmap, pixel by pixel, clipped to its edges. The global scale,
// rotation and blend play no part, and no draw is recorded.
void drawTextToPixmap(Pixmap& dst, const ImageFont* font, const std::string& text, int x, int y,
                      unsigned argb) {
  ImageFont& f = fontOrBuiltin(font);
  const unsigned ca = argb >> 24, cr = (argb >> 16) & 255, cg = (argb >> 8) & 255, cb = argb & 255;
  // Without an alpha channel the destination counts as fully opaque.
  const bool hasAlpha = dst.format() == PixFormat::RGBA8888;
  long pen = x;
  for (char32_t c : utf8Decode(text)) {
    const ImageFont::Glyph& g = f.glyph(c);
    if (g.coverage) {
      const Pixmap& cov = *g.coverage;
      long gx = pen + g.left, gy = static_cast<long>(y) + f.ascender() - g.top;
      for (int j = 0; j < cov.height(); ++j) {
        long py = gy + j;
        if (py < 0 || py >= dst.height()) continue;
        for (int i = 0; i < cov.width(); ++i) {
          long px = gx + i;
          if (px < 0 || px >= dst.width()) continue;
          // Coverage times the colour's alpha: 128 with 128 gives 64.
          unsigned sa = (cov.readPixel(i, j) >> 24) * ca / 255;
          // Besides saving work, this keeps aw at 255 or more, so mix never divides by zero.
          if (sa == 0) continue;
          std::uint32_t d = dst.readPixel(static_cast<int>(px), static_cast<int>(py));
          unsigned da = hasAlpha ? d >> 24 : 255;
          // Straight-alpha "over": the colour of a clear pixel does not darken the edges.
          unsigned dw = da * (255 - sa);  // destination weight, scaled by 255
          unsigned aw = sa * 255 + dw;    // result alpha, scaled by 255
          // Weighted average of source and destination, rounded. White at sa 128 over opaque
          // black: dw is 32385, aw 65025, and the result 128. The products stay within 32 bits.
          auto mix = [&](unsigned s, unsigned dc) {
            return (s * sa * 255 + dc * dw + aw / 2) / aw;
          };
          unsigned r = mix(cr, (d >> 16) & 255), gg = mix(cg, (d >> 8) & 255), b = mix(cb, d & 255);
          unsigned a = (aw + 127) / 255;
          dst.writePixel(static_cast<int>(px), static_cast<int>(py),
                         (a << 24) | (r << 16) | (gg << 8) | b);
        }
      }
    }
    pen += g.advance;
  }
}

}  // namespace plat
