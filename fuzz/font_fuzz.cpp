// Loads a font from arbitrary bytes, in memory, then measures and renders a few
// characters.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/font.h"
#include "platform/pixmap.h"

namespace {

unsigned be16(const std::uint8_t* p) { return (p[0] << 8) | p[1]; }

// FreeType sizes its glyph and hinting buffers by the font's 'maxp' table and clears
// them for every glyph. A mutated table asks for megabytes, and the run is then spent
// inside FreeType rather than in the game's code: such fonts are left out. The game's
// fonts ask for at most about 1,500 of anything.
bool asksForHugeBuffers(const std::uint8_t* data, std::size_t size) {
  if (size < 12) return false;
  const std::size_t tables = be16(data + 4);
  for (std::size_t i = 0; i < tables && 12 + 16 * (i + 1) <= size; ++i) {
    const std::uint8_t* rec = data + 12 + 16 * i;
    if (std::memcmp(rec, "maxp", 4) != 0) continue;
    const std::size_t at = (std::size_t{rec[8]} << 24) | (rec[9] << 16) | (rec[10] << 8) | rec[11];
    for (std::size_t field = at + 6; field + 2 <= at + 32 && field + 2 <= size; field += 2)
      if (be16(data + field) > 4096) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (asksForHugeBuffers(data, size)) return 0;
  // The first byte picks the pixel size and style, so small and large sizes both get tried.
  int px = size ? 4 + data[0] % 60 : 16;
  int style = size > 1 ? data[1] & 7 : 0;
  auto font = plat::loadImageFontFromBytes(std::vector<unsigned char>(data, data + size), px, style);
  if (!font) return 0;
  const std::string text = "Ag\xC3\xA9\xC5\xBCW|_ 1";
  int w = plat::textWidth(font.get(), text);
  int h = plat::textHeight(font.get());
  (void)w;
  (void)h;
  plat::Pixmap pm(64, 32, plat::PixFormat::RGBA8888);
  plat::drawTextToPixmap(pm, font.get(), text, 2, 2, 0xFFFFFFFFu);
  plat::drawTextToPixmap(pm, font.get(), text, -20, -10, 0x80FF8040u);
  return 0;
}
