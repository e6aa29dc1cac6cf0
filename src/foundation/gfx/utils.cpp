/*
 * Loads pictures with a message box on failure, splits and joins text, and draws shadowed text.
 * The loader overloads funnel into one another, so a bad argument yields an empty object while a
 * file that fails to load yields null; callers must still check for null. The number parsers build
 * on splitString and write into vectors whose size the caller has fixed.
 */
#include "foundation/gfx/utils.h"

#include "platform/app.h"
#include "platform/convert.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/text.h"

namespace {

constexpr const char* kMissingImage = "Image does not exists: ";
constexpr const char* kUnsupported = "Unsopported image format!";

std::shared_ptr<plat::Image> emptyImage() {
  return std::make_shared<plat::Image>(std::vector<std::shared_ptr<plat::Pixmap>>{},
                                       plat::kDefaultFlags);
}

std::shared_ptr<plat::Pixmap> emptyPixmap() {
  return std::make_shared<plat::Pixmap>(0, 0, plat::PixFormat::RGBA8888);
}

}  // namespace

std::shared_ptr<plat::Image> FLoadImage(const std::string& path) {
  if (path.empty()) {
    plat::messageBox(kUnsupported);
    return emptyImage();
  }
  auto img = plat::loadImage(path);
  if (!img) plat::messageBox(kMissingImage + path);
  return img;
}

std::shared_ptr<plat::Image> FLoadImage(const char* path) {
  // A std::string cannot be built from a null pointer, so null goes to the image overload, which
  // shows the notice.
  if (!path) return FLoadImage(std::shared_ptr<plat::Image>());
  return FLoadImage(std::string(path));
}

std::shared_ptr<plat::Image> FLoadImage(const std::shared_ptr<plat::Image>& image) {
  if (image) return image;
  plat::messageBox(kUnsupported);
  return emptyImage();
}

std::shared_ptr<plat::Pixmap> FLoadPixmap(const std::string& path) {
  if (path.empty()) {
    plat::messageBox(kUnsupported);
    return emptyPixmap();
  }
  auto pm = plat::loadPixmap(path);
  if (!pm) plat::messageBox(kMissingImage + path);
  return pm;
}

std::shared_ptr<plat::Pixmap> FLoadPixmap(const char* path) {
  if (!path) return FLoadPixmap(std::shared_ptr<plat::Pixmap>());
  return FLoadPixmap(std::string(path));
}

std::shared_ptr<plat::Pixmap> FLoadPixmap(const std::shared_ptr<plat::Pixmap>& pixmap) {
  if (pixmap) return pixmap;
  plat::messageBox(kUnsupported);
  return emptyPixmap();
}

// Splitting "a,,b" at "," gives "a", "" and "b"; a separator at the end adds a last empty piece.
std::vector<std::string> splitString(const std::string& text, const std::string& separator) {
  std::vector<std::string> pieces;
  if (text.empty()) return pieces;
  // Only a single character can match; UTF-8 makes a byte search of it land on
  // character boundaries.
  if (plat::charCount(separator) != 1) {
    pieces.push_back(text);
    return pieces;
  }
  std::size_t start = 0;
  for (;;) {
    std::size_t at = text.find(separator, start);
    if (at == std::string::npos) break;
    pieces.push_back(text.substr(start, at - start));
    // Steps by bytes, since one UTF-8 character may take several.
    start = at + separator.size();
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

// Flags are only raised, never lowered, so the caller clears the vector first if old marks must
// not remain.
int splitStringA(std::vector<int>& flags, const std::string& text, const std::string& separator) {
  if (text.empty()) return 0;
  for (const std::string& piece : splitString(text, separator)) {
    int n = plat::textToInt(piece);
    if (n >= 0 && n < static_cast<int>(flags.size())) flags[n] = 1;
  }
  return 0;
}

int splitStringC(std::vector<int>& values, const std::string& text) {
  if (text.empty()) return 0;
  std::size_t i = 0;
  for (const std::string& piece : splitString(text, " ")) {
    if (i >= values.size()) break;
    // Empty pieces use up a position too: with two spaces in "1  2" the 2 lands at index 2.
    values[i++] = plat::textToInt(piece);
  }
  return 0;
}

// Positions count characters, not bytes: 2 to 4 of "kucyk" is "ucy", with length 4 - 2 + 1 = 3.
std::string Pos(const std::string& text, int first, int last) {
  if (first < 1 || last > plat::charCount(text)) return std::string();
  if (last < first) return std::string();
  return plat::mid(text, first, last - first + 1);
}

std::string ListToStr(const std::vector<std::any>& list, const std::string& separator) {
  std::string out;
  std::size_t k = 0;
  for (const std::any& item : list) {
    // The pointer form of any_cast gives null on another type instead of throwing; a const char*
    // item is not a std::string and is skipped too.
    const std::string* s = std::any_cast<std::string>(&item);
    if (!s) continue;
    ++k;
    out += *s;
    // k counts strings but is compared with the whole list: "a", 5, "b" joined with "," gives
    // "a,b,".
    if (k < list.size()) out += separator;
  }
  return out;
}

int DrawShadowedText(const std::string& text, int x, int y,
                     const std::shared_ptr<plat::ImageFont>& font, int align, int r, int g, int b) {
  // Without a font the current one stays in use, and it must be set before the width is measured.
  if (font) plat::setImageFont(font);
  int shift = 0;
  if (align == 1) shift = plat::textWidth(text) / 2;
  if (align == 2) shift = plat::textWidth(text);
  // Black goes one pixel down and right, grey one up and left; the coloured text comes last to lie
  // on top.
  plat::setColor(0, 0, 0);
  plat::drawText(text, static_cast<float>(x + 1 - shift), static_cast<float>(y + 1));
  plat::setColor(100, 100, 100);
  plat::drawText(text, static_cast<float>(x - 1 - shift), static_cast<float>(y - 1));
  plat::setColor(r, g, b);
  plat::drawText(text, static_cast<float>(x - shift), static_cast<float>(y));
  plat::setColor(255, 255, 255);
  return 0;
}
