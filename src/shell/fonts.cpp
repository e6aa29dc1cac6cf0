/*
 * Loads the shared fonts from a table of file and pixel size.
 */
#include "shell/fonts.h"

#include "platform/font.h"

namespace {

struct FontSpec {
  // Address of the shared pointer itself, so that loadFonts() replaces the font it holds.
  std::shared_ptr<plat::ImageFont>* global;
  const char* file;
  int px;
};

const FontSpec kFonts[] = {
    {&font, "gfx/fonts/aklatan.ttf", 16},
    {&fontTytul, "gfx/fonts/aklatan.ttf", 18},
    {&fontTytulSredni, "gfx/fonts/aklatan.ttf", 20},
    {&fontTytulDuzy, "gfx/fonts/aklatan.ttf", 30},
    {&smallFont, "gfx/fonts/bluebold.ttf", 14},
};

}  // namespace

int loadFonts() {
  for (const FontSpec& f : kFonts) *f.global = plat::loadImageFont(f.file, f.px, plat::kFontSmooth);
  return 0;
}
