/*
 * Cuts a strip into letters by looking for ink column by column, then draws or measures text with
 * them. CreateFont builds the font once; drawBitmapText and bitmapTextWidth both split a text with
 * splitChars and look each character up through GetLetter, so they agree on which letter stands
 * for what. Letters are shared, and drawBitmapText overwrites their place, scale and alpha before
 * each draw.
 */
#include "foundation/widgets/bitmap_font.h"

#include <cmath>

#include "platform/draw2d.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/text.h"

int TLetter::Draw() {
  const float oldAlpha = plat::getAlpha();
  float oldSx, oldSy;
  plat::getScale(oldSx, oldSy);
  if (dim) {
    plat::setAlpha(alpha);
    plat::setScale(dim->scalex, dim->scaley);
    plat::drawImage(image, dim->Left(), dim->Top());
  }
  plat::setAlpha(oldAlpha);
  plat::setScale(oldSx, oldSy);
  return 0;
}

std::shared_ptr<TLetter> TFont::GetLetter(const std::string& ch) {
  for (const auto& l : letters)
    if (l && l->text == ch) return l;
  // Searched from the back, so an unknown character gets the blank CreateFont appended, even when
  // the strip has its own letter named " ".
  for (auto it = letters.rbegin(); it != letters.rend(); ++it)
    if (*it && (*it)->text == " ") return *it;
  return nullptr;
}

std::uint8_t TFont::alpha(int pixel) { return std::uint8_t((unsigned(pixel) >> 24) & 255); }

std::shared_ptr<TLetter> CreateLetter(std::shared_ptr<plat::Image> image, const std::string& text,
                                      std::shared_ptr<TDim> dim) {
  auto l = std::make_shared<TLetter>();
  l->image = std::move(image);
  l->text = text;
  l->dim = std::move(dim);
  return l;
}

std::vector<std::string> splitChars(const std::string& text) {
  std::vector<std::string> out;
  for (char32_t c : plat::utf8Decode(text)) {
    std::string one;
    plat::utf8Append(one, c);
    out.push_back(std::move(one));
  }
  return out;
}

std::shared_ptr<TFont> CreateFont(const GuiObject& strip, const std::string& text, float size) {
  auto font = std::make_shared<TFont>();
  font->text = text;
  font->Size = size;

  std::shared_ptr<plat::Pixmap> pm = loadPixmapOf(strip);

  const std::vector<std::string> names = splitChars(text);
  const int bandH = int(size);
  if (pm && bandH > 0) {
    const int W = pm->width();
    // Counts whole bands: 70 rows at size 32 give int(1.1875) + 1 = 2, and the last 6 rows are not
    // read.
    const int bands = int(float(pm->height()) / size - 1.0f) + 1;
    int prevCount = 0;
    int start = 0;
    int n = 0;
    // Cuts columns start..end-1 of band r into a letter.
    auto cut = [&](int r, int end) {
      ++n;
      const int w = end - start;
      auto lp = plat::createPixmap(w, bandH);
      for (int k = 0; k < bandH; ++k) {
        // Truncated after the sum, so a fractional size does not drift: at 10.5 the bands start at
        // rows 0, 10 and 21.
        const int sy = int(float(k) + float(r) * size);
        for (int c = 0; c < w; ++c) lp->writePixel(c, k, pm->readPixel(start + c, sy));
      }
      auto dim = CreateDim(0, 0, float(w), size, 0, 1, 1, 0);
      // A letter beyond the end of text is kept with an empty name, so the letters stay in strip
      // order.
      const std::string name = n <= int(names.size()) ? names[n - 1] : std::string();
      font->letters.push_back(CreateLetter(plat::loadImage(*lp), name, dim));
    };
    for (int r = 0; r < bands; ++r) {
      for (int x = 0; x < W; ++x) {
        int count = 0;
        for (int k = 0; k < bandH; ++k) {
          const int sy = int(float(k) + float(r) * size);
          if (font->alpha(int(pm->readPixel(x, sy))) > 0) ++count;
        }
        // Ink counts of 0, 3, 5, 0 set start to 1 and cut at column 3, a letter two columns wide.
        if (prevCount == 0 && count != 0) start = x;
        if (prevCount != 0 && count == 0) cut(r, x);
        prevCount = count;
      }
      // A letter touching the band's right edge ends there rather than running into the
      // next band.
      if (prevCount != 0) {
        cut(r, W);
        prevCount = 0;
      }
    }
  }

  // The pixmap's width is truncated but dim's is not: size 15 gives 7 pixels and an advance of
  // 7.5.
  const int blankW = size > 0 ? int(size / 2) : 0;
  auto blank = plat::createPixmap(blankW, bandH > 0 ? bandH : 0);
  auto dim = CreateDim(0, 0, size / 2, size, 0, 1, 1, 0);
  font->letters.push_back(CreateLetter(plat::loadImage(*blank), " ", dim));
  return font;
}

FontKind fontKind(const GuiObject& font) {
  if (font.isNull()) return FontKind::None;
  if (font.imageFont()) return FontKind::ImageFont;
  if (font.as<TFont>()) return FontKind::Bitmap;
  return FontKind::Other;
}

void drawBitmapText(TFont& font, const std::string& text, float left, float top, float alpha,
                    float scalex, float scaley) {
  int pen = 0;
  for (const std::string& ch : splitChars(text)) {
    auto l = font.GetLetter(ch);
    if (!l || !l->dim) continue;
    l->alpha = alpha;
    l->dim->scalex = scalex;
    l->dim->scaley = scaley;
    l->dim->x = left + float(pen);
    l->dim->y = top;
    l->Draw();
    // Truncating at each step can make the drawn text shorter than bitmapTextWidth says: two
    // letters of 7.5 move the pen to 7, then 14, against a width of 15.
    pen = int(float(pen) + l->dim->width);
  }
}

float bitmapTextWidth(TFont& font, const std::string& text) {
  float w = 0;
  for (const std::string& ch : splitChars(text)) {
    auto l = font.GetLetter(ch);
    if (l && l->dim) w += l->dim->width;
  }
  return w;
}
