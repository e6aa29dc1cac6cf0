/*
 * Draws fixed text in two ways: a label as one string, a memo character by character. The kind of
 * object in the font slot picks the path: image fonts go through the platform's text calls, bitmap
 * fonts through TFont and its letters. A memo's Layout first works out a position for each
 * character, and its Draw then paints those glyphs, so line breaks are decided in one place.
 */
#include "foundation/widgets/text_label.h"

#include "foundation/widgets/bitmap_font.h"
#include "platform/draw2d.h"
#include "platform/font.h"

std::shared_ptr<TText> TText::Create(const std::string& text, std::shared_ptr<TDim> dim,
                                     GuiObject font, float alpha, int origin, float xoffset,
                                     float yoffset) {
  auto t = std::make_shared<TText>();
  t->text = text;
  t->dim = std::move(dim);
  t->font = std::move(font);
  t->alpha = alpha;
  // The rectangle is shared, not copied, so labels given the same one end up with the last origin
  // and offsets written.
  if (t->dim) {
    t->dim->origin = origin;
    t->dim->xoffset = xoffset;
    t->dim->yoffset = yoffset;
  }
  return t;
}

std::shared_ptr<TText> CreateText(const std::string& text, std::shared_ptr<TDim> dim,
                                  GuiObject font, float alpha, int origin, float xoffset,
                                  float yoffset) {
  return TText::Create(text, std::move(dim), std::move(font), alpha, origin, xoffset, yoffset);
}

float TText::height() {
  switch (fontKind(font)) {
    case FontKind::None:
    case FontKind::ImageFont:
      return float(plat::textHeight(text));
    case FontKind::Bitmap:
      // Relies on FontKind::Bitmap being reported only for a slot that holds a TFont; `as` gives
      // null for anything else.
      return font.as<TFont>()->Size;
    default:
      return 0;
  }
}

float TText::width() {
  switch (fontKind(font)) {
    case FontKind::None:
    case FontKind::ImageFont:
      return float(plat::textWidth(text));
    case FontKind::Bitmap:
      return bitmapTextWidth(*font.as<TFont>(), text);
    default:
      return 0;
  }
}

int TText::Draw() {
  // Put back after image-font text is drawn; colour and scale are instead reset to white and 1.
  const float oldAlpha = plat::getAlpha();
  // A label made without a rectangle has nowhere to go.
  if (!visible || !dim) return 0;
  switch (fontKind(font)) {
    case FontKind::None:
    case FontKind::ImageFont:
      plat::setAlpha(alpha);
      plat::setImageFont(font.imageFont());
      if (color)
        plat::setColor(color->r, color->g, color->b);
      else
        plat::setColor(255, 255, 255);
      plat::setScale(dim->scalex, dim->scaley);
      plat::drawText(text, dim->Left(), dim->Top());
      plat::setAlpha(oldAlpha);
      plat::setColor(255, 255, 255);
      plat::setScale(1, 1);
      break;
    case FontKind::Bitmap:
      drawBitmapText(*font.as<TFont>(), text, dim->Left(), dim->Top(), alpha, dim->scalex,
                     dim->scaley);
      break;
    default:
      break;
  }
  return 0;
}

std::vector<TMemo::Glyph> TMemo::Layout() {
  std::vector<Glyph> out;
  const FontKind kind = fontKind(font);
  // Unlike TText, a memo with no font set lays out nothing instead of using the default font.
  if (!dim || (kind != FontKind::ImageFont && kind != FontKind::Bitmap)) return out;
  const int left = int(dim->Left());
  const float right = dim->Right();
  int x = left, y = int(dim->Top());
  if (kind == FontKind::ImageFont) {
    // The font must be current for the measures.
    plat::setImageFont(font.imageFont());
    const int lineH = plat::textHeight(text);
    for (const std::string& c : splitChars(text)) {
      const int w = plat::textWidth(c);
      // With left 10, right 50 and widths of 15, characters go at 10 and 25; a third at 40 would
      // end at 55, so it starts the next line. Ending exactly at the right edge still fits.
      if (wordwrap == 1 && float(x + w) > right) {
        x = left;
        y += lineH;
      }
      out.push_back({c, x, y});
      x += w;
    }
  } else {
    TFont& f = *font.as<TFont>();
    for (const std::string& c : splitChars(text)) {
      auto l = f.GetLetter(c);
      // A character without a usable letter takes no room and gets no glyph, which is why Draw
      // uses the letter and its rectangle without testing them.
      if (!l || !l->dim) continue;
      if (wordwrap == 1 && float(x) + l->dim->width > right) {
        x = left;
        // The line step is the height of the letter that wraps, not one height for the whole text.
        y = int(float(y) + l->dim->height);
      }
      out.push_back({c, x, y});
      x = int(float(x) + l->dim->width);
    }
  }
  return out;
}

int TMemo::Draw() {
  if (!visible) return 0;
  const FontKind kind = fontKind(font);
  if (kind == FontKind::ImageFont && dim) {
    plat::setAlpha(alpha);
    plat::setImageFont(font.imageFont());
    plat::setScale(dim->scalex, dim->scaley);
    for (const Glyph& g : Layout()) plat::drawText(g.ch, float(g.x), float(g.y));
    plat::setAlpha(1);
    plat::setScale(1, 1);
  } else if (kind == FontKind::Bitmap && dim) {
    TFont& f = *font.as<TFont>();
    for (const Glyph& g : Layout()) {
      auto l = f.GetLetter(g.ch);
      l->alpha = alpha;
      l->dim->scalex = dim->scalex;
      l->dim->scaley = dim->scaley;
      l->dim->x = float(g.x);
      l->dim->y = float(g.y);
      l->Draw();
    }
  }
  return 0;
}

std::shared_ptr<TMemo> CreateMemo(GuiObject font, const std::string& text,
                                  std::shared_ptr<TDim> dim, int wordwrap, float alpha) {
  auto m = std::make_shared<TMemo>();
  m->font = std::move(font);
  m->text = text;
  m->dim = std::move(dim);
  m->wordwrap = wordwrap;
  m->alpha = alpha;
  return m;
}
