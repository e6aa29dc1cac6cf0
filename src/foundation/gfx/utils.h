// Shared helpers: checked image and pixmap loaders, string splitting and joining,
// and text with a shadow.
#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

namespace plat {
class Image;
class Pixmap;
class ImageFont;
}  // namespace plat

// A path loads the image (a missing file shows a notice and gives null); an image is
// passed through; anything else (null, "") shows a notice and gives a new empty image.
std::shared_ptr<plat::Image> FLoadImage(const std::string& path);
std::shared_ptr<plat::Image> FLoadImage(const char* path);
std::shared_ptr<plat::Image> FLoadImage(const std::shared_ptr<plat::Image>& image);
std::shared_ptr<plat::Pixmap> FLoadPixmap(const std::string& path);
std::shared_ptr<plat::Pixmap> FLoadPixmap(const char* path);
std::shared_ptr<plat::Pixmap> FLoadPixmap(const std::shared_ptr<plat::Pixmap>& pixmap);

// Cuts at every occurrence of a one-character separator; empty pieces are kept.
// A longer or empty separator never matches. An empty text gives no pieces.
std::vector<std::string> splitString(const std::string& text, const std::string& separator);
// Sets flags[n] = 1 for every piece n of the text; numbers outside the array are ignored.
int splitStringA(std::vector<int>& flags, const std::string& text, const std::string& separator);
// Stores the numbers of a space-separated text at 0, 1, 2, ...; pieces past the end are ignored.
int splitStringC(std::vector<int>& values, const std::string& text);
// Characters first..last (1-based, inclusive); "" when out of range.
std::string Pos(const std::string& text, int first, int last);
// Joins the strings of the list; other items are skipped but still count for the separators.
std::string ListToStr(const std::vector<std::any>& list, const std::string& separator);
// align 0: left end at x, 1: centred on x, 2: right end at x.
int DrawShadowedText(const std::string& text, int x, int y,
                     const std::shared_ptr<plat::ImageFont>& font, int align, int r, int g, int b);
