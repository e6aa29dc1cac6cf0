// Loads a font from arbitrary bytes, in memory, then measures and renders a few
// characters.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/font.h"
#include "platform/pixmap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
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
