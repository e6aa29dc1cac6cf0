// Bitmap fonts: letters cut from a letter strip (bands of one height, letters separated by
// inkless columns) and drawn side by side.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/gfx/dim.h"
#include "foundation/widgets/gui_object.h"

class TLetter : public TGuiObject {
 public:
  // The one-character string this letter stands for.
  std::string text;
  // width: the letter's width; height: the font's band height. Place and scale are set by
  // whoever draws the letter, just before the draw.
  std::shared_ptr<TDim> dim;
  std::shared_ptr<plat::Image> image;
  float alpha = 1.0f;

  // Draws at the rectangle's left and top; alpha and scale are restored, colour tints it.
  virtual int Draw();
};

class TFont : public TGuiObject {
 public:
  // In strip order; the blank made by CreateFont is always last.
  std::vector<std::shared_ptr<TLetter>> letters;
  // One character per letter of the strip, in strip order.
  std::string text;
  // Band height: every letter's height and the line height.
  float Size = 0;

  // The first letter for `ch`; else the last blank " "; else null.
  virtual std::shared_ptr<TLetter> GetLetter(const std::string& ch);
  virtual std::uint8_t alpha(int pixel);
};

// `strip` is a path or a loaded pixmap. A strip that cannot be loaded gives a font that
// holds only the blank.
std::shared_ptr<TFont> CreateFont(const GuiObject& strip, const std::string& text, float size);
std::shared_ptr<TLetter> CreateLetter(std::shared_ptr<plat::Image> image, const std::string& text,
                                      std::shared_ptr<TDim> dim);

// What a widget's font slot holds.
enum class FontKind { None, ImageFont, Bitmap, Other };
FontKind fontKind(const GuiObject& font);

// Draws letter by letter from (left + pen, top); the pen advances by each letter's
// unscaled width, truncated.
void drawBitmapText(TFont& font, const std::string& text, float left, float top, float alpha,
                    float scalex, float scaley);
// Sum of the letter widths, not truncated.
float bitmapTextWidth(TFont& font, const std::string& text);
// The characters of a UTF-8 text, each as its own string.
std::vector<std::string> splitChars(const std::string& text);
