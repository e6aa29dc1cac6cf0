// Image fonts rasterised from TrueType files, and text drawing in the current font.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace plat {

enum FontStyle { kFontBold = 1, kFontItalic = 2, kFontSmooth = 4 };

class ImageFont;

// `px` is the pixel height. Null when the file is missing or unreadable. Needs no window;
// glyphs are made on first use.
std::shared_ptr<ImageFont> loadImageFont(const std::string& path, int px, int style = 0);
// As loadImageFont, from the bytes of a TrueType file.
std::shared_ptr<ImageFont> loadImageFontFromBytes(std::vector<unsigned char> data, int px,
                                                  int style = 0);
// Null selects the built-in font.
void setImageFont(std::shared_ptr<ImageFont> font);
std::shared_ptr<ImageFont> getImageFont();

// (x, y) is the top-left of the text; drawn in the current colour, alpha, scale and blend.
void drawText(const std::string& text, float x, float y);
// Sum of the whole-pixel advances of the characters in the current font.
int textWidth(const std::string& text);
// The current font's line height, whatever the text.
int textHeight(const std::string& text = std::string());

class Pixmap;
// Renders text into an RGBA pixmap (top-left at x, y) in the given 0xAARRGGBB colour,
// blending over what is there; null font means the built-in one. Used by the data generator.
void drawTextToPixmap(Pixmap& dst, const ImageFont* font, const std::string& text, int x, int y,
                      unsigned argb);
int textWidth(const ImageFont* font, const std::string& text);
int textHeight(const ImageFont* font);

}  // namespace plat
